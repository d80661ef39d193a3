/*
 * Times whole frames of a two-mecha scene, behaviours, drawing and GPU work together, once bare
 * and once with six effects replayed on fixed cycles. The window is opened once and shared by the
 * runs, while the runtime, the nodes and the effect list are built anew before the timed loop. The
 * difference between the two results is what the effects cost.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/render/components.h"
#include "engine/render/display.h"
#include "engine/render/gpu.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "tests/engine/render/box_figures.h"

namespace zenth {
namespace {

/// The heaviest moment of a fight: two mechas at 1280 x 720, and with `effects` the big skill blasts of three mechas
/// at their fullest with four hits, re-played as they end.
void BM_BattleFrameWithEffects(benchmark::State& state) {
  static Display* display = [] {
    // The final 0 keeps a driver already set in the environment; this has to come before the
    // window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto opened = Display::Open({.width = 1280, .height = 720});
    auto* made = std::get_if<std::unique_ptr<Display>>(&opened);
    return made ? made->release() : nullptr;
  }();
  if (!display || !Assets::Find("Game/PSPool.xml")) {
    state.SkipWithError("no display or no baked effects");
    return;
  }
  Runtime runtime;
  Node* eye = Node::Create("Eye");
  eye->SetPosition({0, 0.95f, -0.75f});
  eye->SetLocalEulerAngles({45, 0, 0});
  eye->tag = "MainCamera";
  eye->AddComponent<Camera>()->fieldOfView = 40;
  Node::Create("Light")->AddComponent<LightSettings>();
  MeshRenderer* deck = Node::Create("Floor")->AddComponent<MeshRenderer>();
  deck->SetMesh(testing::DeckFloor(16, 0.25f));
  deck->material.SetShared(materials::Lit());
  Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/A1" pos="-0.15 0 0"/>)", "bench.xml"));
  Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/C2" pos="0.15 0 0.3" rot="0 180 0"/>)", "bench.xml"));
  struct Playing {
    const char* asset;
    Vec3 at;
    // Frames between replays: 45 frames of 1/30 s restart the effect every 1.5 s. It is used as a
    // divisor, so it must not be 0.
    int frames;
    Node* node = nullptr;
  };
  std::vector<Playing> playing;
  if (state.range(0)) {
    playing = {{"Effects/A1/FX_A1_05", {-0.15f, 0, 0}, 45},
               {"Effects/A2/FX_A2_05_Four", {0.2f, 0, 0.3f}, 30},
               {"Effects/B1/FX_B1_05", {0, 0, -0.1f}, 60},
               {"Effects/Battle/FX_monster01_Gethit001", {0.15f, 0.18f, 0.3f}, 8},
               {"Effects/Battle/FX_box_BZ", {-0.3f, 0, 0.4f}, 20},
               {"Effects/C2/FX_C2_04", {0.1f, 0, 0.5f}, 60}};
  }
  int frame = 0;
  for (auto _ : state) {
    for (Playing& effect : playing) {
      // Frame 0 matches every entry, so all effects start together with no old node to destroy.
      // Later the old node goes first, which keeps one instance per entry.
      if (frame % effect.frames == 0) {
        if (effect.node) Destroy(effect.node);
        effect.node = Templates::Instantiate(effect.asset);
        effect.node->SetPosition(effect.at);
      }
    }
    ++frame;
    runtime.Frame(1 / 30.0, true);
    gpu::Finish();
  }
}
BENCHMARK(BM_BattleFrameWithEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenth
