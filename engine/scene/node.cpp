/*
 * Runs the scene tree: ownership of nodes, activity inherited through parents, cached world
 * matrices and calls to components by method name. `Insert` and `Detach` move the owning pointer
 * of a subtree, and `Attach` follows up with `UpdateActivity`, which spreads activity downwards
 * and fires the component hooks. Transform setters mark matrices stale, and `WorldMatrix` rebuilds
 * them when read. Hooks can change the tree while it is being walked, so `Activate` and
 * `SendMessage` go through copied lists. Destruction is queued with the runtime.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace zenth {

Node::Node() : instanceId(Runtime::Current().NextInstanceId()) {}

Node::~Node() {
  // Components go before the children, as they may still look at them.
  components.clear();
  children.clear();
}

Node* Node::Create(std::string name, Node* parent) { return Attach(CreateLoose(std::move(name)), parent); }

std::unique_ptr<Node> Node::CreateLoose(std::string name) {
  std::unique_ptr<Node> node(new Node);
  node->name = std::move(name);
  return node;
}

Node* Node::Attach(std::unique_ptr<Node> loose, Node* parent, bool keepWorld) {
  if (!parent) parent = Runtime::Current().ActiveScene().root();
  Node* node = loose.get();
  // Read before `Insert`, which gives the node a parent and marks its matrix stale.
  const Mat4 world = keepWorld ? node->WorldMatrix() : Mat4(1);
  parent->Insert(std::move(loose), parent->ChildCount());
  if (keepWorld) {
    // Solves parent * local = world. With an unscaled, unturned parent at x = 10 and the node at x
    // = 12, the local x becomes 2. The column lengths are the scale, and dividing by them leaves
    // the pure rotation that `quat_cast` needs.
    const Mat4 local = glm::inverse(parent->WorldMatrix()) * world;
    node->localPosition = Vec3(local[3]);
    node->localScale = {glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2]))};
    node->localRotation = glm::normalize(
        glm::quat_cast(glm::mat3(Vec3(local[0]) / node->localScale.x, Vec3(local[1]) / node->localScale.y,
                                 Vec3(local[2]) / node->localScale.z)));
    node->worldDirty = false;
    node->MarkMoved();
  }
  // Comes last so that `Awake` and `OnEnable` already see the final parent and transform.
  node->UpdateActivity();
  return node;
}

Node* Node::FindGlobal(std::string_view name) {
  Runtime& runtime = Runtime::Current();
  for (Node* top : {runtime.ActiveScene().root(), runtime.KeptRoot()}) {
    Node* found = nullptr;
    top->VisitBelow(false, [&](Node& node) {
      // A scene's top carries the scene's name, so it is left out of the match.
      if (&node != top && node.name == name) found = &node;
      return found != nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

void Node::Insert(std::unique_ptr<Node> child, int index) {
  Node* added = child.get();
  added->parent = this;
  added->SetScene(scene);
  children.insert(children.begin() + std::clamp(index, 0, ChildCount()), std::move(child));
  // `MarkMoved` returns at once on a stale node, and a new node starts stale. Clearing the flag
  // makes the version grow for the new parent.
  added->worldDirty = false;
  added->MarkMoved();
}

// Passes ownership to the caller; dropping the result deletes this node. The pointer is moved out
// before the erase for the same reason. Activity and scene are left as they were, so a move
// between two active parents fires no hooks.
std::unique_ptr<Node> Node::Detach() {
  if (!parent) throw std::logic_error("the top of a scene cannot be moved");
  auto place = std::ranges::find_if(parent->children, [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
  if (!newParent) newParent = Runtime::Current().ActiveScene().root();
  // Checked before `Detach`, so a refused move leaves the tree as it was. A cycle would cut the
  // branch off from its scene and leave it owning itself.
  if (newParent == this || newParent->IsChildOf(this)) throw std::logic_error("a node cannot go below itself");
  if (!parent) throw std::logic_error("a loose node is attached with Node::Attach");
  const Mat4 world = WorldMatrix();
  std::unique_ptr<Node> self = Detach();
  // Without a parent the world matrix is the local one, so remembering it keeps the place for `Attach`.
  self->worldMatrix = world;
  self->worldDirty = false;
  Attach(std::move(self), newParent, keepWorld);
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{} has no child {}", name, index));
  }
  return children[index].get();
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    if (parent->children[i].get() == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node* oldParent = parent;
  std::unique_ptr<Node> self = Detach();
  self->parent = oldParent;
  // Bypasses `Insert` because parent, scene and world place stay the same. The index counts the
  // list without this node: in A, B, C, moving A to 1 gives B, A, C.
  oldParent->children.insert(oldParent->children.begin() + std::clamp(index, 0, oldParent->ChildCount()),
                             std::move(self));
}

// The count is one too high once the node is detached, and the clamp corrects it: with three
// children, 3 becomes 2.
void Node::SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Empty parts and "." stay in place, so "a//b" equals "a/b". The first child with a matching name
// is taken without going back: if two children are called "a" and just the second has a "b", "a/b"
// gives null.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  for (std::string_view part : Split(path, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      node = node->parent;
    } else {
      const Node* next = nullptr;
      for (const auto& child : node->children) {
        if (child->name == part) {
          next = child.get();
          break;
        }
      }
      node = next;
    }
    if (!node) return nullptr;
  }
  return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->FindDeep(wanted)) return found;
  }
  return nullptr;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& child : children) child->Walk(visit);
}

bool Node::VisitBelow(bool includeInactive, const std::function<bool(Node&)>& visit) {
  // An inactive node ends its own branch but not the walk, so its siblings are still visited. True
  // from `visit` ends everything.
  if (!includeInactive && !isActive && !isLiveTop) return false;
  if (visit(*this)) return true;
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->VisitBelow(includeInactive, visit)) return true;
  }
  return false;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* node = parent; node; node = node->parent) {
    if (node == ancestor) return true;
  }
  return false;
}

std::string Node::Path() const {
  if (!parent) return {};
  const std::string above = parent->Path();
  return above.empty() ? name : above + '/' + name;
}

void Node::SetScene(Scene* newScene) {
  scene = newScene;
  for (const auto& child : children) child->SetScene(newScene);
}

// ---- Activity.

void Node::SetActive(bool active) {
  if (isActiveSelf == active) return;
  isActiveSelf = active;
  UpdateActivity();
}

void Node::UpdateActivity() {
  // A loose node has no parent and so stays inactive. When a parent turns active, a child that is
  // switched off itself sees no change here, and its whole branch is left alone.
  const bool wanted = isLiveTop || (isActiveSelf && parent && parent->isActive && !pendingDestroy);
  if (wanted == isActive) return;
  if (wanted) {
    Activate();
  } else {
    Deactivate();
  }
}

void Node::Activate() {
  // Set before any hook: children read this flag in `UpdateActivity`, and a component added during
  // `Awake` is woken by `AddComponent` itself, so the copied list may miss it.
  isActive = true;
  Runtime& runtime = Runtime::Current();
  std::vector<Component*> own;
  for (const auto& component : components) own.push_back(component.get());
  for (Component* component : own) {
    // A hook may have switched the node off again; components not reached yet wait for the next
    // activation.
    if (!isActive) return;
    if (component->pendingDestroy) continue;
    try {
      if (!component->awoken) {
        // Set before the call, so an `Awake` that throws is not run again. The exception also
        // skips enabling this component, while the others carry on.
        component->awoken = true;
        component->Awake();
      }
      if (isActive && component->isEnabled && !component->isLive) {
        component->isLive = true;
        runtime.Live(*component);
        component->OnEnable();
      }
    } catch (const std::exception& error) {
      Log::Fault(component->Type().name + " on " + Path(), error.what());
    }
  }
  std::vector<Node*> below;
  for (const auto& child : children) below.push_back(child.get());
  for (Node* child : below) {
    if (!isActive) return;
    // A hook may have moved the child elsewhere, where `Attach` has settled its activity.
    if (child->parent == this) child->UpdateActivity();
  }
}

void Node::Deactivate() {
  isActive = false;
  Runtime& runtime = Runtime::Current();
  // Goes by index, as an `OnDisable` that adds a component may reallocate the vector.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    // Precedes the live check because a disabled component can have routines too.
    runtime.StopRoutines(*component);
    if (!component->isLive) continue;
    component->isLive = false;
    runtime.Unlive(*component);
    try {
      component->OnDisable();
    } catch (const std::exception& error) {
      Log::Fault(component->Type().name + " on " + Path(), error.what());
    }
  }
  std::vector<Node*> below;
  for (const auto& child : children) below.push_back(child.get());
  for (Node* child : below) {
    if (child->parent == this) child->UpdateActivity();
  }
}

void Node::SetLayerDeep(int newLayer) {
  Walk([newLayer](Node& node) { node.layer = newLayer; });
}

// ---- The transform.

void Node::MarkMoved() {
  // Reading a child's matrix refreshes its parents first, so everything below a stale node is
  // stale too and the walk can stop. Several moves between two reads therefore raise the version
  // once.
  if (worldDirty) return;
  worldDirty = true;
  ++transformVersion;
  for (const auto& child : children) child->MarkMoved();
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  // Repeated products in `Rotate` drift from unit length, which would distort the matrix.
  localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkMoved();
}

Vec3 Node::LocalEulerAngles() const { return zenth::EulerAngles(localRotation); }

Mat4 Node::LocalMatrix() const {
  // Scaling the columns applies scale first, then rotation, then position. With scale 2, a quarter
  // turn about z and position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and
  // finally (5, 2, 0).
  Mat4 matrix = glm::mat4_cast(localRotation);
  matrix[0] *= localScale.x;
  matrix[1] *= localScale.y;
  matrix[2] *= localScale.z;
  matrix[3] = Vec4(localPosition, 1);
  return matrix;
}

const Mat4& Node::WorldMatrix() const {
  if (worldDirty) {
    worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldDirty = false;
  }
  return worldMatrix;
}

void Node::SetPosition(Vec3 position) {
  // For an unturned parent at x = 10 with scale 2, a world x of 14 is stored as local 2.
  SetLocalPosition(parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(position, 1)) : position);
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Multiplies axis by axis and ignores rotations, so it is inexact for a turned node below an
// unevenly scaled parent.
Vec3 Node::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

Vec3 Node::TransformPoint(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }

Vec3 Node::InverseTransformPoint(Vec3 point) const { return Vec3(glm::inverse(WorldMatrix()) * Vec4(point, 1)); }

Vec3 Node::TransformDirection(Vec3 direction) const { return Rotation() * direction; }

Vec3 Node::InverseTransformDirection(Vec3 direction) const { return glm::inverse(Rotation()) * direction; }

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = target - Position();
  // Compares the squared length, so targets closer than about 1e-6 units are ignored; they give no
  // usable direction.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, up));
}

void Node::Translate(Vec3 offset, bool inWorld) {
  SetPosition(Position() + (inWorld ? offset : TransformDirection(offset)));
}

void Node::Rotate(Vec3 degrees, bool inWorld) {
  if (inWorld) {
    // A world turn multiplies on the left, a local one on the right.
    SetRotation(Euler(degrees) * Rotation());
  } else {
    SetLocalRotation(localRotation * Euler(degrees));
  }
}

// ---- Components.

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  Component* added = component.get();
  added->owner = this;
  added->instanceId = Runtime::Current().NextInstanceId();
  components.push_back(std::move(component));
  if (isActive) {
    added->awoken = true;
    added->Awake();
    // `Awake` may have disabled or destroyed the component, switched the node off, or made the
    // component live through `SetEnabled`, so all of it is read again.
    if (isActive && added->isEnabled && !added->isLive && !added->pendingDestroy) {
      added->isLive = true;
      Runtime::Current().Live(*added);
      added->OnEnable();
    }
  }
  return added;
}

Component* Node::AddComponent(std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  // The `IsA` test is what makes the `static_cast` below valid, since other reflected types can be
  // registered as well.
  if (!type || !type->create || !type->IsA(Component::StaticType())) return nullptr;
  return AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type->create())));
}

void Node::RemoveComponent(Component* component) { Destroy(component); }

Component* Node::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components) {
    if (component->Type().IsA(type) && !component->pendingDestroy) return component.get();
  }
  return nullptr;
}

void Node::SendMessage(std::string_view method, std::string_view argument) {
  bool received = false;
  std::vector<Ref<Component>> own;
  for (const auto& component : components) own.emplace_back(component.get());
  for (const Ref<Component>& component : own) {
    // An earlier receiver may have removed this component.
    if (!component) continue;
    if (const MethodInfo* found = component->Type().FindMethod(method)) {
      received = true;
      found->invoke(component.get(), argument);
    }
  }
  if (!received) Log::Warning("{} has no receiver for {}", Path(), method);
}

void Node::BroadcastMessage(std::string_view method, std::string_view argument) {
  std::vector<Ref<Component>> all;
  // Receivers are gathered before the first call, so methods may change the tree. Nodes added
  // meanwhile are not reached, and those switched off meanwhile still are.
  VisitBelow(false, [&](Node& node) {
    for (const auto& component : node.components) all.emplace_back(component.get());
    return false;
  });
  for (const Ref<Component>& component : all) {
    if (!component) continue;
    if (const MethodInfo* found = component->Type().FindMethod(method)) found->invoke(component.get(), argument);
  }
}

void Destroy(Node* node) {
  if (!node || node->pendingDestroy) return;
  Runtime::Current().QueueDestroy(node);
}

void Destroy(Component* component) {
  if (!component || component->pendingDestroy) return;
  Runtime::Current().QueueDestroy(component);
}

// ---- Scene.

Scene::Scene(std::string name) : sceneName(std::move(name)), top(new Node) {
  top->name = sceneName;
  // `Insert` hands this pointer on to whatever is attached below. The top itself stays inactive
  // until `isLiveTop` is set, as it has no parent to take activity from.
  top->scene = this;
}

Scene::~Scene() = default;

std::vector<Node*> Scene::RootNodes() const {
  std::vector<Node*> nodes;
  for (int i = 0; i < top->ChildCount(); ++i) nodes.push_back(top->Child(i));
  return nodes;
}

}  // namespace zenth
