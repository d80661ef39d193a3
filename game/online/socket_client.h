#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/enum.h"
#include "engine/base/json_fwd.h"

namespace zenth {

/// The connection states that the socket client reports.
ENUM(SocketState, CLOSED = 0, CONNECTING = 1, CONNECTED = 2, DISCONNECTED = 3, TIMEOUT = 4, ERROR = 5);

/// The one RPC connection to the game server, over TLS with the server's chain and host name checked. It runs on a
/// thread of its own: reply handlers and state reports are called there, never on the main thread.
class SocketClient {
 public:
  using ReplyHandler = std::function<void(const Json& reply)>;
  using StateHandler = std::function<void(SocketState state)>;

  /// Also trusts the certificate in this PEM file, besides the system's (the stand-in server makes its own). Read
  /// at once; says whether it could be.
  static bool AddTrustedCertificate(const std::string& pemFile);

  SocketClient();
  /// Closes the connection and waits for the client's thread.
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  /// The one state handler; an empty one detaches it.
  void SetStateHandler(StateHandler handler);
  void ClearStateHandlers() { SetStateHandler({}); }

  /// Starts connecting: TLS, then the handshake; `onHandshake` runs on the client's thread once the server has
  /// accepted it. Reports CONNECTING at once, then CONNECTED, or TIMEOUT after `timeoutMs`, or ERROR. Once open,
  /// a handshake or a request that the server leaves unanswered for `replyTimeoutMs` ends it, reported as TIMEOUT.
  void Connect(const std::string& host, int port, std::function<void()> onHandshake, int timeoutMs = 8000,
               int replyTimeoutMs = 10000);
  /// Sends a request; `onReply` runs once with the server's reply object. Before the handshake has finished the
  /// request is dropped ("not init") and `onReply` never runs.
  void Request(const std::string& route, const Json& body, ReplyHandler onReply);
  void Notify(const std::string& route, const Json& body);
  /// Ends the connection; reports CLOSED if it was open. Requests still waiting get no reply.
  void Disconnect();
  /// Ends the connection after sending what is queued, without waiting for a connection still being made.
  void Close();

  /// True between the accepted handshake and the end of the connection.
  bool IsReady() const;
  /// Connections being made and requests waiting for their replies, in every client; a test driver that runs on
  /// virtual time waits while there are any.
  static int Outstanding();

 private:
  struct Connection;
  std::shared_ptr<Connection> connection;
};

/// The heartbeat interval that a handshake's "sys" asks for: none below a second, at most ten minutes.
std::chrono::seconds HeartbeatInterval(const Json& sys);

}  // namespace zenth
