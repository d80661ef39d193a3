/*
 * Measures the renderer on a scene built in code, without the game's runtime or baked assets. One
 * benchmark times only the filling of the draw list, the other fills it, renders it and waits for
 * the GPU, so the two together show where a frame's time goes. Both advance the scene by 1/30 s
 * per iteration.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/render/display.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/box_figures.h"

namespace zenth {
namespace {

/// A battle's worth of drawing: a deck, twelve figures with shadows, and three effects.
struct BattleScene {
  BattleScene() {
    for (int i = 0; i < 12; ++i) {
      poses.emplace_back(i % 2 ? mecha : enemy);
      // Three rows of four, centred on the origin: figure 6 has column 2 and row 1, which gives x
      // = 0.15 and z = 0.
      positions.push_back({(i % 4 - 1.5f) * 0.3f, 0, (i / 4 - 1) * 0.3f});
    }
    ParticleSettings sparks;
    sparks.rate = 60;
    sparks.lifetime = {0.4f, 0.8f};
    for (int i = 0; i < 3; ++i) {
      effects.emplace_back(sparks, i + 1);
      effects.back().Play();
    }
    camera.position = {0, 0.9f, -0.85f};
    camera.rotation = Euler(45, 0, 0);
  }

  void Collect(float time) {
    list.Clear();
    list.AddMesh(*floorMaterial, floor(), std::span(&identity, 1), 0);
    for (size_t i = 0; i < poses.size(); ++i) {
      // Each figure runs 0.1 s ahead of the one before, so the poses differ, and the time wraps at
      // 2 s: figure 7 at time 1.5 samples 0.2. The model must have an "Idle" clip, as the result
      // is dereferenced at once.
      poses[i].Apply(*poses[i].model().FindClip("Idle"), std::fmod(time + i * 0.1f, 2.f));
      poses[i].Draw(list, testing::At(positions[i], {0, 180, 0}), 0);
      list.AddBlobShadow(*shadow, positions[i], 0.12f, 0);
    }
    for (ParticleEmitter& effect : effects) {
      // A fixed step that ignores `time`: callers must advance `time` by 1/30 s per call to keep
      // figures and effects in step.
      effect.Simulate(1 / 30.f, Mat4(1));
      effect.Draw(list, *sparkMaterial, camera.rotation, 0);
    }
  }

  const gpu::Mesh& floor() {
    // Built on the first call and kept, so only the first Collect of a scene pays for it.
    if (!floorMesh) floorMesh = std::make_unique<gpu::Mesh>(floorData.vertices, floorData.indices);
    return *floorMesh;
  }

  std::shared_ptr<ModelAsset> mecha = testing::BoxMecha(testing::kRedGold);
  std::shared_ptr<ModelAsset> enemy = testing::BoxMecha(testing::kBlueWhite);
  std::vector<ModelPose> poses;
  std::vector<Vec3> positions;
  std::vector<ParticleEmitter> effects;
  std::shared_ptr<Material> floorMaterial = materials::Lit(), shadow = materials::BlobShadow(),
                            sparkMaterial = materials::Particle(true);
  MeshData floorData = testing::DeckFloor(16, 0.25f);
  std::unique_ptr<gpu::Mesh> floorMesh;
  Mat4 identity{1};
  CameraView camera;
  DrawList list;
};

void BM_CollectBattleScene(benchmark::State& state) {
  BattleScene scene;
  float time = 0;
  for (auto _ : state) {
    scene.Collect(time += 1 / 30.f);
    // Keeps the compiler from dropping the list as unused.
    benchmark::DoNotOptimize(scene.list.items().data());
  }
}
BENCHMARK(BM_CollectBattleScene);

void BM_DrawBattleScene(benchmark::State& state) {
  // One window for every run of the benchmark: GL objects stay with the context that made them.
  static Display* display = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto opened = Display::Open({.width = 1280, .height = 720});
    auto* made = std::get_if<std::unique_ptr<Display>>(&opened);
    // Released from its owner and not deleted here, so the window outlives each run's scene.
    return made ? made->release() : nullptr;
  }();
  if (!display) {
    state.SkipWithError("no display");
    return;
  }
  // Reached only once a window exists, and shared by all runs.
  static Renderer renderer;
  BattleScene scene;
  float time = 0;
  for (auto _ : state) {
    scene.Collect(time += 1 / 30.f);
    renderer.Render(std::span(&scene.camera, 1), scene.list, display->width(), display->height());
    gpu::Finish();
  }
  state.counters["draw calls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
}
BENCHMARK(BM_DrawBattleScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenth
