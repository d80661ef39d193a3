#pragma once

#include "engine/base/enum.h"

// TODO(actors): the mecha actors own these three enums; they move to the actors' headers when those land, and the
// level code then includes them from there.

namespace zenth {

/// A command in an actor's one-slot input queue.
ENUM(InputType, Null = 0, Attack = 1, Skill1 = 2, Skill2 = 3, Skill3 = 4, Skill4 = 5, Skill5 = 6, Roll = 7);
/// Which side an actor fights for, and how it is run.
ENUM(RoleType, Player = 0, Other = 1, Boss = 2, PVP = 3);
ENUM(PlayerStateType, Idle = 0, Follow = 1, Move = 2, Attack = 3, Skill = 4, Down = 5, Death = 6, Roll = 7, Control = 8,
     IdleFree = 9, MoveFree = 10, AttackFree = 11, SkillFree = 12, DeathFree = 13);

}  // namespace zenth
