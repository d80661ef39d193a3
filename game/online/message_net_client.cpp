/*
 * Sends the mailbox requests and keeps the last fetched list, so that calls close together are
 * answered without the server. `GetAllMessage` hands out `tempMessage` or sends a request, whose
 * reply `OnAllMessage` reads, stores and passes on; `HaveEMail` is built on top of it. The delete
 * and send calls wrap their callbacks in `Confirmed`.
 */
#include "game/online/message_net_client.h"

#include <exception>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/data/profile_json.h"
#include "game/online/board_rules.h"
#include "game/online/loom.h"
#include "game/online/network_client.h"
#include "game/online/route_request.h"

namespace zenth {
namespace {

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

/// The callback after a confirmation.
std::function<void(const Json&)> Confirmed(Action callback) {
  return [callback = std::move(callback)](const Json& reply) {
    // A refused reply ends here without a call, so the caller hears nothing of it.
    if (ReplyIsOk(reply) && callback) callback();
  };
}

}  // namespace

void MessageNetClient::Init() {
  NetworkClient& network = NetworkClient::Instance();
  node()->name = "MessageNetClient";
  node()->SetParent(network.node(), false);
}

void MessageNetClient::GetAllMessage(ListCallback callback) {
  // Both conditions matter: a failed fetch renews the stamp too but leaves no list, so the next
  // call asks again at once. With a list stamped 100, a call at 120 gets the copy and one at 121
  // asks.
  if (tempMessage && board_rules::IsMailCacheFresh(lastRefreshTimeStamp, Now())) {
    if (callback) callback(tempMessage);
    return;
  }
  SendRoute("logic.messageHandler.getMessage", Json::object(),
            [self = Ref<MessageNetClient>(this), callback = std::move(callback)](const Json& reply) {
              if (self) self->OnAllMessage(reply, callback);
            });
}

void MessageNetClient::OnAllMessage(const Json& reply, const ListCallback& callback) {
  std::shared_ptr<MessageListParam> list;
  if (ReplyIsOk(reply)) {
    Json rest = reply;
    rest.erase("code");
    try {
      list = std::make_shared<MessageListParam>(ProfileFromText<MessageListParam>(rest.dump()));
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
  // Also replaces a good older list with none when the reply was refused or unreadable; the
  // callback then receives null.
  tempMessage = list;
  lastRefreshTimeStamp = Now();
  if (callback) callback(tempMessage);
}

void MessageNetClient::HaveEMail(std::function<void(bool)> callback) {
  GetAllMessage([callback = std::move(callback)](std::shared_ptr<MessageListParam> list) {
    // False stands for an empty mailbox and for a failed fetch alike.
    const bool has = list && !list->messageList.empty();
    // Queued even when the list came from the cache, so the callback does not run inside this
    // call.
    Loom::QueueOnMainThread([callback, has] {
      if (callback) callback(has);
    });
  });
}

void MessageNetClient::DeleteMessage(const std::string& messageId, Action callback) {
  // After a failed fetch there is no cached list to take it from; the server is asked all the same.
  if (tempMessage) board_rules::RemoveMessage(*tempMessage, messageId);
  SendRoute("logic.messageHandler.deleteMessage", Json{{"messageId", messageId}}, Confirmed(std::move(callback)));
}

void MessageNetClient::DeleteTimeoutMessage(Action callback) {
  SendRoute("logic.messageHandler.deleteTimeoutMessage", Json::object(), Confirmed(std::move(callback)));
}

void MessageNetClient::SendPersonalMessage(const std::string& title, const std::string& content,
                                           const std::string& configure, MesType mesType, Action callback) {
  SendRoute("logic.messageHandler.addPersonalMessage",
            Json{{"title", title}, {"content", content}, {"configure", configure}, {"mesType", EnumName(mesType)}},
            Confirmed(std::move(callback)));
}

}  // namespace zenth
