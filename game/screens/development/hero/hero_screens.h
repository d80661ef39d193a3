#pragma once

#include "engine/scene/node.h"
#include "game/screens/development/hero/hero_rules.h"

namespace zenth::hero_screens {

/// The cost of a hero's next star from the upgrade table, with the material the player holds.
hero_rules::StarStep StarStepOf(int characterID, int star);
/// The hero's exp table, as whole numbers.
hero_rules::NeedOf NeedOf(int characterID);
/// Cores owned over the five exp-core kinds.
int ExpCoresOwned();

}  // namespace zenth::hero_screens
