#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "game/data/missions.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/guide/guide_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu of the fixture with the shipped overlay among its panels, and the shipped steps.
class GuideRoadTest : public testing_support::MenuFixture {
 protected:
  GuideRoadTest() {
    content.Write("Config/UIPanelData.xml", R"(<UIPanelData>
  <MainSceneUIList>
    <UIPanelStruct panelType="InformationPanel" layerType="BaseUI"/>
    <UIPanelStruct panelType="HomePanel" layerType="BaseUI"/>
    <UIPanelStruct panelType="TipPanel" layerType="TipPanel"/>
    <UIPanelStruct panelType="GuidePanel" layerType="TipPanel"/>
  </MainSceneUIList>
  <GameSceneUIList/>
</UIPanelData>)");
    UIPanelData::RefreshData();
  }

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

}  // namespace
}  // namespace zenth
