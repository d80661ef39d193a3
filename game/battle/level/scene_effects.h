#pragma once

#include <vector>

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/components.h"
#include "engine/scene/component.h"

namespace zenth {

class Material;
namespace gpu {
class Texture;
}

/// One fog, set in the scene.
struct FogParam {
  Color fogColor{1, 1, 1, 1};
  float fogStart = -0.5f;
  float fogEnd = 0;
  RECORD(FogParam, FIELDS(fogColor, fogStart, fogEnd));
};

/// Pushes the scene's fog into its materials and the main camera's background. The battle camera puts this colour
/// back each time it leaves a focus or pull-up, which darken the background.
class FogMaterialManager final : public Component {
 public:
  static inline Ref<FogMaterialManager> Instance;
  /// The renderers whose materials take the fog; every material of theirs does.
  std::vector<Ref<Node>> objMaterialList;
  FogParam fog;

  void ApplyFog();
  void Awake() override;
  void OnDestroy() override;

  REFLECT(FogMaterialManager, Component, FIELDS(objMaterialList, fog), METHODS(ApplyFog));
};

/// The radial blur of the battle camera, which skills switch on: the engine's full-screen pass on the same node,
/// drawn only while `isUse` is on and both values are not 0.
class RadialBlurEffect final : public Component {
 public:
  bool isUse = false;
  float SampleDist = 0.17f;
  float SampleStrength = 1.3f;
  Vec2 blurCenter{0.5f, 0.5f};

  void StartEffect();
  void StopEffect();
  /// Whether the pass changes the picture.
  bool Draws() const { return isUse && SampleDist != 0 && SampleStrength != 0; }

  void Awake() override;

  REFLECT(RadialBlurEffect, Component, FIELDS(isUse, SampleDist, SampleStrength, blurCenter),
          METHODS(StartEffect, StopEffect));

 private:
  void Apply();
};

/// The depth-based haze of a camera: a pass between its solid geometry and what blends, which marches along the ray
/// of each pixel as far as the depth shows, with the rays to the view's corners handed to its shader each frame.
/// Without a usable material it turns itself off when it starts, and draws nothing (the view stays as it is).
class MergeRayMarch final : public PostEffect {
 public:
  /// The shader of the material made when the scene is built; empty for none.
  std::string shader = "RayMarch";
  Color hazeColor = Rgb(0x8FD8FF, 0.7f);
  float hazeHeight = 0.3f;
  float hazeDistance = 8;
  /// Steps, density, noise scale (tiles a world unit) and drift of the noise (tiles a second).
  Vec4 _LoopNum{8, 6, 1.5f, 0.05f};

  std::shared_ptr<Material> material;
  /// The engine's tiling noise unless set.
  std::shared_ptr<gpu::Texture> _NoiseTex;

  /// The camera on the same node and its node, looked up once.
  Camera* camera();
  Node* cameraTransform();

  /// The rows are the rays to the lower-left, lower-right, upper-right and upper-left corners of the near plane, each
  /// scaled so that its part along the view's forward axis is 1: a point at eye depth d on one lies at ray x d.
  static Mat4 FrustumCornersRay(float fieldOfView, float nearClip, float aspect, const Quat& rotation);

  void Awake() override;
  void Start() override;
  const std::shared_ptr<Material>& PassMaterial() override;

  REFLECT(MergeRayMarch, PostEffect, FIELDS(shader, hazeColor, hazeHeight, hazeDistance, _LoopNum));

 private:
  Ref<Camera> myCamera;
  Ref<Node> myCameraTransform;
};

/// Merges a prop hierarchy into one mesh per material and vertex count, below a new child "Combine", and destroys
/// the sources; a mesh without a material stays as it is. A content step may call it; the game does not.
class CombineMesh final : public Component {
 public:
  void Combine();
  REFLECT(CombineMesh, Component, METHODS(Combine));
};

/// Drifting stones of a backdrop.
class StoneAnimation final : public Component {
 public:
  std::vector<Ref<Node>> stone;
  void Start() override;
  REFLECT(StoneAnimation, Component, FIELDS(stone));
};

/// A constant spin about the node's own z axis.
class rotate final : public Component {
 public:
  void Update() override;
  REFLECT(rotate, Component);
};

/// Markers for the bake; they do nothing.
class BakeAnimator final : public Component {
  REFLECT(BakeAnimator, Component);
};
class BakeParticle final : public Component {
  REFLECT(BakeParticle, Component);
};

}  // namespace zenth
