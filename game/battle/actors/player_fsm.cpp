/*
 * Keeps one current state per mecha, chosen from states registered by type, and forwards the frame
 * calls to it. A state calls changeState through its fsm pointer, often from inside its own update
 * or entry, so changes can nest. The machine stores plain pointers and deletes nothing, so
 * registered states must outlive it.
 */
#include "game/battle/actors/player_fsm.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"

namespace zenth {

PlayerFSM::PlayerFSM(Node* playerNode, RoleType role) : player(playerNode), roleType(role) {}

void PlayerFSM::registerState(IPlayerState* state) {
  if (stateDict.contains(state->stateType)) {
    Log::Info("已经有{}了，不可以重复注册", EnumName(state->stateType));
    return;
  }
  // These links are filled in before the state can be entered, because the states use them without
  // checking.
  state->fsm = this;
  state->controller = player ? player->GetComponent<ControllerBase>() : nullptr;
  state->playerTran = player.get();
  stateDict[state->stateType] = state;
}

void PlayerFSM::removeState(PlayerStateType type) {
  // Refusing the current state keeps `current` from pointing at a state that is no longer
  // registered.
  if (current && current->stateType == type) {
    Log::Info("{}是当前状态,移除失败。", EnumName(type));
  } else if (!stateDict.contains(type)) {
    Log::Info("{}还没有注册，移除失败。", EnumName(type));
  } else {
    stateDict.erase(type);
  }
}

void PlayerFSM::changeState(PlayerStateType type) {
  auto found = stateDict.find(type);
  if (found == stateDict.end()) {
    Log::Info("{}还没有被注册进状态机", EnumName(type));
    return;
  }
  IPlayerState* next = found->second;
  // The old state leaves while it is still the current one. Changing to the same type is not
  // skipped: it exits and enters again.
  if (current) current->ExitState();
  current = next;
  // Written before the entry runs, so that a change made by the entry itself is the one that stays.
  if (next->controller) next->controller->curStateType = type;
  next->EnterState();
  GameData& data = GameData::Instance();
  if (data.PlayerStateChangeEvent.HasSubscribers()) data.PlayerStateChangeEvent(type, roleType);
}

PlayerStateType PlayerFSM::getCurStateType() const { return current ? current->stateType : PlayerStateType::Idle; }

void PlayerFSM::Update(float deltaTime) {
  if (current) current->StateUpdate(deltaTime);
}

void PlayerFSM::FixedUpdate(float deltaTime) {
  if (current) current->StateFixedUpdate(deltaTime);
}

void PlayerFSM::LateUpdate(float deltaTime) {
  if (current) current->StateLateUpdate(deltaTime);
}

}  // namespace zenth
