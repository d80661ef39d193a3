#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/gpu.h"

namespace zenth {

/// Where a material draws within one sorting order: solid things first, then blended ones far to near.
/// `UnderGlow`: blended effects that lie under the added light of effects (smoke, an area's shade), whatever their
/// depth.
enum class RenderQueue { Background = 1000, Geometry = 2000, UnderGlow = 2999, Transparent = 3000, Overlay = 4000 };

/// A shader of the renderer, by name, with the named values that game code and content set ("_DissolveProcess",
/// "_FogColor"). A value reaches the shader's uniform of the same name; one the shader lacks is kept and ignored.
///
/// Built-in shaders and the values they read:
/// - "Lit" and "Unlit" (figures, scenery, glowing parts): "_Color", "_MainTex", "_MainTexStrenght" (brightness, 10 for
///   a white flash), "_EmissionColor" (alpha is its strength), "_HitFlash" with "_FlashColor", "_DissolveProcess"
///   (1 gone, 0 whole) with "_DissolveEdgeColor", "_GrayTriggle" (1 colour, 0 grey), "_FogColor" with "_FogStart"
///   and "_FogEnd" (world units from the camera; no fog unless end > start).
/// - "Sprite" (premultiplied or straight, by its blend), "Text" (coverage in the red channel), "Interface" and
///   "InterfaceText" (the same two for the interface, tinted by their vertices alone), "Particle" ("_Soft"
///   for a round dot without a texture; the fog values as "Lit", additive ones fading instead), "Dial" (shades
///   "_ShadeColor" over the sector up to "_Angle" radians, clockwise from the top), "BlobShadow".
/// - "Silhouette" (a figure seen through what hides it): "_Color", alpha its strength.
/// - Full-screen passes: "RadialBlur" ("_CenterX", "_CenterY", "_SampleDist", "_SampleStrength"), "DepthView" and
///   "RayMarch" (a haze marched through the depth of the view, with light shafts along the key light: the rays to the
///   view's corners "_FrustumCornersRay", "_NoiseTex", "_LoopNum" = steps, density, noise scale and drift a second,
///   "_HazeColor", "_HazeHeight" the world height where it thins out, "_HazeDistance" the farthest it marches).
class Material {
 public:
  explicit Material(std::string shader = "Lit");

  std::string name;
  std::string shader;
  gpu::RenderState state;
  RenderQueue queue = RenderQueue::Geometry;

  /// Opaque, alpha blended or additive, with the depth writes and queue that go with it.
  void SetBlend(gpu::Blend blend);

  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, std::shared_ptr<gpu::Texture> texture);
  void SetMatrix(std::string_view name, const Mat4& value);

  /// `fallback` when the material has no such value.
  float GetFloat(std::string_view name, float fallback = 0) const;
  Color GetColor(std::string_view name, Color fallback = kWhite) const;
  std::shared_ptr<gpu::Texture> GetTexture(std::string_view name) const;
  /// The identity when the material has no such value.
  Mat4 GetMatrix(std::string_view name) const;
  bool HasFloat(std::string_view name) const { return floats.contains(name); }
  bool HasColor(std::string_view name) const { return colors.contains(name); }

  /// Values under those of every material, for the whole scene at once (the fog of a level); a material's own
  /// value of the same name wins. Textures set here are ignored.
  static Material& Globals();

  /// Counts changes, so that a renderer can tell a material that changed.
  uint64_t version() const { return changes; }

  const auto& floatValues() const { return floats; }
  const auto& colorValues() const { return colors; }
  const auto& textureValues() const { return textures; }
  const auto& matrixValues() const { return matrices; }

 private:
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, std::shared_ptr<gpu::Texture>, std::less<>> textures;
  std::map<std::string, Mat4, std::less<>> matrices;
  uint64_t changes = 0;
};

/// A renderer's hold on its material. It draws the shared one until someone writes through `Own`, which gives the
/// renderer a copy of its own from then on; writing to `shared()` changes every renderer that still shares it.
class MaterialSlot {
 public:
  MaterialSlot() = default;
  explicit MaterialSlot(std::shared_ptr<Material> shared) : sharedMaterial(std::move(shared)) {}

  const std::shared_ptr<Material>& shared() const { return sharedMaterial; }
  /// Also drops the renderer's own copy.
  void SetShared(std::shared_ptr<Material> material);

  /// The renderer's own material, copied from the shared one the first time.
  Material& Own();
  bool owned() const { return ownMaterial != nullptr; }

  /// What is drawn; null when there is no material at all.
  const Material* get() const { return ownMaterial ? ownMaterial.get() : sharedMaterial.get(); }

 private:
  std::shared_ptr<Material> sharedMaterial, ownMaterial;
};

}  // namespace zenth
