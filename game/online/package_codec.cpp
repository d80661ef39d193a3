/*
 * Turns messages into the bytes the socket carries and back. Outgoing data is built in two layers:
 * EncodeMessage writes flag, id, route and body, and EncodePackage puts the type and length in
 * front. Incoming bytes go through PackageReader, where Feed appends and Next cuts off one whole
 * package at a time, and a data package's body then goes to DecodeMessage. Both message functions
 * need the same RouteDictionary for routes sent as codes.
 */
#include "game/online/package_codec.h"

#include <stdexcept>

namespace zenth {
namespace {

constexpr size_t kHeaderSize = 4;

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC 0x02.
// Zero still writes one byte.
void PutVarint(std::string& out, uint32_t value) {
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    if (value) byte |= 0x80;
    out.push_back(static_cast<char>(byte));
  } while (value);
}

bool HasRoute(MessageType type) { return type != MessageType::Response; }
bool HasId(MessageType type) { return type == MessageType::Request || type == MessageType::Response; }

}  // namespace

std::string EncodePackage(PackageType type, std::string_view body) {
  // Three length bytes hold no more than this.
  if (body.size() > 0xffffff) throw std::invalid_argument("package body too large");
  std::string out;
  out.reserve(kHeaderSize + body.size());
  out.push_back(static_cast<char>(type));
  out.push_back(static_cast<char>((body.size() >> 16) & 0xff));
  out.push_back(static_cast<char>((body.size() >> 8) & 0xff));
  out.push_back(static_cast<char>(body.size() & 0xff));
  out.append(body);
  return out;
}

std::string EncodeMessage(const NetMessage& message, const RouteDictionary* dictionary) {
  std::string out;
  const bool route = HasRoute(message.type);
  std::optional<uint16_t> code;
  if (route && dictionary) {
    if (auto found = dictionary->codes.find(message.route); found != dictionary->codes.end()) code = found->second;
  }
  if (route && !code && message.route.size() >= 256) throw std::invalid_argument("Route is too long!");
  // The type sits above the lowest bit, which tells whether the route is a code: a Push with a
  // coded route gives 3 << 1 | 1 = 7.
  out.push_back(static_cast<char>((static_cast<uint8_t>(message.type) << 1) | (code ? 1 : 0)));
  if (HasId(message.type)) PutVarint(out, message.id);
  if (route) {
    if (code) {
      out.push_back(static_cast<char>(*code >> 8));
      out.push_back(static_cast<char>(*code & 0xff));
    } else {
      out.push_back(static_cast<char>(message.route.size()));
      out.append(message.route);
    }
  }
  out.append(message.body);
  return out;
}

std::optional<NetMessage> DecodeMessage(std::string_view data, const RouteDictionary* dictionary) {
  size_t at = 0;
  auto byte = [&](uint8_t& value) {
    if (at >= data.size()) return false;
    value = static_cast<uint8_t>(data[at++]);
    return true;
  };
  uint8_t flag = 0;
  if (!byte(flag)) return std::nullopt;
  const uint8_t type = (flag >> 1) & 0x7;
  if (type > 3 || (flag & 0xf0)) return std::nullopt;
  NetMessage message;
  message.type = static_cast<MessageType>(type);
  const bool compressed = flag & 1;
  if (HasId(message.type)) {
    uint32_t id = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t part = 0;
      // Five bytes, shifts 0 to 28, are enough for 32 bits; a sixth or a cut-off id makes the
      // message malformed.
      if (shift > 28 || !byte(part)) return std::nullopt;
      id |= static_cast<uint32_t>(part & 0x7f) << shift;
      if (!(part & 0x80)) break;
    }
    message.id = id;
  }
  if (HasRoute(message.type)) {
    if (compressed) {
      uint8_t high = 0, low = 0;
      if (!byte(high) || !byte(low) || !dictionary) return std::nullopt;
      auto found = dictionary->routes.find(static_cast<uint16_t>(high << 8 | low));
      if (found == dictionary->routes.end()) return std::nullopt;
      message.route = found->second;
    } else {
      uint8_t length = 0;
      // The length is compared with what is left after its own byte, so a route cannot run past
      // the data.
      if (!byte(length) || data.size() - at < length) return std::nullopt;
      message.route.assign(data.substr(at, length));
      at += length;
    }
  } else if (compressed) {
    // A response has no route, so the code bit makes no sense on it.
    return std::nullopt;
  }
  message.body.assign(data.substr(at));
  return message;
}

void PackageReader::Feed(std::string_view bytes) {
  if (failed) return;
  // What has been read is dropped once it is most of the buffer, so a long stream does not grow it.
  if (start > 0 && start * 2 >= buffer.size()) {
    buffer.erase(0, start);
    start = 0;
  }
  buffer.append(bytes);
}

std::optional<Package> PackageReader::Next() {
  if (failed || buffer.size() - start < kHeaderSize) return std::nullopt;
  const auto* head = reinterpret_cast<const uint8_t*>(buffer.data() + start);
  if (head[0] < 1 || head[0] > 5) {
    failed = true;
    return std::nullopt;
  }
  // Big-endian: bytes 0, 1, 2 mean 1 * 256 + 2 = 258.
  const size_t length = size_t{head[1]} << 16 | size_t{head[2]} << 8 | head[3];
  if (length > kMaxPackageBody) {
    failed = true;
    return std::nullopt;
  }
  // `start` stays on the header while the body is incomplete, so the next call after more Feed
  // reads the same package again from its beginning.
  if (buffer.size() - start - kHeaderSize < length) return std::nullopt;
  Package package{static_cast<PackageType>(head[0]), buffer.substr(start + kHeaderSize, length)};
  start += kHeaderSize + length;
  return package;
}

}  // namespace zenth
