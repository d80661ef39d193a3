#include "game/screens/shop/shop_rules.h"

#include <gtest/gtest.h>

namespace zenth::shop_rules {
namespace {

/// Rows whose three columns hold prop 100 + row, 200 + row and 300 + row, each with the row as its count.
CycleRow Row(int row) { return {{100 + row, 200 + row, 300 + row}, {row, row, row}}; }

std::vector<int> Props(const Draw& draw) {
  std::vector<int> props;
  for (const PropItemParam& item : draw.items) props.push_back(item.propId);
  return props;
}

TEST(SummonCycleTest, ATenDrawWrapsAroundTheCycleAndLeavesTheCursorAfterIt) {
  const Draw draw = DrawCycle(11, 10, 12, 0, Row);
  EXPECT_EQ(Props(draw), (std::vector<int>{111, 112, 101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(draw.cursor, 9);
}

TEST(SummonCycleTest, TheFirstMechaPicksTheColumn) {
  for (auto [mecha, column] : {std::pair{1, 0}, {4, 1}, {7, 2}, {5, 0}, {0, 0}, {8, 0}}) {
    EXPECT_EQ(FirstMechaColumn(mecha), column) << mecha;
  }
  EXPECT_EQ(Props(DrawCycle(3, 1, 12, FirstMechaColumn(4), Row)), std::vector<int>{203});
}

TEST(SummonCycleTest, EqualPropsStaySeparateEntries) {
  const Draw draw = DrawCycle(1, 3, 2, 0, [](int) { return CycleRow{{7, 7, 7}, {1, 1, 1}}; });
  EXPECT_EQ(draw.items.size(), 3u);
}

TEST(SummonCycleTest, ACursorOutsideTheTableStartsAgainAtTheFirstRow) {
  // A table that shrank below a stored cursor, and a cursor that was never valid.
  for (int cursor : {13, 40, 0, -3}) {
    const Draw draw = DrawCycle(cursor, 2, 12, 0, Row);
    EXPECT_EQ(Props(draw), (std::vector<int>{101, 102})) << cursor;
    EXPECT_EQ(draw.cursor, 3);
  }
}

TEST(SummonCycleTest, ARowWithoutTheColumnDrawsNothingButMovesOn) {
  const Draw draw = DrawCycle(1, 2, 3, 2, [](int row) { return row == 1 ? CycleRow{{5}, {1}} : Row(row); });
  EXPECT_EQ(Props(draw), std::vector<int>{302});
  EXPECT_EQ(draw.cursor, 3);
}

TEST(TicketPurchaseTest, StepsStayAtOneOrAboveAndPricesFollowTheTicket) {
  EXPECT_EQ(StepBuyCount(10, -10), 1);
  EXPECT_EQ(StepBuyCount(1, -1), 1);
  EXPECT_EQ(StepBuyCount(5, -10), 1);
  EXPECT_EQ(StepBuyCount(990, 10), 1000);
  EXPECT_EQ(TicketCost(1006, 23, 0), 2300);
  EXPECT_EQ(TicketCost(1005, 10, 0), 500);
  EXPECT_EQ(TicketCost(1001, 10, 700), 700);
}

TEST(LimitGiftTest, TheListIsRenewedOnAnotherDateOnly) {
  const DateTime now{2026, 12, 31, 23, 59, 30};
  const std::int64_t earlierToday = DateTime{2026, 12, 31, 0, 0, 1}.ToUnix();
  const std::vector<int> six{1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(NeedsNewLimitGiftList(six, earlierToday, now));
  EXPECT_TRUE(NeedsNewLimitGiftList(std::nullopt, earlierToday, now));
  EXPECT_TRUE(NeedsNewLimitGiftList(std::vector<int>{}, earlierToday, now));
  // A year ago on the same day, yesterday, and a stamp from the future of a clock that was set back.
  EXPECT_TRUE(NeedsNewLimitGiftList(six, DateTime{2025, 12, 31, 12}.ToUnix(), now));
  EXPECT_TRUE(NeedsNewLimitGiftList(six, DateTime{2026, 12, 30, 23, 59, 59}.ToUnix(), now));
  EXPECT_TRUE(NeedsNewLimitGiftList(six, DateTime{2027, 1, 2, 8}.ToUnix(), now));
}

TEST(LimitGiftTest, SixDistinctIdsInDrawOrder) {
  // Always the last candidate: the ids come out from the top.
  EXPECT_EQ(DrawLimitGiftIds(12, 6, [](int n) { return n - 1; }), (std::vector<int>{12, 11, 10, 9, 8, 7}));
  EXPECT_EQ(DrawLimitGiftIds(12, 6, [](int) { return 0; }), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A picker out of range is held to the candidates; a short table gives what it has.
  EXPECT_EQ(DrawLimitGiftIds(3, 6, [](int) { return 99; }), (std::vector<int>{3, 2, 1}));
}

TEST(LimitGiftTest, TheCountdownEndsAtMidnightAndNeverGoesBelowZero) {
  EXPECT_EQ(SecondsToMidnight({2026, 12, 31, 23, 59, 30}), 30);
  EXPECT_EQ(SecondsToMidnight({2027, 1, 1, 0, 0, 0}), 86400);
}

TEST(LimitGiftTest, TheLimitLook) {
  EXPECT_EQ(LimitLookOf(0, 7).text, "");
  EXPECT_TRUE(LimitLookOf(0, 7).canBuy);
  EXPECT_EQ(LimitLookOf(3, 1).text, "限购2次");
  EXPECT_TRUE(LimitLookOf(3, 1).canBuy);
  EXPECT_EQ(LimitLookOf(2, 2).text, "限购");
  EXPECT_FALSE(LimitLookOf(2, 2).canBuy);
}

TEST(GiftOfferTest, MechasLevelsAndChapters) {
  EXPECT_EQ(SuperGiftIdOfMecha(2), 3);
  EXPECT_EQ(SuperGiftIdOfMecha(5), 4);
  EXPECT_EQ(SuperGiftIdOfMecha(8), 5);
  EXPECT_EQ(SuperGiftIdOfMecha(1), 0);
  EXPECT_EQ(MechaOfGiftLevel(1116, 2), 5);
  EXPECT_EQ(MechaOfGiftLevel(1203, 8), 8);
  // Past the last chapter the story screen opens on the last one that has levels.
  EXPECT_EQ(LastStoryChapter(6, 5), 5);
  EXPECT_EQ(LastStoryChapter(2, 5), 2);
  EXPECT_EQ(LastStoryChapter(0, 5), 1);
  EXPECT_FLOAT_EQ(SuperGiftScrollLength(3), 470);
  EXPECT_LE(SuperGiftScrollLength(2), 0);
}

TEST(GiftOfferTest, TheShowFrequency) {
  std::vector<int> passed;
  for (int entry = 1; entry <= 10; ++entry) {
    if (CheckShowFrequency(3, entry, 0, 5)) passed.push_back(entry);
  }
  EXPECT_EQ(passed, (std::vector<int>{1, 4, 7, 10}));
  EXPECT_TRUE(CheckShowFrequency(1, 2, 0, 5));
  EXPECT_FALSE(CheckShowFrequency(1, 1, 0, 5));
  EXPECT_TRUE(CheckShowFrequency(0, 1, 0, 5));
  EXPECT_FALSE(CheckShowFrequency(0, 2, 0, 5));
  EXPECT_FALSE(CheckShowFrequency(-1, 1, 0, 5));
  EXPECT_TRUE(CheckShowFrequency(1, 2, 5, 5));
  EXPECT_FALSE(CheckShowFrequency(1, 2, 6, 5));
}

}  // namespace
}  // namespace zenth::shop_rules
