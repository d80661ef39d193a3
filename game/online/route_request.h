#pragma once

#include <functional>
#include <string>

#include "engine/base/json_fwd.h"

namespace zenth {

/// Sends one route through the connection of the moment and hands its reply to `onReply` on the main thread.
/// Without a connection the request is dropped and nothing is called back.
void SendRoute(const std::string& route, const Json& body, std::function<void(const Json& reply)> onReply);

/// Whether the reply's "code" is 200. Any other reply is logged whole as an error.
bool ReplyIsOk(const Json& reply);

}  // namespace zenth
