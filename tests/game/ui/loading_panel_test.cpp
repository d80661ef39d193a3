/*
 * Follows the loading screen through its two faces, the menu's bar and the battle's dial, by
 * running frames by hand and sampling the progress between them. These tests use the fixture's
 * small panels; the last test loads the complete shipped panel list instead and checks where each
 * panel ends up.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/core/public_scene_obj.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

class LoadingPanelTest : public testing_support::MenuFixture {};

TEST_F(LoadingPanelTest, TheMenuBarFollowsTheLoaderThenRunsToTheEnd) {
  Scenes::Load("UIScene");
  std::vector<float> shown;
  std::vector<int> loaded;
  // The limit ends the loop if loading hangs. Frames before the panel exists are skipped, and the
  // loop stops before sampling a closed panel, so the last sample is the last value that was on
  // screen.
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    if (!LoadingPanel::Instance) continue;
    if (!Loading()) break;
    shown.push_back(LoadingPanel::Instance->loadingProgress->Value());
    loaded.push_back(manager()->loadingPanelIndex);
  }
  ASSERT_FALSE(shown.empty());
  ASSERT_FALSE(Loading());
  // While panels load the bar gains at most 0.02 a frame; then 0.04 a frame to the end.
  float before = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    // The bounds are 0.02 and 0.02 + 0.04, each with 0.0001 to spare for rounding.
    const float step = shown[i] - before;
    // The frame the last panel loads on may take both steps.
    EXPECT_LE(step, loaded[i] < manager()->loadingPanelCount ? 0.0201f : 0.0601f) << i;
    EXPECT_GE(step, 0);
    before = shown[i];
  }
  EXPECT_FLOAT_EQ(shown.back(), 1);
  EXPECT_EQ(LoadingPanel::Instance->progressUIText->content(), "100%");
  // It closes on the frame after the one that showed 100 %.
  EXPECT_GE(std::ranges::count(shown, 1.f), 1);
  // The fixture's menu list has eight panels.
  EXPECT_EQ(manager()->loadingPanelIndex, 8);
  EXPECT_EQ(manager()->curUIPanelType, PanelType::HomePanel);
}

TEST_F(LoadingPanelTest, OnlyTheFirstMenuLoadOfALaunchGoesWithoutAdverts) {
  EnterMenu();
  // The fixture sets the counter to 0, and the first load leaves it at 2.
  EXPECT_EQ(LoadingPanel::num, 2);
  EnterMenu();
  // The second load asked for both adverts and counts no further.
  EXPECT_EQ(LoadingPanel::num, 2);
  // The return panel is used up by the load, whether or not one was pending.
  ASSERT_TRUE(PublicSceneObj::Instance);
  EXPECT_EQ(PublicSceneObj::Instance->ReturnShowPanel, PanelType::None);
}

TEST_F(LoadingPanelTest, TheBattleDialFollowsTheDisplayedProgress) {
  EnterMenu();
  LoadingPanel& loading = *LoadingPanel::Instance;
  PublicSceneObj& scene = *PublicSceneObj::Instance;
  scene.displayLoadGameSceneProgress = 1;
  loading.StartLoadGameSceneProgress();
  EXPECT_FALSE(loading.uiLoadingObj->activeSelf());
  EXPECT_TRUE(loading.gameLoadingObj->activeSelf());
  // The point moves 15 units for each percent, so 49 gives 735. Its scale is 49 / 50 = 0.98 just
  // below the middle, drops to 0.5 at 50 and reaches 0 at 100.
  const struct {
    int d;
    float x, scale;
  } cases[] = {{49, 735, 0.98f}, {50, 750, 0.5f}, {100, 1500, 0}};
  for (const auto& c : cases) {
    scene.displayLoadGameSceneProgress = c.d;
    Frame();
    EXPECT_NEAR(loading.progressPoint->LocalPosition().x, c.x, 1e-3) << c.d;
    EXPECT_NEAR(loading.progressPoint->LocalScale().x, c.scale, 1e-5) << c.d;
    EXPECT_EQ(loading.progressGameText->content(), fmt::format("{}%", c.d));
  }
  // At 100 the angle is a full turn, 2 pi radians.
  EXPECT_NEAR(loading.critAngle, 6.2831855f, 1e-5);
  int hidden = 0;
  LoadingPanel::loadingPanelHide = [&] { ++hidden; };
  loading.EndLoadGameScene();
  // A repeated end must not announce the hiding again, so the count stays at 1.
  loading.EndLoadGameScene();
  LoadingPanel::loadingPanelHide = nullptr;
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(Loading());
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST(ShippedMenuTest, LoadsEveryListedPanelCleanly) {
  testing_support::ShippedContent content;
  // Called once the shipped content is mounted, so that a list from an earlier test is not used
  // here.
  UIPanelData::RefreshData();
  testing_support::FreshProfile(content.folder / "save");
  Runtime runtime;
  Scenes::Load("UIScene");
  for (int frame = 0; frame < 120; ++frame) runtime.Frame(1 / 30.0, false);
  ASSERT_TRUE(UIManager::Instance);
  const UIManager& manager = *UIManager::Instance;
  EXPECT_TRUE(manager.LoaderFinished());
  for (const UIPanelStruct& entry : UIPanelData::Instance().MainSceneUIList) {
    BasePanel* panel = manager.GetPanel(entry.panelType);
    ASSERT_TRUE(panel) << EnumName(entry.panelType);
    // A panel hangs under the node named after its layer, and its own layer number is the value of
    // that enum entry.
    EXPECT_EQ(panel->node()->Parent()->name, EnumName(entry.layerType));
    EXPECT_EQ(panel->node()->layer, static_cast<int>(entry.layerType));
  }
  EXPECT_FALSE(LoadingPanel::Instance->node()->activeSelf());
  EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
}

}  // namespace
}  // namespace zenth
