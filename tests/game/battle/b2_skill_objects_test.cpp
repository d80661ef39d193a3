/*
 * Releases the skill objects of mecha 5 straight into SkillObjPool and follows them through hits,
 * hiding and the double that one of them summons. The double is a full actor with its own mark in
 * ActorManager, but its life hangs on the object that made it. The tests therefore end either side
 * first and count the actors that remain.
 */
#include <gtest/gtest.h>

#include "game/battle/skills/objects/b2_skill_objs.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

class B2SkillObjectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = MakePlayer(5);
  }
  std::shared_ptr<SkillObjTriggerParam> Release(const char* name, int skillId) {
    auto param = std::make_shared<SkillObjTriggerParam>(name);
    param->m_ActorMarkID = player->actorMarkID;
    param->skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData("5", skillId);
    // Takes the life span from the configuration, so these objects end as they do for a real cast.
    param->recycleTime = param->skillConfigData->skillRecycleTime;
    param->psName = "FX_B2_05";
    param->m_pos = player->node()->Position();
    SkillObjPool::Instance->Release(param);
    return param;
  }
  PlayerController* player = nullptr;
};

TEST_F(B2SkillObjectsTest, TheDoubleFightsOnThroughTheCastersControlAndGoesWithTheSkill) {
  auto param = Release("B2Skill5Obj", 55);
  Frames(2);
  auto* summon = dynamic_cast<B2Skill5Obj*>(param->skillobj.get());
  ControllerBase* other = summon->Double();
  ASSERT_TRUE(other);
  // Copied, since the mark is still looked up after the double is gone.
  const std::string mark = other->actorMarkID;
  EXPECT_EQ(ActorManager::Instance().GetRoleType(mark), RoleType::Other);
  EXPECT_FLOAT_EQ(other->allDamageBasePercent, 0.6f);
  // Control of the caster leaves the summoned double standing, while stopping the caster's skills
  // removes it.
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  EXPECT_TRUE(ActorManager::Instance().GetActor(mark));
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  EXPECT_FALSE(ActorManager::Instance().GetActor(mark));
  Frames(2);
}

TEST_F(B2SkillObjectsTest, TwoDoublesFightAtOnceAndEachGoesWithItsOwnObject) {
  auto first = Release("B2Skill5Obj", 55);
  Frames(2);
  auto second = Release("B2Skill5Obj", 55);
  Frames(2);
  ControllerBase* one = dynamic_cast<B2Skill5Obj*>(first->skillobj.get())->Double();
  ControllerBase* two = dynamic_cast<B2Skill5Obj*>(second->skillobj.get())->Double();
  ASSERT_TRUE(one && two);
  const std::string oneMark = one->actorMarkID, twoMark = two->actorMarkID;
  EXPECT_NE(oneMark, twoMark);
  // The player and two doubles. Each object must remember its own double, as recycling the first
  // may not touch the second.
  EXPECT_EQ(ActorManager::Instance().Count(), 3u);
  first->skillobj->Recycle();
  EXPECT_FALSE(ActorManager::Instance().GetActor(oneMark));
  EXPECT_TRUE(ActorManager::Instance().GetActor(twoMark));
  ActorManager::Instance().StopAllSkill();
  EXPECT_FALSE(ActorManager::Instance().GetActor(twoMark));
  Frames(2);
}

TEST_F(B2SkillObjectsTest, ADoubleThatIsGoneAlreadyIsNotRemovedAgain) {
  auto param = Release("B2Skill5Obj", 55);
  Frames(2);
  auto* summon = dynamic_cast<B2Skill5Obj*>(param->skillobj.get());
  ASSERT_TRUE(summon->Double());
  summon->Double()->Destory();
  Frames(1);
  // Double() gives null once its actor was removed from elsewhere, so ask again after each frame
  // instead of keeping the pointer.
  EXPECT_FALSE(summon->Double());
  ActorManager::Instance().StopAllSkill();
  EXPECT_TRUE(summon->isRecycle);
  EXPECT_EQ(ActorManager::Instance().Count(), 1u);
}

TEST_F(B2SkillObjectsTest, ADoubleThatCannotBeMadeLeavesNothingAndTheSkillStillEnds) {
  // A template without a mecha controller: nothing can fight.
  WriteFileSafely(contentFolder / "Game/OtherPlayer.xml", R"(<Node name="OtherPlayer"/>)");
  // The reload makes the pool's next summon use the file just written.
  Templates::Reload();
  auto param = Release("B2Skill5Obj", 55);
  Frames(2);
  auto* summon = dynamic_cast<B2Skill5Obj*>(param->skillobj.get());
  ASSERT_TRUE(summon);
  EXPECT_FALSE(summon->Double());
  EXPECT_EQ(ActorManager::Instance().Count(), 1u);
  Frames(1);
  EXPECT_FALSE(Node::FindGlobal("OtherPlayer")) << "the empty body is not left standing";
  ActorManager::Instance().StopAllSkill();
  EXPECT_TRUE(summon->isRecycle);
  Frames(2);
}

TEST_F(B2SkillObjectsTest, TheDashCutsWhatLiesOnItsWayOnce) {
  // Behind the wedge of the strikes, but on the way of the hop back and of the dash.
  TargetDummy* passed = MakeEnemy({0.12f, 0, -0.3f});
  auto param = Release("B2Skill3Obj", 53);
  Frames(2);
  // Stops as soon as the object is recycled, with 90 frames as a limit so that a skill that never
  // ends fails the test instead of hanging it.
  for (int i = 0; i < 90 && !param->skillobj->isRecycle; ++i) Frames(1);
  EXPECT_TRUE(param->skillobj->isRecycle);
  // The hop back to -0.6 and the dash forward both pass the target at -0.3, yet it may be hit only
  // once.
  EXPECT_EQ(passed->hits, 1);
  EXPECT_EQ(passed->staggers, 1);
  // Starting from 0, the way is -0.6 and then +1, which ends near 0.4.
  EXPECT_GT(player->node()->Position().z, 0.3f) << "hopped back 0.6, then dashed 1 forward";
}

TEST_F(B2SkillObjectsTest, FourBlastsStaggerAndAFanHidesItsCasterUntilItFires) {
  TargetDummy* target = MakeEnemy({0, 0, 0.2f});
  auto blasts = Release("B2Skill4Obj", 54);
  Frames(60);
  // Each of the four blasts hits and staggers anew; unlike the dash, they keep no memory of
  // targets already hit.
  EXPECT_EQ(target->hits, 4);
  EXPECT_EQ(target->staggers, 4);
  EXPECT_TRUE(blasts->skillobj->isRecycle);

  Release("B2Skill2Obj", 52);
  Frames(3);
  EXPECT_EQ(player->node()->layer, kHiddenLayer);
  ActorManager::Instance().StopAllSkill();  // Cut short while hidden: the caster comes back.
  EXPECT_EQ(player->node()->layer, kActorLayer);
}

}  // namespace
}  // namespace zenth
