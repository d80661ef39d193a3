// The stand-in game server: `zenth-server --data DIR [--port 4000] [--seed N]`. It keeps its store and its certificate
// in DIR and prints "listening PORT" once it serves.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "tools/server/game_server.h"
#include "tools/server/server_store.h"

int main(int argc, char** argv) {
  using namespace zenth::server;
  CLI::App app("The stand-in game server");
  std::string data;
  GameServer::Options options;
  app.add_option("--data", data, "Folder of the store and the certificate")->required();
  app.add_option("--port", options.port, "Port on the loopback address (0: any free one)");
  app.add_option("--heartbeat", options.heartbeat, "Seconds between heartbeats");
  app.add_option("--seed", options.seed, "Seeds the generated opponents (0: the clock)");
  app.add_flag("--silent", options.silent, "Takes the handshake, then answers no request (for tests)");
  // Leaves `main` from here on a bad option or on --help, before any folder or file is made.
  CLI11_PARSE(app, argc, argv);
  try {
    // The certificate, the key and the database all go into this folder, so it has to exist first.
    std::filesystem::create_directories(data);
    options.certificateFile = (std::filesystem::path(data) / "server-cert.pem").string();
    options.keyFile = (std::filesystem::path(data) / "server-key.pem").string();
    EnsureCertificate(options.certificateFile, options.keyFile);
    ServerStore store((std::filesystem::path(data) / "server.sqlite").string());
    // Declared after the store, so the server is destroyed first and the store outlives it.
    GameServer server(options, store);
    server.StopOnSignals();
    // Asks the server for the port, since the option may be 0. The flush matters when stdout is a
    // pipe: the line would otherwise sit in the buffer while `Run` blocks.
    std::printf("listening %d\n", server.Port());
    std::fflush(stdout);
    server.Run();
  } catch (const std::exception& error) {
    zenth::Log::Error("zenth-server: {}", error.what());
    return 1;
  }
  return 0;
}
