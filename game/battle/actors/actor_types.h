#pragma once

#include "engine/base/enum.h"

namespace zenth {

/// The side and kind of a battle actor.
ENUM(RoleType, Player = 0, Other = 1, Boss = 2, PVP = 3);

/// The states of a mecha's state machine. `Down` has no state class.
ENUM(PlayerStateType, Idle = 0, Follow = 1, Move = 2, Attack = 3, Skill = 4, Down = 5, Death = 6, Roll = 7, Control = 8,
     IdleFree = 9, MoveFree = 10, AttackFree = 11, SkillFree = 12, DeathFree = 13);

/// A command of the one-slot input queue. Skill slot = value - 2.
ENUM(InputType, Null = 0, Attack = 1, Skill1 = 2, Skill2 = 3, Skill3 = 4, Skill4 = 5, Skill5 = 6, Roll = 7);

inline bool IsSkillInput(InputType input) { return input >= InputType::Skill1 && input <= InputType::Skill5; }
inline int SkillSlotOf(InputType input) { return static_cast<int>(input) - 2; }

/// What a buff raises.
ENUM(BuffType, AddHp = 1, AddAtk = 2, AddPhysicalPenetrate = 3, AddEnergyPenetrate = 4, AddCrit = 5,
     AddPhysicalDefence = 6, AddEnergyDefence = 7, AddMoveSpeed = 8, AddAttackSpeed = 9);
/// What happened to a running buff, for the HUD.
ENUM(BuffChangeType, Add = 0, Warning = 1, Remove = 2);

}  // namespace zenth
