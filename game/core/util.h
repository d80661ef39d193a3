#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace zenth {

class Node;

/// Small helpers the whole game shares: time stamps and day tests, time texts, node trees and layers, vector texts,
/// MD5 texts and new account ids. Time stamps are Unix seconds of a local date-time.
///
/// There is no `AutoLayout`: UI space is at least 1920 x 1080 and grows with the window, and the templates' backdrops
/// and anchors fit each screen to it, also when the window changes later.
class Util {
 public:
  static std::int64_t DateTime2TimeStamp(const DateTime& time);
  /// A stamp of more than ten digits is taken for milliseconds: its first ten digits are used and an error logged.
  static DateTime TimeStamp2DateTime(std::int64_t timeStamp);
  static DateTime MilliSecTimeStampToDateTime(std::int64_t milliseconds);

  /// The same day of the year; the year is not compared. The date-time of stamp 0, which stands for "never", is
  /// never the same day as another.
  static bool IsSameDay(const DateTime& last, const DateTime& now);
  /// Fewer than seven days apart, and fewer than the weekday number of `end` (Monday 1 ... Sunday 7).
  static bool IsInSameWeek(const DateTime& start, const DateTime& end);

  /// "01:02:05"; the hours take more digits above 99.
  static std::string SecondsToTimeStr(int seconds);
  /// "02:05".
  static std::string SecondsToMinutes(int seconds);

  // ---- Ticks are 100 nanoseconds since 1 January of the year 1.
  static bool isTick(std::int64_t value) { return value > 9999999999999; }
  static std::int64_t Tick2TimeStamp(std::int64_t ticks);
  static std::int64_t SystemTicksToSecond(std::int64_t ticks) { return ticks / kTicksPerSecond; }
  static std::int64_t SystemTicksToDay(std::int64_t ticks) { return ticks / (kTicksPerSecond * 86400); }
  static std::int64_t SystemSecondToTicks(std::int64_t seconds) { return seconds * kTicksPerSecond; }
  /// The local date-time now, in ticks.
  static std::int64_t NowTicks();
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  // ---- Node trees.
  static void ChangeLayer(Node* node, int layer);
  /// Like `ChangeLayer` below `node`, except that a child named "Mass" goes on the Mass layer unless the node's
  /// name contains "hull" in any case.
  static void ChangeClashObjLayer(Node* node, int layer);
  /// Every node below `parent`, depth first, `parent` itself left out.
  static void DoForAllChild(Node* parent, const std::function<void(Node*)>& action);
  /// `parent` when it has that name, else the first match below it, depth first; null when none.
  static Node* GetTransform(Node* parent, std::string_view childName);

  /// Places the node at `fromLocalPosition` and slides it back to where it was, or to `toLocalPosition`, over the
  /// UI's animation time.
  static void MoveFromAnimation(Node* node, Vec3 fromLocalPosition);
  static void MoveFromAnimation(Node* node, Vec3 fromLocalPosition, Vec3 toLocalPosition);
  static constexpr float kUIAnimTime = 0.2f;

  static Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t);
  /// "1.5*0*-2". Fewer than three numbers, or a piece that is no number, throws `ContentError`: a position is never
  /// guessed.
  static Vec3 StringToVector3(std::string_view text);
  static std::string Vector3ToString(Vec3 value);

  /// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string Md5Func(std::string_view source);
  /// A new account id: the digest of the device's facts, the time and a random number.
  static std::string GetUniqueIdentifier();
  /// The top inset kept free on screens wider than 16:9 and wider than 720 pixels.
  static float GetScreenNotch(int width, int height);
  /// ASCII characters count 1, all others 2.
  static int GetStrLength(std::string_view text);
};

}  // namespace zenth
