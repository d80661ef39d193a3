#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace zenth {

class Physics;

/// A shape on its node that queries find and that touches triggers. Its layer is the node's. Enter and exit reach
/// `OnTriggerEnter` and `OnTriggerExit` of every component on both nodes, after each physics step; a collider that
/// is disabled, deactivated or destroyed exits at once, and one that appears where it already touches enters at the
/// next step. Colliders of one node never meet each other. Fields may be changed at any time; the world follows
/// before the next step or query.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0, 0, 0};

  /// The shape in the node's space.
  virtual ColliderShape Shape() const = 0;
  /// The collider of a body in the world, if it is still there.
  BodyId Body() const { return body; }

  void OnEnable() override;
  void OnDisable() override;
  ~Collider() override;

 private:
  friend class Physics;
  Ref<Physics> physics;
  BodyId body = kNoBody;
  std::uint64_t placedVersion = ~0ull;

  REFLECT(Collider, Component, FIELDS(isTrigger, center));
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape Shape() const override;

  REFLECT(SphereCollider, Collider, FIELDS(radius));
};

class BoxCollider final : public Collider {
 public:
  /// Full edge lengths.
  Vec3 size{1, 1, 1};
  ColliderShape Shape() const override;

  REFLECT(BoxCollider, Collider, FIELDS(size));
};

/// Stands along the node's y axis.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  ColliderShape Shape() const override;

  REFLECT(CapsuleCollider, Collider, FIELDS(radius, height));
};

struct ColliderHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

/// The colliders of the running game, in one world; a service of the runtime. Query results are in the order the
/// colliders were first enabled.
class Physics final : public Object {
 public:
  Physics();
  static Physics& Get();

  /// `layers` is a mask of node layers; triggers are found unless `triggers` is false.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, std::uint32_t layers = kAllLayers,
                                       bool triggers = true);
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {1, 0, 0, 0},
                                    std::uint32_t layers = kAllLayers, bool triggers = true);
  /// Fills `results` with the first ones and gives how many; for the fixed buffers of attacks.
  int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results, std::uint32_t layers = kAllLayers,
                    bool triggers = true);
  /// Triggers are not hit unless asked for.
  std::optional<ColliderHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layers = kAllLayers,
                                     bool triggers = false);

  /// Brings the world up to date with the nodes and the colliders' fields.
  void Sync();
  PhysicsWorld& World() { return world; }
  Collider* Find(BodyId body) const;

 private:
  friend class Collider;
  void Step();
  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Forget(Collider& collider);
  void Place(Collider& collider, bool force);
  void Deliver();
  std::vector<Collider*> Colliders(const std::vector<BodyId>& bodies) const;

  PhysicsWorld world;
  /// By body, so in the order of the bodies.
  std::vector<std::pair<BodyId, Ref<Collider>>> colliders;

  REFLECT(Physics, Object);
};

}  // namespace zenth
