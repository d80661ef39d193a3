#include "tools/server/server_routes.h"

#include <map>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace zenth::server {
namespace {

struct Entry {
  RouteAccess access;
  ServerRoute::Handler handler;
};

std::map<std::string, Entry>& Table() {
  static std::map<std::string, Entry> table;
  return table;
}

// Runs a handler's part, turning what it throws into the reply.
void Answer(const std::string& route, ServerCall& call, const std::function<void()>& part) {
  try {
    part();
  } catch (const RouteError& error) {
    call.deferred = {};
    call.Fail(error.code, error.message);
  } catch (const std::exception& error) {
    Log::Error("{} failed: {}", route, error.what());
    call.deferred = {};
    call.Fail(500, "server error");
  }
}

}  // namespace

void ServerCall::Fail(int code, const std::string& message) { reply = Json{{"code", code}, {"msg", message}}; }

void ServerCall::Defer(std::function<Finish()> work) {
  if (hasWorkers) {
    deferred = std::move(work);
    return;
  }
  work()(*this);
}

std::string ServerCall::Text(const char* key) const {
  auto found = body.find(key);
  if (found == body.end() || !found->is_string()) throw RouteError{400, fmt::format("{} is missing", key)};
  return found->get<std::string>();
}

ServerRoute::ServerRoute(std::string route, RouteAccess access, Handler handler) {
  Table()[std::move(route)] = {access, std::move(handler)};
}

void ServerRoute::Dispatch(const std::string& route, ServerCall& call) {
  call.reply = Json{{"code", 200}};
  auto found = Table().find(route);
  if (found == Table().end()) return call.Fail(404, "no handler");
  if (found->second.access == RouteAccess::AfterLogin && !call.session.LoggedIn()) {
    return call.Fail(401, "not logged in");
  }
  Answer(route, call, [&] { found->second.handler(call); });
}

ServerCall::Finish ServerRoute::Work(const std::function<ServerCall::Finish()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    return [what = std::string(error.what())](ServerCall&) { throw std::runtime_error(what); };
  }
}

void ServerRoute::Finish(const std::string& route, ServerCall& call, const ServerCall::Finish& finish) {
  call.deferred = {};
  Answer(route, call, [&] { finish(call); });
}

std::vector<std::string> ServerRoute::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Table()) names.push_back(name);
  return names;
}

}  // namespace zenth::server
