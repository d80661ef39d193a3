#pragma once

namespace zenth {

/// Gives the playtest driver the command `monkey_keep FRAGMENT...`: from then on the monkey taps only buttons whose
/// path holds one of the fragments, and the ways back out of anything else ("Close", "Continue", the tip's confirm),
/// so that random taps stay on the development screens instead of drifting into the shop. Without fragments the
/// monkey is free again. Also the field `stage`: the names of the hero and mecha models on show in the menu, null
/// when none is.
void RegisterDevelopmentPlaytest();

}  // namespace zenth
