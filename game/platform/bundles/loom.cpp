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
  // The hot update lives on the persistent scene object and goes on across scenes, so its results must too.
  Node* node = Node::Create("Loom");
  Runtime::Current().Keep(node);
  current = node->AddComponent<Loom>();
}

void Loom::Update() { Queue().Pump(Time::time()); }

void Loom::OnDestroy() {
  // The results of work that the scene's end cut short have nobody to go to.
  if (current.get() == this) Queue().DropPending();
}

}  // namespace zenth::BundleHotFix
