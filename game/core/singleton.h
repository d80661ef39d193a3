#pragma once

#include <memory>
#include <string>

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

/// A plain service with one instance for the process, made on first use. Its owner calls `Init`; the base never does.
template <class T>
class SingletonBase {
 public:
  virtual ~SingletonBase() = default;

  static T& Instance() {
    if (!instance) instance.reset(new T());
    return *instance;
  }
  static bool HasInstance() { return instance != nullptr; }
  /// Drops the instance, so that the next use makes a fresh one; for tests.
  static void ResetInstance() { instance.reset(); }

  virtual void Init() {}

 protected:
  SingletonBase() = default;

 private:
  static inline std::unique_ptr<T> instance;
};

/// A scene service: the active `T` already in the loaded scenes, or one made on a node of its own, "(Singleton)T".
/// It lives as long as its node: a scene swap that takes the node makes the next use find or make another. Derived
/// managers reflect themselves with `Component` as their base.
template <class T>
class MonoSingletonBase : public Component {
 public:
  static T& Instance() {
    if (!instance) instance = FindInScenes();
    if (!instance) {
      Node* node = Node::Create("(Singleton)" + TypeName(typeid(T)));
      instance = node->template AddComponent<T>();
    }
    return *instance;
  }
  /// The instance without making one; empty when there is none yet.
  static Ref<T> Existing() { return instance; }

  virtual void Init() = 0;

 private:
  static T* FindInScenes() {
    Runtime& runtime = Runtime::Current();
    T* found = nullptr;
    for (Node* top : {runtime.ActiveScene().root(), runtime.KeptRoot()}) {
      top->Walk([&](Node& node) {
        if (!found && node.ActiveInHierarchy()) found = node.GetComponent<T>();
      });
      if (found) break;
    }
    return found;
  }

  static inline Ref<T> instance;
};

}  // namespace zenth
