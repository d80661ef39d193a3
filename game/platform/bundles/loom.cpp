#include "game/platform/bundles/loom.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth::BundleHotFix {
namespace {

Ref<Loom> current;

}  // namespace

WorkerQueue& Loom::Queue() {
  static WorkerQueue queue;
  return queue;
}

void Loom::QueueOnMainThread(std::function<void()> action, double time) {
  Queue().QueueOnMainThread(std::move(action), time);
}

void Loom::RunAsync(std::function<void()> action) {
  Ensure();
  Queue().RunAsync(std::move(action));
}

void Loom::Ensure() {
  if (current || !Runtime::Exists()) return;
  current = Node::Create("Loom")->AddComponent<Loom>();
}

void Loom::Update() { Queue().Pump(Time::time()); }

void Loom::OnDestroy() {
  // The results of work that the scene's end cut short have nobody to go to.
  if (current.get() == this) Queue().DropPending();
}

}  // namespace zenth::BundleHotFix
