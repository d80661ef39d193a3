#pragma once

#include "game/battle/level/enemy/enemy_controller.h"

namespace zenth {

/// The arena's opponent: another player's stored mecha, fought by the enemy logic with that player's own stats
/// (hit points scaled for the arena), star grade and skill grades. It keeps its model's size and drops no coins.
class PVPController final : public EnemyControllerBase {
 public:
  /// Reads the chosen opponent of the fight being started.
  bool Init(int actorId, RoleType roleType, bool isAutoBattle) override;
  void ControlEnd() override;

  REFLECT(PVPController, EnemyControllerBase);
};

}  // namespace zenth
