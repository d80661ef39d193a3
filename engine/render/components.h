#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"

// The scene's side of drawing: components that the render system gathers every frame.
namespace zenth {

class DrawList;
class RenderSystem;

/// A view of the scene drawn in order of `depth`. Its node places it; +z is where it looks.
class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearClip = 0.1f, farClip = 200;
  /// x, y, width and height, from 0 to 1 from the bottom-left corner.
  Vec4 viewport{0, 0, 1, 1};
  /// Layers 0-31 that it shows, one bit each.
  int cullingMask = -1;
  float depth = 0;
  ClearFlags clearFlags = ClearFlags::Skybox;
  Color background = Rgb(0x0A1224);
  /// Where it draws (a portrait, a model in a menu slot); null for the window.
  std::shared_ptr<gpu::RenderTarget> target;

  /// The enabled camera tagged "MainCamera", else the first enabled one; null when there is none.
  static Camera* Main();

  /// What the renderer needs, from the node's place now.
  CameraView View() const;

  /// Pixels of the window (or the target) from the bottom-left corner; z is the distance in front.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  /// Width over height of what it draws into.
  float Aspect() const;

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Camera, Component,
          FIELDS(orthographic, fieldOfView, orthographicSize, nearClip, farClip, viewport, cullingMask, depth,
                 clearFlags, background),
          METHODS(WorldToScreenPoint, ScreenToWorldPoint));
};

ENUM(PostEffectKind, RadialBlur);

/// A full-screen pass of the camera on the same node, in component order: after the view is drawn, or between its
/// solid geometry and what blends when the material's queue comes before `RenderQueue::Transparent`. The camera's
/// off-screen image keeps its depth for the pass ("_CameraDepthTexture").
class PostEffect : public Component {
 public:
  PostEffectKind effect = PostEffectKind::RadialBlur;
  float centerX = 0.5f, centerY = 0.5f;
  float sampleDist = 1, sampleStrength = 2;

  /// The pass's material for the frame being drawn, with its values ("_CenterX", "_SampleStrength") written from
  /// the fields. A pass of another kind brings its own; null draws nothing.
  virtual const std::shared_ptr<Material>& PassMaterial();

  /// Turns the pass off, with a word in the log, on a window that cannot draw a view into an image. Without a
  /// window nothing is drawn, and the pass stays as it is.
  void Start() override;

 private:
  std::shared_ptr<Material> pass;

  REFLECT(PostEffect, Component, FIELDS(effect, centerX, centerY, sampleDist, sampleStrength));
};

/// The light of the scene that has it: one key light, sky and ground fill, and the rim light.
class LightSettings : public Component {
 public:
  /// Euler degrees of the way the key light travels (its +z).
  Vec3 keyRotation{37, 57, 0};
  Color keyColor = Rgb(0xFFF1DC);
  float keyIntensity = 1.25f;
  Color skyColor = Rgb(0x6E8FC8);
  Color groundColor = Rgb(0x2A2230);
  float fillIntensity = 0.55f;
  Color rimColor = Rgb(0x8FE0FF);
  float rimPower = 4;
  float rimIntensity = 0.55f;

  Lighting ToLighting() const;

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(LightSettings, Component,
          FIELDS(keyRotation, keyColor, keyIntensity, skyColor, groundColor, fillIntensity, rimColor, rimPower,
                 rimIntensity));
};

/// What the render system asks of everything it draws.
class RenderDrawable {
 public:
  virtual ~RenderDrawable() = default;
  /// `facing` is the rotation of the camera that shows the node's layer, for what turns to the camera.
  virtual void Draw(DrawList& list, const Quat& facing, Vec3 eye) = 0;
};

/// A mesh with its material at the node: scenery, props, a combined room.
class MeshRenderer : public Component, public RenderDrawable {
 public:
  int sortingOrder = 0;
  MaterialSlot material;

  /// Uploaded when first drawn; the data stays, for merging scenery.
  void SetMesh(MeshData data);
  const MeshData* data() const { return meshData.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list, const Quat& facing, Vec3 eye) override;

 private:
  std::shared_ptr<gpu::Mesh> mesh;
  std::shared_ptr<const MeshData> meshData;

  REFLECT(MeshRenderer, Component, FIELDS(sortingOrder));
};

/// Draws a model ("Mecha/A1") placed by the nodes below it that carry its node names, so that an animator that moves
/// those nodes moves the figure. One material slot for each of the model's batches.
class ModelRenderer : public Component, public RenderDrawable {
 public:
  std::string src;
  int sortingOrder = 0;
  /// The blob shadow's radius at a scale of 1; 0 for none.
  float shadowRadius = 0.12f;

  /// Loaded on first use and shared by every renderer of it. Throws `ContentError` for a missing model.
  const ModelAsset& model();
  int materialCount();
  /// The slot's own material, copied from the shared one on first use.
  Material& MaterialAt(int index);
  const std::shared_ptr<Material>& SharedMaterial(int index);
  void SetSharedMaterial(int index, std::shared_ptr<Material> material);
  /// The materials drawn now, own or shared; for writing one value into all of them.
  std::vector<Material*> Materials();

  /// Draws the whole model in `material` before its own materials (`materials::Silhouette`: the figure seen through
  /// walls). The own pieces then draw in the queue after the latest mask, so that a mask tests the depth of the
  /// scenery and not of the figure itself; a mask belongs in a queue before `Transparent`. Adding one twice does
  /// nothing; null is ignored.
  void AddMaskPass(std::shared_ptr<Material> material);
  void ClearMaskPasses() { masks.clear(); }
  const std::vector<std::shared_ptr<Material>>& maskPasses() const { return masks; }

  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list, const Quat& facing, Vec3 eye) override;

 private:
  void Bind();

  std::shared_ptr<const ModelAsset> asset;
  std::vector<MaterialSlot> slots;
  std::vector<std::shared_ptr<Material>> masks;
  std::vector<Ref<Node>> nodes;  // For each model node.
  std::vector<Mat4> matrices;

  REFLECT(ModelRenderer, Component, FIELDS(src, sortingOrder, shadowRadius));
};

/// Finds a loaded model by its asset name, loading it once ("Mecha/A1" reads "Mecha/A1.glb").
std::shared_ptr<const ModelAsset> LoadModel(std::string_view name);

/// Builds the node tree of a model with a `ModelRenderer` on its root; what `<Model src="Mecha/A1"/>` makes.
std::unique_ptr<Node> BuildModelNodes(std::string_view src);

/// Particles at the node. On a UI layer its camera draws them among the sprites and texts by sorting order, and sizes
/// and speeds are design pixels.
class ParticleSystem : public Component, public RenderDrawable {
 public:
  bool playOnAwake = true;
  float duration = 1;
  bool looping = true;
  float startDelay = 0;
  float rate = 10;
  int burst = 0;  // Released at the start of each cycle.
  int maxParticles = 500;
  Vec2 lifetime{0.6f, 1};
  Vec2 speed{0.3f, 0.6f};
  Vec2 size{0.02f, 0.04f};
  float coneAngle = 25;
  float radius = 0;
  Vec3 gravity{0, 0, 0};
  Color startColor = Rgb(0x7FE8FF);
  Color endColor = Rgb(0x2A7BE0, 0);
  float endSize = 0.3f;  // Share of the start size at the end of life.
  bool additive = true;
  bool worldSpace = true;
  /// Lying in the node's xz plane rather than facing the camera.
  bool flat = false;
  /// Each particle a soft ring instead of a round dot: with `flat`, a shockwave that widens as it grows.
  bool ring = false;
  int sortingOrder = 0;

  void Play();
  void Pause();
  void Resume();
  void Stop();
  void Clear();
  /// Also false right after `Play`.
  bool IsAllStopped() const { return emitter.AllStopped(); }
  /// Every particle system at and below `node`, inactive ones counted as stopped.
  static bool AllStopped(Node& node);

  const ParticleEmitter& state() const { return emitter; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Simulate(float seconds);
  void Draw(DrawList& list, const Quat& facing, Vec3 eye) override;

 private:
  void Configure();

  ParticleEmitter emitter;
  std::shared_ptr<Material> material;
  std::shared_ptr<Material> interfaceMaterial;  // `material` without depth, for interface layers.

  REFLECT(ParticleSystem, Component,
          FIELDS(playOnAwake, duration, looping, startDelay, rate, burst, maxParticles, lifetime, speed, size,
                 coneAngle, radius, gravity, startColor, endColor, endSize, additive, worldSpace, flat, ring,
                 sortingOrder),
          METHODS(Play, Pause, Resume, Stop, Clear));
};

/// A fading ribbon behind the node as it moves.
class TrailRenderer : public Component, public RenderDrawable {
 public:
  float time = 0.3f;
  float width = 0.04f;
  Color startColor = Rgb(0xBFF4FF);
  Color endColor = Rgb(0x3FD4FF, 0);
  bool emitting = true;
  bool additive = true;
  int sortingOrder = 0;

  void Clear() { trail.Clear(); }
  int pointCount() const { return trail.count(); }

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);
  void Draw(DrawList& list, const Quat& facing, Vec3 eye) override;

 private:
  Trail trail;
  std::shared_ptr<Material> material;

  REFLECT(TrailRenderer, Component, FIELDS(time, width, startColor, endColor, emitting, additive, sortingOrder),
          METHODS(Clear));
};

}  // namespace zenth
