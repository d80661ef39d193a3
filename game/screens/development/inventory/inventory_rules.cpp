/*
 * Small pure rules for the inventory that decode item ids by their digits and keep a sale count in
 * range.
 */
#include "game/screens/development/inventory/inventory_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace zenth::inventory_rules {

// The thousands give the kind. Kind 1 is listed only when the id ends in 5 or 6, so 1005 is shown
// and 1004 is not.
bool ShownOnPropPage(int propId, int count) {
  if (count < 1) return false;
  switch (propId / 1000) {
    case 1:
      return propId % 10 == 5 || propId % 10 == 6;
    case 2:
    case 3:
    case 7:
    case 8:
      return true;
    default:
      return false;
  }
}

// Plan 12034 gives 34 after the remainder, so mecha 3, part 4 and PartId 34.
PlanPart PartOfPlan(int planId) { return {(planId % 1000) / 10, planId % 10}; }

std::string CapacityText(int current, int max) { return fmt::format("容量  {}/{}", current, max); }

// The inner max keeps the upper bound at 0 or above, because std::clamp needs its bounds in order.
int ClampSellCount(int count, int held) { return std::clamp(count, 0, std::max(held, 0)); }

}  // namespace zenth::inventory_rules
