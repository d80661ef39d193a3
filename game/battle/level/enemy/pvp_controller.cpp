/*
 * Sets up the arena opponent from the stored fight record before the common enemy set-up runs, and
 * returns it to Idle when a control effect ends while it is active.
 */
#include "game/battle/level/enemy/pvp_controller.h"

#include "engine/base/log.h"
#include "game/core/convert_tool.h"
#include "game/data/game_config_data.h"
#include "game/online/arena_rules.h"
#include "game/online/pvp_records.h"

namespace zenth {

bool PVPController::Init(int id, RoleType roleType, bool isAutoBattle) {
  const std::shared_ptr<OpponentMatchItemParam> op = PvpRecords::Instance().pvpFightData.opData;
  if (!op) {
    Log::Error("the arena's opponent is not chosen");
    return false;
  }
  // Filled before the base Init, so the opponent's own values are in place while it runs.
  starGrade = arena_rules::OpponentStarGrade(*op);
  skillLockStr = arena_rules::OpponentSkillLockStr(*op);
  objectData = arena_rules::OpponentProperty(*op, GameConfigData::Instance().pvpHPMulti);
  if (!EnemyControllerBase::Init(id, roleType, isAutoBattle)) return false;
  // Splits at '|': "1|0|2" gives {1, 0, 2}. A text that does not parse leaves an empty list.
  skillGradeState = ConvertTool::StringToAnyTypeList<int>(skillLockStr, '|').value_or(std::vector<int>{});
  return true;
}

void PVPController::ControlEnd() {
  if (!isActive) return;
  EnemyControllerBase::ControlEnd();
  ChangeState(PlayerStateType::Idle);
}

}  // namespace zenth
