#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace zenth {

class Node;
class Scene;
class Component;
struct RoutineWait;

/// Where in a frame a module of the engine takes its turn. In frame order.
enum class Phase {
  /// Input and host messages.
  Input,
  /// After each pass of `FixedUpdate`, with the fixed step: physics and its trigger events.
  PhysicsStep,
  /// After `Update` and the delayed calls, before the routines.
  Tweens,
  /// With the scaled frame time: animators and their events.
  Animate,
  /// After `LateUpdate`. Skipped when nothing is drawn.
  Draw,
  /// After the routines that waited for the end of the frame, before destruction and scene swaps.
  EndOfFrame,
};

/// The clock of the frames. Game time is scaled by `timeScale`; unscaled time is not.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static float fixedDeltaTime();
  static std::int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  /// The frames a second that the host aims at; 0 for as many as it can.
  static int targetFrameRate();
  static void SetTargetFrameRate(int rate);
};

/// Runs the frames: the components' hooks, the delayed calls, the routines, the modules' phases, destruction and
/// scene swaps, in the order of the engine's contract. One exists while the game or a test runs.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Throws when there is none.
  static Runtime& Current();
  static bool Exists();

  /// One frame that took `realSeconds` of real time. Drawing happens only when `draw` is set.
  void Frame(double realSeconds, bool draw = true);

  /// Calls `step` in `phase` of every frame for as long as `owner` lives, in the order of hooking.
  void Hook(Phase phase, const Object* owner, std::function<void(float seconds)> step);

  /// The one `T` of this runtime, made on first use. Services outlive every scene and go in the reverse order of
  /// their making. Engine modules keep their worlds here (physics, drawing, tweens, pools).
  template <class T>
  T& Service() {
    if (Object* found = FindService(typeid(T))) return static_cast<T&>(*found);
    return static_cast<T&>(AddService(typeid(T), std::make_unique<T>()));
  }
  template <class T>
  T* FindService() {
    return static_cast<T*>(FindService(typeid(T)));
  }

  /// The scene that new nodes go into.
  Scene& ActiveScene();
  /// Nodes that survive scene swaps live below this.
  Node* KeptRoot();
  /// Moves a node to the top of the kept nodes.
  void Keep(Node* node);
  /// Replaces the active scene by an empty one of that name; the old one goes with everything in it.
  Scene& ReplaceScene(std::unique_ptr<Scene> scene);

  /// Tells every live component that the app was paused or resumed, or that it quits.
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // ---- Time, read through `Time`.
  float deltaTime = 0, unscaledDeltaTime = 0;
  double time = 0, unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  /// The longest frame that time advances by; a longer one is cut, as after a stall.
  float maximumDeltaTime = 1.f / 3;
  std::int64_t frameCount = 0;
  int targetFrameRate = 0;

  // ---- For the engine's own parts.
  void WaitRoutine(const RoutineWait& wait, std::coroutine_handle<> handle);
  void StartRoutine(Component& owner, Routine routine, std::string name);
  void StopRoutine(const Component& owner, std::string_view name);
  void StopRoutines(const Component& owner);

  struct Delayed;
  /// A call after `delay` seconds (game time unless `unscaled`), then every `interval` seconds when that is positive.
  /// It ends with its owner. Returns an id for `CancelDelayed`.
  int Delay(const Object* owner, float delay, float interval, Callback call, std::string name = {},
            bool unscaled = false);
  void CancelDelayed(int id);
  /// Every one of `owner`'s, or only those of that name.
  void CancelDelayed(const Object* owner, std::string_view name = {});
  bool IsDelayed(int id) const;
  bool IsDelayed(const Object* owner, std::string_view name) const;

  void Live(Component& component);
  void Unlive(Component& component);
  void QueueDestroy(Node* node);
  void QueueDestroy(Component* component);
  /// Called at the end of a frame, once; used by scene swaps.
  void AtEndOfFrame(Callback call);
  int NextInstanceId() { return ++instanceIds; }

 private:
  struct State;
  void RunStarts();
  void RunRoutines(bool endOfFrame);
  void RunDelayed();
  void RunPhase(Phase phase, float seconds);
  void DestroyPending();

  Object* FindService(std::type_index type);
  Object& AddService(std::type_index type, std::unique_ptr<Object> service);

  std::unique_ptr<State> state;
  int instanceIds = 0;
};

}  // namespace zenth
