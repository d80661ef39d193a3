/*
 * Opens the win and lose results and their banners over a small battle scene written into a test
 * content folder, and checks the effects that belong to the first showing only: exp credited,
 * level end reported, music stopped. The central path is a result panel shown, a dialog opened
 * above it and HidePanel, which brings the result back to the top and shows it again. Both
 * fixtures write the scene and a fresh profile, load the scene, run a frame and only then
 * initialise the UI manager. The tests work on singletons such as the profile, the UI manager, the
 * log and the audio.
 */
#include "game/screens/levels/battle/result_panels.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "game/core/audio_manager.h"
#include "game/screens/levels/battle/show_anim_panels.h"
#include "game/ui/game_ui_manager.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using testing_support::CountingPanel;

/// A battle scene with the shipped win panel and a counting dialog that can open above it.
class GameWinPanelTest : public testing::Test {
 protected:
  // The order matters: the panel and scene files must exist before the scene loads, and the
  // manager is reached through its Instance only after the scene has had a frame. Ten more frames,
  // a third of a second, let the screens start up.
  GameWinPanelTest() {
    // A counting stub takes the award dialog's place, so opening and closing it adds no rewards
    // that could blur the exp checks.
    content.Write("UI/Panel/SummonAwardPanel.xml", "<CountingPanel name=\"SummonAwardPanel\"/>");
    testing_support::WriteBattleScene(
        content, {{"GameWinPanel", "PopPanel"}, {"GameLosePanel", "PopPanel"}, {"SummonAwardPanel", "PopPanel"}});
    testing_support::FreshProfile(content.folder / "save");
    Scenes::Load("Scene1111");
    runtime.Frame(1 / 30.0, false);
    manager().Init();
    for (int i = 0; i < 10; ++i) runtime.Frame(1 / 30.0, false);
  }
  // The panel table is shared beyond this fixture, so it is refreshed at the end. This runs before
  // the members are destroyed, while `content` and `runtime` still exist.
  ~GameWinPanelTest() override { UIPanelData::RefreshData(); }
  GameUIManager& manager() { return *GameUIManager::Instance; }

  // Declared before `runtime`, so the content folder is set up first and outlives the runtime.
  testing_support::ShippedContent content;
  Runtime runtime;
};

TEST_F(GameWinPanelTest, ADialogClosingAboveTheResultsCreditsNothingMore) {
  PlayerData& player = PlayerData::Instance();
  player.SetCurLevelType(1);
  player.SetCurDifficulty(1);
  player.SetCurChapterId(1);
  player.SetCurLevelId(2);
  const int hero = player.CurrentCharacterId();
  const int accountExp = player.playerInfo().playerExp;
  const int heroExp = player.GetCharacterGradeInfo(hero)->exp;
  manager().ShowPanel(PanelType::GameWinPanel, PanelPopUpState::PopUp);
  // Read straight after ShowPanel with no frame between: the credit happens while the panel is
  // being shown.
  const int creditedAccountExp = player.playerInfo().playerExp;
  const int creditedHeroExp = player.GetCharacterGradeInfo(hero)->exp;
  // Without a real gain here, the equalities at the end would also hold for a panel that credits
  // nothing.
  ASSERT_GT(creditedAccountExp, accountExp);
  ASSERT_GT(creditedHeroExp, heroExp);
  // A late payment's rewards open above the results and close again, which shows them once more.
  manager().ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::Tip);
  manager().HidePanel();
  // The win panel has to be on top again, or the checks below would not cover its second showing.
  ASSERT_EQ(manager().Top(), GameWinPanel::Instance.get());
  EXPECT_EQ(player.playerInfo().playerExp, creditedAccountExp);
  EXPECT_EQ(player.GetCharacterGradeInfo(hero)->exp, creditedHeroExp);
}

TEST_F(GameWinPanelTest, TheStarRowLightsTheFirstStarsItIsGiven) {
  manager().ShowPanel(PanelType::GameWinPanel, PanelPopUpState::PopUp);
  GameWinStar* row = GameWinPanel::Instance->node()->GetComponentInChildren<GameWinStar>();
  ASSERT_TRUE(row && row->lightContainer);
  EXPECT_EQ(row->startCount, 3);
  ASSERT_EQ(row->lightContainer->ChildCount(), 5);
  // From the initial 3 the row goes down to 2, then to none, then to 7, more than its five lights;
  // there `i < count` holds for each cell, so the whole row is lit.
  for (int count : {2, 0, 7}) {
    row->SetStartCount(count);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row->lightContainer->Child(i)->activeSelf(), i < count) << count << " " << i;
  }
}

TEST_F(GameWinPanelTest, EachResultReportsTheLevelEndOnceThoughADialogClosesAboveIt) {
  PlayerData& player = PlayerData::Instance();
  player.SetCurLevelType(1);
  player.SetCurDifficulty(1);
  player.SetCurChapterId(1);
  player.SetCurLevelId(2);
  // Both results take the same path; `ends` is new in each round, so the reports of the two are
  // not mixed.
  for (PanelType result : {PanelType::GameWinPanel, PanelType::GameLosePanel}) {
    std::vector<std::string> ends;
    // The listener holds `ends` by reference, so it has to be removed before the round ends and
    // `ends` goes away.
    Log::SetListener([&](Log::Level, std::string_view line) {
      if (line.starts_with("analytics Level_End")) ends.emplace_back(line);
    });
    manager().ShowPanel(result, PanelPopUpState::PopUp);
    manager().ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::Tip);
    manager().HidePanel();
    Log::SetListener(nullptr);
    // Comparing the whole list checks the text and the number of reports together. The digits
    // match the selection made above: type 1, difficulty 1, chapter 1, level 2.
    EXPECT_EQ(ends, std::vector<std::string>{"analytics Level_End State-1112"}) << EnumName(result);
    // Closes the result itself, so that the lose panel does not open above the win panel.
    manager().HidePanel();
  }
}

/// The result banners of a battle whose music is playing.
class ShowAnimPanelTest : public testing::Test {
 protected:
  // Same order as in the fixture above, but with the two banners as the only panels named for the
  // scene.
  ShowAnimPanelTest() {
    testing_support::WriteBattleScene(content,
                                      {{"GameWinShowAnimPanel", "PopPanel"}, {"GameLoseShowAnimPanel", "PopPanel"}});
    testing_support::FreshProfile(content.folder / "save");
    Scenes::Load("Scene1111");
    runtime.Frame(1 / 30.0, false);
    GameUIManager::Instance->Init();
    for (int i = 0; i < 10; ++i) runtime.Frame(1 / 30.0, false);
  }
  ~ShowAnimPanelTest() override { UIPanelData::RefreshData(); }

  testing_support::ShippedContent content;
  Runtime runtime;
};

TEST_F(ShowAnimPanelTest, BothBannersStopTheBattleMusicBeforeTheirSound) {
  for (PanelType banner : {PanelType::GameWinShowAnimPanel, PanelType::GameLoseShowAnimPanel}) {
    // Started again in each round, because the banner before has stopped it.
    AudioManager::Instance().PlayMusic(MusicName::Music_Game);
    ASSERT_EQ(Audio::CurrentMusic(), "Music_Game");
    GameUIManager::Instance->ShowPanel(banner, PanelPopUpState::PopUp);
    // Checked before a frame has run, so the stop must happen while the banner is being shown.
    EXPECT_EQ(Audio::CurrentMusic(), "") << EnumName(banner);
    GameUIManager::Instance->HidePanel();
  }
}

}  // namespace
}  // namespace zenth
