#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/json_fwd.h"
#include "game/core/action.h"
#include "game/core/singleton.h"
#include "game/online/board_records.h"

namespace zenth {

/// The mailbox's routes. The list is kept for 20 s; reading a mail deletes it on the server, and what it brings
/// follows only the server's confirmation, so that it is taken once.
class MessageNetClient final : public MonoSingletonBase<MessageNetClient> {
 public:
  using MesType = zenth::MesType;
  using MessageItemDataParam = zenth::MessageItemDataParam;
  using MessageListParam = zenth::MessageListParam;
  using ListCallback = std::function<void(std::shared_ptr<MessageListParam>)>;

  /// The cached mailbox; none after a failed fetch.
  std::shared_ptr<MessageListParam> tempMessage;
  std::int64_t lastRefreshTimeStamp = 0;

  /// Keeps the client under the connection's object.
  void Init() override;

  void GetAllMessage(ListCallback callback);
  void HaveEMail(std::function<void(bool)> callback);
  /// Takes the mail out of the cached list at once, then asks the server; `callback` only after it confirmed.
  void DeleteMessage(const std::string& messageId, Action callback);
  void DeleteTimeoutMessage(Action callback);
  void SendPersonalMessage(const std::string& title, const std::string& content, const std::string& configure,
                           MesType mesType, Action callback);

  // ---- The answers, on the main thread.
  void OnAllMessage(const Json& reply, const ListCallback& callback);

  REFLECT(MessageNetClient, Component);
};

}  // namespace zenth
