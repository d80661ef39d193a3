#include "tools/server/game_server.h"

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <chrono>
#include <deque>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/online/package_codec.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// One client: its TLS stream, its package reader and its session. Everything runs on the server's thread.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Tcp::socket socket, asio::ssl::context& tls, ServerStore& store, int heartbeat, uint32_t seed,
             std::atomic<int>& open)
      : stream(std::move(socket), tls),
        timer(stream.get_executor()),
        store(store),
        heartbeat(heartbeat),
        seed(seed),
        open(open) {
    ++open;
  }

  void Start() {
    // A client that neither finishes TLS nor greets is let go.
    Watch(std::chrono::seconds(10));
    stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const asio::error_code& error) {
      if (error) return self->Stop();
      self->Read();
    });
  }

 private:
  void Watch(std::chrono::seconds limit) {
    timer.expires_after(limit);
    timer.async_wait([self = shared_from_this(), limit](const asio::error_code& error) {
      if (error || self->stopped) return;
      if (Clock::now() - self->lastReceived >= limit) return self->Stop();
      self->Watch(limit);
    });
  }

  void Read() {
    stream.async_read_some(asio::buffer(incoming),
                           [self = shared_from_this()](const asio::error_code& error, size_t count) {
                             if (self->stopped) return;
                             if (error) return self->Stop();
                             self->lastReceived = Clock::now();
                             self->reader.Feed(std::string_view(self->incoming.data(), count));
                             while (auto package = self->reader.Next()) {
                               if (!self->Take(*package)) return self->Kick();
                             }
                             if (self->reader.Failed()) return self->Kick();
                             self->Read();
                           });
  }

  // Says whether the connection may go on.
  bool Take(const Package& package) {
    switch (package.type) {
      case PackageType::Handshake: {
        if (greeted) return false;
        Json hello = Json::parse(package.body, nullptr, false);
        if (!hello.is_object() || !hello.contains("sys")) return false;
        greeted = true;
        Json answer = {{"code", 200}, {"sys", {{"heartbeat", heartbeat}}}};
        Send(EncodePackage(PackageType::Handshake, answer.dump()));
        Watch(std::chrono::seconds(std::max(heartbeat * 3, 10)));
        return true;
      }
      case PackageType::HandshakeAck:
        return greeted;
      case PackageType::Heartbeat:
        if (greeted) Send(EncodePackage(PackageType::Heartbeat));
        return greeted;
      case PackageType::Data:
        return greeted && Data(package.body);
      case PackageType::Kick:
        return false;
    }
    return false;
  }

  bool Data(const std::string& bytes) {
    std::optional<NetMessage> message = DecodeMessage(bytes);
    if (!message) return false;
    if (message->type == MessageType::Notify) return true;
    if (message->type != MessageType::Request) return false;
    Json body = Json::parse(message->body, nullptr, false);
    Json reply;
    if (!body.is_object()) {
      reply = {{"code", 400}, {"msg", "the body is no JSON object"}};
    } else {
      ServerCall call{body, reply, session, store, NowMs(), seed};
      ServerRoute::Dispatch(message->route, call);
    }
    NetMessage response{MessageType::Response, message->id, {}, reply.dump()};
    Send(EncodePackage(PackageType::Data, EncodeMessage(response)));
    return true;
  }

  void Send(std::string bytes) {
    outbox.push_back(std::move(bytes));
    if (outbox.size() == 1) WriteNext();
  }

  void WriteNext() {
    asio::async_write(stream, asio::buffer(outbox.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                        if (self->stopped) return;
                        if (error) return self->Stop();
                        self->outbox.pop_front();
                        if (!self->outbox.empty()) return self->WriteNext();
                        if (self->ending) self->Stop();
                      });
  }

  void Kick() {
    if (ending) return;
    ending = true;
    Log::Info("a client sent what cannot be read; it is kicked");
    Send(EncodePackage(PackageType::Kick));
  }

  void Stop() {
    if (stopped) return;
    stopped = true;
    --open;
    timer.cancel();
    asio::error_code ignored;
    stream.lowest_layer().shutdown(Tcp::socket::shutdown_both, ignored);
    stream.lowest_layer().close(ignored);
  }

  asio::ssl::stream<Tcp::socket> stream;
  asio::steady_timer timer;
  ServerStore& store;
  int heartbeat;
  uint32_t seed;
  std::atomic<int>& open;
  ServerSession session;
  PackageReader reader;
  std::array<char, 16384> incoming{};
  std::deque<std::string> outbox;
  Clock::time_point lastReceived = Clock::now();
  bool greeted = false;
  bool ending = false;
  bool stopped = false;
};

}  // namespace

struct GameServer::Impl {
  // Before the context, whose handlers hold the connections that count themselves here.
  std::atomic<int> open{0};
  asio::io_context io;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  Tcp::acceptor acceptor{io};
  ServerStore& store;
  int heartbeat;
  uint32_t seed;

  Impl(const Options& options, ServerStore& store) : store(store), heartbeat(options.heartbeat), seed(options.seed) {
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    tls.use_certificate_chain_file(options.certificateFile);
    tls.use_private_key_file(options.keyFile, asio::ssl::context::pem);
    const Tcp::endpoint at(asio::ip::make_address(options.host), static_cast<uint16_t>(options.port));
    acceptor.open(at.protocol());
    acceptor.set_option(Tcp::acceptor::reuse_address(true));
    acceptor.bind(at);
    acceptor.listen();
    Accept();
  }

  void Accept() {
    acceptor.async_accept([this](const asio::error_code& error, Tcp::socket socket) {
      if (error) {
        if (error == asio::error::operation_aborted) return;
      } else {
        std::make_shared<Connection>(std::move(socket), tls, store, heartbeat, seed, open)->Start();
      }
      Accept();
    });
  }
};

GameServer::GameServer(const Options& options, ServerStore& store) : impl(std::make_unique<Impl>(options, store)) {}
GameServer::~GameServer() = default;

int GameServer::Port() const { return impl->acceptor.local_endpoint().port(); }

int GameServer::OpenConnections() const { return impl->open.load(); }

void GameServer::Run() {
  for (;;) {
    try {
      impl->io.run();
      return;
    } catch (const std::exception& error) {
      Log::Error("server: {}", error.what());
    }
  }
}

void GameServer::Stop() { impl->io.stop(); }

void GameServer::StopOnSignals() {
  auto signals = std::make_shared<asio::signal_set>(impl->io, SIGINT, SIGTERM);
  signals->async_wait([this, signals](const asio::error_code& error, int) {
    if (!error) Stop();
  });
}

}  // namespace zenth::server
