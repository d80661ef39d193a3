#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zenth {

/// The game server's wire format: packages (a type byte and a 3-byte big-endian body length, then the body) that
/// carry handshakes, heartbeats, kicks and data messages. Shared by the game's socket client and the stand-in server.
enum class PackageType : uint8_t { Handshake = 1, HandshakeAck = 2, Heartbeat = 3, Data = 4, Kick = 5 };
enum class MessageType : uint8_t { Request = 0, Notify = 1, Response = 2, Push = 3 };

struct Package {
  PackageType type = PackageType::Data;
  std::string body;
};

/// Route text to its 2-byte code, and back, as the server's handshake gives them.
struct RouteDictionary {
  std::unordered_map<std::string, uint16_t> codes;
  std::unordered_map<uint16_t, std::string> routes;

  void Add(const std::string& route, uint16_t code) {
    codes[route] = code;
    routes[code] = route;
  }
};

/// One message of a data package. `id` belongs to requests and responses, `route` to the others.
struct NetMessage {
  MessageType type = MessageType::Request;
  uint32_t id = 0;
  std::string route;
  std::string body;
};

/// The largest body a package may carry here; the format allows 16 MB, a profile needs far less.
inline constexpr size_t kMaxPackageBody = 4 << 20;

std::string EncodePackage(PackageType type, std::string_view body = {});
/// Throws `std::invalid_argument` ("Route is too long!") for a route of 256 bytes or more. A route found in
/// `dictionary` is sent as its code.
std::string EncodeMessage(const NetMessage& message, const RouteDictionary* dictionary = nullptr);
/// Reads one data package's body; nothing when it is not a well-formed message or names an unknown route code.
std::optional<NetMessage> DecodeMessage(std::string_view data, const RouteDictionary* dictionary = nullptr);

/// Cuts a byte stream into packages, however the stream was split or joined. A stream with an unknown package type
/// or an oversized body is broken for good: `Failed` tells, and nothing more is read from it.
class PackageReader {
 public:
  void Feed(std::string_view bytes);
  std::optional<Package> Next();
  bool Failed() const { return failed; }

 private:
  std::string buffer;
  size_t start = 0;
  bool failed = false;
};

}  // namespace zenth
