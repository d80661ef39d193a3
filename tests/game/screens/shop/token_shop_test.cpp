/*
 * Buys one shop entry through its click handler and compares the token balance and the prop count
 * before and after, on a new profile in a temporary folder.
 */
#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/screens/shop/gift_boxes.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

class TokenShopTest : public testing::Test {
 protected:
  TokenShopTest() { testing_support::FreshProfile(content.folder / "save"); }

  // Declared before the runtime, so the content is still mounted while the runtime is torn down.
  testing_support::ShippedContent content;
  Runtime runtime;
};

TEST_F(TokenShopTest, AnEntrySellsAgainWhileTheTokensLastAndNotBeyond) {
  PlayerData& data = PlayerData::Instance();
  TranscriptBoxItem* item = Node::Create("Entry1")->AddComponent<TranscriptBoxItem>();
  item->SetData(1);
  // A price of 0 would make the shortfall balance below -1.
  ASSERT_GT(item->costCount, 0);
  const int before = data.GetPropCount(item->propId);
  data.SetZentharToken(2 * item->costCount);
  item->OnClick();
  item->OnClick();
  EXPECT_EQ(data.ZentharToken(), 0);
  EXPECT_EQ(data.GetPropCount(item->propId), before + 2 * item->buyCount);
  // Short of the price: nothing is spent and nothing granted.
  data.SetZentharToken(item->costCount - 1);
  item->OnClick();
  EXPECT_EQ(data.ZentharToken(), item->costCount - 1);
  EXPECT_EQ(data.GetPropCount(item->propId), before + 2 * item->buyCount);
}

}  // namespace
}  // namespace zenth
