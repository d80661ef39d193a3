/*
 * Sends through whichever socket exists at the time of the call, and moves each reply from the
 * socket's thread to the main thread before the caller's handler sees it.
 */
#include "game/online/route_request.h"

#include <memory>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/online/loom.h"
#include "game/online/network_client.h"

namespace zenth {

void SendRoute(const std::string& route, const Json& body, std::function<void(const Json& reply)> onReply) {
  Ref<NetworkClient> network = NetworkClient::Existing();
  std::shared_ptr<SocketClient> socket = network ? network->socketClient() : nullptr;
  if (!socket) {
    Log::Info("not connect");
    return;
  }
  socket->Request(route, body, [onReply = std::move(onReply)](const Json& reply) {
    Loom::QueueOnMainThread([onReply, reply] {
      if (onReply) onReply(reply);
    });
  });
}

bool ReplyIsOk(const Json& reply) {
  // A reply whose code is missing or is not an integer, such as the text "200", counts as a
  // failure.
  const auto code = reply.find("code");
  if (code != reply.end() && code->is_number_integer() && code->get<int>() == 200) return true;
  Log::Error("{}", reply.dump());
  return false;
}

}  // namespace zenth
