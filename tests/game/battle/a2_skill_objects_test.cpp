/*
 * Releases the skill objects of mecha 2 straight into the battle, steps the fixture's frames and
 * counts what the target dummies took. The timings rest on thirty frames to the second, with the
 * first frame after a release spent starting the object. Most tests go through Release and read
 * the live object back from the param it returns; the steering test instead queues a real skill
 * input, because it needs the player's own skill state. Checks come in pairs around a moment, one
 * just before it and one just after.
 */
#include <gtest/gtest.h>

#include "game/battle/actors/move_manager.h"
#include "game/battle/skills/objects/a2_skill_objs.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

class A2SkillObjectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = MakePlayer(2);
  }
  // Fills a release param for the player made in SetUp and hands it to the pool. The config is
  // looked up under "2", which has to match the mecha that SetUp makes. The pool sets
  // param->skillobj during the call, so callers may use it at once.
  std::shared_ptr<SkillObjTriggerParam> Release(const char* name, int skillId) {
    auto param = std::make_shared<SkillObjTriggerParam>(name);
    param->m_ActorMarkID = player->actorMarkID;
    param->skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData("2", skillId);
    param->recycleTime = param->skillConfigData->skillRecycleTime;
    param->psName = "FX_A2_04";
    param->m_pos = player->node()->Position();
    SkillObjPool::Instance->Release(param);
    return param;
  }
  PlayerController* player = nullptr;
};

TEST_F(A2SkillObjectsTest, TheSectorStrikeLandsOnceSixTenthsOfASecondAfterTheStart) {
  TargetDummy* enemy = MakeEnemy({0, 0, 0.3f});
  auto param = Release("A2Skill1Obj", 21);
  Frames(1 + 15);  // Half a second after the pass that starts it.
  EXPECT_EQ(enemy->hits, 0);
  // Now 21 frames after the starting pass, 0.7 s, so the hit has to fall between 0.5 s and 0.7 s.
  Frames(6);
  EXPECT_EQ(enemy->hits, 1);
  EXPECT_EQ(enemy->staggers, 1);
  // Runs the object out, with a limit of two seconds so that one which never recycles cannot hang
  // the test. A second hit anywhere in the rest of its life would show in the count below.
  for (int i = 0; i < 60 && !param->skillobj->isRecycle; ++i) Frames(1);
  EXPECT_EQ(enemy->hits, 1);
}

TEST_F(A2SkillObjectsTest, TheShellEndsAfterTimesZeroPlusOneHitsEvenOnOneTarget) {
  TargetDummy* first = MakeEnemy({0, 0.2f, 0.4f});
  TargetDummy* second = MakeEnemy({0.3f, 0.2f, 0.5f});
  auto param = Release("A2Skill2Obj", 22);
  Frames(1);  // It starts in the pass after its release.
  ASSERT_FALSE(param->skillobj->isRecycle);
  for (int i = 0; i < 60 && !param->skillobj->isRecycle; ++i) Frames(1);
  EXPECT_TRUE(param->skillobj->isRecycle);
  // While it still overlaps the enemy it has just hit, it hits it again: times[0] = 3 gives four hits.
  EXPECT_EQ(first->hits + second->hits, 4);
  // The sum is compared, not each enemy's share, since how the four hits split between the two is
  // left open.
  EXPECT_EQ(first->staggers + second->staggers, first->hits + second->hits);
}

TEST_F(A2SkillObjectsTest, MinesLeaveTheListWhenTheyGoBackAndTheBarrageOutlastsControl) {
  auto param = Release("A2Skill4Obj", 24);
  auto* barrage = dynamic_cast<A2Skill4Obj*>(param->skillobj.get());
  Frames(2);
  ASSERT_EQ(barrage->ProbeCount(), 1u);
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  EXPECT_FALSE(barrage->isRecycle);
  // With the two frames above this makes 62, about 2.07 s, well past the life of the first mine.
  // The bounds below then count the mines still out, not those laid so far.
  Frames(60);
  // Mines live 1.2 s: the early ones are back in the pool and off the list, whoever holds them now.
  EXPECT_LE(barrage->ProbeCount(), 4u);
  EXPECT_GE(barrage->ProbeCount(), 3u);
  // Stopping everything has to clear the barrage's own list as well as the pool's live objects;
  // the barrage pointer is still read after it has gone back.
  ActorManager::Instance().StopAllSkill();
  EXPECT_EQ(barrage->ProbeCount(), 0u);
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

TEST_F(A2SkillObjectsTest, TheSpinTicksAtOnceThenEveryTimesZeroUntilTimesOneIsSpent) {
  TargetDummy* enemy = MakeEnemy({0, 0, 0.3f});
  auto param = Release("A2Skill3Obj", 23);  // Ticks every 0.3 s for 2.2 s; the object lives 2.6 s.
  Frames(2);
  EXPECT_EQ(enemy->hits, 1) << "the first tick comes in the first update";
  // 67 frames less the starting one is 2.2 s. Ticks at 0, 0.3 and so on up to 2.1 make eight;
  // seven is allowed because a tick can slip by a frame when 0.3 s is summed from frame times.
  Frames(65);  // Just past the spin's end.
  const int ticks = enemy->hits;
  EXPECT_GE(ticks, 7);
  EXPECT_LE(ticks, 8);
  // 76 frames are about 2.53 s: after the spin's 2.2 s but before the object's 2.6 s, the one
  // window in which a late tick could be told from a recycled object.
  Frames(9);
  ASSERT_FALSE(param->skillobj->isRecycle);
  EXPECT_EQ(enemy->hits, ticks) << "no tick once the spin is over, though the object lives on";
}

TEST_F(A2SkillObjectsTest, TheSpinCarriesTheMechaWhereTheStickPointsUntilItStops) {
  MakeEnemy({0, 0, 0.3f});
  ActorManager& actors = ActorManager::Instance();
  actors.EnqueueInputType(player->actorMarkID, InputType::Skill3);
  // The press has to pass through the state machine first, so the wait ends when the actor may
  // move, or after a second.
  for (int i = 0; i < 30 && !actors.GetIsCanMoveActor(player->actorMarkID); ++i) Frames(1);
  ASSERT_EQ(player->curStateType, PlayerStateType::Skill);
  ASSERT_TRUE(actors.GetIsCanMoveActor(player->actorMarkID)) << "the spin has begun";
  MoveManager::Instance().Init(player->actorMarkID);
  actors.SetInputMove(player->actorMarkID, true);
  MoveManager::Instance().OnMove(Vec2(-1, 0));
  const Vec3 start = player->node()->Position();
  Frames(15);
  EXPECT_GT(Distance(player->node()->Position(), start), 0.1f) << "the stick steers the spinning mecha";
  Frames(90);
  EXPECT_FALSE(actors.GetIsCanMoveActor(player->actorMarkID)) << "the spin is over";
  // The stick was never let go, so standing still from here on shows that the end of the spin
  // stops the movement, not a lack of input.
  const Vec3 stopped = player->node()->Position();
  Frames(10);
  EXPECT_EQ(player->node()->Position(), stopped);
}

TEST_F(A2SkillObjectsTest, TheWaveWaitsASecondThenDragsWhatItMeetsAndBursts) {
  TargetDummy* target = MakeEnemy({0, 0, 0.5f});
  auto param = Release("A2Skill5Obj", 25);
  auto* wave = dynamic_cast<A2Skill5Obj*>(param->skillobj.get());
  // 28 frames are about 0.93 s, just short of the wave's one second of waiting.
  Frames(28);
  EXPECT_EQ(target->hits, 0);
  Frames(40);
  EXPECT_GE(target->hits, 1);
  Frames(30);
  EXPECT_TRUE(wave->isExplode);
  EXPECT_GE(target->hits, 2);  // The burst at its end.
}

}  // namespace
}  // namespace zenth
