/*
 * Passes control between a routine, the routines it awaits and the runtime that resumes them.
 * Awaiting a child stores the parent as its continuation and jumps into the child; the child's end
 * jumps back, and its error is rethrown in the parent. The wait functions only describe a wait,
 * which reaches the current runtime once it is awaited.
 */
#include "engine/scene/routine.h"

#include "engine/scene/runtime.h"

namespace zenth {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
  // A root routine has no continuation, so control returns to whoever resumed it.
  if (std::coroutine_handle<> next = handle.promise().continuation) return next;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = std::exchange(other.handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) {
  child.promise().continuation = parent;
  return child;
}

void Routine::Awaiter::await_resume() {
  if (child && child.promise().error) std::rethrow_exception(std::exchange(child.promise().error, nullptr));
}

void RoutineWait::await_suspend(std::coroutine_handle<> handle) { Runtime::Current().WaitRoutine(*this, handle); }

// The deadline is absolute: at time 10, a wait of 0.5 ends at 10.5.
RoutineWait WaitSeconds(float seconds) { return {RoutineWait::Kind::ScaledSeconds, Runtime::Current().time + seconds}; }

RoutineWait WaitRealSeconds(float seconds) {
  return {RoutineWait::Kind::RealSeconds, Runtime::Current().unscaledTime + seconds};
}

RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame}; }

RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }

RoutineWait WaitUntil(std::function<bool()> condition) { return {RoutineWait::Kind::Until, 0, std::move(condition)}; }

RoutineWait WaitWhile(std::function<bool()> condition) {
  return {RoutineWait::Kind::Until, 0, [condition = std::move(condition)] { return !condition(); }};
}

}  // namespace zenth
