#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zenth::server {

class ServerStore;

/// The stand-in game server: TLS on a loopback port, the game's package protocol, one network thread, and a few
/// workers for the key derivations of logins and registrations.
class GameServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    /// 0 picks a free port; `Port` tells which.
    int port = 4000;
    std::string certificateFile;
    std::string keyFile;
    /// Seconds between heartbeats that the handshake asks for.
    int heartbeat = 10;
    /// Seeds the generated opponents, so that a scripted run meets the same ones; 0 draws them from the clock.
    uint32_t seed = 0;
    /// Takes the handshake and the heartbeats, then answers no request: a server fallen silent, for tests.
    bool silent = false;
  };

  GameServer(const Options& options, ServerStore& store);
  ~GameServer();

  int Port() const;
  /// The clients connected now, each counted until the server has handled all that it read of it. Any thread.
  int OpenConnections() const;
  /// Bytes of replies written but not yet taken by their clients, over all connections. Any thread.
  int64_t QueuedBytes() const;
  /// Serves until `Stop`, on the calling thread.
  void Run();
  /// Any thread.
  void Stop();
  /// Ends `Run` on SIGINT or SIGTERM.
  void StopOnSignals();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

/// Makes a self-signed certificate for the loopback address and "localhost" with its key, unless both files exist.
/// The key is readable by its owner alone. Throws when it cannot.
void EnsureCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace zenth::server
