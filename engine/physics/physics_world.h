#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace zenth {

ENUM(ShapeKind, Sphere, Box, Capsule);

/// The shape of a collider in its node's space. Capsules stand along their local y axis.
struct ColliderShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vec3 center{0, 0, 0};
  /// Sphere and capsule.
  float radius = 0.5f;
  /// Capsule, end to end, caps included; never less than twice the radius.
  float height = 2;
  /// Box, full edge lengths.
  Vec3 size{1, 1, 1};
};

/// Where a collider's node is. A sphere takes the largest scale; a capsule scales its radius by the larger of x and z.
struct ColliderPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
};

/// Stands for one collider of a `PhysicsWorld`. Ids grow with creation and are never reused, and every list the world
/// hands out is sorted by them, so that the order of events and query results does not depend on the broad phase.
using BodyId = std::int32_t;
inline constexpr BodyId kNoBody = -1;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFF;

inline constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

/// A pair that started or stopped touching. `first` has the lower id.
struct TriggerEvent {
  bool enter = true;
  BodyId first = kNoBody;
  BodyId second = kNoBody;
};

struct RayHit {
  BodyId body = kNoBody;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

/// Which colliders a query sees.
struct QueryFilter {
  std::uint32_t layers = kAllLayers;
  bool triggers = true;
  BodyId ignore = kNoBody;
};

/// Colliders that overlap, without dynamics. Pairs in which at least one collider is a trigger are watched, and their
/// start and end become `TriggerEvent`s. Queries see only enabled colliders.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// A collider enters the world enabled; pairs it already touches enter at the next `Step`.
  BodyId Add(const ColliderShape& shape, const ColliderPose& pose, int layer = 0, bool trigger = false);
  /// Its touching pairs exit at once (see `TakeEvents`).
  void Remove(BodyId body);
  bool Contains(BodyId body) const;

  void SetShape(BodyId body, const ColliderShape& shape);
  void SetPose(BodyId body, const ColliderPose& pose);
  void SetLayer(BodyId body, int layer);
  void SetTrigger(BodyId body, bool trigger);
  /// Disabling makes its touching pairs exit at once; enabling lets them enter again at the next `Step`.
  void SetEnabled(BodyId body, bool enabled);

  const ColliderShape& Shape(BodyId body) const;
  const ColliderPose& Pose(BodyId body) const;
  int Layer(BodyId body) const;
  bool IsTrigger(BodyId body) const;
  bool IsEnabled(BodyId body) const;

  /// Finds the pairs that start and stop touching since the last step.
  void Step();
  /// The events since the last call, in the order they happened; within one step exits come before entries.
  std::vector<TriggerEvent> TakeEvents();
  /// The colliders that `body` touches as of the last step.
  std::vector<BodyId> Touching(BodyId body) const;

  std::vector<BodyId> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {}) const;
  std::vector<BodyId> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const QueryFilter& filter = {}) const;
  /// The colliders that the shape at that pose would overlap.
  std::vector<BodyId> Overlap(const ColliderShape& shape, const ColliderPose& pose,
                              const QueryFilter& filter = {}) const;

  /// The nearest hit; `direction` need not be of unit length. A ray that starts inside a collider does not hit it.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {}) const;
  std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {}) const;

  /// Moves the shape (rotation kept) along the way and gives the first collider it meets. Colliders that the shape
  /// already overlaps at the start are not met.
  std::optional<RayHit> Sweep(const ColliderShape& shape, const ColliderPose& pose, Vec3 direction, float maxDistance,
                              const QueryFilter& filter = {}) const;

  /// How far and in which direction the shape must move to stop overlapping `other`; none when it does not.
  std::optional<Vec3> Penetration(const ColliderShape& shape, const ColliderPose& pose, BodyId other) const;

 private:
  struct Bullet;
  std::unique_ptr<Bullet> bullet;
};

}  // namespace zenth
