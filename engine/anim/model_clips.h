#pragma once

namespace zenth {

class Animator;
class ModelAsset;

/// Hands every clip of the model to the animator, under the clip's own name.
void AddModelClips(Animator& animator, const ModelAsset& model);

}  // namespace zenth
