#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/platform/bundles/worker_queue.h"

namespace zenth::BundleHotFix {

/// The hot update's worker queue in the scene: the node "Loom", made on first use and kept across scene swaps, runs
/// the workers' results on the main thread every frame.
class Loom final : public Component {
 public:
  static WorkerQueue& Queue();
  static void QueueOnMainThread(std::function<void()> action, double time = 0);
  /// Makes the node when there is none, so that the result is run.
  static void RunAsync(std::function<void()> action);

  void Update() override;
  void OnDestroy() override;

 private:
  static void Ensure();

  REFLECT(Loom, Component);
};

}  // namespace zenth::BundleHotFix
