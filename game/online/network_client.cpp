/*
 * Owns the connection to the game server and brings a login from the first connect to the step
 * after the entry. `Init` settles the address and the account id; `ConnectServerAndLogin` stores
 * the next step and opens a socket through `ConnectGate`, whose handshake leads to `Entry`, whose
 * reply runs the stored step. Socket events pass through `Loom` to the main thread, where
 * reconnects are timed and listeners told. Work queued there looks the client up again, as it may
 * be gone by then.
 */
#include "game/online/network_client.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/core/util.h"
#include "game/online/loom.h"
#include "game/online/net_work_config_data.h"
#include "game/online/player_net_client.h"

namespace zenth {
namespace {

// "--server HOST:PORT" on the command line stands in for the configured gate.
bool SplitServer(const std::string& text, std::string& host, int& port) {
  // The last colon splits the text, so a host that contains colons itself stays whole.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  int value = 0;
  const char* end = text.data() + text.size();
  // The number must reach the end of the text: "4000x" is refused. An empty or overflowing port
  // leaves `value` at 0 and fails the range check. On failure `host` and `port` are untouched.
  if (std::from_chars(text.data() + colon + 1, end, value).ptr != end || value <= 0 || value > 65535) return false;
  host = text.substr(0, colon);
  port = value;
  return true;
}

// Set by `UseGate`, possibly before a client exists; `Init` then applies it last.
std::optional<std::pair<std::string, int>> givenGate;

constexpr int kConnectTimeoutMs = 8000;

}  // namespace

void NetworkClient::Init() {
  if (isInit) return;
  isInit = true;
  // The game does not run in the background; the desktop host never did.
  const NetWorkConfigData& config = NetWorkConfigData::Instance();
  isLocalTest = config.isLocalTest;
  gateHost = config.gateHost;
  gatePort = config.gatePort;
  localGateHost = config.localGateHost;
  localGatePort = config.localGatePort;
  robotUid = config.robotUid;
  // A configured 0 or negative time-out becomes one second.
  replyTimeoutSeconds = std::max(1, config.replyTimeoutSeconds);
  tryReconnectTimes = 0;
  node()->name = "NetworkClient";
  Runtime::Current().Keep(node());
  // Called for its effect: an id is made and stored now if there is none. `robotUid` has to be set
  // before this.
  uid();
  // Creates the dispatcher here on the main thread; without one, actions queued by the socket's
  // callbacks would be dropped.
  Loom::Current();
  // From here on each later source overrides the earlier: local test endpoint, then `--server`,
  // then the gate given to `UseGate`.
  if (isLocalTest) {
    gateHost = localGateHost;
    gatePort = localGatePort;
  }
  if (Host::Instance) {
    const HostOptions& options = Host::Instance->options();
    if (!options.server.empty() && !SplitServer(options.server, gateHost, gatePort)) {
      Log::Error("--server wants HOST:PORT, not {}", options.server);
    }
    if (!options.caFile.empty()) SocketClient::AddTrustedCertificate(options.caFile);
  }
  if (givenGate) {
    gateHost = givenGate->first;
    gatePort = givenGate->second;
  }
}

void NetworkClient::UseGate(const std::string& host, int port) {
  if (host.empty()) {
    givenGate.reset();
    return;
  }
  givenGate = {host, port};
  // A client already set up takes the address over for its next `ConnectGate`; the open connection
  // is not touched.
  if (Ref<NetworkClient> client = Existing(); client && client->isInit) {
    client->gateHost = host;
    client->gatePort = port;
  }
}

const std::string& NetworkClient::uid() {
  if (!robotUid.empty()) return robotUid;
  if (cachedUid.empty()) cachedUid = KeyValueToolData::Instance().GetString("uid");
  if (cachedUid.empty()) {
    cachedUid = Util::GetUniqueIdentifier();
    // The id is the account's password as well: the log says only that one was made.
    Log::Info("generate new uid");
    KeyValueToolData::Instance().SetString("uid", cachedUid);
  }
  return cachedUid;
}

void NetworkClient::InitConnection(Action callback) {
  connectCallBackAction = std::move(callback);
  ConnectGate();
}

void NetworkClient::ConnectGate() {
  Log::Info("Connetct host:{0} port:{1}", gateHost, gatePort);
  if (socket) {
    try {
      // Cleared before disconnecting, or the old socket's end could be taken for a failure of the
      // new attempt and start another reconnect.
      socket->ClearStateHandlers();
      socket->Disconnect();
    } catch (const std::exception& error) {
      Log::Error("disconnect pre connection {}", error.what());
    }
  }
  socket = std::make_shared<SocketClient>();
  socket->SetStateHandler([this](SocketState state) { OnNetWorkStateChange(state); });
  clientState = ClientState::ConnectorConnectting;
  // Held weakly, so that the socket's own callback does not keep it alive.
  std::weak_ptr<SocketClient> weak = socket;
  socket->Connect(
      gateHost, gatePort,
      [weak] {
        // The handshake has been accepted, on the socket's thread; the entry is sent from there.
        Loom::QueueOnMainThread([weak] {
          Ref<NetworkClient> client = NetworkClient::Existing();
          // A handshake from a socket replaced in the meantime is ignored.
          if (client && weak.lock() == client->socket) client->Entry();
        });
      },
      kConnectTimeoutMs, replyTimeoutSeconds * 1000);
}

void NetworkClient::Entry() {
  if (!socket) {
    Log::Warning("not init");
    return;
  }
  socket->Request("connector.entryHandler.entry", Json{{"uid", uid()}}, [](const Json&) {
    // The reply is not read: whatever it says, the login chain goes on.
    Loom::QueueOnMainThread([] {
      if (Ref<NetworkClient> client = NetworkClient::Existing(); client && client->connectCallBackAction) {
        client->connectCallBackAction();
      }
    });
  });
}

void NetworkClient::ConnectServerAndLogin() {
  InitConnection([] { PlayerNetClient::Instance().CheckMinVersion(); });
}

void NetworkClient::EndFailedLogin(const std::weak_ptr<SocketClient>& sentOn) {
  // A reply that reaches us from a connection already replaced says nothing of the current one.
  if (!socket || sentOn.lock() != socket) return;
  Log::Warning("the login cannot go on; the connection ends");
  socket->Disconnect();
}

void NetworkClient::OnNetWorkStateChange(SocketState state) {
  clientNetWorkState = state;
  bool failed = false;
  // An ended connection counts as failed only in this client state; after `CloseOnQuit` it does
  // not. Errors and time-outs count in any state.
  if ((state == SocketState::DISCONNECTED || state == SocketState::CLOSED) &&
      clientState.load() == ClientState::ConnectorConnectting) {
    failed = true;
    Log::Info("断开连接了");
  }
  if (state == SocketState::ERROR || state == SocketState::TIMEOUT) {
    failed = true;
    Log::Info("网络连接出错了！！！");
  }
  Loom::QueueOnMainThread([state, failed] {
    if (Ref<NetworkClient> client = NetworkClient::Existing()) client->AfterStateChange(state, failed);
  });
}

void NetworkClient::AfterStateChange(SocketState state, bool failed) {
  if (failed && isTryConnect) {
    ++tryReconnectTimes;
    Log::Info("连接出错,{0}秒后重新连接", tryReconnectTimes);
    // The wait grows by a second with each failure. Two failures in quick succession raise the
    // counter to 2 but leave a single attempt pending, the one set for after 1 second.
    if (!IsInvoking("ConnectServerAndLogin")) Invoke("ConnectServerAndLogin", static_cast<float>(tryReconnectTimes));
  }
  if (connectStateChange) connectStateChange(!failed, state);
}

void NetworkClient::CloseOnQuit() {
  // Set before closing, so that the state change this causes is not taken for a lost connection.
  clientState = ClientState::Close;
  if (socket) socket->Close();
}

void NetworkClient::OnDestroy() {
  // The socket's thread must not report to a client that is gone.
  if (socket) socket->ClearStateHandlers();
  socket.reset();
}

}  // namespace zenth
