/*
 * Pure calculations and choices for the upgrade pages: each result depends on the arguments alone,
 * and the exp need of a level comes in through a callback, so no panel or player data is touched.
 */
#include "game/screens/development/parts_upgrade_rules.h"

#include <cmath>

#include "game/screens/levels/level_rules.h"

namespace zenth::parts_upgrade_rules {

LevelPreview PreviewLevels(int storedExp, int addedExp, int grade, const std::function<int(int)>& needOf) {
  LevelPreview preview;
  int total = storedExp + addedExp;
  int level = grade;
  int need = needOf(level);
  // Testing the need first ends the loop at a level without one; a need of 0 would otherwise be
  // met forever and take nothing off the total. With 50 stored, 200 added and needs of 100, 120
  // and 60, the total runs 250, 150, 30: two levels gained, 30 carried, ratio 0.5.
  while (need > 0 && total >= need) {
    ++preview.upgradeLevel;
    total -= need;
    ++level;
    need = needOf(level);
  }
  preview.totalExpValue = total;
  preview.ratio = need > 0 ? static_cast<float>(total) / static_cast<float>(need) : 0.0f;
  return preview;
}

std::string PercentText(float ratio) { return level_rules::PlainDecimal(ratio * 100) + "%"; }

int SlotExp(int baseExpValue, int count, bool ownKind) {
  const float factor = ownKind ? 1.25f : 1.0f;
  // Rounding comes after the count: base 10, own kind, 3 pieces is 37.5 and gives 37, where
  // rounding each piece would give 36.
  return static_cast<int>(std::floor(static_cast<float>(baseExpValue) * factor * static_cast<float>(count)));
}

int OwnMaterialType(int mechaId) {
  if (mechaId >= 1 && mechaId <= 3) return 1;
  if (mechaId >= 4 && mechaId <= 6) return 2;
  if (mechaId >= 7 && mechaId <= 10) return 3;
  return 0;
}

int CompareForFill(const MaterialKind& a, const MaterialKind& b, int curMaterialType) {
  const bool aAll = a.materialType == 4, bAll = b.materialType == 4;
  if (aAll != bAll) return aAll ? -1 : 1;
  const bool aOwn = a.materialType == curMaterialType, bOwn = b.materialType == curMaterialType;
  if (aOwn != bOwn) return aOwn ? -1 : 1;
  if (a.qualityType != b.qualityType) return a.qualityType > b.qualityType ? -1 : 1;
  return 0;
}

PlanRoute StarPlanRoute(int owned, int needed, int allPowerful, int& use) {
  // Cleared first, so `use` is 0 on the Enough and Short routes. Owning 3 of 5 with 4 all-powerful
  // plans sets it to 2.
  use = 0;
  if (owned >= needed) return PlanRoute::Enough;
  if (owned + allPowerful < needed) return PlanRoute::Short;
  use = needed - owned;
  return PlanRoute::AllPowerful;
}

TicketUse RemouldTicketUse(int chosenTicketId, int ownedCount, int currentStar, int ticketStar) {
  if (chosenTicketId == 0 || ownedCount <= 0) return TicketUse::NoTicket;
  // An equal star is refused too: a ticket for star 3 does nothing for a mecha already at 3.
  if (currentStar >= ticketStar) return TicketUse::StarTooHigh;
  return TicketUse::Use;
}

}  // namespace zenth::parts_upgrade_rules
