#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "game/battle/actors/controller_base.h"

namespace zenth {

class ArrowManager;
class Material;

/// The controller of the player's mecha: built from the profile at battle set-up, with the thirteen player states,
/// hits, death, revive and the switch between automatic and manual fighting.
class PlayerController final : public ControllerBase {
 public:
  static inline Ref<PlayerController> Instance;

  int characterId = 0;
  /// The colour of the mecha's outline seen through walls, set in the template; clear for none.
  Color maskColor = kClear;
  /// Put before the mecha's own materials once it has formed in the opening; made from `maskColor` on waking.
  std::shared_ptr<Material> maskMaterial;
  Ref<ArrowManager> arrowManager;

  /// Battle set-up from the profile; the player stays inactive when the mecha cannot be made.
  void Init() override;
  bool Init(int actorId, RoleType roleType, bool isAutoBattle) override;

  void GameEndAndStand() override;
  void BeAttack(const RealityProperty& rp) override;
  bool DealBeAttack(const RealityProperty& rp) override;
  void OnLateUpdate(float deltaTime) override;
  void Dead() override;
  void ControlEnd() override;
  void DeadEnd() override;
  void AttackEnd(int attackIndex) override;
  void SkillEnd(int skillIndex) override;
  void DodgeAfterEnd() override { SetPlayerIdle(); }
  PlayerStateType IdleState() const override;
  Color TipColor() const override { return Color(1, 1, 1, 1); }

  void AutoBattleChange(bool isAutoBattle);
  bool IsFreeState() const;
  void SetPlayerIdle();
  void ClearInputType();
  void Reborn();
  /// Shows or hides the mecha model.
  void SetActive(bool active);
  /// Puts the mecha at the spawn point of the current area and the camera behind it.
  void SendPlayerToArea();
  /// Levels without the opening: the mecha is simply there.
  void MechaShow();
  /// The opening: the mecha forms out of the hero's light.
  void MechaDissolve();
  /// The opening ends: the camera pulls back and the level starts.
  void Fit();
  /// The trial swap. To the mecha already in use it keeps the actor but unlocks all five slots.
  void ChangeActor(int mechaId);

  void Awake() override;

 private:
  REFLECT(PlayerController, ControllerBase, FIELDS(maskColor), METHODS(Fit));
};

/// The double that a skill summons: the caster's mecha fighting beside the player on its own.
class OtherPlayerController final : public ControllerBase {
 public:
  bool Init(int actorId, RoleType roleType, bool isAutoBattle) override;
  void GameEndAndStand() override { ChangeState(PlayerStateType::IdleFree); }
  void ControlEnd() override;

 private:
  REFLECT(OtherPlayerController, ControllerBase);
};

}  // namespace zenth
