#pragma once

#include <string>

#include "engine/scene/reflect.h"

namespace zenth {

/// The game's switches in the configuration asset "Config/GameConfigData".
struct GameConfigData {
  /// Multiplies the hit points of both fighters in the arena.
  float pvpHPMulti = 20;
  /// False opens every tab of the chapter screen.
  bool isLimitLevel = true;
  /// The password under which the balances are held in memory.
  std::string currencyPassWord;

  /// Read on first use. Throws `ContentError` when the asset is missing or malformed.
  static const GameConfigData& Instance();
  static const GameConfigData& RefreshData();

  RECORD(GameConfigData, FIELDS(pvpHPMulti, isLimitLevel, currencyPassWord));
};

// The named values of a monster (`ExtraConfigData`) belong to the monster configuration, beside the monster tables.

}  // namespace zenth
