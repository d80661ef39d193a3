/*
 * Follows a purchase from Pay through the platform's answer to the booked money and the granted
 * goods. A test chooses the platform's side by installing a desktop host with a fixed answer, by
 * defining its own "Pay" call, or by leaving both out. The answer returns to the bridge's
 * CallBack, which tells the buying screen's handler and lifts the waiting flag. The later tests
 * skip the bridge and use PaySuccess directly, by pay id. Settings, host calls and the pending
 * order are shared state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/host/host_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/desktop_host.h"
#include "game/platform/pay_build_pay_manage.h"
#include "game/platform/pay_data.h"
#include "game/platform/pay_json_data.h"
#include "game/platform/pay_success.h"
#include "game/platform/platform_setting.h"
#include "game/ui/input_layers.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// A buying screen: it keeps what the bridge tells it.
class Buyer final : public Component {
 public:
  std::vector<std::string> answers;
  PayCallBack Handler() {
    // The handler holds a Ref and tests it before use, so an answer that outlives the buyer is
    // dropped instead of reaching a destroyed component.
    return [self = Ref<Buyer>(this)](const std::string& res) {
      if (self) self->answers.push_back(res);
    };
  }
  REFLECT(Buyer, Component);
};

// The pay id 12 and the row 1 are different numbers for one pack: Pay takes 12, while the gift
// table and the buy counter are asked for 1.
constexpr int kCheapGift = 12;  // super gift row 1

class PayBridgeTest : public testing::Test {
 protected:
  // The log listener goes in last, so that lines written during the set-up can't satisfy a later
  // Logged check.
  PayBridgeTest() {
    BuildSetting::Reload();
    host.Attach(runtime);
    testing_support::FreshProfile(content.folder / "save");
    Node* scene = Node::Create("PublicSceneObj");
    scene->AddComponent<PublicSceneObj>();
    PlatformSetting::orderPayId = 0;
    Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
  }
  ~PayBridgeTest() override {
    // The listener captures this fixture and writes to its log, so it is taken off before the
    // members are destroyed.
    Log::SetListener(nullptr);
    HostCalls::Clear();
    // One test switches IsFreeBuy on in the shared settings; reloading keeps that from reaching
    // the next test.
    BuildSetting::Reload();
    PlatformSetting::orderPayId = 0;
  }

  void Install(std::string answer) { DesktopHost::Install(std::move(answer)); }
  // The default of three frames is 0.1 s of game time, which the tests use to let a platform
  // answer arrive.
  void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) runtime.Frame(1.0 / 30, false);
  }
  Buyer& NewBuyer() { return *Node::Create("Buyer")->AddComponent<Buyer>(); }
  PlayerData& data() { return PlayerData::Instance(); }
  bool Waiting() { return EventLayerManager::Instance().isWaitting; }
  // Matches part of a line, so a test need not know the whole message.
  bool Logged(std::string_view part) {
    for (const std::string& line : log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  static HostOptions Options(const Path& folder) {
    HostOptions options;
    options.dataDir = folder;
    options.headless = true;
    return options;
  }

  // The order of these members matters: the host's options are built from content.folder, so
  // content must exist first, and it is destroyed after the host and the runtime.
  testing_support::ShippedContent content;
  Runtime runtime;
  Host host{Options(content.folder / "data")};
  std::vector<std::string> log;
};

TEST_F(PayBridgeTest, OnlySuccessIsPaidAndOnlyOnce) {
  Install("Success");
  Buyer& buyer = NewBuyer();
  const float before = data().rechargeMoney();
  PayBuildPayManage::Instance().Pay(kCheapGift, buyer.Handler(), &buyer);
  // Pay returns with the game still waiting; the installed host's answer arrives during the frames
  // that follow.
  EXPECT_TRUE(Waiting());
  Frames();
  EXPECT_EQ(buyer.answers, std::vector<std::string>{"Success"});
  EXPECT_FALSE(Waiting());
  EXPECT_FLOAT_EQ(data().rechargeMoney(), before + PayData::Instance().GetVipExp(kCheapGift));
  // A second answer for the same purchase books nothing.
  PayBuildPayManage::Instance().CallBack("Success");
  EXPECT_EQ(buyer.answers.size(), 1u);
  EXPECT_FLOAT_EQ(data().rechargeMoney(), before + PayData::Instance().GetVipExp(kCheapGift));
  EXPECT_TRUE(Logged("without a purchase under way"));
}

TEST_F(PayBridgeTest, AnyOtherAnswerUnlocksAndAddsNothing) {
  // "success" differs from the accepted word only in its first letter, which shows that the
  // comparison respects case. The rounds share one profile, so the money is read anew in each.
  for (const char* answer : {"Cancel", "success", "", "Fail"}) {
    Install(answer);
    Buyer& buyer = NewBuyer();
    const float before = data().rechargeMoney();
    PayBuildPayManage::Instance().Pay(kCheapGift, buyer.Handler(), &buyer);
    Frames();
    EXPECT_EQ(buyer.answers, std::vector<std::string>{answer});
    EXPECT_FALSE(Waiting()) << answer;
    EXPECT_FALSE(PayBuildPayManage::Instance().IsPaying());
    EXPECT_FLOAT_EQ(data().rechargeMoney(), before);
  }
}

TEST_F(PayBridgeTest, AFailingPlatformCallIsAFailureThatUnlocks) {
  // No platform at all: the "Pay" call itself fails.
  Buyer& buyer = NewBuyer();
  PayBuildPayManage::Instance().Pay(kCheapGift, buyer.Handler(), &buyer);
  // No frame is run here: the failed call has to give its answer before Pay returns. The size is
  // asserted first because the next line reads element 0.
  ASSERT_EQ(buyer.answers.size(), 1u);
  EXPECT_NE(buyer.answers[0], "Success");
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(PayBuildPayManage::Instance().IsPaying());
}

TEST_F(PayBridgeTest, AFailingPaymentEventStillSavesAndEndsThePurchase) {
  // A host that has "Pay" but no "PayEvent".
  HostCalls::Define("Pay", [](const HostCalls::Arguments& arguments) {
    // Arguments 1 and 2 of "Pay" name the node and the method that receive the answer, so this
    // host replies as the bridge asked it to.
    HostCalls::Send(arguments.at(1), arguments.at(2), "Success");
  });
  Buyer& buyer = NewBuyer();
  const float before = data().rechargeMoney();
  PayBuildPayManage::Instance().Pay(kCheapGift, buyer.Handler(), &buyer);
  Frames();
  EXPECT_EQ(buyer.answers, std::vector<std::string>{"Success"});
  EXPECT_GT(data().rechargeMoney(), before);
  EXPECT_FALSE(PayBuildPayManage::Instance().IsPaying());
  EXPECT_TRUE(Logged("did not take the payment event"));
}

TEST_F(PayBridgeTest, APaidAnswerForAScreenThatIsGoneGrantsThePack) {
  // The platform takes its time: the screen has gone when the answer comes.
  HostCalls::Define("Pay", [](const HostCalls::Arguments&) {});
  Buyer& buyer = NewBuyer();
  const int jewels = data().Jewel();
  PayBuildPayManage::Instance().Pay(kCheapGift, buyer.Handler(), &buyer);
  // The frames after Destroy run before the answer is sent, so the handler finds its buyer gone
  // and the bridge has to grant the pack itself.
  Destroy(buyer.node());
  Frames();
  HostCalls::Send(PayBuildPayManage::kNodeName, "CallBack", "Success");
  Frames();
  int gained = 0;
  // A row may hold jewels in more than one entry, so their counts are added up.
  for (const PropItemParam& item : SuperGiftData::Instance().GetPropList(1)) {
    if (item.propId == PropId::Jewel) gained += item.count;
  }
  EXPECT_EQ(data().Jewel(), jewels + gained);
  EXPECT_EQ(data().GetShopSuperGiftBuyTimes(1), 1);
}

TEST_F(PayBridgeTest, AFreeBuildSucceedsAfterHalfASecondWithoutThePlatform) {
  BuildSetting::Instance().IsFreeBuy = true;
  Buyer& buyer = NewBuyer();
  PayBuildPayManage::Instance().Pay(kCheapGift, buyer.Handler(), &buyer);
  // Ten frames are 0.33 s, short of the half second; the eight after them bring it to 0.6 s. With
  // no host installed, the success can't have come from a platform.
  Frames(10);
  EXPECT_TRUE(buyer.answers.empty());
  EXPECT_TRUE(Waiting());
  Frames(8);
  EXPECT_EQ(buyer.answers, std::vector<std::string>{"Success"});
  EXPECT_FALSE(Waiting());
}

TEST_F(PayBridgeTest, ASecondPayDropsTheFirstHandler) {
  Install("Success");
  Buyer& first = NewBuyer();
  Buyer& second = NewBuyer();
  PayBuildPayManage::Instance().Pay(kCheapGift, first.Handler(), &first);
  // No frame runs between the two calls, so the first purchase is still open when the second
  // replaces its handler.
  PayBuildPayManage::Instance().Pay(kCheapGift + 1, second.Handler(), &second);
  Frames();
  EXPECT_TRUE(first.answers.empty());
  EXPECT_EQ(second.answers.front(), "Success");
}

TEST_F(PayBridgeTest, AnUndeliveredOrderIsGrantedOnce) {
  PlatformSetting::orderPayId = kCheapGift;
  const int tickets = data().normalSummonProp();
  PaySuccess::Instance().CheckAndShowOrder();
  // The first call grants the order and sets orderPayId back to 0, so the second finds nothing to
  // do: one purchase is counted and 5 tickets are added, not 10.
  PaySuccess::Instance().CheckAndShowOrder();
  EXPECT_EQ(PlatformSetting::orderPayId, 0);
  EXPECT_EQ(data().GetShopSuperGiftBuyTimes(1), 1);
  EXPECT_EQ(data().normalSummonProp(), tickets + 5);
}

TEST_F(PayBridgeTest, EveryKindOfPackIsGrantedByItsPayId) {
  const int jewels = data().Jewel(), coins = data().Coin();
  const ReChargeJewelData& jewelPacks = ReChargeJewelData::Instance();
  // GetContentId turns a pay id into the id used by the pack's own table. The profile then gains
  // the pack's base count plus its bonus count.
  const int pack = PayData::Instance().GetContentId(1);
  PaySuccess::Grant(1);
  EXPECT_EQ(data().Jewel(), jewels + jewelPacks.GetJewelCount(pack) + jewelPacks.GetGiveCount(pack));
  const RechargeCoinData& coinPacks = RechargeCoinData::Instance();
  const int coinPack = PayData::Instance().GetContentId(7);
  PaySuccess::Grant(7);
  EXPECT_EQ(data().Coin(), coins + coinPacks.GetCoinCount(coinPack) + coinPacks.GetGiveCount(coinPack));

  // A one-by-one gift doubles its row; the breakthrough gift is marked bought.
  const ActivityMonthCardData& offers = ActivityMonthCardData::Instance();
  const std::vector<PropItemParam> row = offers.GetPropList(PayData::Instance().GetContentId(25));
  const std::vector<PropItemParam> doubled = PaySuccess::Grant(25);
  ASSERT_EQ(doubled.size(), row.size());
  // Grant returns what it gave, so a row entry with a count of 3 has to come back as 6.
  for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(doubled[i].count, 2 * row[i].count);
  PaySuccess::Grant(30);
  EXPECT_TRUE(data().playerData.activityData->isBuyTupoGift);
}

TEST_F(PayBridgeTest, AReissuedMonthCardIsGrantedAtOnceWithoutTheServer) {
  // Starting from 9 makes the later 0 proof of a reset, not just a fresh profile's value.
  data().playerData.activityData->jewelMonthCardGetTimes = 9;
  // The prop and the owned count are read before the grant, because the grant changes the card's
  // state.
  const PropItemParam now = ActivityMonthCardData::Instance().GetNowProp(PaySuccess::jewelGiftId);
  const int before = data().GetPropCount(now.propId);
  bool called = false;
  PaySuccess::Instance().GiveProp(20, false, [&called] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(data().GetPropCount(now.propId), before + now.count);
  EXPECT_EQ(data().playerData.activityData->jewelMonthCardGetTimes, 0);
  EXPECT_GT(data().playerData.activityData->jewelMonthCardBuyTimeStamp, 0);
}

TEST_F(PayBridgeTest, AnOrderOfNoPackGrantsNothing) {
  const int jewels = data().Jewel();
  EXPECT_TRUE(PaySuccess::Grant(99).empty());
  EXPECT_TRUE(Logged("payId can not be handle"));
  EXPECT_EQ(data().Jewel(), jewels);
}

TEST_F(PayBridgeTest, TheMechaPackAfterTheFirstRunKeepsWhatIsOwned) {
  data().playerInfo().isFirstEnterGame = false;
  data().UnLockMecha(1);
  // A grade of 3 set by hand would be lost if the pack replaced the record of a mecha already
  // owned.
  data().GetMechaGradeInfo(1)->starGrade = 3;
  PaySuccess::Grant(31);
  EXPECT_EQ(data().GetMechaGradeInfo(1)->starGrade, 3);
  for (int mecha : {1, 2, 4, 5, 7, 8}) EXPECT_TRUE(data().MechaIsUnLock(mecha)) << mecha;
  EXPECT_EQ(data().CurrentMechaID(), 1);
}

TEST(PayConfigurationTest, TheFirstGiftDescriptionOfAnIdIsFound) {
  PayJsonData& pay = PayJsonData::Instance();
  const std::vector<GiftInfoParam> kept = pay.payJsonData.giftInfoList;
  GiftInfoParam a, b;
  a.id = b.id = 7;
  a.title = "first";
  b.title = "second";
  // Both entries share id 7 and the first one wins. The list holds no other id, so finding
  // PayType::JueXing also shows that its value is 7, and asking for 3 finds nothing.
  pay.payJsonData.giftInfoList = {a, b};
  ASSERT_TRUE(pay.GetGiftInfo(PayType::JueXing));
  EXPECT_EQ(pay.GetGiftInfo(7)->title, "first");
  EXPECT_FALSE(pay.GetGiftInfo(3));
  pay.payJsonData.giftInfoList = kept;
}

}  // namespace
}  // namespace zenth
