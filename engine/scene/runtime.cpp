/*
 * Drives each frame in a fixed order: starts, fixed steps, updates, delayed calls, routines,
 * drawing and destruction, with the modules' phases in between. All of it works on one State,
 * whose lists may change while they are being run, because hooks, calls and routines can call back
 * into the runtime. Loops therefore go by index, take a queue out before walking it, or look
 * entries up again. Removal is mostly a mark or a null entry, and the real cleanup comes at a
 * point where nothing walks the list.
 */
#include "engine/scene/runtime.h"

#include <array>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zenth {
namespace {

// Set by the constructor and cleared last in the destructor, so Current() works throughout both.
Runtime* current = nullptr;

// Runs one component hook and logs a std::exception that leaves it, so that one failing component
// does not end the frame for the others. Exceptions of other types pass through.
template <class Function>
void Guarded(const Component& component, const char* hook, Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Fault(fmt::format("{}.{} on {}", component.Type().name, hook, component.node()->Path()), error.what());
  }
}

// A phase step with a reference to its owner. RunPhase drops the entry once that reference is
// empty.
struct Hooked {
  Ref<const Object> owner;
  std::function<void(float)> step;
};

// One started routine. `root` is the outermost coroutine and is owned here; `resume` is the one
// that waits at the moment, which may be a routine awaited deep inside the root, and is not owned.
struct Task {
  Ref<Component> owner;
  std::string name;
  Routine::Handle root;
  std::coroutine_handle<> resume;
  RoutineWait wait;
  std::int64_t waitFrame = 0;
  bool stopped = false;
  bool running = false;

  // Destroying the root frame also destroys the Routine objects held in it, and with them the
  // frames of the routines it awaits.
  ~Task() {
    if (root) root.destroy();
  }
};

}  // namespace

// `due` is a moment on the clock that `unscaled` picks, not a remaining time. An `interval` of
// zero or less means a single call.
struct Runtime::Delayed {
  int id;
  Ref<const Object> owner;
  std::string name;
  double due;
  float interval;
  bool unscaled;
  Callback call;
};

struct Runtime::State {
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> kept;
  std::array<std::vector<Hooked>, 6> hooks;
  // May hold null entries between two cleanups; a component's `liveIndex` is its position here, or
  // negative when it is not listed.
  std::vector<Component*> live;
  bool liveHasGaps = false;
  std::vector<Ref<Component>> pendingStart;
  std::vector<std::unique_ptr<Task>> tasks;
  // The task whose coroutine is executing now, or null. WaitRoutine uses it to know whom a wait
  // belongs to.
  Task* running = nullptr;
  std::vector<Delayed> delayed;
  int delayIds = 0;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Callback> atEnd;
  double fixedTime = 0;
  std::vector<std::pair<std::type_index, std::unique_ptr<Object>>> services;
};

Runtime::Runtime() : state(std::make_unique<State>()) {
  if (current) throw std::logic_error("only one runtime may exist at a time");
  // Set before the scenes are made, so that code run while making them can already reach the
  // runtime.
  current = this;
  state->active = std::make_unique<Scene>("Untitled");
  state->active->root()->isLiveTop = true;
  state->active->root()->isActive = true;
  state->kept = std::make_unique<Scene>("DontDestroyOnLoad");
  state->kept->root()->isLiveTop = true;
  state->kept->root()->isActive = true;
}

Runtime::~Runtime() {
  // Scenes go first, while the runtime that their components call is still here.
  for (std::unique_ptr<Scene>* scene : {&state->active, &state->kept}) {
    (*scene)->root()->isLiveTop = false;
    (*scene)->root()->UpdateActivity();
    (*scene)->root()->Walk([](Node& node) {
      for (const auto& component : node.components) {
        if (component->awoken) Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
      }
    });
  }
  // Routine frames can hold references to nodes and components, so they are destroyed while the
  // scenes still exist.
  state->tasks.clear();
  state->active.reset();
  state->kept.reset();
  while (!state->services.empty()) state->services.pop_back();
  // Cleared only after the last service is gone, since a service's destructor may still ask for
  // the runtime.
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Hook(Phase phase, const Object* owner, std::function<void(float)> step) {
  state->hooks[static_cast<int>(phase)].push_back({owner, std::move(step)});
}

Object* Runtime::FindService(std::type_index type) {
  for (const auto& [key, service] : state->services) {
    if (key == type) return service.get();
  }
  return nullptr;
}

// The service lives behind a pointer, so the returned reference stays valid when the list grows.
Object& Runtime::AddService(std::type_index type, std::unique_ptr<Object> service) {
  state->services.emplace_back(type, std::move(service));
  return *state->services.back().second;
}

Scene& Runtime::ActiveScene() { return *state->active; }
Node* Runtime::KeptRoot() { return state->kept->root(); }

// Climbs to the ancestor directly below the scene's root and moves that whole branch: with root >
// A > B, keeping B moves A together with B.
void Runtime::Keep(Node* node) {
  while (node->parent && node->parent->parent) node = node->parent;
  if (node->scene == state->kept.get()) return;
  node->SetParent(KeptRoot(), true);
}

Scene& Runtime::ReplaceScene(std::unique_ptr<Scene> scene) {
  // The new scene becomes the active one before the old is taken down, so an OnDestroy that asks
  // for ActiveScene() gets the new scene.
  std::unique_ptr<Scene> old = std::exchange(state->active, std::move(scene));
  Node* oldTop = old->root();
  oldTop->isLiveTop = false;
  oldTop->UpdateActivity();
  // Every component gets its OnDestroy while the whole old tree still exists; the memory is freed
  // only afterwards. Components that never awoke get no call.
  oldTop->Walk([](Node& node) {
    node.pendingDestroy = true;
    for (const auto& component : node.components) {
      component->pendingDestroy = true;
      if (component->awoken) Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
  });
  old.reset();
  Node* top = state->active->root();
  top->isLiveTop = true;
  top->isActive = false;
  // The new nodes go live only after the old scene is freed, so components of the two scenes are
  // never live side by side.
  top->Activate();
  return *state->active;
}

void Runtime::ApplicationPause(bool paused) {
  // The size is read on each pass because a hook may make components live, and those are told too.
  // Null entries are components that left the list since the last cleanup.
  for (size_t i = 0; i < state->live.size(); ++i) {
    if (Component* component = state->live[i]) {
      Guarded(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
  }
}

void Runtime::ApplicationQuit() {
  for (size_t i = 0; i < state->live.size(); ++i) {
    if (Component* component = state->live[i]) {
      Guarded(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
  }
}

// ---- The frame.

void Runtime::Frame(double realSeconds, bool draw) {
  // With the default maximum, a frame of 2 seconds counts as 1/3 of a second, and a negative one
  // as 0. Both clocks advance by the cut value.
  unscaledDeltaTime = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(maximumDeltaTime)));
  deltaTime = unscaledDeltaTime * timeScale;
  unscaledTime += unscaledDeltaTime;
  time += deltaTime;
  ++frameCount;

  RunPhase(Phase::Input, unscaledDeltaTime);
  RunStarts();

  const float frameDelta = deltaTime;
  // Within the fixed steps, Time::deltaTime() gives the fixed step; the frame's own value is put
  // back after the loop.
  deltaTime = fixedDeltaTime;
  // Fixed time catches up with game time in whole steps and carries the rest over: with a step of
  // 0.02 and 0.05 seconds to cover, two steps run and 0.01 waits for later frames. The small
  // tolerance keeps rounding from delaying a step that is just due.
  while (state->fixedTime + fixedDeltaTime <= time + 1e-9) {
    state->fixedTime += fixedDeltaTime;
    // The count is taken before the pass, so a component that goes live during it waits for the
    // next one.
    const size_t count = state->live.size();
    for (size_t i = 0; i < count; ++i) {
      if (Component* component = state->live[i]; component && component->started) {
        Guarded(*component, "FixedUpdate", [&] { component->FixedUpdate(); });
      }
    }
    RunPhase(Phase::PhysicsStep, fixedDeltaTime);
    RunStarts();
  }
  deltaTime = frameDelta;

  RunStarts();
  const size_t count = state->live.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* component = state->live[i]; component && component->started) {
      Guarded(*component, "Update", [&] { component->Update(); });
    }
  }
  RunDelayed();
  RunPhase(Phase::Tweens, deltaTime);
  RunRoutines(false);
  RunPhase(Phase::Animate, deltaTime);
  // Unlike in Update, the size is read again on each pass, so a component enabled again during
  // LateUpdate still gets its call this frame. A new one is not yet `started` and is skipped.
  for (size_t i = 0; i < state->live.size(); ++i) {
    if (Component* component = state->live[i]; component && component->started) {
      Guarded(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
  }
  if (draw) RunPhase(Phase::Draw, unscaledDeltaTime);
  // This pass wakes only the waits for the end of the frame and runs even when nothing is drawn.
  RunRoutines(true);
  RunPhase(Phase::EndOfFrame, unscaledDeltaTime);
  DestroyPending();
  // The list is taken out first, so a callback that queues another one queues it for the next
  // frame. The second DestroyPending removes what these callbacks doomed.
  for (Callback& call : std::exchange(state->atEnd, {})) call();
  DestroyPending();
}

void Runtime::RunPhase(Phase phase, float seconds) {
  std::vector<Hooked>& hooks = state->hooks[static_cast<int>(phase)];
  std::erase_if(hooks, [](const Hooked& hook) { return !hook.owner; });
  // A step hooked during this phase lies beyond the count and first runs the next time the phase
  // does.
  const size_t count = hooks.size();
  for (size_t i = 0; i < count; ++i) {
    if (!hooks[i].owner) continue;
    try {
      // A copy is run because the step may hook another one, which can move the vector's elements
      // and with them the function being executed.
      std::function<void(float)> step = hooks[i].step;
      step(seconds);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("{} phase {}", hooks[i].owner ? hooks[i].owner->Type().name : "?", int(phase)),
                 error.what());
    }
  }
}

void Runtime::RunStarts() {
  // A Start may make further components live, so this repeats until the queue stays empty; their
  // Start then also comes within this call.
  while (!state->pendingStart.empty()) {
    for (const Ref<Component>& component : std::exchange(state->pendingStart, {})) {
      // A component switched off before its Start is dropped here; Live() queues it again when it
      // comes back, as it is still not `started`.
      if (!component || component->started || !component->isLive) continue;
      // Marked before the call, so a second entry in the queue does not start it twice.
      component->started = true;
      Guarded(*component, "Start", [&] { component->Start(); });
    }
  }
}

void Runtime::Live(Component& component) {
  if (component.liveIndex >= 0) return;
  component.liveIndex = static_cast<int>(state->live.size());
  state->live.push_back(&component);
  if (!component.started) state->pendingStart.emplace_back(&component);
}

void Runtime::Unlive(Component& component) {
  if (component.liveIndex < 0) return;
  // Leaves a gap instead of erasing, because erasing would shift the components behind it under a
  // running loop and make their `liveIndex` wrong. DestroyPending closes the gaps.
  state->live[component.liveIndex] = nullptr;
  component.liveIndex = -1;
  state->liveHasGaps = true;
}

// ---- Destruction.

void Runtime::QueueDestroy(Node* node) {
  if (node->parent == nullptr) throw std::logic_error("the top of a scene cannot be destroyed");
  node->pendingDestroy = true;
  state->doomedNodes.emplace_back(node);
}

void Runtime::QueueDestroy(Component* component) {
  component->pendingDestroy = true;
  state->doomedComponents.emplace_back(component);
}

void Runtime::AtEndOfFrame(Callback call) { state->atEnd.push_back(std::move(call)); }

// Repeats until both queues are empty, since an OnDisable or OnDestroy may doom more objects.
// Within a round the components queued on their own go before the nodes.
void Runtime::DestroyPending() {
  while (!state->doomedNodes.empty() || !state->doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(state->doomedComponents, {})) {
      if (!component) continue;
      // Read now, because the component is destroyed by the erase below while its node is still
      // needed.
      Node* node = component->owner;
      StopRoutines(*component);
      if (component->isLive) {
        // Cleared and unlisted before OnDisable runs, so the hook already sees the component as
        // not live.
        component->isLive = false;
        Unlive(*component);
        Guarded(*component, "OnDisable", [&] { component->OnDisable(); });
      }
      if (component->awoken) Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
      std::erase_if(node->components, [&](const auto& owned) { return owned.get() == component.get(); });
    }
    for (const Ref<Node>& doomed : std::exchange(state->doomedNodes, {})) {
      if (!doomed) continue;
      Node* node = doomed.get();
      node->UpdateActivity();
      // The whole subtree hears OnDestroy before it leaves its parent, so the hooks still find the
      // nodes around them.
      node->Walk([this](Node& below) {
        below.pendingDestroy = true;
        for (const auto& component : below.components) {
          component->pendingDestroy = true;
          StopRoutines(*component);
          if (component->awoken) Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
      });
      if (node->parent) node->Detach();
    }
  }
  if (state->liveHasGaps) {
    // Gaps are closed here at the end, after the hooks have run, and the rest is renumbered: from
    // [A, null, C], C moves from index 2 to 1.
    std::erase(state->live, nullptr);
    for (size_t i = 0; i < state->live.size(); ++i) state->live[i]->liveIndex = static_cast<int>(i);
    state->liveHasGaps = false;
  }
}

// ---- Delayed calls.

int Runtime::Delay(const Object* owner, float delay, float interval, Callback call, std::string name, bool unscaled) {
  // Counting starts at 1, so 0 can stand for no call.
  const int id = ++state->delayIds;
  const double now = unscaled ? unscaledTime : time;
  state->delayed.push_back(
      {id, owner, std::move(name), now + std::max(0.f, delay), interval, unscaled, std::move(call)});
  return id;
}

void Runtime::CancelDelayed(int id) {
  std::erase_if(state->delayed, [id](const Delayed& delayed) { return delayed.id == id; });
}

void Runtime::CancelDelayed(const Object* owner, std::string_view name) {
  std::erase_if(state->delayed, [&](const Delayed& delayed) {
    return delayed.owner.get() == owner && (name.empty() || delayed.name == name);
  });
}

bool Runtime::IsDelayed(int id) const {
  return std::ranges::any_of(state->delayed,
                             [id](const Delayed& delayed) { return delayed.id == id && delayed.owner; });
}

bool Runtime::IsDelayed(const Object* owner, std::string_view name) const {
  return std::ranges::any_of(state->delayed, [&](const Delayed& delayed) {
    // The first test keeps a null `owner` from matching calls whose owner is gone.
    return delayed.owner && delayed.owner.get() == owner && (name.empty() || delayed.name == name);
  });
}

void Runtime::RunDelayed() {
  std::erase_if(state->delayed, [](const Delayed& delayed) { return !delayed.owner; });
  // Only ids are gathered, because a call may add or cancel delayed calls and so move or remove
  // entries. Each id is looked up again just before its turn, and a call cancelled by an earlier
  // one does not run.
  std::vector<int> due;
  for (const Delayed& delayed : state->delayed) {
    if ((delayed.unscaled ? unscaledTime : time) >= delayed.due - 1e-9) due.push_back(delayed.id);
  }
  for (int id : due) {
    auto found = std::ranges::find_if(state->delayed, [id](const Delayed& delayed) { return delayed.id == id; });
    if (found == state->delayed.end() || !found->owner) continue;
    // Copied, since the entry may be erased below or moved by what the call does.
    Callback call = found->call;
    if (found->interval > 0) {
      // Counts from the planned moment, not from now, so lateness does not add up: due at 1.0 with
      // an interval of 0.5 and run at 1.03, it is next due at 1.5. It runs at most once a frame
      // and makes up for missed intervals in the following frames.
      found->due += found->interval;
    } else {
      state->delayed.erase(found);
    }
    try {
      call();
    } catch (const std::exception& error) {
      Log::Fault("a delayed call", error.what());
    }
  }
}

// ---- Routines.

void Runtime::StartRoutine(Component& owner, Routine routine, std::string name) {
  // On an inactive node the routine is refused, and its coroutine is destroyed with the `routine`
  // parameter without having run.
  if (!owner.owner || !owner.owner->ActiveInHierarchy()) {
    Log::Warning("{} cannot start a routine on the inactive node {}", owner.Type().name, owner.name());
    return;
  }
  auto task = std::make_unique<Task>();
  task->owner = &owner;
  task->name = std::move(name);
  task->root = routine.Release();
  task->resume = task->root;
  if (!task->root) return;
  Task* started = task.get();
  // Listed before it first runs, so the routine can already be stopped by name from within. The
  // vector holds pointers, so `started` stays valid if the routine starts others.
  state->tasks.push_back(std::move(task));
  // A routine may start another while it runs. The outer task is remembered and put back, so that
  // its next wait is registered with the right task.
  Task* outer = std::exchange(state->running, started);
  started->running = true;
  started->resume.resume();
  started->running = false;
  state->running = outer;
  if (started->root.done() && started->root.promise().error) {
    // The error was stored in the promise when the coroutine ended; rethrowing it here is how its
    // message gets to the log.
    try {
      std::rethrow_exception(started->root.promise().error);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("a routine of {} on {}", owner.Type().name, owner.name()), error.what());
    }
    started->root.promise().error = nullptr;
  }
}

// Only marks the tasks. A routine may stop itself, and its frame must not be destroyed while it
// executes; RunRoutines frees it later.
void Runtime::StopRoutine(const Component& owner, std::string_view name) {
  for (const auto& task : state->tasks) {
    if (task && task->owner.get() == &owner && task->name == name) task->stopped = true;
  }
}

void Runtime::StopRoutines(const Component& owner) {
  for (const auto& task : state->tasks) {
    if (task && task->owner.get() == &owner) task->stopped = true;
  }
}

void Runtime::WaitRoutine(const RoutineWait& wait, std::coroutine_handle<> handle) {
  Task* task = state->running;
  if (!task) throw std::logic_error("a routine waited outside of the runner");
  // The handle is that of the coroutine that waits, possibly an awaited child, so the next resume
  // goes straight to it and not through the root.
  task->resume = handle;
  task->wait = wait;
  task->waitFrame = frameCount;
}

void Runtime::RunRoutines(bool endOfFrame) {
  using K = RoutineWait::Kind;
  // Tasks added by a resumed routine lie beyond this count; they have already run to their first
  // wait.
  const size_t count = state->tasks.size();
  for (size_t i = 0; i < count; ++i) {
    Task* task = state->tasks[i].get();
    if (!task || task->stopped || !task->owner || task->root.done()) continue;
    const RoutineWait& wait = task->wait;
    bool ready = false;
    if (endOfFrame) {
      // There is no frame check here, so a wait for the end of the frame that begins during Update
      // ends in the same frame.
      ready = wait.kind == K::EndOfFrame;
    } else if (frameCount > task->waitFrame) {
      // The frame check above keeps a wait from ending in the frame it began: a routine that
      // awaits NextFrame in frame 7 goes on in frame 8, and even a wait of 0 seconds takes a
      // frame.
      switch (wait.kind) {
        case K::NextFrame:
          ready = true;
          break;
        case K::EndOfFrame:
          break;
        case K::ScaledSeconds:
          ready = time >= wait.until - 1e-9;
          break;
        case K::RealSeconds:
          ready = unscaledTime >= wait.until - 1e-9;
          break;
        case K::Until:
          ready = wait.condition();
          break;
      }
    }
    if (!ready) continue;
    Task* outer = std::exchange(state->running, task);
    task->running = true;
    task->resume.resume();
    task->running = false;
    state->running = outer;
    if (task->root.done() && task->root.promise().error) {
      try {
        std::rethrow_exception(task->root.promise().error);
      } catch (const std::exception& error) {
        Log::Fault(fmt::format("a routine of {}", task->owner ? task->owner->Type().name : "?"), error.what());
      }
      task->root.promise().error = nullptr;
    }
  }
  // Tasks are freed only when no routine is executing, which also keeps the list's positions
  // steady for the loop above.
  if (!state->running) {
    std::erase_if(state->tasks, [](const std::unique_ptr<Task>& task) {
      return !task->running && (task->stopped || !task->owner || task->root.done());
    });
  }
}

// ---- Time.

float Time::deltaTime() { return Runtime::Current().deltaTime; }
float Time::unscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime; }
double Time::time() { return Runtime::Current().time; }
double Time::unscaledTime() { return Runtime::Current().unscaledTime; }
float Time::fixedDeltaTime() { return Runtime::Current().fixedDeltaTime; }
std::int64_t Time::frameCount() { return Runtime::Current().frameCount; }
float Time::timeScale() { return Runtime::Current().timeScale; }
// A negative scale becomes 0, which stops game time. The current `deltaTime` stays as it is; the
// next frame uses the new scale.
void Time::SetTimeScale(float scale) { Runtime::Current().timeScale = std::max(0.f, scale); }
int Time::targetFrameRate() { return Runtime::Current().targetFrameRate; }
void Time::SetTargetFrameRate(int rate) { Runtime::Current().targetFrameRate = rate; }

}  // namespace zenth
