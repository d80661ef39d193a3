/*
 * Runs an animator graph over time. An update is cut into steps that end at the nearest exit time,
 * at the end of a fade, or at an event whose sink changed something, and transitions are tried
 * before each step. Events are thus raised in their true order among the transitions, however long
 * the frame is. `generation` and `changes` tell the event loop that a sink has altered the machine
 * under it.
 */
#include "engine/anim/animator_machine.h"

#include <cmath>

#include "engine/base/log.h"

namespace zenth {
namespace {

// Enough for any sound graph; a graph whose bools bounce between two states must not hang the frame.
constexpr int kMaxSteps = 256;

}  // namespace

// A state without a clip, or with one of length 0, counts as played through (1), so exit times up
// to 1 are reached at once.
float AnimatorMachine::Playing::Normalized() const {
  const float length = Length();
  return length > 0 ? time / length : 1;
}

AnimatorMachine::AnimatorMachine(std::shared_ptr<const AnimatorGraph> graph, ClipSource clips)
    : graph(std::move(graph)), clips(std::move(clips)) {
  // `values` runs parallel to the graph's parameters, so one index serves both. The member is read
  // through `this` because the argument of the same name has been moved from.
  for (const AnimatorParameter& parameter : this->graph->parameters) values.push_back(parameter.initial);
  current = Enter(this->graph->defaultState);
}

// Gives the index only if the kind matches too. A name is warned about once, so a call repeated
// each frame does not flood the log.
std::optional<int> AnimatorMachine::Find(std::string_view name, ParameterKind kind) const {
  std::optional<int> index = graph->ParameterIndex(name);
  if (index && graph->parameters[*index].kind == kind) return index;
  if (warned.insert(std::string(name)).second) {
    Log::Warning("animator: no {} parameter \"{}\"", EnumName(kind), name);
  }
  return std::nullopt;
}

void AnimatorMachine::SetBool(std::string_view name, bool value) {
  if (std::optional<int> index = Find(name, ParameterKind::Bool)) Change(*index, value);
}
void AnimatorMachine::SetFloat(std::string_view name, float value) {
  if (std::optional<int> index = Find(name, ParameterKind::Float)) Change(*index, value);
}
void AnimatorMachine::SetInt(std::string_view name, int value) {
  // All kinds share one float array, so ints are exact only up to 16777216 either way from 0.
  if (std::optional<int> index = Find(name, ParameterKind::Int)) Change(*index, static_cast<float>(value));
}
void AnimatorMachine::SetTrigger(std::string_view name) {
  if (std::optional<int> index = Find(name, ParameterKind::Trigger)) Change(*index, 1);
}
void AnimatorMachine::ResetTrigger(std::string_view name) {
  if (std::optional<int> index = Find(name, ParameterKind::Trigger)) Change(*index, 0);
}
void AnimatorMachine::Change(int index, float value) {
  // Writing the same value is no change, so an event that sets a trigger already set does not cut
  // the step short.
  if (values[index] == value) return;
  values[index] = value;
  ++changes;
}
bool AnimatorMachine::GetBool(std::string_view name) const {
  std::optional<int> index = Find(name, ParameterKind::Bool);
  return index && values[*index] != 0;
}
float AnimatorMachine::GetFloat(std::string_view name) const {
  std::optional<int> index = Find(name, ParameterKind::Float);
  return index ? values[*index] : 0;
}
int AnimatorMachine::GetInt(std::string_view name) const {
  std::optional<int> index = Find(name, ParameterKind::Int);
  return index ? static_cast<int>(values[*index]) : 0;
}
bool AnimatorMachine::IsTriggerSet(std::string_view name) const {
  std::optional<int> index = Find(name, ParameterKind::Trigger);
  return index && values[*index] != 0;
}

// Without a start offset `raisedUpTo` stays at -1, so an event at time 0 is still raised.
AnimatorMachine::Playing AnimatorMachine::Enter(int state, float normalizedTime) const {
  const AnimatorStateInfo& info = graph->states[state];
  Playing playing{.state = state};
  if (!info.clip.empty()) {
    playing.clip = clips ? clips(info.clip) : nullptr;
    if (!playing.clip && warned.insert(info.clip).second) {
      Log::Warning("animator: state \"{}\" has no clip \"{}\"", info.name, info.clip);
    }
  }
  // Starting part-way skips what lies before: 0.5 on a clip of 2 seconds sets the time to 1, and
  // events at or before 1 are not raised.
  if (normalizedTime > 0) {
    playing.time = normalizedTime * playing.Length();
    playing.raisedUpTo = playing.time;
    playing.lookedAt = playing.Normalized();
  }
  return playing;
}

void AnimatorMachine::Start(int state, float duration, float normalizedTime) {
  if (duration > 0) {
    // `current` is copied before `Enter` replaces it. Only one outgoing clip is kept, so a new
    // fade drops the one an unfinished fade was leaving.
    fadingOut = current;
    fadeTime = 0;
    fadeDuration = duration;
  } else {
    fadingOut.reset();
  }
  current = Enter(state, normalizedTime);
  ++generation;
}

bool AnimatorMachine::Play(std::string_view state, float normalizedTime) {
  std::optional<int> index = graph->StateIndex(state);
  if (!index) {
    Log::Warning("animator: no state \"{}\"", state);
    return false;
  }
  Start(*index, 0, normalizedTime);
  return true;
}

bool AnimatorMachine::CrossFade(std::string_view state, float seconds) {
  std::optional<int> index = graph->StateIndex(state);
  if (!index) {
    Log::Warning("animator: no state \"{}\"", state);
    return false;
  }
  Start(*index, seconds);
  return true;
}

const std::string& AnimatorMachine::CurrentState() const { return graph->states[current.state].name; }

float AnimatorMachine::NormalizedTime() const { return current.Normalized(); }

// A transition without conditions holds at once and is left to its exit time.
bool AnimatorMachine::Holds(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const float value = values[condition.parameter];
    bool holds = false;
    switch (condition.test) {
      case ConditionTest::If:
        holds = value != 0;
        break;
      case ConditionTest::IfNot:
        holds = value == 0;
        break;
      case ConditionTest::Greater:
        holds = value > condition.threshold;
        break;
      case ConditionTest::Less:
        holds = value < condition.threshold;
        break;
      case ConditionTest::Equals:
        holds = value == condition.threshold;
        break;
      case ConditionTest::NotEqual:
        holds = value != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool AnimatorMachine::ExitReached(const AnimatorTransition& transition) const {
  if (!transition.exitTime) return true;
  const float exit = *transition.exitTime;
  const float now = current.Normalized();
  if (!graph->states[current.state].loop) return now >= exit;
  // A looping clip passes the exit time once a loop; it counts in the loop where it was passed.
  const float pass = std::max(std::floor(current.lookedAt - exit) + 1, 0.f);
  return exit + pass <= now;
}

bool AnimatorMachine::TryTransitions() {
  const AnimatorTransition* taken = nullptr;
  for (const AnimatorTransition& transition : graph->transitions) {
    if (transition.from != AnimatorTransition::kAnyState) continue;
    // Otherwise a condition that stays true would restart its own state at each look.
    if (transition.to == current.state && !transition.toSelf) continue;
    if (Holds(transition) && ExitReached(transition)) {
      taken = &transition;
      break;
    }
  }
  if (!taken && !fadingOut) {
    for (const AnimatorTransition& transition : graph->transitions) {
      if (transition.from == current.state && Holds(transition) && ExitReached(transition)) {
        taken = &transition;
        break;
      }
    }
  }
  if (!taken) {
    current.lookedAt = current.Normalized();
    return false;
  }
  // Only the triggers of the transition taken are used up; others stay set for a later one.
  for (const AnimatorCondition& condition : taken->conditions) {
    if (graph->parameters[condition.parameter].kind == ParameterKind::Trigger) values[condition.parameter] = 0;
  }
  Start(taken->to, taken->duration);
  return true;
}

// Considers just the transitions whose conditions hold now, so that the step stops exactly where
// one of them can be taken.
float AnimatorMachine::NextExit(float until) const {
  const float length = current.Length();
  if (length <= 0) return until;
  const bool loop = graph->states[current.state].loop;
  const float now = current.Normalized();
  float earliest = until;
  for (const AnimatorTransition& transition : graph->transitions) {
    if (!transition.exitTime) continue;
    if (transition.from == AnimatorTransition::kAnyState) {
      if (transition.to == current.state && !transition.toSelf) continue;
    } else if (transition.from != current.state || fadingOut) {
      continue;
    }
    if (!Holds(transition)) continue;
    float exit = *transition.exitTime;
    // Moves a passed exit to the next loop: exit 0.5 at 1.75 passes gains floor(1.25) + 1 = 2 and
    // becomes 2.5, or 5 seconds on a clip of 2 seconds.
    if (loop && exit <= now) exit += std::floor(now - exit) + 1;
    if (exit > now) earliest = std::min(earliest, exit * length);
  }
  return earliest;
}

// Raises the events in the window after `raisedUpTo`, up to and including `until`. They are
// expected in time order, since an early return marks everything up to the current event as
// raised.
AnimatorMachine::Raised AnimatorMachine::RaiseEvents(float until, const EventSink& events) {
  const AnimationClip* clip = current.clip;
  const float from = current.raisedUpTo;
  current.raisedUpTo = until;
  if (!clip || clip->events.empty() || !events) return {until, false};
  const int entered = generation, changed = changes;
  const float length = clip->length;
  // Each pass of a looping clip raises its events again; a clip that does not loop raises them once.
  const bool loop = graph->states[current.state].loop && length > 0;
  // On a clip of 2 seconds, a window from 1.5 to 4.5 covers passes 0 to 2, and an event at 1 is
  // raised once, at 3.
  const int firstPass = loop ? static_cast<int>(std::floor(std::max(from, 0.f) / length)) : 0;
  const int lastPass = loop ? static_cast<int>(std::floor(until / length)) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const ClipEvent& event : clip->events) {
      // An event placed beyond the end of the clip is raised at its end.
      const float at = pass * length + std::min(event.time, length);
      if (at <= from || at > until) continue;
      events(event);
      // `current` is already the new state here, so it must not be written to.
      if (generation != entered) return {at, true};
      // A changed parameter ends the step at this event, and the update goes on from there with
      // the transitions.
      if (speed <= 0 || changes != changed) {
        current.raisedUpTo = at;
        // A pause stops the clip at the event.
        if (speed <= 0) current.time = at;
        return {at, speed <= 0};
      }
    }
  }
  return {until, false};
}

// The outgoing clip runs on at its own state's speed, while the fade itself counts time scaled
// only by the machine's speed.
void AnimatorMachine::Fade(float seconds) {
  if (!fadingOut) return;
  fadingOut->time += seconds * std::max(graph->states[fadingOut->state].speed, 0.f);
  fadeTime += seconds;
  if (fadeTime >= fadeDuration) fadingOut.reset();
}

void AnimatorMachine::Update(float seconds, const EventSink& events) {
  if (speed <= 0 || seconds <= 0) return;
  // The speed is applied once, so a sink that sets another speed above 0 takes effect from the
  // next update.
  float remaining = seconds * speed;
  for (int step = 0; step < kMaxSteps; ++step) {
    // Taking a transition uses no time, so several can follow one another in a frame. They are
    // tried once more when the time is used up, so one due at the very end is not put off.
    if (TryTransitions()) continue;
    if (remaining <= 0) break;
    // A fade-in ends a step: the state's own transitions wait for it.
    const float real = fadingOut ? std::min(remaining, fadeDuration - fadeTime) : remaining;
    const float rate = std::max(graph->states[current.state].speed, 0.f);
    // A state at speed 0 holds its clip still, yet time must pass for the fade to finish.
    if (rate <= 0) {
      Fade(real);
      remaining -= real;
      continue;
    }
    const float full = current.time + real * rate;
    const Raised raised = RaiseEvents(NextExit(full), events);
    if (raised.stop) return;
    // Converts clip time back to game time: at rate 2, from clip time 1, a half-second step aims
    // at 2; stopped by an event at 1.5 it has used 0.25.
    const float used = raised.reached < full ? (raised.reached - current.time) / rate : real;
    current.time = raised.reached;
    Fade(used);
    remaining = real == remaining && raised.reached >= full ? 0 : remaining - used;
  }
}

// Only the clip pointers are replaced; times and raised events stand, so playback goes on from
// where it was.
void AnimatorMachine::RefreshClips() {
  auto refresh = [this](Playing& playing) {
    const std::string& name = graph->states[playing.state].clip;
    playing.clip = name.empty() || !clips ? nullptr : clips(name);
  };
  refresh(current);
  if (fadingOut) refresh(*fadingOut);
}

Pose AnimatorMachine::Evaluate() const {
  auto sample = [this](const Playing& playing) {
    if (!playing.clip) return Pose{};
    const float length = playing.Length();
    const bool loop = graph->states[playing.state].loop && length > 0;
    // A looping time is wrapped, so 5 seconds into a clip of 2 seconds samples it at 1. Otherwise
    // the time may lie past the end and goes to the sampler as it is.
    return SampleClip(*playing.clip, loop ? std::fmod(playing.time, length) : playing.time);
  };
  Pose pose = sample(current);
  // The weight grows from 0 on entry towards 1: 0.05 seconds into a fade of 0.2 gives 0.25.
  if (fadingOut && fadeDuration > 0) pose = BlendPoses(sample(*fadingOut), pose, fadeTime / fadeDuration);
  return pose;
}

}  // namespace zenth
