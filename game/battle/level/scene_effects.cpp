#include "game/battle/level/scene_effects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"

#include <glm/gtc/matrix_access.hpp>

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
  // The node's own blur pass; a ray march beside it is a pass of another kind.
  PostEffect* pass = nullptr;
  for (PostEffect* each : node()->GetComponents<PostEffect>()) {
    if (!dynamic_cast<MergeRayMarch*>(each)) {
      pass = each;
      break;
    }
  }
  if (!pass) return;
  pass->effect = PostEffectKind::RadialBlur;
  pass->centerX = blurCenter.x;
  pass->centerY = blurCenter.y;
  pass->sampleDist = SampleDist;
  pass->sampleStrength = SampleStrength;
  pass->SetEnabled(Draws());
}

Camera* MergeRayMarch::camera() {
  if (!myCamera) myCamera = node()->GetComponent<Camera>();
  return myCamera.get();
}

Node* MergeRayMarch::cameraTransform() {
  if (!myCameraTransform) myCameraTransform = node();
  return myCameraTransform.get();
}

Mat4 MergeRayMarch::FrustumCornersRay(float fieldOfView, float nearClip, float aspect, const Quat& rotation) {
  const float halfHeight = nearClip * std::tan(fieldOfView * 0.5f * 0.017453292f);
  const Vec3 toRight = rotation * kRight * halfHeight * aspect;
  const Vec3 toTop = rotation * kUp * halfHeight;
  const Vec3 centre = rotation * kForward * nearClip;
  const Vec3 upperLeft = centre + toTop - toRight;
  const float scale = glm::length(upperLeft) / nearClip;
  const Vec3 corners[4] = {centre - toTop - toRight, centre + toRight - toTop, centre + toRight + toTop, upperLeft};
  Mat4 rays(0);
  for (int row = 0; row < 4; ++row) rays = glm::row(rays, row, Vec4(glm::normalize(corners[row]) * scale, 0));
  return rays;
}

void MergeRayMarch::Awake() {
  if (!material && !shader.empty()) {
    material = materials::RayMarch(hazeColor, hazeHeight, hazeDistance);
    material->shader = shader;
  }
  if (!_NoiseTex) _NoiseTex = materials::Noise();
}

void MergeRayMarch::Start() {
  PostEffect::Start();
  if (!enabled()) return;
  if (!material || material->shader.empty() || !ShaderExists(material->shader)) {
    Log::Info("MergeRayMarch on {} has no usable material and turns itself off", node()->name);
    SetEnabled(false);
  }
}

const std::shared_ptr<Material>& MergeRayMarch::PassMaterial() {
  static const std::shared_ptr<Material> none;
  Camera* view = camera();
  if (!material || !view) return none;
  const Mat4 rays = FrustumCornersRay(view->fieldOfView, view->nearClip, view->Aspect(), cameraTransform()->Rotation());
  material->SetMatrix("_FrustumCornersRay", rays);
  material->SetMatrix("_FrustumCornersRayVP", rays);
  material->SetTexture("_NoiseTex", _NoiseTex);
  material->SetColor("_LoopNum", _LoopNum);
  material->SetFloat("_Time", static_cast<float>(Time::time()));
  return material;
}

void CombineMesh::Combine() {
  // One group for each material and vertex count; a mesh of fewer than 10 vertices counts as 10.
  struct Group {
    std::string key;
    std::shared_ptr<Material> material;
    std::vector<std::pair<const MeshData*, Mat4>> parts;
  };
  std::vector<Group> groups;
  for (MeshRenderer* filter : node()->GetComponentsInChildren<MeshRenderer>(false)) {
    if (!filter->data()) continue;
    const std::shared_ptr<Material>& material = filter->material.shared();
    if (!material) {
      Log::Info("loss mat {}", filter->node()->name);
      continue;
    }
    const size_t vertices = std::max<size_t>(filter->data()->vertices.size(), 10);
    std::string key = fmt::format("{}-{}", material->name, vertices);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& each) { return each.key == key; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{std::move(key), material, {}});
    group->parts.emplace_back(filter->data(), filter->node()->WorldMatrix());
    // Sources go at the end of the frame, so their meshes last until merged. The combiner's own node stays, or the
    // merged meshes would go with it.
    if (filter->node() == node()) {
      Destroy(filter);
    } else {
      Destroy(filter->node());
    }
  }
  Node* combined = Node::Create("Combine", node());
  combined->layer = node()->layer;
  combined->SetPosition({0, 0, 0});
  combined->SetRotation(Quat(1, 0, 0, 0));
  const Mat4 toCombined = glm::inverse(combined->WorldMatrix());
  for (Group& group : groups) {
    for (auto& part : group.parts) part.second = toCombined * part.second;
    Node* child = Node::Create(group.key, combined);
    child->layer = combined->layer;
    // Shadows, probes and motion vectors are not drawn for scenery here: the merged mesh needs nothing switched off.
    MeshRenderer* merged = child->AddComponent<MeshRenderer>();
    merged->SetMesh(CombineMeshes(group.parts));
    merged->material = MaterialSlot(group.material);
  }
}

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
