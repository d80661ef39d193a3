#include "engine/anim/model_clips.h"

#include "engine/anim/animator.h"
#include "engine/render/model.h"

namespace zenth {
namespace {

template <class T, class Convert>
void AddTrack(std::vector<Track>& tracks, const std::string& node, TrackPath path, const Keys<T>& keys,
              Convert convert) {
  if (keys.empty()) return;
  Track& track = tracks.emplace_back();
  track.node = node;
  track.path = path;
  track.interpolation = keys.step ? Interpolation::Step : Interpolation::Linear;
  track.times = keys.times;
  for (const T& value : keys.values) track.values.push_back(convert(value));
}

}  // namespace

AnimationClip ToAnimationClip(const ModelClip& clip) {
  AnimationClip result{clip.name, clip.length};
  auto vector = [](Vec3 v) { return Vec4(v, 0); };
  auto rotation = [](const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); };
  for (const NodeTrack& track : clip.tracks) {
    AddTrack(result.tracks, track.node, TrackPath::Translation, track.translation, vector);
    AddTrack(result.tracks, track.node, TrackPath::Rotation, track.rotation, rotation);
    AddTrack(result.tracks, track.node, TrackPath::Scale, track.scale, vector);
  }
  for (const ModelClipEvent& event : clip.events)
    result.events.push_back({event.time, event.function, event.parameter});
  result.Finish();
  return result;
}

void AddModelClips(Animator& animator, const ModelAsset& model) {
  for (const ModelClip& clip : model.clips) animator.AddClip(std::make_shared<AnimationClip>(ToAnimationClip(clip)));
}

void ApplyPose(const Pose& pose, ModelPose& target) {
  for (const NodePose& part : pose) {
    const int index = target.model().FindNode(part.node);
    if (index < 0) continue;
    if (part.translation) target.translations[index] = *part.translation;
    if (part.rotation) target.rotations[index] = *part.rotation;
    if (part.scale) target.scales[index] = *part.scale;
  }
}

}  // namespace zenth
