/*
 * Publishes the total fight value as a callback, so it is computed at the moment of each read and
 * is null until player data is loaded.
 */
#include "game/screens/development/chips/chips_playtest.h"

#include "engine/base/json.h"
#include "game/data/data_manager.h"
#include "game/data/mecha_total_property.h"
#include "game/data/player_data.h"
#include "tools/playtest/registry.h"

namespace zenth {

void RegisterChipPlaytest() {
  PlaytestRegistry::AddField("fightValue", []() -> Json {
    if (!PlayerData::Instance().IsLoaded()) return nullptr;
    return DataManager::Instance().GetTotalProperty()->GetFightValue();
  });
}

}  // namespace zenth
