/*
 * Holds the enemy's behaviour as states that steer it towards the player and choose between
 * attack, skill and roll. Idle gives way to Follow once the intro is over, and Follow compares the
 * distance and the waiting input on each update. Attack repeats that choice before each swing, a
 * finished skill leads back to Attack, and Control ends through the controller, which returns to
 * Idle. States peek at the shared input queue to decide; a roll is taken off by the state being
 * left, a skill by the Skill state as it is entered.
 */
#include "game/battle/level/enemy/enemy_states.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/level/enemy_rules.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/player_seam.h"

namespace zenth {
namespace {

ActorManager& Actors() { return ActorManager::Instance(); }

float DistanceTo(const Node* body, const Node* target) { return Distance(body->Position(), target->Position()); }

void Face(Node* body, const Node* target) {
  const Vec3 at = target->Position();
  // Aiming at the target's x and z but the body's own height keeps the body from tilting when the
  // two stand at different heights.
  body->LookAt(Vec3(at.x, body->Position().y, at.z));
}

void Chase(ControllerBase& controller, Node* body, Node* target) {
  Face(body, target);
  if (controller.agent) controller.agent->SetDestination(target->Position());
}

}  // namespace

// ---- Idle.

void IdleEnemyState::EnterState() { Actors().Idle(controller->actorMarkID); }

void IdleEnemyState::StateUpdate(float) {
  const GameData& data = GameData::Instance();
  // The enemy stands still while the boss intro shows and once the battle data reports a death.
  if (data.IsShowBoss() || data.IsDead()) return;
  fsm->changeState(PlayerStateType::Follow);
}

// ---- Follow.

FollowEnemyState::FollowEnemyState() : IPlayerState(PlayerStateType::Follow), targetTran(PlayerTransform()) {}

void FollowEnemyState::EnterState() {
  Actors().Move(controller->actorMarkID);
  if (controller->agent) controller->agent->SetStopped(false);
}

void FollowEnemyState::ExitState() {
  // Stopping the agent keeps it from walking on along its path during the attack or skill that
  // follows; `EnterState` releases it again.
  if (controller->agent) controller->agent->SetStopped(true);
}

void FollowEnemyState::StateUpdate(float) {
  Node* target = targetTran.get();
  if (!target) return;
  const std::string& id = controller->actorMarkID;
  const InputType waiting = Actors().PeekInputType(id);
  const float distance = DistanceTo(playerTran, target);
  // The range stays 0 unless a skill is waiting and has configuration.
  float releaseRange = 0;
  if (IsSkillInput(waiting)) {
    const SkillConfigData* config =
        Actors().GetSkillData(id, std::to_string(controller->actorId), SkillSlotOf(waiting));
    if (config) releaseRange = config->releaseRange;
  }
  switch (FollowEnemyAction(waiting, distance, controller->followRange, releaseRange)) {
    case FollowAction::Attack:
      fsm->changeState(PlayerStateType::Attack);
      return;
    case FollowAction::Skill:
      fsm->changeState(PlayerStateType::Skill);
      return;
    case FollowAction::Roll:
      // Left in the queue, the roll would be found again at the next peek. A skill is not removed
      // here, because `SkillEnemyState` reads its slot from the queue.
      Actors().DequeueInputType(id);
      fsm->changeState(PlayerStateType::Roll);
      return;
    case FollowAction::Chase:
      Chase(*controller, playerTran, target);
      return;
  }
}

// ---- Attack.

AttackEnemyState::AttackEnemyState() : IPlayerState(PlayerStateType::Attack), targetTran(PlayerTransform()) {}

void AttackEnemyState::EnterState() {
  Actors().SetSpeed(controller->actorMarkID, controller->objectData.AttackSpeed);
  // The combo survives a short break. After a swing at 10.0, entering at 11.5 keeps `attackIndex`,
  // while entering at 12.0 is 2.0 seconds later and starts again from 0.
  if (GameManager::GameTime() - gameTime > 1.7f) attackIndex = 0;
  // This comes last because it may change the state before `EnterState` returns.
  AttackStep();
}

void AttackEnemyState::AttackEnd(int index) {
  attackIndex = NextComboStep(index);
  AttackStep();
}

// Decides afresh before each swing, in a fixed order: no target, target out of range, waiting
// skill, waiting roll, and only then the attack. Range comes before the queue, so a distant enemy
// returns to Follow with its input still waiting.
void AttackEnemyState::AttackStep() {
  Node* target = targetTran.get();
  if (!target) {
    fsm->changeState(PlayerStateType::Idle);
    return;
  }
  if (DistanceTo(playerTran, target) > controller->followRange) {
    fsm->changeState(PlayerStateType::Follow);
    return;
  }
  const std::string& id = controller->actorMarkID;
  const InputType waiting = Actors().PeekInputType(id);
  if (IsSkillInput(waiting)) {
    fsm->changeState(PlayerStateType::Skill);
    return;
  }
  if (waiting == InputType::Roll) {
    Actors().DequeueInputType(id);
    fsm->changeState(PlayerStateType::Roll);
    return;
  }
  Actors().SetAttackState(id, true);
  Face(playerTran, target);
  Actors().Attack(id, attackIndex, controller->objectData.AttackSpeed);
  gameTime = GameManager::GameTime();
}

void AttackEnemyState::ExitState() {
  Actors().SetAttackState(controller->actorMarkID, false);
  // Undoes the attack speed set on entry, which would otherwise carry over into the next state's
  // animations.
  Actors().SetSpeed(controller->actorMarkID, 1);
}

// ---- Skill.

SkillEnemyState::SkillEnemyState() : IPlayerState(PlayerStateType::Skill), targetTran(PlayerTransform()) {}

void SkillEnemyState::EnterState() {
  const std::string& id = controller->actorMarkID;
  const InputType input = Actors().DequeueInputType(id);
  // Anything but a skill gives slot -1.
  const int slot = IsSkillInput(input) ? SkillSlotOf(input) : -1;
  configData = Actors().GetSkillData(id, std::to_string(controller->actorId), slot);
  if (!configData) {
    // A skill without configuration cannot be cast; without this the enemy would stand here for good.
    fsm->changeState(PlayerStateType::Idle);
    return;
  }
  Actors().UseSkill(id, slot);
  controller->SetCanBeControl(configData->isCanBeControl);
}

void SkillEnemyState::StateFixedUpdate(float deltaTime) {
  if (!configData) return;
  Node* target = targetTran.get();
  if (configData->isCanRotateActor) {
    if (!target) return;
    const Vec3 to = target->Position() - playerTran->Position();
    const Vec3 flat(to.x, 0, to.z);
    if (glm::length(flat) > 1e-6f) {
      // The share of the turn made in one step is capped at 1. With a `turnSpeed` of 10, a step of
      // 0.02 seconds turns 0.2 of the way, and one of 0.2 seconds would give 2 but turns exactly
      // to the target.
      playerTran->SetRotation(
          Lerp(playerTran->Rotation(), LookRotation(Normalized(flat)), std::min(turnSpeed * deltaTime, 1.f)));
    }
  }
  // Movement needs both the skill's permission and the actor's current one, and ends within 0.2 of
  // the target so that the enemy does not push into it.
  if (configData->isCanMoveActor && Actors().GetIsCanMoveActor(controller->actorMarkID) && target &&
      DistanceTo(playerTran, target) >= 0.2f) {
    const Vec3 to = target->Position() - playerTran->Position();
    controller->MoveBy(Normalized(Vec3(to.x, 0, to.z)) * deltaTime * controller->objectData.MoveSpeed);
  }
}

// Attack's first step checks the range itself, so a target that has moved away during the skill
// leads on to Follow.
void SkillEnemyState::SkillEnd(int) { fsm->changeState(PlayerStateType::Attack); }

void SkillEnemyState::ExitState() {
  // Control is allowed again here, since the skill's configuration may have forbidden it.
  controller->SetCanBeControl(true);
  Actors().SetAttackState(controller->actorMarkID, false);
}

// ---- Control.

void ControlEnemyState::SetControlTime(float time) {
  isCountDown = true;
  controlTime = time;
}

void ControlEnemyState::EnterState() {
  // Entering wipes any earlier countdown, so `SetControlTime` has to come after the state is
  // entered. Until then this state does not end by itself.
  controlTime = -1;
  isCountDown = false;
  Actors().ActorBeControlDealSkill(controller->actorMarkID);
}

void ControlEnemyState::StateFixedUpdate(float deltaTime) {
  if (!isCountDown) return;
  controlTime -= deltaTime;
  if (controlTime < 0) {
    // Cleared before the call, so one countdown ends control once. With 0.05 seconds left and
    // steps of 0.02, that happens on the third step.
    isCountDown = false;
    controller->ControlEnd();
  }
}

// ---- Death.

void DeathEnemyState::EnterState() { Actors().Dead(controller->actorMarkID); }

// ---- Roll.

RollEnemyState::RollEnemyState() : IPlayerState(PlayerStateType::Roll), targetTran(PlayerTransform()) {}

void RollEnemyState::EnterState() {
  const std::string& id = controller->actorMarkID;
  Actors().UseDodge(id);
  // The roll has two phases: the body stays in place until `DodgeBeforeEnd` sets this flag, then
  // moves for `dodgeTime`. Invincibility covers both, as it lasts until `ExitState`.
  isDodge = false;
  controller->SetInvincible();
  controller->SetCanBeControl(false);
  // The agent is switched off so that it does not steer the body while `MoveBy` carries it.
  if (controller->agent) controller->agent->SetEnabled(false);
  const float angle = static_cast<float>(Random::Range(-180, 180));
  // The angle is counted from the current facing, so 0 rolls forward and 90 to the side; the
  // player's position plays no part.
  dodgeDir = Euler(0, angle, 0) * playerTran->Forward();
  playerTran->LookAt(playerTran->Position() + Vec3(dodgeDir.x, 0, dodgeDir.z));
  ActorScriptableData::Instance().GetActorDodgeData(controller->actorId, dodgeTime, dodgeSpeed);
  Actors().DodgeBefore(id);
  controller->PlayDodgeBeforePS();
  Log::Error("Enemy Roll");
}

void RollEnemyState::DodgeBeforeEnd() {
  isDodge = true;
  curDodgeTime = dodgeTime;
}

void RollEnemyState::StateFixedUpdate(float deltaTime) {
  if (!isDodge) return;
  // Speed times time gives the length: 0.3 seconds at speed 2 covers about 0.6.
  controller->MoveBy(dodgeDir * dodgeSpeed * deltaTime);
  curDodgeTime -= deltaTime;
  if (curDodgeTime < 0) {
    isDodge = false;
    Actors().DodgeAfter(controller->actorMarkID);
    controller->RecycleDodgeBeforePS();
    controller->PlayDodgeAfterPS();
  }
}

// Gives back what `EnterState` took away, then turns to the player again, since the roll left the
// body facing its own direction.
void RollEnemyState::ExitState() {
  if (controller->agent) controller->agent->SetEnabled(true);
  controller->ResetInvincible();
  controller->SetCanBeControl(true);
  if (Node* target = targetTran.get()) Face(playerTran, target);
}

}  // namespace zenth
