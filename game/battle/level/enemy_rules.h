#pragma once

#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "game/battle/actors/actor_types.h"
#include "game/data/ids.h"

// The rules of the enemy mecha that need no scene; the enemy controllers and their states apply them.

namespace zenth {

/// The roll threshold of the enemy, in percent: boss challenges take the boss row's, the arena the opponent's
/// strength, other levels 0.
float EnemyDodgeRate(LevelType levelType, float bossDodge, int opponentFightValue);

/// Whether a state change of another actor makes the enemy roll, for a draw from 0 to 99. The test is "at most", so
/// a rate of 0 still rolls once in a hundred; the enemies' own changes never count.
bool EnemyRolls(PlayerStateType stateType, RoleType roleType, int draw, float dodgeRate);

/// What the enemy's Follow state does with the input waiting in its queue.
ENUM(FollowAction, Chase, Attack, Skill, Roll);
FollowAction FollowEnemyAction(InputType waiting, float distance, float followRange, float releaseRange);

/// The next step of the three-hit combo after the end event of step `ended` (1 to 3).
inline int NextComboStep(int ended) { return ended == 3 ? 0 : ended; }

/// An effect of the boss's intro: its name, seconds, and the bone it hangs on (empty for the enemy itself).
struct BossShowEffect {
  std::string_view name;
  float seconds = 0;
  std::string_view bone;
};
/// By the model name of the enemy's mecha; none for a model outside the table.
std::vector<BossShowEffect> BossShowEffects(std::string_view modelName);

}  // namespace zenth
