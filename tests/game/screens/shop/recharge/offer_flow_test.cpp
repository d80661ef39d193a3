#include "game/screens/shop/recharge/offer_flow.h"

#include <gtest/gtest.h>

#include "engine/host/host_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/data/offer_tables.h"
#include "game/data/tables.h"
#include "game/platform/pay_build_pay_manage.h"
#include "game/platform/pay_success.h"
#include "game/screens/shop/activity/activity_panel.h"
#include "game/screens/shop/recharge/recharge_panel.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

/// A platform that takes the payment and answers only when the test says so.
class OfferFlowTest : public ProfileTest {
 protected:
  // The handler is defined after Clear, which would otherwise remove it. It only records the call,
  // so the purchase stays pending.
  void SetUp() override {
    ProfileTest::SetUp();
    HostCalls::Clear();
    HostCalls::Define("Pay", [this](const HostCalls::Arguments& arguments) { paid.push_back(arguments); });
  }
  // The handler points into this fixture, so it is removed first.
  void TearDown() override {
    HostCalls::Clear();
    ProfileTest::TearDown();
  }
  // Enters where the platform's own callback would, so the manager's pending state takes part in
  // the test.
  void Answer(const std::string& result) { PayBuildPayManage::Instance().CallBack(result); }

  Runtime runtime;
  std::vector<HostCalls::Arguments> paid;
};

TEST_F(OfferFlowTest, TheHandlerHearsEachAnswerOnceAndALateOneIsNotBooked) {
  std::vector<std::string> heard;
  offer_flow::Pay(3, [&heard](const std::string& result) { heard.push_back(result); });
  ASSERT_EQ(paid.size(), 1u);
  // The platform gets the name of a node and of a method to call back, so renaming either one
  // breaks the way back.
  EXPECT_EQ(paid[0][1], PayBuildPayManage::kNodeName);
  EXPECT_EQ(paid[0][2], "CallBack");
  // This answer ends the purchase and releases its handler, so the "Success" that follows finds
  // nobody to tell.
  Answer("Cancel");
  // The platform answering twice, or with no purchase pending, reaches no handler.
  Answer("Success");
  EXPECT_EQ(heard, std::vector<std::string>{"Cancel"});
}

TEST_F(OfferFlowTest, AFailingPlatformCallAnswersAsARefusal) {
  // The manager is created while the host call still exists. With the call then removed, it is the
  // payment itself that fails.
  PayBuildPayManage::Instance();
  HostCalls::Clear();
  std::vector<std::string> heard;
  offer_flow::Pay(3, [&heard](const std::string& result) { heard.push_back(result); });
  // The refusal arrives before Pay returns, as no Answer was given; a caller must be ready to be
  // called back that early.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(heard[0], offer_flow::kSuccess);
  EXPECT_FALSE(PayBuildPayManage::Instance().IsPaying()) << "nothing stays pending";
}

TEST_F(OfferFlowTest, AJewelPackIsGrantedOnSuccessAloneAndAlsoAfterItsCellIsGone) {
  const ReChargeJewelData& table = ReChargeJewelData::Instance();
  // A pack is worth its base count plus the bonus count.
  const int pack = table.GetJewelCount(1) + table.GetGiveCount(1);
  const int before = player().Jewel();

  Node* cell = Node::Create("Pack1");
  auto* item = cell->AddComponent<RechargeJewelBoxItem>();
  item->SetData(1);
  item->OnClick();
  Answer("Fail");
  EXPECT_EQ(player().Jewel(), before);

  // The refusal ended the first purchase, so each new answer needs a new click.
  item->OnClick();
  Answer("success");
  EXPECT_EQ(player().Jewel(), before) << "only the exact text counts";

  item->OnClick();
  // The cell is destroyed with its purchase still open, and the frame lets the removal take
  // effect. The grant must therefore not depend on the cell.
  Destroy(cell);
  runtime.Frame(0.02, false);
  Answer("Success");
  EXPECT_EQ(player().Jewel(), before + pack) << "what was paid for is granted though the screen is gone";
  Answer("Success");
  EXPECT_EQ(player().Jewel(), before + pack) << "once";
}

TEST_F(OfferFlowTest, AJewelPricedCoinPackSpendsJewelsAndCountsTheDay) {
  Node* cell = Node::Create("Pack1");
  auto* item = cell->AddComponent<RechargeCoinBoxItem>();
  item->SetData(1);
  ASSERT_EQ(item->costType, "Jewel");
  const RechargeCoinData& table = RechargeCoinData::Instance();
  // Exactly the price and nothing more, to test the edge where the balance reaches 0.
  player().SetJewel(table.GetJewelCost(1));
  const int coins = player().Coin();
  item->OnClick();
  EXPECT_EQ(player().Jewel(), 0) << "a purchase that leaves exactly 0 jewels succeeds";
  EXPECT_EQ(player().Coin(), coins + table.GetCoinCount(1) + table.GetGiveCount(1));
  EXPECT_EQ(player().GetRechargeCoinBuyTimes(1), 1);
  EXPECT_TRUE(paid.empty()) << "no real money";
  // At VIP level 0 the limit is VIP row 1's exchange count.
  item->SetData(1);
  // SetData is repeated because the cell works out its limit there; the purchase just made has to
  // be included.
  EXPECT_EQ(item->isLimit, player().GetRechargeCoinBuyTimes(1) >= VipData::Instance().GetAddDailCoinExchange(0));
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// GiveProp takes an order number and grants that order without a click, a screen or a platform
// answer. Orders 20, 25 and 7 cover a month card, a doubled gift and a coin pack.
TEST_F(OfferFlowTest, AReissuedOrderGrantsTheRowsOfTheRechargeAndActivityScreens) {
  const int jewels = player().Jewel(), coins = player().Coin();
  // The jewel month card starts now and its purchase prop comes at once, offline too.
  PaySuccess::Instance().GiveProp(20, false);
  const ActivityDataParam& record = *player().playerData.activityData;
  EXPECT_EQ(record.jewelMonthCardBuyTimeStamp, Clock::Now().ToUnix());
  // The prop given at purchase is not one of the daily claims, so the claim counter stays at 0.
  EXPECT_EQ(record.jewelMonthCardGetTimes, 0);
  EXPECT_EQ(player().Jewel(), jewels + ActivityMonthCardData::Instance().GetNowProp(2).count);
  // A buy-one-get-one gift is doubled and marks its place on the page.
  PaySuccess::Instance().GiveProp(25, false);
  const std::vector<int> twins = ActivityMonthCardData::Instance().GetIdListByBoxType(ActivityBoxType::OneByOneGift);
  ASSERT_FALSE(twins.empty());
  const PropItemParam first = ActivityMonthCardData::Instance().GetPropList(twins[0]).at(0);
  // Makes sure the gift's first prop is coins, since the doubling is measured in the coin balance.
  ASSERT_EQ(first.propId, PropId::Coin);
  EXPECT_EQ(player().Coin(), coins + 2 * first.count);
  // Place 0 belongs to the first gift in the list, and a stamp other than 0 marks it as bought.
  EXPECT_NE(player().GetOnebyOneBuyTimeStamp(0), 0);
  // A coin pack bought for money.
  const int before = player().Coin();
  PaySuccess::Instance().GiveProp(7, false);
  EXPECT_EQ(player().Coin(),
            before + RechargeCoinData::Instance().GetCoinCount(2) + RechargeCoinData::Instance().GetGiveCount(2));
}

TEST_F(OfferFlowTest, AMonthCardPaidWithoutTheServerGivesItsPropAtOnceAndOneClaimADay) {
  Node* page = Node::Create("MonthCards");
  auto* cards = page->AddComponent<ActivityMonthCardBox>();
  // Fills the box from the profile, in which no card has been bought yet.
  cards->RefreshData();
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  const int jewels = player().Jewel();
  cards->BuyJewelClick();
  Answer("Cancel");
  EXPECT_EQ(player().playerData.activityData->jewelMonthCardBuyTimeStamp, 0) << "a refusal records nothing";

  cards->BuyJewelClick();
  Answer("Success");
  // No server answers the time here: the purchase prop comes all the same, and the card runs from the device clock.
  EXPECT_EQ(player().Jewel(), jewels + table.GetNowProp(ActivityMonthCardBox::jewelGiftId).count);
  EXPECT_EQ(player().playerData.activityData->jewelMonthCardBuyTimeStamp, Clock::Now().ToUnix());
  EXPECT_TRUE(cards->canGetJewel) << "claimable on the day of purchase";

  // Taken after the immediate prop, so that only the daily claim is measured from here on.
  const int bought = player().Jewel();
  cards->GetJewelClick();
  // The second click falls on the same day and must add neither jewels nor a claim.
  cards->GetJewelClick();
  EXPECT_EQ(player().Jewel(), bought + table.GetProp(ActivityMonthCardBox::jewelGiftId).count) << "once a day";
  EXPECT_EQ(player().playerData.activityData->jewelMonthCardGetTimes, 1);
  EXPECT_FALSE(cards->canGetJewel);
  Destroy(page);
}

}  // namespace
}  // namespace zenth
