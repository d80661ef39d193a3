/*
 * Checks the rules that steer and judge a campaign run: reading its options, choosing the next
 * level, skipping to the next morning, and comparing the finished record with its goals. Level ids
 * link most of the tests: the last digit runs from 1 to 9 within a chapter and the tens digit is
 * the chapter, from 1111 to 1159. A result of 0 stands for no level. The goal tests share one
 * record that meets every goal and change copies of it, so a failure points at the changed value.
 */
#include "game/screens/levels/campaign_rules.h"

#include <set>

#include <gtest/gtest.h>

namespace zenth {
namespace {

using namespace campaign_rules;

TEST(CampaignOptions, ReadTheDaysTheModesAndTheLastLevel) {
  std::string error;
  const std::vector<std::string> none;
  const std::optional<Options> plain = ParseOptions(none, error);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->days, 14);
  EXPECT_TRUE(plain->upgrades);
  EXPECT_EQ(plain->lastLevel, 1159);
  EXPECT_FALSE(plain->check);

  const std::vector<std::string> all{"3", "--no-upgrades", "--until", "1119", "--check"};
  const std::optional<Options> given = ParseOptions(all, error);
  ASSERT_TRUE(given);
  EXPECT_EQ(given->days, 3);
  EXPECT_FALSE(given->upgrades);
  EXPECT_EQ(given->lastLevel, 1119);
  EXPECT_TRUE(given->check);

  // In order: zero days, a second day count, a missing value, level 0 of a chapter, a sixth
  // chapter, an id outside the 11xx range, an unknown flag, and a number with trailing letters.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"0"},
                                                                                   {"3", "4"},
                                                                                   {"--until"},
                                                                                   {"--until", "1110"},
                                                                                   {"--until", "1161"},
                                                                                   {"--until", "1211"},
                                                                                   {"-x"},
                                                                                   {"3days"}}) {
    // Without this, the message from the previous bad input would satisfy the check below even if
    // this one set none.
    error.clear();
    EXPECT_FALSE(ParseOptions(bad, error)) << bad.front();
    EXPECT_FALSE(error.empty());
  }
}

TEST(CampaignLevels, RunThroughTheFiveChaptersInOrder) {
  EXPECT_EQ(SimpleLevel(0), 1111);
  EXPECT_EQ(SimpleLevel(8), 1119);
  EXPECT_EQ(SimpleLevel(9), 1121);
  EXPECT_EQ(SimpleLevel(kSimpleLevels - 1), 1159);

  std::set<int> cleared;
  // The set is captured by reference, so each call sees what has been cleared or erased since the
  // last one.
  const auto next = [&] { return NextSimpleLevel([&](int level) { return cleared.contains(level); }); };
  EXPECT_EQ(next(), 1111);
  for (int i = 0; i < 9; ++i) cleared.insert(SimpleLevel(i));
  EXPECT_EQ(next(), 1121);
  // A gap is played before anything after it.
  cleared.erase(1115);
  cleared.insert(1121);
  EXPECT_EQ(next(), 1115);
  for (int i = 0; i < kSimpleLevels; ++i) cleared.insert(SimpleLevel(i));
  EXPECT_EQ(next(), 0);

  EXPECT_EQ(PreviousSimpleLevel(1111), 0);
  EXPECT_EQ(PreviousSimpleLevel(1117), 1116);
  // Stepping back over a chapter border skips 1120, which is not a level: index 9 is 1121 and
  // index 8 is 1119.
  EXPECT_EQ(PreviousSimpleLevel(1121), 1119);
  EXPECT_EQ(PreviousSimpleLevel(1211), 0);
}

TEST(CampaignLevels, ClearedByTheChaptersProgress) {
  // The second value is the open level and the third the difficulty. An open level is not yet
  // cleared, so with 4 open, 3 counts as cleared and 4 does not.
  const StoryLevelInfo atFour{1, 4, 1}, harder{1, 1, 2};
  EXPECT_FALSE(SimpleCleared(nullptr, 1));
  EXPECT_TRUE(SimpleCleared(&atFour, 3));
  EXPECT_FALSE(SimpleCleared(&atFour, 4));
  // A chapter past Simple has all nine behind it, though its level counter starts again.
  EXPECT_TRUE(SimpleCleared(&harder, 9));
}

TEST(CampaignNights, EndOnTheNextMorning) {
  const DateTime evening{2026, 3, 14, 21, 30, 0}, morning{2026, 3, 14, 8, 0, 0}, newYear{2026, 12, 31, 23, 0, 0};
  // From 21:30 to 9:00 is 11.5 hours, or 41400 seconds. The 8:00 case below waits 25 hours, not
  // one.
  EXPECT_EQ(evening.AddSeconds(SecondsToNextMorning(evening)), (DateTime{2026, 3, 15, 9, 0, 0}));
  // Early in the morning it is still the next day's morning: the day's stamina is spent.
  EXPECT_EQ(morning.AddSeconds(SecondsToNextMorning(morning)), (DateTime{2026, 3, 15, 9, 0, 0}));
  EXPECT_EQ(newYear.AddSeconds(SecondsToNextMorning(newYear)), (DateTime{2027, 1, 1, 9, 0, 0}));
}

RunRecord GoodRun() {
  RunRecord run;
  // Four levels a day puts the last one, index 44, on day 1 + 44 / 4 = 12, which matches the run's
  // day count and stays within the default 14. Attempts cycle through 1, 2 and 3.
  for (int i = 0; i < kSimpleLevels; ++i) run.levels.push_back({SimpleLevel(i), 1 + i / 4, 1 + i % 3, 90, 1000, true});
  run.days = 12;
  run.secondMechaReachDay = 2;
  return run;
}

TEST(CampaignGoals, AGoodRunMeetsThemAll) { EXPECT_TRUE(UnmetGoals(GoodRun(), Options{}).empty()); }

// Each case spoils a fresh copy in one respect and expects exactly one unmet goal, so a miss
// reported twice fails as well. The stopped run both lacks its last level and names it, yet counts
// once.
TEST(CampaignGoals, EachMissedGoalIsNamed) {
  const Options options;
  struct Case {
    const char* what;
    std::function<void(RunRecord&)> spoil;
  } cases[] = {
      {"stopped", [](RunRecord& run) { run.levels.pop_back(), run.stoppedAt = 1159; }},
      {"too many attempts", [](RunRecord& run) { run.levels[3].attempts = 6; }},
      {"too short", [](RunRecord& run) { run.levels[0].seconds = 45; }},
      {"too long", [](RunRecord& run) { run.levels[40].seconds = 250; }},
      {"late second mecha", [](RunRecord& run) { run.secondMechaReachDay = 4; }},
      {"no second mecha", [](RunRecord& run) { run.secondMechaReachDay = 0; }},
  };
  for (const Case& c : cases) {
    RunRecord run = GoodRun();
    c.spoil(run);
    EXPECT_EQ(UnmetGoals(run, options).size(), 1u) << c.what;
  }
}

TEST(CampaignGoals, AShortRunJudgesOnlyWhatItPlayed) {
  Options options;
  options.lastLevel = 1119;
  RunRecord run = GoodRun();
  run.levels.resize(9);
  run.days = 2;
  // A missing second mecha is a miss in a full run, but not in one that ends with the first
  // chapter.
  run.secondMechaReachDay = 0;
  EXPECT_TRUE(UnmetGoals(run, options).empty());
}

// Without upgrades the goal is reversed: the run has to get stuck. Stopping at 1126, in chapter 2,
// is accepted; 1133 is too far, and 0 means nothing stopped the player.
TEST(CampaignGoals, APlayerWhoNeverUpgradesIsStoppedInTheFirstTwoChapters) {
  Options options;
  options.upgrades = false;
  RunRecord run;
  run.stoppedAt = 1126;
  EXPECT_TRUE(UnmetGoals(run, options).empty());
  run.stoppedAt = 1133;
  EXPECT_EQ(UnmetGoals(run, options).size(), 1u);
  run.stoppedAt = 0;
  EXPECT_EQ(UnmetGoals(run, options).size(), 1u);
}

TEST(CampaignLines, ShowTheLevelTheDayAndTheBattle) {
  // The day is padded to two places so that lines align, and 95.4 seconds prints as 95. A level
  // that was not cleared shows no battle time.
  EXPECT_EQ(LevelLine({1123, 2, 3, 95.4f, 5120, true}), "1123  day  2  attempts 3  battle  95 s  fight value 5120");
  EXPECT_EQ(LevelLine({1123, 12, 8, 0, 5120, false}), "1123  day 12  attempts 8  not cleared  fight value 5120");
  RunRecord run = GoodRun();
  run.secondMechaBuiltDay = 3;
  const std::string summary = Summary(run);
  EXPECT_NE(summary.find("cleared 45 of 45"), std::string::npos) << summary;
  // Every battle in the good run takes 90 seconds, so the shortest and the longest are equal.
  EXPECT_NE(summary.find("battles of 90 to 90 s"), std::string::npos) << summary;
  EXPECT_NE(summary.find("within reach on day 2, built on day 3"), std::string::npos) << summary;
}

}  // namespace
}  // namespace zenth
