#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/json_fwd.h"

namespace zenth::server {

class ServerStore;

/// Who is on the other end of one connection.
struct ServerSession {
  /// The account's own id (its "_id"); empty before a login.
  std::string userId;
  std::string shortId;
  bool LoggedIn() const { return !userId.empty(); }
  /// Generated line-ups made on this connection so far.
  uint32_t draws = 0;
};

/// One request as a handler sees it. `reply` starts as {"code": 200}; a handler adds its fields or calls `Fail`.
struct ServerCall {
  const Json& body;
  Json& reply;
  ServerSession& session;
  ServerStore& store;
  /// Unix milliseconds of the server's clock.
  int64_t nowMs = 0;
  /// The server's seed for generated line-ups; 0 when they follow the clock.
  uint32_t seed = 0;
  /// Whether slow work may leave the calling thread: the server's network thread has workers, a direct call not.
  bool hasWorkers = false;

  /// What finishes a call on the calling thread once its slow part is done.
  using Finish = std::function<void(ServerCall&)>;
  /// Hands slow work (a key derivation) to a worker: `work` must touch neither the store nor the session, and
  /// returns what finishes the call. Without workers both run at once.
  void Defer(std::function<Finish()> work);
  /// The work that `Defer` left for the caller of `Dispatch` to run.
  std::function<Finish()> deferred;

  void Fail(int code, const std::string& message);
  /// The body's text field, or throws `RouteError` (code 400) when it is missing or not text.
  std::string Text(const char* key) const;
};

/// A request that cannot be served; the dispatcher answers it with its code and message.
struct RouteError {
  int code;
  std::string message;
};

enum class RouteAccess { BeforeLogin, AfterLogin };

/// The server's routes. Each group of routes lives in a file of its own and registers itself:
///
///     const ServerRoute kGetMessage{"logic.messageHandler.getMessage", RouteAccess::AfterLogin,
///                                   [](ServerCall& call) { ... }};
class ServerRoute {
 public:
  using Handler = std::function<void(ServerCall&)>;
  ServerRoute(std::string route, RouteAccess access, Handler handler);

  /// Answers one request: an unknown route is 404, a route that wants a login is 401 before one. When the handler
  /// deferred its work, `call.deferred` holds it and the reply waits for `Finish`.
  static void Dispatch(const std::string& route, ServerCall& call);
  /// Runs a deferred call's work where it is called (a worker), keeping what it throws for `Finish`.
  static ServerCall::Finish Work(const std::function<ServerCall::Finish()>& work);
  /// Ends a deferred call with what its work returned, answering errors as `Dispatch` does.
  static void Finish(const std::string& route, ServerCall& call, const ServerCall::Finish& finish);
  static std::vector<std::string> Names();
};

}  // namespace zenth::server
