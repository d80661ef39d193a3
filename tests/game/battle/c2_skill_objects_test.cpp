/*
 * Releases the C2 skill objects 1 to 5 and checks their targets, their timing and how they end. As
 * well as counting hits on dummies and boxes, the tests look into the live objects for their
 * beams, links and locked target, and into GamePSPool for where the beams are drawn. Targets are
 * destroyed, deactivated or made to stop the skills in the middle of a run, so much of this is
 * about objects that must notice a target is gone. Frames of 1/30 s drive it all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/level/level_pieces.h"
#include "game/battle/skills/objects/c2_skill_objs.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

class C2SkillObjectsTest : public BattleFixture {
 protected:
  // The base set-up creates the pool without C2's effects, so they are added before any skill is
  // released. Actor 8 matches the table "8" that Release reads.
  void SetUp() override {
    BattleFixture::SetUp();
    GamePSPool::Instance->AddActorPSPool("C2");
    player = MakePlayer(8);
  }
  std::shared_ptr<SkillObjTriggerParam> Release(const char* name, int skillId, const char* psName, int index = 0) {
    auto param = std::make_shared<SkillObjTriggerParam>(name);
    param->m_ActorMarkID = player->actorMarkID;
    param->skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData("8", skillId);
    param->recycleTime = param->skillConfigData->skillRecycleTime;
    param->psName = psName;
    // Tells apart several objects of one skill; only the missile test passes something other than
    // 0.
    param->objIndex = index;
    param->m_pos = player->node()->Position();
    SkillObjPool::Instance->Release(param);
    return param;
  }
  /// A breakable box: the zapper locks only monsters, mechas and boxes.
  BoxBase* Box(Vec3 position) {
    Node* node = Node::Create("Box");
    node->tag = "Monster";
    node->layer = kEnemyLayer;
    node->SetPosition(position);
    node->AddComponent<SphereCollider>()->radius = 0.08f;
    auto* box = node->AddComponent<BoxBase>();
    box->isActive = true;
    // High enough to outlast the zapper's ticks, so a test can read the drop below 100 as proof of
    // a hit.
    box->hitCount = 100;
    return box;
  }
  /// Where each live beam's far end is: its art lies along x from 0 to 1.
  std::vector<Vec3> BeamTips() const {
    std::vector<Vec3> tips;
    for (const auto& effect : GamePSPool::Instance->Playing()) {
      // Entries without a transform, or whose delayTime is not yet below zero, are left out, so a
      // beam that is still waiting has no tip.
      if (effect->psName == "FX_C2_01_attack" && effect->psTrans && effect->delayTime < 0)
        tips.push_back(effect->psTrans->TransformPoint(Vec3(1, 0, 0)));
    }
    return tips;
  }
  PlayerController* player = nullptr;
};

TEST_F(C2SkillObjectsTest, TheFieldLinksABeamToEachEnemyAndDropsTheDestroyedAndTheDead) {
  TargetDummy* first = MakeEnemy({0.3f, 0.1f, 0});
  TargetDummy* second = MakeEnemy({-0.3f, 0.1f, 0});
  TargetDummy* third = MakeEnemy({0, 0.1f, 0.3f});
  auto param = Release("C2Skill1Obj", 81, "FX_C2_01");
  auto* field = dynamic_cast<C2Skill1Obj*>(param->skillobj.get());
  Frames(20);
  EXPECT_EQ(field->BeamCount(), 3u);
  EXPECT_GE(first->hits, 1);
  // Equal counts show that the field strikes its linked enemies in step.
  EXPECT_EQ(first->hits, second->hits);
  // Destroyed without dying, as the double is: its link goes with its beam.
  Destroy(third->node());
  Frames(2);
  EXPECT_EQ(field->BeamCount(), 2u);
  EXPECT_EQ(field->LinkedCount(), 2u);
  // The node stays in the scene this time, so the field has to notice the flag and not a vanished
  // object.
  first->isActive = false;  // Dead.
  Frames(12);
  EXPECT_EQ(field->BeamCount(), 1u);
  // A hit reaction of the caster does not end it; a stop does, beams and all.
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  EXPECT_FALSE(field->isRecycle);
  const size_t playing = GamePSPool::Instance->PlayingCount();
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  // Read straight after the stop, with no frame between, so the effects must be returned within
  // the call.
  EXPECT_EQ(GamePSPool::Instance->PlayingCount(), playing - 2);  // Its own effect and the last beam.
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

TEST_F(C2SkillObjectsTest, TheBeamsOfTheFieldAndTheZapperReachTheirTargets) {
  const std::vector<Vec3> at = {{0.3f, 0.1f, 0}, {-0.2f, 0.1f, 0.3f}};
  for (const Vec3& p : at) MakeEnemy(p);
  Release("C2Skill1Obj", 81, "FX_C2_01");
  Frames(20);
  const std::vector<Vec3> tips = BeamTips();
  // Stops the test unless there is one tip per enemy; the search below goes by any tip because the
  // pool's order need not match that of the enemies.
  ASSERT_EQ(tips.size(), at.size());
  for (const Vec3& p : at) {
    // Beams end 0.2 above the target's origin: an enemy at (0.3, 0.1, 0) is aimed at (0.3, 0.3,
    // 0), give or take 0.02.
    const Vec3 aim = p + Vec3(0, 0.2f, 0);
    EXPECT_TRUE(std::ranges::any_of(tips, [&](Vec3 tip) { return Distance(tip, aim) < 0.02f; }))
        << "no beam ends at " << aim.x << " " << aim.z;
  }
  // The zapper's beam is found under the same effect name, so the field's beams must be gone
  // before BeamTips can speak for the zapper.
  ActorManager::Instance().StopAllSkill(player->actorMarkID);

  BoxBase* box = Box({0.25f, 0.1f, -0.2f});
  Release("C2Skill5Obj", 85, "FX_C2_05");
  for (int i = 0; i < 60 && BeamTips().empty(); ++i) Frames(1);
  Frames(1);
  // Exactly one beam is required, and the assertion also keeps front() off an empty list.
  ASSERT_EQ(BeamTips().size(), 1u);
  EXPECT_LT(Distance(BeamTips().front(), box->node()->Position() + Vec3(0, 0.2f, 0)), 0.02f);
}

TEST_F(C2SkillObjectsTest, AKillingTickThatStopsEverySkillEndsTheFieldsVisit) {
  TargetDummy* first = MakeEnemy({0.3f, 0.1f, 0});
  TargetDummy* second = MakeEnemy({-0.3f, 0.1f, 0});
  // The stop arrives from inside the field's own pass over its enemies, which is the case under
  // test. Whichever enemy is struck first ends the skill.
  first->onHit = second->onHit = [] { ActorManager::Instance().StopAllSkill(); };
  auto param = Release("C2Skill1Obj", 81, "FX_C2_01");
  Frames(25);
  // A sum is used because either enemy may come first; 2 would mean that the pass went on after
  // the stop.
  EXPECT_EQ(first->hits + second->hits, 1);
  EXPECT_TRUE(param->skillobj->isRecycle);
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

TEST_F(C2SkillObjectsTest, AMissilePausedInFlightLandsOnItsTargetAfterThePause) {
  TargetDummy* target = MakeEnemy({0, 0, 0.8f});
  auto param = Release("C2Skill2Obj", 82, "FX_C2_02", 1);
  Frames(4);
  // The pause proves nothing unless the missile is still flying when it begins.
  ASSERT_FALSE(param->skillobj->isRecycle);
  GameData::Instance().SetIsPause(true);
  Frames(30);
  GameData::Instance().SetIsPause(false);
  // Had the flight gone on counting through the 1 s pause, the missile would land in this first
  // frame.
  Frames(1);
  EXPECT_FALSE(param->skillobj->isRecycle);
  EXPECT_EQ(target->hits, 0);
  // Without the pause the missile has now had 4 + 1 + 15 = 20 frames, 0.67 s, to arrive.
  Frames(15);
  EXPECT_TRUE(param->skillobj->isRecycle);
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

TEST_F(C2SkillObjectsTest, TheRingHitsOnTheWayOutAndOnceMoreAtTheTurnThenEnds) {
  TargetDummy* near = MakeEnemy({0.4f, 0.1f, 0});
  TargetDummy* far = MakeEnemy({2, 0.1f, 0});
  auto param = Release("C2Skill3Obj", 83, "FX_C2_03");
  Frames(3);
  // A ring ended by this would never make its turn, and the near enemy would miss the second hit
  // expected below.
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  for (int i = 0; i < 60 && !param->skillobj->isRecycle; ++i) Frames(1);
  EXPECT_TRUE(param->skillobj->isRecycle);
  EXPECT_EQ(near->hits, 2);
  EXPECT_EQ(far->hits, 0);
}

TEST_F(C2SkillObjectsTest, TheHoleTakesTheThirdSlotsGradeAndSparesWhatHasNoAgent) {
  auto param = Release("C2Skill4Obj", 84, "FX_C2_04");
  Frames(2);
  // The expected index is 3 although the object and its skill id end in 4.
  EXPECT_EQ(param->skillobj->GetSkillIndex(), 3);
  EXPECT_TRUE(BattleCamera::IsBlurring());
  TargetDummy* inside = MakeEnemy({0, 0.1f, 0.2f});  // No navigation agent.
  Frames(30);
  EXPECT_FALSE(BattleCamera::IsBlurring());
  EXPECT_EQ(inside->hits, 0);
  // Up to 90 more frames, 3 s, are allowed, so an object that never ends fails the next check
  // instead of looping forever.
  for (int i = 0; i < 90 && !param->skillobj->isRecycle; ++i) Frames(1);
  EXPECT_TRUE(param->skillobj->isRecycle);
  EXPECT_EQ(inside->hits, 1);  // The blast alone.
}

TEST_F(C2SkillObjectsTest, TheZapperKeepsItsTargetAndTreatsADestroyedOneAsNone) {
  MakeEnemy({0.2f, 0.1f, 0});  // Neither monster, mecha nor box: never locked.
  BoxBase* locked = Box({0.3f, 0.1f, 0});
  auto param = Release("C2Skill5Obj", 85, "FX_C2_05");
  auto* zapper = dynamic_cast<C2Skill5Obj*>(param->skillobj.get());
  Frames(40);
  EXPECT_EQ(zapper->Locked(), locked);
  // Read before the node is destroyed, as the box pointer must not be followed after that.
  EXPECT_LT(locked->hitCount, 100);
  Destroy(locked->node());
  Frames(2);
  EXPECT_EQ(zapper->Locked(), nullptr);
  // On the other side of the caster, so the zapper has to search anew to find it.
  BoxBase* next = Box({-0.3f, 0.1f, 0});
  Frames(20);
  EXPECT_EQ(zapper->Locked(), next);
  EXPECT_LT(next->hitCount, 100);
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

}  // namespace
}  // namespace zenth
