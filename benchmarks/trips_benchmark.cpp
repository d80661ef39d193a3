#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <string>

#include "benchmarks/game_session.h"
#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/battle/level/game_data.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"

namespace zenth {
namespace {

/// The battle's HUD is up and the fight is running: the opening lines, which come a moment after the loading face has
/// gone, are read.
void IntoTheFight(GameSession& session) {
  Playtest& game = session.driver();
  const auto top = [] {
    const GameUIManager* ui = GameUIManager::Instance.get();
    const BasePanel* panel = ui ? ui->Top() : nullptr;
    return panel ? panel->selfPanelType : PanelType::None;
  };
  game.Until("the battle's HUD", [&] { return top() == PanelType::BattlePanel || top() == PanelType::DialogPanel; });
  bool read = false;
  for (int frame = 0; frame < 240 && !(read && top() == PanelType::BattlePanel); ++frame) {
    if (top() == PanelType::DialogPanel) {
      game.Tap("DialogPanel/TapArea");
      read = true;
    } else {
      game.Frame();
    }
  }
  game.Until("the fight", [&] { return top() == PanelType::BattlePanel && !GameData::Instance().IsPause(); });
}

/// A trip: from the home screen into the first level, a few seconds of the fight, out by the pause screen, and home.
void Trip(GameSession& session) {
  session.GoHome();
  session.Run("level 1111");
  IntoTheFight(session);
  session.Run("fight 2 pause");
  // The HUD shows its pause button once the camera has pulled back from the hero's fusion.
  Playtest& game = session.driver();
  for (int frame = 0;; ++frame) {
    try {
      game.Tap("BattlePanel/Pause");
      break;
    } catch (const PlaytestFailure&) {
      if (frame > 300) throw;
      game.Frame();
    }
  }
  session.Run(R"(
    until panel PausePanel 5
    tap PausePanel/Dialog/Body/Quit
    until scene UIScene 30
  )");
}

/// The process's memory over 50 trips between the menu and a battle, every frame drawn at 1280 x 720. Memory after 50
/// trips should stay within 5 % of that after 5: what grows with each trip is a leak.
void MenuBattleTrips(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const bool draw = state.range(0) != 0;
  for (auto _ : state) {
    try {
      GameSession session(draw, false);
      const long atStart = ProcessMemoryKb("VmRSS");
      long afterFive = 0;
      for (int trip = 1; trip <= 50; ++trip) {
        Trip(session);
        if (trip == 5) afterFive = ProcessMemoryKb("VmRSS");
      }
      session.GoHome();
      const long afterFifty = ProcessMemoryKb("VmRSS");
      state.counters["start MB"] = double(atStart) / 1024;
      state.counters["after 5 MB"] = double(afterFive) / 1024;
      state.counters["after 50 MB"] = double(afterFifty) / 1024;
      state.counters["growth %"] = afterFive ? 100.0 * double(afterFifty - afterFive) / double(afterFive) : 0;
      state.counters["peak MB"] = double(ProcessMemoryKb("VmHWM")) / 1024;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      return;
    }
  }
}
BENCHMARK(MenuBattleTrips)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

/// Game seconds over wall seconds for a whole first level fought by the playtest's bot from the HUD's first frame to
/// the win, without drawing.
void FightRealTimeFactor(benchmark::State& state) {
  for (auto _ : state) {
    try {
      GameSession session(false, false);
      session.GoHome();
      session.Run("level 1111");
      IntoTheFight(session);
      const double gameStart = session.driver().State()["time"].get<double>();
      const auto wallStart = std::chrono::steady_clock::now();
      session.Run("fight 300");
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
      const double game = session.driver().State()["time"].get<double>() - gameStart;
      state.counters["game s"] = game;
      state.counters["wall s"] = wall;
      state.counters["real-time factor"] = wall > 0 ? game / wall : 0;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      return;
    }
  }
}
BENCHMARK(FightRealTimeFactor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zenth
