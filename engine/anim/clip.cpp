/*
 * Samples keyframe tracks into poses, blends two poses and reads clip events from JSON. SampleClip
 * asks Track::Sample for the value of each track and files it in a list kept sorted by node name.
 * BlendPoses relies on that order to merge two lists in a single pass. Finish should run before
 * sampling when the length is not given, because SampleClip clamps the time to the length and a
 * length of 0 leaves just the first moment.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

// The constructor is given w first, while the keys hold it last, so the parts are reordered here
// and back in FromQuat.
Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

Vec4 Track::Sample(float time) const {
  // Fewer values than times would make the lookups below read past the end. The fallback for a
  // rotation is the identity quaternion, with w at 1.
  if (times.empty() || values.size() < times.size()) return {0, 0, 0, path == TrackPath::Rotation ? 1.f : 0.f};
  if (time <= times.front()) return values.front();
  // There may be more values than times, so the last key is found by the count of times.
  if (time >= times.back()) return values[times.size() - 1];
  // The returns above leave a time strictly between the first and last key, so both indices are
  // valid. With keys at 0, 1 and 3 and time 1.5, next is 2, previous is 1 and t becomes 0.25.
  const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  const size_t previous = next - 1;
  if (interpolation == Interpolation::Step) return values[previous];
  const float span = times[next] - times[previous];
  const float t = span > 0 ? (time - times[previous]) / span : 0;
  if (path == TrackPath::Rotation) {
    return FromQuat(glm::normalize(glm::slerp(ToQuat(values[previous]), ToQuat(values[next]), t)));
  }
  return glm::mix(values[previous], values[next], t);
}

void AnimationClip::Finish() {
  std::stable_sort(events.begin(), events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  // A length that is already set wins, even over later keys.
  if (length > 0) return;
  for (const Track& track : tracks) {
    if (!track.times.empty()) length = std::max(length, track.times.back());
  }
  for (const ClipEvent& event : events) length = std::max(length, event.time);
}

Pose SampleClip(const AnimationClip& clip, float time) {
  time = std::clamp(time, 0.f, clip.length);
  Pose pose;
  for (const Track& track : clip.tracks) {
    // Tracks of one node share an entry; a new one goes in where the search ended, which keeps the
    // pose sorted.
    auto found = std::lower_bound(pose.begin(), pose.end(), track.node,
                                  [](const NodePose& node, const std::string& name) { return node.node < name; });
    if (found == pose.end() || found->node != track.node) found = pose.insert(found, NodePose{.node = track.node});
    const Vec4 value = track.Sample(time);
    switch (track.path) {
      case TrackPath::Translation:
        found->translation = Vec3(value);
        break;
      case TrackPath::Rotation:
        found->rotation = ToQuat(value);
        break;
      case TrackPath::Scale:
        found->scale = Vec3(value);
        break;
    }
  }
  return pose;
}

Pose BlendPoses(const Pose& from, const Pose& to, float weight) {
  weight = Clamp01(weight);
  auto mix = [weight]<class T>(const std::optional<T>& a, const std::optional<T>& b) -> std::optional<T> {
    // An empty side is not treated as zero: the other side's value is taken whole, whatever the
    // weight.
    if (!a) return b;
    if (!b) return a;
    return Lerp(*a, *b, weight);
  };
  Pose pose;
  auto a = from.begin(), b = to.begin();
  while (a != from.end() || b != to.end()) {
    // The smaller name goes out first. Arm and leg merged with leg and spine give arm, a blended
    // leg, then spine.
    if (b == to.end() || (a != from.end() && a->node < b->node)) {
      pose.push_back(*a++);
    } else if (a == from.end() || b->node < a->node) {
      pose.push_back(*b++);
    } else {
      pose.push_back(
          {a->node, mix(a->translation, b->translation), mix(a->rotation, b->rotation), mix(a->scale, b->scale)});
      ++a, ++b;
    }
  }
  return pose;
}

std::vector<ClipEvent> ParseClipEvents(std::string_view extrasJson) {
  // The last argument turns parse exceptions off; bad text comes back as a discarded value
  // instead.
  Json extras = Json::parse(extrasJson, nullptr, false);
  if (extras.is_discarded() || !extras.is_object()) throw ContentError("clip extras are not a JSON object");
  std::vector<ClipEvent> events;
  if (!extras.contains("events")) return events;
  const Json& list = extras["events"];
  if (!list.is_array()) throw ContentError("clip events are not a list");
  for (const Json& item : list) {
    if (!item.is_object() || !item.contains("function") || !item["function"].is_string() ||
        !item.value("time", Json()).is_number()) {
      throw ContentError(fmt::format("malformed clip event {}", item.dump()));
    }
    ClipEvent event{item["time"].get<float>(), item["function"].get<std::string>(), {}};
    if (item.contains("parameter")) {
      const Json& parameter = item["parameter"];
      if (parameter.is_string()) {
        event.parameter = parameter.get<std::string>();
      } else if (parameter.is_number_integer()) {
        event.parameter = std::to_string(parameter.get<long long>());
      } else if (parameter.is_number()) {
        event.parameter = FloatText(parameter.get<float>());
      } else if (!parameter.is_null()) {
        throw ContentError(fmt::format("malformed clip event parameter {}", parameter.dump()));
      }
    }
    // Events keep the order of the list here; sorting is left to Finish.
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace zenth
