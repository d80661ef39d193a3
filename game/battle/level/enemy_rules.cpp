/*
 * Decides the enemy mecha's dodging, its next move and its intro effects from the arguments alone.
 * Nothing is stored between calls, so equal input gives an equal answer, and the caller supplies
 * the random draw.
 */
#include "game/battle/level/enemy_rules.h"

namespace zenth {

float EnemyDodgeRate(LevelType levelType, float bossDodge, int opponentFightValue) {
  switch (levelType) {
    case LevelType::Challenge:
      return bossDodge;
    case LevelType::PVP:
      // The bounds belong to the upper band: 44999 gives 25, 45000 gives 35 and 150000 gives 50.
      if (opponentFightValue < 45000) return 25;
      if (opponentFightValue < 150000) return 35;
      return 50;
    default:
      return 0;
  }
}

bool EnemyRolls(PlayerStateType stateType, RoleType roleType, int draw, float dodgeRate) {
  if (roleType == RoleType::Boss || roleType == RoleType::PVP) return false;
  // At a rate of 25 the draws 0 to 25 pass, which is 26 in a hundred.
  return static_cast<float>(draw) <= dodgeRate &&
         (stateType == PlayerStateType::Skill || stateType == PlayerStateType::SkillFree);
}

// The ranges are exclusive: an enemy standing exactly at the range still chases.
FollowAction FollowEnemyAction(InputType waiting, float distance, float followRange, float releaseRange) {
  switch (waiting) {
    case InputType::Null:
      return distance < followRange ? FollowAction::Attack : FollowAction::Chase;
    case InputType::Attack:
      return FollowAction::Chase;
    case InputType::Roll:
      return distance < followRange ? FollowAction::Roll : FollowAction::Chase;
    default:
      return distance < releaseRange ? FollowAction::Skill : FollowAction::Chase;
  }
}

// The views point at string literals, so the list stays valid after the return.
std::vector<BossShowEffect> BossShowEffects(std::string_view modelName) {
  constexpr std::string_view kLeft = "Bip001_L_Hand", kRight = "Bip001_R_Hand";
  if (modelName == "A1") return {{"FX_A1Boos02", 3, {}}, {"FX_A1Boss", 2, kLeft}};
  if (modelName == "A2") return {{"FX_A2Boos", 3, {}}};
  if (modelName == "B1") return {{"FX_B1Boos_two", 3, {}}, {"FX_B1Boos_one", 3, kRight}};
  if (modelName == "B2") return {{"FX_B2Boos", 2, {}}};
  if (modelName == "C1") return {{"FX_C1Boos", 3, {}}};
  if (modelName == "C2")
    return {{"FX_C2Boos_two", 3, {}}, {"FX_C2Boos_R_one", 3, kRight}, {"FX_C2Boos_L_one", 3, kLeft}};
  return {};
}

}  // namespace zenth
