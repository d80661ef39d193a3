// The socket client against a server that misbehaves on purpose: packages split into single bytes and joined
// together, replies that are no JSON or of the wrong shape, a kick, silence and garbage.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/json.h"
#include "game/online/package_codec.h"
#include "game/online/socket_client.h"
#include "tools/server/game_server.h"

namespace zenth {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Tcp = asio::ip::tcp;
using Stream = asio::ssl::stream<Tcp::socket>;

/// One TLS connection served by a script of blocking reads and writes, on a thread of its own.
class ScriptedServer {
 public:
  // Listens before the thread starts, so the port is known and a client can connect as soon as the
  // constructor returns. An exception, such as a read from a client that has gone, simply ends the
  // script.
  explicit ScriptedServer(std::function<void(Stream&)> script) {
    // The name varies by process, not by instance, so two servers alive in one test share the
    // folder.
    folder = fs::temp_directory_path() / ("zenth-scripted-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    server::EnsureCertificate((folder / "cert.pem").string(), (folder / "key.pem").string());
    tls.use_certificate_chain_file((folder / "cert.pem").string());
    tls.use_private_key_file((folder / "key.pem").string(), asio::ssl::context::pem);
    // The client ends in ERROR on a certificate it was not told to accept, so this has to come
    // before it connects.
    SocketClient::AddTrustedCertificate((folder / "cert.pem").string());
    acceptor.open(Tcp::v4());
    // Port 0 lets the system choose a free port, which Port() reads back.
    acceptor.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor.listen();
    thread = std::thread([this, script = std::move(script)] {
      try {
        Stream stream(acceptor.accept(), tls);
        stream.handshake(asio::ssl::stream_base::server);
        script(stream);
        // Keeps the connection until the test ends, unless the script closed it.
        std::unique_lock lock(mutex);
        // The flag is tested before sleeping, so an end announced while the script was still
        // running is not missed. Leaving this scope destroys the stream and with it the
        // connection.
        ended.wait(lock, [this] { return done; });
      } catch (const std::exception&) {
      }
    });
  }
  // The join waits for a script that may still be blocked in a read. Tests therefore declare the
  // server before the client, so that the client is destroyed first.
  ~ScriptedServer() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    ended.notify_all();
    asio::error_code ignored;
    acceptor.close(ignored);
    thread.join();
    fs::remove_all(folder);
  }
  int Port() const { return acceptor.local_endpoint().port(); }

  // A package is one byte of type, three bytes of body length with the highest first, then the
  // body. Both reads block until they have every byte.
  static Package ReadPackage(Stream& stream) {
    std::string head(4, '\0');
    asio::read(stream, asio::buffer(head));
    // Length bytes 00 01 2C give 0 + 256 + 44 = 300. The uint8_t casts matter where char is
    // signed: a byte of 0x80 or more would otherwise turn negative and spoil the sum.
    const size_t length = size_t(uint8_t(head[1])) << 16 | size_t(uint8_t(head[2])) << 8 | uint8_t(head[3]);
    std::string body(length, '\0');
    asio::read(stream, asio::buffer(body));
    return {static_cast<PackageType>(head[0]), body};
  }
  // Plays the server's half of a good handshake, with the heartbeat in seconds. The second read
  // takes the package the client sends after the answer; left unread, it would pass for the first
  // request in the script.
  static void Answer(Stream& stream, int heartbeat) {
    ReadPackage(stream);
    asio::write(stream, asio::buffer(EncodePackage(PackageType::Handshake,
                                                   Json{{"code", 200}, {"sys", {{"heartbeat", heartbeat}}}}.dump())));
    ReadPackage(stream);
  }
  // The id pairs a reply with its request. A new client numbers its requests from 1, which is why
  // the scripts can write the ids down in advance.
  static std::string Response(uint32_t id, const std::string& body) {
    return EncodePackage(PackageType::Data, EncodeMessage({MessageType::Response, id, "", body}));
  }

 private:
  fs::path folder;
  asio::io_context io;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  // Built from io, so it must stay declared after it. Nothing runs io, because the script uses
  // only blocking calls.
  Tcp::acceptor acceptor{io};
  std::thread thread;
  std::mutex mutex;
  std::condition_variable ended;
  // Guarded by the mutex; set once, by the destructor.
  bool done = false;
};

/// What the client's threads told, waited for from the test's.
class Journal {
 public:
  void Add(std::string what) {
    std::lock_guard lock(mutex);
    lines.push_back(std::move(what));
    changed.notify_all();
  }
  // Searches everything recorded so far, so a line added before the call counts too. Returns false
  // when the limit passes without it.
  bool WaitFor(const std::string& what, std::chrono::milliseconds limit = 5s) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return std::ranges::find(lines, what) != lines.end(); });
  }
  // Does not wait, so a false proves something only after a later event has been seen.
  bool Has(const std::string& what) {
    std::lock_guard lock(mutex);
    return std::ranges::find(lines, what) != lines.end();
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> lines;
};

// The state handler is set before connecting so that the first states are recorded too. The
// handlers hold the journal by reference, so it has to outlive the client.
void Connect(SocketClient& client, Journal& journal, int port, int replyTimeoutMs = 10000) {
  client.SetStateHandler([&journal](SocketState state) { journal.Add(std::string(EnumName(state))); });
  client.Connect(
      "127.0.0.1", port, [&journal] { journal.Add("handshake"); }, 8000, replyTimeoutMs);
}

TEST(SocketClientAgainstABadServer, TakesSplitAndJoinedPackagesAndSurvivesBadRepliesAndAKick) {
  ScriptedServer server([](Stream& stream) {
    ScriptedServer::ReadPackage(stream);
    // The handshake's answer one byte at a time.
    const std::string answer = EncodePackage(PackageType::Handshake, R"({"code":200,"sys":{"heartbeat":0}})");
    // Each byte is a write of its own, so the client has to gather even the four-byte header from
    // several reads.
    for (char byte : answer) asio::write(stream, asio::buffer(&byte, 1));
    ScriptedServer::ReadPackage(stream);
    // Waits for all three requests, so that replies 1 to 3 meet requests that are still open.
    for (int i = 0; i < 3; ++i) ScriptedServer::ReadPackage(stream);
    // Three replies and more in one write: one of the wrong shape, one that is no JSON, one for nobody, a
    // message that cannot be read, then a kick.
    const std::string joined = ScriptedServer::Response(1, R"({"code":200,"isExist":"perhaps"})") +
                               ScriptedServer::Response(2, "no json at all") +
                               ScriptedServer::Response(99, R"({"code":200})") +
                               EncodePackage(PackageType::Data, std::string("\x0f\xff", 2)) +
                               ScriptedServer::Response(3, R"({"code":200})") + EncodePackage(PackageType::Kick);
    // Reply 3 stands behind the bad ones to show that the client reads on past them; the kick
    // comes last because it ends the connection.
    asio::write(stream, asio::buffer(joined));
  });
  Journal journal;
  SocketClient client;
  Connect(client, journal, server.Port());
  ASSERT_TRUE(journal.WaitFor("handshake"));
  client.Request("a", Json::object(), [&](const Json& reply) {
    // Recorded before the read below, which throws because "perhaps" is no bool. The exception
    // must not take down the client's thread, or the third reply would be lost.
    journal.Add("first");
    (void)reply.at("isExist").get<bool>();
    journal.Add("first read");
  });
  client.Request("b", Json::object(), [&](const Json&) { journal.Add("second"); });
  client.Request("c", Json::object(), [&](const Json&) { journal.Add("third"); });
  // The kick follows the replies in the stream, so once CLOSED is seen the checks below need no
  // waiting.
  EXPECT_TRUE(journal.WaitFor("CLOSED"));
  EXPECT_TRUE(journal.Has("first"));
  EXPECT_FALSE(journal.Has("first read"));
  EXPECT_FALSE(journal.Has("second"));
  EXPECT_TRUE(journal.Has("third"));
  EXPECT_FALSE(client.IsReady());
}

TEST(SocketClientAgainstABadServer, ClosesAConnectionThatFallsSilent) {
  ScriptedServer server([](Stream& stream) { ScriptedServer::Answer(stream, 1); });
  Journal journal;
  SocketClient client;
  Connect(client, journal, server.Port());
  ASSERT_TRUE(journal.WaitFor("handshake"));
  // Two heartbeat intervals without a word, then the next beat ends it.
  EXPECT_FALSE(journal.WaitFor("CLOSED", 1500ms));
  // The interval is 1 s, so the silence reaches two intervals at about 2 s. The two waits together
  // allow 4.5 s.
  EXPECT_TRUE(journal.WaitFor("CLOSED", 3s));
}

TEST(SocketClientAgainstABadServer, EndsAsATimeOutWhenTheServerLeavesARequestOrTheHandshakeUnanswered) {
  // Without a heartbeat nothing else would ever notice.
  ScriptedServer silent([](Stream& stream) {
    ScriptedServer::Answer(stream, 0);
    // Takes the request and answers nothing; the server then holds the connection open, so only
    // the client's own bound can end it.
    ScriptedServer::ReadPackage(stream);
  });
  Journal journal;
  {
    SocketClient client;
    Connect(client, journal, silent.Port(), 1000);
    ASSERT_TRUE(journal.WaitFor("handshake"));
    client.Request("a", Json::object(), [&](const Json&) { journal.Add("reply"); });
    // The bound is 1000 ms, so half of that must pass without a time-out.
    EXPECT_FALSE(journal.WaitFor("TIMEOUT", 500ms));
    EXPECT_TRUE(journal.WaitFor("TIMEOUT", 5s));
    EXPECT_FALSE(journal.Has("reply"));
    EXPECT_FALSE(journal.Has("CLOSED"));
    EXPECT_FALSE(client.IsReady());
    // The count is static and spans clients, so a request that timed out has to be taken off it
    // although its callback never ran.
    EXPECT_EQ(SocketClient::Outstanding(), 0);
  }

  ScriptedServer mute([](Stream& stream) { ScriptedServer::ReadPackage(stream); });
  Journal shake;
  SocketClient client;
  Connect(client, shake, mute.Port(), 1000);
  // The handshake falls under the 1000 ms bound as well: 5 s is too short for the 8000 ms
  // connection limit to be what ended it.
  EXPECT_TRUE(shake.WaitFor("TIMEOUT", 5s));
  EXPECT_FALSE(shake.Has("handshake"));
  EXPECT_EQ(SocketClient::Outstanding(), 0);
}

TEST(SocketClientAgainstABadServer, AnsweredRequestsKeepTheConnectionPastTheBound) {
  ScriptedServer server([](Stream& stream) {
    ScriptedServer::Answer(stream, 0);
    // Twelve replies delayed by 100 ms each take at least 1.2 s, longer than the 1 s bound.
    for (uint32_t id = 1; id <= 12; ++id) {
      ScriptedServer::ReadPackage(stream);
      std::this_thread::sleep_for(100ms);
      asio::write(stream, asio::buffer(ScriptedServer::Response(id, R"({"code":200})")));
    }
  });
  Journal journal;
  SocketClient client;
  Connect(client, journal, server.Port(), 1000);
  ASSERT_TRUE(journal.WaitFor("handshake"));
  // One after another, each well within the bound, for longer than the bound in all.
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "reply " + std::to_string(i);
    client.Request("a", Json::object(), [&journal, name](const Json&) { journal.Add(name); });
    // Waiting here keeps one request open at a time, in step with the ids the script counts.
    ASSERT_TRUE(journal.WaitFor(name)) << name;
  }
  EXPECT_TRUE(client.IsReady());
  EXPECT_FALSE(journal.Has("TIMEOUT"));
}

TEST(SocketClient, AHandshakesHeartbeatIsBounded) {
  // Fractions are cut off, so 2.9 gives 2, and the result stays within 0 to 600. The limit has to
  // apply before the conversion to an integer, since 1e30 fits in none. Text or a missing value
  // gives 0.
  const std::pair<const char*, int> cases[] = {{R"({"heartbeat":10})", 10},
                                               {R"({"heartbeat":1e30})", 600},
                                               {R"({"heartbeat":-1e30})", 0},
                                               {R"({"heartbeat":0.5})", 0},
                                               {R"({"heartbeat":2.9})", 2},
                                               {R"({"heartbeat":"10"})", 0},
                                               {R"({})", 0}};
  for (const auto& [sys, seconds] : cases) EXPECT_EQ(HeartbeatInterval(Json::parse(sys)).count(), seconds) << sys;
}

TEST(SocketClientAgainstABadServer, GivesUpOnGarbageAndARefusedHandshake) {
  // Read as a package header, "HTTP" is type 72 with a length of 5,526,608 bytes. The client has
  // to give up instead of waiting for them: CLOSED is due within 5 s, before the 10 s reply bound.
  for (const std::string& answer :
       {std::string("HTTP/1.1 400 Bad Request\r\n\r\n"), EncodePackage(PackageType::Handshake, R"({"code":500})"),
        EncodePackage(PackageType::Handshake, "[1, 2")}) {
    ScriptedServer server([answer](Stream& stream) {
      ScriptedServer::ReadPackage(stream);
      asio::write(stream, asio::buffer(answer));
    });
    Journal journal;
    SocketClient client;
    Connect(client, journal, server.Port());
    EXPECT_TRUE(journal.WaitFor("CLOSED")) << answer;
    EXPECT_FALSE(journal.Has("handshake")) << answer;
  }
}

}  // namespace
}  // namespace zenth
