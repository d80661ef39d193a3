/*
 * Pins the exact results of the shared helpers: dates and time texts, hashes, vector parsing,
 * typed lists, log levels and layer masks. Date checks run under several TZ values, since the
 * conversions go through local time. Log output is collected by a scoped listener and compared
 * line by line. Many cases fix behaviour that a reader might not expect, so a change in the helper
 * shows up here first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "game/core/convert_tool.h"
#include "game/core/layers.h"
#include "game/core/udebug.h"
#include "game/core/util.h"

namespace zenth {
namespace {

/// Runs the body in each of a few time zones, and restores the one before.
template <class Body>
void InTimeZones(Body body) {
  const char* before = std::getenv("TZ");
  // The text is copied because a later setenv may invalidate the pointer getenv returned.
  const std::string saved = before ? before : "";
  // In this notation the sign counts hours west of UTC, so "CST-8" is eight hours ahead. The last
  // two entries add daylight saving, one for each hemisphere.
  for (const char* zone : {"UTC0", "CST-8", "EST5EDT,M3.2.0,M11.1.0", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
    setenv("TZ", zone, 1);
    tzset();
    body(zone);
  }
  // An unset variable is not the same as an empty one, so the absent case is removed instead of
  // being set to "".
  if (before) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

/// The lines written to the log meanwhile.
class LogLines {
 public:
  LogLines() {
    Log::SetListener([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Log::SetListener(nullptr); }
  std::vector<std::string> lines;
};

TEST(UtilTest, StampsRoundTripInEveryZone) {
  InTimeZones([](const char* zone) {
    for (std::int64_t stamp : {std::int64_t{0}, std::int64_t{1700000000}, std::int64_t{1711846800}}) {
      EXPECT_EQ(Util::DateTime2TimeStamp(Util::TimeStamp2DateTime(stamp)), stamp) << zone;
    }
    // The opposite direction: local fields to stamp and back must return the same fields, which
    // fails if the two functions disagree on the zone.
    const DateTime local{2026, 12, 28, 23, 30, 0};
    EXPECT_EQ(Util::TimeStamp2DateTime(Util::DateTime2TimeStamp(local)), local) << zone;
  });
}

TEST(UtilTest, AStampInMillisecondsIsCutToSecondsAndLogged) {
  LogLines log;
  EXPECT_EQ(Util::TimeStamp2DateTime(1700000000123), Util::TimeStamp2DateTime(1700000000));
  // Only one line is expected, so the call with a stamp in seconds logs nothing.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"<color=#FF0000>Error Num! </color>"}));
}

// The year is ignored: 1 March is day 31 + 28 + 1 = 60 in both 2023 and 2025, so those dates
// match, while in 2024 it is day 61.
TEST(UtilTest, SameDayComparesTheDayOfTheYearOnlyAndNeverMatchesStampZero) {
  struct Case {
    DateTime last, now;
    bool same;
  };
  const Case cases[] = {
      {{2023, 3, 1}, {2025, 3, 1}, true},   // both day 60
      {{2024, 3, 1}, {2025, 3, 1}, false},  // day 61 of a leap year
      {{2025, 3, 1, 0, 0, 1}, {2025, 3, 1, 23, 59, 59}, true},
      {{2025, 2, 28, 23, 59, 59}, {2025, 3, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Util::IsSameDay(c.last, c.now), c.same) << c.last.ToString();

  InTimeZones([](const char* zone) {
    // The local date of stamp 0 depends on the zone and falls on 31 December 1969 west of UTC, so
    // the cases are built from the converted value and not from a fixed date.
    const DateTime never = Util::TimeStamp2DateTime(0);
    EXPECT_FALSE(Util::IsSameDay(never, {never.year + 5, never.month, never.day, 12})) << zone;
    EXPECT_FALSE(Util::IsSameDay(never, never)) << zone;
  });
}

TEST(UtilTest, SameWeekKeepsItsFormula) {
  // 2026-12-28 is a Monday (weekday 1), 2027-01-03 a Sunday (weekday 7).
  EXPECT_TRUE(Util::IsInSameWeek({2026, 12, 28, 0}, {2026, 12, 28, 20}));
  // The dates are 25 hours apart, and a Monday allows at most one day back. The next case spans 6
  // days 22 hours and passes, because it ends on a Sunday.
  EXPECT_FALSE(Util::IsInSameWeek({2026, 12, 27, 20}, {2026, 12, 28, 21})) << "more than one day before a Monday";
  EXPECT_TRUE(Util::IsInSameWeek({2026, 12, 28, 1}, {2027, 1, 3, 23}));
  EXPECT_FALSE(Util::IsInSameWeek({2026, 12, 20}, {2027, 1, 3})) << "fourteen days";
}

TEST(UtilTest, TimeTexts) {
  EXPECT_EQ(Util::SecondsToTimeStr(3600 + 120 + 5), "01:02:05");
  // Hours are not wrapped into days and may grow past two digits.
  EXPECT_EQ(Util::SecondsToTimeStr(100 * 3600), "100:00:00");
  EXPECT_EQ(Util::SecondsToTimeStr(59), "00:00:59");
  EXPECT_EQ(Util::SecondsToMinutes(125), "02:05");
}

TEST(UtilTest, Md5TextsKeepEveryDigit) {
  EXPECT_EQ(Util::Md5Func(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Util::Md5Func("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Util::Md5Func("机甲"), "215808984a1af3f071011982622345ae") << "the UTF-8 bytes";
  EXPECT_EQ(Util::Md5Func("168"), "006f52e9102a8d3be2fe5614f42ba989") << "leading zeros stay";
  const std::string id = Util::GetUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  // Two calls must differ; the length of 32 matches the hash texts above.
  EXPECT_NE(id, Util::GetUniqueIdentifier());
}

TEST(UtilTest, VectorsAndLengths) {
  EXPECT_EQ(Util::StringToVector3("1.5*0*-2"), Vec3(1.5f, 0, -2));
  // Anything but three readable numbers is refused, including an empty part between two
  // separators.
  for (const char* malformed : {"", "1*2", "1*x*3", "1**3"}) {
    EXPECT_THROW(Util::StringToVector3(malformed), ContentError) << malformed;
  }
  EXPECT_EQ(Util::Vector3ToString({1.5f, 0, -2}), "1.5*0*-2");
  // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1.
  EXPECT_EQ(Util::BezierCurve(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f), Vec3(1, 1, 0));
  // Each Chinese character counts as two: 2 + 2 * 2 = 6, whereas the UTF-8 text takes 8 bytes.
  EXPECT_EQ(Util::GetStrLength("ab机甲"), 6);
  EXPECT_EQ(Util::GetScreenNotch(2340, 1080), 50);
  EXPECT_EQ(Util::GetScreenNotch(1920, 1080), 0);
  // 700 by 300 is wider in proportion than 2340 by 1080 and still gives 0, so the ratio alone does
  // not decide.
  EXPECT_EQ(Util::GetScreenNotch(700, 300), 0);
}

TEST(ConvertToolTest, SplitsTypedLists) {
  EXPECT_EQ(ConvertTool::StringToAnyTypeList<int>("1|2|3", '|'), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ConvertTool::StringToAnyTypeArray<float>("0.5*-1.25", '*'), (std::vector<float>{0.5f, -1.25f}));
  // A gap between separators is a valid empty string here, while for int the same gap throws.
  EXPECT_EQ(ConvertTool::StringToAnyTypeList<std::string>("a&&b", '&'), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(ConvertTool::StringToAnyTypeList<int>("", '|'), std::nullopt) << "nothing, not an empty list";
  EXPECT_THROW(ConvertTool::StringToAnyTypeList<int>("1||2", '|'), ContentError);
  EXPECT_THROW(ConvertTool::StringToAnyTypeList<int>("1,5", '|'), ContentError);
}

TEST(ConvertToolTest, JoinsTypedLists) {
  EXPECT_EQ(ConvertTool::AnyTypeListToString(std::vector<int>{4, 5}, ","), "4,5");
  EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<int>{}, ","), "");
  EXPECT_EQ(ConvertTool::AnyTypeListToString(std::vector<float>{0.5f, 2}, "*"), "0.5*2");
  // An absent list stays absent, whereas the empty list above becomes an empty text.
  EXPECT_EQ(ConvertTool::AnyTypeListToString(std::optional<std::vector<int>>(), "|"), std::nullopt);
  const std::string text = "3|1|4";
  EXPECT_EQ(ConvertTool::AnyTypeListToString(*ConvertTool::StringToAnyTypeList<int>(text, '|'), "|"), text);
}

TEST(UDebugTest, TheLevelDecidesWhatIsWritten) {
  // The level is static and shared with other tests, so it is put back before the comparison.
  const LogLevel before = UDebug::level;
  LogLines log;
  UDebug::level = LogLevel::Warning;
  UDebug::LogInfo("info");
  UDebug::LogDebug("debug");
  UDebug::LogWarning("warning");
  UDebug::LogError("error");
  UDebug::level = LogLevel::Error;
  UDebug::LogWarning("quiet");
  UDebug::LogError("loud");
  UDebug::level = before;
  EXPECT_EQ(log.lines, (std::vector<std::string>{"warning", "error", "loud"}));
}

TEST(LayerToolTest, EachSideDetectsTheOther) {
  const LayerTool& layers = LayerTool::Instance();
  EXPECT_EQ(layers.GetOppositeLayerMask(layers.GetActorLayer()), layers.GetEnemyLayerMask());
  EXPECT_EQ(layers.GetOppositeLayerMask(layers.GetEnemyLayer()), layers.GetActorLayerMask());
  int mask = 0;
  EXPECT_TRUE(layers.isDetectEnemyLayer(layers.GetActorLayer(), mask));
  EXPECT_EQ(mask, layers.GetEnemyLayerMask());
  // A false result still writes the mask, here the actors' one, so a caller cannot take an
  // unchanged mask as the sign of failure.
  EXPECT_FALSE(layers.isDetectEnemyLayer(kHiddenLayer, mask));
  EXPECT_EQ(mask, layers.GetActorLayerMask());
}

}  // namespace
}  // namespace zenth
