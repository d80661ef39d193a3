/*
 * Measures the menu's screens one by one in a single running game. At start-up the table of
 * screens becomes one benchmark per entry; each run goes back to the home screen, plays the
 * entry's taps, waits for the wanted panel to be on top and only then times frames. The session is
 * shared, so a run begins on whatever screen the one before it left.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "benchmarks/game_session.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/ui/base_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

/// A main screen of the menu and the taps that open it from the home screen.
struct MenuScreen {
  const char* name;
  PanelType panel;
  // Playtest commands, one a line, that assume the home screen. Where a tap needs a panel that an
  // earlier tap opens, an "until panel" line stands between them.
  const char* taps;
};

const MenuScreen kScreens[] = {
    {"Home", PanelType::HomePanel, ""},
    {"Chapters", PanelType::ChapterPanel, "tap LevelButton"},
    {"Levels", PanelType::StoryLevelPanel, "tap LevelButton\nuntil panel ChapterPanel 5\ntap Chapters/Chapter1"},
    {"LevelInformation", PanelType::LevelInformationPanel,
     "tap LevelButton\nuntil panel ChapterPanel 5\ntap Chapters/Chapter1\nuntil panel StoryLevelPanel 5\n"
     "tap Info/Enter"},
    {"Mecha", PanelType::MechaPanel, "tap bottomContent/Mecha"},
    {"Hero", PanelType::CharacterPanel, "tap bottomContent/Character"},
    {"Inventory", PanelType::KnapsackPanel, "tap bottomContent/Knapsack"},
    {"Chips", PanelType::EquipChipPanel,
     "tap bottomContent/Knapsack\nuntil panel KnapsackPanel 5\ntap ChipTabItem\nwait 0.5\ntap ChipPage/Normal/Manage"},
    {"Shop", PanelType::ShopPanel, "tap bottomContent/Store"},
    {"Missions", PanelType::MissionPanel, "tap bottomContent/Achievement"},
    {"Arena", PanelType::PvpPanel,
     "tap LevelButton\nuntil panel ChapterPanel 5\nwait 0.5\ntap PVPTabItem\nwait 0.5\ntap PVP/EnterPvp"},
    {"Sign-in", PanelType::SignPanel, "tap Sign"},
    {"Activities", PanelType::ActivityPanel, "tap Activity"},
    {"Mail", PanelType::MailBoxPanel, "tap Mail"},
    {"Ranking", PanelType::RankPanel, "tap Rank"},
};

/// One game for every screen: the menu is loaded once, as the game loads it after the logo.
GameSession* Session(std::string& error) {
  // The static is initialised once, and a failure counts as initialised: the null is kept and the
  // start is not tried again. Only that first call writes `error`, so later screens report the
  // text their caller put there beforehand.
  static GameSession* session = [&]() -> GameSession* {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
      return new GameSession(true, true);
    } catch (const std::exception& failure) {
      error = failure.what();
      return nullptr;
    }
  }();
  return session;
}

/// A screen drawn at 1280 x 720 and shown, as the window shows it, from half a second after its opening on.
void MenuScreenDrawn(benchmark::State& state, const MenuScreen& screen) {
  std::string error = "the game did not reach its home screen";
  GameSession* session = Session(error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  try {
    // Needed even after a failed run, which may have stopped halfway through its taps; it also
    // lets a filter pick screens in any combination.
    session->GoHome();
    session->Run(screen.taps);
    session->driver().Until(
        EnumName(screen.panel),
        [&] {
          // Looked up afresh at each check, since the manager or its top panel may be null while
          // screens change.
          const UIManager* menu = UIManager::Instance.get();
          const BasePanel* top = menu ? menu->Top() : nullptr;
          return top && top->selfPanelType == screen.panel;
        },
        10);
    session->driver().Wait(0.5f);
    // To see what was measured.
    if (const char* folder = std::getenv("ZENTH_BENCHMARK_SHOTS")) {
      // Taken before the timed loop, so saving the picture does not count. With the folder
      // /tmp/shots the shop goes to /tmp/shots/Shop.png.
      session->Run(fmt::format("shot \"{}/{}.png\"", folder, screen.name));
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  std::vector<double> frames;
  try {
    for (auto _ : state) frames.push_back(session->TimedFrame());
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  state.counters["mean ms"] = Mean(frames);
  // With 300 frames this is the sorted time at index 285, so 14 frames were as slow or slower.
  state.counters["p95 ms"] = Percentile(frames, 0.95);
  if (const Renderer* renderer = Renderer::Current()) {
    state.counters["draw calls"] = renderer->stats().drawCalls;
    state.counters["triangles"] = renderer->stats().triangles;
    state.counters["flat Mpx"] = renderer->stats().flatPixels / 1e6;
  }
  state.counters["resident MB"] = double(ProcessMemoryKb("VmRSS")) / 1024;
}

// Initialising this constant does the registering, before main runs the benchmarks; its value is
// not used. The names take the form MenuScreenDrawn/Shop.
const bool registered = [] {
  for (const MenuScreen& screen : kScreens) {
    benchmark::RegisterBenchmark((std::string("MenuScreenDrawn/") + screen.name).c_str(), MenuScreenDrawn, screen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(300);
  }
  return true;
}();

}  // namespace
}  // namespace zenth
