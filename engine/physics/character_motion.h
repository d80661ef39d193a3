#pragma once

#include <cstdint>

#include "engine/physics/physics_world.h"

namespace zenth {

/// The upright capsule of a walking body, and how it meets the world.
struct MoverSettings {
  float radius = 0.08f;
  float height = 0.35f;
  /// From the node's position to the middle of the capsule; by default the feet are at the node.
  Vec3 center{0, 0.175f, 0};
  /// The gap kept to whatever the capsule touches; the sweeps are good to about a millimetre.
  float skinWidth = 0.003f;
  /// Steps up to this height are climbed.
  float stepOffset = 0.05f;
  /// Ground steeper than this, in degrees, is a wall.
  float slopeLimit = 45;
  /// What the capsule collides with. Triggers never stop it.
  std::uint32_t layers = kAllLayers;

  ColliderShape Shape() const;
};

enum MoveFlags : unsigned { kMoveSides = 1, kMoveAbove = 2, kMoveBelow = 4 };

struct MoveResult {
  Vec3 position{0, 0, 0};
  /// `MoveFlags` of what was met on the way.
  unsigned flags = 0;
  bool grounded() const { return flags & kMoveBelow; }
};

/// Moves the capsule of a body whose node stands at `position` by `motion`: out of what it overlaps first, up by the
/// step height, along walls it meets (sliding along them, climbing walkable slopes) and down onto the ground again.
/// `self` is the body's own collider, which it ignores. Nothing moves the body but `motion`: gravity is the caller's.
MoveResult MoveCharacter(const PhysicsWorld& world, const MoverSettings& settings, Vec3 position, Vec3 motion,
                         BodyId self = kNoBody);

}  // namespace zenth
