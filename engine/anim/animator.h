#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_machine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace zenth {

class Node;

/// Plays an animator graph on its node: the clips move the nodes below it by name, and each clip event calls the
/// method of that name on the node's components (`SendMessage`). Animators advance after the routines, in game time,
/// whether or not anything is drawn.
class Animator final : public Component {
 public:
  /// The graph's asset, without ".xml" ("Animators/A1"); read when the animator first plays.
  std::string controller;

  /// For code and fixtures, instead of `controller`.
  void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
  /// Clips are found by the names the graph's states give. The model loader hands them over.
  void AddClip(std::shared_ptr<const AnimationClip> clip);

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  /// Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name);
  float GetFloat(std::string_view name);
  int GetInt(std::string_view name);

  /// 0 freezes the clips, the transitions and the events.
  float speed() const { return playbackSpeed; }
  void SetSpeed(float speed);

  void Play(std::string_view state);
  void CrossFade(std::string_view state, float seconds);
  /// Empty without a graph.
  std::string CurrentState();
  bool IsInState(std::string_view state) { return CurrentState() == state; }
  float NormalizedTime();
  bool InTransition();

  /// Null when there is no graph.
  AnimatorMachine* Machine();

  /// Where each frame's pose goes, for a model that keeps its joints itself; by default the nodes below the
  /// animator's node are moved by name.
  using PoseTarget = std::function<void(const Pose&)>;
  void SetPoseTarget(PoseTarget target) { poseTarget = std::move(target); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animation;
  void Advance(float seconds);
  void Apply(const Pose& pose);
  const AnimationClip* FindClip(std::string_view name) const;

  std::shared_ptr<const AnimatorGraph> graph;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
  std::optional<AnimatorMachine> machine;
  std::unordered_map<std::string, Ref<Node>> bones;
  PoseTarget poseTarget;
  float playbackSpeed = 1;
  bool failed = false;

  REFLECT(Animator, Component, FIELDS(controller), METHODS(SetTrigger, ResetTrigger, Play, SetSpeed));
};

/// The animators that play; a service of the runtime.
class Animation final : public Object {
 public:
  Animation();
  static Animation& Get();

  /// Graphs by asset name, read once. Throws `ContentError`.
  std::shared_ptr<const AnimatorGraph> LoadGraph(std::string_view asset);

 private:
  friend class Animator;
  void Step(float seconds);

  std::vector<Ref<Animator>> animators;
  std::map<std::string, std::shared_ptr<const AnimatorGraph>, std::less<>> graphs;

  REFLECT(Animation, Object);
};

}  // namespace zenth
