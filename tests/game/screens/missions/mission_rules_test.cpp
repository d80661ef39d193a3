/*
 * Checks the missions panel's decisions as plain functions: row order, advert offers, row texts,
 * claim states, the go-to chapter, the interstitial count and the tab layout. They take values and
 * return results, so a counter such as the interstitial one has to be handed back in by the
 * caller. The last test instead compares the shipped mission table with the panel's methods.
 */
#include "game/screens/missions/mission_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/missions.h"
#include "game/screens/missions/mission_panel.h"

namespace zenth {
namespace {

using namespace mission_rules;

TEST(MissionRules, ClaimableFirstThenOpenAdvertsThenUnfinishedThenClaimed) {
  // The fields are state, whether the advert is still open, and id. Row d has the smallest id and
  // still comes last, since the id only breaks ties.
  const RowOrder a{kGetAward, true, 1}, b{kUnFinish, false, 2}, c{kCanGet, false, 5}, d{kGetAward, false, 0};
  std::vector<RowOrder> rows = {a, b, c, d};
  std::ranges::sort(rows, SortsBefore);
  std::vector<int> ids;
  for (const RowOrder& row : rows) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{5, 1, 2, 0}));
  // Ties go by id, and a row is never before itself.
  EXPECT_LT(Compare({kUnFinish, false, 3}, {kUnFinish, false, 7}), 0);
  EXPECT_EQ(Compare(b, b), 0);
}

TEST(MissionRules, AClaimedRowOffersTheAdvertUntilItsIdIsUsed) {
  EXPECT_TRUE(OffersAdReclaim(kGetAward, 3, {1, 2}));
  // The list holds the ids whose advert has been used; only a claimed row that is not in it gets
  // the offer.
  EXPECT_FALSE(OffersAdReclaim(kGetAward, 3, {3}));
  EXPECT_FALSE(OffersAdReclaim(kCanGet, 3, {}));
  EXPECT_FALSE(OffersAdReclaim(kUnFinish, 3, {}));
}

TEST(MissionRules, TextsOfARow) {
  // Each N in the text is replaced, not just the first.
  EXPECT_EQ(FillTarget("击败N个敌人，再击败N个", 5), "击败5个敌人，再击败5个");
  EXPECT_EQ(FillTarget("完成第一场战斗", 5), "完成第一场战斗");
  EXPECT_EQ(ProgressText(3, 5), "3/5");
  EXPECT_FLOAT_EQ(ProgressValue(3, 6), 0.5f);
  EXPECT_FLOAT_EQ(ProgressValue(9, 6), 1.0f);
  // A target of 0 counts as full, which avoids dividing by zero; 9 of 6 is capped at 1 as well.
  EXPECT_FLOAT_EQ(ProgressValue(0, 0), 1.0f);
}

TEST(MissionRules, AllGuideMissionsClaimedOnlyWhenEveryBuiltRowIs) {
  // A false first argument decides alone, even with all rows claimed. An empty list is not
  // finished either.
  EXPECT_FALSE(AllClaimed(false, {kGetAward, kGetAward}));
  EXPECT_FALSE(AllClaimed(true, {}));
  // A claimed row with its advert open sorts above the unfinished ones: the top row alone does not tell.
  EXPECT_FALSE(AllClaimed(true, {kGetAward, kUnFinish, kUnFinish}));
  EXPECT_FALSE(AllClaimed(true, {kGetAward, kCanGet}));
  EXPECT_TRUE(AllClaimed(true, {kGetAward, kGetAward, kGetAward}));
  EXPECT_TRUE(AnyClaimable({kGetAward, kCanGet}));
  EXPECT_FALSE(AnyClaimable({kGetAward, kUnFinish}));
  EXPECT_FALSE(AnyClaimable({}));
}

TEST(MissionRules, TheStoryGoToStopsAtTheLastChapter) {
  // Winning the last chapter adds a record for a chapter after it, which has no levels.
  EXPECT_EQ(StoryGoToChapter(6, 5), 5);
  EXPECT_EQ(StoryGoToChapter(5, 5), 5);
  EXPECT_EQ(StoryGoToChapter(2, 5), 2);
  // 0 is raised to 1, so the result stays between 1 and the last chapter.
  EXPECT_EQ(StoryGoToChapter(0, 5), 1);
}

TEST(MissionRules, EverySecondClaimOfAKindAsksForAnInterstitial) {
  const InterstitialStep first = CountInterstitial(0, true, true);
  EXPECT_TRUE(first.touched);
  EXPECT_EQ(first.value, 1);
  EXPECT_FALSE(first.show);
  // The first call's value goes back in: 1 reaches the second claim, which shows the advert and
  // resets the count to 0.
  const InterstitialStep second = CountInterstitial(first.value, true, true);
  EXPECT_EQ(second.value, 0);
  EXPECT_TRUE(second.show);
  // Starts from 1, where a counted claim would show the advert. If either flag is false, the count
  // must come back unchanged, so such a claim does not use up the turn.
  for (const auto& [ad, channel] : {std::pair{false, true}, {true, false}, {false, false}}) {
    const InterstitialStep other = CountInterstitial(1, ad, channel);
    EXPECT_FALSE(other.touched);
    EXPECT_FALSE(other.show);
    EXPECT_EQ(other.value, 1);
  }
}

TEST(MissionRules, TheTabRowFollowsTheGuideMissions) {
  // The two functions place the row one unit apart, -723 and -722, so neither can stand in for the
  // other here.
  EXPECT_EQ(TabRowOfShow(true).pos, Vec3(-723, 23, 0));
  EXPECT_FALSE(TabRowOfShow(true).guideTabShown);
  EXPECT_EQ(TabRowOfShow(false).pos, Vec3(-453, 23, 0));
  EXPECT_TRUE(TabRowOfShow(false).guideTabShown);
  EXPECT_EQ(TabRowOfGuideMissions(true).pos, Vec3(-722, 23, 0));
  EXPECT_FALSE(TabRowOfGuideMissions(true).guideTabShown);
  // Once the guide missions are done their page 0 is skipped and page 1 opens first.
  EXPECT_EQ(FirstPageIndex(true), 1);
  EXPECT_EQ(FirstPageIndex(false), 0);
}

TEST(MissionTables, EveryDailyMissionLeadsToAGoToOfThePanel) {
  const MissionData& table = MissionData::Instance();
  ASSERT_GT(table.GetDataRow(), 0);
  for (int id = 1; id <= table.GetDataRow(); ++id) {
    const std::string event = table.GetEvent(id);
    // A mission may have no go-to; only names that are present must resolve.
    if (event.empty()) continue;
    // The table names the method as text, so renaming it in the panel still compiles and only
    // shows up here, as a null lookup.
    EXPECT_NE(MissionPanel::StaticType().FindMethod(event), nullptr) << "mission " << id << ": " << event;
  }
}

}  // namespace
}  // namespace zenth
