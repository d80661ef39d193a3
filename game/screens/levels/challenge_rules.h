#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/mecha_total_property.h"
#include "game/data/profile_json.h"

namespace zenth {

/// The rules of the boss challenge screens, apart from the panels so that they can be checked alone.
namespace challenge_rules {

/// How one rung of the ladder shows, by its position from 0 and the record's next open position from 1.
struct LadderEntry {
  bool locked = false;
  /// Beaten today: shown as done and closed.
  bool beaten = false;
};
LadderEntry LadderEntryState(int index, int unlockLevel, bool tabOpen);

/// The frozen stats of the day are taken afresh when they are missing or empty.
bool NeedsFreshStats(const Nullable<MechaTotalProperty>& today);

/// The rows, by position, whose boss gets a model on the stage: only the bosses reached so far, and one model for
/// each name however many rows share it.
std::vector<int> BossModelRows(const std::vector<std::string>& modelNames, int unlockLevel);

/// The pick entry to tap on Show: the position of the saved id among the owned ones, or none when it is not owned
/// (or, for mechas, already used today).
std::optional<int> ShownPick(const std::vector<int>& ownedIds, int savedId, const std::vector<int>& usedIds = {});

/// The scene of a boss fight: "Scene" and the full level id.
std::string ChallengeSceneName(int uiLevelId);

}  // namespace challenge_rules
}  // namespace zenth
