#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

#include "benchmarks/game_session.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/host/prefs.h"
#include "engine/render/display.h"
#include "engine/render/gpu.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_item.h"
#include "game/battle/level/monster_manager.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/data/player_data.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"

namespace zenth {
namespace {

int CountNodes(const Node* node) {
  int count = 1;
  for (int i = 0; i < node->ChildCount(); ++i) count += CountNodes(node->Child(i));
  return count;
}

/// The busiest fight of the story: the first room of chapter 1's sixth level, eight gunners firing at a mecha that
/// casts its five skills in turn. Nobody falls: the mecha cannot die and the gunners are kept whole, so the room
/// stays full for as long as it is measured.
class BusiestBattle {
 public:
  BusiestBattle() {
    folder = std::filesystem::temp_directory_path() / ("zenth-battle-benchmark-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    FileTool::SetRootPath(folder);
    Prefs::Load(folder / "prefs.json");
    DesCode::SetDeviceIdentifier("deadbeef0123");
    Clock::Set(DateTime{2026, 6, 10, 12, 0, 0});
    Random::Seed(7);
    PlayerData& player = PlayerData::Instance();
    player.Init();
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1116")) return;
    player.UnLockMecha(1);
    player.GetMechaGradeInfo(1)->starGrade = 5;
    player.SetCurrentMechaID(1);
    player.SetCurLevelType(1);
    player.SetCurDifficulty(1);
    player.SetCurChapterId(1);
    player.SetCurLevelId(6);
    Scenes::Load("Scene1116");
    Frame();
    // The opening dialogue is read a line a frame.
    for (int frame = 0; frame < 900; ++frame) {
      const GameUIManager* ui = GameUIManager::Instance.get();
      if (ui && ui->curUIPanelType == PanelType::DialogPanel && DialogPanel::Instance &&
          DialogPanel::Instance->node()->ActiveInHierarchy()) {
        DialogPanel::Instance->OnClick();
      } else if (LevelManager::Existing() && LevelManager::Existing()->areaIndex > 0 &&
                 !GameData::Instance().IsPause()) {
        break;
      }
      Frame();
    }
    if (!PlayerController::Instance || LevelManager::Instance().areaIndex == 0) return;
    PlayerController& mecha = *PlayerController::Instance;
    mecha.objectData.Hp = mecha.hp = 1e9f;
    mecha.objectData.Atk = 1;
    // The room fills, the fight is under way, and every skill has been cast a few times, so that the pools hold what
    // the fight takes: from then on nothing grows.
    for (int frame = 0; frame < 3600; ++frame) Step();
    ready = true;
  }
  ~BusiestBattle() {
    runtime.reset();
    std::filesystem::remove_all(folder);
  }

  void Frame(bool draw = false) { runtime->Frame(1.0 / 30, draw); }
  /// The player's turn and one frame without drawing.
  void Step() {
    PlayerController& mecha = *PlayerController::Instance;
    ActorManager& actors = ActorManager::Instance();
    if (mecha.isActive && actors.PeekInputType(mecha.actorMarkID) == InputType::Null) {
      // A skill every second, the attack chain between.
      const bool skill = ++turn % 30 == 0;
      actors.EnqueueInputType(
          mecha.actorMarkID,
          skill ? static_cast<InputType>(static_cast<int>(InputType::Skill1) + turn / 30 % 5) : InputType::Attack);
    }
    for (const Ref<Node>& target : MonsterManager::Instance().monsterList) {
      if (MonsterItem* monster = target ? target->GetComponent<MonsterItem>() : nullptr) monster->hp = 1e9f;
    }
    Frame();
  }
  int Nodes() const { return CountNodes(runtime->ActiveScene().root()) + CountNodes(runtime->KeptRoot()); }

  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
  std::filesystem::path folder;
  bool ready = false;
  int turn = 0;
};

/// The battle's frame without drawing: every behaviour, the physics, the animators and the particles.
void BusiestBattleFrame(benchmark::State& state) {
  BusiestBattle battle;
  if (!battle.ready) {
    state.SkipWithError("the battle did not start (are the levels baked?)");
    return;
  }
  const int nodesBefore = battle.Nodes();
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    battle.Step();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["mean ms"] = Mean(frames);
  state.counters["p99 ms"] = Percentile(frames, 0.99);
  // Each frame stands for 1/30 s of the fight.
  state.counters["real-time factor"] = 1000.0 / 30 / Mean(frames);
  state.counters["monsters"] = double(MonsterManager::Instance().monsterList.size());
  state.counters["nodes before"] = nodesBefore;
  state.counters["nodes after"] = battle.Nodes();
}
BENCHMARK(BusiestBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(900);

/// The same frame drawn at the window size of the arguments (1280 x 720, 1920 x 1080), as a window of that size shows
/// it, and finished on the GPU.
void BusiestBattleDrawn(benchmark::State& state) {
  static Display* display = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto opened = Display::Open({.width = 1280, .height = 720});
    auto* made = std::get_if<std::unique_ptr<Display>>(&opened);
    return made ? made->release() : nullptr;
  }();
  if (!display) {
    state.SkipWithError("no display");
    return;
  }
  const int width = int(state.range(0)), height = int(state.range(1));
  display->SetSize(width, height);
  display->BeginFrame();
  // A window without a screen keeps the surface that it was opened with, whatever size it is given later, and would
  // draw only the part of a larger frame that falls on it: the frame is drawn into a picture of the asked size.
  const auto picture = std::make_shared<gpu::RenderTarget>(width, height, false);
  BusiestBattle battle;
  if (!battle.ready) {
    state.SkipWithError("the battle did not start (are the levels baked?)");
    return;
  }
  // The frame's drawing as the render system does it, with a renderer of our own for its counts.
  Renderer renderer;
  DrawList list;
  std::vector<CameraView> views;
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    battle.Step();
    display->BeginFrame();
    RenderSystem::Instance().Collect(list, views);
    for (CameraView& view : views) view.target = picture;
    renderer.Render(views, list, width, height);
    gpu::Finish();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["mean ms"] = Mean(frames);
  state.counters["p95 ms"] = Percentile(frames, 0.95);
  state.counters["draw calls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
  state.counters["resident MB"] = double(ProcessMemoryKb("VmRSS")) / 1024;
}
BENCHMARK(BusiestBattleDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Args({1280, 720})
    ->Args({1920, 1080});

}  // namespace
}  // namespace zenth
