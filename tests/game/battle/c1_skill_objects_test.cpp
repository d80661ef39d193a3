/*
 * Releases the C1 skill objects 1 to 5 into a running battle and checks when they hit, which
 * control effect comes with the hit and what they leave behind. A test places counting targets,
 * hands a trigger parameter to SkillObjPool, steps frames of 1/30 s and then reads the counters,
 * and the object itself through that parameter. Time is counted in frames, so a moment is pinned
 * by one check shortly before it and one shortly after.
 */
#include <gtest/gtest.h>

#include "game/battle/skills/objects/c1_skill_objs.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;

/// An enemy that also counts the control effects C1 gives.
class C1Target final : public ObjectBase {
 public:
  int hits = 0, staggers = 0, stuns = 0, slows = 0;
  bool IsMonsterOrBox() const override { return true; }
  // Counts the hit but takes no health, so a target outlives the whole skill and later ticks can
  // still land on it.
  void BeAttack(const RealityProperty&) override {
    if (isActive) ++hits;
  }
  void GamePauseEvent(bool) override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void Rigidity() override { ++staggers; }
  void Dizzy(float) override { ++stuns; }
  void SlowDown(float) override { ++slows; }

  REFLECT(C1Target, ObjectBase);
};

class C1SkillObjectsTest : public BattleFixture {
 protected:
  // The base set-up must run first: it creates the effect pool used here and fills it for A1, A2,
  // B1 and B2, so C1 has to be added.
  void SetUp() override {
    BattleFixture::SetUp();
    GamePSPool::Instance->AddActorPSPool("C1");
    player = MakePlayer(7);
  }
  // The position is taken at the moment of release. The skill id must be in the table of actor
  // "7", the id given to MakePlayer, because the config is dereferenced at once. Tests keep the
  // returned parameter, since skillobj still answers isRecycle after the skill has ended.
  std::shared_ptr<SkillObjTriggerParam> Release(const char* name, int skillId, const char* psName) {
    auto param = std::make_shared<SkillObjTriggerParam>(name);
    param->m_ActorMarkID = player->actorMarkID;
    param->skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData("7", skillId);
    param->recycleTime = param->skillConfigData->skillRecycleTime;
    param->psName = psName;
    param->m_pos = player->node()->Position();
    SkillObjPool::Instance->Release(param);
    return param;
  }
  C1Target* Enemy(Vec3 position) {
    Node* node = Node::Create("Enemy");
    node->tag = "Monster";
    node->layer = kEnemyLayer;
    node->SetPosition(position);
    node->AddComponent<SphereCollider>()->radius = 0.08f;
    auto* target = node->AddComponent<C1Target>();
    target->isActive = true;
    target->objectData.Hp = 1000;
    MonsterManager::Instance().AddMonster(node);
    return target;
  }
  /// Nothing of the skill is left: no object, no effect of its own, no invincibility.
  void ExpectClean() {
    EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
    EXPECT_EQ(GamePSPool::Instance->PlayingCount(), playingBefore);
    EXPECT_FALSE(player->isInvincible);
  }
  PlayerController* player = nullptr;
  // Stays 0 in these tests, so ExpectClean asks for no playing effect at all and the beam test for
  // exactly two.
  size_t playingBefore = 0;
};

TEST_F(C1SkillObjectsTest, TheAuraStunsWhatTouchedItDuringTheWindUpAndEndsByTime) {
  C1Target* inside = Enemy({0, 0.2f, 0.27f});
  C1Target* behind = Enemy({0, 0.2f, -0.5f});
  auto param = Release("C1Skill1Obj", 71, "FX_C1_01");
  Frames(15);  // The wind-up: nothing yet.
  EXPECT_EQ(inside->hits, 0);
  // The first hit must fall between frame 15 (0.5 s) and frame 18 (0.6 s).
  Frames(3);
  EXPECT_EQ(inside->hits, 1);
  EXPECT_EQ(inside->stuns, 1);
  Frames(90);
  EXPECT_GT(inside->hits, 3);
  // Equal counts mean that every hit brought its stun, not just the first.
  EXPECT_EQ(inside->stuns, inside->hits);
  EXPECT_EQ(behind->hits, 0);
  EXPECT_TRUE(param->skillobj->isRecycle);
  ExpectClean();
}

TEST_F(C1SkillObjectsTest, TheBeamTicksAfterOneSecondAndTakesBothEffectsWhenCutShort) {
  C1Target* ahead = Enemy({0, 0.2f, 0.6f});
  Release("C1Skill4Obj", 74, "FX_C1_04");
  Frames(2);
  EXPECT_EQ(GamePSPool::Instance->PlayingCount(), playingBefore + 2);
  // 29 frames make 0.967 s and 33 make 1.1 s, which brackets the first tick at one second.
  Frames(27);
  EXPECT_EQ(ahead->hits, 0);
  Frames(4);
  EXPECT_EQ(ahead->hits, 1);
  EXPECT_EQ(ahead->staggers, 1);
  // No frame runs between this call and the check, so the object and both effects have to go
  // within the call itself.
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  ExpectClean();
}

TEST_F(C1SkillObjectsTest, TheVolleysWaitOutAPauseAndTheirProbesStaggerAndLeaveWithTheObject) {
  C1Target* ahead = Enemy({0.03f, 0.3f, 0.5f});
  auto param = Release("C1Skill2Obj", 72, "FX_C1_02");
  auto* volleys = dynamic_cast<C1Skill2Obj*>(param->skillobj.get());
  Frames(6);  // The first shot leaves 0.1 s after the start.
  const size_t out = volleys->ProbeCount();
  EXPECT_GE(out, 1u);
  GameData::Instance().SetIsPause(true);
  // The battle loop stands still during a pause while the runtime goes on for 30 frames, so a
  // probe or volley timed outside that loop would change the count here.
  Frames(30);
  EXPECT_EQ(volleys->ProbeCount(), out);
  GameData::Instance().SetIsPause(false);
  Frames(40);
  EXPECT_GE(ahead->staggers, 1);
  EXPECT_EQ(ahead->staggers, ahead->hits);
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  EXPECT_EQ(volleys->ProbeCount(), 0u);
  ExpectClean();
}

TEST_F(C1SkillObjectsTest, TheOrbSlowsOnItsWayOutlastsControlAndBurstsOnceAtItsEnd) {
  C1Target* onTheWay = Enemy({0, 0.1f, 0.3f});
  auto param = Release("C1Skill3Obj", 73, "FX_C1_03");
  // Four frames are 0.133 s, inside the wind-up, so the control effect strikes before the orb
  // rolls and still must not end it.
  Frames(4);
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  EXPECT_FALSE(param->skillobj->isRecycle);
  Frames(30);
  EXPECT_GE(onTheWay->slows, 1);
  EXPECT_EQ(onTheWay->slows, onTheWay->hits);
  // Wind-up 0.3 s, flight times[1] = 1.5 s: still rolling at 1.6 s, gone by 2 s.
  Frames(14);
  EXPECT_FALSE(param->skillobj->isRecycle);
  // 48 frames have run, 1.6 s; the end is due at 0.3 + 1.5 = 1.8 s, frame 54, and these frames
  // reach 2.0 s.
  Frames(12);
  EXPECT_TRUE(param->skillobj->isRecycle);
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

TEST_F(C1SkillObjectsTest, TheOrbBurstsAtAWallWithItsBlastDamage) {
  Node* wall = Node::Create("Wall");
  wall->tag = "Wall";
  wall->SetPosition({0, 0.1f, 0.8f});
  wall->AddComponent<BoxCollider>()->size = Vec3(2, 1, 0.1f);
  C1Target* byTheWall = Enemy({0.3f, 0.1f, 0.55f});
  auto param = Release("C1Skill3Obj", 73, "FX_C1_03");
  Frames(2);
  // Single steps stop at the frame in which the orb ends, and the bound turns an orb that never
  // ends into a failure instead of a hang.
  for (int i = 0; i < 60 && !param->skillobj->isRecycle; ++i) Frames(1);
  EXPECT_TRUE(param->skillobj->isRecycle);
  auto* orb = dynamic_cast<C1Skill3Obj*>(param->skillobj.get());
  EXPECT_TRUE(orb->isExplode);
  // Ending is no proof of the wall, since the orb also runs out by itself at 1.8 s, within the 62
  // frames allowed; this shows that it did not pass.
  EXPECT_LT(orb->node()->Position().z, 0.8f);
  EXPECT_EQ(byTheWall->hits, 1);  // Only the blast reaches it.
  EXPECT_EQ(byTheWall->slows, 0);
}

TEST_F(C1SkillObjectsTest, TheBlastStunsInRangeAndTheCasterIsUntouchableOnlyUntilThenOrUntilCutShort) {
  Release("C1Skill5Obj", 75, "FX_C1_05");
  Frames(2);
  EXPECT_TRUE(player->isInvincible);
  // Cut short after two frames, the skill must give the invincibility back at once, as no later
  // blast will do it.
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  ExpectClean();

  // Placed after the first release was stopped, so the counts belong to the second alone.
  C1Target* near = Enemy({0.3f, 0.1f, 0.3f});
  C1Target* far = Enemy({2, 0.1f, 0});
  Release("C1Skill5Obj", 75, "FX_C1_05");
  Frames(30);
  EXPECT_TRUE(player->isInvincible);
  EXPECT_EQ(near->hits, 0);
  // The blast and the end of the invincibility both fall between 1.0 s and 1.33 s after the
  // release.
  Frames(10);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_EQ(near->hits, 1);
  EXPECT_EQ(near->stuns, 1);
  EXPECT_EQ(far->hits, 0);
  Frames(30);
  ExpectClean();
}

}  // namespace
}  // namespace zenth
