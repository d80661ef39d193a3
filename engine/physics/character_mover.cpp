/*
 * Moves a node through the collider world by code: the world is synced, `MoveCharacter` works out
 * the position from the settings and the body, and the node takes it.
 */
#include "engine/physics/character_mover.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

MoverSettings CharacterMover::Settings() const {
  return {.radius = radius,
          .height = height,
          .center = center,
          .skinWidth = skinWidth,
          .stepOffset = stepOffset,
          .slopeLimit = slopeLimit,
          .layers = static_cast<std::uint32_t>(collisionMask)};
}

unsigned CharacterMover::Move(Vec3 motion) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("{}: a mover that is off does not move", node()->Path());
    return 0;
  }
  isTrigger = false;
  Physics& physics = Physics::Get();
  physics.Sync();
  const Vec3 before = node()->Position();
  const MoveResult result = MoveCharacter(physics.World(), Settings(), before, motion, Body());
  node()->SetPosition(result.position);
  // Code that reads `World()` directly sees the new pose without a sync of its own.
  physics.Sync();
  grounded = result.grounded();
  const float seconds = Time::deltaTime();
  // Taken from the way really covered, not from `motion`: 0.1 units in 0.02 s give 5. With no time
  // elapsed it is zero, which avoids a division by zero.
  lastVelocity = seconds > 0 ? (result.position - before) / seconds : kZero;
  return result.flags;
}

}  // namespace zenth
