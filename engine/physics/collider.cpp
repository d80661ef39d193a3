/*
 * Ties the collider components of nodes to bodies in a `PhysicsWorld`. Enabling a collider gives
 * it a body, disabling switches the body off but keeps its id, and destruction removes it. The
 * world holds copies of pose, shape, layer and trigger flag, so steps and queries first call
 * `Sync` to copy what changed. A physics step then turns changes in overlap into events, and
 * `Deliver` passes these to the components of both nodes.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {
namespace {

bool Same(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.center == b.center && a.radius == b.radius && a.height == b.height && a.size == b.size;
}

ColliderPose PoseOf(const Node& node) { return {node.Position(), node.Rotation(), node.LossyScale()}; }

}  // namespace

ColliderShape SphereCollider::Shape() const { return {.kind = ShapeKind::Sphere, .center = center, .radius = radius}; }

ColliderShape BoxCollider::Shape() const { return {.kind = ShapeKind::Box, .center = center, .size = size}; }

ColliderShape CapsuleCollider::Shape() const {
  // A capsule cannot be shorter than its two caps: radius 0.5 with height 0.6 gives height 1,
  // which is a sphere.
  return {.kind = ShapeKind::Capsule, .center = center, .radius = radius, .height = std::max(height, 2 * radius)};
}

void Collider::OnEnable() {
  physics = &Physics::Get();
  physics->Join(*this);
}

void Collider::OnDisable() {
  // Null for a collider that was never enabled, which has no body to switch off.
  if (physics) physics->Leave(*this);
}

Collider::~Collider() {
  if (physics) physics->Forget(*this);
}

Physics::Physics() {
  Runtime::Current().Hook(Phase::PhysicsStep, this, [this](float) { Step(); });
}

Physics& Physics::Get() { return Runtime::Current().Service<Physics>(); }

void Physics::Join(Collider& collider) {
  if (collider.body == kNoBody) {
    const Node& node = *collider.node();
    collider.body = world.Add(collider.Shape(), PoseOf(node), node.layer, collider.isTrigger);
    collider.placedVersion = node.TransformVersion();
    // Appending keeps the list sorted, since ids from the world grow; the binary searches in
    // `Find` and `Forget` rely on that.
    colliders.emplace_back(collider.body, &collider);
  } else {
    world.SetEnabled(collider.body, true);
    // `Sync` skips disabled bodies, so the node and the fields may have changed while this one was
    // off.
    Place(collider, true);
  }
}

void Physics::Leave(Collider& collider) {
  if (collider.body == kNoBody || !world.Contains(collider.body)) return;
  world.SetEnabled(collider.body, false);
  // Sends the exits now and not after the next step, so the handlers run inside the disabling
  // call.
  Deliver();
}

void Physics::Forget(Collider& collider) {
  if (collider.body == kNoBody || !world.Contains(collider.body)) return;
  world.Remove(collider.body);
  // Only a collider that was never disabled can have pairs here, and it is half gone: its pairs end silently.
  std::vector<TriggerEvent> events = world.TakeEvents();
  std::erase_if(
      events, [&](const TriggerEvent& event) { return event.first == collider.body || event.second == collider.body; });
  auto found = std::lower_bound(colliders.begin(), colliders.end(), collider.body,
                                [](const auto& entry, BodyId body) { return entry.first < body; });
  if (found != colliders.end() && found->first == collider.body) colliders.erase(found);
  collider.body = kNoBody;
  if (!events.empty()) Log::Warning("physics: {} trigger events were pending when a collider went", events.size());
}

void Physics::Place(Collider& collider, bool force) {
  const Node& node = *collider.node();
  const BodyId body = collider.body;
  if (force || node.TransformVersion() != collider.placedVersion) {
    world.SetPose(body, PoseOf(node));
    collider.placedVersion = node.TransformVersion();
  }
  // Shape, layer and trigger flag have no change counter as the transform does, so they are
  // compared by value. Setting a shape makes the world build a new Bullet shape, which the
  // comparison spares when nothing changed.
  if (const ColliderShape shape = collider.Shape(); !Same(shape, world.Shape(body))) world.SetShape(body, shape);
  if (world.Layer(body) != node.layer) world.SetLayer(body, node.layer);
  if (world.IsTrigger(body) != collider.isTrigger) world.SetTrigger(body, collider.isTrigger);
}

void Physics::Sync() {
  for (auto& [body, collider] : colliders) {
    if (collider && world.IsEnabled(body)) Place(*collider, false);
  }
}

Collider* Physics::Find(BodyId body) const {
  auto found = std::lower_bound(colliders.begin(), colliders.end(), body,
                                [](const auto& entry, BodyId id) { return entry.first < id; });
  return found != colliders.end() && found->first == body ? found->second.get() : nullptr;
}

void Physics::Step() {
  Sync();
  world.Step();
  Deliver();
}

void Physics::Deliver() {
  auto notify = [](const Ref<Collider>& to, const Ref<Collider>& other, bool enter) {
    if (!to || !other) return;
    std::vector<Ref<Component>> components;
    // A handler may remove components or destroy nodes, so the list is first copied to refs, and
    // each ref is checked again before its call.
    for (const auto& component : to->node()->Components()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
      if (!component || !other) continue;
      try {
        if (enter) {
          component->OnTriggerEnter(*other);
        } else {
          component->OnTriggerExit(*other);
        }
      } catch (const std::exception& error) {
        Log::Fault(fmt::format("{}.{} on {}", component->Type().name, enter ? "OnTriggerEnter" : "OnTriggerExit",
                               component->node()->Path()),
                   error.what());
      }
    }
  };
  // The events leave the world before the first handler runs. A handler that disables a collider
  // gets here again through `Leave`, and that inner call takes only the events that are new.
  for (const TriggerEvent& event : world.TakeEvents()) {
    const Ref<Collider> a = Find(event.first), b = Find(event.second);
    // Colliders of one node do not meet each other.
    if (!a || !b || a->node() == b->node()) continue;
    notify(a, b, event.enter);
    notify(b, a, event.enter);
  }
}

std::vector<Collider*> Physics::Colliders(const std::vector<BodyId>& bodies) const {
  std::vector<Collider*> found;
  for (BodyId body : bodies) {
    if (Collider* collider = Find(body)) found.push_back(collider);
  }
  return found;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::uint32_t layers, bool triggers) {
  Sync();
  return Colliders(world.OverlapSphere(center, radius, {.layers = layers, .triggers = triggers}));
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::uint32_t layers,
                                           bool triggers) {
  Sync();
  return Colliders(world.OverlapBox(center, halfExtents, rotation, {.layers = layers, .triggers = triggers}));
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results, std::uint32_t layers,
                           bool triggers) {
  const std::vector<Collider*> found = OverlapSphere(center, radius, layers, triggers);
  const size_t count = std::min(found.size(), results.size());
  // Slots past the count are cleared, so a reused buffer keeps no old colliders: 2 found for 5
  // slots gives 2 and three nulls, 7 found gives 5.
  for (size_t i = 0; i < results.size(); ++i) results[i] = i < count ? found[i] : nullptr;
  return static_cast<int>(count);
}

std::optional<ColliderHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layers,
                                            bool triggers) {
  Sync();
  // Hits come nearest first, so the first one with a collider is the answer; a body without one is
  // passed over.
  for (const RayHit& hit : world.RaycastAll(origin, direction, maxDistance, {.layers = layers, .triggers = triggers})) {
    if (Collider* collider = Find(hit.body)) return ColliderHit{collider, hit.point, hit.normal, hit.distance};
  }
  return std::nullopt;
}

}  // namespace zenth
