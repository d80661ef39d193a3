#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace zenth {

class Camera;
class Component;
class LightSettings;
class ParticleSystem;
class RenderDrawable;
class Renderer;
class TrailRenderer;

/// The drawing module of a runtime: it keeps the enabled cameras, renderers and effects, advances particles and
/// trails with game time (also without a window, so that "all stopped" holds in a headless battle), and in the Draw
/// phase draws everything through the cameras when a display is open. The host presents the frame afterwards.
class RenderSystem : public Object {
 public:
  RenderSystem();
  ~RenderSystem() override;

  /// The one of the current runtime, made on first use.
  static RenderSystem& Instance();

  /// The light of every camera while no `LightSettings` is enabled.
  Lighting lighting;
  /// That of the enabled `LightSettings`, or `lighting`.
  Lighting CurrentLighting() const;

  /// The window's size in pixels, or 1280 x 720 without a display.
  Vec2 screenSize() const;

  /// Enabled cameras, lowest depth first.
  std::vector<Camera*> Cameras() const;
  Camera* MainCamera() const;

  /// Advances particles and trails; the Animate phase calls it with scaled time.
  void Advance(float seconds);
  /// Fills the frame's draw list and the cameras' views.
  void Collect(DrawList& list, std::vector<CameraView>& views);
  /// Collects and draws; does nothing without a display.
  void Draw();

  /// The id of the interface camera's view that shows `layer` in the frame being collected, or -1. What lies on such
  /// a layer is interface: it is ordered among the sprites by sorting order alone, and drawn by that view only.
  int InterfaceView(int layer) const;

  /// Lets another module add items to each frame's list (sprites among models) for as long as `owner` lives.
  void AddContributor(const Object* owner, std::function<void(DrawList&)> contribute);

  /// The list of the last frame drawn or collected; for tests and tools.
  const DrawList& lastList() const { return list; }

  // ---- For the components.
  void Add(Camera& camera);
  void Add(Component& component, RenderDrawable& drawable);
  void Add(ParticleSystem& system);
  void Add(TrailRenderer& trail);
  void SetLight(LightSettings* light);
  void Remove(Component& component);

 private:
  struct Drawn {
    Ref<Component> component;
    RenderDrawable* drawable;
  };
  struct Contributor {
    Ref<const Object> owner;
    std::function<void(DrawList&)> contribute;
  };

  std::vector<Ref<Camera>> cameras;
  std::vector<Drawn> drawables;
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<Ref<TrailRenderer>> trails;
  std::vector<Contributor> contributors;
  Ref<LightSettings> light;
  DrawList list;
  std::vector<CameraView> views;
  std::vector<std::pair<uint32_t, int>> interfaceViews;  // Culling mask and id.
  std::unique_ptr<Renderer> renderer;
};

}  // namespace zenth
