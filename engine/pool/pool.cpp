/*
 * Hands out node trees built from templates and takes them back instead of destroying them. A
 * spawn pops a kept object of the asked kind or builds a new one, puts it back to its template's
 * place, activates it and then notifies its components; a despawn deactivates it, moves it under
 * the pool's node and puts it on the kept list. Two tables carry the state: `kinds` holds the
 * parsed template and the kept objects of a name, `instances` holds one record for each built
 * object, keyed by its address. Component code runs in the middle of both paths and may call back
 * into the pool, so records are looked up again and generations compared after such calls.
 */
#include "engine/pool/pool.h"

#include <algorithm>

#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

/// The awake pools of a runtime.
struct PoolList final : Object {
  std::vector<Ref<Pool>> pools;
};

PoolList& List() { return Runtime::Current().Service<PoolList>(); }

/// Alive and not about to go.
bool Usable(const Ref<Node>& node) { return node && !node->IsBeingDestroyed(); }

}  // namespace

// The names are compared at the time of the call, so a pool named after it joined the list is
// still found. Of two awake pools with one name, the one that woke first wins.
Pool* Pool::Find(std::string_view name) {
  for (const Ref<Pool>& pool : List().pools) {
    if (pool && pool->poolName == name) return pool.get();
  }
  return nullptr;
}

Pool* Pool::Create(std::string name, Node* parent) {
  Node* node = Node::Create(name, parent);
  auto* pool = node->AddComponent<Pool>();
  // The name is moved from only here, after the node has read it.
  pool->poolName = std::move(name);
  return pool;
}

void Pool::Awake() {
  List().pools.push_back(this);
  // Walks a copy, so that an `Add` made while objects are being built cannot invalidate the loop.
  // An entry with a prewarm of 0 builds nothing.
  for (const PoolEntry& entry : std::vector<PoolEntry>(entries)) Prewarm(entry.name, entry.prewarm);
}

void Pool::OnDestroy() {
  if (!Runtime::Exists()) return;
  if (auto* list = Runtime::Current().FindService<PoolList>()) {
    // Clears out dead references along with this pool.
    std::erase_if(list->pools, [this](const Ref<Pool>& pool) { return !pool || pool.get() == this; });
  }
}

void Pool::Add(std::string name, std::string templateName, int prewarm) {
  entries.push_back({std::move(name), std::move(templateName), prewarm});
  // `FindEntry` returns the first match, so a second entry of the same name prewarms from the
  // first one's template.
  if (prewarm > 0) Prewarm(entries.back().name, prewarm);
}

bool Pool::Holds(std::string_view name) const { return FindEntry(name) != nullptr; }

// The pointer leads into `entries` and holds only until that vector changes. `Spawn` and `Prewarm`
// therefore copy the entry before they build anything.
const PoolEntry* Pool::FindEntry(std::string_view name) const {
  for (const PoolEntry& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Makes the kind on first use. Map elements stay where they are when others are added, and no kind
// is erased here, so callers may hold the reference while they build.
Pool::Kind& Pool::KindOf(const PoolEntry& entry) {
  auto found = kinds.find(entry.name);
  if (found == kinds.end()) found = kinds.emplace(entry.name, Kind{}).first;
  return found->second;
}

// The first build of a kind loads and keeps the XML and notes the root's local place, which
// `Spawn` restores on reuse; later builds start from the kept element. With the folder
// "Effects/Battle/" and no template of its own, "FX_Hit" loads "Effects/Battle/FX_Hit.xml".
std::unique_ptr<Node> Pool::Build(const PoolEntry& entry) {
  Kind& kind = KindOf(entry);
  if (!kind.element) {
    const std::string asset = entry.templateName.empty() ? folder + entry.name : entry.templateName;
    kind.element = std::make_shared<const XmlElement>(XmlElement::Load(asset + ".xml"));
    std::unique_ptr<Node> first = Templates::BuildLoose(*kind.element);
    kind.position = first->LocalPosition();
    kind.rotation = first->LocalRotation();
    kind.scale = first->LocalScale();
    return first;
  }
  return Templates::BuildLoose(*kind.element);
}

Node* Pool::Spawn(std::string_view name, Node* parent) { return Spawn(name, {}, {}, parent, false); }

Node* Pool::Spawn(std::string_view name, Vec3 position, Quat rotation, Node* parent) {
  return Spawn(name, position, rotation, parent, true);
}

Node* Pool::Spawn(std::string_view name, Vec3 position, Quat rotation, Node* parent, bool placed) {
  const PoolEntry* found = FindEntry(name);
  if (!found) {
    Log::Error("the pool {} holds no {}", poolName, name);
    return nullptr;
  }
  const PoolEntry entry = *found;
  Node* under = parent ? parent : node();
  Kind& kind = KindOf(entry);
  // Must come before the kept list is read, or its last entry could be a node that is already
  // destroyed.
  Forget();

  Node* object = nullptr;
  if (!kind.kept.empty()) {
    // The object returned last goes out first.
    object = kind.kept.back().get();
    kind.kept.pop_back();
    object->SetParent(under, false);
  } else {
    std::unique_ptr<Node> loose = Build(entry);
    object = loose.get();
    // Replaces whatever record is still filed under this address.
    instances.insert_or_assign(object, Instance{object, entry.name});
    loose->SetActive(false);
    Node::Attach(std::move(loose), under, false);
  }
  // The place is set while the object is inactive, so that its components wake up where they are.
  object->SetLocalPosition(kind.position);
  object->SetLocalRotation(kind.rotation);
  object->SetLocalScale(kind.scale);
  // Overrides the template's position and rotation only; the scale stays the template's.
  if (placed) {
    object->SetPosition(position);
    object->SetRotation(rotation);
  }
  Instance& instance = instances.at(object);
  instance.spawned = true;
  // Kept in a local because activation runs component code that may return the object and raise
  // the number. A new object is at 1 after its first spawn, 2 after its return and 3 when spawned
  // again.
  const int generation = ++instance.generation;
  object->SetActive(true);
  Notify(object, "OnSpawned", generation);
  return object;
}

void Pool::Despawn(Node* object) {
  Instance* instance = Known(object);
  // Null, foreign and already returned objects end here.
  if (!instance || !instance->spawned) return;
  if (!Usable(instance->node)) {
    instances.erase(object);
    return;
  }
  // Cleared before the deactivation, so that a `Despawn` from inside `OnDisable` stops at the
  // check above and the object is not kept twice.
  instance->spawned = false;
  const int generation = ++instance->generation;
  // Copied, since the record may be gone once `OnDisable` has run.
  const std::string kindName = instance->kind;
  object->SetActive(false);
  // Its `OnDisable` may have spawned or destroyed it.
  instance = Known(object);
  if (!instance || instance->generation != generation || !Usable(instance->node)) return;
  object->SetParent(node(), false);
  kinds[kindName].kept.push_back(object);
  Notify(object, "OnDespawned", generation);
}

void Pool::Despawn(Node* object, float delay) {
  Instance* instance = Known(object);
  if (!instance || !instance->spawned) return;
  // The generation ties the call to this one spawn. If it is asked for at generation 1 and the
  // object is returned and spawned again before the delay ends, the number is 3 by then and
  // nothing happens.
  Runtime::Current().Delay(this, delay, 0, [this, target = Ref<Node>(object), generation = instance->generation] {
    Instance* late = Known(target.get());
    if (late && late->generation == generation) Despawn(target.get());
  });
}

void Pool::DespawnAll() {
  // Collected first, because returning objects runs code that may add or erase records during the
  // walk. Objects spawned by that code stay out.
  std::vector<Ref<Node>> spawned;
  for (const auto& [key, instance] : instances) {
    if (instance.spawned && Usable(instance.node)) spawned.push_back(instance.node);
  }
  for (const Ref<Node>& object : spawned) {
    if (object) Despawn(object.get());
  }
}

void Pool::Prewarm(std::string_view name, int count) {
  const PoolEntry* found = FindEntry(name);
  if (!found) {
    Log::Error("the pool {} holds no {}", poolName, name);
    return;
  }
  const PoolEntry entry = *found;
  Forget();
  // `count` is the number to have, not the number to add: with 2 kept and a count of 5, three are
  // built. Their records start as not spawned, and no listener is notified.
  while (static_cast<int>(KindOf(entry).kept.size()) < count) {
    std::unique_ptr<Node> loose = Build(entry);
    loose->SetActive(false);
    Node* object = Node::Attach(std::move(loose), node(), false);
    instances.insert_or_assign(object, Instance{object, entry.name});
    KindOf(entry).kept.push_back(object);
  }
}

bool Pool::IsSpawned(const Node* object) const {
  auto found = instances.find(object);
  // Makes the same address check as `Known`, but leaves a stale record in place because the method
  // is const.
  return found != instances.end() && found->second.spawned && found->second.node.get() == object &&
         Usable(found->second.node);
}

int Pool::SpawnedCount(std::string_view name) const {
  return static_cast<int>(std::count_if(instances.begin(), instances.end(), [name](const auto& pair) {
    const Instance& instance = pair.second;
    return instance.spawned && Usable(instance.node) && (name.empty() || instance.kind == name);
  }));
}

int Pool::KeptCount(std::string_view name) const {
  int count = 0;
  for (const auto& [kindName, kind] : kinds) {
    if (!name.empty() && kindName != name) continue;
    // Checks each node, since one may have been destroyed after the last `Forget`.
    count += static_cast<int>(std::count_if(kind.kept.begin(), kind.kept.end(), Usable));
  }
  return count;
}

// Uses the address only as a key and does not read through it, so a pointer to a destroyed node
// may be asked about. The result holds until the record is erased.
Pool::Instance* Pool::Known(const Node* object) {
  auto found = instances.find(object);
  if (found == instances.end()) return nullptr;
  if (found->second.node.get() != object) {
    // Destroyed, and its address reused by another node.
    instances.erase(found);
    return nullptr;
  }
  return &found->second;
}

void Pool::Notify(Node* object, std::string_view method, int generation) {
  // Listeners are gathered before the first call, because a call may change the tree or the
  // component lists being walked.
  std::vector<Ref<Component>> listeners;
  object->Walk([&](Node& below) {
    for (const auto& component : below.Components()) {
      if (component->Type().FindMethod(method)) listeners.push_back(component.get());
    }
  });
  for (const Ref<Component>& listener : listeners) {
    // A listener that returned or retook the object ends this round: the next round has its own notices.
    const Instance* instance = Known(object);
    if (!instance || instance->generation != generation) return;
    if (!listener) continue;
    // An exception from one listener is logged and the others are still called.
    try {
      CallMethod(*listener, method);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("{}.{}", listener->name(), method), error.what());
    }
  }
}

void Pool::Forget() {
  std::erase_if(instances, [](const auto& pair) { return !Usable(pair.second.node); });
  for (auto& [name, kind] : kinds) std::erase_if(kind.kept, [](const Ref<Node>& node) { return !Usable(node); });
}

}  // namespace zenth
