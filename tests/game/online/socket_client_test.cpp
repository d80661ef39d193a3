// The socket client against the stand-in server, both real, over TLS on the loopback address. Also built alone under
// the thread checker.
#include "game/online/socket_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/json.h"
#include "tests/game/online/test_server.h"

namespace zenth {
namespace {

using testing_support::TestServer;
using namespace std::chrono_literals;

/// What the client's thread reported, waited for from the test's thread.
class Reports {
 public:
  void Add(std::string what) {
    std::lock_guard lock(mutex);
    seen.push_back(std::move(what));
    changed.notify_all();
  }
  bool WaitFor(const std::string& what, std::chrono::milliseconds limit = 5s) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return std::find(seen.begin(), seen.end(), what) != seen.end(); });
  }
  std::vector<std::string> All() {
    std::lock_guard lock(mutex);
    return seen;
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> seen;
};

void Watch(SocketClient& client, Reports& reports) {
  client.SetStateHandler([&reports](SocketState state) { reports.Add(std::string(EnumName(state))); });
}

TEST(SocketClient, ShakesHandsAndMatchesRepliesToTheirRequests) {
  TestServer server;
  SocketClient::AddTrustedCertificate(server.Certificate());
  Reports reports;
  SocketClient client;
  Watch(client, reports);
  // Before the handshake a request goes nowhere.
  client.Request("connector.entryHandler.entry", Json::object(), [&](const Json&) { reports.Add("early reply"); });
  client.Connect("127.0.0.1", server.Port(), [&] { reports.Add("handshake"); });
  ASSERT_TRUE(reports.WaitFor("handshake"));
  EXPECT_TRUE(client.IsReady());
  client.Request("connector.userHandler.getIsExistUser", Json{{"uid", "device-a"}}, [&](const Json& reply) {
    reports.Add(fmt::format("exists {} {}", reply.value("code", 0), reply.value("isExist", true)));
  });
  client.Request("logic.playerDataHandler.getAllPlayerData", Json::object(),
                 [&](const Json& reply) { reports.Add(fmt::format("profile {}", reply.value("code", 0))); });
  client.Request("no.such.route", Json::object(),
                 [&](const Json& reply) { reports.Add(fmt::format("unknown {}", reply.value("code", 0))); });
  EXPECT_TRUE(reports.WaitFor("exists 200 false"));
  // Nothing but the entry and the account routes before a login.
  EXPECT_TRUE(reports.WaitFor("profile 401"));
  EXPECT_TRUE(reports.WaitFor("unknown 404"));
  const std::vector<std::string> seen = reports.All();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "early reply"), 0);
  EXPECT_EQ(seen.front(), "CONNECTING");
  EXPECT_EQ(seen[1], "CONNECTED");
}

TEST(SocketClient, RefusesAServerItCannotTrust) {
  // A certificate that nobody trusts, and a trusted one presented under another address.
  TestServer stranger;
  TestServer misnamed("127.0.0.2");
  SocketClient::AddTrustedCertificate(misnamed.Certificate());
  for (auto [host, port] : {std::pair{"127.0.0.1", stranger.Port()}, std::pair{"127.0.0.2", misnamed.Port()}}) {
    Reports reports;
    SocketClient client;
    Watch(client, reports);
    client.Connect(host, port, [&] { reports.Add("handshake"); });
    ASSERT_TRUE(reports.WaitFor("ERROR")) << host;
    EXPECT_FALSE(client.IsReady());
    const std::vector<std::string> seen = reports.All();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "CONNECTED"), 0) << host;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "handshake"), 0) << host;
  }
}

TEST(SocketClient, ReportsAClosedConnectionWhenTheServerGoes) {
  Reports reports;
  SocketClient client;
  Watch(client, reports);
  {
    TestServer server;
    SocketClient::AddTrustedCertificate(server.Certificate());
    client.Connect("127.0.0.1", server.Port(), [&] { reports.Add("handshake"); });
    ASSERT_TRUE(reports.WaitFor("handshake"));
  }
  // The server's end is noticed at once or, failing that, by the heartbeat's silence after two intervals.
  EXPECT_TRUE(reports.WaitFor("CLOSED", 6s));
  EXPECT_FALSE(client.IsReady());
}

/// A port whose connections the kernel completes but nobody ever answers.
class DeafPort {
 public:
  DeafPort() {
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket, 4);
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~DeafPort() { ::close(socket); }
  int port = 0;

 private:
  int socket = -1;
};

TEST(SocketClient, TimesOutAndFailsWithoutAServer) {
  // A port that nobody listens on fails at once; one that never answers runs into the time limit.
  Reports refused;
  SocketClient first;
  Watch(first, refused);
  first.Connect("127.0.0.1", 1, [] {});
  EXPECT_TRUE(refused.WaitFor("ERROR"));

  DeafPort deaf;
  Reports silent;
  SocketClient second;
  Watch(second, silent);
  second.Connect(
      "127.0.0.1", deaf.port, [] {}, 300);
  EXPECT_TRUE(silent.WaitFor("TIMEOUT", 3s));
  EXPECT_FALSE(second.IsReady());
}

TEST(SocketClient, QuitsWithoutWaitingForAConnection) {
  DeafPort deaf;
  const auto start = std::chrono::steady_clock::now();
  {
    SocketClient client;
    client.Connect("127.0.0.1", deaf.port, [] {});
    client.Close();
  }
  // Well under the connection's own time-out of 8 s, which a close that waited would run into; the margin is wide
  // because the thread checker and a busy machine slow everything down.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

}  // namespace
}  // namespace zenth
