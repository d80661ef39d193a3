#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_item.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_obj_pool.h"
#include "tests/game/battle/road/battle_start.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

/// How a cast is brought to its end.
enum class Cut { None, Stagger, Pause, Death, Gate };

std::string CutName(Cut cut) {
  switch (cut) {
    case Cut::None:
      return "played out";
    case Cut::Stagger:
      return "cut by a stagger";
    case Cut::Pause:
      return "paused and resumed";
    case Cut::Death:
      return "cut by the player's death";
    default:
      return "cut by entering the gate";
  }
}

/// Each mecha's five skills cast through the input queue in the second story level, whose first room holds melee and
/// ranged monsters, or in the third, whose first room ends in a gate to a room of monsters: played out, or cut short, a
/// skill leaves nothing behind.
class SkillCutTest : public ProfileTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1113")) GTEST_SKIP() << "the levels are not baked";
    runtime = std::make_unique<Runtime>();
    player().UnLockMecha(GetParam());
    // Every slot open, so that all five skills can be cast.
    player().GetMechaGradeInfo(GetParam())->starGrade = 5;
  }
  void TearDown() override {
    runtime.reset();
    ProfileTest::TearDown();
  }

  void Enter(int level) {
    player().SetCurLevelType(1);
    player().SetCurDifficulty(1);
    player().SetCurChapterId(1);
    player().SetCurLevelId(level);
    player().SetCurrentMechaID(GetParam());
    Scenes::Load(fmt::format("Scene111{}", level));
    runtime->Frame(1.0 / 30, false);
    ASSERT_TRUE(testing_support::StartBattle(*runtime)) << "play began";
    ASSERT_TRUE(PlayerController::Instance);
    PlayerController& self = mecha();
    self.objectData.Hp = self.hp = 1e7f;
    self.objectData.HitRate = 10000;
    // Weak, so that the monsters outlast the skills.
    self.objectData.Atk = 1;
  }

  static PlayerController& mecha() { return *PlayerController::Instance; }
  void Frame() { runtime->Frame(1.0 / 30, false); }
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  std::string Clip() const {
    Animator* animator = mecha().node()->GetComponentInChildren<Animator>(true);
    return animator ? animator->CurrentState() : std::string();
  }
  bool InSkill() const {
    return mecha().curStateType == PlayerStateType::Skill || mecha().curStateType == PlayerStateType::SkillFree;
  }

  /// The health of each live monster of the open room. Monsters still spawning join later, so hurt is told monster
  /// by monster.
  static std::map<const Node*, float> MonsterHealth() {
    std::map<const Node*, float> health;
    for (const Ref<Node>& target : MonsterManager::Instance().monsterList) {
      if (!target || target->tag != "Monster") continue;
      if (const MonsterItem* monster = target->GetComponent<MonsterItem>(); monster && monster->isActive) {
        health[target.get()] = monster->hp;
      }
    }
    return health;
  }
  /// Whether one of the monsters of `before` lost health or fell.
  static bool Hurt(const std::map<const Node*, float>& before) {
    const std::map<const Node*, float> now = MonsterHealth();
    return std::ranges::any_of(before, [&](const auto& entry) {
      const auto found = now.find(entry.first);
      return found == now.end() || found->second < entry.second - 0.5f;
    });
  }
  static Node* NearestMonster() {
    Node* found = nullptr;
    float best = 1e9f;
    for (const QuickSortStruct& entry : MonsterManager::Instance().GetAllDataList()) {
      if (!entry.monsterTran || entry.monsterTran->tag != "Monster" || entry.distance >= best) continue;
      best = entry.distance;
      found = entry.monsterTran.get();
    }
    return found;
  }

  void Place(Vec3 position) {
    mecha().node()->SetPosition(position);
    if (mecha().agent) mecha().agent->Warp(position);
  }
  /// A little before the nearest monster, facing it.
  bool StandByMonster() {
    Node* monster = nullptr;
    if (!RunUntil([&] { return (monster = NearestMonster()) != nullptr; }, 5)) return false;
    Vec3 away = mecha().node()->Position() - monster->Position();
    away.y = 0;
    away = glm::length(away) > 1e-3f ? Normalized(away) : Vec3(0, 0, -1);
    Place(monster->Position() + away * 0.25f);
    mecha().node()->LookAt(monster->Position());
    return true;
  }

  /// Kills every monster of the room, as the last blow would: the room's gate opens.
  static void ClearRoom() {
    RealityProperty blow;
    blow.IsHitRate = true;
    blow.Damage = 1 << 30;
    for (const Ref<Node>& target : std::vector(MonsterManager::Instance().monsterList)) {
      if (!target || target->tag != "Monster") continue;
      if (MonsterItem* monster = target->GetComponent<MonsterItem>(); monster && monster->isActive) {
        monster->BeAttack(blow);
      }
    }
  }

  /// Casts the skill of `slot` and brings it to its end by `cut`. Returns false, with a failure, when the cast did
  /// not start.
  bool Cast(int slot, Cut cut) {
    const std::string clip = fmt::format("skill{}", slot);
    ActorManager& actors = ActorManager::Instance();
    if (!StandByMonster()) {
      ADD_FAILURE() << "no monster to cast at";
      return false;
    }
    const std::map<const Node*, float> before = MonsterHealth();
    actors.EnqueueInputType(mecha().actorMarkID,
                            static_cast<InputType>(static_cast<int>(InputType::Skill1) + slot - 1));
    if (!RunUntil([&] { return InSkill() && Clip().starts_with(clip); }, 3)) {
      ADD_FAILURE() << "the skill started; now " << Clip() << " in " << EnumName(mecha().curStateType);
      return false;
    }
    // The skill's end leads into the attack chain while a target stands; holding the mecha back from it keeps the
    // skill's own hits apart.
    auto rest = [&] {
      if (mecha().curStateType == PlayerStateType::Attack) mecha().ChangeState(PlayerStateType::Idle);
    };
    GameData& data = GameData::Instance();
    switch (cut) {
      case Cut::None:
        break;
      case Cut::Stagger:
        RunUntil([] { return false; }, 0.3);
        // A skill that cannot be controlled plays on; the others end with the hit reaction.
        RunUntil([&] { return !mecha().isInvincible; }, 5);
        if (mecha().isCanBeControl) {
          mecha().Rigidity();
          EXPECT_EQ(mecha().curStateType, PlayerStateType::Control) << "the stagger cut the skill";
        }
        break;
      case Cut::Pause:
        RunUntil([] { return false; }, 0.3);
        data.SetIsPause(true);
        RunUntil([] { return false; }, 1);
        data.SetIsPause(false);
        break;
      case Cut::Death: {
        RunUntil([] { return false; }, 0.3);
        // A hit cannot kill through a skill's invincibility; the death comes with the first hit after it.
        RunUntil([&] { return !mecha().isInvincible; }, 5);
        RealityProperty blow;
        blow.IsHitRate = true;
        blow.Damage = 1 << 30;
        mecha().BeAttack(blow);
        EXPECT_TRUE(data.IsDead()) << "the blow killed the player";
        break;
      }
      case Cut::Gate: {
        // The room's waves fall one after another until its gate opens.
        Node* gate = nullptr;
        RunUntil(
            [&] {
              ClearRoom();
              Node* near = MonsterManager::Instance().GetNearestMonster();
              if (near && near->tag == "Transfer") gate = near;
              return gate != nullptr;
            },
            3);
        if (!gate) {
          ADD_FAILURE() << "the gate opened";
          return false;
        }
        EXPECT_TRUE(InSkill()) << "the skill still runs at the gate";
        const int area = LevelManager::Instance().areaIndex;
        Place(gate->Position());
        EXPECT_TRUE(RunUntil([&] { return LevelManager::Instance().areaIndex > area; }, 1)) << "the gate was entered";
        break;
      }
    }
    EXPECT_TRUE(RunUntil([&] { return rest(), !InSkill() && !Clip().starts_with(clip); }, 15))
        << "the clip and the skill state ended; now " << Clip() << " in " << EnumName(mecha().curStateType);
    if (cut == Cut::None || cut == Cut::Pause) {
      // Mines and doubles may land a little after the caster is done.
      EXPECT_TRUE(RunUntil([&] { return rest(), Hurt(before); }, 3)) << "damage landed";
    }
    // Shots, mines and doubles may outlive the caster's clip a little; then nothing of the skill stays.
    const SkillObjPool* objects = SkillObjPool::Instance.get();
    EXPECT_TRUE(RunUntil([&] { return rest(), objects && objects->LiveCount() == 0; }, 10))
        << (objects ? objects->LiveCount() : 0) << " skill objects left";
    EXPECT_FALSE(mecha().isInvincible) << "invincibility left on";
    return true;
  }

  static std::string Playing() {
    std::string names;
    if (!GamePSPool::Instance) return names;
    for (const auto& effect : GamePSPool::Instance->Playing()) {
      names += fmt::format("{}{}", names.empty() ? "" : ", ", effect->psName);
      if (effect->psParent) names += " on " + effect->psParent->name;
      names += fmt::format(" ({:.1f} of {:.1f} s, paused {})", effect->recycleCountTime, effect->recycleTime,
                           GameData::Instance().IsPause());
    }
    return names;
  }

  /// Effects played until their owner recycles them.
  static size_t KeptEffects() {
    return static_cast<size_t>(std::ranges::count_if(GamePSPool::Instance->Playing(),
                                                     [](const auto& effect) { return effect->recycleTime < 0; }));
  }

  /// What plays besides the gate's effects, which stay by design and grow by one when a skill clears the room.
  static size_t PlayingOffTheGate() {
    if (!GamePSPool::Instance) return 0;
    return static_cast<size_t>(std::ranges::count_if(GamePSPool::Instance->Playing(), [](const auto& effect) {
      return !effect->psParent || effect->psParent->tag != "Transfer";
    }));
  }

  /// The effects that stay by design besides the gate's: whatever the room shows of its own.
  size_t LastingEffects() {
    RunUntil([] { return false; }, 3);
    return PlayingOffTheGate();
  }

  std::unique_ptr<Runtime> runtime;
};

TEST_P(SkillCutTest, EverySkillHurtsEndsAndLeavesNothingBehindPlayedOutOrCutShort) {
  for (Cut cut : {Cut::None, Cut::Stagger, Cut::Pause, Cut::Death, Cut::Gate}) {
    for (int slot = 1; slot <= 5; ++slot) {
      SCOPED_TRACE(fmt::format("mecha {} skill {} {}", GetParam(), GetParam() * 10 + slot, CutName(cut)));
      // The gate's room leads to more monsters, not to the boss, whose own skills would mix with the mecha's.
      Enter(cut == Cut::Gate ? 3 : 2);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(GamePSPool::Instance);
      const size_t lasting = LastingEffects();
      const std::string before = Playing();
      const size_t keptBefore = KeptEffects();
      if (!Cast(slot, cut)) continue;
      // The effects of the skill and of its hits come and go, some after seconds; the room's own stay. After the
      // player's death the battle stands still, timed effects with it, but none may be kept for good.
      if (cut == Cut::Death) {
        EXPECT_LE(KeptEffects(), keptBefore) << "effects kept: " << Playing() << "; before: " << before;
      } else {
        EXPECT_TRUE(RunUntil([&] { return PlayingOffTheGate() <= lasting; }, 8))
            << "effects left playing: " << Playing() << "; before: " << before;
      }
    }
  }
}

std::string MechaName(const testing::TestParamInfo<int>& info) { return fmt::format("Mecha{}", info.param); }

INSTANTIATE_TEST_SUITE_P(Mechas, SkillCutTest, testing::Values(1, 2, 4, 5, 7, 8), MechaName);

}  // namespace
}  // namespace zenth
