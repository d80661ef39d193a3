/*
 * Runs one scenario over three skill objects that hit around their caster, checking when they
 * begin to tick, whom they tick on and that they stop. A trigger parameter carries the player's
 * mark id and position into the skill object pool, and stepping frames drives the object against
 * two dummies. The checks follow one timeline: wind-up, ticks, recycle, quiet.
 */
#include <gtest/gtest.h>

#include "game/battle/skills/objects/a1_skill_objs.h"
#include "game/battle/skills/objects/b1_skill_objs.h"
#include "game/battle/skills/objects/c1_skill_objs.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

/// The fourth skills of A1, B1 and C1 share one box on the caster; each keeps its own wind-up and its own way with
/// objects that are inside but no longer active.
struct BoxCase {
  const char* name;
  int actorId;
  int skillId;
  int windUpFrames;
  bool staggersInactive;
};

class CasterBoxTest : public BattleFixture, public testing::WithParamInterface<BoxCase> {};

TEST_P(CasterBoxTest, WindsUpThenStaggersEverythingInsideUntilItEnds) {
  const BoxCase& box = GetParam();
  // The effect pool is keyed by the first two characters of the name, so A1Skill4Obj gives A1.
  GamePSPool::Instance->AddActorPSPool(std::string(box.name, 2));
  PlayerController* player = MakePlayer(box.actorId);
  TargetDummy* inside = MakeEnemy({0, 0, 0.1f});
  TargetDummy* spent = MakeEnemy({-0.1f, 0, 0});
  auto param = std::make_shared<SkillObjTriggerParam>(box.name);
  param->m_ActorMarkID = player->actorMarkID;
  param->skillConfigData =
      ActorScriptableData::Instance().GetActorSkillConfigData(std::to_string(box.actorId), box.skillId);
  ASSERT_TRUE(param->skillConfigData);
  param->recycleTime = 3;
  param->m_pos = player->node()->Position();
  SkillObjPool::Instance->Release(param);

  // The sum comes to windUpFrames exactly: 30 for A1 and C1, 21 for B1.
  Frames(2 + box.windUpFrames - 2);
  EXPECT_EQ(inside->hits + inside->staggers, 0) << "no tick during the wind-up";
  // Switched off between the wind-up and the ticks, so its hits must stay 0 while its staggers
  // show the one behaviour that differs by case.
  spent->isActive = false;
  Frames(8);
  EXPECT_GT(inside->hits, 0);
  EXPECT_EQ(inside->staggers, inside->hits);
  EXPECT_EQ(spent->hits, 0);
  EXPECT_EQ(spent->staggers > 0, box.staggersInactive);

  Frames(90);
  EXPECT_TRUE(param->skillobj->isRecycle);
  EXPECT_EQ(SkillObjPool::Instance->LiveCount(), 0u);
  const int after = inside->hits;
  Frames(10);
  EXPECT_EQ(inside->hits, after);
}

INSTANTIATE_TEST_SUITE_P(Mechas, CasterBoxTest,
                         testing::Values(BoxCase{"A1Skill4Obj", 1, 14, 30, true},
                                         BoxCase{"B1Skill4Obj", 4, 44, 21, false},
                                         BoxCase{"C1Skill4Obj", 7, 74, 30, true}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zenth
