#pragma once

namespace zenth {

/// Gives the playtest driver the field `fightValue`: the total fight value of the current hero and mecha, chips
/// included, as the fight value pop-up would announce it.
void RegisterChipPlaytest();

}  // namespace zenth
