#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/reflect.h"
#include "engine/scene/routine.h"

namespace zenth {

class Node;
class Collider;
void Destroy(Component* component);

/// Behaviour attached to one node. The engine calls the hooks below; all of them may be left out.
///
/// `Awake` runs once, when the node is first active (inside instantiation for an active template). `OnEnable` and
/// `OnDisable` follow the component's `enabled` and the node's activity through its parents. `Start` runs once before
/// the first `FixedUpdate` or `Update`. Methods of an inactive component can be called as usual.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node* node() const { return owner; }
  /// The node's name, for messages.
  const std::string& name() const;

  bool enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  /// Enabled, on a node that is active through all its parents.
  bool IsActiveAndEnabled() const { return isLive; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }

  /// Runs `routine` at once to its first wait. `name` lets `StopRoutine` find it. Refused on an inactive node.
  void StartRoutine(Routine routine, std::string name = {});
  /// Starts the method of that name, which returns a `Routine`.
  void StartRoutine(std::string_view method);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls the method of that name after `delay` seconds of game time, also on an inactive node.
  void Invoke(std::string_view method, float delay);
  /// The same, then every `rate` seconds.
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  int InstanceId() const { return instanceId; }

 private:
  friend class Node;
  friend class Runtime;
  friend void Destroy(Component* component);

  Node* owner = nullptr;
  int instanceId = 0;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool isLive = false;
  bool pendingDestroy = false;
  /// Where the runtime keeps it among the live components, or -1.
  int liveIndex = -1;

  REFLECT(Component, Object, FIELDS(isEnabled));
};

}  // namespace zenth
