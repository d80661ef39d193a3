#include "game/screens/shop/awards/award_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

TEST(AwardRules, FiveSlotsMakeOneRowAndSixAGrid) {
  EXPECT_TRUE(AwardLayoutOf(5).singleRow);
  EXPECT_FLOAT_EQ(AwardLayoutOf(5).scale, 1.5f);
  EXPECT_FALSE(AwardLayoutOf(6).singleRow);
  EXPECT_FLOAT_EQ(AwardLayoutOf(6).scale, 1.0f);
}

TEST(AwardRules, ShortageTextsFollowTheCurrencyAndTheBuild) {
  EXPECT_EQ(ShortageTextsOf(ReChargeBoxType::Jewel, true).message, "钻石不足，可签到界面中获得钻石。");
  EXPECT_EQ(ShortageTextsOf(ReChargeBoxType::Jewel, false).button, "购买钻石");
  EXPECT_EQ(ShortageTextsOf(ReChargeBoxType::Coin, false).button, "兑换金币");
  EXPECT_EQ(ShortageTextsOf(ReChargeBoxType::ZentharToken, true).button, "挑战");
}

TEST(AwardRules, TheDoubleAwardIsOfferedWhileTheDayCounterLasts) {
  struct Case {
    int levelType;
    bool doubled, adVersion;
    int counter;
    float roll;
    bool offered;
  };
  const Case cases[] = {
      {2, false, true, 3, 0.9f, true},                                     // instance levels always offer it
      {3, false, true, 1, 0.9f, true},                                     // so do boss challenges
      {1, false, true, 10, 0.4f, true},                                    // story levels half of the time
      {1, false, true, 10, 0.6f, false}, {2, true, true, 3, 0.1f, false},  // never on the doubled pass
      {2, false, false, 3, 0.1f, false},                                   // nor without adverts
      {2, false, true, 0, 0.1f, false},                                    // nor when the day's counter is spent
      {4, false, true, 3, 0.1f, false},                                    // nor in the arena
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OffersDoubleAward(c.levelType, c.doubled, c.adVersion, c.counter, c.roll), c.offered)
        << c.levelType << " " << c.counter << " " << c.roll;
  }
}

TEST(AwardRules, CoinsCountAsOneInTheAwardEvent) {
  EXPECT_EQ(AwardEventNumber(1001, 500), 1);
  EXPECT_EQ(AwardEventNumber(1004, 20), 20);
}

}  // namespace
}  // namespace zenth
