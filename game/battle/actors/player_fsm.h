#pragma once

#include <map>
#include <memory>

#include "engine/base/ref.h"
#include "game/battle/actors/actor_types.h"

namespace zenth {

class ControllerBase;
class Node;
class PlayerFSM;

/// The base of every mecha state. The controller routes animation-event ends to its states by type.
class IPlayerState {
 public:
  explicit IPlayerState(PlayerStateType type) : stateType(type) {}
  virtual ~IPlayerState() = default;

  ControllerBase* controller = nullptr;
  Node* playerTran = nullptr;
  PlayerFSM* fsm = nullptr;
  PlayerStateType stateType;

  virtual void EnterState() {}
  virtual void StateUpdate(float deltaTime) { (void)deltaTime; }
  virtual void StateFixedUpdate(float deltaTime) { (void)deltaTime; }
  virtual void StateLateUpdate(float deltaTime) { (void)deltaTime; }
  virtual void ExitState() {}
  virtual void AttackEnd(int attackIndex) { (void)attackIndex; }
  virtual void SkillEnd(int skillIndex) { (void)skillIndex; }
  virtual void DodgeBeforeEnd() {}
  virtual void SetControlTime(float controlTime) { (void)controlTime; }
};

/// A mecha's state machine: its states by type, the current one, and the battle's state-change event. Misuse is
/// logged and ignored.
class PlayerFSM {
 public:
  PlayerFSM(Node* player, RoleType roleType);

  void registerState(IPlayerState* state);
  void removeState(PlayerStateType stateType);
  void changeState(PlayerStateType stateType);
  PlayerStateType getCurStateType() const;
  IPlayerState* curState() const { return current; }
  Node* Player() const { return player.get(); }

  void Update(float deltaTime);
  void FixedUpdate(float deltaTime);
  void LateUpdate(float deltaTime);

 private:
  std::map<PlayerStateType, IPlayerState*> stateDict;
  IPlayerState* current = nullptr;
  Ref<Node> player;
  RoleType roleType;
};

}  // namespace zenth
