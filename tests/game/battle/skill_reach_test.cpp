#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/battle/level/level_pieces.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

/// A skill is cast at a monster as far off as its `releaseRange` allows, where the mecha stands: whatever it throws
/// or lays down must reach a monster standing there, or the mecha casts into the air.
struct ReachCase {
  int actorId;
  int skillId;
  const char* object;
  /// The zapper locks only monsters, mechas and boxes: a box stands in for the monster.
  bool box = false;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.object; }

class SkillReachTest : public BattleFixture, public testing::WithParamInterface<ReachCase> {};

TEST_P(SkillReachTest, ASkillCastAtItsReleaseRangeReachesTheMonster) {
  const ReachCase& c = GetParam();
  for (const char* mecha : {"C1", "C2"}) GamePSPool::Instance->AddActorPSPool(mecha);
  PlayerController* player = MakePlayer(c.actorId);
  const SkillConfigData* config =
      ActorScriptableData::Instance().GetActorSkillConfigData(std::to_string(c.actorId), c.skillId);
  ASSERT_TRUE(config);
  // A monster's body: a sphere of 0.12 on the ground, just inside the range, straight ahead.
  const Vec3 at(0, 0.12f, config->releaseRange * 0.95f);
  TargetDummy* dummy = nullptr;
  BoxBase* box = nullptr;
  if (c.box) {
    Node* node = Node::Create("Box");
    node->tag = "Monster";
    node->layer = kEnemyLayer;
    node->SetPosition(at);
    node->AddComponent<SphereCollider>()->radius = 0.12f;
    box = node->AddComponent<BoxBase>();
    box->isActive = true;
    box->hitCount = 100;
    MonsterManager::Instance().AddMonster(node);
  } else {
    dummy = MakeEnemy(at, 0.12f);
  }

  auto param = std::make_shared<SkillObjTriggerParam>(c.object);
  param->m_ActorMarkID = player->actorMarkID;
  param->skillConfigData = config;
  param->recycleTime = config->skillRecycleTime;
  param->m_pos = player->node()->Position();
  SkillObjPool::Instance->Release(param);
  Frames(2);
  for (int i = 0; i < 150 && !param->skillobj->isRecycle; ++i) Frames(1);
  const int hits = c.box ? 100 - box->hitCount : dummy->hits;
  EXPECT_GE(hits, 1) << c.object << " cast from " << config->releaseRange;
  ActorManager::Instance().StopAllSkill();
  Frames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Mechas, SkillReachTest,
    testing::Values(ReachCase{4, 41, "B1Skill1Obj"}, ReachCase{4, 42, "B1Skill2Obj"}, ReachCase{4, 43, "B1Skill3Obj"},
                    ReachCase{4, 44, "B1Skill4Obj"}, ReachCase{4, 45, "B1Skill5Obj"}, ReachCase{5, 51, "B2Skill1Obj"},
                    ReachCase{5, 52, "B2Skill2Obj"}, ReachCase{5, 53, "B2Skill3Obj"}, ReachCase{5, 54, "B2Skill4Obj"},
                    ReachCase{7, 71, "C1Skill1Obj"}, ReachCase{7, 72, "C1Skill2Obj"}, ReachCase{7, 73, "C1Skill3Obj"},
                    ReachCase{7, 74, "C1Skill4Obj"}, ReachCase{7, 75, "C1Skill5Obj"}, ReachCase{8, 81, "C2Skill1Obj"},
                    ReachCase{8, 82, "C2Skill2Obj"}, ReachCase{8, 83, "C2Skill3Obj"}, ReachCase{8, 84, "C2Skill4Obj"},
                    ReachCase{8, 85, "C2Skill5Obj", true}),
    [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.object); });

}  // namespace
}  // namespace zenth
