/*
 * Keeps a component's live state in step with the runtime and forwards its routines and timed
 * calls there. `isLive` is shared with `Node`: whichever side flips it updates the runtime's list
 * and then calls the hook, so `OnEnable` and `OnDisable` run once per change. Methods to be
 * started by name are looked up in the reflected type, and a missing one is logged, not thrown.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

Component::~Component() {
  // The runtime may already be gone by now, hence the check before `Current`.
  if (liveIndex >= 0 && Runtime::Exists()) Runtime::Current().Unlive(*this);
}

const std::string& Component::name() const {
  static const std::string none;
  return owner ? owner->name : none;
}

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  // On an inactive node just the flag changes; `Node::Activate` reads it later.
  if (!owner || !owner->ActiveInHierarchy() || pendingDestroy) return;
  if (value && !isLive) {
    isLive = true;
    Runtime::Current().Live(*this);
    OnEnable();
  } else if (!value && isLive) {
    isLive = false;
    Runtime::Current().Unlive(*this);
    OnDisable();
  }
}

void Component::StartRoutine(Routine routine, std::string routineName) {
  Runtime::Current().StartRoutine(*this, std::move(routine), std::move(routineName));
}

void Component::StartRoutine(std::string_view method) {
  const MethodInfo* found = Type().FindMethod(method);
  if (!found) {
    Log::Warning("{} has no routine {}", Type().name, method);
    return;
  }
  found->invoke(this, {});
}

void Component::StopRoutine(std::string_view routineName) { Runtime::Current().StopRoutine(*this, routineName); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutines(*this); }

void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  if (!Type().FindMethod(method)) {
    Log::Warning("{} has no method {}", Type().name, method);
    return;
  }
  // The lambda keeps its own copy of the name, since the caller's view may be dead when the delay
  // ends.
  Runtime::Current().Delay(
      this, delay, rate, [this, name = std::string(method)] { CallMethod(*this, name); }, std::string(method));
}

void Component::CancelInvoke() { Runtime::Current().CancelDelayed(this); }

void Component::CancelInvoke(std::string_view method) {
  if (method.empty()) return;
  Runtime::Current().CancelDelayed(this, method);
}

bool Component::IsInvoking(std::string_view method) const { return Runtime::Current().IsDelayed(this, method); }

}  // namespace zenth
