#include "tools/server/game_server.h"

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/online/package_codec.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Key derivations run here, off the network thread; two are enough to keep up with a crowd of logins.
constexpr int kWorkers = 2;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A client that lets its replies pile up unread is read no further past the first bound, and let go when it stays
// past it for a while or passes the second (a single large reply can pass the first).
constexpr size_t kPauseReadingAt = 256 * 1024;
constexpr size_t kCloseAt = 1024 * 1024;
constexpr std::chrono::seconds kLongestHold{5};

// What every connection shares: the store, the workers, and the counts that tests and load runs read.
struct Shared {
  ServerStore& store;
  asio::thread_pool& workers;
  int heartbeat;
  uint32_t seed;
  bool silent;
  std::atomic<int>& open;
  std::atomic<int64_t>& queued;
};

// One client: its TLS stream, its package reader and its session. Everything runs on the server's thread but for
// the work that a route defers to the workers.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Tcp::socket socket, asio::ssl::context& tls, const Shared& shared)
      : stream(std::move(socket), tls),
        timer(stream.get_executor()),
        holdTimer(stream.get_executor()),
        shared(shared),
        store(shared.store),
        heartbeat(shared.heartbeat) {
    ++shared.open;
  }

  void Start() {
    // A client that neither finishes TLS nor greets is let go.
    Watch(std::chrono::seconds(10));
    stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const asio::error_code& error) {
      if (error) return self->Stop();
      self->Go();
    });
  }

 private:
  // Reading waits while a deferred call is out and while the client leaves too much unread.
  bool Held() const { return pending || queuedBytes >= kPauseReadingAt; }

  // The queue has reached the first bound: the client has a while to take it below again.
  void HoldFor(size_t before) {
    if (before >= kPauseReadingAt || queuedBytes < kPauseReadingAt) return;
    holdTimer.expires_after(kLongestHold);
    holdTimer.async_wait([self = shared_from_this()](const asio::error_code& error) {
      if (error || self->stopped || self->queuedBytes < kPauseReadingAt) return;
      Log::Info("a client has left {} bytes of replies unread for {} s; it is let go", self->queuedBytes,
                kLongestHold.count());
      self->Stop();
    });
  }

  // Takes what has been read so far, then reads on, as long as nothing holds the connection.
  void Go() {
    if (stopped || ending) return;
    while (!Held()) {
      std::optional<Package> package = reader.Next();
      if (!package) break;
      if (!Take(*package)) return Kick();
    }
    if (reader.Failed()) return Kick();
    if (!Held() && !reading) Read();
  }

  void Watch(std::chrono::seconds limit) {
    timer.expires_after(limit);
    timer.async_wait([self = shared_from_this(), limit](const asio::error_code& error) {
      if (error || self->stopped) return;
      if (Clock::now() - self->lastReceived >= limit) return self->Stop();
      self->Watch(limit);
    });
  }

  void Read() {
    reading = true;
    stream.async_read_some(asio::buffer(incoming),
                           [self = shared_from_this()](const asio::error_code& error, size_t count) {
                             self->reading = false;
                             if (self->stopped) return;
                             if (error) return self->Stop();
                             self->lastReceived = Clock::now();
                             self->reader.Feed(std::string_view(self->incoming.data(), count));
                             self->Go();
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
    // A server fallen silent, for the game's tests: it takes requests and answers none.
    if (shared.silent) return true;
    auto call = std::make_shared<Call>();
    call->id = message->id;
    call->route = message->route;
    call->body = Json::parse(message->body, nullptr, false);
    if (!call->body.is_object()) {
      call->reply = {{"code", 400}, {"msg", "the body is no JSON object"}};
    } else {
      ServerCall server = ServerOf(*call);
      ServerRoute::Dispatch(call->route, server);
      if (server.deferred) {
        Defer(call, std::move(server.deferred));
        return true;
      }
    }
    Respond(*call);
    return true;
  }

  // A request while it is served; a deferred one outlives the read that brought it.
  struct Call {
    uint32_t id = 0;
    std::string route;
    Json body;
    Json reply;
    int64_t nowMs = NowMs();
  };

  ServerCall ServerOf(Call& call) {
    return ServerCall{call.body, call.reply, session, store, call.nowMs, shared.seed, true};
  }

  // The work goes to a worker and its end comes back to the network thread; the connection reads nothing more in
  // between, so that its requests are still served in order.
  void Defer(std::shared_ptr<Call> call, std::function<ServerCall::Finish()> work) {
    pending = true;
    asio::post(shared.workers, [self = shared_from_this(), call = std::move(call), work = std::move(work)] {
      ServerCall::Finish finish = ServerRoute::Work(work);
      asio::post(self->stream.get_executor(), [self, call, finish = std::move(finish)] {
        self->pending = false;
        if (self->stopped) return;
        ServerCall server = self->ServerOf(*call);
        ServerRoute::Finish(call->route, server, finish);
        self->Respond(*call);
        self->Go();
      });
    });
  }

  void Respond(const Call& call) {
    NetMessage response{MessageType::Response, call.id, {}, call.reply.dump()};
    Send(EncodePackage(PackageType::Data, EncodeMessage(response)));
  }

  void Send(std::string bytes) {
    if (stopped) return;
    const size_t before = queuedBytes;
    Count(static_cast<int64_t>(bytes.size()));
    HoldFor(before);
    outbox.push_back(std::move(bytes));
    if (queuedBytes > kCloseAt) {
      Log::Info("a client leaves {} bytes of replies unread; it is let go", queuedBytes);
      return Stop();
    }
    if (outbox.size() == 1) WriteNext();
  }

  void Count(int64_t bytes) {
    queuedBytes = static_cast<size_t>(static_cast<int64_t>(queuedBytes) + bytes);
    shared.queued += bytes;
  }

  void WriteNext() {
    asio::async_write(stream, asio::buffer(outbox.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                        if (self->stopped) return;
                        if (error) return self->Stop();
                        const bool wasHeld = self->Held();
                        self->Count(-static_cast<int64_t>(self->outbox.front().size()));
                        self->outbox.pop_front();
                        if (!self->outbox.empty()) self->WriteNext();
                        if (self->outbox.empty() && self->ending) return self->Stop();
                        if (wasHeld) self->Go();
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
    --shared.open;
    Count(-static_cast<int64_t>(queuedBytes));
    timer.cancel();
    holdTimer.cancel();
    asio::error_code ignored;
    stream.lowest_layer().shutdown(Tcp::socket::shutdown_both, ignored);
    stream.lowest_layer().close(ignored);
  }

  asio::ssl::stream<Tcp::socket> stream;
  asio::steady_timer timer;
  asio::steady_timer holdTimer;
  Shared shared;
  ServerStore& store;
  int heartbeat;
  ServerSession session;
  PackageReader reader;
  std::array<char, 16384> incoming{};
  std::deque<std::string> outbox;
  Clock::time_point lastReceived = Clock::now();
  size_t queuedBytes = 0;
  bool reading = false;
  bool pending = false;
  bool greeted = false;
  bool ending = false;
  bool stopped = false;
};

}  // namespace

struct GameServer::Impl {
  // Before the context, whose handlers hold the connections that count themselves here.
  std::atomic<int> open{0};
  std::atomic<int64_t> queued{0};
  asio::io_context io;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  Tcp::acceptor acceptor{io};
  // After the context: the workers end first, and what they would still have posted back is dropped with it.
  asio::thread_pool workers{kWorkers};
  Shared shared;

  Impl(const Options& options, ServerStore& store)
      : shared{store, workers, options.heartbeat, options.seed, options.silent, open, queued} {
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
        std::make_shared<Connection>(std::move(socket), tls, shared)->Start();
      }
      Accept();
    });
  }
};

GameServer::GameServer(const Options& options, ServerStore& store) : impl(std::make_unique<Impl>(options, store)) {}
GameServer::~GameServer() = default;

int GameServer::Port() const { return impl->acceptor.local_endpoint().port(); }

int GameServer::OpenConnections() const { return impl->open.load(); }

int64_t GameServer::QueuedBytes() const { return impl->queued.load(); }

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
