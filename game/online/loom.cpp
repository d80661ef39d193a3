#include "game/online/loom.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

Ref<Loom> Loom::Current() {
  {
    std::lock_guard lock(currentLock);
    if (current) return current;
  }
  if (!Runtime::Exists()) return {};
  if (!initialized) {
    initialized = true;
    Node* node = Node::Create("Loom");
    Runtime::Current().Keep(node);
    node->AddComponent<Loom>();
  }
  std::lock_guard lock(currentLock);
  return current;
}

void Loom::QueueOnMainThread(std::function<void()> action) {
  // The lock on `current` is held while appending, so that a dispatcher going away cannot be appended to.
  std::lock_guard lock(currentLock);
  if (!current) return;
  std::lock_guard pendingGuard(current->pendingLock);
  current->pending.push_back(std::move(action));
}

void Loom::Awake() {
  std::lock_guard lock(currentLock);
  if (!current) current = this;
}

void Loom::Update() {
  {
    std::lock_guard lock(pendingLock);
    working.swap(pending);
  }
  for (std::function<void()>& action : working) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("{} \n{}", error.what(), "queued on the main thread");
    }
  }
  working.clear();
}

void Loom::OnDisable() {
  std::lock_guard lock(currentLock);
  if (current == this) {
    current = nullptr;
    // A later `Current` makes a new dispatcher, as a new runtime needs one.
    initialized = false;
  }
}

}  // namespace zenth
