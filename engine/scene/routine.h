#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace zenth {

/// Work spread over frames: a coroutine that a component starts. It runs at once to its first wait, goes on when
/// the wait is over, and stops when its node is deactivated or its component is gone.
///
///   Routine Blink() { while (true) { flash->SetActive(!flash->activeSelf()); co_await WaitSeconds(0.2f); } }
///   StartRoutine(Blink(), "Blink");
///
/// A routine may `co_await` another routine, which then runs inside it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle handle) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> continuation;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Done() const { return !handle || handle.done(); }
  Handle Release() { return std::exchange(handle, {}); }

  /// Awaiting a routine runs it inside the awaiting one.
  struct Awaiter {
    Handle child;
    bool await_ready() const { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume();
  };
  Awaiter operator co_await() && { return {handle}; }

 private:
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

/// The condition a routine waits on. The runner checks it once a frame in its phase.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume() const {}
};

/// Waits for game time, which the time scale slows and the battle pause does not.
RoutineWait WaitSeconds(float seconds);
/// Waits for real time, whatever the time scale.
RoutineWait WaitRealSeconds(float seconds);
RoutineWait NextFrame();
/// Waits until the frame has been drawn.
RoutineWait EndOfFrame();
RoutineWait WaitUntil(std::function<bool()> condition);
RoutineWait WaitWhile(std::function<bool()> condition);

}  // namespace zenth
