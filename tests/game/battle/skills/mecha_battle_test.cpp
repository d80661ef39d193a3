#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/enum.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/level/level_pieces.h"
#include "game/data/tables.h"
#include "tests/game/battle/actors/scene_battle.h"

namespace zenth {
namespace {

using testing_support::MechaName;
using testing_support::SceneBattle;

/// Each of the six mechas through the first level: the attack chain and the five skills against its monsters.
class MechaBattleTest : public SceneBattle, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    SceneBattle::SetUp();
    Load(GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 10)) << "the opening ends";
    PlayerController& self = mecha();
    self.objectData.Hp = self.hp = 1e7f;
    self.objectData.HitRate = 10000;
    // Weak, so that a monster outlasts many hits.
    self.objectData.Atk = 1;
    manager->PlayerComboAction.Add(manager, [this](int count) {
      if (count <= 0) return;
      ++hits;
    });
  }

  /// A monster of the open area, walking into the guide points that the level wants stood on first.
  Node* Monster() {
    Node* found = nullptr;
    RunUntil(
        [&] {
          MonsterManager& monsters = MonsterManager::Instance();
          Node* near = monsters.GetNearestMonster();
          // Guide points want to be stood on, and a cleared area's gate leads to the next.
          if (near && (near->tag == "PointArrow" || near->tag == "Transfer")) {
            Place(near->Position());
            return false;
          }
          // Boxes are targets too, but not the ones to try skills on.
          float best = 1e9f;
          for (const QuickSortStruct& entry : monsters.GetAllDataList()) {
            if (!entry.monsterTran || entry.monsterTran->tag != "Monster" || entry.distance >= best) continue;
            if (entry.monsterTran->GetComponent<BoxBase>()) continue;
            best = entry.distance;
            found = entry.monsterTran.get();
          }
          return found != nullptr;
        },
        60);
    return found;
  }

  /// Puts the mecha a little before the monster, facing it.
  void StandBy(Node* monster, float distance) {
    Vec3 away = mecha().node()->Position() - monster->Position();
    away.y = 0;
    away = glm::length(away) > 1e-3f ? Normalized(away) : Vec3(0, 0, -1);
    Place(monster->Position() + away * distance);
    mecha().node()->LookAt(monster->Position());
  }

  bool InSkill() const {
    const PlayerStateType state = mecha().curStateType;
    return state == PlayerStateType::Skill || state == PlayerStateType::SkillFree;
  }

  int hits = 0;
};

TEST_P(MechaBattleTest, TheAttackChainSwingsThreeTimesAndHits) {
  Ref<Node> monster = Monster();
  ASSERT_TRUE(monster);
  // Where the follow state stops: each swing lunges a little closer.
  const float reach = mecha().followRange - 0.02f;
  StandBy(monster.get(), reach);
  std::set<std::string> swings;
  ActorManager& actors = ActorManager::Instance();
  RunUntil(
      [&] {
        if (actors.PeekInputType(mecha().actorMarkID) == InputType::Null) {
          actors.EnqueueInputType(mecha().actorMarkID, InputType::Attack);
        }
        if (const std::string state = ClipState(); state.starts_with("attack")) swings.insert(state);
        if (!monster || !monster->ActiveInHierarchy()) {
          monster = Monster();
          if (monster) StandBy(monster.get(), reach);
        }
        return swings.size() == 3 && hits >= 3;
      },
      20);
  EXPECT_EQ(swings, (std::set<std::string>{"attack1", "attack2", "attack3"}));
  EXPECT_GE(hits, 3);
  // The chain goes round again while the monster stands.
  EXPECT_TRUE(RunUntil([&] { return ClipState() == "attack1"; }, 5)) << "now " << ClipState();
}

TEST_P(MechaBattleTest, EverySkillPlaysItsClipToTheEndAndHurtsAMonster) {
  ActorManager& actors = ActorManager::Instance();
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(fmt::format("skill {}", slot + 1));
    Node* monster = Monster();
    ASSERT_NE(monster, nullptr);
    StandBy(monster, 0.25f);
    const std::string clip = fmt::format("skill{}", slot + 1);
    const int before = hits;
    actors.EnqueueInputType(mecha().actorMarkID, static_cast<InputType>(static_cast<int>(InputType::Skill1) + slot));
    ASSERT_TRUE(RunUntil([&] { return ClipState().starts_with(clip); }, 3))
        << "the clip starts; now " << ClipState() << " in " << EnumName(mecha().curStateType) << " with "
        << EnumName(actors.PeekInputType(mecha().actorMarkID)) << " queued, " << monster->name << " " << monster->tag
        << " at " << glm::length(monster->Position() - mecha().node()->Position()) << " "
        << monster->ActiveInHierarchy() << " t=" << Time::time();
    EXPECT_TRUE(InSkill());
    // A skill's end leads straight into the attack chain while the target stands; the mecha is held back from it
    // here, so that only the skill's own hits count.
    auto rest = [&] {
      if (mecha().curStateType == PlayerStateType::Attack) mecha().ChangeState(PlayerStateType::Idle);
    };
    ASSERT_TRUE(RunUntil([&] { return rest(), !ClipState().starts_with(clip) && !InSkill(); }, 15))
        << "the clip ends, and the skill state with it; now " << ClipState() << " in "
        << EnumName(mecha().curStateType);
    // Mines, shots and doubles may land a little after the caster is done.
    RunUntil([&] { return rest(), hits > before; }, 3);
    EXPECT_GT(hits, before) << "damage landed on a monster";
  }
}

INSTANTIATE_TEST_SUITE_P(Mechas, MechaBattleTest, testing::Values(1, 2, 4, 5, 7, 8),
                         [](const testing::TestParamInfo<int>& info) { return MechaName(info.param); });

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

/// What sets the three kinds apart in a fight: strength hits hardest, agility moves and rolls fastest, energy reaches
/// farthest; each kind shares its numbers between its two mechas.
TEST(MechaKindsTest, StrengthHitsHardestAgilityIsQuickestEnergyReachesFarthest) {
  ActorScriptableData::RefreshData();
  const ActorScriptableData& config = ActorScriptableData::Instance();
  struct Kind {
    float chain = 0, reach = 0, walk = 0, roll = 0;
  };
  auto kindOf = [&](int id) {
    Kind kind;
    for (int swing = 1; swing <= 3; ++swing) {
      float damage = 0, range = 0, angle = 0;
      config.GetActorAttackData(std::to_string(id), swing, damage, range, angle);
      kind.chain += damage;
      kind.reach = std::max(kind.reach, range);
    }
    float time = 0, speed = 0;
    config.GetActorDodgeData(id, time, speed);
    kind.roll = speed;
    kind.walk = MechaData::Instance().GetBaseMoveSpeed(id);
    return kind;
  };
  const Kind strength[] = {kindOf(1), kindOf(2)}, agility[] = {kindOf(4), kindOf(5)}, energy[] = {kindOf(7), kindOf(8)};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_GT(strength[i].chain, agility[j].chain);
      EXPECT_GT(strength[i].chain, energy[j].chain);
      EXPECT_GT(agility[i].walk, strength[j].walk);
      EXPECT_GT(agility[i].walk, energy[j].walk);
      EXPECT_GT(agility[i].roll, strength[j].roll);
      EXPECT_GT(agility[i].roll, energy[j].roll);
      EXPECT_GT(energy[i].reach, strength[j].reach);
      EXPECT_GT(energy[i].reach, agility[j].reach);
    }
  }
  // Every mecha outpaces the monsters a little, and none so much that the camera loses it.
  for (int id : {1, 2, 4, 5, 7, 8}) {
    EXPECT_GT(MechaData::Instance().GetBaseMoveSpeed(id), 0.4f) << id;
    EXPECT_LT(MechaData::Instance().GetBaseMoveSpeed(id), 0.8f) << id;
  }
}

}  // namespace
}  // namespace zenth
