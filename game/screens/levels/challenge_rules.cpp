/*
 * Pure rules for the boss ladder: they work on the positions, names and ids passed in and touch no
 * panel or profile, so the caller has to apply the results.
 */
#include "game/screens/levels/challenge_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace zenth::challenge_rules {

// With unlockLevel 3 and the tab open, indexes 0 and 1 are beaten, 2 is the open rung and 3 onward
// is locked; a closed tab locks them all.
LadderEntry LadderEntryState(int index, int unlockLevel, bool tabOpen) {
  return {index >= unlockLevel || !tabOpen, index < unlockLevel - 1};
}

bool NeedsFreshStats(const Nullable<MechaTotalProperty>& today) { return !today || today->Hp <= 1; }

std::vector<int> BossModelRows(const std::vector<std::string>& modelNames, int unlockLevel) {
  std::vector<int> rows;
  std::vector<std::string> seen;
  for (int i = 0; i < static_cast<int>(modelNames.size()) && i < unlockLevel; ++i) {
    if (std::ranges::find(seen, modelNames[i]) != seen.end()) continue;
    seen.push_back(modelNames[i]);
    rows.push_back(i);
  }
  return rows;
}

std::optional<int> ShownPick(const std::vector<int>& ownedIds, int savedId, const std::vector<int>& usedIds) {
  if (std::ranges::find(usedIds, savedId) != usedIds.end()) return std::nullopt;
  const auto found = std::ranges::find(ownedIds, savedId);
  if (found == ownedIds.end()) return std::nullopt;
  return static_cast<int>(found - ownedIds.begin());
}

std::string ChallengeSceneName(int uiLevelId) { return fmt::format("Scene{}", uiLevelId); }

}  // namespace zenth::challenge_rules
