/*
 * Lets the playtest driver read which panel is on top and enter a level by its id. The command
 * goes through the real level information panel: it sets the profile's level, shows the panel,
 * presses its start handler and waits for the scene to become active. Bad input and missing
 * preconditions end in a PlaytestFailure.
 */
#include "game/screens/levels/level_playtest.h"

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/screens/levels/level_information_panel.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

Json TopPanelName() {
  const PanelManagerBase* manager = nullptr;
  // The menu's manager is preferred and the battle's is the fallback; with neither, or with no
  // panel open, the field is null.
  if (UIManager::Instance)
    manager = UIManager::Instance.get();
  else if (GameUIManager::Instance)
    manager = GameUIManager::Instance.get();
  const BasePanel* top = manager ? manager->Top() : nullptr;
  if (!top) return nullptr;
  return std::string(EnumName(top->selfPanelType));
}

/// "level 1111": type, difficulty, chapter and level digits of a full level id.
void EnterLevel(PlaytestDriver& driver, std::span<const std::string> words) {
  if (words.size() != 1) throw PlaytestFailure("usage: level ID");
  int id = 0;
  try {
    id = std::stoi(words[0]);
  } catch (const std::exception&) {
    throw PlaytestFailure(fmt::format("level: \"{}\" is no level id", words[0]));
  }
  if (id < 1000 || id > 9999) throw PlaytestFailure(fmt::format("level: {} is no full level id", id));
  if (!UIManager::Instance || !StoryLevelInformationPanel::Instance)
    throw PlaytestFailure("level: the menu's level information panel is not loaded");
  PlayerData& data = PlayerData::Instance();
  // The id is split by decimal digits: 1214 is type 1, difficulty 2, chapter 1, level 4.
  data.SetCurLevelType(id / 1000);
  data.SetCurDifficulty(id / 100 % 10);
  data.SetCurChapterId(id / 10 % 10);
  data.SetCurLevelId(id % 10);
  StoryLevelInformationPanel& panel = *StoryLevelInformationPanel::Instance;
  panel.InitData(data.CurLevelType(), data.CurDifficulty(), data.CurChapterId(), data.CurLevelId());
  UIManager::Instance->ShowPanel(PanelType::LevelInformationPanel, PanelPopUpState::UnPopUp);
  driver.Frame();
  // The cost aside: the stamina is given back as soon as the start button has taken it.
  const int stamina = data.Vitality();
  // Raised only as far as the start handler's check needs: with 3 stamina and a cost of 5 it
  // becomes 5, the start leaves 0, and 3 is put back. The cost is valid here because the panel's
  // Show has set it.
  data.SetVitality(std::max(stamina, panel.vitalityConsume));
  panel.OnStartBattleButtonClick();
  data.SetVitality(stamina);
  const std::string scene = fmt::format("Scene{}", data.FullSceneLevelId());
  if (!Scenes::Exists(scene)) throw PlaytestFailure(fmt::format("level: the game has no scene {} yet", scene));
  driver.Until(
      fmt::format("the scene {}", scene), [scene] { return Scenes::ActiveName() == scene; }, 30);
}

}  // namespace

void RegisterLevelPlaytest() {
  PlaytestRegistry::AddField("panel", TopPanelName);
  PlaytestRegistry::AddCommand("level", "level ID", EnterLevel);
}

}  // namespace zenth
