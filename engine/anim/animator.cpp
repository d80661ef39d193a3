/*
 * Drives the animators of a scene from one runtime service. An enabled animator puts itself on the
 * service's list, and the service's hook in the animate phase advances each active one. An
 * animator builds its state machine on first use from its graph and clips, feeds it time, passes
 * its clip events to the node, and then hands on the resulting pose. Parameter calls go through
 * the same lazy step, so they work before the first frame.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/model_clips.h"
#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

Animation::Animation() {
  Runtime::Current().Hook(Phase::Animate, this, [this](float seconds) { Step(seconds); });
}

Animation& Animation::Get() { return Runtime::Current().Service<Animation>(); }

std::shared_ptr<const AnimatorGraph> Animation::LoadGraph(std::string_view asset) {
  auto found = graphs.find(asset);
  if (found != graphs.end()) return found->second;
  // If reading or parsing throws, nothing is stored, and a later call for the same asset reads it
  // again.
  auto graph =
      std::make_shared<const AnimatorGraph>(AnimatorGraph::Parse(XmlElement::Load(std::string(asset) + ".xml")));
  graphs.emplace(std::string(asset), graph);
  return graph;
}

void Animation::Step(float seconds) {
  std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
  // The loop walks a copy because clip events run inside it and may enable or disable animators,
  // which changes the list. One that is disabled or destroyed meanwhile is still in the copy,
  // hence the second check.
  for (const Ref<Animator>& animator : std::vector<Ref<Animator>>(animators)) {
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    try {
      animator->Advance(seconds);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("Animator on {}", animator->node()->Path()), error.what());
    }
  }
}

void Animator::OnEnable() { Animation::Get().animators.emplace_back(this); }

void Animator::OnDisable() {
  // The service is looked up rather than demanded, so an animator can still be disabled when there
  // is none.
  if (Animation* animation = Runtime::Current().FindService<Animation>()) {
    std::erase_if(animation->animators, [this](const Ref<Animator>& animator) { return animator == this; });
  }
}

// Dropping the machine loses its parameters and current state; clips, bones and playback speed are
// kept. Clearing `failed` lets the next use try again.
void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> newGraph) {
  graph = std::move(newGraph);
  machine.reset();
  failed = false;
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
  std::string name = clip->name;
  clips[std::move(name)] = std::move(clip);
  // The machine holds plain pointers into `clips`. Replacing a clip of the same name may free the
  // old one, so the pointers are fetched anew at once.
  if (machine) machine->RefreshClips();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  auto found = clips.find(name);
  return found == clips.end() ? nullptr : found->second.get();
}

// Builds the machine on first use and returns the same one afterwards. A failure is remembered, so
// a bad or absent graph is logged once and not on each frame, until `SetGraph` clears it.
AnimatorMachine* Animator::Machine() {
  if (machine) return &*machine;
  if (failed) return nullptr;
  // An animator on a model plays the model's own clips, unless it was given others; without them its first state
  // would have no length and be left before any of its events.
  if (clips.empty()) {
    if (ModelRenderer* model = node()->GetComponent<ModelRenderer>()) AddModelClips(*this, model->model());
  }
  if (!graph && !controller.empty()) {
    try {
      graph = Animation::Get().LoadGraph(controller);
    } catch (const ContentError& error) {
      failed = true;
      Log::Fault(fmt::format("Animator on {}", node()->Path()), error.what());
      return nullptr;
    }
  }
  if (!graph) {
    failed = true;
    Log::Warning("{}: the animator has no graph", node()->Path());
    return nullptr;
  }
  machine.emplace(graph, [this](std::string_view name) { return FindClip(name); });
  // Carries over a speed that was set before the machine existed.
  machine->speed = playbackSpeed;
  return &*machine;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorMachine* m = Machine()) m->SetBool(name, value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (AnimatorMachine* m = Machine()) m->SetFloat(name, value);
}
void Animator::SetInt(std::string_view name, int value) {
  if (AnimatorMachine* m = Machine()) m->SetInt(name, value);
}
void Animator::SetTrigger(std::string_view name) {
  if (AnimatorMachine* m = Machine()) m->SetTrigger(name);
}
void Animator::ResetTrigger(std::string_view name) {
  if (AnimatorMachine* m = Machine()) m->ResetTrigger(name);
}
bool Animator::GetBool(std::string_view name) {
  AnimatorMachine* m = Machine();
  return m && m->GetBool(name);
}
float Animator::GetFloat(std::string_view name) {
  AnimatorMachine* m = Machine();
  return m ? m->GetFloat(name) : 0;
}
int Animator::GetInt(std::string_view name) {
  AnimatorMachine* m = Machine();
  return m ? m->GetInt(name) : 0;
}

// Unlike the parameter setters this does not build the machine; the value waits in
// `playbackSpeed`.
void Animator::SetSpeed(float speed) {
  playbackSpeed = speed;
  if (machine) machine->speed = speed;
}

void Animator::Play(std::string_view state) {
  if (AnimatorMachine* m = Machine()) m->Play(state);
}
void Animator::CrossFade(std::string_view state, float seconds) {
  if (AnimatorMachine* m = Machine()) m->CrossFade(state, seconds);
}
std::string Animator::CurrentState() {
  AnimatorMachine* m = Machine();
  return m ? m->CurrentState() : std::string();
}
float Animator::NormalizedTime() {
  AnimatorMachine* m = Machine();
  return m ? m->NormalizedTime() : 0;
}
bool Animator::InTransition() {
  AnimatorMachine* m = Machine();
  return m && m->InTransition();
}

void Animator::Advance(float seconds) {
  AnimatorMachine* m = Machine();
  if (!m) return;
  const Ref<Node> self = node();
  // The sink keeps a `Ref` to the node and tests it for each event, since a receiver may destroy
  // the node; the events after that are dropped.
  m->Update(seconds, [self](const ClipEvent& event) {
    if (!self) return;
    // One failing receiver must not cost the battle the events after it.
    try {
      self->SendMessage(event.function, event.parameter);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("clip event {} on {}", event.function, self->Path()), error.what());
    }
  });
  if (!machine) return;
  if (poseTarget) {
    poseTarget(machine->Evaluate());
  } else {
    Apply(machine->Evaluate());
  }
}

// Writes only the channels a part has, so a clip that holds just rotations leaves positions and
// scales as they were. The animator's own node is matched by name before the nodes below it.
void Animator::Apply(const Pose& pose) {
  for (const NodePose& part : pose) {
    // The entry is kept even when the search finds nothing, so a node added later under that name
    // is not picked up.
    auto [bone, added] = bones.try_emplace(part.node);
    // Looked up once: a bone that is missing or gone is skipped.
    if (added) bone->second = node()->name == part.node ? node() : node()->FindDeep(part.node);
    Node* target = bone->second.get();
    if (!target) continue;
    if (part.translation) target->SetLocalPosition(*part.translation);
    if (part.rotation) target->SetLocalRotation(*part.rotation);
    if (part.scale) target->SetLocalScale(*part.scale);
  }
}

}  // namespace zenth
