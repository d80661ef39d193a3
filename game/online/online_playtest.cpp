// What playtests see of the server connection, and the stand-in server as a process beside them:
//   server start [silent]   starts build/zenth-server on a free port (the same one again after a kill) and points
//                     the game at it; its files go to $ZENTH_SERVER_DATA, or the data folder's "server" folder.
//                     A silent one takes the handshake and then answers nothing
//   server kill       ends it at once, as a crash would
//   online login|connected|offline [SECONDS]   waits for the account to be logged in, connected, or cut off
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "game/online/network_client.h"
#include "game/online/player_net_client.h"
#include "game/online/socket_client.h"
#include "tools/playtest/registry.h"

extern char** environ;

namespace zenth {
namespace {

namespace fs = std::filesystem;

/// The server process that a script started; it ends with the driver.
class ServerProcess {
 public:
  ~ServerProcess() { Stop(SIGTERM); }

  /// `seed` makes the server's generated opponents those of the script's --seed, the same at every run.
  void Start(uint32_t seed, bool silent) {
    if (pid > 0) throw PlaytestFailure("the server runs already");
    const char* given = std::getenv("ZENTH_SERVER_DATA");
    const fs::path folder = given && *given ? fs::path(given) : Device::DataFolder() / "server";
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "zenth-server";
    if (!fs::exists(program)) throw PlaytestFailure("there is no " + program.string() + ": build zenth-server");
    int pipe[2];
    if (::pipe(pipe) != 0) throw PlaytestFailure("no pipe for the server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string programText = program.string(), folderText = folder.string(), portText = std::to_string(port),
                      seedText = std::to_string(seed);
    std::vector<char*> argv = {const_cast<char*>(programText.c_str()), const_cast<char*>("--data"),
                               const_cast<char*>(folderText.c_str()),  const_cast<char*>("--port"),
                               const_cast<char*>(portText.c_str()),    const_cast<char*>("--seed"),
                               const_cast<char*>(seedText.c_str())};
    if (silent) argv.push_back(const_cast<char*>("--silent"));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed) {
      ::close(pipe[0]);
      pid = -1;
      throw PlaytestFailure("the server did not start");
    }
    // "listening PORT" once it serves.
    std::string line;
    pollfd wait{pipe[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&wait, 1, 10000) > 0) {
      char buffer[64];
      const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
      if (count <= 0) break;
      line.append(buffer, count);
    }
    ::close(pipe[0]);
    if (line.rfind("listening ", 0) != 0) {
      Stop(SIGKILL);
      throw PlaytestFailure("the server did not say that it listens");
    }
    port = std::stoi(line.substr(10));
    SocketClient::AddTrustedCertificate((folder / "server-cert.pem").string());
    NetworkClient::UseGate("127.0.0.1", port);
  }

  void Stop(int signal) {
    if (pid <= 0) return;
    ::kill(pid, signal);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }

 private:
  pid_t pid = -1;
  int port = 0;
};

ServerProcess& Server() {
  static ServerProcess server;
  return server;
}

const bool registered = [] {
  PlaytestRegistry::AddCommand("server", "server start [silent]|kill", [](PlaytestDriver& driver, auto words) {
    const bool silent = words.size() == 2 && words[0] == "start" && words[1] == "silent";
    if (words.size() != 1 && !silent) throw PlaytestFailure("write server start [silent] or server kill");
    if (words[0] == "start") {
      Server().Start(static_cast<uint32_t>(driver.RandomRange(1, 1 << 30)), silent);
    } else if (words[0] == "kill") {
      Server().Stop(SIGKILL);
    } else {
      throw PlaytestFailure("write server start or server kill");
    }
    driver.Frame();
  });
  PlaytestRegistry::AddCommand("online", "online login|connected|offline [SECONDS]",
                               [](PlaytestDriver& driver, auto words) {
                                 if (words.empty() || words.size() > 2)
                                   throw PlaytestFailure("write online login|connected|offline [SECONDS]");
                                 const std::string what = words[0];
                                 const float seconds = words.size() > 1 ? std::stof(words[1]) : 60;
                                 auto connected = [] {
                                   Ref<NetworkClient> network = NetworkClient::Existing();
                                   return network && network->IsConnect();
                                 };
                                 std::function<bool()> done;
                                 if (what == "login") {
                                   done = [] {
                                     Ref<PlayerNetClient> account = PlayerNetClient::Existing();
                                     return account && account->isLogin;
                                   };
                                 } else if (what == "connected") {
                                   done = connected;
                                 } else if (what == "offline") {
                                   done = [connected] { return !connected(); };
                                 } else {
                                   throw PlaytestFailure("write online login|connected|offline [SECONDS]");
                                 }
                                 driver.Until("online " + what, done, seconds);
                               });
  PlaytestRegistry::AddField("online", []() -> Json {
    Ref<NetworkClient> network = NetworkClient::Existing();
    Ref<PlayerNetClient> account = PlayerNetClient::Existing();
    if (!network || !account) return nullptr;
    return Json{{"connected", network->IsConnect()},
                {"login", account->isLogin},
                {"reconnects", network->tryReconnectTimes},
                {"dataState", std::string(EnumName(account->playerDataState()))}};
  });
  return true;
}();

}  // namespace
}  // namespace zenth
