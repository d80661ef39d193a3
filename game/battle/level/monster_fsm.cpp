/*
 * Runs a monster's behaviour as one current state at a time, fed by the monster's update calls.
 * Idle watches for the player and hands over to Follow or Attack, which then pass control back and
 * forth by distance and cooldown. Show, Death and Control wait for something outside to end them,
 * except that Control can also count a time down. The states keep their data in the shared
 * MonsterItem.
 */
#include "game/battle/level/monster_fsm.h"

#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_item.h"

namespace zenth {

// With follow range 5 and attack range 2, a distance of 6 stays, 5 and 2 follow, and 1.9 attacks.
WatchDecision WatchRule(bool playerDead, bool active, float distance, float followRange, float attackRange) {
  if (playerDead || !active) return WatchDecision::Stay;
  if (distance > followRange) return WatchDecision::Stay;
  return distance < attackRange ? WatchDecision::Attack : WatchDecision::Follow;
}

FSM::FSM(Node* owner) : monster(owner) {}

void FSM::registerState(std::unique_ptr<IState> state) {
  if (stateDict.contains(state->stateType)) {
    Log::Error("已经有{}了，不可以重复注册", EnumName(state->stateType));
    return;
  }
  state->fsm = this;
  // Looked up once, here: the owner must already carry its MonsterItem, because the states' hooks
  // use it without a check.
  state->monsterItem = monster ? monster->GetComponent<MonsterItem>() : nullptr;
  const StateType type = state->stateType;
  stateDict.emplace(type, std::move(state));
}

void FSM::removeState(StateType type) {
  // Erasing the current state would leave curState pointing at a destroyed object.
  if (curState && curState->stateType == type) {
    Log::Error("{}是当前状态,移除失败。", EnumName(type));
  } else if (!stateDict.erase(type)) {
    Log::Error("{}还没有注册，移除失败。", EnumName(type));
  }
}

void FSM::changeState(StateType type) {
  const auto found = stateDict.find(type);
  if (found == stateDict.end()) {
    Log::Error("{}还没有被注册进状态机", EnumName(type));
    return;
  }
  if (curState) curState->ExitState();
  curState = found->second.get();
  // Written between exit and entry, so ExitState still sees the old type and EnterState the new
  // one.
  if (curState->monsterItem) curState->monsterItem->curStateType = type;
  curState->EnterState();
}

void FSM::Update(float deltaTime) {
  if (curState) curState->StateUpdate(deltaTime);
}
void FSM::LateUpdate(float deltaTime) {
  if (curState) curState->StateLateUpdate(deltaTime);
}
void FSM::FixedUpdate(float deltaTime) {
  if (curState) curState->StateFixedUpdate(deltaTime);
}

void ShowState::EnterState() {
  if (monsterItem->animManager) monsterItem->animManager->Show();
}

void IdleState::EnterState() {
  if (monsterItem->animManager) monsterItem->animManager->Idle();
}

void IdleState::StateLateUpdate(float) {
  switch (WatchRule(GameData::Instance().IsDead(), monsterItem->isActive, monsterItem->DistanceToTarget(),
                    monsterItem->followRange, monsterItem->attackRange)) {
    case WatchDecision::Stay:
      break;
    case WatchDecision::Follow:
      fsm->changeState(StateType::Follow);
      break;
    case WatchDecision::Attack:
      fsm->changeState(StateType::Attack);
      break;
  }
}

void FollowState::EnterState() {
  if (monsterItem->agent) monsterItem->agent->SetStopped(false);
  if (monsterItem->isSlowDown && monsterItem->animManager) monsterItem->animManager->SetSpeed(0.65f);
  if (monsterItem->animManager) monsterItem->animManager->Move();
}

void FollowState::StateFixedUpdate(float) {
  // There is no follow range test here, so a chase once begun does not end because the player runs
  // far away.
  monsterItem->LookAtTarget();
  if (monsterItem->agent && monsterItem->targetTran) {
    monsterItem->agent->SetDestination(monsterItem->targetTran->Position());
  }
  if (monsterItem->DistanceToTarget() < monsterItem->attackRange) {
    if (monsterItem->animManager) monsterItem->animManager->Idle();
    fsm->changeState(StateType::Attack);
  }
}

void FollowState::ExitState() {
  // Stops the agent on every way out, including a control effect or death, so that it does not
  // walk on in the next state.
  if (monsterItem->agent) monsterItem->agent->SetStopped(true);
  if (monsterItem->isSlowDown && monsterItem->animManager) monsterItem->animManager->SetSpeed(1);
}

void AttackState::StateUpdate(float) {
  if (monsterItem->isAttacking) return;
  monsterItem->LookAtTarget();
  // A cooldown that has run out is tested before the distance, so the monster leaves for Follow
  // only while it is still cooling down.
  if (monsterItem->coolTime < 0) {
    monsterItem->AttackStart();
    monsterItem->coolTime = monsterItem->objectData.Cooling;
  } else if (monsterItem->DistanceToTarget() > monsterItem->attackRange) {
    fsm->changeState(StateType::Follow);
  }
}

void DeathState::EnterState() {
  if (monsterItem->animManager) monsterItem->animManager->Dead();
}

// Entering clears the timer, so SetControlTime must come after the change of state. Without a time
// set, the state lasts until something else calls ControlEnd.
void ControlState::EnterState() {
  isCountDown = false;
  controlTime = -1;
}

void ControlState::SetControlTime(float time) {
  isCountDown = true;
  controlTime = time;
}

void ControlState::StateFixedUpdate(float deltaTime) {
  if (!isCountDown) return;
  controlTime -= deltaTime;
  if (controlTime < 0) {
    // Cleared before ControlEnd, which normally switches the machine to Idle.
    isCountDown = false;
    monsterItem->ControlEnd();
  }
}

}  // namespace zenth
