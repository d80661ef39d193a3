/*
 * Runs the missions panel inside a loaded menu and checks what wins, claims and a replaced profile
 * do to coins, records and rows. EnterMenu starts the three trackers, whose checks write progress
 * into the profile's records; the rows point at those same records, so a result can be read from
 * either side. Guide rows also need firstSelectMechaID, which tests set before the menu loads or
 * before the panel is shown. Each show or hide is followed by Settle before the test goes on.
 */
#include "game/screens/missions/mission_panel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "game/data/missions.h"
#include "game/data/profile_json.h"
#include "game/screens/levels/story_level_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

using State = GuideMissionState;

/// The menu as it ships, with the missions panel loaded among its panels.
class MissionPanelTest : public testing_support::MenuFixture {
 protected:
  // The base fixture is constructed first, so content is ready here. The refresh has to come
  // before a test's EnterMenu, so that the panels are loaded from this table.
  MissionPanelTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
  }

  PlayerData& player() { return PlayerData::Instance(); }
  MissionPanel& panel() { return *MissionPanel::Instance; }
  // Goes through the profile on each call, so after Init or ReplaceProfile it gives the current
  // list, where a kept reference could still name the old one.
  RecordList<GuideMissionItemDataParam>& guides() { return player().playerData.guideMissionData->dataList.Ensure(); }
  /// Opens the panel from the home screen, as its button does.
  void OpenPanel() {
    manager()->ShowPanel(PanelType::MissionPanel, PanelPopUpState::UnPopUp);
    Settle();
  }
  // Searches by id because claims reorder the rows. The panel's list holds the row; the pointer
  // returned here does not keep it alive. Null means that no such row is built.
  GuideMissionItem* GuideRow(int id) {
    for (const Ref<GuideMissionItem>& row : panel().guideMissionItemList)
      if (row && row->id == id) return row.get();
    return nullptr;
  }
};

TEST_F(MissionPanelTest, TheMenusLoadStartsTheTrackers) {
  // A fresh profile has none of the trackers' records; the menu's load makes them, so that a win can count.
  ASSERT_EQ(player().playerData.missionData->refreshTimeStamp, 0);
  EnterMenu();
  ASSERT_TRUE(MissionPanel::Instance);
  EXPECT_NE(player().playerData.missionData->refreshTimeStamp, 0);
  EXPECT_NE(player().playerData.achievementData->startTimeStamp, 0);
  EXPECT_NE(player().playerData.guideMissionData->startTimeStamp, 0);
  EXPECT_TRUE(MissionCheckManager::Instance().IsInitialised());
  EXPECT_TRUE(AchievementCheckManager::Instance().IsInitialised());
  EXPECT_TRUE(GuideMissionCheckManager::Instance().IsInitialised());
  EXPECT_EQ(panel().missionItemList.size(), static_cast<size_t>(MissionData::Instance().GetDataRow()));
}

TEST_F(MissionPanelTest, AWinAfterTheMenuIsCountedAndSaved) {
  player().playerInfo().firstSelectMechaID = 4;
  EnterMenu();
  // Story chapter 1, level 3 at difficulty 1: one win has to raise the daily chapter count to 1,
  // finish the Level1_3End guide mission and move the chapter's open level from 3 to 4.
  player().SetCurLevelType(1);
  player().SetCurDifficulty(1);
  player().SetCurChapterId(1);
  player().SetCurLevelId(3);
  player().RecordLevelWin();
  // What the trackers' checks saved is what the next start reads.
  player().Init();
  const auto& daily = *player().playerData.missionData->missionList;
  // Daily records are stored in the order of their type, which counts from 1, hence the minus one.
  EXPECT_EQ(daily[ToInt(MissionType::ChapterLevel) - 1]->curCount, 1);
  const auto milestone = std::ranges::find_if(
      guides(), [](const auto& record) { return record->type == ToInt(GuideMissionType::Level1_3End); });
  ASSERT_NE(milestone, guides().end());
  EXPECT_EQ((*milestone)->state, State::Finish);
  EXPECT_EQ(player().GetStoryLevelInfo(1)->unLockLevelID, 4);
}

TEST_F(MissionPanelTest, WithoutTheFirstMechaThereAreNoGuideRowsAndNoRedDot) {
  player().playerInfo().firstSelectMechaID = 0;
  EnterMenu();
  // The check still reaches the record although no row shows it: once the rows are built below,
  // there is an award to claim.
  GuideMissionCheckManager::Instance().Check(GuideMissionType::BattleGuide, 1);
  EXPECT_TRUE(panel().guideMissionItemList.empty());
  EXPECT_FALSE(panel().IsHaveCanGetAwardItem());
  // Having no rows must not pass for having finished all of them.
  EXPECT_FALSE(panel().IsAccomplishAllGuideMission());
  // The rows come with the first show after the choice.
  player().playerInfo().firstSelectMechaID = 4;
  OpenPanel();
  EXPECT_EQ(panel().guideMissionItemList.size(), guides().size());
  EXPECT_TRUE(panel().IsHaveCanGetAwardItem());
}

TEST_F(MissionPanelTest, AClaimGrantsOnceAndItsAdvertOnceMore) {
  player().playerInfo().firstSelectMechaID = 4;
  EnterMenu();
  // Finishes guide mission 1 before the panel opens, so that its row is claimable and sorted to
  // the front.
  GuideMissionCheckManager::Instance().Check(GuideMissionType::BattleGuide, 1);
  OpenPanel();
  GuideMissionItem* row = GuideRow(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(panel().guideMissionItemList.front().get(), row);
  const int coins = player().Coin();
  row->OnGetButtonClick();
  EXPECT_EQ(player().Coin(), coins + 1200);
  EXPECT_EQ(guides()[0]->state, State::GetAward);
  EXPECT_EQ(manager()->Top()->selfPanelType, PanelType::SummonAwardPanel);
  // A second press of a claimed row gives nothing.
  row->OnGetButtonClick();
  EXPECT_EQ(player().Coin(), coins + 1200);

  // Closes the award panel that the claim put on top. Back on the missions panel, the claimed row
  // offers its advert.
  manager()->HidePanel();
  Settle();
  EXPECT_TRUE(row->hasAdGetAward);
  EXPECT_FALSE(panel().IsHaveGuideMissionGetAward());
  // Above the open rows with its advert, yet not every guide mission is done.
  EXPECT_EQ(panel().guideMissionItemList.front().get(), row);
  EXPECT_FALSE(panel().IsAccomplishAllGuideMission());

  // An advert that did not succeed pays nothing and leaves the offer standing, so the successful
  // one after it can still pay the second 1200.
  row->AdSuccess(false);
  EXPECT_EQ(player().Coin(), coins + 1200);
  row->AdSuccess(true);
  EXPECT_EQ(player().Coin(), coins + 2400);
  manager()->HidePanel();
  Settle();
  EXPECT_FALSE(row->hasAdGetAward);
  // With the advert used, nothing is left to collect and the row drops behind the unfinished ones.
  EXPECT_EQ(panel().guideMissionItemList.back().get(), row);
}

TEST_F(MissionPanelTest, ADownloadedProfileRepointsTheRowsAndTheRedDot) {
  player().playerInfo().firstSelectMechaID = 4;
  EnterMenu();
  OpenPanel();
  // The panel has been shown once, so its rows hold the old records. The replacement happens while
  // it is hidden and has to reach them without another show.
  manager()->HidePanel();
  Settle();
  ASSERT_FALSE(panel().IsHaveCanGetAwardItem());
  // The server's copy has the first guide mission done; the home screen asks before the panel shows again.
  Json json = Json::parse(ProfileText(player().playerData));
  // Entry 0 of the list is guide mission 1, the record behind GuideRow(1).
  json["guideMissionData"]["dataList"][0]["state"] = ToInt(State::Finish);
  json["guideMissionData"]["dataList"][0]["curCount"] = 1;
  ASSERT_TRUE(player().ReplaceProfile(json.dump()));
  EXPECT_TRUE(panel().IsHaveCanGetAwardItem());
  GuideMissionItem* row = GuideRow(1);
  ASSERT_NE(row, nullptr);
  // Compares the record itself, not its contents: a row left on the old object would show and
  // change data that is no longer in the profile.
  EXPECT_EQ(row->itemData, guides()[0]);
  for (const Ref<MissionItem>& daily : panel().missionItemList)
    EXPECT_EQ(daily->itemData, (*player().playerData.missionData->missionList)[daily->id - 1]);
  // Achievement rows have no fixed place in the record list, so it is enough that each one points
  // at some record of the new profile.
  for (const Ref<AchievementItem>& achievement : panel().achievementItemList) {
    const auto& records = *player().playerData.achievementData->dataList;
    EXPECT_NE(std::ranges::find(records, achievement->itemData), records.end());
  }
  // A claim now moves the new record, which is what gets saved.
  const int coins = player().Coin();
  row->OnGetButtonClick();
  EXPECT_EQ(player().Coin(), coins + 1200);
  EXPECT_EQ(guides()[0]->state, State::GetAward);
}

TEST_F(MissionPanelTest, EveryGuideMissionClaimedLeadsToTheDailyTab) {
  player().playerInfo().firstSelectMechaID = 4;
  EnterMenu();
  // Marked after EnterMenu, because the menu's load creates these records, and before OpenPanel,
  // which chooses the tab from them.
  for (const auto& record : guides()) record->state = State::GetAward;
  OpenPanel();
  EXPECT_TRUE(panel().IsAccomplishAllGuideMission());
  EXPECT_EQ(panel().CurMissionPanelType(), MissionPanelType::DayMission);
  EXPECT_TRUE(panel().dayMissionPage->activeSelf());
  EXPECT_FALSE(panel().guideMissionPage->activeSelf());
}

TEST_F(MissionPanelTest, TheStoryGoToOpensTheLastChapterAfterTheGameIsWon) {
  EnterMenu();
  auto& chapters = player().levelJson().storyLevelInfoList;
  chapters.clear();
  // Chapters 1 to 5 are cleared, with open level 10, and only chapter 5 is at difficulty 3.
  // Chapter 6 is the extra record at level 1. The go-to must pass over it and take both the
  // chapter and the difficulty from record 5.
  for (int chapter = 1; chapter <= 6; ++chapter) {
    auto record = std::make_shared<StoryLevelInfo>();
    record->chapterID = chapter;
    record->unLockLevelID = chapter == 6 ? 1 : 10;
    record->difficultType = chapter == 5 ? 3 : 1;
    chapters.push_back(record);
  }
  OpenPanel();
  panel().node()->SendMessage("EnterStoryLevelPanel");
  Settle();
  EXPECT_EQ(player().CurChapterId(), 5);
  EXPECT_EQ(player().CurDifficulty(), 3);
  EXPECT_EQ(player().CurLevelType(), 1);
  EXPECT_EQ(manager()->Top()->selfPanelType, PanelType::StoryLevelPanel);
  EXPECT_EQ(StoryLevelPanel::Instance->chapterID, 5);
  // The extra record stays.
  EXPECT_EQ(chapters.size(), 6u);
}

TEST_F(MissionPanelTest, EachKindOfWinFeedsItsOwnCounters) {
  player().playerInfo().firstSelectMechaID = 4;
  EnterMenu();
  const auto& daily = *player().playerData.missionData->missionList;
  auto dailyCount = [&](MissionType type) { return daily[ToInt(type) - 1]->curCount; };
  // Several achievements can count story levels, so the highest count among them is taken; 0 if
  // there is none.
  auto storyAchievement = [&] {
    int most = 0;
    for (const auto& record : *player().playerData.achievementData->dataList)
      if (record->type == ToInt(AchievementType::ChapterLevel)) most = std::max(most, record->curCount);
    return most;
  };
  struct Win {
    LevelType type;
    int chapter;
    MissionType counted;  // AccomplishAll: no daily mission counts it
  };
  // The story win has to stay first: the achievement count is expected to be 1 after every entry,
  // so it must be reached at once and not be raised by the later kinds.
  const Win wins[] = {
      {LevelType::Story, 1, MissionType::ChapterLevel},        {LevelType::Transcript, 1, MissionType::CoinLevel},
      {LevelType::Transcript, 2, MissionType::CharacterLevel}, {LevelType::Transcript, 3, MissionType::MechaLevel},
      {LevelType::Challenge, 0, MissionType::ExChanllenge},    {LevelType::PVP, 0, MissionType::AccomplishAll},
  };
  for (const Win& win : wins) {
    SCOPED_TRACE(fmt::format("{} chapter {}", EnumName(win.type), win.chapter));
    // Counts add up over the loop, so each win is measured against a snapshot taken just before
    // it.
    std::vector<int> before;
    for (const auto& record : daily) before.push_back(record->curCount);
    player().SetCurLevelType(ToInt(win.type));
    // Only story levels have a difficulty; the other kinds use 0 in that place.
    player().SetCurDifficulty(win.type == LevelType::Story ? 1 : 0);
    player().SetCurChapterId(win.chapter);
    player().SetCurLevelId(1);
    player().RecordLevelWin();
    // Leaves out the first record. Of the others, only the one named by the entry may grow: an
    // instance win in chapter 2 adds 1 to CharacterLevel and nothing elsewhere.
    for (size_t i = 1; i < daily.size(); ++i) {
      const bool counted = daily[i]->id == ToInt(win.counted);
      EXPECT_EQ(daily[i]->curCount, before[i] + (counted ? 1 : 0)) << "daily mission " << daily[i]->id;
    }
    EXPECT_EQ(storyAchievement(), 1) << "only the story win counts for the story achievements";
  }
  EXPECT_EQ(dailyCount(MissionType::Pvp), 0) << "the arena counts its fights when they start, not its wins";
}

}  // namespace
}  // namespace zenth
