#pragma once

#include <string>
#include <vector>

#include "tools/bake/steps/figures/kit/mesh.h"

namespace zenth::effects {

/// The solid pieces of effects, in game units, lying on the ground (y up) and facing +z where they have a front:
///   ring      a flat band of radius 1, 0.05 wide: the edge of an area
///   ring2     two bands, 1 and 0.8: a target mark
///   sector    the outline of a 120-degree fan of radius 1, opening towards +z
///   slash     a crescent of radius 1 sweeping across +z: a blade's cut
///   blade     a narrow blade 1 long along +z, flat
///   beam      a six-sided rod from x 0 to x 1 (in the game's axes): stretched by its x scale
///   missile   a nose, a body and four fins along +z, 1 long
///   orb       a round ball of radius 1
///   shard     a four-sided crystal of height 1
///   star      a five-pointed star of radius 1, upright, facing +z
///   pillar    an open tube of radius 1 from y 0 to y 1
/// Throws for any other name.
figures::Mesh Shape(const std::string& name);

/// The names above.
std::vector<std::string> ShapeNames();

}  // namespace zenth::effects
