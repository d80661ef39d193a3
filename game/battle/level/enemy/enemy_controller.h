#pragma once

#include "game/battle/actors/controller_base.h"

namespace zenth {

/// The last opponent of a level: a mecha like the player's that fights on its own, rolls away from the player's
/// skills by its dodge rate, plays the boss intro and wins the battle for the player at its death.
class EnemyControllerBase : public ControllerBase {
 public:
  /// Compared with a draw from 0 to 99: 99 or more always rolls.
  float dodgeRate = 0;

  bool Init(int actorId, RoleType roleType, bool isAutoBattle) override;
  int ObjLayer() const override;
  void BeAttack(const RealityProperty& rp) override;
  bool DealBeAttack(const RealityProperty& rp) override;
  void Dead() override;
  void ControlEnd() override;
  void DeadEnd() override;
  void Reset() override;
  /// The intro: the boss's effects, the camera's shot of it and its show animation.
  virtual void GameStartEvent();
  void RecoverTime();
  void BossShowEffect();
  void PlayerStateChange(PlayerStateType stateType, RoleType roleType);

 private:
  void BossStateEnd();

  REFLECT(EnemyControllerBase, ControllerBase, METHODS(RecoverTime));
};

/// The level's boss, made from its row of the boss table.
class BossController final : public EnemyControllerBase {
 public:
  bool Init(int actorId, RoleType roleType, bool isAutoBattle) override;
  void SetActor(Actor& value) override;
  void Dead() override;

  REFLECT(BossController, EnemyControllerBase);
};

}  // namespace zenth
