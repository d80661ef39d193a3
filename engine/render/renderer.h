#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace zenth {

/// Draws a frame's `DrawList` through its cameras. It holds the built-in shaders and any that content adds, and needs
/// the display's context to be current.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// The renderer made last, while it lives; null otherwise.
  static Renderer* Current();

  /// Adds or replaces a program that materials can name. Throws `gpu::GpuError` with the compiler's log.
  /// Its inputs are named position, normal, color, uv and node; model vertices take their node's world matrix from
  /// `layout(std140) uniform Nodes { mat4 nodes[128]; }`, and every program gets "_ViewProjection",
  /// "_CameraPosition" and the light of the camera ("_KeyDirection", "_KeyColor", "_SkyColor", "_GroundColor",
  /// "_RimColor", "_RimPower").
  void AddShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  bool HasShader(std::string_view name) const;

  /// Draws the list through every camera, lowest depth first, into its target or the window of that size.
  void Render(std::span<const CameraView> cameras, const DrawList& list, int windowWidth, int windowHeight);

  /// The depth texture of the last camera drawn with post effects; null when there was none.
  const std::shared_ptr<gpu::Texture>& depthTexture() const;

  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;  // Items left out of a camera's view, counted for each camera.
    // Screen pixels under the flat items' triangles (the interface, particles), each layer counted: their overdraw.
    double flatPixels = 0;
  };
  /// Of the last `Render`.
  const Stats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

/// Whether a material may name the shader: one of the current renderer's, or a built-in one while nothing draws.
bool ShaderExists(std::string_view name);

/// Materials of the kinds that the engine itself draws with; each call makes a new one.
namespace materials {
std::shared_ptr<Material> Lit(Color color = kWhite);
/// Glows in its own colour, whatever the light.
std::shared_ptr<Material> Emissive(Color color, float strength = 1.5f);
/// Light added over what lies behind, in the vertices' colours, fading where the surface turns edge-on to the eye:
/// the glowing shapes of effects.
std::shared_ptr<Material> Glow(Color color = kWhite);
/// The same shape's colour laid over what lies behind instead, under every glow however near: an effect's area
/// tinting the ground in a colour that a pale or a coloured floor does not wash out.
std::shared_ptr<Material> Shade(Color color = kWhite);
std::shared_ptr<Material> Sprite(std::shared_ptr<gpu::Texture> texture = nullptr);
std::shared_ptr<Material> Particle(bool additive, std::shared_ptr<gpu::Texture> texture = nullptr);
std::shared_ptr<Material> BlobShadow();
/// After the solid scenery, whose depth a silhouette tests, and before what blends.
inline constexpr RenderQueue kSilhouetteQueue = static_cast<RenderQueue>(2400);
/// Shows a figure where something solid hides it, in `color` (alpha is its strength), brighter at its outline. For
/// `ModelRenderer::AddMaskPass`, which draws the figure's own pieces over it where they are in view.
std::shared_ptr<Material> Silhouette(Color color = Rgb(0x3FD4FF, 0.55f));
/// A radial blur pass for `CameraView::postEffects`.
std::shared_ptr<Material> RadialBlur(float centerX = 0.5f, float centerY = 0.5f, float sampleDist = 1,
                                     float sampleStrength = 2);
/// The haze of the ray march for `CameraView::postEffects`, drawn over the solid geometry and under what blends, with
/// `Noise()` as its "_NoiseTex". Its corner rays ("_FrustumCornersRay") are the caller's, for each view.
std::shared_ptr<Material> RayMarch(Color hazeColor = Rgb(0x8FD8FF, 0.7f), float hazeHeight = 0.3f,
                                   float hazeDistance = 8);
/// A tiling noise of two unrelated channels (red and green), shared by every caller.
const std::shared_ptr<gpu::Texture>& Noise();
}  // namespace materials

}  // namespace zenth
