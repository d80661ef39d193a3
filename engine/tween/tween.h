#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/ease.h"

namespace zenth {

class Node;
namespace tween_detail {
struct Core;
struct Access;
}  // namespace tween_detail

/// A timed change of one value along an ease: a node's place, turn or scale, or anything with a getter and a setter.
///
///   Tween::LocalMove(area, showPos, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).SetId("Show" + name)
///       .OnComplete([this] { ... });
///
/// A tween starts at once, runs in game time (the time scale governs it) in the tween turn of each frame, also on
/// inactive nodes, and takes its start value when its delay is over. It ends with its target: a node, or the owner
/// given to `To` and `Value`. The default ease is `OutQuad`. A `Tween` is a handle; copies control the same tween,
/// and a handle to an ended tween does nothing. Callbacks may kill, complete or restart any tween, their own included.
class Tween {
 public:
  Tween() = default;

  // ---- Nodes. `Move` is in the world, `LocalMove` relative to the parent; angles are Euler degrees and turn the
  // shorter way unless relative.
  static Tween Move(Node* node, Vec3 to, float duration);
  static Tween MoveX(Node* node, float to, float duration);
  static Tween MoveY(Node* node, float to, float duration);
  static Tween MoveZ(Node* node, float to, float duration);
  static Tween LocalMove(Node* node, Vec3 to, float duration);
  static Tween LocalMoveX(Node* node, float to, float duration);
  static Tween LocalMoveY(Node* node, float to, float duration);
  static Tween LocalMoveZ(Node* node, float to, float duration);
  static Tween Scale(Node* node, Vec3 to, float duration);
  static Tween Scale(Node* node, float to, float duration);
  static Tween ScaleX(Node* node, float to, float duration);
  static Tween ScaleY(Node* node, float to, float duration);
  static Tween ScaleZ(Node* node, float to, float duration);
  static Tween Rotate(Node* node, Vec3 toDegrees, float duration);
  static Tween LocalRotate(Node* node, Vec3 toDegrees, float duration);
  /// Shakes the local position by up to `punch` and comes back; `vibrato` is the number of swings, `elasticity`
  /// (0..1) how far it swings past the start. Linear by default.
  static Tween PunchPosition(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  /// Goes to `to` in `jumps` hops of `height` up the world's y. Linear by default.
  static Tween Jump(Node* node, Vec3 to, float height, int jumps, float duration);
  static Tween LocalJump(Node* node, Vec3 to, float height, int jumps, float duration);

  // ---- Anything else, such as a sprite's size or colour. The tween ends with `owner`.
  static Tween To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  static Tween To(const Object* owner, std::function<int()> get, std::function<void(int)> set, int to, float duration);
  static Tween To(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                  float duration);
  static Tween To(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                  float duration);
  static Tween To(const Object* owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  float duration);
  /// Values from `from` to `to`, handed to `step` each frame. Integers round half to even.
  static Tween Value(const Object* owner, float from, float to, float duration, std::function<void(float)> step);
  static Tween Value(const Object* owner, int from, int to, float duration, std::function<void(int)> step);
  static Tween Value(const Object* owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> step);
  static Tween Value(const Object* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> step);
  /// Calls `call` after `delay` seconds.
  static Tween Delayed(const Object* owner, float delay, Callback call);

  // ---- Settings. They return the tween, for chains.
  Tween& SetEase(Ease ease, float parameter = NAN, float period = NAN);
  /// Seconds before it starts; in a sequence, after its place there.
  Tween& SetDelay(float seconds);
  /// `count` times in all; -1 for ever, which a sequence takes as once.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Tweens of the same id are controlled together through `Tweens`.
  Tween& SetId(std::string id);
  /// The given value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// Real time, whatever the time scale.
  Tween& SetUnscaled(bool unscaled = true);
  /// When false, a finished tween stays, to be restarted, until it is killed or its target goes.
  Tween& SetAutoKill(bool autoKill);
  /// Swaps the ends: it runs from the given value (set at once) to the current one. Call it after `SetRelative`.
  Tween& From();
  /// Runs from `start` (set at once) to the given value.
  Tween& From(float start);
  Tween& From(int start);
  Tween& From(Vec2 start);
  Tween& From(Vec3 start);
  Tween& From(Vec4 start);

  Tween& OnStart(Callback call);
  /// After each change of the value.
  Tween& OnUpdate(Callback call);
  /// After each loop.
  Tween& OnStepComplete(Callback call);
  Tween& OnComplete(Callback call);
  Tween& OnKill(Callback call);

  // ---- Control. A tween inside a sequence is controlled through the sequence.
  /// Stops it where it is; with `complete` it first jumps to its end and completes.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  /// From the start again, delay included.
  void Restart();
  /// Jumps to the end and completes. Does nothing to a tween that loops for ever.
  void Complete();

  /// Neither killed nor finished.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// One loop, without the delay.
  float Duration() const;
  const std::string& Id() const;

 protected:
  explicit Tween(std::shared_ptr<tween_detail::Core> core) : core(std::move(core)) {}
  std::shared_ptr<tween_detail::Core> core;

  friend class Sequence;
  friend struct tween_detail::Access;
};

/// Tweens, intervals and callbacks on one timeline, run as one tween.
///
///   Sequence::Create(this).Append(Tween::Scale(icon, 1.2f, 0.1f)).Join(Tween::MoveY(icon, 40, 0.1f))
///       .AppendInterval(0.5f).AppendCallback([this] { Close(); });
///
/// A tween given to a sequence leaves its own running and keeps its ease, delay and loops inside it.
class Sequence : public Tween {
 public:
  /// An empty sequence that ends with `owner`, when one is given.
  static Sequence Create(const Object* owner = nullptr);

  /// At the end of what is there.
  Sequence& Append(Tween tween);
  /// At the same time as the last tween appended or inserted.
  Sequence& Join(Tween tween);
  /// At `time` seconds from the sequence's start.
  Sequence& Insert(float time, Tween tween);
  Sequence& AppendInterval(float seconds);
  /// Moves everything later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback call);
  Sequence& InsertCallback(float time, Callback call);

 private:
  using Tween::Tween;
};

/// The running tweens of a runtime, driven in its tween turn, and their control by id or by target.
class Tweens final : public Object {
 public:
  Tweens();
  ~Tweens() override;

  /// Each returns how many tweens it found. `complete` jumps them to their end and completes them first.
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  static int Pause(std::string_view id);
  static int Pause(const Object* target);
  static int Play(std::string_view id);
  static int Play(const Object* target);
  static int Restart(std::string_view id);
  static int Restart(const Object* target);
  static int Complete(std::string_view id);
  static int Complete(const Object* target);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const Object* target);
  static void KillAll(bool complete = false);
  /// The tweens that are neither killed nor finished, sequences counted once.
  static int Count();

  void Add(std::shared_ptr<tween_detail::Core> core);

 private:
  void Step(float seconds);
  int Each(const std::function<bool(const tween_detail::Core&)>& match,
           const std::function<void(tween_detail::Core&)>& action);

  std::vector<std::shared_ptr<tween_detail::Core>> running;
};

}  // namespace zenth
