/*
 * Checks the preview of trading all-purpose blueprints for those of one part, along with the count
 * parser and two small helpers, with no screen involved.
 */
#include "game/screens/development/blueprints/blueprint_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

using namespace blueprint_rules;

// Besides the expected numbers it checks the balance after each step: with 3 and 2 owned and 2
// selected, 1 + 2 = 3 and 4 - 2 = 2.
void ExpectNumbers(const PlanExchange& e, int app, int cur, int select) {
  EXPECT_EQ(e.app, app);
  EXPECT_EQ(e.cur, cur);
  EXPECT_EQ(e.select, select);
  // The preview never makes or loses a blueprint.
  EXPECT_EQ(e.app + e.select, e.ownedAllPowerful);
  EXPECT_EQ(e.cur - e.select, e.ownedPart);
}

TEST(BlueprintRules, ExchangeButtons) {
  PlanExchange e(3, 2);
  ExpectNumbers(e, 3, 2, 0);
  // Nothing is selected yet, so Reduce stays at zero instead of going negative.
  e.Reduce();
  ExpectNumbers(e, 3, 2, 0);
  e.Add();
  e.Add();
  ExpectNumbers(e, 1, 4, 2);
  e.Max();
  ExpectNumbers(e, 0, 5, 3);
  e.Add();
  ExpectNumbers(e, 0, 5, 3);
  e.Reset();
  ExpectNumbers(e, 3, 2, 0);
}

TEST(BlueprintRules, TypedCountsExchangeAtMostWhatIsOwned) {
  PlanExchange e(3, 2);
  // Choose sets the selection and does not add to it: 10 is cut to the 3 owned, and a later 2
  // brings it down again.
  e.Choose(10);
  ExpectNumbers(e, 0, 5, 3);
  e.Choose(3);
  ExpectNumbers(e, 0, 5, 3);
  e.Choose(2);
  ExpectNumbers(e, 1, 4, 2);
}

TEST(BlueprintRules, OnlyWholeNumbersAboveZeroAreCounts) {
  // Spaces around the number and a plus sign are accepted; the upper end is the largest 32-bit
  // signed integer, and one more is refused.
  for (const char* good : {"1", " 12 ", "+5", "2147483647"}) EXPECT_TRUE(IsNumberic(good)) << good;
  for (const char* bad : {"", "0", "-3", "abc", "1.5", "2147483648", "3x", "+"}) EXPECT_FALSE(IsNumberic(bad)) << bad;
}

TEST(BlueprintRules, EventTextAndScrollLength) {
  EXPECT_EQ(ExchangeEventText(2, 3, 5), "23*5");
  // Seven items need one length of 190, while four need no scrolling.
  EXPECT_FLOAT_EQ(ScrollLength(7, 190), 190);
  EXPECT_FLOAT_EQ(ScrollLength(4, 190), 0);
}

}  // namespace
}  // namespace zenth
