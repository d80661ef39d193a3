#pragma once

#include "engine/physics/character_motion.h"
#include "engine/physics/collider.h"

namespace zenth {

/// Walks its node through the world by code: `Move` slides along walls and climbs steps. It is itself an upright
/// capsule that queries find and triggers meet (never a trigger); the node's rotation and scale do not change it.
class CharacterMover final : public Collider {
 public:
  CharacterMover() { center = {0, 0.175f, 0}; }

  float radius = 0.08f;
  float height = 0.35f;
  float skinWidth = 0.003f;
  float stepOffset = 0.05f;
  float slopeLimit = 45;
  /// The node layers it collides with.
  int collisionMask = -1;

  /// Moves the node by `motion` at once; gives the `MoveFlags` of what it met.
  unsigned Move(Vec3 motion);
  bool isGrounded() const { return grounded; }
  /// Of the last move.
  Vec3 velocity() const { return lastVelocity; }

  ColliderShape Shape() const override { return Settings().Shape(); }
  MoverSettings Settings() const;

 private:
  bool grounded = false;
  Vec3 lastVelocity{0, 0, 0};

  REFLECT(CharacterMover, Collider, FIELDS(radius, height, skinWidth, stepOffset, slopeLimit, collisionMask),
          METHODS(Move));
};

}  // namespace zenth
