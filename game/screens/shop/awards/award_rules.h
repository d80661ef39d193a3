#pragma once

#include <string>

#include "game/data/ids.h"

namespace zenth {

// The rules of the reward panels, apart from the panels.

/// How the reward panel lays out its visible slots: one centred row below six, else a grid of five a row.
struct AwardLayout {
  bool singleRow = true;
  /// The scale a slot settles at after popping in.
  float scale = 1.5f;
};
AwardLayout AwardLayoutOf(int visibleCount);

/// The missing currency of the shortage dialog; the values are the recharge window's tabs.
ENUM(ReChargeBoxType, Jewel = 0, Coin = 1, End = 2, ZentharToken = 3);

struct ShortageTexts {
  std::string message;
  std::string button;
};
ShortageTexts ShortageTextsOf(ReChargeBoxType type, bool hideAllPayAndGift);

/// Whether the level award panel offers the double-award advert instead of the plain continue. `roll` is a uniform
/// draw in [0, 1]; story levels offer it half of the time.
bool OffersDoubleAward(int levelType, bool isAdDoubleAward, bool isAdVersion, int dayCounter, float roll);

/// The number the level award's analytics event gives: 1 for coins, the count for anything else.
int AwardEventNumber(int propId, int count);

}  // namespace zenth
