#include "engine/physics/character_motion.h"

namespace zenth {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-6f;

struct Motion {
  const PhysicsWorld& world;
  const MoverSettings& settings;
  ColliderShape shape;
  QueryFilter filter;
  float walkable;  // the least y of a walkable normal

  ColliderPose At(Vec3 position) const { return {.position = position}; }

  Vec3 Depenetrate(Vec3 position) const {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      Vec3 push{0, 0, 0};
      for (BodyId other : world.Overlap(shape, At(position), filter)) {
        if (std::optional<Vec3> out = world.Penetration(shape, At(position), other)) {
          push += *out + Normalized(*out) * settings.skinWidth;
        }
      }
      if (glm::length(push) < kTiny) break;
      position += push;
    }
    return position;
  }

  /// Whether the ground straight below the capsule's lowest sphere is walkable. A capsule resting on an edge meets it
  /// with a slanted normal; what matters is the face under it.
  bool WalkableBelow(Vec3 position, float reach) const {
    const Vec3 foot = position + shape.center - Vec3{0, shape.height / 2 - shape.radius, 0};
    std::optional<RayHit> hit = world.Raycast(foot, -kUp, shape.radius + reach, filter);
    return hit && hit->normal.y >= walkable;
  }

  /// Moves straight as far as nothing is in the way; the hit, if one stopped it.
  std::optional<RayHit> Travel(Vec3& position, Vec3 way) const {
    const float length = glm::length(way);
    if (length < kTiny) return std::nullopt;
    const Vec3 direction = way / length;
    std::optional<RayHit> hit = world.Sweep(shape, At(position), direction, length + settings.skinWidth, filter);
    if (!hit) {
      position += way;
      return std::nullopt;
    }
    position += direction * std::clamp(hit->distance - settings.skinWidth, 0.f, length);
    return hit;
  }
};

}  // namespace

ColliderShape MoverSettings::Shape() const {
  return {.kind = ShapeKind::Capsule, .center = center, .radius = radius, .height = std::max(height, 2 * radius)};
}

MoveResult MoveCharacter(const PhysicsWorld& world, const MoverSettings& settings, Vec3 position, Vec3 motion,
                         BodyId self) {
  const Motion m{world,
                 settings,
                 settings.Shape(),
                 {.layers = settings.layers, .triggers = false, .ignore = self},
                 std::cos(settings.slopeLimit * kDegToRad)};
  MoveResult result;
  position = m.Depenetrate(position);
  const Vec3 start = position;

  Vec3 across{motion.x, 0, motion.z};
  const bool walking = glm::length(across) > kTiny;
  const float rise = std::max(motion.y, 0.f);
  const float liftStart = position.y;
  if (m.Travel(position, {0, rise + (walking ? settings.stepOffset : 0), 0}) && motion.y > 0) {
    result.flags |= kMoveAbove;
  }
  const float stepLift = std::max(position.y - liftStart - rise, 0.f);

  for (int i = 0; i < kSlideIterations && glm::length(across) > kTiny; ++i) {
    const Vec3 before = position;
    std::optional<RayHit> hit = m.Travel(position, across);
    if (!hit) break;
    across -= position - before;
    Vec3 normal = hit->normal;
    if (normal.y < m.walkable) {
      // Walls are slid along, never climbed.
      result.flags |= kMoveSides;
      normal = Normalized(Vec3{normal.x, 0, normal.z});
      across -= normal * glm::dot(across, normal);
      across.y = 0;
    } else {
      across -= normal * glm::dot(across, normal);
    }
  }

  // Down by the step taken, by the fall asked for, and by one more step so that a walker follows the ground down.
  const float stepDown = walking && motion.y <= 0 ? settings.stepOffset : 0;
  const float drop = std::max(stepLift + stepDown + std::max(-motion.y, 0.f), 2 * settings.skinWidth);
  const Vec3 beforeDrop = position;
  if (std::optional<RayHit> ground = m.Travel(position, {0, -drop, 0})) {
    if (stepLift > 0 && ground->normal.y < m.walkable && !m.WalkableBelow(position, settings.stepOffset)) {
      // The step took it onto ground too steep to stand on; it may only walk at its own height.
      MoverSettings flat = settings;
      flat.stepOffset = 0;
      return MoveCharacter(world, flat, start, motion, self);
    }
    result.flags |= kMoveBelow;
    // Ground too steep to stand on is slid down, not stood on.
    Vec3 rest{0, -(drop - (beforeDrop.y - position.y)), 0};
    for (int i = 0; i < kSlideIterations && ground && ground->normal.y < m.walkable &&
                    !m.WalkableBelow(position, settings.skinWidth * 2);
         ++i) {
      if (rest.y > -settings.skinWidth) rest.y = -settings.skinWidth;
      rest -= ground->normal * glm::dot(rest, ground->normal);
      const Vec3 before = position;
      ground = m.Travel(position, rest);
      rest = Vec3{0, -(drop - (beforeDrop.y - position.y)), 0};
      if (glm::length(position - before) < kTiny) break;
    }
  } else if (motion.y >= 0) {
    // Nothing below within a step: the body keeps its height, as it asked.
    position = beforeDrop - Vec3{0, stepLift, 0};
  }
  result.position = position;
  return result;
}

}  // namespace zenth
