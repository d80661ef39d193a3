#include "tools/server/server_routes.h"

#include <map>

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

}  // namespace

void ServerCall::Fail(int code, const std::string& message) { reply = Json{{"code", code}, {"msg", message}}; }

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
  try {
    found->second.handler(call);
  } catch (const RouteError& error) {
    call.Fail(error.code, error.message);
  } catch (const std::exception& error) {
    Log::Error("{} failed: {}", route, error.what());
    call.Fail(500, "server error");
  }
}

std::vector<std::string> ServerRoute::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Table()) names.push_back(name);
  return names;
}

}  // namespace zenth::server
