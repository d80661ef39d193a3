#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/battle/actors/player_fsm.h"

namespace zenth {

class Node;
struct SkillConfigData;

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

class AttackPlayerState final : public IPlayerState {
 public:
  AttackPlayerState() : IPlayerState(PlayerStateType::Attack) {}
  Ref<Node> targetTran;
  int attackIndex = 0;
  float fowardTime = 0;
  float gameTime = 0;
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void ExitState() override;
  void AttackEnd(int index) override;

 private:
  void AttackMonster();
};

class SkillPlayerState final : public IPlayerState {
 public:
  SkillPlayerState() : IPlayerState(PlayerStateType::Skill) {}
  Ref<Node> targetTran;
  float turnSpeed = 2;
  const SkillConfigData* configData = nullptr;
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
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

class AttackFreeState final : public IPlayerState {
 public:
  AttackFreeState() : IPlayerState(PlayerStateType::AttackFree) {}
  int attackIndex = 0;
  float fowardTime = 0;
  float gameTime = 0;
  void EnterState() override;
  void StateUpdate(float deltaTime) override;
  void ExitState() override;
  void AttackEnd(int index) override;

 private:
  void AttackMonster();
};

class SkillFreeState final : public IPlayerState {
 public:
  SkillFreeState() : IPlayerState(PlayerStateType::SkillFree) {}
  Ref<Node> targetTran;
  float turnSpeed = 2;
  const SkillConfigData* configData = nullptr;
  void EnterState() override;
  void StateFixedUpdate(float deltaTime) override;
  void ExitState() override;
  void SkillEnd(int skillIndex) override;
};

class DeathFreeState final : public IPlayerState {
 public:
  DeathFreeState() : IPlayerState(PlayerStateType::DeathFree) {}
  void EnterState() override;
};

}  // namespace zenth
