#include <gtest/gtest.h>

#include "engine/host/host_calls.h"
#include "game/data/player_data.h"
#include "game/platform/build_setting.h"
#include "game/platform/pay_json_data.h"
#include "game/screens/shop/gift_offer_panels.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

class GiftCheckManagerTest : public testing::Test {
 protected:
  GiftCheckManagerTest() {
    BuildSetting::Reload();
    testing_support::FreshProfile(content.folder / "save");
    GiftCheckManager::ResetInstance();
    HostCalls::Define("ADEvent", [this](const HostCalls::Arguments& arguments) {
      adverts.push_back(arguments.at(0) + " " + arguments.at(1));
    });
    kept = PayJsonData::Instance().payJsonData;
  }
  ~GiftCheckManagerTest() override {
    PayJsonData::Instance().payJsonData = kept;
    HostCalls::Clear();
    BuildSetting::Reload();
    GiftCheckManager::ResetInstance();
  }

  void FinishTutorial() {
    GuideDataParam& guide = PlayerData::Instance().GuideData();
    guide.firstEnterHomePanelGuide = guide.firstMechaPartsImprovement = guide.firstMechaImprovement = true;
  }

  testing_support::ShippedContent content;
  Runtime runtime;
  std::vector<std::string> adverts;
  PayJsonDataParam kept;
};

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
  EXPECT_EQ(adverts.size(), 2u);
  EXPECT_EQ(manager.MechaPanelTime(), 3);
}

TEST_F(GiftCheckManagerTest, NoInterstitialOutsideAnAdvertBuildOrBeforeTheTutorialStep) {
  GiftCheckManager& manager = GiftCheckManager::Instance();
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  BuildSetting::Instance().IsAdVersion = true;
  manager.Show(PanelLayerType::None, PanelType::MechaPanel);
  EXPECT_TRUE(adverts.empty());
}

}  // namespace
}  // namespace zenth
