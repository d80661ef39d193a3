#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace zenth {

ENUM(TrackPath, Translation, Rotation, Scale);
ENUM(Interpolation, Linear, Step);

/// The keys of one channel of one node, as a model file holds them.
struct Track {
  /// The name of the node it moves, below the animated node.
  std::string node;
  TrackPath path = TrackPath::Translation;
  Interpolation interpolation = Interpolation::Linear;
  /// Seconds, rising.
  std::vector<float> times;
  /// x, y, z for translation and scale; x, y, z, w of the quaternion for rotation. One a time.
  std::vector<Vec4> values;

  /// Held before the first key and after the last. Rotations take the shorter way.
  Vec4 Sample(float time) const;
};

/// A call that a clip makes at a moment of its playing, to a method of the animated node's components.
struct ClipEvent {
  float time = 0;
  std::string function;
  std::string parameter;
};

/// Keyframe tracks and events; a model loader fills it.
struct AnimationClip {
  std::string name;
  /// Seconds; `Finish` takes the last key when it is 0.
  float length = 0;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  /// Sorts the events by time (stable) and fills in the length.
  void Finish();
};

/// The local transform that a clip gives one node; a channel the clip does not move is empty.
struct NodePose {
  std::string node;
  std::optional<Vec3> translation;
  std::optional<Quat> rotation;
  std::optional<Vec3> scale;
};

/// Sorted by node name.
using Pose = std::vector<NodePose>;

/// `time` is in seconds of the clip and is clamped to it.
Pose SampleClip(const AnimationClip& clip, float time);

/// From `from` (weight 0) to `to` (weight 1). A channel that only one side moves keeps that side's value.
Pose BlendPoses(const Pose& from, const Pose& to, float weight);

/// Reads the events of a clip from its JSON extras, `{"events":[{"time":0.3,"function":"OnAttack","parameter":"1"}]}`.
/// Other keys are ignored; a parameter may be a string or a number. Throws `ContentError` for malformed text.
std::vector<ClipEvent> ParseClipEvents(std::string_view extrasJson);

}  // namespace zenth
