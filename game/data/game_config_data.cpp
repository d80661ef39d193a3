/*
 * Binds the configuration record to its asset path, one accessor going through `Get` and the other
 * through `Reload`.
 */
#include "game/data/game_config_data.h"

#include "engine/scene/templates.h"

namespace zenth {

const GameConfigData& GameConfigData::Instance() { return ConfigAsset<GameConfigData>::Get("Config/GameConfigData"); }
const GameConfigData& GameConfigData::RefreshData() {
  return ConfigAsset<GameConfigData>::Reload("Config/GameConfigData");
}

}  // namespace zenth
