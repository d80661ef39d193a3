/*
 * Runs one TLS connection on a thread of its own: the public calls post their work to an
 * io_context, so the protocol state is changed there without locks, and only the state handler and
 * a few atomics are shared. The phase moves forward from Idle through Connecting to Open and
 * Ended, and later steps check it before they act. Bytes read are cut into packages, which answer
 * the handshake, show that the server is alive or settle a waiting request. A process-wide counter
 * follows connection attempts and awaited replies, and whatever ends one of them has to count it
 * off once.
 */
#include "game/online/socket_client.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/online/package_codec.h"

namespace zenth {
namespace {

using Clock = std::chrono::steady_clock;
using Tcp = asio::ip::tcp;

// Raised on the caller's thread before the work is posted, so that a request just made is counted
// even while the connection's thread has not seen it yet.
std::atomic<int> outstanding{0};
// Guards the list below, which one thread may extend while a connection's thread copies it into
// its TLS context. A certificate added after that copy does not reach the connection.
std::mutex trustedLock;
std::vector<std::string> trusted;

// What the handshake says of this client; the server may tell kinds of client apart by it.
constexpr const char* kClientType = "zenth-desktop";
constexpr const char* kProtocolVersion = "0.3.0";
// A server may ask for any interval; past this one a lost connection would go unnoticed for too long.
constexpr double kLongestHeartbeat = 600;

}  // namespace

std::chrono::seconds HeartbeatInterval(const Json& sys) {
  const auto found = sys.find("heartbeat");
  if (found == sys.end() || !found->is_number()) return std::chrono::seconds(0);
  const double seconds = found->get<double>();
  // Below a second there is no heartbeat at all.
  if (!(seconds >= 1)) return std::chrono::seconds(0);
  // The cap is applied before the cast, so a huge number cannot overflow the int. Fractions are
  // cut: 2.9 gives 2 seconds, and 5000 gives 600.
  return std::chrono::seconds(static_cast<int>(std::min(seconds, kLongestHeartbeat)));
}

bool SocketClient::AddTrustedCertificate(const std::string& pemFile) {
  std::ifstream in(pemFile, std::ios::binary);
  std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading through the buffer iterators leaves the stream's flags alone, so a failed stream here
  // means that the file did not open. The marker only tells PEM text from other files; the
  // certificate itself is parsed in Start.
  if (!in || pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
    Log::Error("cannot read the trusted certificate {}", pemFile);
    return false;
  }
  std::lock_guard lock(trustedLock);
  trusted.push_back(std::move(pem));
  return true;
}

// Everything below runs on the connection's own thread, but for the calls that post onto it.
struct SocketClient::Connection : std::enable_shared_from_this<Connection> {
  // Asynchronous handlers compare the phase first, because a cancelled operation still calls its
  // handler, possibly after the connection has ended.
  enum class Phase { Idle, Connecting, Open, Ended };

  asio::io_context io;
  // Keeps the context from running out of work, and so the thread from ending, while nothing is
  // pending. The destructor resets it.
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  asio::ssl::context tls{asio::ssl::context::tls_client};
  std::unique_ptr<asio::ssl::stream<Tcp::socket>> stream;
  Tcp::resolver resolver{io};
  asio::steady_timer deadline{io};
  asio::steady_timer heartbeat{io};
  // The earliest answer due: the handshake's, then that of the oldest request still waiting.
  asio::steady_timer answerDue{io};
  std::chrono::milliseconds replyTimeout{10000};
  std::optional<Clock::time_point> handshakeDue;
  std::thread thread;
  // The clock's epoch stands for no limit. The destructor stores a real time, which the client's
  // thread compares with the clock.
  std::atomic<Clock::time_point> giveUpAt{Clock::time_point{}};

  std::mutex stateLock;
  StateHandler stateHandler;
  std::atomic<bool> ready{false};

  Phase phase = Phase::Idle;
  // Counted in `outstanding` from `Connect` until the handshake is answered or the attempt ends.
  bool shaking = false;
  std::function<void()> onHandshake;
  std::string host;
  PackageReader reader;
  std::array<char, 16384> incoming{};
  // The front element is the one being written. A deque leaves it in place when more are pushed
  // behind it, which the pending write relies on.
  std::deque<std::string> outbox;
  bool writing = false;
  // Set when a close arrives during a write; WriteNext ends the connection once the outbox has run
  // empty.
  bool closing = false;
  RouteDictionary dictionary;
  struct Waiting {
    ReplyHandler handler;
    Clock::time_point due;
  };
  // By request id, so that the first is the one sent first and due first.
  std::map<uint32_t, Waiting> waiting;
  uint32_t nextId = 1;
  std::chrono::seconds heartbeatInterval{0};
  Clock::time_point lastReceived = Clock::now();

  void Report(SocketState state) {
    std::lock_guard lock(stateLock);
    if (!stateHandler) return;
    // An exception stops here, so that a failing handler does not cut short the steps that follow
    // the report, such as sending the handshake in Opened.
    try {
      stateHandler(state);
    } catch (const std::exception& error) {
      Log::Error("socket state handler failed: {}", error.what());
    }
  }

  // Prepares TLS, then chains resolve, connect and TLS handshake, each callback starting the next
  // step. One deadline covers all three together, and each failure ends in Fail, which acts only
  // once.
  void Start(std::string toHost, int port, std::function<void()> handshaken, int timeoutMs, int replyTimeoutMs) {
    host = std::move(toHost);
    replyTimeout = std::chrono::milliseconds(replyTimeoutMs);
    onHandshake = std::move(handshaken);
    phase = Phase::Connecting;
    Report(SocketState::CONNECTING);
    try {
      tls.set_default_verify_paths();
      std::lock_guard lock(trustedLock);
      for (const std::string& pem : trusted) tls.add_certificate_authority(asio::buffer(pem));
    } catch (const std::exception& error) {
      Log::Error("cannot read a trusted certificate: {}", error.what());
      Fail(SocketState::ERROR);
      return;
    }
    tls.set_verify_mode(asio::ssl::verify_peer);
    stream = std::make_unique<asio::ssl::stream<Tcp::socket>>(io, tls);
    SSL* ssl = stream->native_handle();
    asio::error_code notAddress;
    asio::ip::make_address(host, notAddress);
    // A valid chain alone would let in any server with a trusted certificate, so the certificate
    // is also tied to this host. A host name is sent to the server as SNI and matched against the
    // certificate's names; a numeric address cannot go into SNI and is matched as an IP address
    // instead.
    if (notAddress) {
      SSL_set_tlsext_host_name(ssl, host.c_str());
      SSL_set1_host(ssl, host.c_str());
    } else {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
    }
    deadline.expires_after(std::chrono::milliseconds(timeoutMs));
    deadline.async_wait([self = shared_from_this()](const asio::error_code& error) {
      // Opened cancels this timer, but an expiry that is already queued still arrives without an
      // error, so the phase decides.
      if (!error && self->phase == Phase::Connecting) self->Fail(SocketState::TIMEOUT);
    });
    resolver.async_resolve(
        host, std::to_string(port),
        [self = shared_from_this()](const asio::error_code& error, Tcp::resolver::results_type found) {
          if (self->phase != Phase::Connecting) return;
          if (error) return self->SetUpFailed("resolve", error);
          asio::async_connect(
              self->stream->lowest_layer(), found, [self](const asio::error_code& error, const Tcp::endpoint&) {
                if (self->phase != Phase::Connecting) return;
                if (error) return self->SetUpFailed("connect", error);
                self->stream->async_handshake(asio::ssl::stream_base::client, [self](const asio::error_code& error) {
                  if (self->phase != Phase::Connecting) return;
                  if (error) return self->SetUpFailed("tls", error);
                  self->Opened();
                });
              });
        });
  }

  void SetUpFailed(const char* step, const asio::error_code& error) {
    // The error of a refused certificate says little by itself, so OpenSSL's verification result
    // is added to the log. If resolving or connecting failed, no certificate has been checked, the
    // result is still X509_V_OK and nothing is added.
    const long verified = stream ? SSL_get_verify_result(stream->native_handle()) : X509_V_OK;
    Log::Warning("socket {} failed: {}{}", step, error.message(),
                 verified == X509_V_OK ? "" : fmt::format(" ({})", X509_verify_cert_error_string(verified)));
    Fail(SocketState::ERROR);
  }

  // A connection that never opened is abandoned without a CLOSED report.
  void Fail(SocketState state) {
    if (phase != Phase::Connecting && phase != Phase::Idle) return;
    // Changed before Shut, so that the handlers which Shut cancels find the attempt over and do
    // not report a second failure.
    phase = Phase::Ended;
    Shut();
    Report(state);
  }

  void Shaken() {
    // The flag lets both an accepted handshake and Shut call this, while the attempt is counted
    // off only once.
    if (!shaking) return;
    shaking = false;
    --outstanding;
  }

  void Opened() {
    // Has to come before Send, since WriteNext writes nothing unless the phase is Open.
    phase = Phase::Open;
    deadline.cancel();
    lastReceived = Clock::now();
    Report(SocketState::CONNECTED);
    Json shake = {{"sys", {{"version", kProtocolVersion}, {"type", kClientType}}}, {"user", Json::object()}};
    Send(EncodePackage(PackageType::Handshake, shake.dump()));
    handshakeDue = Clock::now() + replyTimeout;
    WatchAnswers();
    Read();
  }

  // A server that takes the connection and then leaves a request unanswered would keep the game half online.
  void WatchAnswers() {
    // One timer serves for the handshake and the requests alike, set to whichever is due first.
    // Setting it again cancels the previous wait, whose handler then gets an error and returns.
    std::optional<Clock::time_point> next = handshakeDue;
    if (!waiting.empty() && (!next || waiting.begin()->second.due < *next)) next = waiting.begin()->second.due;
    if (!next) {
      answerDue.cancel();
      return;
    }
    answerDue.expires_at(*next);
    answerDue.async_wait([self = shared_from_this()](const asio::error_code& error) {
      if (error || self->phase != Phase::Open) return;
      const bool late = (self->handshakeDue && *self->handshakeDue <= Clock::now()) ||
                        (!self->waiting.empty() && self->waiting.begin()->second.due <= Clock::now());
      // An expiry can already be queued when the awaited answer comes in. Nothing is late then,
      // and the timer is set for the next due time.
      if (!late) return self->WatchAnswers();
      Log::Warning("the server left {} unanswered for {} ms; the connection ends",
                   self->handshakeDue ? "the handshake" : "a request", self->replyTimeout.count());
      self->End(SocketState::TIMEOUT);
    });
  }

  void Read() {
    // The next read starts only after this one has been handled, so `incoming` is never
    // overwritten while in use; the captured pointer keeps the buffer alive until then.
    stream->async_read_some(asio::buffer(incoming),
                            [self = shared_from_this()](const asio::error_code& error, size_t count) {
                              if (self->phase != Phase::Open) return;
                              if (error) return self->End();
                              self->reader.Feed(std::string_view(self->incoming.data(), count));
                              while (auto package = self->reader.Next()) {
                                self->Take(*package);
                                // A kick or a refused handshake ends the connection in the middle
                                // of a buffer, and the packages behind it must not be handled any
                                // more.
                                if (self->phase != Phase::Open) return;
                              }
                              if (self->reader.Failed()) {
                                Log::Warning("the server sent a broken package; the connection ends");
                                return self->End();
                              }
                              self->Read();
                            });
  }

  void Take(const Package& package) {
    switch (package.type) {
      case PackageType::Handshake:
        return Handshake(package.body);
      case PackageType::Heartbeat:
        lastReceived = Clock::now();
        return;
      case PackageType::Data:
        // Noted before decoding, so even a message that cannot be read shows that the server is
        // alive.
        lastReceived = Clock::now();
        return Data(package.body);
      case PackageType::Kick:
        Log::Info("kicked by the server");
        return End();
      case PackageType::HandshakeAck:
        return;
    }
  }

  void Handshake(const std::string& body) {
    // Parsing without exceptions turns malformed text into a value that is no object, which the
    // check below refuses.
    Json answer = Json::parse(body, nullptr, false);
    const bool accepted = answer.is_object() && answer.contains("code") && answer["code"].is_number_integer() &&
                          answer["code"].get<int>() == 200 && answer.contains("sys") && answer["sys"].is_object();
    // An accepted answer on a connection that is already ready is refused too: it would start a
    // second chain of heartbeats and run onHandshake again.
    if (!accepted || ready) {
      Log::Error("Handshake error! Please check your handshake config.");
      return End();
    }
    const Json& sys = answer["sys"];
    heartbeatInterval = HeartbeatInterval(sys);
    // Cleared before WatchAnswers, which then finds nothing due and cancels the timer, as no
    // request can be waiting yet.
    handshakeDue.reset();
    WatchAnswers();
    if (sys.contains("dict") && sys["dict"].is_object()) {
      for (const auto& [route, code] : sys["dict"].items()) {
        // Codes must fit 16 bits. One that does not is left out, because a cast would turn 70000
        // into 4464 and mix up two routes.
        if (code.is_number_unsigned() && code.get<uint64_t>() <= 0xffff) dictionary.Add(route, code.get<uint16_t>());
      }
    }
    // Queued before `ready` is set, so the acknowledgement goes out ahead of every request and
    // notification, which are turned away until then.
    Send(EncodePackage(PackageType::HandshakeAck));
    ready = true;
    if (heartbeatInterval >= std::chrono::seconds(1)) Beat();
    if (onHandshake) onHandshake();
    // Counted off after the callback, so that requests it makes are already counted and the
    // counter does not touch zero in between.
    Shaken();
  }

  void Beat() {
    heartbeat.expires_after(heartbeatInterval);
    heartbeat.async_wait([self = shared_from_this()](const asio::error_code& error) {
      if (error || self->phase != Phase::Open) return;
      // With an interval of 30 seconds, a silence of 50 is tolerated and one of 65 is not. The
      // check runs only at each beat, so the end can come up to one interval after the limit.
      if (Clock::now() - self->lastReceived > 2 * self->heartbeatInterval) {
        Log::Warning("the server is silent; the connection ends");
        return self->End();
      }
      self->Send(EncodePackage(PackageType::Heartbeat));
      self->Beat();
    });
  }

  void Data(const std::string& body) {
    std::optional<NetMessage> message = DecodeMessage(body, &dictionary);
    if (!message) {
      Log::Warning("the server sent a message that cannot be read");
      return;
    }
    if (message->type != MessageType::Response) return;
    auto found = waiting.find(message->id);
    // An id that is not waiting belongs to a request without a handler or to one already answered.
    // Neither is counted any more, so the counter stays untouched.
    if (found == waiting.end()) return;
    ReplyHandler handler = std::move(found->second.handler);
    const bool first = found == waiting.begin();
    // Has to leave the map before it is counted off below, since Shut counts off whatever is still
    // in the map.
    waiting.erase(found);
    // Only the oldest request sets the timer. With a timeout of 10 seconds and requests sent at 0
    // and 2, an answer to the first at 3 moves the timer from 10 to 12, while an answer to the
    // second changes nothing.
    if (first) WatchAnswers();
    // Counted off once the handler has run, so that what it queued is there for the next frame.
    struct Done {
      ~Done() { --outstanding; }
    } done;
    Json reply = Json::parse(message->body, nullptr, false);
    if (!reply.is_object()) {
      Log::Warning("the server's reply is no object");
      return;
    }
    try {
      handler(reply);
    } catch (const std::exception& error) {
      // A reply of the wrong shape is the server's fault; the game goes on without it.
      Log::Warning("a server reply could not be used: {}", error.what());
    }
  }

  // `outstanding` counts this request already; it is counted off unless a reply is awaited.
  void Request(const std::string& route, std::string body, ReplyHandler onReply) {
    if (phase != Phase::Open || !ready) {
      Log::Warning("not init");
      --outstanding;
      return;
    }
    NetMessage message{MessageType::Request, nextId, route, std::move(body)};
    std::string bytes;
    try {
      bytes = EncodeMessage(message, &dictionary);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      --outstanding;
      return;
    }
    // Reached only when the message could be encoded, so a failed request uses up no id.
    ++nextId;
    if (onReply) {
      const bool first = waiting.empty();
      waiting[message.id] = {std::move(onReply), Clock::now() + replyTimeout};
      // A later request is never due before those already waiting, so the timer needs setting only
      // when there were none.
      if (first) WatchAnswers();
    } else {
      --outstanding;
    }
    Send(EncodePackage(PackageType::Data, bytes));
  }

  void Notify(const std::string& route, std::string body) {
    if (phase != Phase::Open || !ready) {
      Log::Warning("not init");
      return;
    }
    try {
      Send(EncodePackage(PackageType::Data,
                         EncodeMessage({MessageType::Notify, 0, route, std::move(body)}, &dictionary)));
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }

  void Send(std::string bytes) {
    outbox.push_back(std::move(bytes));
    // asio allows only one write at a time on a TLS stream; while one runs, its completion picks
    // up what was added here.
    if (!writing) WriteNext();
  }

  void WriteNext() {
    if (outbox.empty() || phase != Phase::Open) {
      writing = false;
      if (closing) End();
      return;
    }
    writing = true;
    asio::async_write(*stream, asio::buffer(outbox.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                        // Checked before the pop: if the connection ended during the write, Shut
                        // has already emptied the outbox, and popping an empty deque is undefined.
                        if (self->phase != Phase::Open) return;
                        self->outbox.pop_front();
                        if (error) return self->End();
                        self->WriteNext();
                      });
  }

  // The end of an open connection, whoever ends it; a server that stopped answering is a time-out.
  void End(SocketState report = SocketState::CLOSED) {
    if (phase != Phase::Open) return;
    phase = Phase::Ended;
    // Cleared before the report, so a state handler that asks IsReady gets false.
    ready = false;
    Shut();
    Report(report);
  }

  void Shut() {
    deadline.cancel();
    heartbeat.cancel();
    answerDue.cancel();
    handshakeDue.reset();
    resolver.cancel();
    // Drops the waiting requests without calling their handlers. Three of them lower the counter
    // by three, and the cleared map keeps a repeated Shut from lowering it again.
    outstanding -= static_cast<int>(waiting.size());
    waiting.clear();
    Shaken();
    outbox.clear();
    if (stream) {
      asio::error_code ignored;
      stream->lowest_layer().shutdown(Tcp::socket::shutdown_both, ignored);
      stream->lowest_layer().close(ignored);
    }
  }

  void CloseGently() {
    // Send starts a write at once, so when none is running the outbox is empty and there is
    // nothing to wait for.
    if (phase == Phase::Open && writing) {
      closing = true;
      return;
    }
    if (phase == Phase::Open) return End();
    // An attempt given up here reports no state, unlike one ended by Disconnect.
    if (phase == Phase::Connecting) {
      phase = Phase::Ended;
      Shut();
      return;
    }
    Shut();
  }
};

SocketClient::SocketClient() : connection(std::make_shared<Connection>()) {
  // The thread gets a plain pointer, as a shared one would let the connection, which owns the
  // thread, keep itself alive. The destructor joins the thread before it lets go of the
  // connection.
  connection->thread = std::thread([connection = connection.get()] {
    for (;;) {
      try {
        // Runs until the connection has nothing left to do, or until a close that takes too long is cut short.
        while (connection->io.run_one_for(std::chrono::milliseconds(50)) || !connection->io.stopped()) {
          // Looked at after each handler or each 50 ms without one, so a write that gets stuck
          // holds up the destructor for little more than its one second.
          const auto limit = connection->giveUpAt.load();
          if (limit != Clock::time_point{} && Clock::now() > limit) connection->io.stop();
        }
        return;
      } catch (const std::exception& error) {
        // An exception that escapes a handler leaves the inner loop; the outer one goes back to
        // running the context, so the connection's remaining work still gets done.
        Log::Error("socket thread: {}", error.what());
      }
    }
  });
}

SocketClient::~SocketClient() {
  Close();
  Connection* self = connection.get();
  // The thread ends once the close has been written out; the thread keeps running until then, so that every
  // request posted to it is answered or dropped.
  asio::post(self->io, [self] { self->work.reset(); });
  self->giveUpAt = Clock::now() + std::chrono::seconds(1);
  if (self->thread.joinable()) self->thread.join();
  // Detached only after the join, so the handler still gets the CLOSED report of this close. What
  // it uses must therefore outlive the destructor's wait.
  SetStateHandler({});
  // The thread has ended: what its handlers still hold is let go here, so that none keeps the connection alive.
  self->Shut();
  // A context that was stopped or ran out of work runs nothing more until it is restarted, and
  // poll would return at once.
  self->io.restart();
  self->io.poll();
}

void SocketClient::SetStateHandler(StateHandler handler) {
  // Report holds this lock while it calls the handler. Once this returns, the old handler is
  // neither running nor called again; for the same reason a state handler must not call this
  // itself, as the mutex is not recursive.
  std::lock_guard lock(connection->stateLock);
  connection->stateHandler = std::move(handler);
}

void SocketClient::Connect(const std::string& host, int port, std::function<void()> onHandshake, int timeoutMs,
                           int replyTimeoutMs) {
  ++outstanding;
  asio::post(connection->io,
             [connection = connection, host, port, onHandshake = std::move(onHandshake), timeoutMs, replyTimeoutMs] {
               connection->shaking = true;
               // Only an idle connection starts. After an attempt has failed or ended, connecting
               // again takes a new SocketClient.
               if (connection->phase == Connection::Phase::Idle) {
                 connection->Start(host, port, onHandshake, timeoutMs, replyTimeoutMs);
               } else {
                 connection->Shaken();
               }
             });
}

void SocketClient::Request(const std::string& route, const Json& body, ReplyHandler onReply) {
  ++outstanding;
  // The body becomes text on the caller's thread, so the caller may change its Json as soon as
  // this returns.
  asio::post(connection->io, [connection = connection, route, text = body.dump(), onReply = std::move(onReply)] {
    connection->Request(route, text, onReply);
  });
}

void SocketClient::Notify(const std::string& route, const Json& body) {
  // Not counted as outstanding, since no reply is awaited.
  asio::post(connection->io, [connection = connection, route, text = body.dump()] { connection->Notify(route, text); });
}

void SocketClient::Disconnect() {
  asio::post(connection->io, [connection = connection] {
    if (connection->phase == Connection::Phase::Open) {
      // Unlike Close, this drops whatever is still queued for sending.
      connection->End();
    } else {
      connection->Fail(SocketState::CLOSED);
    }
  });
}

void SocketClient::Close() {
  asio::post(connection->io, [connection = connection] { connection->CloseGently(); });
}

bool SocketClient::IsReady() const { return connection->ready; }

int SocketClient::Outstanding() { return outstanding.load(); }

}  // namespace zenth
