#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "game/data/missions.h"
#include "game/screens/development/chips/equip_chip_panel.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/guide/guide_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu of the fixture with the shipped overlay and chip page among its panels, and the shipped steps.
class GuideLaterTest : public testing_support::MenuFixture {
 protected:
  GuideLaterTest() {
    UseMenuPanels({{"InformationPanel", "BaseUI"},
                   {"HomePanel", "BaseUI"},
                   {"MechaPanel", "BaseUI"},
                   {"EquipChipPanel", "BaseUI"},
                   {"ChapterPanel", "BaseUI"},
                   {"CharacterUpgradePanel", "PopPanel"},
                   {"TipPanel", "TipPanel"},
                   {"GuidePanel", "TipPanel"}});
  }

  void SetUp() override {
    EnterMenu();
    // The guide missions' records, which the missions panel would make.
    GuideMissionCheckManager::Instance().Init();
    ASSERT_TRUE(GuidePanel::Instance);
  }
  GuidePanel& overlay() { return *GuidePanel::Instance; }
  bool Up() { return overlay().node()->activeSelf(); }
  GuideDataParam& flags() { return PlayerData::Instance().GuideData(); }
  /// The count of the first guide-mission record of a type.
  int Reported(GuideMissionType type) {
    const auto& records = *PlayerData::Instance().playerData.guideMissionData->dataList;
    const auto found =
        std::ranges::find_if(records, [type](const auto& record) { return record->type == ToInt(type); });
    return found == records.end() ? -1 : (*found)->curCount;
  }
};

TEST_F(GuideLaterTest, TheListEntriesThatTheGuidesPointAtAreRegisteredAsTheScreensBuildThem) {
  // The first daily instance, the first boss and the first exp core's add button; the boss and instance pages are
  // hidden at load, and the core's button lies below its entry.
  for (const int step : {1107, 1003, 505}) {
    EXPECT_TRUE(GuideEvent::Instance().IsHaveGuideInfo(step)) << step;
  }
  EXPECT_EQ(GuideEvent::Instance().GetGuideInfo(505).trans->name, "BtnAdd");
  EXPECT_EQ(GuideEvent::Instance().GetGuideInfo(1107).trans->name, "Instance1");
}

TEST_F(GuideLaterTest, EachLaterGuidesEndSetsItsFlagReportsItAndClosesTheOverlay) {
  struct Case {
    const char* action;
    bool GuideDataParam::*flag;
    GuideMissionType mission;
  };
  for (const Case& c :
       {Case{"AchievementGuideEnd", &GuideDataParam::firstEnterAchievementPanel, GuideMissionType::AchievementGuide},
        Case{"CharacterImprovementGuideEnd", &GuideDataParam::firstCharacterImprovement,
             GuideMissionType::CharacterImprovementGuide},
        Case{"BossChallengeGuideEnd", &GuideDataParam::firstBossChallenge, GuideMissionType::BossChallengeGuide},
        Case{"InstanceGuideEnd", &GuideDataParam::firstInstanceGuide, GuideMissionType::DailyInstanceGuide},
        Case{"PvpGuideEnd", &GuideDataParam::firstPvpGuide, GuideMissionType::PvpGuide}}) {
    flags().*c.flag = false;
    const int before = Reported(c.mission);
    ASSERT_GE(before, 0) << c.action;
    overlay().ShowGuideBuyId(601);
    Frame();
    ASSERT_TRUE(Up());
    GuideEvent::Instance().node()->SendMessage(c.action);
    Frame();
    EXPECT_TRUE(flags().*c.flag) << c.action;
    EXPECT_EQ(Reported(c.mission), std::max(before, 1)) << c.action;
    EXPECT_FALSE(Up()) << c.action;
  }
}

TEST_F(GuideLaterTest, APressWithoutItsScreenStillSetsTheFlag) {
  // The hero and mecha screens are not loaded here: the presses find nothing, and the guide is done all the same.
  struct Case {
    const char* action;
    bool GuideDataParam::*flag;
  };
  for (const Case& c : {Case{"MechaImprovementButtonClick", &GuideDataParam::firstMechaImprovement},
                        Case{"OnUseExpcoreButtonClick", &GuideDataParam::firstCharacterUpgrade},
                        Case{"OnMechaSkillUpgradeButtonClick", &GuideDataParam::firstMechaSkillUpgrade}}) {
    flags().*c.flag = false;
    GuideEvent::Instance().node()->SendMessage(c.action);
    EXPECT_TRUE(flags().*c.flag) << c.action;
  }
  // The entries that the list actions click are not there either.
  for (const char* action : {"OnAddExpcireGuide", "ShowChipInformation", "EnterBossChallengePanel",
                             "EnterInstancePanel", "EnterPvpPanel", "CharacterImprovementConfirmButtonClick"}) {
    GuideEvent::Instance().node()->SendMessage(action);
  }
}

TEST_F(GuideLaterTest, AGuideIsNotStartedOverItsOwnStepsButAnotherReplacesIt) {
  flags().firstCharacterUpgrade = false;
  flags().firstEnterAchievementPanel = false;
  overlay().ShowGuideBuyId(503);
  Frame();
  // The level-up pop-up closed by the guide's press resumes the hero screen, whose check runs again.
  GuideEvent::Instance().FirstCharacterUpgradeGuideCheck();
  EXPECT_EQ(overlay().curGuideId, 503);
  GuideEvent::Instance().FirstEnterAchievementGuideCheck();
  EXPECT_EQ(overlay().curGuideId, 601);
  // Once the overlay is gone the guide starts again from its first step.
  manager()->HideGuidePanel();
  Frame();
  GuideEvent::Instance().FirstCharacterUpgradeGuideCheck();
  EXPECT_EQ(overlay().curGuideId, 501);
}

TEST_F(GuideLaterTest, UnderTheOverlayTheChipExploreIsPaidForAndOffersNothing) {
  ASSERT_TRUE(EquipChipPanel::Instance);
  EquipChipPanel& chips = *EquipChipPanel::Instance;
  PlayerData& player = PlayerData::Instance();
  const auto& owned = player.playerData.chipInfo->chipItemList;
  auto count = [&] { return owned.size(); };
  player.SetCoin(0);

  // Without the guide a player without coins is refused.
  chips.OnCoinExploreButtonClick();
  EXPECT_EQ(count(), 0u);

  overlay().ShowGuideBuyId(903);
  Frame();
  chips.OnCoinExploreButtonClick();
  Frame();
  EXPECT_EQ(count(), 1u);
  EXPECT_EQ(player.Coin(), 0);
  // The quick-equip offer that a first chip brings would sit under the overlay, out of reach.
  EXPECT_FALSE(Shown(PanelType::TipPanel));
  manager()->HideGuidePanel();
  Frame();

  // Without the guide, with coins, the offer comes.
  player.SetCoin(100000);
  chips.CancelInvoke("RefreshExplore");
  chips.isGoingToRefreshChipItem = false;
  chips.OnCoinExploreButtonClick();
  Frame();
  EXPECT_EQ(count(), 2u);
  EXPECT_TRUE(Shown(PanelType::TipPanel));
}

TEST_F(GuideLaterTest, TheSpeechKeepsClearOfATallTargetNearTheBottom) {
  // Steps that point at a button, one for each target.
  struct Case {
    int step;
    Vec3 at;
    Vec2 size;
    bool high;
  };
  for (const Case& c :
       {Case{402, Vec3(0, 100, 0), Vec2(200, 100), false}, Case{502, Vec3(650, -330, 0), Vec2(360, 120), true},
        Case{506, Vec3(-450, -60, 0), Vec2(340, 470), true}, Case{1203, Vec3(-860, -425, 0), Vec2(150, 150), true}}) {
    Node* button = Node::Create("Target", Panel(PanelType::HomePanel)->node());
    button->SetPosition(c.at);
    button->AddComponent<Button>()->size = c.size;
    GuideEvent::Collect(button, c.step);
    overlay().ShowGuideBuyId(c.step);
    Frame();
    const Vec3 spot = (c.high ? overlay().dialogHighSpot : overlay().dialogLowSpot)->LocalPosition();
    EXPECT_EQ(overlay().dialogRoot->LocalPosition(), spot) << c.at.x << " " << c.at.y;
    manager()->HideGuidePanel();
    Destroy(button);
    Frame();
  }
}

}  // namespace
}  // namespace zenth
