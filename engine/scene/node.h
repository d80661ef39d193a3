#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace zenth {

class Scene;

/// An object of a scene: a place in the tree, a transform, and the components that give it behaviour.
/// The scene owns its nodes and the nodes own their components; everything else holds a `Ref`.
class Node final : public Object {
 public:
  /// A new, active node under `parent`, or at the top of the active scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  /// A node outside every scene, for builders: it and what is below it stay inactive until it is attached.
  static std::unique_ptr<Node> CreateLoose(std::string name);
  /// Hands a loose node to `parent`, or to the top of the active scene, where it may become active.
  static Node* Attach(std::unique_ptr<Node> loose, Node* parent, bool keepWorld = false);
  /// The first active node of that name anywhere in the loaded scenes, kept nodes included.
  static Node* FindGlobal(std::string_view name);

  ~Node() override;

  std::string name;
  std::string tag;

  // ---- The tree.
  Node* Parent() const { return parent; }
  /// Moves the node to the end of `newParent`'s children (to the top of its scene for null). With `keepWorld` it
  /// keeps its place in the world.
  void SetParent(Node* newParent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when out of range.
  Node* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Follows names separated by "/", inactive children included. Null when there is none.
  Node* Find(std::string_view path) const;
  /// The first node of that name below this one, depth first, inactive ones included.
  Node* FindDeep(std::string_view name) const;
  /// This node and all below it, parents before children, inactive ones too. `visit` may not change the tree.
  void Walk(const std::function<void(Node&)>& visit);
  bool IsChildOf(const Node* ancestor) const;
  /// "Root/Panel/Button", from the top of its scene.
  std::string Path() const;
  Scene* GetScene() const { return scene; }

  // ---- Activity.
  bool activeSelf() const { return isActiveSelf; }
  bool ActiveInHierarchy() const { return isActive; }
  void SetActive(bool active);
  int layer = 0;
  /// Sets the layer of this node and every node below it.
  void SetLayerDeep(int newLayer);
  int InstanceId() const { return instanceId; }
  bool IsBeingDestroyed() const { return pendingDestroy; }

  // ---- The transform. Local values are relative to the parent; angles are Euler degrees.
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return zenth::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  Vec3 LossyScale() const;

  const Mat4& WorldMatrix() const;
  Mat4 LocalMatrix() const;
  /// Grows whenever the world matrix of this node changes.
  std::uint64_t TransformVersion() const { return transformVersion; }

  Vec3 Forward() const { return TransformDirection(kForward); }
  Vec3 Right() const { return TransformDirection(kRight); }
  Vec3 Up() const { return TransformDirection(kUp); }
  Vec3 TransformPoint(Vec3 point) const;
  Vec3 InverseTransformPoint(Vec3 point) const;
  /// Turns a direction without scaling it.
  Vec3 TransformDirection(Vec3 direction) const;
  Vec3 InverseTransformDirection(Vec3 direction) const;
  /// Turns +z towards `target`; does nothing when it is where the node is.
  void LookAt(Vec3 target, Vec3 up = kUp);
  void Translate(Vec3 offset, bool inWorld = false);
  void Rotate(Vec3 degrees, bool inWorld = false);

  // ---- Components.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  /// Makes one by its registered type name. Null when there is no such type.
  Component* AddComponent(std::string_view typeName);
  /// The component goes at the end of the frame.
  void RemoveComponent(Component* component);

  /// The first one of type T or derived from it.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->pendingDestroy) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->pendingDestroy) found.push_back(typed);
    }
    return found;
  }
  Component* GetComponent(const TypeInfo& type) const;
  /// This node first, then below it depth first; inactive nodes only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitBelow(includeInactive, [&](Node& node) { return (found = node.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    VisitBelow(includeInactive, [&](Node& node) {
      for (T* component : node.GetComponents<T>()) found.push_back(component);
      return false;
    });
    return found;
  }
  /// This node first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent) {
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// Calls the method of that name on every component of the node that has one. Logs when none has it.
  void SendMessage(std::string_view method, std::string_view argument = {});
  /// The same, silently, for this node and every active node below it.
  void BroadcastMessage(std::string_view method, std::string_view argument = {});

 private:
  friend class Runtime;
  friend class Scene;
  friend void Destroy(Node* node);

  Node();
  void Insert(std::unique_ptr<Node> child, int index);
  std::unique_ptr<Node> Detach();
  void MarkMoved();
  void UpdateActivity();
  void Activate();
  void Deactivate();
  void SetScene(Scene* newScene);
  /// Stops when `visit` says so.
  bool VisitBelow(bool includeInactive, const std::function<bool(Node&)>& visit);

  Node* parent = nullptr;
  Scene* scene = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool isActiveSelf = true;
  bool isActive = false;
  bool pendingDestroy = false;
  /// The top of a scene whose nodes may be active.
  bool isLiveTop = false;
  int instanceId = 0;

  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool worldDirty = true;
  std::uint64_t transformVersion = 0;

  REFLECT(Node, Object);
};

/// The node or component goes at the end of the frame, after its `OnDisable` and `OnDestroy`. A second call is
/// harmless.
void Destroy(Node* node);
void Destroy(Component* component);

/// The holder of one loaded scene's nodes, below an invisible root.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& name() const { return sceneName; }
  Node* root() const { return top.get(); }
  /// The nodes at the top of the scene.
  std::vector<Node*> RootNodes() const;

 private:
  friend class Runtime;
  std::string sceneName;
  std::unique_ptr<Node> top;
  REFLECT(Scene, Object);
};

}  // namespace zenth
