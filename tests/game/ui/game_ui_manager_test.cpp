/*
 * Runs the battle's panel manager in a small written scene and checks its start, the stacking of
 * pop-ups, the game clock and the choice of the panel to return to. The fixture writes the
 * content, loads the scene, calls Init and runs ten frames, so a test begins with BattlePanel open
 * and an empty journal. Later steps in a test build on the panels and clock that earlier steps
 * left.
 */
#include <gtest/gtest.h>

#include "game/core/battle_pause.h"
#include "game/core/public_scene_obj.h"
#include "game/ui/game_ui_manager.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using testing_support::CountingPanel;
using P = PanelType;
using S = PanelPopUpState;

/// A battle scene with the shipped dialogue panel and counting battle panels.
class GameUIManagerTest : public testing::Test {
 protected:
  // The order matters: panel files and the panel list must be in place before the scene loads, and
  // loadUIFinish must be set before Init so that its call is counted.
  GameUIManagerTest() {
    for (const char* type : {"BattlePanel", "PausePanel", "GameWinPanel"}) {
      content.Write(std::string("UI/Panel/") + type + ".xml", std::string("<CountingPanel name=\"") + type + "\"/>");
    }
    testing_support::WriteBattleScene(content, {{"BattlePanel", "BaseUI"},
                                                {"PausePanel", "PopPanel"},
                                                {"GameWinPanel", "PopPanel"},
                                                {"DialogPanel", "PopPanel"}});
    testing_support::FreshProfile(content.folder / "save");
    Scenes::Load("Scene1111");
    runtime.Frame(1 / 30.0, false);
    GameUIManager::loadUIFinish = [this] { ++loaded; };
    manager().Init();
    for (int i = 0; i < 10; ++i) runtime.Frame(1 / 30.0, false);
    CountingPanel::journal.clear();
  }
  // These hooks are static, and they capture the fixture or a test's locals, so they must not
  // outlive the test.
  ~GameUIManagerTest() override {
    GameUIManager::loadUIFinish = nullptr;
    BattlePause::SetSource(nullptr);
    UIPanelData::RefreshData();
  }
  GameUIManager& manager() { return *GameUIManager::Instance; }
  // Empties the journal as it returns it, so a call gives just the events since the last one.
  std::vector<std::string> Journal() { return std::exchange(CountingPanel::journal, {}); }

  testing_support::ShippedContent content;
  Runtime runtime;
  int loaded = 0;
};

TEST_F(GameUIManagerTest, LoadsOnePanelAFrameThenOpensTheBattleScreen) {
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(manager().curUIPanelType, P::BattlePanel);
  EXPECT_EQ(manager().Stack().size(), 1u);
  EXPECT_FALSE(manager().GetPanel(P::PausePanel)->node()->activeSelf());
}

TEST_F(GameUIManagerTest, APopUpOverAPopUpAlwaysHidesItHere) {
  manager().ShowPanel(P::PausePanel, S::Tip);
  manager().HidePanel();
  manager().ShowPanel(P::PausePanel, S::PopUp);
  // Drops the events of the setup, leaving those of the win panel to be compared.
  Journal();
  // The stored state of the new panel plays no part in battle.
  manager().GetPanel(P::GameWinPanel)->popUpState = S::Tip;
  manager().ShowPanel(P::GameWinPanel, S::PopUp);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"PausePanel hide", "GameWinPanel show"}));
  // Closing a pop-up in battle resumes nothing.
  manager().HidePanel();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"GameWinPanel hide", "PausePanel show"}));
}

TEST_F(GameUIManagerTest, TheClockStandsUnderTheDialogueWhilePausedAndAfterTheEnd) {
  // Starting from zero makes the check independent of the frames the fixture ran. The first frame
  // of 0.1 is the one that counts: the expected value stays 0.1 through the three later frames.
  manager().curGameTime = 0;
  runtime.Frame(0.1, false);
  EXPECT_NEAR(manager().CurGameTime(), 0.1f, 1e-5);

  DialogPanel& dialog = *DialogPanel::Instance;
  std::vector<std::string> ended;
  dialog.SetData({"character_marek&left&前方发现敌人！"},
                 Action([&] { ended.push_back(EnumName(manager().curUIPanelType)); }));
  manager().ShowPanel(P::DialogPanel, S::PopUp);
  runtime.Frame(0.1, false);
  EXPECT_NEAR(manager().CurGameTime(), 0.1f, 1e-5);
  EXPECT_EQ(dialog.leftDialogText->content(), "前方发现敌人！");
  // A dialogue of one line closes on the first tap, then tells its end.
  dialog.OnClick();
  // The callback recorded the current panel as it ran, so BattlePanel here shows that the dialogue
  // had already left the stack.
  EXPECT_EQ(ended, (std::vector<std::string>{"BattlePanel"}));

  bool paused = true;
  BattlePause::SetSource([&] { return paused; });
  runtime.Frame(0.1, false);
  EXPECT_NEAR(manager().CurGameTime(), 0.1f, 1e-5);
  // The pause is lifted first, so that the end of the game alone holds the clock in the next
  // frame.
  paused = false;
  GameUIManager::isGameEnd = [] { return true; };
  runtime.Frame(0.1, false);
  GameUIManager::isGameEnd = nullptr;
  EXPECT_NEAR(manager().CurGameTime(), 0.1f, 1e-5);
}

TEST_F(GameUIManagerTest, TheReturnPanelFollowsTheLevelType) {
  // The lookup also stores the level in this singleton, so the node is made before the first call.
  Node::Create("PublicSceneObj")->AddComponent<PublicSceneObj>();
  const struct {
    int level;
    P panel;
  } cases[] = {
      {1123, P::StoryLevelPanel}, {2311, P::InstanceLevelPanel}, {3015, P::ChapterPanel}, {4000, P::HomePanel}};
  for (const auto& c : cases) {
    EXPECT_EQ(manager().GetReturnPanelType(c.level), c.panel) << c.level;
    EXPECT_EQ(PublicSceneObj::Instance->returnLevelID, c.level);
  }
}

}  // namespace
}  // namespace zenth
