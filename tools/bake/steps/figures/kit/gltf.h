#pragma once

#include <string>

#include "tools/bake/steps/figures/kit/figure.h"

namespace zenth::figures {

/// Frames a second at which clips are sampled into keys.
inline constexpr float kSampleRate = 30;

/// The figure as a binary glTF 2.0 file: a node per piece, flat-shaded meshes with vertex colours, one animation per
/// clip with its events in the animation's extras, the star parts and material variants in the scene's extras.
std::string WriteGlb(const Figure& figure);

}  // namespace zenth::figures
