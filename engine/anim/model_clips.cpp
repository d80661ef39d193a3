/*
 * Registers a separate copy of each of a model's clips with an animator.
 */
#include "engine/anim/model_clips.h"

#include "engine/anim/animator.h"
#include "engine/render/model.h"

namespace zenth {

void AddModelClips(Animator& animator, const ModelAsset& model) {
  for (const AnimationClip& clip : model.clips) animator.AddClip(std::make_shared<AnimationClip>(clip));
}

}  // namespace zenth
