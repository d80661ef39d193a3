#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/battle/actors/player_fsm.h"

namespace zenth {

class Node;
struct SkillConfigData;

/// The seven states of an enemy mecha on the mecha state machine. The player is its only target: each state takes
/// the player's mecha when it is created.

/// Waits while the boss intro runs or the player is dead, then runs at the player.
class IdleEnemyState final : public IPlayerState {
 public:
  IdleEnemyState() : IPlayerState(PlayerStateType::Idle) {}
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
};

/// Runs at the player until the waiting input (or none) can be acted on from where the enemy stands.
class FollowEnemyState final : public IPlayerState {
 public:
  FollowEnemyState();
  Ref<Node> targetTran;
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void ExitState() override;
};

/// Chains the three-hit basic attack while the player stays in range and no input waits.
class AttackEnemyState final : public IPlayerState {
 public:
  AttackEnemyState();
  Ref<Node> targetTran;
  int attackIndex = 0;
  /// Battle time of the last step: after 1.7 s the combo starts over.
  float gameTime = 0;
  void EnterState() override;
  void ExitState() override;
  void AttackEnd(int attackIndex) override;

 private:
  void AttackStep();
};

/// Casts the waiting skill, turning and moving toward the player as the skill allows.
class SkillEnemyState final : public IPlayerState {
 public:
  SkillEnemyState();
  Ref<Node> targetTran;
  float turnSpeed = 2;
  const SkillConfigData* configData = nullptr;
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
  void SkillEnd(int skillIndex) override;
};

/// Held by a control effect; a stun counts down, the others end by the model's events.
class ControlEnemyState final : public IPlayerState {
 public:
  ControlEnemyState() : IPlayerState(PlayerStateType::Control) {}
  bool isCountDown = false;
  float controlTime = 0;
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void SetControlTime(float controlTime) override;
};

class DeathEnemyState final : public IPlayerState {
 public:
  DeathEnemyState() : IPlayerState(PlayerStateType::Death) {}
  void EnterState() override;
};

/// Rolls away in a random direction, invincible and beyond control, and faces the player again at the end.
class RollEnemyState final : public IPlayerState {
 public:
  RollEnemyState();
  Ref<Node> targetTran;
  bool isDodge = false;
  float dodgeTime = 1;
  float dodgeSpeed = 2;
  float curDodgeTime = 0;
  Vec3 dodgeDir{0};
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
  void DodgeBeforeEnd() override;
};

}  // namespace zenth
