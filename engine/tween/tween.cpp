/*
 * Runs tweens and sequences from a list that the `Tweens` service steps once per hook call. The
 * making functions build a `Core` holding a getter and setter, and `Access::Make` adds it to that
 * list, so a tween plays without a further call. `Step` adds to `elapsed` and hands it to
 * `Core::Goto`, which works out loop and eased progress, calls `Render` and fires the callbacks. A
 * sequence is itself a `Core` whose `Render` moves its children through their own `Goto`. Handles
 * share the core with the service, so settings made right after creation are in place before the
 * first step.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {
namespace tween_detail {

/// Before the start of a timeline: where a tween is before it is reached, and where a rewind sends it.
constexpr float kBefore = -1e30f;

// `Complete` is final only with `autoKill`; otherwise the tween stays listed and can be restarted.
// `Killed` cannot be undone.
enum class State { Playing, Paused, Complete, Killed };

/// One tween's settings and the walk along its own timeline (delay, then its loops). Subclasses say what a point of
/// the timeline means.
struct Core {
  virtual ~Core() = default;

  // An empty id is never found by the lookups.
  std::string id;
  // Lookups compare this address; `life` tells whether the object still exists.
  const Object* target = nullptr;
  std::weak_ptr<void> life;
  // Needed because an empty `weak_ptr` also reports expired: without it, a tween with no owner
  // would look like one whose owner is gone.
  bool hasTarget = false;

  // `duration` is the length of one loop. Delay 1, duration 2 and 3 loops make a timeline of 7
  // seconds.
  float delay = 0, duration = 0;
  // A negative count repeats for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float easeParameter = NAN, easePeriod = NAN;
  bool unscaled = false, autoKill = true, relative = false;
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  State state = State::Playing;
  // Set once a sequence owns the tween. The service then drops it from its list, and kill, pause,
  // restart and complete leave it alone.
  bool nested = false;
  // Stays set through rewinds and restarts, so the start value is taken and `onStart` fired only
  // once.
  bool started = false;
  /// Out of the running list: its callbacks are gone.
  bool released = false;
  /// Seconds run so far, for a tween that is not in a sequence.
  float elapsed = 0;
  /// Where on its timeline it was last put.
  float position = kBefore;
  /// Seconds into the current loop, as last put.
  float loopTime = 0;
  /// Grows with every jump, so that a pass that a callback interrupted can tell and stop.
  int stamp = 0;

  void SetTarget(const Object* object) {
    target = object;
    hasTarget = object != nullptr;
    if (object) life = object->lifeline();
  }
  bool TargetGone() const { return hasTarget && life.expired(); }
  float Total() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
  }
  // A complete tween without `autoKill` does not count as finished, which is what keeps it in the
  // service's list.
  bool IsFinished() const { return state == State::Killed || (state == State::Complete && autoKill); }

  /// Loops completed at `time`.
  int LoopsDone(float time) const {
    // With delay 1, duration 2 and 3 loops, time 5.5 gives int(4.5 / 2) = 2 loops done, and any
    // time from 7 on gives 3.
    if (time < delay) return 0;
    if (time >= Total()) return loops;
    return duration > 0 ? static_cast<int>((time - delay) / duration) : loops;
  }

  void Fire(const Callback& call) {
    if (!call) return;
    // The callback may replace or clear this very member while it runs; the copy keeps the running
    // function alive.
    Callback copy = call;
    try {
      copy();
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("tween \"{}\"", id), error.what());
    }
  }

  /// Puts the tween at `time` of its timeline. `silent` rewinds without callbacks.
  void Goto(float time, bool silent) {
    // Order matters from here on: position and stamp are stored before any callback, so that a
    // callback which restarts or kills the tween is noticed by the stamp tests below.
    const float total = Total();
    time = std::min(time, total);
    const float previous = position;
    // A tween already at this point does nothing, so its end is not reported twice.
    if (time == previous) return;
    position = time;
    const int mine = ++stamp;

    if (time < delay || time < 0) {
      // A tween that never started has shown nothing, so there is nothing to take back.
      if (started) Rewind(silent);
      return;
    }
    // The start value is read when the delay has passed, not at creation. A later tween in a
    // sequence thus starts from where an earlier one left the value.
    if (!started) {
      started = true;
      Startup();
      if (!silent) Fire(onStart);
      if (stamp != mine) return;
    }

    int loop = 0;
    loopTime = duration;
    // With delay 1 and duration 2, time 5.5 gives run 4.5, loop 2 and loopTime 0.5.
    if (duration > 0) {
      const float run = time - delay;
      loop = static_cast<int>(std::floor(run / duration));
      loopTime = std::min(run - static_cast<float>(loop) * duration, duration);
      // At the very end the division gives one loop too many. For 3 loops of 2 seconds, run 6
      // gives loop 3; it becomes loop 2 at its full 2 seconds, so the end is shown and not a new
      // start.
      if (loops >= 0 && loop >= loops) loop = loops - 1, loopTime = duration;
    } else if (loops > 0) {
      loop = loops - 1;
    }
    // Odd loops run backwards: 0.5 seconds into a loop of 2 is shown as 1.5. Two yoyo loops
    // therefore end at the start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) loopTime = duration - loopTime;
    // A tween without length goes straight to its end value.
    const float fraction = duration > 0 ? loopTime / duration : 1;
    Render(Evaluate(ease, fraction, easeParameter, easePeriod), loop, silent);
    if (stamp != mine || silent) return;

    // Fires once even if a long frame passes several loops.
    if (LoopsDone(time) > LoopsDone(previous)) {
      Fire(onStepComplete);
      if (stamp != mine) return;
    }
    Fire(onUpdate);
    if (stamp != mine) return;
    if (time >= total && previous < total) {
      // The state is set before the callback, so that a restart from `onComplete` is not
      // overwritten. A nested tween keeps its state, because its sequence may play it again in the
      // next loop.
      if (!nested) state = State::Complete;
      Fire(onComplete);
    }
  }

  // With `complete`, the tween first jumps to its end, so `onComplete` comes before `onKill`.
  // Reaching the end in the normal way does not fire `onKill`.
  void Kill(bool complete) {
    if (IsFinished() || nested) return;
    if (complete && state != State::Complete) Complete();
    // A callback fired on the way to the end may already have killed the tween; `onKill` must not
    // fire twice.
    if (state == State::Killed) return;
    state = State::Killed;
    // Stops a `Goto` that is still under way when one of its callbacks kills the tween.
    ++stamp;
    Fire(onKill);
  }
  void Complete() {
    // An endless tween has no end to jump to, so it is left as it is.
    if (IsFinished() || nested || state == State::Complete || loops < 0) return;
    state = State::Playing;
    elapsed = Total();
    Goto(elapsed, false);
    // If a callback restarted the tween, its position is back before the start and it goes on
    // playing.
    if (state == State::Playing && position >= Total()) state = State::Complete;
  }
  // Shows the start again without callbacks and runs the delay anew. A released tween is refused:
  // the service no longer steps it and its callbacks are gone.
  void Restart() {
    if (state == State::Killed || released || nested) return;
    Goto(kBefore, true);
    // Raised here too, because `Goto` returns early when the tween is already before its start,
    // and an interrupted pass must still stop.
    ++stamp;
    elapsed = 0;
    state = State::Playing;
  }

  /// Lets go of the callbacks, which may hold handles to this tween.
  virtual void Release() {
    released = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  }

  /// Takes the start value.
  virtual void Startup() {}
  /// Shows the eased progress of one loop.
  virtual void Render(float eased, int loop, bool silent) = 0;
  /// Shows the start, before the delay.
  virtual void Rewind(bool silent) { Render(0, 0, silent); }
};

/// Nothing but its callbacks: an interval, a delayed call, a callback in a sequence.
struct CallCore final : Core {
  void Render(float, int, bool) override {}
};

// Blends without clamping `t`, so eases that overshoot go past either end. Integers are blended as
// floats and rounded: 0 to 10 at 0.26 gives 3.
template <class T>
T Mix(const T& from, const T& to, float t) {
  if constexpr (std::is_same_v<T, int>) {
    return RoundToInt(static_cast<float>(from) + static_cast<float>(to - from) * t);
  } else {
    return from + (to - from) * t;
  }
}

/// A value read and written through functions.
template <class T>
struct ValueCore final : Core {
  std::function<T()> get;
  std::function<void(T)> set;
  // While `relative` is set, `end` holds an offset; `Startup` turns it into a place.
  T start{}, end{};
  // Keeps `Startup` from replacing a start that was set beforehand with the current value.
  bool startGiven = false;
  /// Euler angles that turn the shorter way.
  bool shortestAngles = false;
  /// Replaces the plain blend, for punches and jumps.
  std::function<T(const T& start, const T& end, float eased)> shape;

  void Startup() override {
    if (!startGiven) start = get();
    // With start 3 and end 2 the tween runs to 5.
    if (relative) end = start + end;
    if constexpr (std::is_same_v<T, Vec3>) {
      if (shortestAngles && !relative) {
        for (int axis = 0; axis < 3; ++axis) {
          // From 350 to 10 the difference is -340, whose remainder is 20, so the end becomes 370
          // and the turn goes 20 degrees forward. Relative turns skip this and may exceed a full
          // circle.
          end[axis] = start[axis] + std::remainder(end[axis] - start[axis], 360.f);
        }
      }
    }
  }
  void Render(float eased, int, bool) override {
    // The step tests only the target of the listed tween. A child of a sequence can lose its own
    // target while the sequence runs on, and its setter may use that object.
    if (TargetGone()) return;
    set(shape ? shape(start, end, eased) : Mix(start, end, eased));
  }
  // Swaps the direction: with the value at 5 and an end of 2, it now runs from 2 to 5. The new
  // start is shown at once, even before a delay.
  void From() {
    if (TargetGone()) return;
    const T current = get();
    start = relative ? current + end : end;
    end = current;
    // The end is now a real place; left set, the flag would make `Startup` add the start to it
    // again.
    relative = false;
    startGiven = true;
    set(start);
  }
  void From(T value) {
    if (TargetGone()) return;
    // The flag is read here and stays set, so `SetRelative` has to come before `From`. With the
    // value at 10, `From(3)` and an end of 5 run from 13 to 18.
    start = relative ? get() + value : value;
    startGiven = true;
    set(start);
  }
  void Release() override {
    Core::Release();
    shape = nullptr;
  }
};

// A tween whose value is the time of its children. Entries stay sorted by start, and the length
// grows as children are added.
struct SequenceCore final : Core {
  struct Entry {
    float start;
    std::shared_ptr<Core> core;
  };
  std::vector<Entry> entries;
  // Where the last added tween begins, for `Join`.
  float lastStart = 0;
  // The time the children were last moved to; comparing it with the new time gives the direction.
  float local = kBefore;
  // -1 until the first render and after a rewind, when no earlier loop needs finishing.
  int lastLoop = -1;

  SequenceCore() { ease = Ease::Linear; }

  void Add(float at, std::shared_ptr<Core> core) {
    if (core->nested || core->IsFinished()) {
      Log::Warning("a tween can be in only one sequence, and only while it runs");
      return;
    }
    if (core->loops < 0) {
      Log::Warning("a tween that loops for ever runs once inside a sequence");
      // An endless child would make the length of the sequence infinite.
      core->loops = 1;
    }
    core->nested = true;
    core->elapsed = 0;
    // The child's length, with its delay and loops, is counted once, here. Set those before adding
    // it; later changes do not move the sequence's end.
    duration = std::max(duration, at + core->Total());
    lastStart = at;
    // Children with equal starts keep the order in which they were added.
    auto place = std::upper_bound(entries.begin(), entries.end(), at,
                                  [](float time, const Entry& entry) { return time < entry.start; });
    entries.insert(place, {at, std::move(core)});
  }

  void Render(float eased, int loop, bool silent) override {
    // A frame that crosses into a new loop first finishes the old one, so that callbacks near its
    // end still fire. With length 2, going from 1.9 to 0.1 of the next loop drives to 2, then
    // before the start, then to 0.1.
    if (lastLoop >= 0 && loop > lastLoop) {
      // A backward loop finishes at time 0, not at the full length.
      const bool wasBackwards = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
      if (!Drive(wasBackwards ? 0.f : duration, silent)) return;
      // A restarting loop puts the children back silently. A yoyo loop turns round where it is.
      if (loopType == LoopType::Restart && !Drive(kBefore, true)) return;
    }
    lastLoop = loop;
    // A linear sequence uses the time itself, so that callbacks fall on the frame that reaches them.
    Drive(ease == Ease::Linear ? loopTime : eased * duration, silent);
  }

  void Rewind(bool) override {
    lastLoop = -1;
    Drive(kBefore, true);
  }

  /// Moves the children to `time`, in the order in which their ends would pass.
  bool Drive(float time, bool silent) {
    // Moving children does not change the sequence's own stamp, so a difference means that a
    // callback restarted, completed or killed the sequence, and the rest of this pass is dropped.
    const int mine = stamp;
    const float from = local;
    local = time;
    const auto step = [&](Entry& entry) {
      // The end is tested as the sequence's length was summed, so that rounding cannot stop a child short of it.
      const float total = entry.core->Total();
      // At time 3, a child that starts at 2 is put at 1. One that starts at 4 gets -1, which its
      // `Goto` takes as before its start.
      entry.core->Goto(time >= entry.start + total ? total : time - entry.start, silent);
      return stamp == mine && state != State::Killed;
    };
    if (time >= from) {
      for (size_t i = 0; i < entries.size(); ++i) {
        if (!step(entries[i])) return false;
      }
    } else {
      // Going back, the later children are undone first, so where two of them drive the same value
      // the earlier one has the last word. The test comes before the decrement, so the unsigned
      // index ends cleanly at 0.
      for (size_t i = entries.size(); i-- > 0;) {
        if (!step(entries[i])) return false;
      }
    }
    return true;
  }

  void Release() override {
    Core::Release();
    // The children have left the service's list, so their callbacks are let go of here.
    for (Entry& entry : entries) entry.core->Release();
  }
};

}  // namespace tween_detail

using tween_detail::CallCore;
using tween_detail::Core;
using tween_detail::SequenceCore;
using tween_detail::State;
using tween_detail::ValueCore;

namespace {
Tweens& Service() { return Runtime::Current().Service<Tweens>(); }
}  // namespace

/// Makes handles, which only this file may do.
struct tween_detail::Access {
  // Registers the core and returns a handle to it. A negative duration becomes 0, and a null owner
  // means that the tween runs until it ends or is killed.
  static Tween Make(std::shared_ptr<Core> core, const Object* owner, float duration) {
    core->SetTarget(owner);
    core->duration = std::max(0.f, duration);
    Service().Add(core);
    return Tween(std::move(core));
  }
  static const std::shared_ptr<Core>& Of(const Tween& tween) { return tween.core; }
};

namespace {

using tween_detail::Access;

template <class T>
std::shared_ptr<ValueCore<T>> MakeValue(std::function<T()> get, std::function<void(T)> set, T to) {
  auto core = std::make_shared<ValueCore<T>>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->end = to;
  return core;
}

template <class T>
Tween Start(std::shared_ptr<ValueCore<T>> core, const Object* owner, float duration) {
  return Access::Make(std::move(core), owner, duration);
}

Vec3 WithAxis(Vec3 value, int axis, float to) {
  value[axis] = to;
  return value;
}

// The functions hold the plain node pointer, which is why the node is also passed as owner: its
// lifeline tells when the pointer may no longer be used.
Tween Vector(Node* node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float duration) {
  return Start(MakeValue<Vec3>([node, get] { return (node->*get)(); }, [node, set](Vec3 v) { (node->*set)(v); }, to),
               node, duration);
}

// The setter reads the whole vector afresh and replaces one axis, so tweens of different axes can
// run on the same node together.
Tween Axis(Node* node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to, float duration) {
  return Start(
      MakeValue<float>([node, get, axis] { return (node->*get)()[axis]; },
                       [node, get, set, axis](float v) { (node->*set)(WithAxis((node->*get)(), axis, v)); }, to),
      node, duration);
}

Tween Punch(Node* node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 punch, float duration, int vibrato,
            float elasticity) {
  auto core = MakeValue<Vec3>([node, get] { return (node->*get)(); }, [node, set](Vec3 v) { (node->*set)(v); }, punch);
  // The shape has its own swing and fade; an ease on top would distort them.
  core->ease = Ease::Linear;
  const float swings = static_cast<float>(std::max(1, vibrato));
  elasticity = Clamp01(elasticity);
  core->shape = [swings, elasticity](const Vec3& start, const Vec3& strength, float t) {
    float swing = std::sin(t * swings * kPi);
    // Swings to the far side are scaled by `elasticity`: 0 suppresses them, 1 makes them full.
    // With 4 swings, elasticity 0.5 and t = 0.375, the offset is -1 * 0.5 * 0.625 = -0.3125 of the
    // punch.
    if (swing < 0) swing *= elasticity;
    return start + strength * swing * (1 - Clamp01(t));
  };
  // The end is the strength of the punch, not a place.
  return Start(core, node, duration);
}

Tween JumpOn(Node* node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float height, int jumps,
             float duration) {
  auto core = MakeValue<Vec3>([node, get] { return (node->*get)(); }, [node, set](Vec3 v) { (node->*set)(v); }, to);
  core->ease = Ease::Linear;
  const float hops = static_cast<float>(std::max(1, jumps));
  core->shape = [hops, height](const Vec3& start, const Vec3& end, float t) {
    // The sine of a multiple of π is not exactly 0 in floats, so the landing place is returned as
    // given.
    if (t >= 1) return end;
    // The path is straight, with one arch for each hop. With 2 hops, the full height is reached at
    // t = 0.25 and 0.75.
    return start + (end - start) * t + kUp * (height * std::abs(std::sin(t * hops * kPi)));
  };
  return Start(core, node, duration);
}

template <class T>
Tween FromValue(const Object* owner, T from, T to, float duration, std::function<void(T)> step) {
  // There is nothing to read from, so the getter returns the given start. That also lets `From()`
  // swap the two values.
  auto core = MakeValue<T>([from] { return from; }, std::move(step), to);
  core->start = from;
  core->startGiven = true;
  return Start(core, owner, duration);
}

}  // namespace

// ---- Making tweens.

Tween Tween::Move(Node* node, Vec3 to, float duration) {
  return Vector(node, &Node::Position, &Node::SetPosition, to, duration);
}
Tween Tween::MoveX(Node* node, float to, float duration) {
  return Axis(node, &Node::Position, &Node::SetPosition, 0, to, duration);
}
Tween Tween::MoveY(Node* node, float to, float duration) {
  return Axis(node, &Node::Position, &Node::SetPosition, 1, to, duration);
}
Tween Tween::MoveZ(Node* node, float to, float duration) {
  return Axis(node, &Node::Position, &Node::SetPosition, 2, to, duration);
}
Tween Tween::LocalMove(Node* node, Vec3 to, float duration) {
  return Vector(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}
Tween Tween::LocalMoveX(Node* node, float to, float duration) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, duration);
}
Tween Tween::LocalMoveY(Node* node, float to, float duration) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, duration);
}
Tween Tween::LocalMoveZ(Node* node, float to, float duration) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 2, to, duration);
}

namespace {
using ScaleSetter = void (Node::*)(Vec3);
// Naming the type selects the `Vec3` form of the setter when its address is taken.
constexpr ScaleSetter kSetScale = &Node::SetLocalScale;
}  // namespace

Tween Tween::Scale(Node* node, Vec3 to, float duration) {
  return Vector(node, &Node::LocalScale, kSetScale, to, duration);
}
Tween Tween::Scale(Node* node, float to, float duration) { return Scale(node, Vec3(to), duration); }
Tween Tween::ScaleX(Node* node, float to, float duration) {
  return Axis(node, &Node::LocalScale, kSetScale, 0, to, duration);
}
Tween Tween::ScaleY(Node* node, float to, float duration) {
  return Axis(node, &Node::LocalScale, kSetScale, 1, to, duration);
}
Tween Tween::ScaleZ(Node* node, float to, float duration) {
  return Axis(node, &Node::LocalScale, kSetScale, 2, to, duration);
}

Tween Tween::Rotate(Node* node, Vec3 toDegrees, float duration) {
  auto core =
      MakeValue<Vec3>([node] { return node->EulerAngles(); }, [node](Vec3 v) { node->SetEulerAngles(v); }, toDegrees);
  // A turn to 360 from 0 shortens to no turn at all; a full circle needs `SetRelative`.
  core->shortestAngles = true;
  return Start(core, node, duration);
}
Tween Tween::LocalRotate(Node* node, Vec3 toDegrees, float duration) {
  auto core = MakeValue<Vec3>([node] { return node->LocalEulerAngles(); },
                              [node](Vec3 v) { node->SetLocalEulerAngles(v); }, toDegrees);
  core->shortestAngles = true;
  return Start(core, node, duration);
}

Tween Tween::PunchPosition(Node* node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, &Node::LocalPosition, &Node::SetLocalPosition, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchScale(Node* node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, &Node::LocalScale, kSetScale, punch, duration, vibrato, elasticity);
}
Tween Tween::Jump(Node* node, Vec3 to, float height, int jumps, float duration) {
  return JumpOn(node, &Node::Position, &Node::SetPosition, to, height, jumps, duration);
}
Tween Tween::LocalJump(Node* node, Vec3 to, float height, int jumps, float duration) {
  return JumpOn(node, &Node::LocalPosition, &Node::SetLocalPosition, to, height, jumps, duration);
}

// Whatever the two functions use should live as long as `owner`, since they are no longer called
// once it is gone.
Tween Tween::To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
  return Start(MakeValue(std::move(get), std::move(set), to), owner, duration);
}
Tween Tween::To(const Object* owner, std::function<int()> get, std::function<void(int)> set, int to, float duration) {
  return Start(MakeValue(std::move(get), std::move(set), to), owner, duration);
}
Tween Tween::To(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                float duration) {
  return Start(MakeValue(std::move(get), std::move(set), to), owner, duration);
}
Tween Tween::To(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration) {
  return Start(MakeValue(std::move(get), std::move(set), to), owner, duration);
}
Tween Tween::To(const Object* owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                float duration) {
  return Start(MakeValue(std::move(get), std::move(set), to), owner, duration);
}

Tween Tween::Value(const Object* owner, float from, float to, float duration, std::function<void(float)> step) {
  return FromValue(owner, from, to, duration, std::move(step));
}
Tween Tween::Value(const Object* owner, int from, int to, float duration, std::function<void(int)> step) {
  return FromValue(owner, from, to, duration, std::move(step));
}
Tween Tween::Value(const Object* owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> step) {
  return FromValue(owner, from, to, duration, std::move(step));
}
Tween Tween::Value(const Object* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> step) {
  return FromValue(owner, from, to, duration, std::move(step));
}

// A tween of length 0 with a delay: passing the delay is also its end, which fires the call. Even
// with delay 0 the call waits for a service step and does not run in here.
Tween Tween::Delayed(const Object* owner, float delay, Callback call) {
  auto core = std::make_shared<CallCore>();
  core->delay = std::max(0.f, delay);
  core->onComplete = std::move(call);
  return Access::Make(core, owner, 0);
}

// ---- Settings.

Tween& Tween::SetEase(Ease ease, float parameter, float period) {
  if (core) core->ease = ease, core->easeParameter = parameter, core->easePeriod = period;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core) core->delay = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  // Any negative count becomes -1, for ever, and 0 becomes 1.
  if (core) core->loops = count < 0 ? -1 : std::max(1, count), core->loopType = type;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (core) core->id = std::move(id);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  // Read when the tween starts; a change after that does not move the end.
  if (core) core->relative = relative;
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  if (core) core->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  // When off, a completed tween stays listed until it is killed or its target goes, and can be
  // restarted.
  if (core) core->autoKill = autoKill;
  return *this;
}

namespace {
// The cast succeeds only for a tween of exactly this value type. A null `start` asks for the swap
// with the current value.
template <class T>
bool FromOn(Core* core, const T* start) {
  auto* value = dynamic_cast<ValueCore<T>*>(core);
  if (!value) return false;
  if (start) {
    value->From(*start);
  } else {
    value->From();
  }
  return true;
}
}  // namespace

Tween& Tween::From() {
  Core* c = core.get();
  // The first type that matches ends the chain, so the value is swapped once. A started tween is
  // left alone.
  if (c && !c->started &&
      !(FromOn<float>(c, nullptr) || FromOn<int>(c, nullptr) || FromOn<Vec2>(c, nullptr) || FromOn<Vec3>(c, nullptr) ||
        FromOn<Vec4>(c, nullptr))) {
    Log::Warning("only a tween of a value can run from another value");
  }
  return *this;
}

namespace {
// Types are not converted: `From(1)` picks the int form, and on a float tween it only logs a
// warning.
template <class T>
void FromStart(Core* core, T start) {
  if (!core || core->started) return;
  if (!FromOn<T>(core, &start)) Log::Warning("the start value does not match the tween's value");
}
}  // namespace

Tween& Tween::From(float start) {
  FromStart(core.get(), start);
  return *this;
}
Tween& Tween::From(int start) {
  FromStart(core.get(), start);
  return *this;
}
Tween& Tween::From(Vec2 start) {
  FromStart(core.get(), start);
  return *this;
}
Tween& Tween::From(Vec3 start) {
  FromStart(core.get(), start);
  return *this;
}
Tween& Tween::From(Vec4 start) {
  FromStart(core.get(), start);
  return *this;
}

Tween& Tween::OnStart(Callback call) {
  if (core) core->onStart = std::move(call);
  return *this;
}
Tween& Tween::OnUpdate(Callback call) {
  if (core) core->onUpdate = std::move(call);
  return *this;
}
Tween& Tween::OnStepComplete(Callback call) {
  if (core) core->onStepComplete = std::move(call);
  return *this;
}
Tween& Tween::OnComplete(Callback call) {
  // A delayed call keeps its function in this same place, so setting another one replaces that
  // call.
  if (core) core->onComplete = std::move(call);
  return *this;
}
Tween& Tween::OnKill(Callback call) {
  if (core) core->onKill = std::move(call);
  return *this;
}

// ---- Control.

void Tween::Kill(bool complete) {
  if (core) core->Kill(complete);
}
void Tween::Pause() {
  // A completed tween must not become paused, as `Play` would then set it running again.
  if (core && core->state == State::Playing && !core->nested) core->state = State::Paused;
}
void Tween::Play() {
  if (core && core->state == State::Paused) core->state = State::Playing;
}
void Tween::Restart() {
  if (core && !core->nested) core->Restart();
}
void Tween::Complete() {
  if (core) core->Complete();
}
// A completed tween that is kept for a restart still counts as active.
bool Tween::IsActive() const { return core && !core->IsFinished() && !core->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && core->state == State::Playing; }
bool Tween::IsComplete() const { return core && core->state == State::Complete; }
// The length of one loop, without the delay.
float Tween::Duration() const { return core ? core->duration : 0; }
const std::string& Tween::Id() const {
  static const std::string none;
  return core ? core->id : none;
}

// ---- Sequences.

Sequence Sequence::Create(const Object* owner) {
  auto core = std::make_shared<SequenceCore>();
  // The sequence is listed at once with length 0. Fill it before the next step, which would
  // otherwise complete it.
  Access::Make(core, owner, 0);
  return Sequence(std::move(core));
}

namespace {
SequenceCore* AsSequence(const std::shared_ptr<Core>& core) { return static_cast<SequenceCore*>(core.get()); }
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  // The present length includes appended intervals, so the new tween begins after them.
  if (core && tween.core) AsSequence(core)->Add(core->duration, tween.core);
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  if (core && tween.core) AsSequence(core)->Add(AsSequence(core)->lastStart, tween.core);
  return *this;
}
Sequence& Sequence::Insert(float time, Tween tween) {
  if (core && tween.core) AsSequence(core)->Add(std::max(0.f, time), tween.core);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  // No child is needed: the longer length alone delays what is appended next.
  if (core) core->duration += std::max(0.f, seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (!core) return *this;
  seconds = std::max(0.f, seconds);
  for (auto& entry : AsSequence(core)->entries) entry.start += seconds;
  // Moves along with the entries, so that a following `Join` still lines up with the last tween.
  AsSequence(core)->lastStart += seconds;
  core->duration += seconds;
  return *this;
}
Sequence& Sequence::AppendCallback(Callback call) { return InsertCallback(core ? core->duration : 0, std::move(call)); }
// The callback is a child without length, owned by the sequence alone. It fires when time passes
// it forwards; a backward pass merely rewinds it.
Sequence& Sequence::InsertCallback(float time, Callback call) {
  if (!core) return *this;
  auto callback = std::make_shared<CallCore>();
  callback->onComplete = std::move(call);
  const float lastStart = AsSequence(core)->lastStart;
  AsSequence(core)->Add(std::max(0.f, time), callback);
  // Put back so that `Join` after a callback lines up with the last tween, not with the callback.
  AsSequence(core)->lastStart = lastStart;
  return *this;
}

// ---- The service.

Tweens::Tweens() {
  Runtime::Current().Hook(Phase::Tweens, this, [this](float seconds) { Step(seconds); });
}

Tweens::~Tweens() {
  // Callbacks may hold handles to their own tween; such a circle would keep the core alive after
  // the list is gone.
  for (auto& core : running) core->Release();
}

void Tweens::Add(std::shared_ptr<Core> core) { running.push_back(std::move(core)); }

void Tweens::Step(float seconds) {
  const float real = Time::unscaledDeltaTime();
  // Tweens that callbacks add during this pass wait for the next step.
  const size_t count = running.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because a callback that adds a tween may move the list's storage.
    std::shared_ptr<Core> core = running[i];
    if (core->nested || core->state != State::Playing) continue;
    if (core->TargetGone()) {
      // Ends without `onComplete` or `onKill`, which might use the lost target.
      core->state = State::Killed;
      continue;
    }
    core->elapsed += core->unscaled ? real : seconds;
    try {
      core->Goto(core->elapsed, false);
    } catch (const std::exception& error) {
      // A setter that throws ends its own tween, not the others.
      Log::Fault(fmt::format("tween \"{}\"", core->id), error.what());
      core->state = State::Killed;
    }
  }
  // Removal waits until the loop is done, so that its indices stay valid. Nested tweens leave
  // unreleased, as their sequence still needs their callbacks.
  std::erase_if(running, [](const std::shared_ptr<Core>& core) {
    if (core->nested) return true;
    if (!core->IsFinished() && !core->TargetGone()) return false;
    core->Release();
    return true;
  });
}

int Tweens::Each(const std::function<bool(const Core&)>& match, const std::function<void(Core&)>& action) {
  // Actions can fire callbacks that add tweens, so the walk uses a copy of the list. The state is
  // tested at each entry, since an earlier action may have ended a later tween.
  const std::vector<std::shared_ptr<Core>> snapshot = running;
  int found = 0;
  for (const auto& core : snapshot) {
    if (core->nested || core->IsFinished() || core->TargetGone() || !match(*core)) continue;
    // Counts matches, not changes: pausing a paused tween counts too.
    ++found;
    action(*core);
  }
  return found;
}

namespace {
auto ById(std::string_view id) {
  // Without the test for empty, an empty id would match every unnamed tween.
  return [id](const Core& core) { return !id.empty() && core.id == id; };
}
auto ByTarget(const Object* target) {
  // Tweens without an owner have a null target, and a null argument must not match them all.
  return [target](const Core& core) { return target && core.target == target; };
}
void PauseCore(Core& core) {
  if (core.state == State::Playing) core.state = State::Paused;
}
void PlayCore(Core& core) {
  if (core.state == State::Paused) core.state = State::Playing;
}
}  // namespace

int Tweens::Kill(std::string_view id, bool complete) {
  return Service().Each(ById(id), [complete](Core& core) { core.Kill(complete); });
}
int Tweens::Kill(const Object* target, bool complete) {
  return Service().Each(ByTarget(target), [complete](Core& core) { core.Kill(complete); });
}
int Tweens::Pause(std::string_view id) { return Service().Each(ById(id), PauseCore); }
int Tweens::Pause(const Object* target) { return Service().Each(ByTarget(target), PauseCore); }
int Tweens::Play(std::string_view id) { return Service().Each(ById(id), PlayCore); }
int Tweens::Play(const Object* target) { return Service().Each(ByTarget(target), PlayCore); }
// Reaches completed tweens only if `autoKill` is off.
int Tweens::Restart(std::string_view id) {
  return Service().Each(ById(id), [](Core& core) { core.Restart(); });
}
int Tweens::Restart(const Object* target) {
  return Service().Each(ByTarget(target), [](Core& core) { core.Restart(); });
}
int Tweens::Complete(std::string_view id) {
  return Service().Each(ById(id), [](Core& core) { core.Complete(); });
}
int Tweens::Complete(const Object* target) {
  return Service().Each(ByTarget(target), [](Core& core) { core.Complete(); });
}
bool Tweens::IsTweening(std::string_view id) {
  // The empty action leaves just the count, so a paused tween also answers true.
  return Service().Each(ById(id), [](Core&) {}) > 0;
}
bool Tweens::IsTweening(const Object* target) {
  return Service().Each(ByTarget(target), [](Core&) {}) > 0;
}
// Endless tweens are killed where they stand even with `complete`.
void Tweens::KillAll(bool complete) {
  Service().Each([](const Core&) { return true; }, [complete](Core& core) { core.Kill(complete); });
}
// A sequence counts as one, whatever it holds.
int Tweens::Count() {
  return Service().Each([](const Core&) { return true; }, [](Core&) {});
}

}  // namespace zenth
