/*
 * Covers the arithmetic and choices behind raising a part: the level preview, the worth and order
 * of materials, the plans or ticket for a star, and the limits on chosen cores. The rules take
 * plain numbers, and the preview gets its level costs through a function, so Need can replace the
 * game's tables. Most cases sit on a boundary, such as exactly enough, one short or nothing owned.
 */
#include "game/screens/development/parts_upgrade_rules.h"

#include <map>

#include <gtest/gtest.h>

namespace zenth {
namespace {

namespace rules = parts_upgrade_rules;

// Needs to leave levels 3, 4 and 5: 100, 150, 200; no row for any other level.
int Need(int level) {
  static const std::map<int, int> needs{{3, 100}, {4, 150}, {5, 200}};
  const auto it = needs.find(level);
  // The 0 for a missing row is the signal that stops PreviewLevels.
  return it == needs.end() ? 0 : it->second;
}

TEST(PartLevelPreview, CountsLevelsAndCarriesTheRest) {
  // Stored 120 at level 4: 100 more gives one level and 70 of 200.
  struct Case {
    int stored, added, grade, levels, carried;
    float ratio;
  };
  // Each gained level takes its need off the sum, and the ratio is the rest over the next need.
  // For {20, 230, 3}: 250 - 100 - 150 leaves 0 after two levels.
  const Case cases[] = {
      {120, 0, 4, 0, 120, 0.8f}, {120, 100, 4, 1, 70, 0.35f}, {0, 100, 3, 1, 0, 0.0f},
      {0, 99, 3, 0, 99, 0.99f},  {20, 230, 3, 2, 0, 0.0f},    {0, 0, 3, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    const rules::LevelPreview preview = rules::PreviewLevels(c.stored, c.added, c.grade, Need);
    EXPECT_EQ(preview.upgradeLevel, c.levels) << c.stored << "+" << c.added << " at " << c.grade;
    EXPECT_EQ(preview.totalExpValue, c.carried) << c.stored << "+" << c.added << " at " << c.grade;
    EXPECT_FLOAT_EQ(preview.ratio, c.ratio) << c.stored << "+" << c.added << " at " << c.grade;
  }
}

TEST(PartLevelPreview, ALevelWithoutANeedEndsTheCountInsteadOfLoopingOrDividing) {
  // Level 0 has no exp row, nor has anything past the last row: no level is gained there and the bar is empty.
  const rules::LevelPreview atZero = rules::PreviewLevels(0, 500, 0, Need);
  EXPECT_EQ(atZero.upgradeLevel, 0);
  EXPECT_EQ(atZero.totalExpValue, 500);
  EXPECT_EQ(atZero.ratio, 0);
  // Levels 3, 4 and 5 cost 100 + 150 + 200 = 450; level 6 has no need, so the count stops and the
  // rest is kept.
  const rules::LevelPreview pastTheEnd = rules::PreviewLevels(0, 100000, 3, Need);
  EXPECT_EQ(pastTheEnd.upgradeLevel, 3);
  EXPECT_EQ(pastTheEnd.totalExpValue, 100000 - 450);
  EXPECT_EQ(pastTheEnd.ratio, 0);
  // 0.35f lies slightly below 0.35, so cutting the exact product instead of rounding it would give
  // 34%.
  EXPECT_EQ(rules::PercentText(0.35f), "35%");
}

TEST(PartMaterials, OwnKindGetsAQuarterMoreRoundedDownPerSlot) {
  EXPECT_EQ(rules::SlotExp(100, 1, true), 125);
  EXPECT_EQ(rules::SlotExp(100, 1, false), 100);
  // 50 with the bonus is 62.5, cut to 62 in each slot; rounding after the sum would give 125.
  EXPECT_EQ(rules::SlotExp(50, 1, true) + rules::SlotExp(50, 1, true), 124);
  EXPECT_EQ(rules::OwnMaterialType(2), 1);
  EXPECT_EQ(rules::OwnMaterialType(5), 2);
  EXPECT_EQ(rules::OwnMaterialType(10), 3);
  EXPECT_EQ(rules::OwnMaterialType(11), 0);
  // Both prices fit one jewel per 40, rounded down: 2300 / 40 = 57.5.
  EXPECT_EQ(rules::JewelPrice(2300), 57);
  EXPECT_EQ(rules::JewelPrice(39), 0);
}

TEST(PartMaterials, TheFillTakesAllPowerfulThenOwnTypeThenHigherQuality) {
  // Each pair is type, then quality. The all-powerful one has the lowest quality, so its type must
  // decide.
  const rules::MaterialKind allPowerful{4, 1}, ownLow{1, 1}, ownHigh{1, 3}, otherHigh{2, 5};
  EXPECT_LT(rules::CompareForFill(allPowerful, ownHigh, 1), 0);
  EXPECT_LT(rules::CompareForFill(ownLow, otherHigh, 1), 0);
  EXPECT_LT(rules::CompareForFill(ownHigh, ownLow, 1), 0);
  EXPECT_GT(rules::CompareForFill(otherHigh, ownLow, 1), 0);
}

TEST(PartStar, PlansAllPowerfulPlansOrTheShortageDialog) {
  // Starts at -1 to prove that the call writes 0 even when no all-powerful plans are needed.
  int use = -1;
  EXPECT_EQ(rules::StarPlanRoute(5, 5, 0, use), rules::PlanRoute::Enough);
  EXPECT_EQ(use, 0);
  EXPECT_EQ(rules::StarPlanRoute(3, 5, 2, use), rules::PlanRoute::AllPowerful);
  EXPECT_EQ(use, 2);
  EXPECT_EQ(rules::StarPlanRoute(3, 5, 1, use), rules::PlanRoute::Short);
  // The 2 from the call before must be cleared, or a refused route would still carry plans to
  // spend.
  EXPECT_EQ(use, 0);
}

TEST(PartStar, ATicketThatIsNoLongerOwnedCountsAsNoChoice) {
  EXPECT_EQ(rules::RemouldTicketUse(0, 3, 1, 4), rules::TicketUse::NoTicket);
  EXPECT_EQ(rules::RemouldTicketUse(7043, 0, 1, 4), rules::TicketUse::NoTicket) << "sold after it was chosen";
  // A ticket to star 3 is refused at star 3: it must lead above the present star.
  EXPECT_EQ(rules::RemouldTicketUse(7042, 1, 3, 3), rules::TicketUse::StarTooHigh);
  EXPECT_EQ(rules::RemouldTicketUse(7043, 1, 1, 4), rules::TicketUse::Use);
  EXPECT_EQ(rules::TicketStar(7043), 4);
  EXPECT_EQ(rules::TicketStar(7031), 2);
}

TEST(ExpCores, TheChoiceNeverExceedsWhatIsOwned) {
  EXPECT_EQ(rules::ClampChosen(5, 3), 3) << "cores sold while a choice stood";
  EXPECT_EQ(rules::ClampChosen(-1, 3), 0);
  // The first two numbers are added and the sum is capped by the third: 1 + 2 = 3, while 4 + 3
  // stops at 5.
  EXPECT_EQ(rules::MaxChosen(1, 2, 5), 3);
  EXPECT_EQ(rules::MaxChosen(0, 9, 5), 5);
  EXPECT_EQ(rules::MaxChosen(4, 3, 5), 5);
}

}  // namespace
}  // namespace zenth
