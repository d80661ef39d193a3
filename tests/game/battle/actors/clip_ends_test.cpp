#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "game/battle/actors/animator_manager.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using T = PlayerStateType;

/// C1 with its own model and animator: nothing but its clips' events ends its states, as in a battle.
class ClipEndsTest : public BattleFixture {
 protected:
  PlayerController* MakeC1() {
    PlayerController* player = MakePlayer(7);
    GamePSPool::Instance->AddActorPSPool("C1");
    animator = player->actor->m_AnimatorMrg->anim();
    return player;
  }

  /// Frames until `done`, at most `seconds` of them.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  Animator* animator = nullptr;
};

TEST_F(ClipEndsTest, WhatStartsInTheFrameThatIdleIsEnteredPlaysItsClipToItsEnd) {
  struct Case {
    const char* what;
    OperationMode mode;
    std::function<void(PlayerController&)> act;
    T state;
  };
  const auto press = [](InputType input) {
    return [input](PlayerController& player) { ActorManager::Instance().EnqueueInputType(player.actorMarkID, input); };
  };
  const Case cases[] = {
      {"a swing", OperationMode::Free, press(InputType::Attack), T::AttackFree},
      {"a skill", OperationMode::Free, press(InputType::Skill2), T::SkillFree},
      {"a roll", OperationMode::Free, press(InputType::Roll), T::Roll},
      {"a stagger", OperationMode::Free, [](PlayerController& player) { player.Rigidity(); }, T::Control},
      {"a knock-down", OperationMode::Normal, [](PlayerController& player) { player.HitDown(); }, T::Control},
  };
  for (const Case& c : cases) {
    GameData::Instance().SetCurOperationMode(c.mode);
    PlayerController* player = MakeC1();
    ASSERT_TRUE(animator) << "C1's template carries its animator";
    const T idle = player->IdleState();
    Frames(10);
    // The stick let go in the physics step, and a press or a hit in the same frame.
    player->ChangeState(idle);
    c.act(*player);
    Frames(1);
    EXPECT_EQ(player->curStateType, c.state) << c.what;
    EXPECT_TRUE(RunUntil([&] { return player->curStateType == idle; }, 4))
        << c.what << " never ended: " << EnumName(player->curStateType) << ", the animator in "
        << animator->CurrentState();
    ActorManager::Instance().Recycle(player->actorMarkID);
  }
}

TEST_F(ClipEndsTest, AHitRightAfterASkillsPressPlaysItsOwnClipNotTheSkills) {
  // The skill's clip is on its way (its script step calls it on the next frame) when the hit lands; the hit ends the
  // skill, so nothing would ever send the hold of skill 1 its follow-up.
  struct Case {
    const char* what;
    std::function<void(PlayerController&)> hit;
    std::function<bool(PlayerController&)> over;
  };
  const auto standing = [](PlayerController& player) { return player.curStateType == T::IdleFree; };
  const Case cases[] = {
      {"a stagger", [](PlayerController& player) { player.Rigidity(); }, standing},
      {"a knock-down", [](PlayerController& player) { player.HitDown(); }, standing},
      {"a death", [](PlayerController& player) { player.Dead(); },
       [this](PlayerController&) { return animator->CurrentState() == "dead"; }},
  };
  GameData::Instance().SetCurOperationMode(OperationMode::Free);
  for (const Case& c : cases) {
    PlayerController* player = MakeC1();
    ASSERT_TRUE(animator);
    Frames(10);
    ActorManager::Instance().EnqueueInputType(player->actorMarkID, InputType::Skill1);
    Frames(1);
    ASSERT_EQ(player->curStateType, T::SkillFree) << c.what;
    c.hit(*player);
    EXPECT_TRUE(RunUntil([&] { return c.over(*player); }, 3))
        << c.what << ": " << EnumName(player->curStateType) << ", the animator in " << animator->CurrentState();
    Frames(30);
    EXPECT_TRUE(c.over(*player)) << c.what << ": the animator went on to " << animator->CurrentState();
    ActorManager::Instance().Recycle(player->actorMarkID);
  }
}

}  // namespace
}  // namespace zenth
