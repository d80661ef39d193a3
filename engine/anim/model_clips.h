#pragma once

#include <memory>

#include "engine/anim/clip.h"

namespace zenth {

class Animator;
class ModelAsset;
class ModelPose;
struct ModelClip;

/// The animator's form of a clip that a model file holds.
AnimationClip ToAnimationClip(const ModelClip& clip);

/// Hands every clip of the model to the animator, under the clip's own name.
void AddModelClips(Animator& animator, const ModelAsset& model);

/// Sets the nodes of a model instance that the pose moves; names the model lacks are skipped.
void ApplyPose(const Pose& pose, ModelPose& target);

}  // namespace zenth
