/*
 * Converts between date-times, Unix seconds and ticks, walks node trees, and reads and writes
 * small texts, keeping no state of its own between calls. The pieces build on each other: layer
 * changes for collision objects go through DoForAllChild, and a new account id is NowTicks and
 * other facts put through Md5Func. Null nodes are tolerated, while a malformed position or a
 * failed digest throws.
 */
#include "game/core/util.h"

#include <openssl/evp.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/layers.h"

namespace zenth {
namespace {

/// Ticks from 1 January of the year 1 to 1 January 1970.
constexpr std::int64_t kEpochTicks = 621355968000000000;
// The same span as kEpochTicks, in days: 719162 * 86400 * 10000000 = 621355968000000000. The two
// must agree, or NowTicks and Tick2TimeStamp would count from different starts.
constexpr std::int64_t kDaysFromYearOne = 719162;

/// The text of a decimal stamp cut to its first ten digits, as when milliseconds were given for seconds.
std::int64_t CutToSeconds(std::int64_t stamp) {
  // Cutting digits instead of dividing by 1000 handles finer units as well: 1700000000123 and
  // 1700000000123456 both become 1700000000.
  std::string digits = std::to_string(stamp);
  // The minus sign takes one place, so a negative stamp keeps eleven characters.
  const size_t keep = stamp < 0 ? 11 : 10;
  if (digits.size() <= keep) return stamp;
  Log::Error("<color=#FF0000>Error Num! </color>");
  digits.resize(keep);
  return ParseNumber<std::int64_t>(digits).value_or(0);
}

}  // namespace

std::int64_t Util::DateTime2TimeStamp(const DateTime& time) { return time.ToUnix(); }

DateTime Util::TimeStamp2DateTime(std::int64_t timeStamp) { return DateTime::FromUnix(CutToSeconds(timeStamp)); }

DateTime Util::MilliSecTimeStampToDateTime(std::int64_t milliseconds) {
  return DateTime::FromUnix(milliseconds / 1000);
}

bool Util::IsSameDay(const DateTime& last, const DateTime& now) {
  const DateTime never = DateTime::FromUnix(0);
  if (last == never || now == never) return false;
  return last.DayOfYear() == now.DayOfYear();
}

bool Util::IsInSameWeek(const DateTime& start, const DateTime& end) {
  // Elapsed time in fractions of a day, not midnights passed: Monday 09:00 to Wednesday 10:00 is
  // 49 hours, about 2.04 days, which is below Wednesday's 3.
  const double days = static_cast<double>(end - start) / 86400.0;
  // Sunday comes as 0 and has to count as 7, or no earlier start could pass the weekday test on a
  // Sunday.
  const int weekday = end.DayOfWeek() == 0 ? 7 : end.DayOfWeek();
  return days < 7 && days < weekday;
}

std::string Util::SecondsToTimeStr(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Minutes do not roll over into hours: 3725 seconds give "62:05".
std::string Util::SecondsToMinutes(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::int64_t Util::Tick2TimeStamp(std::int64_t ticks) { return (ticks - kEpochTicks) / kTicksPerSecond; }

std::int64_t Util::NowTicks() {
  const double unix = Clock::UnixSeconds();
  const DateTime now = DateTime::FromUnix(static_cast<std::int64_t>(std::floor(unix)));
  // Built from the calendar day and the second of the day, so the ticks follow the local wall
  // clock and not UTC.
  const std::int64_t wallSeconds = (now.DayNumber() + kDaysFromYearOne) * std::int64_t{86400} + now.SecondOfDay();
  // The part below one second, which was floored away for the date-time: 0.25 s adds 2500000
  // ticks.
  const auto fraction = static_cast<std::int64_t>((unix - std::floor(unix)) * kTicksPerSecond);
  return wallSeconds * kTicksPerSecond + fraction;
}

void Util::ChangeLayer(Node* node, int layer) {
  if (node) node->SetLayerDeep(layer);
}

void Util::ChangeClashObjLayer(Node* node, int layer) {
  if (!node) return;
  std::string lowerName = node->name;
  for (char& c : lowerName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool isHull = lowerName.find("hull") != std::string::npos;
  // The node itself keeps its layer, since DoForAllChild leaves it out. "Mass" must match exactly,
  // whereas the hull test ignores case and looks at the top node's name alone.
  DoForAllChild(node, [&](Node* child) { child->layer = child->name == "Mass" && !isHull ? kMassLayer : layer; });
}

void Util::DoForAllChild(Node* parent, const std::function<void(Node*)>& action) {
  if (!parent) {
    Log::Error("Parent Is null!");
    return;
  }
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Node* child = parent->Child(i);
    // The action runs before the descent, so it must leave the child alive and in place; children
    // it adds below that child are visited too.
    action(child);
    DoForAllChild(child, action);
  }
}

Node* Util::GetTransform(Node* parent, std::string_view childName) {
  if (!parent) return nullptr;
  if (parent->name == childName) return parent;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    // Searches the whole subtree of one child before the next child, so a deep match under an
    // earlier child wins over a direct child further on.
    if (Node* found = GetTransform(parent->Child(i), childName)) return found;
  }
  return nullptr;
}

void Util::MoveFromAnimation(Node* node, Vec3 fromLocalPosition) {
  // The target is read here, before the other overload moves the node away from it.
  if (node) MoveFromAnimation(node, fromLocalPosition, node->LocalPosition());
}

void Util::MoveFromAnimation(Node* node, Vec3 fromLocalPosition, Vec3 toLocalPosition) {
  if (!node) return;
  node->SetLocalPosition(fromLocalPosition);
  Tween::LocalMove(node, toLocalPosition, kUIAnimTime).SetEase(Ease::Linear);
}

Vec3 Util::BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  const float u = 1 - t;
  // The weights add up to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 gives a quarter of p0,
  // half of p1 and a quarter of p2. t is not clamped.
  return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

Vec3 Util::StringToVector3(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, '*');
  // Pieces after the third are ignored: "1*2*3*4" reads as (1, 2, 3).
  if (pieces.size() < 3) throw ContentError(fmt::format("\"{}\" is not a position such as 1.5*0*-2", text));
  Vec3 value{0};
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> number = ParseNumber<float>(pieces[static_cast<size_t>(i)]);
    if (!number) throw ContentError(fmt::format("\"{}\" is not a position such as 1.5*0*-2", text));
    value[i] = *number;
  }
  return value;
}

std::string Util::Vector3ToString(Vec3 value) {
  return FloatText(value.x) + "*" + FloatText(value.y) + "*" + FloatText(value.z);
}

std::string Util::Md5Func(std::string_view source) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(source.data(), source.size(), digest, &length, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  std::string text;
  for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
  return text;
}

std::string Util::GetUniqueIdentifier() {
  const DeviceFacts& device = Device::Facts();
  // The ticks and the random number make each call's result differ, so a caller has to store the
  // id; it cannot be worked out again from the device.
  return Md5Func(device.graphicsName + device.name + Device::Id() + std::to_string(NowTicks()) +
                 std::to_string(Random::Range(1, 1000000)));
}

float Util::GetScreenNotch(int width, int height) {
  if (height <= 0) return 0;
  // The limit is 16:9, and equality does not pass: 1920 x 1080 gives 0, 2340 x 1080 gives 50.
  return static_cast<float>(width) / static_cast<float>(height) > 1.7777778f && width > 720 ? 50.f : 0.f;
}

int Util::GetStrLength(std::string_view text) {
  int length = 0;
  // Counts code points, not bytes: two ASCII letters and one Chinese character give 4, though they
  // take five bytes.
  for (char32_t c : DecodeUtf8(text)) length += c < 128 ? 1 : 2;
  return length;
}

}  // namespace zenth
