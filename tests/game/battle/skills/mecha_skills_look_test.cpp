#include <fmt/format.h>

#include <cstdlib>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "game/battle/actors/role_controller.h"
#include "game/battle/level/monster_item.h"
#include "tests/game/battle/actors/scene_battle.h"

namespace zenth {
namespace {

using testing_support::MechaName;
using testing_support::SceneBattle;

/// The six mechas in the first level at 1280 x 720, to be looked at: the opening (build/look-fusion-*.png) and each
/// skill against the level's own monsters a moment after its press (build/look-<mecha>-skill<N>.png).
class MechaSkillsLookTest : public SceneBattle, public testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() {
    display = Display::Current();
    if (display) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Display::Open({.width = 1280, .height = 720});
    if (std::get_if<std::string>(&opened)) return;
    display = std::get<std::unique_ptr<Display>>(opened).release();
    renderer = new Renderer;
  }

  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(1.0 / 30, true);
  }
  void Shot(const std::string& name) {
    runtime->Frame(1.0 / 30, true);
    display->ReadPixels().SavePng("build/look-" + name + ".png");
  }

  /// The nearest monster, walking on to the next way-point or gate while none is out; boxes are passed by, so that
  /// each skill is seen against enemies.
  Node* Monster() {
    Node* found = nullptr;
    RunUntil(
        [&] {
          float best = 1e9f;
          Node* way = nullptr;
          for (const QuickSortStruct& entry : MonsterManager::Instance().GetAllDataList()) {
            Node* target = entry.monsterTran.get();
            if (!target) continue;
            if (target->tag == "PointArrow" || target->tag == "Transfer") way = target;
            if (target->tag != "Monster" || !target->GetComponent<MonsterItem>() || entry.distance >= best) continue;
            best = entry.distance;
            found = target;
          }
          if (!found && way) Place(way->Position());
          return found != nullptr;
        },
        60);
    return found;
  }

  static inline Display* display = nullptr;
  static inline Renderer* renderer = nullptr;
};

TEST_P(MechaSkillsLookTest, TheOpeningAndEachSkill) {
  if (!display) GTEST_SKIP() << "no display";
  Load(GetParam());
  if (IsSkipped() || HasFatalFailure()) return;
  const std::string name = MechaName(GetParam());
  if (GetParam() == 1) {
    // The opening once: the camera before the hero, its turn, the leap, the mecha forming.
    Draw(20);
    Shot("fusion-1-camera");
    ASSERT_TRUE(RunUntil([&] { return RoleController::Instance->roleTran->activeSelf(); }, 3));
    Draw(18);
    Shot("fusion-2-turn");
    ASSERT_TRUE(RunUntil([&] { return RoleController::Instance->animManager->anim()->IsInState("fit"); }, 4));
    Draw(20);
    Shot("fusion-3-leap");
    ASSERT_TRUE(RunUntil([&] { return !RoleController::Instance->roleTran; }, 3));
    Draw(6);
    Shot("fusion-4-dissolve");
  }
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 10));
  mecha().objectData.Hp = mecha().hp = 1e7f;
  mecha().objectData.Atk = 1;
  ActorManager& actors = ActorManager::Instance();
  for (int slot = 0; slot < 5; ++slot) {
    Node* monster = Monster();
    ASSERT_NE(monster, nullptr);
    Vec3 away = mecha().node()->Position() - monster->Position();
    away.y = 0;
    away = glm::length(away) > 1e-3f ? Normalized(away) : Vec3(0, 0, -1);
    Place(monster->Position() + away * 0.25f);
    mecha().node()->LookAt(monster->Position());
    actors.EnqueueInputType(mecha().actorMarkID, static_cast<InputType>(static_cast<int>(InputType::Skill1) + slot));
    const std::string clip = fmt::format("skill{}", slot + 1);
    ASSERT_TRUE(RunUntil([&] { return ClipState().starts_with(clip); }, 3)) << name << " " << clip;
    // Past the strike: half-way through the clip, or later into a held phase.
    Actor* actor = ActorManager::Instance().GetActor(mecha().actorMarkID);
    Animator* animator = actor->m_AnimatorMrg->anim();
    for (int frame = 0; frame < 30; ++frame) {
      const std::string state = animator->CurrentState();
      if (!state.starts_with(clip) || (state == clip && animator->NormalizedTime() >= 0.55f) || frame >= 24) break;
      Draw(1);
    }
    Shot(fmt::format("{}-skill{}", name, slot + 1));
    RunUntil([&] { return !ClipState().starts_with(clip) && mecha().curStateType != PlayerStateType::Skill; }, 15);
    if (mecha().curStateType == PlayerStateType::Attack) mecha().ChangeState(PlayerStateType::Idle);
  }
}

INSTANTIATE_TEST_SUITE_P(Mechas, MechaSkillsLookTest, testing::Values(1, 2, 4, 5, 7, 8),
                         [](const testing::TestParamInfo<int>& info) { return MechaName(info.param); });

}  // namespace
}  // namespace zenth
