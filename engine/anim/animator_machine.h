#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_graph.h"
#include "engine/anim/clip.h"

namespace zenth {

/// Plays an `AnimatorGraph`: holds its parameters, takes its transitions, advances its clips and raises their events.
///
/// Each event of the playing clip is raised once per pass of the clip, however long the frame, and at its place among
/// the transitions: a clip that is left at exit time raises none of its events that lie beyond. A clip that is fading
/// out raises none at all. A speed of 0 stops everything: time, transitions and events.
class AnimatorMachine {
 public:
  /// Finds a clip by the name a state gives; null for none, which plays as an empty clip of length 0.
  using ClipSource = std::function<const AnimationClip*(std::string_view)>;
  using EventSink = std::function<void(const ClipEvent&)>;

  AnimatorMachine(std::shared_ptr<const AnimatorGraph> graph, ClipSource clips);

  /// Unknown names and parameters of another kind are logged and ignored, as in the animator of any model that
  /// lacks a parameter.
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  /// Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  /// Multiplies every state's speed. 0 freezes; below 0 counts as 0.
  float speed = 1;

  /// Advances by `seconds` of game time; the events go to `events`, which may set parameters, change the speed or
  /// play another state.
  void Update(float seconds, const EventSink& events);

  /// Jumps to a state without a fade; false when there is none of that name.
  bool Play(std::string_view state, float normalizedTime = 0);
  bool CrossFade(std::string_view state, float seconds);

  const std::string& CurrentState() const;
  bool IsInState(std::string_view state) const { return CurrentState() == state; }
  /// Passes of the current clip since the state was entered: 0.5 is half way through the first.
  float NormalizedTime() const;
  bool InTransition() const { return fadingOut.has_value(); }
  const AnimatorGraph& Graph() const { return *graph; }

  /// Looks up the clips of the playing states again, after the source has changed.
  void RefreshClips();

  /// The blended pose of the playing clips.
  Pose Evaluate() const;

 private:
  struct Playing {
    int state = 0;
    const AnimationClip* clip = nullptr;
    /// Seconds of the clip since entry; it runs on past the end of a looping clip.
    float time = 0;
    /// The events up to this time have been raised; below 0 until the first advance.
    float raisedUpTo = -1;
    /// Normalised time at the last look at the transitions.
    float lookedAt = -1;
    float Length() const { return clip ? clip->length : 0; }
    float Normalized() const;
  };

  std::optional<int> Find(std::string_view name, ParameterKind kind) const;
  void Change(int index, float value);
  Playing Enter(int state, float normalizedTime = 0) const;
  void Start(int state, float duration, float normalizedTime = 0);
  bool Holds(const AnimatorTransition& transition) const;
  bool ExitReached(const AnimatorTransition& transition) const;
  bool TryTransitions();
  /// The earliest clip time in (time, until] at which a waiting transition reaches its exit time; `until` for none.
  float NextExit(float until) const;
  struct Raised {
    /// The clip time reached: `until`, or the time of an event whose sink changed a parameter.
    float reached;
    /// The sink changed the state or the speed; the frame ends.
    bool stop;
  };
  Raised RaiseEvents(float until, const EventSink& events);
  void Fade(float seconds);

  std::shared_ptr<const AnimatorGraph> graph;
  ClipSource clips;
  std::vector<float> values;
  Playing current;
  std::optional<Playing> fadingOut;
  float fadeTime = 0, fadeDuration = 0;
  /// Counts state changes, so that a sink that changes the state ends the raising of the old clip's events.
  int generation = 0;
  /// Counts parameter changes, so that an event that sets one lets the transitions look at once.
  int changes = 0;
  mutable std::set<std::string, std::less<>> warned;
};

}  // namespace zenth
