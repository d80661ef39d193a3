/*
 * Releases the skill objects of mecha 4 straight into SkillObjPool, with no command or player
 * state involved, and checks what they do to caster, targets and pool. Release returns the
 * parameter, through whose skillobj a test reaches the live object after a few frames. An object
 * ends by itself or is cut short through ActorManager, and on both ways it must give back what it
 * took from the caster, such as layer and vulnerability.
 */
#include <gtest/gtest.h>

#include "game/battle/level/enemy/pvp_controller.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/skills/objects/b1_skill_objs.h"
#include "game/data/profile_json.h"
#include "game/online/pvp_records.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

class B1SkillObjectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = MakePlayer(4);
  }
  // The object gets its caster as a mark, so an opponent can cast the same skill; without a caster
  // the player is used.
  std::shared_ptr<SkillObjTriggerParam> Release(const char* name, int skillId, float recycleTime,
                                                ControllerBase* caster = nullptr) {
    if (!caster) caster = player;
    auto param = std::make_shared<SkillObjTriggerParam>(name);
    param->m_ActorMarkID = caster->actorMarkID;
    param->skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData("4", skillId);
    param->recycleTime = recycleTime;
    param->psName = "FX_B1_01";
    param->m_pos = caster->node()->Position();
    SkillObjPool::Instance->Release(param);
    return param;
  }
  PlayerController* player = nullptr;
};

TEST_F(B1SkillObjectsTest, TheDashOfAnArenaOpponentGoesForThePlayerPastANearerMonster) {
  TargetDummy* between = MakeEnemy({0, 0, 0.7f});
  SetPlayerTransform(player->node());
  PvpRecords::Instance().pvpFightData.opData = std::make_shared<OpponentMatchItemParam>(
      ProfileFromText<OpponentMatchItemParam>(R"({"selMecha":{"id":4},"totalProperty":{"Hp":150,"Atk":70}})"));
  Node* body = Templates::Instantiate("Boss/PVP");
  // The opponent stands 1.2 from the player and only 0.5 from the monster, so a plain search for
  // the nearest target would pick the monster.
  body->SetPosition(Vec3(0, 0, 1.2f));
  body->LookAt(Vec3(0));
  auto* opponent = body->GetComponent<PVPController>();
  ASSERT_TRUE(opponent && opponent->Init(4, RoleType::PVP, true));

  auto theirs = Release("B1Skill1Obj", 41, -1, opponent);
  auto ours = Release("B1Skill1Obj", 41, -1);
  Frames(2);
  auto* theirDash = dynamic_cast<B1Skill1Obj*>(theirs->skillobj.get());
  auto* ourDash = dynamic_cast<B1Skill1Obj*>(ours->skillobj.get());
  EXPECT_EQ(theirDash->target.get(), player->node());
  EXPECT_LT(Distance(theirDash->endPos, player->node()->Position()), 0.25f);
  EXPECT_EQ(ourDash->target.get(), between->node()) << "the player's own dash seeks monsters";
  ActorManager::Instance().StopAllSkill();
  // Both records are shared beyond this test, and the first holds a pointer to the player's node.
  SetPlayerTransform(nullptr);
  PvpRecords::Instance().Reset();
}

TEST_F(B1SkillObjectsTest, TheDashHidesTheCasterAndEndsAtItsTarget) {
  TargetDummy* target = MakeEnemy({0.2f, 0, 0.6f});
  Release("B1Skill1Obj", 41, -1);
  Frames(2);
  EXPECT_EQ(player->node()->layer, kHiddenLayer);
  Frames(20);
  EXPECT_EQ(player->node()->layer, kActorLayer);
  EXPECT_LT(Distance(player->node()->Position(), target->node()->Position()), 0.3f);
  EXPECT_GE(target->hits, 1);
}

TEST_F(B1SkillObjectsTest, ADashCutShortTakesItsProbeBackAndLeavesTheCasterWhereItIs) {
  auto param = Release("B1Skill1Obj", 41, -1);
  Frames(3);
  auto* dash = dynamic_cast<B1Skill1Obj*>(param->skillobj.get());
  SkillDetectObj* probe = dash->Probe();
  ASSERT_TRUE(probe);
  const Vec3 stood = player->node()->Position();
  ActorManager::Instance().ActorBeControlDealSkill(player->actorMarkID);
  EXPECT_TRUE(probe->isRecycle);
  EXPECT_EQ(player->node()->layer, kActorLayer);
  // A dash that ends normally puts the caster at its target; one cut short must skip that step.
  EXPECT_EQ(player->node()->Position(), stood);
}

TEST_F(B1SkillObjectsTest, APulseRunCutBeforeItsBlastLeavesTheCasterVulnerable) {
  Release("B1Skill5Obj", 45, -1);
  Frames(2);
  EXPECT_TRUE(player->isInvincible);
  ActorManager::Instance().StopAllSkill(player->actorMarkID);
  // The blast would normally end the invincibility, so the cut has to do it.
  EXPECT_FALSE(player->isInvincible);

  TargetDummy* target = MakeEnemy({0, 0, 0.5f});
  Release("B1Skill5Obj", 45, -1);
  Frames(70);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_EQ(target->hits, 6);  // Five pulses, then the blast.
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

TEST_F(B1SkillObjectsTest, TheRingLaunchesTwentyFourBladesTwoAFrame) {
  auto param = Release("B1Skill2Obj", 42, -1);
  Frames(2);
  auto* ring = dynamic_cast<B1Skill2Obj*>(param->skillobj.get());
  const size_t early = ring->ProbeCount();
  EXPECT_TRUE(early > 0 && early < 24 && early % 2 == 0) << early;
  Frames(1);
  // The rate is two a frame until the ring is full. At least 4 blades exist now, and 14 more
  // frames would bring 28, so the final 24 is a cap.
  EXPECT_EQ(ring->ProbeCount(), early + 2);
  Frames(14);
  EXPECT_EQ(ring->ProbeCount(), 24u);
  ActorManager::Instance().StopAllSkill();
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
}

}  // namespace
}  // namespace zenth
