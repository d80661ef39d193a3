#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/battle/actors/player_fsm.h"

namespace zenth {

class Node;
struct SkillConfigData;

/// What the attack states of both operations share: the three-swing combo, each swing with a short step forward.
class AttackStateBase : public IPlayerState {
 public:
  using IPlayerState::IPlayerState;
  int attackIndex = 0;
  float fowardTime = 0;
  float gameTime = 0;
  void ExitState() override;

 protected:
  /// Attack speed on; the combo starts over when its last swing is more than 1.7 s of battle ago.
  void BeginCombo();
  /// The swing at `attackIndex`, and its step forward.
  void Swing();
  /// The swing after the one that ended, the first again after the third.
  void NextSwing(int endedIndex) { attackIndex = endedIndex == 3 ? 0 : endedIndex; }
};

/// What the skill states of both operations share: the queued skill is used on entry, with its configuration.
class SkillStateBase : public IPlayerState {
 public:
  using IPlayerState::IPlayerState;
  Ref<Node> targetTran;
  float turnSpeed = 2;
  const SkillConfigData* configData = nullptr;
  void ExitState() override;

 protected:
  /// Takes the queued skill and uses it; without a configuration it changes to `fallback` instead.
  void UseQueuedSkill(PlayerStateType fallback);
};

/// The states of normal operation, in which the mecha finds its own targets. Their ends come from animation
/// events, never from polling a clip.
class IdlePlayerState final : public IPlayerState {
 public:
  IdlePlayerState() : IPlayerState(PlayerStateType::Idle) {}
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
};

class FollowPlayerState final : public IPlayerState {
 public:
  FollowPlayerState() : IPlayerState(PlayerStateType::Follow) {}
  Ref<Node> targetTran;
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void ExitState() override;
};

class MovePlayerState final : public IPlayerState {
 public:
  MovePlayerState() : IPlayerState(PlayerStateType::Move) {}
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
};

class AttackPlayerState final : public AttackStateBase {
 public:
  AttackPlayerState() : AttackStateBase(PlayerStateType::Attack) {}
  Ref<Node> targetTran;
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void AttackEnd(int index) override;

 private:
  void AttackMonster();
};

class SkillPlayerState final : public SkillStateBase {
 public:
  SkillPlayerState() : SkillStateBase(PlayerStateType::Skill) {}
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void SkillEnd(int skillIndex) override;
};

class RollPlayerState final : public IPlayerState {
 public:
  RollPlayerState() : IPlayerState(PlayerStateType::Roll) {}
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
  void DodgeEnd();
};

class ControlPlayerState final : public IPlayerState {
 public:
  ControlPlayerState() : IPlayerState(PlayerStateType::Control) {}
  bool isCountDown = false;
  float controlTime = -1;
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void SetControlTime(float time) override;
};

class DeathPlayerState final : public IPlayerState {
 public:
  DeathPlayerState() : IPlayerState(PlayerStateType::Death) {}
  void EnterState() override;
};

/// The states of free operation: the player steers, attacks swing where the mecha faces, skills are cast where it
/// stands. Roll and Control are shared with normal operation.
class IdleFreeState final : public IPlayerState {
 public:
  IdleFreeState() : IPlayerState(PlayerStateType::IdleFree) {}
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
};

class MoveFreeState final : public IPlayerState {
 public:
  MoveFreeState() : IPlayerState(PlayerStateType::MoveFree) {}
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
};

class AttackFreeState final : public AttackStateBase {
 public:
  AttackFreeState() : AttackStateBase(PlayerStateType::AttackFree) {}
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void AttackEnd(int index) override;
};

class SkillFreeState final : public SkillStateBase {
 public:
  SkillFreeState() : SkillStateBase(PlayerStateType::SkillFree) {}
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void SkillEnd(int skillIndex) override;
};

class DeathFreeState final : public IPlayerState {
 public:
  DeathFreeState() : IPlayerState(PlayerStateType::DeathFree) {}
  void EnterState() override;
};

}  // namespace zenth
