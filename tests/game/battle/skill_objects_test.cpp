/*
 * Drives A1's skill objects against target dummies and checks when they hit, what ends them and
 * what remains afterwards. One test casts through the input queue; the others put objects straight
 * into the pool with a trigger parameter, then step frames or call the animator's callbacks by
 * hand. That parameter keeps the object reachable after the pool has taken it back, so its
 * recycled state can still be read. Stops and controls go through the actor manager and show up in
 * the pool's live count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/battle/actors/animator_manager.h"
#include "game/battle/skills/objects/a1_skill_objs.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

class SkillObjectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = MakePlayer();
  }

  /// Releases the object as the script's trigger would, for skill `skillId` of A1.
  std::shared_ptr<SkillObjTriggerParam> Release(const char* name, int skillId, int objIndex = 0) {
    auto param = std::make_shared<SkillObjTriggerParam>(name);
    param->m_ActorMarkID = player->actorMarkID;
    param->skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData("1", skillId);
    // The skill must exist in actor 1's configuration, because the lookup's result is dereferenced
    // here.
    param->recycleTime = param->skillConfigData->skillRecycleTime;
    param->objIndex = objIndex;
    param->m_pos = player->node()->Position();
    SkillObjPool::Instance->Release(param);
    return param;
  }
  SkillObjPool& pool() { return *SkillObjPool::Instance; }

  PlayerController* player = nullptr;
};

TEST_F(SkillObjectsTest, SkillOneFromItsScriptHitsWhatItMeetsAndLeavesNothingBehind) {
  TargetDummy* near = MakeEnemy({0, 0, 0.5f});
  // As deep as the first dummy but 0.6 to the side, which must put it out of reach.
  TargetDummy* aside = MakeEnemy({0.6f, 0, 0.5f});
  ActorManager::Instance().EnqueueInputType(player->actorMarkID, InputType::Skill1);
  Frames(2);
  ASSERT_EQ(player->curStateType, PlayerStateType::Skill);
  Frames(20);
  // Live at frame 22; by frame 62 the object must be gone, and its effects with it.
  EXPECT_EQ(pool().LiveCount(), 1u);
  Frames(40);
  EXPECT_EQ(near->hits, 1);
  EXPECT_GT(near->damage, 100);
  EXPECT_EQ(aside->hits, 0);
  EXPECT_EQ(pool().LiveCount(), 0u);
  EXPECT_EQ(GamePSPool::Instance->PlayingCount(), 0u);
}

TEST_F(SkillObjectsTest, StopsTakeBackObjectsThatHaveNotStartedWithoutTheirRecycle) {
  auto param = Release("A1Skill1Obj", 11);
  SkillObjBase* object = param->skillobj.get();
  ASSERT_TRUE(object);
  // No frame has passed since the release, so the object is taken back while it still waits to
  // start.
  ActorManager::Instance().StopAllSkill();
  EXPECT_EQ(pool().LiveCount(), 0u);
  EXPECT_FALSE(param->psTrans);
  Frames(3);
  EXPECT_TRUE(object->isRecycle);  // Never started: no caster, no effect, no hit.
  EXPECT_FALSE(object->node()->activeSelf());
}

TEST_F(SkillObjectsTest, AKillingHitStopsSkillTwoInsideItsOwnLoop) {
  TargetDummy* first = MakeEnemy({0, 0, 0.2f});
  TargetDummy* second = MakeEnemy({0.05f, 0, 0.3f});
  // The boss dies from the first hit: the battle stops every skill at once.
  first->onHit = [] { ActorManager::Instance().StopAllSkill(); };
  Release("A1Skill2Obj", 12);
  Frames(2);
  AnimatorEventMnager& events = *player->actor->m_AnimatorEventMrg;
  // The object hooks itself onto the clip event once it has started; without that the callback
  // below would have nothing to run.
  ASSERT_TRUE(events.Skill2Attack1Event);
  events.Skill2AttackOneCB();
  EXPECT_EQ(first->hits, 1);
  // It stands 0.1 deeper, and the same callback could still hit it if the loop went on after the
  // stop.
  EXPECT_EQ(second->hits, 0);
  EXPECT_FALSE(events.Skill2Attack1Event);
  events.Skill2AttackThreeCB();  // Later clip events of the stopped skill hit nothing.
  EXPECT_EQ(first->hits + second->hits, 1);
}

TEST_F(SkillObjectsTest, SkillThreeMissilesLandOnTheirPointsAcrossAPause) {
  std::vector<Vec3> points(5);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(A1Skill3Obj::LandingPoint(i, Vec3(0), 0, points[i]));
  // Ten pairs: no two landing points may lie within 0.2 of each other.
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) EXPECT_GT(Distance(points[i], points[j]), 0.2f);
  }
  EXPECT_NEAR(glm::length(points[3]), 0.7f, 1e-4f);

  // Index 1 gives both the enemy's place and the object's objIndex, so a hit shows that the
  // missile came down on its own point.
  TargetDummy* target = MakeEnemy(points[1]);
  auto param = Release("A1Skill3Obj", 13, 1);
  auto* missile = dynamic_cast<A1Skill3Obj*>(param->skillobj.get());
  Frames(3);
  GameData::Instance().SetIsPause(true);
  Frames(30);  // Engine time runs on; the flight does not.
  GameData::Instance().SetIsPause(false);
  EXPECT_EQ(target->knockDowns, 0);
  // Only 3 + 12 = 15 frames count as flight; had the 30 paused ones counted too, the knock-down
  // check above would already have failed.
  Frames(12);
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(target->knockDowns, 1);
  EXPECT_TRUE(missile->isRecycle);
  EXPECT_LT(Distance(missile->node()->Position(), points[1]), 0.12f);
}

TEST_F(SkillObjectsTest, SkillFourTicksAfterItsWindUpAndForgetsDestroyedObjects) {
  TargetDummy* inside = MakeEnemy({0, 0, 0.1f});
  TargetDummy* doomed = MakeEnemy({0.1f, 0, 0});
  Release("A1Skill4Obj", 14);
  Frames(2);
  EXPECT_TRUE(BattleCamera::IsBlurring());
  Frames(25);
  EXPECT_EQ(inside->hits, 0);  // The first second winds up.
  // Destroyed at frame 27, before the first tick, so the later ticks must cope with a target that
  // vanished inside the box.
  Destroy(doomed->node());
  Frames(20);
  EXPECT_GT(inside->hits, 0);
  EXPECT_EQ(inside->staggers, inside->hits);
  EXPECT_FALSE(BattleCamera::IsBlurring());
  Frames(60);
  EXPECT_EQ(pool().LiveCount(), 0u);
}

TEST_F(SkillObjectsTest, SkillFiveOutlastsItsCastersControlButNotItsRemoval) {
  TargetDummy* target = MakeEnemy({0, 0, 0.3f});
  auto param = Release("A1Skill5Obj", 15);
  Frames(2);
  // Control leaves this object live, while the stop for the same mark id further down takes it
  // back.
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  EXPECT_EQ(pool().LiveCount(), 1u);
  Frames(20);
  EXPECT_EQ(target->hits, 0);  // The blast waits 0.8 s.
  Frames(40);
  EXPECT_GE(target->hits, 3);  // The blast, then the fire it stands in.
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  EXPECT_EQ(pool().LiveCount(), 0u);
  EXPECT_TRUE(param->skillobj->isRecycle);
}

TEST_F(SkillObjectsTest, ASkillObjectsControlOfItsCasterRecyclesTheOthers) {
  Release("A1Skill1Obj", 11);
  Release("A1Skill5Obj", 15);
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);  // Before either started.
  EXPECT_EQ(pool().LiveCount(), 1u);
  Frames(2);
  // The name is checked because a count of 1 would also hold if the wrong object had stayed.
  EXPECT_EQ(pool().Records().front()->skillobjName, "A1Skill5Obj");
}

}  // namespace
}  // namespace zenth
