/*
 * Checks the inventory's rules as plain functions of ids and counts: what the prop page lists,
 * which part a plan leads to, and how sell counts are limited.
 */
#include "game/screens/development/inventory/inventory_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

using namespace inventory_rules;

TEST(InventoryRules, ThePropPageListsHeldStacksOfItsKinds) {
  struct Case {
    int id, count;
    bool shown;
  };
  // The kind and the count must both fit: 2001 shows with 1 held and not with 0.
  for (const Case& c :
       {Case{1005, 1, true}, Case{1006, 2, true}, Case{1001, 500, false}, Case{1002, 9, false}, Case{2001, 1, true},
        Case{2001, 0, false}, Case{3011, 4, true}, Case{7011, 1, true}, Case{8001, 1, true}, Case{4011, 3, false},
        Case{5011, 1, false}, Case{6001, 1, false}, Case{9001, 1, false}})
    EXPECT_EQ(ShownOnPropPage(c.id, c.count), c.shown) << c.id << " x" << c.count;
}

TEST(InventoryRules, ThePlanRouteReadsTheMiddleDigitsAsTheMecha) {
  EXPECT_EQ(PartOfPlan(4103).mecha, 10);
  EXPECT_EQ(PartOfPlan(4103).part, 3);
  // Mecha 10 and part 3 join as 10 * 10 + 3.
  EXPECT_EQ(PartOfPlan(4103).PartId(), 103);
  EXPECT_EQ(PartOfPlan(4011).PartId(), 11);
}

TEST(InventoryRules, TextsAndCounts) {
  EXPECT_EQ(CapacityText(17, 500), "容量  17/500");
  EXPECT_EQ(ClampSellCount(5, 3), 3);
  EXPECT_EQ(ClampSellCount(-1, 3), 0);
  // A negative stock still gives 0, never a negative count.
  EXPECT_EQ(ClampSellCount(2, -4), 0);
}

}  // namespace
}  // namespace zenth
