#pragma once

#include <map>
#include <memory>

#include "engine/base/enum.h"
#include "engine/base/ref.h"

namespace zenth {

class MonsterItem;
class Node;
class FSM;

ENUM(StateType, Show = 0, Idle = 1, Follow = 2, Attack = 3, Death = 4, Control = 5);

/// A state of a monster's machine; every hook is empty here.
class IState {
 public:
  virtual ~IState() = default;
  MonsterItem* monsterItem = nullptr;
  FSM* fsm = nullptr;
  StateType stateType = StateType::Show;

  virtual void EnterState() {}
  virtual void StateUpdate(float deltaTime) { (void)deltaTime; }
  virtual void StateLateUpdate(float deltaTime) { (void)deltaTime; }
  virtual void StateFixedUpdate(float deltaTime) { (void)deltaTime; }
  virtual void ExitState() {}
  virtual void SetControlTime(float controlTime) { (void)controlTime; }
};

/// The small state machine of an ordinary monster: it notices the player, chases, stands and attacks, and holds the
/// monster while a control effect or its death plays.
class FSM {
 public:
  explicit FSM(Node* monster);
  Node* Monster() const { return monster.get(); }
  /// A type registered twice keeps the first state, with a log line.
  void registerState(std::unique_ptr<IState> state);
  void removeState(StateType type);
  /// Leaves the current state and enters the named one, also when it is the current one; an unregistered type is
  /// logged and changes nothing.
  void changeState(StateType type);
  IState* CurrentState() const { return curState; }
  void Update(float deltaTime);
  void LateUpdate(float deltaTime);
  void FixedUpdate(float deltaTime);

 private:
  std::map<StateType, std::unique_ptr<IState>> stateDict;
  IState* curState = nullptr;
  Ref<Node> monster;
};

class ShowState final : public IState {
 public:
  ShowState() { stateType = StateType::Show; }
  void EnterState() override;
};

/// Waits until the player comes within the follow range.
class IdleState final : public IState {
 public:
  IdleState() { stateType = StateType::Idle; }
  void EnterState() override;
  void StateLateUpdate(float deltaTime) override;
};

/// Chases the player at any distance until it is within the attack range.
class FollowState final : public IState {
 public:
  FollowState() { stateType = StateType::Follow; }
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
};

/// Faces the player and attacks whenever the cooldown has run out.
class AttackState final : public IState {
 public:
  AttackState() { stateType = StateType::Attack; }
  void StateUpdate(float deltaTime) override;
};

class DeathState final : public IState {
 public:
  DeathState() { stateType = StateType::Death; }
  void EnterState() override;
};

/// Holds the monster under a control effect; a stun counts its time down here.
class ControlState final : public IState {
 public:
  ControlState() { stateType = StateType::Control; }
  bool isCountDown = false;
  float controlTime = -1;
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void SetControlTime(float time) override;
};

/// What the watch rule of an idle monster does at a distance from the player.
ENUM(WatchDecision, Stay, Follow, Attack);
WatchDecision WatchRule(bool playerDead, bool active, float distance, float followRange, float attackRange);

}  // namespace zenth
