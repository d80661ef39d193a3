#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/core/public_scene_obj.h"
#include "game/data/missions.h"
#include "game/data/tables.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/guide/guide_panel.h"
#include "game/screens/shop/awards/level_award_panels.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu of the fixture with the shipped overlay among its panels, and the shipped steps.
class GuideRoadTest : public testing_support::MenuFixture {
 protected:
  GuideRoadTest() {
    UseMenuPanels({{"InformationPanel", "BaseUI"},
                   {"HomePanel", "BaseUI"},
                   {"AwardPanel", "PopPanel"},
                   {"MechaPlanAwardPanel", "PopPanel"},
                   {"TipPanel", "TipPanel"},
                   {"GuidePanel", "TipPanel"}});
  }
  ~GuideRoadTest() override { UILevelData::Forget(); }

  void SetUp() override {
    EnterMenu();
    GuideMissionCheckManager::Instance().Init();
    ASSERT_TRUE(GuidePanel::Instance);
  }
  GuidePanel& overlay() { return *GuidePanel::Instance; }
  bool Up() { return overlay().node()->activeSelf(); }
  GuideDataParam& flags() { return PlayerData::Instance().GuideData(); }
  /// The checks that the home screen runs as it shows, in its order.
  void HomeShows() {
    GuideEvent& guide = GuideEvent::Instance();
    guide.FirstEnterUIGuideCheck();
    guide.FirstEnterHomePanelGuideCheck();
    guide.MechaPartsImprovementGuideCheck();
    guide.EnterLv3GuideCheck();
    Frame();
  }
};

// A guide's flag is set only by its last press, so the profile that a quit leaves behind tells where the road goes on.
TEST_F(GuideRoadTest, AQuitAnywhereOnTheOpeningRoadRestartsTheGuideThatWasOnOrLeavesTheHomeScreenFree) {
  using Flag = bool GuideDataParam::*;
  struct Case {
    const char* quitIn;
    std::vector<Flag> done;
    /// The highest story level of chapter 1 that is open.
    int open;
    /// The step shown at home after the restart; 0 for none.
    int shows;
  };
  const Flag battle = &GuideDataParam::firstBattleGuide, levelUp = &GuideDataParam::firstEnterHomePanelGuide,
             second = &GuideDataParam::firstAccomplish12Level, plans = &GuideDataParam::firstMechaPartsImprovement,
             third = &GuideDataParam::enterLv3Guide;
  for (const Case& c : {
           Case{"the first battle guide, or its lost level", {}, 1, 101},
           Case{"the part level-up, before its press", {battle}, 1, 201},
           Case{"the way to the second level, or its lost battle", {battle, levelUp}, 2, 301},
           Case{"the star breakthrough, before the blueprints", {battle, levelUp, second}, 3, 307},
           Case{"the star breakthrough, after the blueprints", {battle, levelUp, second, plans}, 3, 323},
           Case{"the way to the third level", {battle, levelUp, second, plans, third}, 3, 0},
       }) {
    for (Flag flag : {battle, levelUp, second, plans, third}) flags().*flag = false;
    for (Flag flag : c.done) flags().*flag = true;
    const std::shared_ptr<StoryLevelInfo> story = PlayerData::Instance().GetStoryLevelInfo(1);
    ASSERT_TRUE(story);
    story->difficultType = 1;
    story->unLockLevelID = c.open;
    manager()->HideGuidePanel();
    Frame();
    HomeShows();
    if (c.shows == 0) {
      EXPECT_FALSE(Up()) << c.quitIn;
    } else {
      EXPECT_TRUE(Up()) << c.quitIn;
      EXPECT_EQ(overlay().curGuideId, c.shows) << c.quitIn;
    }
  }
}

TEST_F(GuideRoadTest, TheBlueprintsOfTheBreakthroughAreGivenForThePartTheGuideShowsAndCountAtOnce) {
  PlayerData& player = PlayerData::Instance();
  const int mecha = player.CurrentMechaID();
  const int before = player.GetMechaPlanCount(mecha * 10 + 3);
  flags().firstMechaPartsImprovement = false;
  GuideEvent::Instance().node()->SendMessage("GetMechaPlan20");
  EXPECT_EQ(player.GetMechaPlanCount(mecha * 10 + 3), before + 40);
  EXPECT_TRUE(flags().firstMechaPartsImprovement);
}

// The first level's blueprint has a daily cap; at the cap the award screen leads straight out, and the guide must end
// there or it would start over at home.
TEST_F(GuideRoadTest, TheFirstBattleGuideEndsOnTheAwardScreenWhenNoBlueprintFollows) {
  PlayerData& player = PlayerData::Instance();
  player.SetCurLevelType(1);
  player.SetCurDifficulty(1);
  player.SetCurChapterId(1);
  player.SetCurLevelId(1);
  // With the blueprint first: the way out without one leaves the battle, which ends the fixture's scene.
  for (const int chance : {100, 0}) {
    const bool plan = chance > 0;
    UILevelData::Use(
        "Id,Name,Desc,LevelIcon,RewardPropID,RewardPropCount,RewardProbality,MechaPlanDailyCount,MechaPlanID,"
        "MechaPlanProbility,PlayerExp,AccountExp,CostStength,BaseChallengeTime,IsCanReborn,RebornGem,IsShowFit\n"
        "1111,a,b,c,1001,10-10,100,3,4011," +
        std::to_string(chance) + ",43,21,6,0,1,20,True\n");
    flags().firstBattleGuide = false;
    ASSERT_TRUE(PublicSceneObj::Instance);
    PublicSceneObj::Instance->ReturnShowPanel = PanelType::ChapterPanel;
    manager()->ShowPanel(PanelType::AwardPanel, PanelPopUpState::PopUp);
    Settle();
    ASSERT_TRUE(Up()) << chance;
    EXPECT_EQ(overlay().curGuideId, 118);
    GuideEvent::Instance().node()->SendMessage("OnAwardPanelClick");
    if (plan) {
      // The blueprint screen's own step ends the guide.
      EXPECT_FALSE(flags().firstBattleGuide);
      EXPECT_TRUE(Up());
      EXPECT_EQ(overlay().curGuideId, 119);
      EXPECT_TRUE(Shown(PanelType::MechaPlanAwardPanel));
    } else {
      EXPECT_TRUE(flags().firstBattleGuide);
      EXPECT_EQ(PublicSceneObj::Instance->ReturnShowPanel, PanelType::HomePanel);
      const auto& records = *player.playerData.guideMissionData->dataList;
      const bool reported = std::ranges::any_of(records, [](const auto& record) {
        return record->type == ToInt(GuideMissionType::BattleGuide) && record->curCount >= 1;
      });
      EXPECT_TRUE(reported);
    }
  }
}

}  // namespace
}  // namespace zenth
