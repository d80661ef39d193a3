/*
 * Implements what the mecha does in each state: states read the stick flag and the command queue
 * from ActorManager, move or turn the body, and ask the PlayerFSM for the next state. The ordinary
 * follow, attack and skill states look up targets in MonsterManager; their free counterparts act
 * on the stick and commands alone. Commands are peeked first and dequeued where they are used, so
 * a queued skill is still there when the skill state begins. A changeState call runs the next
 * entry before it returns, so code behind it must not go on as if the old state were current.
 */
#include "game/battle/actors/player_states.h"

#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/move_manager.h"

namespace zenth {
namespace {

ActorManager& Actors() { return ActorManager::Instance(); }
MonsterManager& Monsters() { return MonsterManager::Instance(); }

bool Held(const ControllerBase& c) { return Actors().GetInputMove(c.actorMarkID); }
bool Auto(const ControllerBase& c) { return Actors().GetAutoBattle(c.actorMarkID); }
float DistanceTo(const Node* body, const Node* target) { return Distance(body->Position(), target->Position()); }

// Height is left out, so a target on a step or hovering does not count as farther away.
float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
/// How close the attack's forward step may carry a mecha to its target: a last step from here stays short of the
/// target's middle.
constexpr float kStepShortOf = 0.1f;

void Face(Node* body, const Node* target) {
  const Vec3 at = target->Position();
  // Aiming at the body's own height keeps the mecha upright; only its heading changes.
  body->LookAt(Vec3(at.x, body->Position().y, at.z));
}

void Speed(const ControllerBase& c, float speed) { Actors().SetSpeed(c.actorMarkID, speed); }

/// Turns toward `point` by the fraction `t` of the way.
void TurnToward(Node* body, Vec3 point, float t) {
  const Vec3 direction = Vec3(point.x, body->Position().y, point.z) - body->Position();
  // A point straight above, below or at the body leaves a zero vector, which has no direction to
  // normalise.
  if (glm::length(direction) < 1e-6f) return;
  // The cap lands a long frame exactly on the direction: a fraction of 1.2 is used as 1 and does
  // not overshoot.
  body->SetRotation(Lerp(body->Rotation(), LookRotation(Normalized(direction)), std::min(t, 1.f)));
}

}  // namespace

// ---- Idle.

void IdlePlayerState::EnterState() { Actors().Idle(controller->actorMarkID); }

void IdlePlayerState::StateUpdate(float) {
  if (Held(*controller)) {
    fsm->changeState(PlayerStateType::Move);
  } else {
    controller->CheckInput();
  }
}

// ---- Follow.

void FollowPlayerState::EnterState() {
  // The target may be missing here; the update looks again.
  targetTran = Monsters().GetTarget();
  if (targetTran) Face(playerTran, targetTran.get());
  if (controller->isSlowDown) Speed(*controller, 0.65f);
  Actors().Move(controller->actorMarkID);
  if (controller->agent) controller->agent->SetStopped(false);
}

void FollowPlayerState::StateUpdate(float) {
  if (Held(*controller)) {
    fsm->changeState(PlayerStateType::Move);
    // Leaving has already stopped the agent, so no new destination may be set after this.
    return;
  }
  // The nearest search sorts the whole list, so it runs only on every third frame.
  targetTran = Time::frameCount() % 3 == 0 ? Monsters().GetNearestMonster() : Monsters().GetTarget();
  Node* target = targetTran.get();
  if (!target) return;
  const std::string& id = controller->actorMarkID;
  // A transfer point is only walked to; the attack, skill and roll checks below are for monsters.
  if (target->name.find("Transfer") != std::string::npos) {
    Face(playerTran, target);
  } else if (target->tag == "Monster") {
    const float d = DistanceTo(playerTran, target);
    const InputType input = Actors().PeekInputType(id);
    // An empty queue attacks too once the monster is within followRange. A waiting attack is used
    // up even when the monster is still too far, since the walk already leads to it.
    if (input == InputType::Null || input == InputType::Attack) {
      if (input == InputType::Attack) Actors().DequeueInputType(id);
      if (d < controller->followRange) {
        fsm->changeState(PlayerStateType::Attack);
        return;
      }
    } else if (IsSkillInput(input)) {
      const SkillConfigData* config = controller->QueuedSkill(SkillSlotOf(input));
      // The skill stays queued while the monster is out of range, so the mecha walks closer and
      // casts on arrival. With a releaseRange of 5 it walks on at 6 and casts at 4.9.
      if (config && d < config->releaseRange) {
        // Fixed before the change, because an automatic skill prefers the current target when it
        // turns and moves.
        Monsters().SetCurTarget(target);
        fsm->changeState(PlayerStateType::Skill);
        return;
      }
    } else if (input == InputType::Roll && d < controller->followRange) {
      Actors().DequeueInputType(id);
      fsm->changeState(PlayerStateType::Roll);
      return;
    }
  }
  // Set again on each update, because the target may move or be replaced.
  if (controller->agent) controller->agent->SetDestination(target->Position());
}

void FollowPlayerState::ExitState() {
  if (controller->isSlowDown) Speed(*controller, 1);
  // The agent must not keep walking to its last destination under the next state.
  if (controller->agent) controller->agent->SetStopped(true);
}

// ---- Move.

void MovePlayerState::EnterState() {
  // Moving by stick drops the commands that were waiting, so they do not fire when the walk
  // begins.
  Actors().ClearInputType(controller->actorMarkID);
  if (controller->isSlowDown) Speed(*controller, 0.35f);
  Actors().Move(controller->actorMarkID);
}

void MovePlayerState::StateUpdate(float) { controller->CheckInput(); }

void MovePlayerState::StateFixedUpdate(float deltaTime) {
  // Letting go of the stick is noticed here, in the fixed step, before any further movement.
  if (!Held(*controller)) {
    fsm->changeState(PlayerStateType::Idle);
    return;
  }
  controller->MoveBy(controller->FaceJoystick() * deltaTime * controller->moveSpeed);
  BattleCamera::SetCameraOffset(MoveManager::Instance().inputVec);
}

void MovePlayerState::ExitState() {
  if (controller->isSlowDown) Speed(*controller, 1);
}

// ---- What both operations share.

void AttackStateBase::BeginCombo() {
  Speed(*controller, controller->objectData.AttackSpeed);
  fowardTime = 0;
  // The combo goes on if the last swing began at most 1.7 s ago: after a swing at 10.0, entering
  // at 11.5 keeps the index, and entering at 11.8 starts again from 0.
  if (GameManager::GameTime() - gameTime > 1.7f) attackIndex = 0;
}

void AttackStateBase::Swing() {
  const std::string& id = controller->actorMarkID;
  Actors().SetAttackState(id, true);
  Actors().Attack(id, attackIndex, controller->objectData.AttackSpeed);
  // Arms the short forward step that StateUpdate plays out; the time noted below is what
  // BeginCombo measures from.
  fowardTime = 0.1f;
  gameTime = GameManager::GameTime();
}

void AttackStateBase::ExitState() {
  Actors().SetAttackState(controller->actorMarkID, false);
  // Undoes the attack speed set by BeginCombo, which would otherwise carry over to the next state.
  Speed(*controller, 1);
}

void SkillStateBase::UseQueuedSkill(PlayerStateType fallback) {
  const std::string& id = controller->actorMarkID;
  // The states that lead here only peeked, so this is where the skill command leaves the queue.
  const InputType input = Actors().DequeueInputType(id);
  const int slot = IsSkillInput(input) ? SkillSlotOf(input) : -1;
  configData = Actors().GetSkillData(id, std::to_string(controller->actorId), slot);
  // Without data the state is left from inside its own entry. ExitState has then already run, so
  // nothing may be started after the fallback.
  if (!configData) {
    fsm->changeState(fallback);
    return;
  }
  Actors().UseSkill(id, slot);
  // Must come after the data check; ExitState allows control again, however the skill ends.
  controller->SetCanBeControl(configData->isCanBeControl);
}

void SkillStateBase::ExitState() {
  controller->SetCanBeControl(true);
  Actors().SetAttackState(controller->actorMarkID, false);
}

// ---- Attack.

void AttackPlayerState::EnterState() {
  // A monster within followRange comes first; otherwise the nearest one is taken at any distance,
  // and AttackMonster sends the mecha to follow it.
  targetTran = Monsters().GetCircleMonster(controller->followRange);
  if (!targetTran) targetTran = Monsters().GetNearestMonster();
  if (!targetTran) {
    fsm->changeState(PlayerStateType::Idle);
    return;
  }
  BeginCombo();
  AttackMonster();
}

void AttackPlayerState::AttackMonster() {
  const std::string& id = controller->actorMarkID;
  Node* target = targetTran.get();
  if (Monsters().GetMonsterState(target)) {
    // The swing needs a monster in range; one farther away, or a transfer point, is handed to
    // Follow, which walks there.
    if ((target->tag == "Monster" && DistanceTo(playerTran, target) > controller->followRange) ||
        target->tag == "Transfer") {
      fsm->changeState(PlayerStateType::Follow);
      return;
    }
    if (target->tag == "PointArrow") {
      fsm->changeState(PlayerStateType::Idle);
      return;
    }
  } else {
    // When the target is no longer valid, manual play stops, while auto battle takes another
    // monster in range or goes back to following.
    if (!Auto(*controller)) {
      fsm->changeState(PlayerStateType::Idle);
      return;
    }
    targetTran = Monsters().GetCircleMonster(controller->followRange);
    if (!targetTran) {
      fsm->changeState(PlayerStateType::Follow);
      return;
    }
  }
  const InputType input = Actors().PeekInputType(id);
  if (input == InputType::Attack) {
    Actors().DequeueInputType(id);
  } else if (IsSkillInput(input)) {
    // A queued skill goes ahead of the swing. If QueuedSkill returns nothing, the mecha swings as
    // usual.
    if (controller->QueuedSkill(SkillSlotOf(input))) {
      fsm->changeState(PlayerStateType::Skill);
      return;
    }
  } else if (input == InputType::Roll) {
    Actors().DequeueInputType(id);
    fsm->changeState(PlayerStateType::Roll);
    return;
  }
  if (targetTran) Face(playerTran, targetTran.get());
  // Reached with an empty queue as well, so the swings repeat without further presses until a
  // check above changes the state.
  Swing();
}

void AttackPlayerState::StateUpdate(float deltaTime) {
  if (fowardTime > 0) {
    // Monsters' bodies are triggers that the mover passes through: the step ends short of the target, or a few
    // swings would carry the mecha past a monster standing close and every swing after would hit behind it.
    const Node* target = targetTran.get();
    if (!target || FlatDistance(playerTran->Position(), target->Position()) > kStepShortOf) {
      // Asks for one unit per second while the 0.1 s last, about 0.1 units per swing. Frames of
      // 0.03 s leave 0.07, 0.04, 0.01 and -0.02, so four steps add up to 0.12.
      controller->MoveBy(playerTran->Forward() * deltaTime);
    }
    fowardTime -= deltaTime;
  }
}

void AttackPlayerState::AttackEnd(int index) {
  // The end of a swing can arrive after death, and acting on it would leave the death state.
  if (!controller->isActive) return;
  NextSwing(index);
  if (Held(*controller)) {
    fsm->changeState(PlayerStateType::Move);
  } else {
    AttackMonster();
  }
}

// ---- Skill.

void SkillPlayerState::EnterState() { UseQueuedSkill(controller->IdleState()); }

void SkillPlayerState::StateFixedUpdate(float deltaTime) {
  // The entry may have found no skill data.
  if (!configData) return;
  const std::string& id = controller->actorMarkID;
  const bool isAuto = Auto(*controller);
  auto autoTarget = [&]() -> Node* {
    // A valid current target is kept through the skill; otherwise a monster within the skill's
    // release range is looked up.
    if (Monsters().GetCurTargetState()) return Monsters().GetCurTarget();
    return Monsters().GetCircleMonster(configData->releaseRange);
  };
  if (configData->isCanRotateActor) {
    if (isAuto) {
      targetTran = autoTarget();
      // Without a target the movement below is skipped too.
      if (!targetTran) return;
      TurnToward(playerTran, targetTran->Position(), turnSpeed * deltaTime);
    } else if (Held(*controller)) {
      // Manual aiming uses the world point that MoveManager refreshes at each stick report.
      TurnToward(playerTran, MoveManager::Instance().forwardVec, turnSpeed * deltaTime);
    }
  }
  if (configData->isCanMoveActor && Actors().GetIsCanMoveActor(id)) {
    Vec3 direction;
    if (isAuto) {
      targetTran = autoTarget();
      if (!targetTran) return;
      // Stops just short of the target, where the direction would flip from step to step.
      if (DistanceTo(playerTran, targetTran.get()) < 0.2f) return;
      const Vec3 to = targetTran->Position() - playerTran->Position();
      direction = Normalized(Vec3(to.x, 0, to.z));
    } else {
      if (!Held(*controller)) return;
      direction = controller->FaceJoystick();
    }
    controller->MoveBy(direction * deltaTime * controller->moveSpeed);
    // Only the player's own mecha shifts the camera; a double using this state leaves it alone.
    if (Actors().GetRoleType(id) == RoleType::Player) BattleCamera::SetCameraOffset(MoveManager::Instance().inputVec);
  }
}

void SkillPlayerState::SkillEnd(int) {
  if (!controller->isActive) return;
  if (Held(*controller)) {
    fsm->changeState(PlayerStateType::Move);
  } else if (Monsters().GetCurTargetState()) {
    fsm->changeState(PlayerStateType::Attack);
  } else {
    fsm->changeState(PlayerStateType::Idle);
  }
}

// ---- Roll.

void RollPlayerState::EnterState() {
  Actors().UseDodge(controller->actorMarkID);
  // The dash waits for DodgeBeforeEnd; until then the fixed step does nothing.
  isDodge = false;
  controller->SetInvincible();
  controller->SetCanBeControl(false);
  if (controller->agent) controller->agent->SetEnabled(false);
  // The direction is fixed at the start, so the stick cannot bend the roll.
  dodgeDir = playerTran->Forward();
  ActorScriptableData::Instance().GetActorDodgeData(controller->actorId, dodgeTime, dodgeSpeed);
  Actors().DodgeBefore(controller->actorMarkID);
  controller->PlayDodgeBeforePS();
}

void RollPlayerState::DodgeBeforeEnd() {
  isDodge = true;
  curDodgeTime = dodgeTime;
}

void RollPlayerState::StateFixedUpdate(float deltaTime) {
  if (!isDodge) return;
  controller->MoveBy(dodgeDir * dodgeSpeed * deltaTime);
  curDodgeTime -= deltaTime;
  // The test is strict: with dodgeTime 0.25 and steps of 0.125 the rest goes 0.125, 0, -0.125, so
  // three steps move the mecha. At dodgeSpeed 8 that is 3 units.
  if (curDodgeTime < 0) DodgeEnd();
}

// Ends the dash but not the state: the mecha stays in Roll, still invincible, until the
// controller's DodgeAfterEnd returns it to idle.
void RollPlayerState::DodgeEnd() {
  isDodge = false;
  Actors().DodgeAfter(controller->actorMarkID);
  controller->RecycleDodgeBeforePS();
  controller->PlayDodgeAfterPS();
}

void RollPlayerState::ExitState() {
  // Reverses the entry's settings here and not in DodgeEnd, so that a roll cut short also gets its
  // agent back and loses its invincibility.
  if (controller->agent) controller->agent->SetEnabled(true);
  controller->ResetInvincible();
  controller->SetCanBeControl(true);
  targetTran = Monsters().GetCurTarget();
  if (Monsters().GetMonsterState(targetTran.get())) Face(playerTran, targetTran.get());
}

// ---- Control and death.

void ControlPlayerState::EnterState() {
  controlTime = -1;
  // No countdown runs until SetControlTime is called. That call has to follow the entry, which
  // clears an earlier time.
  isCountDown = false;
  Actors().ActorBeControlDealSkill(controller->actorMarkID);
}

void ControlPlayerState::SetControlTime(float time) {
  isCountDown = true;
  controlTime = time;
}

void ControlPlayerState::StateFixedUpdate(float deltaTime) {
  if (!isCountDown) return;
  controlTime -= deltaTime;
  if (controlTime < 0) {
    // Cleared before ControlEnd, which may change the state, so one countdown ends only once.
    isCountDown = false;
    controller->ControlEnd();
  }
}

void DeathPlayerState::EnterState() { Actors().Dead(controller->actorMarkID); }

// ---- Free operation.

namespace {

/// What the free states do with a waiting command; true when the state changed.
bool TakeFreeCommand(ControllerBase& c, PlayerFSM& fsm) {
  const std::string& id = c.actorMarkID;
  const InputType input = Actors().PeekInputType(id);
  if (input == InputType::Attack) {
    Actors().DequeueInputType(id);
    fsm.changeState(PlayerStateType::AttackFree);
    return true;
  }
  if (IsSkillInput(input)) {
    // The command is only peeked here, because UseQueuedSkill takes it off the queue after the
    // change.
    if (!c.QueuedSkill(SkillSlotOf(input))) return false;
    fsm.changeState(PlayerStateType::SkillFree);
    return true;
  }
  if (input == InputType::Roll) {
    Actors().DequeueInputType(id);
    fsm.changeState(PlayerStateType::Roll);
    return true;
  }
  return false;
}

}  // namespace

void IdleFreeState::EnterState() { Actors().Idle(controller->actorMarkID); }

void IdleFreeState::StateUpdate(float) {
  if (Held(*controller)) {
    fsm->changeState(PlayerStateType::MoveFree);
    // The stick comes first: a waiting command is left for MoveFree, which does not clear the
    // queue on entry.
    return;
  }
  TakeFreeCommand(*controller, *fsm);
}

void MoveFreeState::EnterState() {
  if (controller->isSlowDown) Speed(*controller, 0.35f);
  Actors().Move(controller->actorMarkID);
}

void MoveFreeState::StateUpdate(float) { TakeFreeCommand(*controller, *fsm); }

void MoveFreeState::StateFixedUpdate(float deltaTime) {
  if (!Held(*controller)) {
    fsm->changeState(PlayerStateType::IdleFree);
    return;
  }
  controller->MoveBy(controller->FaceJoystick() * deltaTime * controller->moveSpeed);
  BattleCamera::SetCameraOffset(MoveManager::Instance().inputVec);
}

void MoveFreeState::ExitState() {
  if (controller->isSlowDown) Speed(*controller, 1);
}

void AttackFreeState::EnterState() {
  BeginCombo();
  // Swings straight ahead without a target; the attack command was already dequeued by the state
  // that led here.
  Swing();
}

void AttackFreeState::StateUpdate(float deltaTime) {
  if (fowardTime > 0) {
    controller->MoveBy(playerTran->Forward() * deltaTime);
    fowardTime -= deltaTime;
  }
}

void AttackFreeState::AttackEnd(int index) {
  if (!controller->isActive) return;
  NextSwing(index);
  if (Held(*controller)) {
    fsm->changeState(PlayerStateType::MoveFree);
    return;
  }
  const std::string& id = controller->actorMarkID;
  const InputType input = Actors().PeekInputType(id);
  if (input == InputType::Null) {
    fsm->changeState(PlayerStateType::IdleFree);
  } else if (input == InputType::Attack) {
    Actors().DequeueInputType(id);
    // The next swing starts without a state change, so BeginCombo does not run and the combo goes
    // on from NextSwing's index.
    Swing();
  } else if (!TakeFreeCommand(*controller, *fsm)) {
    // A skill that cannot be used ends in idle, so the mecha does not stay in a finished attack.
    fsm->changeState(PlayerStateType::IdleFree);
  }
}

void SkillFreeState::EnterState() {
  Log::Info("SkillFree");
  UseQueuedSkill(PlayerStateType::IdleFree);
}

void SkillFreeState::StateFixedUpdate(float deltaTime) {
  // Without the stick the mecha neither turns nor moves during a free skill; no target is looked
  // up for it.
  if (!configData || !Held(*controller)) return;
  if (configData->isCanRotateActor) {
    TurnToward(playerTran, MoveManager::Instance().forwardVec, turnSpeed * deltaTime);
  }
  if (configData->isCanMoveActor && Actors().GetIsCanMoveActor(controller->actorMarkID)) {
    controller->MoveBy(controller->FaceJoystick() * deltaTime * controller->objectData.MoveSpeed);
    BattleCamera::SetCameraOffset(MoveManager::Instance().inputVec);
  }
}

void SkillFreeState::SkillEnd(int) {
  if (!controller->isActive) return;
  fsm->changeState(Held(*controller) ? PlayerStateType::MoveFree : PlayerStateType::IdleFree);
}

void DeathFreeState::EnterState() {
  Log::Info("Death");
  Actors().Dead(controller->actorMarkID);
}

}  // namespace zenth
