/*
 * Checks the shared battle state: which writes notify listeners, and what a new battle's Init
 * clears or keeps. Every test gets a fresh instance, and its listeners are tied to a node.
 */
#include "game/battle/level/game_data.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/battle_pause.h"

namespace zenth {
namespace {

class GameDataTest : public testing::Test {
 protected:
  GameDataTest() {
    // Init keeps the tutorial flags, so without a new instance a flag set by one test would reach
    // the next.
    GameData::ResetInstance();
    data().Init();
  }
  ~GameDataTest() override { GameData::ResetInstance(); }
  static GameData& data() { return GameData::Instance(); }

  Runtime runtime;
  Node* owner = Node::Create("Listener");
};

TEST_F(GameDataTest, SettersNotifyOnEveryWriteAndTheEndOnlyWhenSet) {
  std::vector<bool> pauses;
  int ends = 0;
  data().GamePauseChangeEvent.Add(owner, [&](bool paused) { pauses.push_back(paused); });
  data().GameEndEvent.Add(owner, [&] { ++ends; });
  data().SetIsPause(true);
  // Writing the same value again still notifies, so a listener must cope with repeated pauses.
  data().SetIsPause(true);
  EXPECT_EQ(pauses, (std::vector<bool>{true, true}));
  EXPECT_TRUE(BattlePause::IsPaused()) << "the battle timers read the same flag";
  data().SetIsGameEnd(false);
  EXPECT_EQ(ends, 0);
  data().SetIsGameEnd(true);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameDataTest, InitDropsTheLastBattleButKeepsTheTutorialFlags) {
  int counts = 0;
  data().MonsterCountChangeEvent.Add(owner, [&](int) { ++counts; });
  data().SetMonsterCount(4);
  data().SetCollectCoinCount(12);
  data().isShowAttackGuide = true;
  data().rebornCount = 2;
  data().SetIsAutoBattle(true);
  data().Init();
  // The count of 1 below comes from the write before Init. This write would make it 2 if the
  // subscription had survived.
  data().SetMonsterCount(3);
  EXPECT_EQ(counts, 1) << "the old subscriber hears nothing";
  EXPECT_EQ(data().CollectCoinCount(), 0);
  EXPECT_EQ(data().rebornCount, 0);
  EXPECT_FALSE(data().IsAutoBattle());
  EXPECT_TRUE(data().isShowAttackGuide);
}

}  // namespace
}  // namespace zenth
