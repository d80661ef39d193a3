#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zenth {

class Material;
class PostEffect;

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
