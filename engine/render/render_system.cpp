/*
 * Keeps the registered cameras, drawables, effects and contributors of a runtime and turns them
 * into frames. The constructor hooks two phases: Animate runs Advance, which steps particles and
 * trails, and Draw collects the list and the views and hands them to the renderer. Registered
 * objects may die at any time, so dead references are dropped or skipped before use. Collect
 * records the interface's views before it calls the drawables, so that InterfaceView answers for
 * the current frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_system.h"

namespace zenth {

RenderSystem::RenderSystem() {
  Runtime& runtime = Runtime::Current();
  // From now on this system draws the interface too.
  UiSystem::Instance().drawsItself = false;
  runtime.Hook(Phase::Animate, this, [this](float seconds) { Advance(seconds); });
  runtime.Hook(Phase::Draw, this, [this](float) { Draw(); });
}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Instance() { return Runtime::Current().Service<RenderSystem>(); }

Vec2 RenderSystem::screenSize() const {
  if (const Display* display = Display::Current()) return {display->width(), display->height()};
  return {1280, 720};
}

Lighting RenderSystem::CurrentLighting() const {
  if (light && light->IsActiveAndEnabled()) return light->ToLighting();
  return lighting;
}

std::vector<Camera*> RenderSystem::Cameras() const {
  std::vector<Camera*> live;
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->IsActiveAndEnabled()) live.push_back(camera.get());
  }
  std::stable_sort(live.begin(), live.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return live;
}

// Among several tagged cameras the one of lowest depth wins; without a tagged one the lowest of
// all does, and with no enabled camera the result is null.
Camera* RenderSystem::MainCamera() const {
  const std::vector<Camera*> live = Cameras();
  for (Camera* camera : live) {
    if (camera->node()->tag == "MainCamera") return camera;
  }
  return live.empty() ? nullptr : live.front();
}

void RenderSystem::Advance(float seconds) {
  std::erase_if(particles, [](const Ref<ParticleSystem>& system) { return !system; });
  std::erase_if(trails, [](const Ref<TrailRenderer>& trail) { return !trail; });
  // A copy is walked, as a system that adds or removes others while it is simulated would
  // invalidate iterators into the member. One added that way is first stepped by the next Advance.
  for (const Ref<ParticleSystem>& system : std::vector(particles)) {
    if (system && system->IsActiveAndEnabled()) system->Simulate(seconds);
  }
  for (const Ref<TrailRenderer>& trail : std::vector(trails)) {
    if (trail && trail->IsActiveAndEnabled()) trail->Advance(seconds);
  }
}

void RenderSystem::Collect(DrawList& frame, std::vector<CameraView>& cameraViews) {
  frame.Clear();
  cameraViews.clear();
  const std::vector<Camera*> live = Cameras();
  for (Camera* camera : live) cameraViews.push_back(camera->View());
  // The interface joins the frame with a view for each of its cameras, so that models and particles on UI layers
  // interleave with its sprites and texts by sorting order.
  UiSystem& ui = UiSystem::Instance();
  ui.drawsItself = false;
  ui.AddTo(frame, cameraViews);
  interfaceViews.clear();
  // Views past the world cameras are taken as the interface's, so AddTo must only append.
  for (size_t i = live.size(); i < cameraViews.size(); ++i) {
    interfaceViews.emplace_back(cameraViews[i].cullingMask, cameraViews[i].id);
  }
  std::erase_if(drawables, [](const Drawn& drawn) { return !drawn.component; });
  // This walks the member itself, so a drawable's Draw must not add or remove drawables.
  for (const Drawn& drawn : drawables) {
    Component& component = *drawn.component;
    if (!component.IsActiveAndEnabled()) continue;
    // What turns to the camera turns to the first one that shows it; the interface's cameras come first, as a
    // world camera that shows every layer sees the interface's layers edge-on.
    const int layer = component.node()->layer;
    const auto shows = [layer](const CameraView& view) { return view.Shows(layer); };
    // With two world cameras and one interface camera this search starts at view 2; the fallback
    // starts at view 0.
    auto shower = std::find_if(cameraViews.begin() + std::ptrdiff_t(live.size()), cameraViews.end(), shows);
    if (shower == cameraViews.end()) shower = std::find_if(cameraViews.begin(), cameraViews.end(), shows);
    if (shower == cameraViews.end()) continue;
    // A drawable that throws is logged and the rest still draw; items it added before the throw
    // stay in the list.
    try {
      drawn.drawable->Draw(frame, shower->rotation, shower->position);
    } catch (const std::exception& error) {
      Log::Fault(component.name(), error.what());
    }
  }
  std::erase_if(contributors, [](const Contributor& contributor) { return !contributor.owner; });
  for (const Contributor& contributor : contributors) contributor.contribute(frame);
}

void RenderSystem::Draw() {
  Display* display = Display::Current();
  if (!display) return;
  display->BeginFrame();
  // Made on the first frame with a display, as its constructor builds shaders, which a headless
  // run does not need.
  if (!renderer) renderer = std::make_unique<Renderer>();
  Collect(list, views);
  renderer->Render(views, list, display->width(), display->height());
}

int RenderSystem::InterfaceView(int layer) const {
  // Shifting the 32-bit mask by a negative count or by 32 and more would be undefined.
  if (layer < 0 || layer >= 32) return -1;
  for (const auto& [mask, id] : interfaceViews) {
    if (mask >> layer & 1u) return id;
  }
  return -1;
}

void RenderSystem::AddContributor(const Object* owner, std::function<void(DrawList&)> contribute) {
  contributors.push_back({owner, std::move(contribute)});
}

void RenderSystem::Add(Camera& camera) {
  if (std::find(cameras.begin(), cameras.end(), &camera) == cameras.end()) cameras.emplace_back(&camera);
}

void RenderSystem::Add(Component& component, RenderDrawable& drawable) {
  // A second drawable for the same component is ignored. The drawable is a bare pointer, guarded
  // only by the component's reference, so it must live as long as the component.
  for (const Drawn& drawn : drawables) {
    if (drawn.component == &component) return;
  }
  drawables.push_back({&component, &drawable});
}

void RenderSystem::Add(ParticleSystem& system) {
  // A second entry would step the system twice in each Advance, at double speed.
  if (std::find(particles.begin(), particles.end(), &system) == particles.end()) particles.emplace_back(&system);
}

void RenderSystem::Add(TrailRenderer& trail) {
  if (std::find(trails.begin(), trails.end(), &trail) == trails.end()) trails.emplace_back(&trail);
}

void RenderSystem::SetLight(LightSettings* settings) { light = settings; }

// One component may stand in several lists, so each is searched by its address as a Component.
// Contributors are not touched: they leave when their owner dies.
void RenderSystem::Remove(Component& component) {
  std::erase_if(cameras,
                [&](const Ref<Camera>& camera) { return static_cast<const Component*>(camera.get()) == &component; });
  std::erase_if(drawables, [&](const Drawn& drawn) { return drawn.component == &component; });
  std::erase_if(particles, [&](const Ref<ParticleSystem>& system) {
    return static_cast<const Component*>(system.get()) == &component;
  });
  std::erase_if(trails, [&](const Ref<TrailRenderer>& trail) {
    return static_cast<const Component*>(trail.get()) == &component;
  });
  // Cleared only if it is this one, so removing an older light leaves its replacement set.
  if (static_cast<const Component*>(light.get()) == &component) light = nullptr;
}

}  // namespace zenth
