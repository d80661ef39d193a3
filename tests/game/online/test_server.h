#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/json.h"
#include "tools/server/game_server.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::testing_support {

/// The stand-in server on a thread of its own, on a free loopback port, with a certificate and a store of its own.
/// `prepare` fills the store before the server starts; `inspect` reads it after the server has stopped.
class TestServer {
 public:
  explicit TestServer(const std::string& host = "127.0.0.1", int heartbeat = 1,
                      const std::function<void(server::ServerStore&)>& prepare = {}, bool silent = false) {
    static int count = 0;
    folder = std::filesystem::temp_directory_path() /
             ("zenth-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(folder);
    options.host = host;
    options.port = 0;
    options.heartbeat = heartbeat;
    options.silent = silent;
    options.certificateFile = (folder / "cert.pem").string();
    options.keyFile = (folder / "key.pem").string();
    server::EnsureCertificate(options.certificateFile, options.keyFile);
    store = std::make_unique<server::ServerStore>(":memory:");
    if (prepare) prepare(*store);
    game = std::make_unique<server::GameServer>(options, *store);
    thread = std::thread([this] { game->Run(); });
  }
  ~TestServer() {
    Stop();
    std::filesystem::remove_all(folder);
  }
  void Stop() {
    if (!thread.joinable()) return;
    game->Stop();
    thread.join();
  }
  /// After `Stop`.
  server::ServerStore& Store() { return *store; }
  int Port() const { return game->Port(); }
  int OpenConnections() const { return game->OpenConnections(); }
  int64_t QueuedBytes() const { return game->QueuedBytes(); }
  const std::string& Certificate() const { return options.certificateFile; }

 private:
  std::filesystem::path folder;
  server::GameServer::Options options;
  std::unique_ptr<server::ServerStore> store;
  std::unique_ptr<server::GameServer> game;
  std::thread thread;
};

/// Registers `uid` in the store, with the account id as its password as the game sends it; with `backup`, gives the
/// account that backup, put in place as it is, even one that the save route would refuse.
inline void PrepareAccount(server::ServerStore& store, const std::string& uid,
                           const std::optional<std::string>& backup = std::nullopt) {
  server::ServerSession session;
  for (const char* route : {"connector.userHandler.registerUser", "connector.userHandler.loginUser"}) {
    Json body{{"uid", uid}, {"password", uid}}, reply;
    server::ServerCall request{body, reply, session, store, 0};
    server::ServerRoute::Dispatch(route, request);
  }
  if (!backup) return;
  store.Prepare("INSERT INTO profile (user_id, document, saved_at) VALUES (?, ?, 0)")
      .Bind(1, session.userId)
      .Bind(2, *backup)
      .Run();
}

}  // namespace zenth::testing_support
