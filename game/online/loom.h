#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zenth {

/// Hands work from the server client's threads to the main thread: actions queued from any thread run, in order,
/// in the dispatcher's next frame update. It lives on the node "Loom", kept across scene swaps.
class Loom final : public Component {
 public:
  /// The dispatcher, made on first use; that use must be on the main thread. Empty when there is no runtime.
  static Ref<Loom> Current();
  /// Any thread. Dropped when there is no dispatcher.
  static void QueueOnMainThread(std::function<void()> action);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  static inline std::mutex currentLock;
  static inline Loom* current = nullptr;
  static inline bool initialized = false;

  std::mutex pendingLock;
  std::vector<std::function<void()>> pending;
  std::vector<std::function<void()>> working;

  REFLECT(Loom, Component);
};

}  // namespace zenth
