/*
 * Checks when entering a window counts as a visit, when the mecha window asks for an interstitial
 * advert, and how often a gift may be offered. The tests call Show or Check directly, without a
 * menu, and read the result from the visit counters and from the advert requests that the fixture
 * collects. The manager, the build settings and the payment configuration are shared by the
 * process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/host/host_calls.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/platform/build_setting.h"
#include "game/platform/pay_json_data.h"
#include "game/screens/shop/gift_check_manager.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

class GiftCheckManagerTest : public testing::Test {
 protected:
  // A fresh profile and a new manager start the visit counters at 0. The payment configuration is
  // copied last, before a test edits it.
  GiftCheckManagerTest() {
    BuildSetting::Reload();
    testing_support::FreshProfile(content.folder / "save");
    GiftCheckManager::ResetInstance();
    // Catches advert requests instead of showing them, joining the first two arguments with a
    // space, as in "CPAD MechaPanelInterstitial".
    HostCalls::Define("ADEvent", [this](const HostCalls::Arguments& arguments) {
      adverts.push_back(arguments.at(0) + " " + arguments.at(1));
    });
    kept = PayJsonData::Instance().payJsonData;
  }
  // The advert handler holds a pointer to this fixture, so it is removed before the fixture's
  // members go.
  ~GiftCheckManagerTest() override {
    PayJsonData::Instance().payJsonData = kept;
    HostCalls::Clear();
    BuildSetting::Reload();
    GiftCheckManager::ResetInstance();
  }

  // Sets the three guide flags together; on a fresh profile the mecha window asks for no advert.
  void FinishTutorial() {
    GuideDataParam& guide = PlayerData::Instance().GuideData();
    guide.firstEnterHomePanelGuide = guide.firstMechaPartsImprovement = guide.firstMechaImprovement = true;
  }

  testing_support::ShippedContent content;
  Runtime runtime;
  std::vector<std::string> adverts;
  PayJsonDataParam kept;
};

// Closing one of the three pop-up layers over the home window leaves its counter alone, while
// closing a base window, or nothing at all, counts. The total is therefore 2 after five calls.
TEST_F(GiftCheckManagerTest, ClosingAPopUpOverAWindowIsNoEntry) {
  GiftCheckManager& manager = GiftCheckManager::Instance();
  for (PanelLayerType closed : {PanelLayerType::PopPanel, PanelLayerType::TipPanel, PanelLayerType::TopsidePanel}) {
    manager.Show(closed, PanelType::HomePanel);
  }
  EXPECT_EQ(manager.HomePanelTime(), 0);
  manager.Show(PanelLayerType::BaseUI, PanelType::HomePanel);
  manager.Show(PanelLayerType::None, PanelType::HomePanel);
  EXPECT_EQ(manager.HomePanelTime(), 2);
}

TEST_F(GiftCheckManagerTest, TheMechaWindowBringsAnInterstitialUnlessTheSuperGiftIsOffered) {
  BuildSetting::Instance().IsAdVersion = true;
  FinishTutorial();
  GiftCheckManager& manager = GiftCheckManager::Instance();
  PayJsonData::Instance().payJsonData.packageC = false;
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  EXPECT_EQ(adverts, (std::vector<std::string>{"CPAD MechaPanelInterstitial", "CPAD MechaPanelInterstitial"}));
  // With package C on and the cheapest super gift still for sale, the screen offers that instead.
  PayJsonData::Instance().payJsonData.packageC = true;
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  // The list stays at two requests although the visit itself is counted, so the counter below
  // reads 3.
  EXPECT_EQ(adverts.size(), 2u);
  EXPECT_EQ(manager.MechaPanelTime(), 3);
}

// The first visit comes before the advert build is switched on. The second has it on, and only the
// unfinished tutorial holds the advert back.
TEST_F(GiftCheckManagerTest, NoInterstitialOutsideAnAdvertBuildOrBeforeTheTutorialStep) {
  GiftCheckManager& manager = GiftCheckManager::Instance();
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  BuildSetting::Instance().IsAdVersion = true;
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  EXPECT_TRUE(adverts.empty());
}

TEST_F(GiftCheckManagerTest, TheHomeCountWaitsWhileABattlesPanelIsToReopen) {
  Node::Create("PublicSceneObj")->AddComponent<PublicSceneObj>();
  ASSERT_TRUE(PublicSceneObj::Instance);
  GiftCheckManager& manager = GiftCheckManager::Instance();
  // A panel waiting to be reopened means the home window is only passed through, so the visit is
  // not counted until this is None again.
  PublicSceneObj::Instance->ReturnShowPanel = PanelType::StoryLevelPanel;
  manager.Show(PanelLayerType::None, PanelType::HomePanel);
  EXPECT_EQ(manager.HomePanelTime(), 0);
  PublicSceneObj::Instance->ReturnShowPanel = PanelType::None;
  manager.Show(PanelLayerType::None, PanelType::HomePanel);
  EXPECT_EQ(manager.HomePanelTime(), 1);
}

TEST_F(GiftCheckManagerTest, TheFrequencyRuleReadsTheGiftKindsConfiguration) {
  // With parameterA at 3, visit 4 passes and visit 5 does not. A maxShowTime of 0 still lets the
  // gift through while its show count is 0.
  GiftInfoParam every3;
  every3.id = static_cast<int>(PayType::B2JiJia);
  every3.parameterA = 3;
  every3.maxShowTime = 0;
  PayJsonData::Instance().payJsonData.giftInfoList = {every3};
  // The show counts are static and survive a new manager, so an earlier count is removed first.
  GiftCheckManager::showTimeDict.erase(PayType::B2JiJia);
  GiftCheckManager& manager = GiftCheckManager::Instance();
  EXPECT_TRUE(manager.Check(4, PayType::B2JiJia));
  EXPECT_FALSE(manager.Check(5, PayType::B2JiJia));
  // Check creates the entry at 0 but does not count a showing, although it has just said yes.
  EXPECT_EQ(GiftCheckManager::showTimeDict.at(PayType::B2JiJia), 0);
  // A kind the configuration does not hold never shows.
  EXPECT_FALSE(manager.Check(4, PayType::JueXing));
  // One showing is more than the maximum of 0, so visit 4, which passed above, is now refused.
  GiftCheckManager::showTimeDict[PayType::B2JiJia] = 1;
  EXPECT_FALSE(manager.Check(4, PayType::B2JiJia));
  GiftCheckManager::showTimeDict.clear();
}

}  // namespace
}  // namespace zenth
