/*
 * Exercises the two layers of a binary protocol: packages with a type byte and a three-byte
 * length, and the messages that Data packages carry. The encoders and DecodeMessage are compared
 * with fixed bytes, while PackageReader is fed streams in pieces and asked for packages until it
 * has no whole one left or has failed. A RouteDictionary given to both sides replaces a route's
 * text by a two-byte code. The last test sends damaged streams through the reader and the message
 * decoder together.
 */
#include "game/online/package_codec.h"

#include <gtest/gtest.h>

#include <random>

namespace zenth {
namespace {

// Taking ints spares a cast for values above 127, and appending one by one keeps zero bytes, which
// a C string would end at.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out.push_back(static_cast<char>(value));
  return out;
}

// The bytes below are worked out by hand from the protocol's description, not taken from our own encoder.
TEST(PackageCodec, EncodesPackagesAndMessagesAsTheProtocolLaysThemOut) {
  EXPECT_EQ(EncodePackage(PackageType::Heartbeat), Bytes({3, 0, 0, 0}));
  // The length goes high byte first: 300 is 0x012c, so the three bytes are 0, 1, 0x2c.
  EXPECT_EQ(EncodePackage(PackageType::Handshake, std::string(300, 'x')).substr(0, 4), Bytes({1, 0, 1, 0x2c}));
  EXPECT_EQ(EncodePackage(PackageType::Kick, "ab"), Bytes({5, 0, 0, 2, 'a', 'b'}));

  // A request: flag 0, id 1, route by its length, then the body.
  const std::string route = "connector.entryHandler.entry";
  EXPECT_EQ(EncodeMessage({MessageType::Request, 1, route, "{}"}), Bytes({0x00, 0x01, 28}) + route + "{}");
  // Id 300 is 0b10'0101100: the low seven bits first with the high bit set, then 2.
  EXPECT_EQ(EncodeMessage({MessageType::Request, 300, "a", ""}), Bytes({0x00, 0xac, 0x02, 1, 'a'}));
  // A response has no route; a notify no id; a route in the dictionary goes as its two bytes, flag bit 0 set.
  EXPECT_EQ(EncodeMessage({MessageType::Response, 300, "", "{}"}), Bytes({0x04, 0xac, 0x02, '{', '}'}));
  RouteDictionary dictionary;
  dictionary.Add("chat.send", 0x0102);
  // The flag byte is the type shifted left by one, plus the dictionary bit: a notify gives 1 * 2 +
  // 1 = 3, the push below 3 * 2 = 6.
  EXPECT_EQ(EncodeMessage({MessageType::Notify, 0, "chat.send", "{}"}, &dictionary), Bytes({0x03, 1, 2, '{', '}'}));
  EXPECT_EQ(EncodeMessage({MessageType::Push, 0, "onKick", ""}), Bytes({0x06, 6}) + "onKick");
  // The route's length has one byte, so 255 is the longest that fits. A longer route is refused
  // rather than cut.
  EXPECT_THROW(EncodeMessage({MessageType::Request, 1, std::string(256, 'r'), ""}), std::invalid_argument);
  EXPECT_NO_THROW(EncodeMessage({MessageType::Request, 1, std::string(255, 'r'), ""}));
}

TEST(PackageCodec, DecodesHandMadeMessages) {
  auto response = DecodeMessage(Bytes({0x04, 0xac, 0x02, '{', '}'}));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->type, MessageType::Response);
  // 0xac gives its low seven bits, 44, and 0x02 adds 2 * 128, which makes 300.
  EXPECT_EQ(response->id, 300u);
  EXPECT_EQ(response->body, "{}");

  RouteDictionary dictionary;
  dictionary.Add("area.push", 0x0a0b);
  auto push = DecodeMessage(Bytes({0x07, 0x0a, 0x0b, 'x'}), &dictionary);
  ASSERT_TRUE(push);
  EXPECT_EQ(push->type, MessageType::Push);
  EXPECT_EQ(push->route, "area.push");
  EXPECT_EQ(push->body, "x");

  // Truncated ids and routes, unknown codes, a code without a dictionary, a type past push, an id of over 32 bits.
  for (const std::string& broken :
       {Bytes({}), Bytes({0x00, 0x81}), Bytes({0x00, 0x01, 5, 'a'}), Bytes({0x07, 0x01, 0x02}), Bytes({0x01, 1, 2}),
        Bytes({0x08, 0x01}), Bytes({0x04, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}), Bytes({0x05, 0x01})}) {
    // For example, 0x81 has its high bit set and so promises another id byte that does not come,
    // and the route length 5 is followed by a single character.
    EXPECT_FALSE(DecodeMessage(broken, &dictionary)) << testing::PrintToString(broken);
  }
  // The same code was accepted above; without a dictionary it cannot be turned back into a route.
  EXPECT_FALSE(DecodeMessage(Bytes({0x07, 0x0a, 0x0b})));
}

TEST(PackageReader, CutsAStreamHoweverItArrives) {
  const std::string stream = EncodePackage(PackageType::Handshake, "{\"code\":200}") +
                             EncodePackage(PackageType::Heartbeat) + EncodePackage(PackageType::Data, "abc");
  // Pieces of 1 and 3 bytes cut through the four-byte header, and the whole stream at once makes
  // one Feed yield several packages, which is why Next is called in a loop.
  for (size_t piece : {size_t{1}, size_t{3}, size_t{5}, stream.size()}) {
    PackageReader reader;
    std::vector<Package> packages;
    for (size_t at = 0; at < stream.size(); at += piece) {
      reader.Feed(std::string_view(stream).substr(at, piece));
      while (auto package = reader.Next()) packages.push_back(*package);
    }
    ASSERT_EQ(packages.size(), 3u) << piece;
    EXPECT_EQ(packages[0].type, PackageType::Handshake);
    EXPECT_EQ(packages[0].body, "{\"code\":200}");
    EXPECT_EQ(packages[1].type, PackageType::Heartbeat);
    EXPECT_EQ(packages[2].body, "abc");
    EXPECT_FALSE(reader.Failed());
  }
  // A package cut short waits for the rest.
  PackageReader reader;
  reader.Feed(Bytes({4, 0, 0, 5, 'a'}));
  EXPECT_FALSE(reader.Next());
  // No package yet and a broken stream both give an empty Next; Failed tells them apart.
  EXPECT_FALSE(reader.Failed());
}

TEST(PackageReader, GivesUpOnAnUnknownTypeOrAnOversizedBody) {
  // Types 0 and 6 lie just outside the known 1 to 5. The last header announces 16,777,215 bytes
  // and is refused at once, without waiting for such a body.
  for (const std::string& bad : {Bytes({0, 0, 0, 0}), Bytes({6, 0, 0, 0}), Bytes({4, 0xff, 0xff, 0xff})}) {
    PackageReader reader;
    reader.Feed(bad + EncodePackage(PackageType::Heartbeat));
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.Failed());
    // A failure is final: after a bad header the reader cannot know where the next package starts,
    // so even a valid heartbeat gives nothing.
    reader.Feed(EncodePackage(PackageType::Heartbeat));
    EXPECT_FALSE(reader.Next());
  }
}

TEST(PackageReader, SurvivesMutatedStreams) {
  RouteDictionary dictionary;
  dictionary.Add("a.b", 7);
  const std::string valid =
      EncodePackage(PackageType::Handshake, "{\"code\":200,\"sys\":{\"heartbeat\":3}}") +
      EncodePackage(PackageType::Data, EncodeMessage({MessageType::Response, 9, "", "{}"})) +
      EncodePackage(PackageType::Data, EncodeMessage({MessageType::Push, 0, "a.b", "x"}, &dictionary));
  // The fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string stream = valid;
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) {
      const size_t at = random() % stream.size();
      switch (random() % 3) {
        case 0:
          stream[at] = static_cast<char>(random());
          break;
        case 1:
          // The position is inside the stream, and erase stops at its end, so asking for up to 4
          // bytes is fine on the last one too.
          stream.erase(at, 1 + random() % 4);
          break;
        default:
          stream.insert(at, 1, static_cast<char>(random()));
          break;
      }
      // The next change takes a remainder by the size, which must not be zero.
      if (stream.empty()) stream = "x";
    }
    PackageReader reader;
    size_t at = 0;
    while (at < stream.size()) {
      const size_t piece = 1 + random() % 9;
      reader.Feed(std::string_view(stream).substr(at, piece));
      at += piece;
      while (auto package = reader.Next()) {
        ASSERT_LE(package->body.size(), kMaxPackageBody);
        // The result is dropped on purpose: a damaged message may decode or be refused, and the
        // test asks just that neither reader nor decoder crashes or hangs and that bodies stay
        // within the limit.
        if (package->type == PackageType::Data) (void)DecodeMessage(package->body, &dictionary);
      }
    }
  }
}

}  // namespace
}  // namespace zenth
