/*
 * Checks the arena's rules as plain functions: whether an opponent list can be used, when entry
 * needs a ticket, how tickets return, how a round is settled, and which texts and rows are shown.
 * Times are passed in as arguments, so the limits are tested to the second without waiting. A run
 * goes through Enter, StartRound, SettleRound and RunIsOver, which share one PvpDataParam, and
 * ResetRun clears its figures. The two score tables are replaced through Use and forgotten at the
 * end.
 */
#include "game/online/arena_rules.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "game/data/profile_json.h"
#include "game/online/online_tables.h"

namespace zenth {
namespace {

using namespace arena_rules;

OpponentMatchParam ListOf(const std::string& text) { return ProfileFromText<OpponentMatchParam>(text); }

// The smallest entry that passes the check: a hero, a mecha and stats. A starGrade of 0 is
// accepted.
constexpr const char* kWhole =
    R"({"selCharacter":{"id":1},"selMecha":{"id":1,"starGrade":0},"totalProperty":{"Hp":100}})";

TEST(ArenaRules, AListIsUsableOnlyWhenEveryEntryCanFight) {
  auto known = [](int id) { return id >= 1 && id <= 8; };
  // fmt reads doubled braces as literal ones, and {0} inserts the same whole entry twice.
  const OpponentMatchParam whole = ListOf(fmt::format(R"({{"opList":[{0},{0}]}})", kWhole));
  EXPECT_TRUE(CheckOpData(&whole, known));
  EXPECT_FALSE(CheckOpData(nullptr, known));
  const OpponentMatchParam empty = ListOf(R"({"opList":[]})");
  EXPECT_FALSE(CheckOpData(&empty, known));
  // The second entry lacks a mecha, a hero, its stats; or names a mecha the game does not have.
  for (const char* second :
       {R"({"selCharacter":{"id":1},"totalProperty":{"Hp":1}})", R"({"selMecha":{"id":1},"totalProperty":{"Hp":1}})",
        R"({"selCharacter":{"id":1},"selMecha":{"id":1}})",
        R"({"selCharacter":{"id":1},"selMecha":{"id":77},"totalProperty":{"Hp":1}})"}) {
    // The first entry is whole, so the refusal can come only from the second; a check that stopped
    // at the first entry would pass these lists.
    const OpponentMatchParam list = ListOf(fmt::format(R"({{"opList":[{},{}]}})", kWhole, second));
    EXPECT_FALSE(CheckOpData(&list, known)) << second;
  }
}

// The limit is 18000 seconds, inclusive. The distance counts in both directions, so a stamp from
// the future, as after the clock is set back, also goes stale.
TEST(ArenaRules, TheOpponentCacheLastsFiveHoursEitherWay) {
  EXPECT_TRUE(IsOpponentCacheFresh(1000, 1000 + 18000));
  EXPECT_FALSE(IsOpponentCacheFresh(1000, 1000 + 18001));
  EXPECT_FALSE(IsOpponentCacheFresh(1000 + 18001, 1000));
}

TEST(ArenaRules, AChangeCountBelongsToTheDayOfItsStamp) {
  // Noon leaves room on both sides: an hour earlier is still the same date, and 86400 seconds
  // earlier is the day before.
  const std::int64_t today = DateTime::Parse("2026-03-10 12:00:00")->ToUnix();
  EXPECT_EQ(DayCount(10, today - 3600, today), 10);
  EXPECT_EQ(DayCount(10, today - 86400, today), 0);
}

// A paid entry lasts 7200 seconds from enterTS: 7199 seconds later it is still free and the run
// goes on, at 7200 a ticket is due.
TEST(ArenaRules, EntryDropsAnUnsettledRunAndChargesOncePerTwoHours) {
  PvpDataParam data;
  data.enterTS = 1000;
  data.round = 3;
  data.winRound = 2;
  data.addScore = 40;
  EXPECT_EQ(Enter(data, 1000 + 7199), EntryOutcome::Free);
  EXPECT_EQ(data.round, 3);
  EXPECT_EQ(Enter(data, 1000 + 7200), EntryOutcome::NeedTicket);
  // A fight still marked as running on entry means its round was never settled, so Enter clears
  // the run before it looks at the time.
  data.isFight = true;
  EXPECT_EQ(Enter(data, 1500),
            EntryOutcome::Free);  // the dropped run left no stamp, and 1500 s have not passed since 0
  EXPECT_EQ(data.round, 0);
  EXPECT_EQ(data.winRound, 0);
  EXPECT_EQ(data.addScore, 0);
  EXPECT_FALSE(data.isFight);
}

// TicketStep changes the tickets, the stamp and the target in place and returns whether the
// countdown is still running.
TEST(ArenaRules, TicketsComeBackOneAFrameUpToFive) {
  int tickets = 2, stamp = 1000;
  std::int64_t target = stamp + kRunSeconds;
  EXPECT_TRUE(TicketStep(tickets, stamp, target, 1000 + 7199));
  EXPECT_EQ(tickets, 2);
  // A long absence is caught up one ticket a frame.
  EXPECT_TRUE(TicketStep(tickets, stamp, target, 1000 + 30000));
  // The stamp moves on by one full period and not to the current time, so the rest of the absence
  // still counts: 1000, 8200, then 15400.
  EXPECT_EQ(tickets, 3);
  EXPECT_EQ(stamp, 1000 + 7200);
  EXPECT_TRUE(TicketStep(tickets, stamp, target, 1000 + 30000));
  EXPECT_EQ(tickets, 4);
  // The fifth ticket fills the stock, so the countdown ends and the stamp goes back to 0, although
  // 30000 seconds would cover a fourth period.
  EXPECT_FALSE(TicketStep(tickets, stamp, target, 1000 + 30000));
  EXPECT_EQ(tickets, 5);
  EXPECT_EQ(stamp, 0);
}

TEST(ArenaRules, ARoundSettlesTheRecordAndItsAward) {
  // In order: token, vitality, score for a win and score for a loss.
  const AwardRow row{30, 5, 40, -20};
  PvpDataParam data;
  data.winCount = 2;
  StartRound(data);
  EXPECT_TRUE(data.isFight);
  RoundAward won = SettleRound(data, true, row);
  EXPECT_EQ(won.token, 30);
  EXPECT_EQ(won.vitality, 5);
  EXPECT_EQ(won.score, 40);
  EXPECT_FALSE(data.isFight);
  // winCount is a streak that continues from earlier runs, here from 2, while winRound counts only
  // this run.
  EXPECT_EQ(data.winCount, 3);
  EXPECT_EQ(data.winRound, 1);
  EXPECT_EQ(data.fightCount, 1);
  EXPECT_FALSE(RunIsOver(data, true));
  StartRound(data);
  RoundAward lost = SettleRound(data, false, row);
  EXPECT_EQ(lost.token, 0);
  EXPECT_EQ(lost.score, -20);
  EXPECT_EQ(data.winCount, 0);
  // 40 - 20 = 20: the run's score takes the loss into account, while its tokens stay at 30.
  EXPECT_EQ(data.addScore, 20);
  EXPECT_EQ(data.addToken, 30);
  EXPECT_TRUE(RunIsOver(data, false));
  // 10 - 20 would be negative; the weekly score stops at 0.
  EXPECT_EQ(NewWeeklyScore(10, -20), 0);
  // Five rounds complete a run even when the last one was won.
  data.round = 5;
  EXPECT_TRUE(RunIsOver(data, true));
  EXPECT_EQ(ShownRound(6), 5);
  ResetRun(data);
  EXPECT_EQ(data.round, 0);
  EXPECT_EQ(data.addToken, 0);
  // The lifetime number of wins survives the reset of the run.
  EXPECT_EQ(data.winTotalCount, 1);
}

TEST(ArenaRules, FinalTitleAndSettlementNames) {
  EXPECT_EQ(FinalTitleSprite(5), "wls");
  EXPECT_EQ(FinalTitleSprite(2), "js");
  EXPECT_EQ(SettlementLevelName(0), "铜级");
  EXPECT_EQ(SettlementLevelName(1), "铜级");
  EXPECT_EQ(SettlementLevelName(3), "金级");
  EXPECT_EQ(SettlementLevelName(4), "大师");
}

TEST(ArenaRules, TheOpponentFightsWithItsStoredRecord) {
  OpponentMatchItemParam op = ProfileFromText<OpponentMatchItemParam>(
      R"({"selMecha":{"id":4,"starGrade":0,"skillGradeArr":[3,0,2]},"totalProperty":{"Hp":150,"Atk":9}})");
  // A stored star of 0 is raised to 1, the lowest star an opponent fights with.
  EXPECT_EQ(OpponentStarGrade(op), 1);
  EXPECT_EQ(OpponentSkillLockStr(op), "3|0|2");
  const MechaTotalProperty property = OpponentProperty(op, 20);
  // The factor of 20 applies to Hp alone: 150 x 20 = 3000, while the attack stays at 9.
  EXPECT_FLOAT_EQ(property.Hp, 3000);
  EXPECT_FLOAT_EQ(property.Atk, 9);
}

TEST(ArenaRules, OwnPlaceAndRowTexts) {
  SelfScoreRankDataParam top;
  top.scoreLevel = 4;
  top.selfRank = 12;
  top.percent = 0.0734f;
  // At score level 4 the percentage is shown beside the rank, and the flag decides which comes
  // first; at level 3 only the rank is shown.
  EXPECT_EQ(SelfPlaceText(top, true), "7%\n12");
  EXPECT_EQ(SelfPlaceText(top, false), "12\n7%");
  top.scoreLevel = 3;
  EXPECT_EQ(SelfPlaceText(top, true), "12");
  EXPECT_EQ(RankRowSprite(1), "paiwei-1");
  EXPECT_EQ(RankRowSprite(3), "paiwei-3");
  EXPECT_EQ(RankRowSprite(7), "paiwei-4");
  EXPECT_EQ(GeneralNumber(1234.5), "1234.5");
  EXPECT_EQ(GeneralNumber(45000), "45000");
}

// MaxScore works as the score at which a level begins: 100 is already level 2, and 599 is still
// level 3.
TEST(ArenaTables, LevelsByScoreAndAwardRows) {
  const PvpScoreLevelData& levels =
      PvpScoreLevelData::Use("Id,MaxScore,IconName,LevelName\n1,0,a,A\n2,100,b,B\n3,300,c,C\n4,600,d,D\n");
  EXPECT_EQ(levels.GetLevelByScore(50), 1);
  EXPECT_EQ(levels.GetLevelByScore(100), 2);
  EXPECT_EQ(levels.GetLevelByScore(599), 3);
  EXPECT_EQ(levels.GetLevelByScore(700), 4);
  // The last level has no next one, so it answers with its own 600.
  EXPECT_EQ(levels.GetNextLevelScore(4), 600);
  EXPECT_EQ(levels.GetMaxScore(9), 0);
  PvpScoreLevelData::Use("Id,MaxScore,IconName,LevelName\n1,10,a,A\n");
  // 5 lies below the first row's 10, and the lowest level is returned all the same. The new table
  // is read through Instance() because levels was bound to the earlier one.
  EXPECT_EQ(PvpScoreLevelData::Instance().GetLevelByScore(5), 1);
  PvpScoreLevelData::Forget();
  const PvpAwardData& awards =
      PvpAwardData::Use("Id,ScoreLevel,Round,Token,Strengh,WinScore,FailScore\n1,1,1,1,1,1,0\n2,4,5,9,9,9,-9\n");
  EXPECT_EQ(awards.GetIDByLevelRound(4, 5), 2);
  // No row matches level 3 and round 5, so the lookup falls back to the first row.
  EXPECT_EQ(awards.GetIDByLevelRound(3, 5), 1);
  PvpAwardData::Forget();
}

}  // namespace
}  // namespace zenth
