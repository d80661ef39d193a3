#include "benchmarks/game_session.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/base/files.h"
#include "engine/base/json.h"

#include "engine/scene/node.h"
#include "game/ui/base_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

/// A grown account whose screens are full: the arena's player, with the inventory's chips, plans and props and a day
/// of missions, merged from the playtests' profiles into a file of its own.
Path GrownProfile() {
  const Path fixtures = Path(ZENTH_SOURCE_DIR) / "tests/play";
  const auto read = [&](std::string_view name) {
    const std::optional<std::string> text = ReadFile(fixtures / name);
    if (!text) throw PlaytestFailure("cannot read the profile " + std::string(name));
    return Json::parse(*text);
  };
  Json profile = read("arena_grown.json");
  const Json inventory = read("inventory_plans.json");
  for (const char* part : {"chipInfo", "propInfo", "mechaPlanInfo"}) profile[part] = inventory[part];
  profile["missionData"] = read("mission_claim.json")["missionData"];
  const Path file =
      std::filesystem::temp_directory_path() / ("zenth-benchmark-profile-" + std::to_string(::getpid()) + ".json");
  WriteFileSafely(file, profile.dump());
  return file;
}

}  // namespace

GameSession::GameSession(bool draw, bool online) {
  PlaytestOptions options;
  options.host.width = 1280;
  options.host.height = 720;
  options.seed = 5;
  options.clock = "2026-03-14 09:30:00";
  options.profile = GrownProfile();
  options.skipGuides = true;
  options.draw = draw;
  playtest = std::make_unique<Playtest>(options);
  playtest->Start();
  std::filesystem::remove(*options.profile);
  if (online) Run("server start");
  Run(R"(
    until scene UIScene 30
    until node HomePanel 20
  )");
  if (online) Run("online login 30");
  // The menu loads its panels one a frame behind the loading screen, and may open offers over the home screen.
  playtest->Wait(1.5f);
  GoHome();
}

GameSession::~GameSession() = default;

void GameSession::Run(std::string_view script) {
  for (const ScriptLine& line : ParseScript(script)) playtest->Execute(line);
}

void GameSession::GoHome() {
  // A menu just loaded opens its first screen once its panels are in.
  playtest->Until("the menu", [] {
    return UIManager::Instance && UIManager::Instance->LoaderFinished() && UIManager::Instance->Top();
  });
  playtest->Wait(0.5f);
  UIManager::Instance->GoHomePanel();
  playtest->Until("the home screen", [] {
    const BasePanel* top = UIManager::Instance ? UIManager::Instance->Top() : nullptr;
    return top && UIManager::Instance->curUIPanelType == PanelType::HomePanel;
  });
  playtest->Wait(0.5f);
}

double GameSession::TimedFrame() {
  const auto start = std::chrono::steady_clock::now();
  playtest->Frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long ProcessMemoryKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return 0;
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

}  // namespace zenth
