#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/enum.h"
#include "game/core/action.h"
#include "game/core/singleton.h"
#include "game/online/socket_client.h"

namespace zenth {

ENUM(ClientState, GateConnectting = 0, ConnectorConnectting = 1, Close = 2);

/// The game's one connection to its game server. Every net client sends through `socketClient`, read at the
/// moment it sends; replies and state reports come on the socket's thread and reach game state through `Loom`.
/// The game plays without it: nothing waits for a connection, and requests made without one are dropped.
class NetworkClient final : public MonoSingletonBase<NetworkClient> {
 public:
  void Init() override;
  /// Stores `callback` as what runs on the main thread after the entry route has answered, and connects.
  void InitConnection(Action callback);
  void ConnectGate();
  void Entry();
  /// The reconnection: a new connection followed by the whole login chain.
  void ConnectServerAndLogin();
  /// Ends the connection of the moment as a failure, when a login step cannot go on with what the server said.
  void EndFailedLogin(const std::weak_ptr<SocketClient>& sentOn);
  /// Socket thread.
  void OnNetWorkStateChange(SocketState state);
  bool IsConnect() const { return clientNetWorkState.load() == SocketState::CONNECTED; }

  /// The account id, which is also its password: it never goes into the log.
  const std::string& uid();

  /// Puts another gate in place of the configured one, now and for every later `Init`, as --server does. An empty
  /// host gives the configured gate back to later `Init`s.
  static void UseGate(const std::string& host, int port);

  /// The current socket client; empty before the first attempt.
  std::shared_ptr<SocketClient> socketClient() const { return socket; }
  /// Ends the connection on quitting: what is queued is sent, a pending connect is not waited for.
  void CloseOnQuit();
  void OnDestroy() override;

  bool isLocalTest = false;
  std::string gateHost;
  int gatePort = 4000;
  std::string localGateHost;
  int localGatePort = 3200;
  std::string robotUid;
  int replyTimeoutSeconds = 10;
  int tryReconnectTimes = 0;
  Action connectCallBackAction;
  /// Main thread only; set and cleared by the start scene.
  std::function<void(bool ok, SocketState state)> connectStateChange;
  bool isTryConnect = false;
  std::atomic<ClientState> clientState{ClientState::GateConnectting};
  std::atomic<SocketState> clientNetWorkState{SocketState::CONNECTING};

 private:
  /// Main thread: what follows a state report.
  void AfterStateChange(SocketState state, bool failed);

  std::shared_ptr<SocketClient> socket;
  std::string cachedUid;
  bool isInit = false;

  REFLECT(NetworkClient, Component, METHODS(ConnectServerAndLogin));
};

}  // namespace zenth
