/*
 * Calls the shop's purchase rules and the VIP panel's text height with plain values and compares
 * the results, with no scene or player set up.
 */
#include "game/screens/shop/recharge/recharge_rules.h"

#include <gtest/gtest.h>

#include "game/screens/shop/vip/vip_panel.h"

namespace zenth {
namespace {

using namespace recharge_rules;

TEST(RechargeRules, CoinPacksWithALimitSellForJewelsUntilItIsUsed) {
  const CoinOffer money = CoinOfferOf(0, 5);
  EXPECT_FALSE(money.isLimit);
  EXPECT_FALSE(money.forJewels);
  EXPECT_EQ(money.limitText, "");
  // Three allowed minus one bought leaves the 2 in the text; at 3 of 3 the offer is limited.
  const CoinOffer open = CoinOfferOf(3, 1);
  EXPECT_FALSE(open.isLimit);
  EXPECT_TRUE(open.forJewels);
  EXPECT_EQ(open.limitText, "限购2次");
  const CoinOffer used = CoinOfferOf(3, 3);
  EXPECT_TRUE(used.isLimit);
  EXPECT_EQ(used.limitText, "限购中...");
}

TEST(RechargeRules, GiftEventsByRow) {
  EXPECT_EQ(JewelGiftEvent(1), CollectEventType::Gift_648Diamond);
  EXPECT_EQ(JewelGiftEvent(6), CollectEventType::Gift_6Diamond);
  EXPECT_FALSE(JewelGiftEvent(7));
  EXPECT_FALSE(CoinGiftEvent(1));
  EXPECT_EQ(CoinGiftEvent(2), CollectEventType::Gift_128Coin);
  EXPECT_EQ(CoinGiftEvent(6), CollectEventType::Gift_12Coin);
  EXPECT_FALSE(CoinGiftEvent(7));
}

TEST(VipPanelRules, PrivilegeListIsOneLinePerBackslashAndOneMore) {
  EXPECT_EQ(VipPanel::DescLength("a\\b\\c", 120, 30), 120);
  // Five backslashes make six lines of 30, so 180; three lines need only 90 and are held at the
  // least height, 120.
  EXPECT_EQ(VipPanel::DescLength("a\\b\\c\\d\\e\\f", 120, 30), 180);
  EXPECT_EQ(VipPanel::DescLength("", 120, 30), 120);
}

}  // namespace
}  // namespace zenth
