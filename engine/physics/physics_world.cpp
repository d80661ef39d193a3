/*
 * Keeps shapes in a Bullet collision world and answers which of them overlap, without moving
 * anything itself. A body pairs the engine's description with the Bullet shape and object made
 * from it, and setters change both sides together. `Step` compares the trigger pairs that touch
 * now with those of the step before and queues the differences until `TakeEvents` collects them.
 * Queries build a temporary probe or cast a ray, filter by layer, trigger flag and enabled state,
 * and order their results by id or distance, so Bullet's internal order does not show.
 */
#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "fmt/format.h"

namespace zenth {
namespace {

// Bullet's default margin of 0.04 is a tenth of a mecha; boxes get a margin this thin instead. Spheres and capsules
// are all margin and need none.
constexpr float kBoxMargin = 0.001f;
// Lower limit for radii and half edges, so that a zero size or scale still makes a shape with some
// volume. It is also the radius of the point test in `RaycastAll`.
constexpr float kSmallest = 1e-4f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last, while a `Quat` is written with w first, as in the identity `{1, 0, 0, 0}`.
btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

float MaxAbs(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// The scale is built into the shape, because the transform from `MakeTransform` carries only
// rotation and position. A change of scale therefore needs a new shape. Absolute values let
// mirrored nodes with negative scale work.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, Vec3 scale) {
  switch (shape.kind) {
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(std::max(shape.radius * MaxAbs(scale), kSmallest));
    case ShapeKind::Box: {
      // Bullet wants half edges: size 2 at scale -3 gives a half edge of 3.
      const Vec3 half = glm::max(glm::abs(shape.size * scale) * 0.5f, Vec3(kSmallest));
      auto box = std::make_unique<btBoxShape>(ToBullet(half));
      // Bullet takes the margin out of the box's inner size, so it must stay below the smallest
      // half edge. A plate with a half edge of 0.0001 gets a margin of 0.00005 instead of 0.001.
      box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
      return box;
    }
    case ShapeKind::Capsule: {
      const float radius = std::max(shape.radius * std::max(std::abs(scale.x), std::abs(scale.z)), kSmallest);
      const float height = shape.height * std::abs(scale.y);
      // Bullet's capsule height is the distance between the cap centres, not end to end: height 2
      // with radius 0.5 passes 1. When uneven scale makes the caps longer than the whole, it
      // passes 0 and the capsule becomes a sphere.
      return std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.f));
    }
  }
  throw std::logic_error("unknown collider shape");
}

btTransform MakeTransform(const ColliderShape& shape, const ColliderPose& pose) {
  // The centre is scaled, then rotated, then moved, as a point in the node's space is. Centre (0,
  // 1, 0) at scale 2 on an unrotated node at (5, 0, 0) ends at (5, 2, 0).
  const Vec3 origin = pose.position + pose.rotation * (shape.center * pose.scale);
  return btTransform(ToBullet(pose.rotation), ToBullet(origin));
}

// The Bullet object holds a plain pointer to the shape, so both are owned here and live together.
struct Body {
  ColliderShape shape;
  ColliderPose pose;
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  std::unique_ptr<btConvexShape> collisionShape;
  std::unique_ptr<btCollisionObject> object;
};

BodyId IdOf(const btCollisionObject* object) { return object->getUserIndex(); }

/// A collision object that lives only for one query.
struct Probe {
  Probe(const ColliderShape& shape, const ColliderPose& pose) : collisionShape(MakeShape(shape, pose.scale)) {
    object.setCollisionShape(collisionShape.get());
    object.setWorldTransform(MakeTransform(shape, pose));
    // A query shape is no body of the world, so it carries the id that no body has.
    object.setUserIndex(kNoBody);
  }
  std::unique_ptr<btConvexShape> collisionShape;
  btCollisionObject object;
};

/// Gathers what touches the probe, and the deepest point of each.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  TouchCallback(const btCollisionObject* probe, std::function<bool(BodyId)> accepts)
      : probe(probe), accepts(std::move(accepts)) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object == probe || accepts(IdOf(object));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are close but still apart, with a positive distance. A
    // distance of exactly 0 counts as touching.
    if (point.getDistance() > 0) return 0;
    const bool probeIsA = a->getCollisionObject() == probe;
    const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
    // The normal points from B towards A; the probe leaves along it when it is A.
    const Vec3 out = FromBullet(point.m_normalWorldOnB) * (probeIsA ? 1.f : -1.f);
    auto [entry, added] = deepest.try_emplace(IdOf(other), out, point.getDistance());
    // Overlap is a negative distance, so the smaller value is the deeper one: -0.02 replaces
    // -0.01.
    if (!added && point.getDistance() < entry->second.second) entry->second = {out, point.getDistance()};
    return 0;
  }

  const btCollisionObject* probe;
  std::function<bool(BodyId)> accepts;
  // Sorted by id, which gives overlap queries their order.
  std::map<BodyId, std::pair<Vec3, float>> deepest;
};

}  // namespace

// The world points to the configuration, dispatcher and broad phase, so they are declared before
// it and destroyed after it.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::map<BodyId, Body> bodies;
  std::set<std::pair<BodyId, BodyId>> touching;
  std::vector<TriggerEvent> events;
  BodyId next = 0;

  // The bodies are declared after the world and so are destroyed before it. Their objects must
  // leave it first, or the world's own destructor would reach freed objects. Disabled bodies are
  // not in it.
  ~Bullet() {
    for (auto& [id, body] : bodies) {
      if (body.enabled) world.removeCollisionObject(body.object.get());
    }
  }

  Body& Get(BodyId id) {
    auto found = bodies.find(id);
    // Throws instead of adding an empty body, as `bodies[id]` would.
    if (found == bodies.end()) throw std::out_of_range(fmt::format("no collider {}", id));
    return found->second;
  }

  bool Accepts(BodyId id, const QueryFilter& filter) {
    if (id == filter.ignore) return false;
    const Body& body = Get(id);
    // The layer is a bit in the mask: a body on layer 3 passes when the mask contains 8.
    return body.enabled && (filter.layers & LayerBit(body.layer)) && (filter.triggers || !body.trigger);
  }

  void Rebuild(Body& body) {
    body.collisionShape = MakeShape(body.shape, body.pose.scale);
    // The assignment above frees the old shape, so the object must get the new pointer before
    // `Place`, whose bounds update reads the shape.
    body.object->setCollisionShape(body.collisionShape.get());
    Place(body);
  }

  void Place(Body& body) {
    body.object->setWorldTransform(MakeTransform(body.shape, body.pose));
    // A disabled body has no entry in the broad phase to update; it gets fresh bounds when it is
    // added again.
    if (body.enabled) world.updateSingleAabb(body.object.get());
  }

  /// Ends the pairs of a collider that leaves.
  void Leave(BodyId id) {
    for (auto pair = touching.begin(); pair != touching.end();) {
      if (pair->first == id || pair->second == id) {
        events.push_back({false, pair->first, pair->second});
        pair = touching.erase(pair);
      } else {
        ++pair;
      }
    }
  }

  std::map<BodyId, std::pair<Vec3, float>> Touches(const btCollisionObject& probe, const QueryFilter& filter) {
    // Disabled bodies are not in the world, and the filter drops the rest that the query must not
    // see before Bullet computes contacts for them.
    TouchCallback callback(&probe, [&](BodyId id) { return Accepts(id, filter); });
    world.contactTest(const_cast<btCollisionObject*>(&probe), callback);
    return std::move(callback.deepest);
  }

  // The broad phase only knows that the bounding boxes meet; this tests the shapes themselves. Two
  // spheres can have crossing box corners and still not touch.
  bool Overlapping(btCollisionObject* a, btCollisionObject* b) {
    TouchCallback callback(a, [](BodyId) { return true; });
    world.contactPairTest(a, b, callback);
    return !callback.deepest.empty();
  }
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::Add(const ColliderShape& shape, const ColliderPose& pose, int layer, bool trigger) {
  const BodyId id = bullet->next++;
  Body& body = bullet->bodies[id];
  body.shape = shape;
  body.pose = pose;
  // `LayerBit` shifts a 32-bit one, so a layer outside 0 to 31 would be an invalid shift; 40
  // becomes 31.
  body.layer = std::clamp(layer, 0, 31);
  body.trigger = trigger;
  body.object = std::make_unique<btCollisionObject>();
  body.object->setUserIndex(id);
  body.collisionShape = MakeShape(shape, pose.scale);
  body.object->setCollisionShape(body.collisionShape.get());
  body.object->setWorldTransform(MakeTransform(shape, pose));
  // Comes last, because Bullet computes the bounds from shape and transform as it adds the object.
  bullet->world.addCollisionObject(body.object.get());
  return id;
}

void PhysicsWorld::Remove(BodyId id) {
  Body& body = bullet->Get(id);
  // Ends the pairs while the body still exists. The object must then leave Bullet's world before
  // `erase` frees it.
  bullet->Leave(id);
  if (body.enabled) bullet->world.removeCollisionObject(body.object.get());
  bullet->bodies.erase(id);
}

bool PhysicsWorld::Contains(BodyId id) const { return bullet->bodies.contains(id); }

void PhysicsWorld::SetShape(BodyId id, const ColliderShape& shape) {
  Body& body = bullet->Get(id);
  body.shape = shape;
  bullet->Rebuild(body);
}

void PhysicsWorld::SetPose(BodyId id, const ColliderPose& pose) {
  Body& body = bullet->Get(id);
  const bool rescaled = pose.scale != body.pose.scale;
  body.pose = pose;
  // A plain move keeps the shape and only updates transform and bounds, which is much cheaper than
  // a rebuild.
  if (rescaled) {
    bullet->Rebuild(body);
  } else {
    bullet->Place(body);
  }
}

void PhysicsWorld::SetLayer(BodyId id, int layer) { bullet->Get(id).layer = std::clamp(layer, 0, 31); }
// The pairs are left alone here. When a pair has no trigger left, the next `Step` does not find it
// again and queues its exit.
void PhysicsWorld::SetTrigger(BodyId id, bool trigger) { bullet->Get(id).trigger = trigger; }

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  Body& body = bullet->Get(id);
  // Keeps a repeated call from adding an object to Bullet twice, or removing one that is not
  // there.
  if (body.enabled == enabled) return;
  body.enabled = enabled;
  if (enabled) {
    body.object->setWorldTransform(MakeTransform(body.shape, body.pose));
    bullet->world.addCollisionObject(body.object.get());
  } else {
    bullet->Leave(id);
    bullet->world.removeCollisionObject(body.object.get());
  }
}

const ColliderShape& PhysicsWorld::Shape(BodyId id) const { return bullet->Get(id).shape; }
const ColliderPose& PhysicsWorld::Pose(BodyId id) const { return bullet->Get(id).pose; }
int PhysicsWorld::Layer(BodyId id) const { return bullet->Get(id).layer; }
bool PhysicsWorld::IsTrigger(BodyId id) const { return bullet->Get(id).trigger; }
bool PhysicsWorld::IsEnabled(BodyId id) const { return bullet->Get(id).enabled; }

void PhysicsWorld::Step() {
  btCollisionWorld& world = bullet->world;
  // The pairs come from the bounding boxes, so these are refreshed first.
  world.updateAabbs();
  world.computeOverlappingPairs();
  std::set<std::pair<BodyId, BodyId>> now;
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    // Bullet may give a pair in either order; sorting the ids makes 7 and 3 the same key {3, 7} in
    // each step, so that a lasting contact is recognised.
    const BodyId first = std::min(IdOf(a), IdOf(b)), second = std::max(IdOf(a), IdOf(b));
    // Pairs of two solid colliders raise no events, so the exact test is saved for them.
    if (!bullet->Get(first).trigger && !bullet->Get(second).trigger) continue;
    if (bullet->Overlapping(a, b)) now.insert({first, second});
  }
  // With {1, 2} and {1, 3} touching before and {1, 3} and {1, 4} now, this queues the exit of {1,
  // 2}, the next loop queues the entry of {1, 4}, and {1, 3} stays silent.
  for (const auto& pair : bullet->touching) {
    if (!now.contains(pair)) bullet->events.push_back({false, pair.first, pair.second});
  }
  for (const auto& pair : now) {
    if (!bullet->touching.contains(pair)) bullet->events.push_back({true, pair.first, pair.second});
  }
  bullet->touching = std::move(now);
}

std::vector<TriggerEvent> PhysicsWorld::TakeEvents() { return std::exchange(bullet->events, {}); }

std::vector<BodyId> PhysicsWorld::Touching(BodyId id) const {
  std::vector<BodyId> result;
  for (const auto& [first, second] : bullet->touching) {
    if (first == id) result.push_back(second);
    if (second == id) result.push_back(first);
  }
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<BodyId> PhysicsWorld::Overlap(const ColliderShape& shape, const ColliderPose& pose,
                                          const QueryFilter& filter) const {
  const Probe probe(shape, pose);
  std::vector<BodyId> result;
  for (const auto& [id, touch] : bullet->Touches(probe.object, filter)) result.push_back(id);
  return result;
}

std::vector<BodyId> PhysicsWorld::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) const {
  return Overlap({.kind = ShapeKind::Sphere, .radius = radius}, {.position = center}, filter);
}

std::vector<BodyId> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                             const QueryFilter& filter) const {
  // A `ColliderShape` has full edges, so the half extents are doubled here and halved again in
  // `MakeShape`.
  return Overlap({.kind = ShapeKind::Box, .size = halfExtents * 2.f}, {.position = center, .rotation = rotation},
                 filter);
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             const QueryFilter& filter) const {
  const Vec3 unit = Normalized(direction);
  // Without a direction or a length there is no ray, so nothing is hit.
  if (unit == kZero || maxDistance <= 0) return {};

  struct Callback : btCollisionWorld::RayResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return accepts(IdOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      btVector3 normal = result.m_hitNormalLocal;
      if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
      // For now `distance` holds Bullet's fraction of the ray, from 0 to 1, and the point is
      // empty; the loop after the test fills in both.
      hits.push_back({IdOf(result.m_collisionObject), kZero, FromBullet(normal.normalized()), result.m_hitFraction});
      // Returns the unchanged limit, so the ray is not cut short at this hit and colliders behind
      // it are still reported.
      return m_closestHitFraction;
    }
    std::function<bool(BodyId)> accepts;
    std::vector<RayHit> hits;
  } callback;
  callback.accepts = [&](BodyId id) { return bullet->Accepts(id, filter); };

  const Vec3 end = origin + unit * maxDistance;
  bullet->world.rayTest(ToBullet(origin), ToBullet(end), callback);
  std::vector<RayHit> hits;
  for (RayHit hit : callback.hits) {
    // A ray that starts inside a collider leaves it; it does not hit it.
    const ColliderPose point{.position = origin};
    // The fraction alone does not rule out each collider around the origin, so a tiny sphere
    // placed there is tested too. The default shape kind is a sphere, so the radius is enough.
    if (hit.distance <= 0 || Penetration({.radius = kSmallest}, point, hit.body)) continue;
    // Fraction to world units: 0.25 of a ray of length 8 is 2.
    hit.distance *= maxDistance;
    hit.point = origin + unit * hit.distance;
    hits.push_back(hit);
  }
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
    // Equal distances are ordered by id, which keeps the result independent of Bullet's order.
    return a.distance != b.distance ? a.distance < b.distance : a.body < b.body;
  });
  return hits;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            const QueryFilter& filter) const {
  std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, filter);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RayHit> PhysicsWorld::Sweep(const ColliderShape& shape, const ColliderPose& pose, Vec3 direction,
                                          float maxDistance, const QueryFilter& filter) const {
  const Vec3 unit = Normalized(direction);
  if (unit == kZero || maxDistance <= 0) return std::nullopt;
  const Probe probe(shape, pose);
  std::set<BodyId> atStart;
  // A shape already in contact would be stopped at once by what it touches, and could not move
  // away from it. These bodies are left out of the sweep.
  for (const auto& [id, touch] : bullet->Touches(probe.object, filter)) atStart.insert(id);

  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    Callback() : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return accepts(IdOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    std::function<bool(BodyId)> accepts;
  } callback;
  callback.accepts = [&](BodyId id) { return !atStart.contains(id) && bullet->Accepts(id, filter); };

  const btTransform from = probe.object.getWorldTransform();
  // Copying the start keeps the rotation; only the origin moves. The start comes from the probe,
  // so it includes the shape's centre offset.
  btTransform to = from;
  to.setOrigin(from.getOrigin() + ToBullet(unit * maxDistance));
  bullet->world.convexSweepTest(probe.collisionShape.get(), from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  // The fraction is scaled to world units: 0.5 of a sweep of 3 is a distance of 1.5.
  return RayHit{IdOf(callback.m_hitCollisionObject), FromBullet(callback.m_hitPointWorld),
                FromBullet(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction * maxDistance};
}

std::optional<Vec3> PhysicsWorld::Penetration(const ColliderShape& shape, const ColliderPose& pose,
                                              BodyId other) const {
  Body& body = bullet->Get(other);
  // The pair test works on the two objects directly and would also find a body that is not in the
  // world.
  if (!body.enabled) return std::nullopt;
  Probe probe(shape, pose);
  TouchCallback callback(&probe.object, [other](BodyId id) { return id == other; });
  bullet->world.contactPairTest(&probe.object, body.object.get(), callback);
  if (callback.deepest.empty()) return std::nullopt;
  const auto [out, distance] = callback.deepest.begin()->second;
  // The distance is negative, so the sign is flipped to point out of the other body: (0, 1, 0) at
  // -0.02 gives (0, 0.02, 0). A bare touch at 0 gives a zero vector, not an empty result.
  return out * -distance;
}

}  // namespace zenth
