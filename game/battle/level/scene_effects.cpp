#include "game/battle/level/scene_effects.h"

#include "engine/base/random.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"

namespace zenth {

void FogMaterialManager::Awake() { Instance = this; }

void FogMaterialManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void FogMaterialManager::ApplyFog() {
  for (const Ref<Node>& holder : objMaterialList) {
    if (!holder) continue;
    for (ModelRenderer* renderer : holder->GetComponentsInChildren<ModelRenderer>(true)) {
      for (int i = 0; i < renderer->materialCount(); ++i) {
        const std::shared_ptr<Material>& material = renderer->SharedMaterial(i);
        if (!material) continue;
        material->SetColor("_FogColor", fog.fogColor);
        material->SetFloat("_FogStart", fog.fogStart);
        material->SetFloat("_FogEnd", fog.fogEnd);
      }
    }
  }
  if (Camera* camera = Camera::Main()) camera->background = fog.fogColor;
}

void RadialBlurEffect::Awake() { Apply(); }

void RadialBlurEffect::StartEffect() {
  isUse = true;
  Apply();
}

void RadialBlurEffect::StopEffect() {
  isUse = false;
  Apply();
}

void RadialBlurEffect::Apply() {
  PostEffect* pass = node()->GetComponent<PostEffect>();
  if (!pass) return;
  pass->effect = PostEffectKind::RadialBlur;
  pass->centerX = blurCenter.x;
  pass->centerY = blurCenter.y;
  pass->sampleDist = SampleDist;
  pass->sampleStrength = SampleStrength;
  pass->SetEnabled(Draws());
}

void CombineMesh::Combine() { CombineStatic(*node()); }

void StoneAnimation::Start() {
  for (size_t i = 0; i < stone.size(); ++i) {
    Node* piece = stone[i].get();
    if (!piece) continue;
    piece->SetLocalPosition({1066, 600, 0});
    const float x = static_cast<float>(Random::Range(-300, -200) - 1000);
    const float y = static_cast<float>(Random::Range(-1500, 200));
    Tween::LocalMove(piece, {x, y, 0}, static_cast<float>(Random::Range(20, 30)))
        .SetDelay(4.f * static_cast<float>(i))
        .SetEase(Ease::Flash)
        .SetLoops(-1, LoopType::Restart);
  }
}

void rotate::Update() { node()->Rotate(Vec3(0, 0, -25 * Time::deltaTime())); }

}  // namespace zenth
