#pragma once

#include <string>

namespace zenth {

/// The rules of the inventory and its sale dialogs, apart from the panels so that they can be checked alone.
namespace inventory_rules {

/// Whether the prop page lists an item: the two summon tickets and the cores, materials, tickets and recover items,
/// each only while one is held. Blueprints, chips and boxes have pages of their own.
bool ShownOnPropPage(int propId, int count);

/// The blueprint route's part: the plan id's two middle digits are the mecha, its last digit the part.
struct PlanPart {
  int mecha = 0, part = 0;
  int PartId() const { return mecha * 10 + part; }
};
PlanPart PartOfPlan(int planId);

std::string CapacityText(int current, int max);

/// The sale dialog's count, kept within 0 and the held count.
int ClampSellCount(int count, int held);

}  // namespace inventory_rules
}  // namespace zenth
