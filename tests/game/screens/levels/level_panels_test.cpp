#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/input.h"
#include "engine/ui/ui_system.h"
#include "game/data/profile_json.h"
#include "game/screens/levels/boss_show_area.h"
#include "game/screens/levels/challenge_level_panel.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/screens/levels/level_information_panel.h"
#include "game/screens/levels/story_level_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using P = PanelType;
using S = PanelPopUpState;

/// The menu as it ships, with the level screens among its panels.
class LevelPanelsTest : public testing_support::MenuFixture {
 protected:
  LevelPanelsTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
  }

  PlayerData& player() { return PlayerData::Instance(); }
  void Open(PanelType type) {
    manager()->ShowPanel(type, S::UnPopUp);
    Settle();
  }
  void Back() {
    manager()->HidePanel();
    Settle();
  }
};

TEST_F(LevelPanelsTest, ALowerDifficultyChosenStaysChosenAfterAnotherPanel) {
  // Chapter 1 reached Normal.
  player().UnLockStoryChapter(1)->difficultType = 2;
  player().UnLockStoryChapter(2);
  EnterMenu();
  StoryLevelPanel& story = *StoryLevelPanel::Instance;
  player().SetCurChapterId(1);
  story.InitData(1, 2, 1);
  Open(P::StoryLevelPanel);
  ASSERT_TRUE(story.difficultySelectPart && story.difficultySelectPart->node()->activeSelf());
  const auto& items = story.difficultySelectPart->itemList;
  ASSERT_GE(items.size(), 2u);
  EXPECT_TRUE(items[1]->select->activeSelf());

  items[0]->SelectDifficult();
  EXPECT_EQ(story.difficulty, 1);
  // The level information panel over it, and back: selector, list and entry agree on the chosen difficulty.
  Open(P::LevelInformationPanel);
  Back();
  ASSERT_TRUE(Shown(P::StoryLevelPanel));
  EXPECT_EQ(story.difficulty, 1);
  EXPECT_EQ(player().CurDifficulty(), 1);
  EXPECT_TRUE(items[0]->select->activeSelf());
  EXPECT_FALSE(items[1]->select->activeSelf());
  EXPECT_EQ(story.infoPart->difficulty, 1);

  // Another chapter filled anew marks its own highest difficulty.
  player().UnLockStoryChapter(2)->difficultType = 2;
  player().SetCurChapterId(2);
  Back();
  story.InitData(1, 2, 2);
  Open(P::StoryLevelPanel);
  EXPECT_TRUE(items[1]->select->activeSelf());
  EXPECT_EQ(player().CurDifficulty(), 2);
}

TEST_F(LevelPanelsTest, TheEntriesPopInOneAfterTheOtherButTheFrontier) {
  player().UnLockStoryChapter(1)->unLockLevelID = 3;
  EnterMenu();
  StoryLevelPanel& story = *StoryLevelPanel::Instance;
  player().SetCurChapterId(1);
  story.InitData(1, 1, 1);
  Open(P::StoryLevelPanel);
  const auto& entries = story.levelItemList;
  ASSERT_EQ(entries.size(), 9u);
  story.AnimPlay();
  story.AnimPlay();
  for (const auto& entry : entries)
    EXPECT_EQ(entry->node()->LocalScale().x, entry->LevelID == 3 ? 1.f : 1.5f) << entry->LevelID;
  // The first has come back when the last has not started: 0.2 s each, 0.05 s apart.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(entries[0]->node()->LocalScale().x, 1.f);
  EXPECT_EQ(entries[8]->node()->LocalScale().x, 1.5f);
  Settle();
  for (const auto& entry : entries) EXPECT_EQ(entry->node()->LocalScale(), Vec3(1)) << entry->LevelID;
}

TEST_F(LevelPanelsTest, TheLastScreenNamesAStoryLevelByChapterAndNumberAndAnInstanceByName) {
  EnterMenu();
  StoryLevelInformationPanel& info = *StoryLevelInformationPanel::Instance;
  ASSERT_TRUE(info.levelNameText);
  struct Case {
    int type, difficulty, chapter, level;
    std::string title;
  };
  for (const Case& c : {Case{1, 1, 1, 1, "1-1  登舰"}, Case{2, 0, 2, 2, "经验试炼·中级"}}) {
    player().SetCurLevelType(c.type);
    player().SetCurDifficulty(c.difficulty);
    player().SetCurChapterId(c.chapter);
    player().SetCurLevelId(c.level);
    Open(P::LevelInformationPanel);
    EXPECT_EQ(info.levelNameText->content(), c.title);
    Back();
  }
}

TEST_F(LevelPanelsTest, BackOnTheLastScreenItEntersItsOwnLevelAfterTheHubsTabsChangedTheKind) {
  EnterMenu();
  StoryLevelInformationPanel& info = *StoryLevelInformationPanel::Instance;
  player().SetCurLevelType(1);
  player().SetCurDifficulty(1);
  player().SetCurChapterId(1);
  player().SetCurLevelId(3);
  info.InitData(1, 1, 1, 3);
  Open(P::LevelInformationPanel);
  const std::string title = info.levelNameText->content();
  // A full screen over it, and the level hub's boss tab from there: the profile's level kind becomes the boss
  // challenge's, with the story's chapter and number, a level that does not exist.
  Open(P::ChapterPanel);
  ASSERT_TRUE(ChapterPanel::Instance);
  ChapterPanel::Instance->ChangeTab(ToInt(ChapterPanelType::Boss));
  ASSERT_EQ(player().CurLevelType(), 3);
  Log::TakeFaults();
  Back();
  EXPECT_EQ(manager()->curUIPanelType, P::LevelInformationPanel);
  EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>{});
  EXPECT_EQ(player().FullLevelId(), 1113);
  EXPECT_EQ(info.levelNameText->content(), title);
}

TEST_F(LevelPanelsTest, TheBossChallengeFightsWithThePicksItShows) {
  player().UnLockMecha(1);
  player().UnLockMecha(4);
  EnterMenu();
  ChallengeLevelPanel& boss = *ChallengeLevelPanel::Instance;
  Open(P::ChallengeLevelPanel);
  CharacterInfoItem* four = nullptr;
  for (const Ref<CharacterInfoItem>& item : boss.choseMechaInfoList)
    if (item && item->mechaGradeInfo && item->mechaGradeInfo->id == 4) four = item.get();
  ASSERT_TRUE(four);
  four->OnClick();
  EXPECT_EQ(player().CurrentMechaID(), 4);
  const int hero = player().CurrentCharacterId();
  Back();

  // Another screen changes the current mecha and hero; the panel shows its saved picks and makes them current.
  player().SetCurrentMechaID(1);
  player().UnLockCharacter(2);
  player().SetCurrentCharacterId(2);
  Open(P::ChallengeLevelPanel);
  ASSERT_TRUE(boss.choseMechaGradeInfo && boss.choseCharacterGradeInfo);
  EXPECT_EQ(boss.choseMechaGradeInfo->id, 4);
  EXPECT_EQ(player().CurrentMechaID(), 4);
  EXPECT_EQ(boss.choseCharacterGradeInfo->id, hero);
  EXPECT_EQ(player().CurrentCharacterId(), hero);
}

TEST_F(LevelPanelsTest, NoBossDragWhileNoBossIsShown) {
  EnterMenu();
  ChallengeLevelPanel::Instance->InitData(3, 0, 0, 1);
  Open(P::ChallengeLevelPanel);
  ASSERT_TRUE(BossShowArea::Instance);
  BossShowArea& stage = *BossShowArea::Instance;
  // Where the stage's drag catcher lies: a press there starts a drag of the boss shown.
  const Vec2 onStage{-500, 0};
  ASSERT_TRUE(stage.curSelectTransform);
  stage.StartTouch(onStage);
  ASSERT_TRUE(stage.isDown);
  stage.EndTouch();

  // A ladder row without a boss model leaves the stage empty.
  stage.curSelectTransform = nullptr;
  stage.Show(P::ChallengeLevelPanel, "");
  ASSERT_FALSE(stage.curSelectTransform);
  stage.StartTouch(onStage);
  stage.MoveTouch(onStage + Vec2(50, 0));
  EXPECT_FALSE(stage.isDown);
}

TEST_F(LevelPanelsTest, TheInstancePanelWaitsForItsFirstFill) {
  EnterMenu();
  UiSystem::Instance().SetWindowSize(1920, 1080);
  InstanceLevelPanel& instance = *InstanceLevelPanel::Instance;
  // A swipe over the carousel, in window pixels from the lower left.
  auto swipe = [this] {
    auto finger = [this](void (*touch)(int, Vec2), Vec2 ui) {
      touch(0, ui + Vec2(960, 540));
      Input::BeginFrame();
      Frame();
    };
    finger(&Input::PressTouch, {300, 60});
    finger(&Input::MoveTouch, {0, 60});
    finger(&Input::MoveTouch, {-300, 60});
    finger(&Input::ReleaseTouch, {-300, 60});
    Input::Reset();
    Settle();
  };
  // Shown before its data, as after a battle: nothing turns until the first fill.
  Open(P::InstanceLevelPanel);
  swipe();
  EXPECT_EQ(instance.CurLevelID(), 1);
  Back();

  instance.InitData(2, 0, 1);
  Open(P::InstanceLevelPanel);
  swipe();
  EXPECT_NE(instance.CurLevelID(), 1);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(LevelPanelsTest, ADownloadedProfileSetsTheChapterAndBossEntriesAgain) {
  EnterMenu();
  ChapterPanel& chapters = *ChapterPanel::Instance;
  ASSERT_GE(chapters.chapterItemList.size(), 3u);
  const size_t entries = chapters.chapterItemList.size();
  ASSERT_TRUE(chapters.chapterItemList[1]->isLock);
  // The server's copy has reached chapter 3 and beaten the first boss of the day.
  player().UnLockStoryChapter(2);
  player().UnLockStoryChapter(3);
  player().levelJson().challengeLevelInfo.bossChallengeUnLockLevel = 2;
  const std::string downloaded = ProfileText(player().playerData);
  ASSERT_TRUE(player().ReplaceProfile(downloaded));
  EXPECT_EQ(chapters.chapterItemList.size(), entries);
  EXPECT_FALSE(chapters.chapterItemList[1]->isLock);
  EXPECT_FALSE(chapters.chapterItemList[2]->isLock);
  ASSERT_GE(chapters.challengeLevelItemList.size(), 2u);
  EXPECT_TRUE(chapters.challengeLevelItemList[0]->alreadyGO->activeSelf());
}

}  // namespace
}  // namespace zenth
