/*
 * Runs the online gift page frame by frame and checks that one gift at a time counts down, becomes
 * claimable and hands over to the next. The countdown is derived from the static online time,
 * which a claim sets back to zero. The page's awardIndex points at the current gift and must step
 * once per gift, whether the countdown or Show finds it due.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/data/offer_tables.h"
#include "game/screens/shop/sign/sign_panel.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

class OnlineGiftTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    PublicSceneObj::onlineTime = 0;
    Node* pageNode = Node::Create("OnlineGift");
    page = pageNode->AddComponent<OnlineGiftPage>();
    OnlineGiftPage::Instance = page;
    for (int id = 1; id <= OnlineGiftData::Instance().GetDataRow(); ++id) {
      Node* itemNode = Node::Create("Gift" + std::to_string(id), pageNode);
      auto* item = itemNode->AddComponent<OnlineGiftItem>();
      item->Init(id, false);
      page->onlineGiftItemList.emplace_back(item);
    }
    // Gift ids start at 1 and the list at 0, hence the minus one.
    page->awardIndex = page->GetCurAwardIndex() - 1;
  }
  void TearDown() override {
    // The online time is static and outlives the fixture, so it is cleared for the next test.
    PublicSceneObj::onlineTime = 0;
    ProfileTest::TearDown();
  }
  OnlineGiftItem& Gift(int i) { return *page->onlineGiftItemList[i]; }
  void Seconds(int seconds) {
    // Thirty frames of 1/30 make one simulated second.
    for (int frame = 0; frame < seconds * 30; ++frame) runtime.Frame(1.0 / 30, false);
  }

  Runtime runtime;
  OnlineGiftPage* page = nullptr;
};

TEST_F(OnlineGiftTest, ACountdownEndsInAClaimAndTheNextGiftStartsFromNothing) {
  PublicSceneObj::onlineTime = 120;
  page->NextTick();
  // The table holds minutes: a wait of 5 would give 5 * 60 - 120 = 180 seconds, and 179 after the
  // first tick.
  const int wait = OnlineGiftData::Instance().GetGetAwardTime(1) * 60 - 120;
  EXPECT_TRUE(Gift(0).IsTick());
  EXPECT_EQ(Gift(0).ts, wait - 1) << "the first tick comes at once";
  Seconds(wait + 2);
  EXPECT_TRUE(Gift(0).CanGetAward());
  EXPECT_FALSE(Gift(0).IsTick());
  EXPECT_EQ(page->awardIndex, 1);
  Gift(0).OnItemClick();
  EXPECT_FALSE(Gift(0).CanGetAward());
  EXPECT_EQ(PublicSceneObj::onlineTime, 0);
  EXPECT_TRUE(Gift(1).IsTick());
  // The claim cleared the online time, so the second gift waits its full span, less the immediate
  // first tick.
  EXPECT_EQ(Gift(1).ts, OnlineGiftData::Instance().GetGetAwardTime(2) * 60 - 1);
  EXPECT_TRUE(player().OnlineGiftIsGet(1));
}

TEST_F(OnlineGiftTest, AGiftClaimedWhileItsCountdownRunsIsClaimedOnceAndTheTagStepsOnce) {
  page->NextTick();
  ASSERT_TRUE(Gift(0).IsTick());
  // Online time gathered elsewhere: the tag line finds the gift due while its countdown still runs.
  PublicSceneObj::onlineTime = OnlineGiftData::Instance().GetGetAwardTime(1) * 60.0f + 1;
  page->Show();
  ASSERT_TRUE(Gift(0).CanGetAward());
  Gift(0).OnItemClick();
  EXPECT_FALSE(Gift(0).IsTick()) << "the claim stops its countdown";
  EXPECT_EQ(page->awardIndex, 1);
  // Runs past the moment the stopped countdown would have ended; were it still alive, it would
  // step awardIndex a second time.
  Seconds(OnlineGiftData::Instance().GetGetAwardTime(1) * 60 + 5);
  EXPECT_FALSE(Gift(0).CanGetAward()) << "a claimed gift is not claimable again that day";
  EXPECT_EQ(page->awardIndex, 1) << "one step of the tag per gift";
  ASSERT_TRUE(player().playerInfo().onlineGiftGetState);
  EXPECT_EQ(player().playerInfo().onlineGiftGetState->size(), 1u);
}

TEST_F(OnlineGiftTest, AfterTheLastGiftTheTagSaysSoWithoutReadingPastTheList) {
  page->NextTick();
  for (int i = 0; i < static_cast<int>(page->onlineGiftItemList.size()); ++i) {
    // Set anew in each round because the claim before it put the online time back to zero.
    PublicSceneObj::onlineTime = 1e6f;
    page->Show();
    ASSERT_TRUE(Gift(i).CanGetAward()) << i;
    Gift(i).OnItemClick();
  }
  page->Show();
  // awardIndex now equals the list size, one past the last gift, and these calls must leave it
  // there.
  page->TickEnd();
  page->NextTick();
  EXPECT_EQ(page->awardIndex, static_cast<int>(page->onlineGiftItemList.size()));
}

}  // namespace
}  // namespace zenth
