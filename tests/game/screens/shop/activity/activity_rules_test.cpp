#include "game/screens/shop/activity/activity_rules.h"

#include <gtest/gtest.h>

#include "game/core/util.h"

namespace zenth {
namespace {

using namespace activity_rules;

DateTime At(const char* text) { return *DateTime::Parse(text); }
std::int64_t Stamp(const char* text) { return Util::DateTime2TimeStamp(At(text)); }

TEST(ActivityRules, MonthCardRunsThirtyCalendarDays) {
  struct Case {
    const char* buy;
    const char* last;
    const char* now;
    CardState state;
    bool ended;
  };
  const Case cases[] = {
      // Bought today, not yet claimed.
      {"2026-12-20 10:00:00", nullptr, "2026-12-20 10:00:05", CardState::CanGet, false},
      // Claimed today: claimed until midnight, also across the year's end.
      {"2026-12-20 10:00:00", "2026-12-31 08:00:00", "2026-12-31 23:59:59", CardState::HasFinish, false},
      {"2026-12-20 10:00:00", "2026-12-31 08:00:00", "2027-01-01 00:00:00", CardState::CanGet, false},
      // Day 29, last claimed yesterday: still claimable; after that claim it ends.
      {"2026-12-20 10:00:00", "2027-01-17 09:00:00", "2027-01-18 09:00:00", CardState::CanGet, false},
      {"2026-12-20 10:00:00", "2027-01-18 09:00:00", "2027-01-18 09:00:01", CardState::UnFinish, true},
      // Day 30 begins.
      {"2026-12-20 10:00:00", "2027-01-10 09:00:00", "2027-01-19 00:00:00", CardState::UnFinish, true},
      // A clock set back before the purchase keeps the card.
      {"2026-12-20 10:00:00", nullptr, "2026-12-01 10:00:00", CardState::CanGet, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    const CardView view = MonthCard(Stamp(c.buy), c.last ? Stamp(c.last) : 0, At(c.now));
    EXPECT_EQ(view.state, c.state);
    EXPECT_EQ(view.ended, c.ended);
  }
  EXPECT_EQ(MonthCard(0, 0, At("2026-12-20 10:00:00")).state, CardState::UnFinish);
  EXPECT_FALSE(MonthCard(0, 0, At("2026-12-20 10:00:00")).ended);
}

TEST(ActivityRules, CountdownText) {
  EXPECT_EQ(LeftTimeText(3723), "剩余时间01:02:03");
  EXPECT_EQ(LeftTimeText(-4), "剩余时间00:00:00");
}

TEST(ActivityRules, BigGiftsReturnTheNextCalendarDay) {
  EXPECT_TRUE(BigGiftBuyable(0, At("2026-03-14 12:00:00")));
  EXPECT_FALSE(BigGiftBuyable(Stamp("2026-03-14 00:00:01"), At("2026-03-14 23:59:59")));
  EXPECT_TRUE(BigGiftBuyable(Stamp("2026-12-31 23:00:00"), At("2027-01-01 00:00:01")));
}

TEST(ActivityRules, OneByOneForThreeDays) {
  const std::int64_t registered = Stamp("2026-12-30 12:00:00");
  EXPECT_TRUE(OneByOneOpen(registered, At("2027-01-02 11:59:59")));
  EXPECT_FALSE(OneByOneOpen(registered, At("2027-01-02 12:00:00")));
  EXPECT_EQ(OneByOneHoursLeft(registered, At("2026-12-30 12:00:00")), 72);
  // 71.5 hours on: no whole hour is left, which reads as 1.
  EXPECT_EQ(OneByOneHoursLeft(registered, At("2027-01-02 11:30:00")), 1);
  EXPECT_EQ(OneByOneHoursLeft(registered, At("2027-01-05 11:30:00")), 1);
}

}  // namespace
}  // namespace zenth
