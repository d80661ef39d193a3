/*
 * Checks the date, reward and layout rules of the sign pages as plain functions, with the current
 * time passed in instead of read from a clock. Most cases sit on a boundary: midnight, a year's
 * end, the last day of a month, or the exact count that opens a box. Dates arrive as text, so
 * empty and unreadable ones are covered too.
 */
#include "game/screens/shop/sign/sign_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

using namespace sign_rules;

// Dereferences the parse result unchecked, so callers must pass a valid date.
DateTime At(const char* text) { return *DateTime::Parse(text); }

TEST(SignRules, DailyDayIsTakenOnceACalendarDayInOrder) {
  struct Case {
    int day, index;
    const char* last;
    const char* now;
    bool canGet, refused;
  };
  const Case cases[] = {
      {1, 0, "", "2026-03-14 09:00:00", true, false},
      {2, 1, "2026-03-14 09:00:00", "2026-03-14 23:59:59", false, true},
      {2, 1, "2026-03-14 23:59:59", "2026-03-15 00:00:00", true, false},
      // Across a year's end the calendar days still count.
      {3, 2, "2026-12-31 22:00:00", "2027-01-01 00:10:00", true, false},
      // A clock set back signs nothing and crashes nothing.
      {3, 2, "2027-01-02 08:00:00", "2027-01-01 08:00:00", false, true},
      // Only the next day in the sequence.
      {4, 2, "2026-03-10 08:00:00", "2026-03-14 08:00:00", false, false},
      {1, 0, "not a date", "2026-03-14 09:00:00", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.last) + " -> " + c.now);
    // The two results are not opposites: day 4 at index 2 cannot be taken, yet is not refused,
    // because the last sign was on an earlier day. Empty or unreadable last dates count as never
    // signed.
    EXPECT_EQ(DailyCanGet(c.day, c.index, c.last, At(c.now)), c.canGet);
    EXPECT_EQ(DailyRefused(c.last, At(c.now)), c.refused);
  }
}

TEST(SignRules, DailyItemsStandInRowsOfThree) {
  EXPECT_EQ(DailyItemPos(1), Vec3(-300, 250, 0));
  EXPECT_EQ(DailyItemPos(3), Vec3(500, 250, 0));
  // Columns are 400 apart and rows 350: day 4 is back in the first column, at 250 - 350 = -100.
  EXPECT_EQ(DailyItemPos(4), Vec3(-300, -100, 0));
  EXPECT_EQ(DailyItemPos(6), Vec3(500, -100, 0));
}

TEST(SignRules, MonthStartsAgainOnANewMonthNumber) {
  EXPECT_FALSE(MonthChanged("", At("2026-03-14 09:00:00")));
  EXPECT_FALSE(MonthChanged("2026-03-01 09:00:00", At("2026-03-31 23:59:59")));
  EXPECT_TRUE(MonthChanged("2026-03-31 23:59:59", At("2026-04-01 00:00:01")));
  EXPECT_TRUE(MonthChanged("2026-12-31 23:00:00", At("2027-01-01 00:30:00")));
  // The year is not compared: the same month a year on keeps its record, and the day list's end guards it.
  EXPECT_FALSE(MonthChanged("2026-02-10 09:00:00", At("2027-02-10 09:00:00")));
  EXPECT_FALSE(MonthDayLeft(31, 28));
  // Positions count from 0, so 27 is the last day of 28.
  EXPECT_TRUE(MonthDayLeft(27, 28));
  EXPECT_FALSE(MonthDayLeft(-1, 28));
}

TEST(SignRules, ListLengthFollowsTheMonthsDays) {
  struct Case {
    int year, month, days, length;
  };
  const Case cases[] = {
      {2026, 2, 28, 1150}, {2028, 2, 29, 1430}, {2026, 4, 30, 1430}, {2026, 12, 31, 1430}, {2027, 1, 31, 1430}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days);
    // The length grows by 280 from 28 to 29 days, then stays the same up to 31.
    EXPECT_EQ(MonthListContentLength(c.days), c.length) << c.year << "-" << c.month;
  }
}

TEST(SignRules, VipDoublesAboveItsLevel) {
  EXPECT_EQ(MonthSignAwardCount(50, 1), 50);
  // The thresholds differ: month signs double at level 2, online gifts already at level 1.
  EXPECT_EQ(MonthSignAwardCount(50, 2), 100);
  EXPECT_EQ(OnlineGiftAwardCount(100, 0), 100);
  EXPECT_EQ(OnlineGiftAwardCount(100, 1), 200);
}

TEST(SignRules, BoxesOpenAtTheirCountOnce) {
  EXPECT_FALSE(BoxCanOpen(6, 7, false));
  EXPECT_TRUE(BoxCanOpen(7, 7, false));
  EXPECT_FALSE(BoxCanOpen(9, 7, true));
  // Within 1 to 3 the id is 4 minus the argument; the values just outside give 0.
  EXPECT_EQ(GetRepairConsumeDataID(3), 1);
  EXPECT_EQ(GetRepairConsumeDataID(2), 2);
  EXPECT_EQ(GetRepairConsumeDataID(1), 3);
  EXPECT_EQ(GetRepairConsumeDataID(0), 0);
  EXPECT_EQ(GetRepairConsumeDataID(4), 0);
}

TEST(SignRules, OnlineCountdownFromTheSecondsOnline) {
  EXPECT_EQ(SecondsToWait(5, 120), 180);
  // 300 - 120.4 = 179.6, and the fraction is dropped.
  EXPECT_EQ(SecondsToWait(5, 120.4f), 179);
  // An overdue wait stays negative here; SpanText is what holds it at zero.
  EXPECT_EQ(SecondsToWait(10, 1800), -1200);
  EXPECT_EQ(SpanText(179), "00:02:59");
  EXPECT_EQ(SpanText(3600), "01:00:00");
  EXPECT_EQ(SpanText(-5), "00:00:00");
}

TEST(SignRules, WindowExcludesBothEnds) {
  struct Case {
    const char* now;
    bool inside;
  };
  const Case cases[] = {{"2026-03-14 11:59:00", false}, {"2026-03-14 12:00:00", false}, {"2026-03-14 12:00:01", true},
                        {"2026-03-14 13:59:59", true},  {"2026-03-14 14:00:00", false}, {"2026-12-31 12:30:00", true}};
  for (const Case& c : cases) EXPECT_EQ(InWindow(At(c.now), "12:00", "14:00"), c.inside) << c.now;
  // A window that runs over midnight contains nothing, since its end lies before its start in the
  // day.
  EXPECT_FALSE(InWindow(At("2026-03-14 23:30:00"), "23:00", "01:00"));
  EXPECT_FALSE(InWindow(At("2026-03-14 12:30:00"), "noon", "14:00"));
  EXPECT_EQ(SecondOfDay("12:00:30"), 12 * 3600 + 30);
  // An hour past the day's range yields no value, which is distinct from second 0.
  EXPECT_FALSE(SecondOfDay("25:00"));
}

TEST(SignRules, DailyGiftsRenewOnALaterCalendarDay) {
  // An empty date does not count as a new day, and neither does a last date later than now.
  EXPECT_FALSE(DailyGiftNewDay("", At("2026-03-14 12:00:00")));
  EXPECT_FALSE(DailyGiftNewDay("2026-03-14 00:00:00", At("2026-03-14 23:59:59")));
  EXPECT_TRUE(DailyGiftNewDay("2026-12-31 23:59:59", At("2027-01-01 00:00:00")));
  EXPECT_FALSE(DailyGiftNewDay("2027-01-02 00:00:00", At("2027-01-01 12:00:00")));
}

}  // namespace
}  // namespace zenth
