// The stand-in server under a crowd, on the loopback address: logins arriving all at once, and a client that sends
// and never reads. Each part is bounded in count and time and prints what it saw. The share that runs with the unit
// tests is small; the whole load is
//   ZENTH_LOAD_LOGINS=500 build/unit-tests --gtest_filter='ServerLoad.*'
// (ZENTH_LOAD_SECONDS bounds the client that never reads, 60 s by default; the server lets it go well before.)
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <thread>

#include "engine/base/json.h"
#include "game/online/package_codec.h"
#include "tests/game/online/test_server.h"
#include "tools/server/accounts.h"
#include "tools/server/server_store.h"

namespace zenth {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Tcp = asio::ip::tcp;
using testing_support::TestServer;

constexpr const char* kPassword = "load-password";

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The resident memory of this process, in bytes.
int64_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  }
  return 0;
}

// Accounts "load-0" ... that share one password, so that making them costs a single key derivation.
std::function<void(server::ServerStore&)> Accounts(int count) {
  return [count](server::ServerStore& store) {
    const std::string hash = server::HashPassword(kPassword);
    store.Prepare("BEGIN").Run();
    for (int i = 0; i < count; ++i) {
      store.Prepare("INSERT INTO account (id, short_id, uid, password, created_at) VALUES (?, ?, ?, ?, 0)")
          .Bind(1, "load-id-" + std::to_string(i))
          .Bind(2, static_cast<int64_t>(200000 + i))
          .Bind(3, "load-" + std::to_string(i))
          .Bind(4, hash)
          .Run();
    }
    store.Prepare("COMMIT").Run();
  };
}

/// One client speaking the package protocol with blocking calls.
class LoadClient {
 public:
  LoadClient(asio::ssl::context& tls, int port) : stream(io, tls) {
    stream.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)});
    stream.handshake(asio::ssl::stream_base::client);
    Write(EncodePackage(PackageType::Handshake, R"({"sys":{"version":"0.3.0","type":"load"},"user":{}})"));
    if (ReadPackage().type != PackageType::Handshake) throw std::runtime_error("no handshake");
    Write(EncodePackage(PackageType::HandshakeAck));
  }

  void Request(const std::string& route, const Json& body) {
    Write(EncodePackage(PackageType::Data, EncodeMessage({MessageType::Request, nextId++, route, body.dump()})));
  }
  /// The next reply, past heartbeats.
  Json Reply() {
    for (;;) {
      const Package package = ReadPackage();
      if (package.type != PackageType::Data) continue;
      std::optional<NetMessage> message = DecodeMessage(package.body);
      if (message && message->type == MessageType::Response) return Json::parse(message->body);
    }
  }
  /// Ends what blocks in another thread.
  void Shut() { ::shutdown(stream.lowest_layer().native_handle(), SHUT_RDWR); }
  Json Call(const std::string& route, const Json& body) {
    Request(route, body);
    return Reply();
  }

 private:
  void Write(const std::string& bytes) { asio::write(stream, asio::buffer(bytes)); }
  Package ReadPackage() {
    std::string head(4, '\0');
    asio::read(stream, asio::buffer(head));
    std::string body(size_t(uint8_t(head[1])) << 16 | size_t(uint8_t(head[2])) << 8 | uint8_t(head[3]), '\0');
    asio::read(stream, asio::buffer(body));
    return {static_cast<PackageType>(head[0]), std::move(body)};
  }

  asio::io_context io;
  asio::ssl::stream<Tcp::socket> stream;
  uint32_t nextId = 1;
};

class ServerLoad : public testing::Test {
 protected:
  ServerLoad() { tls.set_verify_mode(asio::ssl::verify_none); }
  asio::ssl::context tls{asio::ssl::context::tls_client};
};

// A login's key derivation is slow on purpose; the server's other clients must not wait for it.
TEST_F(ServerLoad, AnUnrelatedRequestIsAnsweredWhileACrowdLogsIn) {
  const int logins = Setting("ZENTH_LOAD_LOGINS", 100);
  TestServer server("127.0.0.1", 10, Accounts(logins));
  LoadClient probe(tls, server.Port());

  std::latch connected(logins + 1);
  std::atomic<int> sent{0}, answered{0}, refused{0};
  std::vector<std::thread> crowd;
  for (int i = 0; i < logins; ++i) {
    crowd.emplace_back([&, i] {
      bool arrived = false;
      try {
        LoadClient client(tls, server.Port());
        arrived = true;
        connected.arrive_and_wait();
        const std::string uid = "load-" + std::to_string(i);
        client.Request("connector.userHandler.loginUser", {{"uid", uid}, {"password", kPassword}});
        ++sent;
        if (client.Reply()["code"] != 200) ++refused;
      } catch (const std::exception&) {
        if (!arrived) connected.count_down();
        ++refused;
      }
      ++answered;
    });
  }
  connected.arrive_and_wait();
  while (sent + refused < logins) std::this_thread::sleep_for(1ms);
  const auto asked = Clock::now();
  const Json reply = probe.Call("connector.userHandler.getMinVersionInfo", Json::object());
  const auto waited = Clock::now() - asked;
  const int doneAtProbe = answered;
  const auto started = Clock::now();
  for (std::thread& thread : crowd) thread.join();
  const auto allIn = Clock::now() - started + waited;

  std::printf(
      "[load] %d logins: an unrelated request waited %.1f ms, %d logins were answered by then, all in %.0f ms\n",
      logins, Milliseconds(waited), doneAtProbe, Milliseconds(allIn));
  EXPECT_EQ(reply["code"], 200);
  EXPECT_EQ(refused, 0);
  // Behind the derivations the probe would be answered after nearly all of them.
  EXPECT_LT(doneAtProbe, logins / 2);
}

// Replies that a client does not take pile up on the server; past a bound it reads no more from the client, and a
// client that goes on not reading is let go.
TEST_F(ServerLoad, AClientThatNeverReadsHoldsABoundedQueueAndIsLetGo) {
  // The client sends until the server lets it go, or for this long at most.
  const int seconds = Setting("ZENTH_LOAD_SECONDS", 60);
  TestServer server("127.0.0.1", 1, Accounts(1));
  LoadClient client(tls, server.Port());
  ASSERT_EQ(client.Call("connector.userHandler.loginUser", {{"uid", "load-0"}, {"password", kPassword}})["code"], 200);

  std::atomic<bool> sending{true};
  std::atomic<int64_t> mostQueued{0}, mostResident{0};
  const int64_t residentBefore = ResidentBytes();
  std::thread watch([&] {
    while (sending) {
      mostQueued = std::max(mostQueued.load(), server.QueuedBytes());
      mostResident = std::max(mostResident.load(), ResidentBytes());
      std::this_thread::sleep_for(20ms);
    }
  });
  // The writes block once the server reads no more; the client's socket is shut when the test has seen enough.
  std::atomic<int> requests{0};
  std::thread sender([&] {
    try {
      while (sending && requests < 5'000'000) {
        client.Request("logic.rankHandler.getTopRankUsers", {{"typeIndex", "1"}});
        ++requests;
      }
    } catch (const std::exception&) {
      // Let go by the server.
    }
  });
  const auto started = Clock::now();
  while (server.OpenConnections() > 0 && Clock::now() - started < std::chrono::seconds(seconds))
    std::this_thread::sleep_for(50ms);
  const auto letGo = Clock::now() - started;
  sending = false;
  client.Shut();
  sender.join();
  watch.join();

  std::printf(
      "[load] %d requests never read: the server's queue peaked at %lld KiB, the process grew by %lld MiB, and the "
      "client was let go after %.1f s\n",
      requests.load(), static_cast<long long>(mostQueued / 1024),
      static_cast<long long>((mostResident - residentBefore) / (1024 * 1024)), Milliseconds(letGo) / 1000);
  EXPECT_GT(requests, 1000);
  EXPECT_GT(mostQueued, 0);
  EXPECT_LT(mostQueued, 2 * 1024 * 1024);
  EXPECT_EQ(server.OpenConnections(), 0);
}

}  // namespace
}  // namespace zenth
