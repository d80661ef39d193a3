#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zenth {

/// The arithmetic of the part upgrade pages, the ticket panels and the exp cores, apart from the panels.
namespace parts_upgrade_rules {

/// What a part would reach with the exp of the placed materials.
struct LevelPreview {
  /// Levels gained.
  int upgradeLevel = 0;
  /// Exp carried into the last level reached.
  int totalExpValue = 0;
  /// The share of that level's need that the carried exp fills; 0 where a level has no need.
  float ratio = 0;
};
/// `needOf(level)` is the exp needed to leave a level. A level whose need is 0 or less (no exp row: level 0, or
/// past the last row) ends the count: nothing is divided by it.
LevelPreview PreviewLevels(int storedExp, int addedExp, int grade, const std::function<int(int)>& needOf);
/// The bar's percentage text, the ratio times 100 as a plain decimal: "80%", "35%", "12.5%".
std::string PercentText(float ratio);

/// The exp one slot of a material gives: its base, times 1.25 for the mecha's own kind, rounded down per slot.
int SlotExp(int baseExpValue, int count, bool ownKind);
/// The mecha's own kind of material by its id: 1..3 strength, 4..6 agility, 7..10 energy, 0 for any other.
int OwnMaterialType(int mechaId);
/// The jewel price of an upgrade: a fortieth of the coin price, rounded down.
constexpr int JewelPrice(int coinPrice) { return coinPrice / 40; }

/// One kind of material for the one-button fill.
struct MaterialKind {
  int materialType = 0, qualityType = 0;
};
/// Below 0 when `a` goes in first: the all-powerful material, then the mecha's own type, then the higher quality.
int CompareForFill(const MaterialKind& a, const MaterialKind& b, int curMaterialType);

/// How a breakthrough with plans goes.
enum class PlanRoute { Enough, AllPowerful, Short };
/// `use` is the number of all-powerful plans that make up the shortfall on the `AllPowerful` route.
PlanRoute StarPlanRoute(int owned, int needed, int allPowerful, int& use);

/// How the use of a remould ticket goes.
enum class TicketUse { NoTicket, StarTooHigh, Use };
/// A chosen ticket of which none is owned any more counts as no ticket.
TicketUse RemouldTicketUse(int chosenTicketId, int ownedCount, int currentStar, int ticketStar);
/// The star a ticket id gives: its last digit + 1.
constexpr int TicketStar(int ticketId) { return ticketId % 10 + 1; }

/// The exp cores an entry keeps chosen after its owned count was read again: never more than it owns.
constexpr int ClampChosen(int chosen, int owned) { return chosen < 0 ? 0 : chosen > owned ? owned : chosen; }
/// The entry's chosen count after the maximum button: what fits below the cap, at most what it owns.
constexpr int MaxChosen(int chosen, int capacity, int owned) {
  return capacity < owned ? ClampChosen(chosen + capacity, owned) : owned;
}

}  // namespace parts_upgrade_rules
}  // namespace zenth
