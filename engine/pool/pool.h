#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace zenth {

class Node;
struct XmlElement;

/// One kind of object that a pool holds.
struct PoolEntry {
  /// What spawns ask for.
  std::string name;
  /// The template asset; empty for the pool's folder followed by the name.
  std::string templateName;
  /// How many are built and kept when the pool wakes.
  int prewarm = 0;
  RECORD(PoolEntry, FIELDS(name, templateName, prewarm));
};

/// Keeps objects built from templates and hands them out again, instead of building and destroying them: effects,
/// items, skill objects. Pools are found by name ("SkillObjPool").
///
///   Node* effect = Pool::Find("GamePSPool")->Spawn("FX_Hit", target->Position(), target->Rotation());
///   pool->Despawn(effect, 1.5f);
///
/// A reused object is the same object with the fields it had; only its place is set again. Components of a spawned
/// or despawned object hear of it through their methods `OnSpawned` and `OnDespawned`, found by name, and may
/// despawn or spawn again from inside them. Returning an object twice, or one that is not the pool's, does nothing;
/// a pooled object that is destroyed is forgotten.
class Pool final : public Component {
 public:
  std::string poolName;
  /// Where templates are for entries without their own: "Effects/Battle/".
  std::string folder;
  std::vector<PoolEntry> entries;

  /// The awake pool of that name, or null.
  static Pool* Find(std::string_view name);
  /// A pool on a new node under `parent`.
  static Pool* Create(std::string name, Node* parent = nullptr);

  void Add(std::string name, std::string templateName = {}, int prewarm = 0);
  bool Holds(std::string_view name) const;

  /// An object of that kind under `parent`, or under the pool's node for null, placed as its template places it.
  /// Null, with an error in the log, when the pool holds no such kind. Throws `ContentError` for a bad template.
  Node* Spawn(std::string_view name, Node* parent = nullptr);
  /// The same at a place and turn in the world.
  Node* Spawn(std::string_view name, Vec3 position, Quat rotation, Node* parent = nullptr);
  /// Deactivates the object and keeps it below the pool's node.
  void Despawn(Node* node);
  /// After `delay` seconds of game time, unless it was returned and spawned again in between.
  void Despawn(Node* node, float delay);
  void DespawnAll();
  /// Builds objects of that kind until `count` are kept.
  void Prewarm(std::string_view name, int count);

  bool IsSpawned(const Node* node) const;
  /// Of one kind, or of all for an empty name.
  int SpawnedCount(std::string_view name = {}) const;
  int KeptCount(std::string_view name = {}) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Instance {
    Ref<Node> node;
    std::string kind;
    bool spawned = false;
    /// Grows with every spawn and despawn, so that late calls can tell they are stale.
    int generation = 0;
  };
  struct Kind {
    std::shared_ptr<const XmlElement> element;
    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};
    std::vector<Ref<Node>> kept;
  };

  const PoolEntry* FindEntry(std::string_view name) const;
  Kind& KindOf(const PoolEntry& entry);
  std::unique_ptr<Node> Build(const PoolEntry& entry);
  Node* Spawn(std::string_view name, Vec3 position, Quat rotation, Node* parent, bool placed);
  Instance* Known(const Node* node);
  void Notify(Node* node, std::string_view method, int generation);
  /// Drops what was destroyed.
  void Forget();

  std::map<std::string, Kind, std::less<>> kinds;
  std::unordered_map<const Node*, Instance> instances;

  REFLECT(Pool, Component, FIELDS(poolName, folder, entries));
};

}  // namespace zenth
