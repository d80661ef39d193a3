#include "game/screens/levels/challenge_rules.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/battle/level/monster_data.h"
#include "game/data/tables.h"
#include "game/screens/development/show/show_rules.h"
#include "game/screens/levels/boss_show_area.h"

namespace zenth {
namespace {

using namespace challenge_rules;

TEST(ChallengeRules, LadderShowsBeatenOpenAndLocked) {
  struct Case {
    int index, unlockLevel;
    bool tabOpen, locked, beaten;
  };
  const Case cases[] = {
      {0, 3, true, false, true},   // before the open rung: beaten today
      {1, 3, true, false, true},   //
      {2, 3, true, false, false},  // the open rung, position 3
      {3, 3, true, true, false},   // after it: locked
      {0, 1, true, false, false},  // a fresh ladder opens its first rung only
      {1, 1, true, true, false},   //
      {0, 1, false, true, false},  // a closed tab locks everything
      {1, 3, false, true, true},   // and a beaten rung stays beaten
  };
  for (const Case& c : cases) {
    const LadderEntry entry = LadderEntryState(c.index, c.unlockLevel, c.tabOpen);
    EXPECT_EQ(entry.locked, c.locked) << c.index << " of " << c.unlockLevel;
    EXPECT_EQ(entry.beaten, c.beaten) << c.index << " of " << c.unlockLevel;
  }
}

TEST(ChallengeRules, TodaysStatsAreTakenWhenMissingOrEmpty) {
  EXPECT_TRUE(NeedsFreshStats(Nullable<MechaTotalProperty>()));
  MechaTotalProperty stats;
  stats.Hp = 1;
  EXPECT_TRUE(NeedsFreshStats(Nullable<MechaTotalProperty>(stats)));
  stats.Hp = 2400;
  EXPECT_FALSE(NeedsFreshStats(Nullable<MechaTotalProperty>(stats)));
}

TEST(ChallengeRules, OneModelPerBossReached) {
  const std::vector<std::string> names = {"A1", "A2", "A1", "B1", "B2"};
  // Two rungs with the same boss share one model; bosses past the ladder's open rung are not built.
  EXPECT_EQ(BossModelRows(names, 4), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(BossModelRows(names, 1), (std::vector<int>{0}));
  EXPECT_EQ(BossModelRows(names, 99), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_TRUE(BossModelRows({}, 3).empty());
}

TEST(ChallengeRules, ShowTapsTheSavedPickOnlyWhenOwnedAndFree) {
  const std::vector<int> owned = {1, 4, 7};
  EXPECT_EQ(ShownPick(owned, 4), 1);
  // A saved mecha that is not owned leaves nothing picked, so the start stays grey.
  EXPECT_EQ(ShownPick(owned, 2), std::nullopt);
  EXPECT_EQ(ShownPick(owned, 7, {7}), std::nullopt);
  EXPECT_EQ(ShownPick({}, 1), std::nullopt);
}

TEST(ChallengeRules, TheFightLoadsTheSceneOfItsFullLevelId) {
  EXPECT_EQ(ChallengeSceneName(3001), "Scene3001");
  EXPECT_EQ(ChallengeSceneName(3010), "Scene3010");
}

TEST(ChallengeRules, TheBossModelIsThePrefabOfItsMechaRow) {
  ChallengeLevelData::Use("Id,LevelBossId\n1,Boss1\n2,Boss2\n3,Boss9\n4,\n");
  LevelBossData::Use("Id,ActorId\nBoss1,2\nBoss2,x\n");
  MechaData::Use("Id,MechaPrefabName\n2,A2\n");
  EXPECT_EQ(BossModelName("1"), "A2");
  EXPECT_EQ(BossModelName("2"), "") << "an actor id that is no mecha row shows no model";
  EXPECT_EQ(BossModelName("3"), "") << "a boss without a stat row";
  EXPECT_EQ(BossModelName("4"), "");
  ChallengeLevelData::Forget();
  LevelBossData::Forget();
  MechaData::Forget();
}

TEST(ChallengeRules, ADragTurnsTheBossOneDegreeAPixel) {
  EXPECT_FLOAT_EQ(DragYaw(0, 100, 190), -90);
  EXPECT_FLOAT_EQ(DragYaw(30, 100, 40), 90);
}

}  // namespace
}  // namespace zenth
