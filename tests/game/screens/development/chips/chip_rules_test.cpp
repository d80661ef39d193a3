/*
 * Checks the chip rules on chips built in memory, without opening any screen. MakeChip supplies
 * chips with chosen attribute, quality, level and wearer, and Exp() supplies the experience table,
 * so the expected totals depend on its rows. The cases cover refusals and their order, one-key
 * feeding, levelling, weighted draws, equip offers and list sizes. Chips are shared pointers, and
 * several checks compare the pointer itself, so two chips with equal fields still count as
 * different.
 */
#include "game/screens/development/chips/chip_rules.h"

#include <gtest/gtest.h>

#include "game/data/tables.h"

namespace zenth {
namespace {

using namespace chip_rules;

// The item id is derived from attribute and quality, so the two cannot disagree with it. In these
// tests worn chips get mecha 1, while loose ones keep the default -1.
Chip MakeChip(ChipPropertyType attribute, ChipQualityType quality, int level = 0, int mecha = -1, bool locked = false) {
  auto chip = std::make_shared<ChipItemDataParam>();
  chip->itemId = ChipId(ToInt(attribute), quality);
  chip->attributeType = attribute;
  chip->qualityType = quality;
  chip->level = level;
  chip->mechaId = mecha;
  chip->isLock = locked;
  return chip;
}

const ChipExpData& Exp() { return ChipExpData::Instance(); }

TEST(ChipRules, TheCountIsJudgedBeforeTheAttribute) {
  Chips worn;
  for (int attribute = 1; attribute <= 8; ++attribute)
    worn.push_back(MakeChip(static_cast<ChipPropertyType>(attribute), ChipQualityType::Common, 0, 1));
  const Chip hp = MakeChip(ChipPropertyType::HP, ChipQualityType::Rare);
  // All eight attributes are worn, HP among them, so both refusals apply here and the full count
  // has to win.
  EXPECT_EQ(EquipRefusal(worn, *hp, 8), kEquipFull);
  worn.resize(3);
  EXPECT_EQ(EquipRefusal(worn, *hp, 8), kSameAttribute);
  // Dropping the first chip removes the worn HP one, and with two left neither reason holds.
  worn.erase(worn.begin());
  EXPECT_EQ(EquipRefusal(worn, *hp, 8), std::nullopt);
}

TEST(ChipRules, OneKeyUpgradeFeedsTheFirstWeakestUntilItsNextLevel) {
  const Chip a = MakeChip(ChipPropertyType::HP, ChipQualityType::Common, 2, 1);
  const Chip b = MakeChip(ChipPropertyType::ATK, ChipQualityType::Common, 1, 1);
  const Chip c = MakeChip(ChipPropertyType::Hit, ChipQualityType::Common, 1, 1);
  Chips loose;
  for (int i = 0; i < 10; ++i) loose.push_back(MakeChip(ChipPropertyType::Dodge, ChipQualityType::Common));
  // Levels are 2, 1 and 1, so b and c tie as weakest and the earlier one is taken.
  const OneKeyPlan plan = PlanOneKeyUpgrade({a, b, c}, loose, Exp());
  ASSERT_FALSE(plan.refusal);
  EXPECT_EQ(plan.target, b);
  // Level 2 of a Common chip needs the cells of rows 1 and 2, 32 + 51; a level-0 Common chip gives 20 / 2.
  const int need = Exp().GetUpgradeNeedExp(ChipQualityType::Common, 2);
  // Pins the table value the next counts rest on. A changed table stops the test here instead of
  // failing further down with a confusing number.
  ASSERT_EQ(need, 83);
  // Eight chips give 80, still below 83, so a ninth is eaten and the total overshoots to 90.
  EXPECT_EQ(plan.eaten.size(), 9u);
  EXPECT_EQ(plan.gathered, 90);
  // Short of the need, every loose chip is eaten; at least one always is.
  EXPECT_EQ(PlanOneKeyUpgrade({a}, Chips(loose.begin(), loose.begin() + 2), Exp()).eaten.size(), 2u);
  const Chip big = MakeChip(ChipPropertyType::Dodge, ChipQualityType::Legendary, 9);
  // The big chip covers the need alone, so the small one behind it is left.
  EXPECT_EQ(PlanOneKeyUpgrade({b}, {big, loose[0]}, Exp()).eaten.size(), 1u);
}

TEST(ChipRules, OneKeyUpgradeRefusesInItsOrder) {
  const Chip top = MakeChip(ChipPropertyType::HP, ChipQualityType::Epic, 9, 1);
  const Chip loose = MakeChip(ChipPropertyType::ATK, ChipQualityType::Common);
  EXPECT_EQ(PlanOneKeyUpgrade({}, {}, Exp()).refusal, kNothingEquipped);
  // The feed list is empty too, yet the top level is reported first. In the next check one worn
  // chip can still rise, and only then is the missing feed the reason.
  EXPECT_EQ(PlanOneKeyUpgrade({top}, {}, Exp()).refusal, kAllAtTop);
  EXPECT_EQ(PlanOneKeyUpgrade({top, MakeChip(ChipPropertyType::ATK, ChipQualityType::Rare, 3, 1)}, {}, Exp()).refusal,
            kNoFeed);
  EXPECT_EQ(PlanOneKeyUpgrade({top}, {loose}, Exp()).refusal, kAllAtTop);
}

TEST(ChipRules, FeedingCarriesOverLevelsAndTheCombineSparesLockedAndChosen) {
  ChipItemDataParam chip;
  chip.qualityType = ChipQualityType::Common;
  // The level compares the total with single cells: 51 reaches row 2's cell, so level 2 at once.
  Feed(chip, 51, Exp());
  EXPECT_EQ(chip.level, 2);
  // Levelling does not subtract from exp: it stays the running total.
  EXPECT_EQ(chip.exp, 51);
  Feed(chip, 1'000'000, Exp());
  // A huge amount stops at level 9.
  EXPECT_EQ(chip.level, 9);

  const Chip chosen = MakeChip(ChipPropertyType::HP, ChipQualityType::Rare);
  const Chip locked = MakeChip(ChipPropertyType::ATK, ChipQualityType::Common, 0, -1, true);
  const Chip free1 = MakeChip(ChipPropertyType::Hit, ChipQualityType::Common);
  const Chip free2 = MakeChip(ChipPropertyType::Hit, ChipQualityType::Epic, 3);
  // The chosen chip is left out by address, the locked one by its flag, and the rest keep their
  // order.
  EXPECT_EQ(CombineFeed({free1, chosen, locked, free2}, chosen.get()), (Chips{free1, free2}));
  // The level-0 Common chip offers 10 and the level-3 Epic one 90, half of its 180, so the sum is
  // 100.
  EXPECT_EQ(OfferExp({free1, free2}, Exp()), 10 + 180 / 2);
  EXPECT_TRUE(CombineFeed({chosen}, chosen.get()).empty());
}

TEST(ChipRules, DrawsTakeTheFirstRunningSumThatReachesR) {
  // A first weight of 0 still wins a draw of 0.
  EXPECT_EQ(PickByWeight({0, 50, 50}, 0), 0);
  EXPECT_EQ(PickByWeight({0, 50, 50}, 1), 1);
  // The running sums are 80 and 100: a draw of 80 still reaches the first, 81 needs the second. A
  // draw past the total falls to the last index, and an empty list gives -1.
  EXPECT_EQ(PickByWeight({80, 20}, 80), 0);
  EXPECT_EQ(PickByWeight({80, 20}, 81), 1);
  EXPECT_EQ(PickByWeight({80, 20}, 500), 1);
  EXPECT_EQ(PickByWeight({}, 0), -1);
  // Both ids fit 5000 + attribute * 10 + quality, with Epic as 3 and Common as 1.
  EXPECT_EQ(ChipId(1, ChipQualityType::Epic), 5013);
  EXPECT_EQ(ChipId(8, ChipQualityType::Common), 5081);
}

TEST(ChipRules, TheNewChipsOffer) {
  const Chip hpRare = MakeChip(ChipPropertyType::HP, ChipQualityType::Rare, 0, 1);
  const Chip atk = MakeChip(ChipPropertyType::ATK, ChipQualityType::Epic, 0, 1);
  EXPECT_EQ(OfferFor({hpRare, atk}, *MakeChip(ChipPropertyType::Hit, ChipQualityType::Common)).kind, QuickEquip::Equip);
  // Equal quality is not enough to replace a worn chip, and neither is a lower one, as the next
  // check shows.
  EXPECT_EQ(OfferFor({hpRare, atk}, *MakeChip(ChipPropertyType::HP, ChipQualityType::Rare)).kind, QuickEquip::None);
  EXPECT_EQ(OfferFor({hpRare, atk}, *MakeChip(ChipPropertyType::ATK, ChipQualityType::Rare)).kind, QuickEquip::None);
  // The matching chip stands second here, so the offer has to find it by attribute, not by
  // position.
  const QuickEquip replace = OfferFor({atk, hpRare}, *MakeChip(ChipPropertyType::HP, ChipQualityType::Legendary));
  EXPECT_EQ(replace.kind, QuickEquip::Replace);
  EXPECT_EQ(replace.replaced, hpRare);
}

TEST(ChipRules, TheRedDotAndTheLists) {
  // Both limits must be met: 100 for the first number and 100000 for the second.
  EXPECT_FALSE(CanExplore(100, 99999));
  EXPECT_TRUE(CanExplore(100, 100000));
  EXPECT_FALSE(CanExplore(99, 10'000'000));
  struct Case {
    int count, perRow;
    float row;
    bool up;
    float length;
  };
  // With up set, a started row counts whole: 9 items at 8 per row make 2 rows, 250. Without it
  // only full rows count: 9 at 5 per row make 1, 210.
  for (const Case& c : {Case{0, 8, 125, true, 0}, Case{8, 8, 125, true, 125}, Case{9, 8, 125, true, 250},
                        Case{7, 7, 140, true, 140}, Case{8, 7, 140, true, 280}, Case{4, 5, 210, false, 0},
                        Case{9, 5, 210, false, 210}, Case{12, 5, 210, false, 420}, Case{7, 5, 200, false, 200}})
    EXPECT_FLOAT_EQ(ContentLength(c.count, c.perRow, c.row, c.up), c.length) << c.count << " by " << c.perRow;
  // A need of 0 gives an empty bar instead of a division by zero, and a surplus is cut to 1.
  EXPECT_FLOAT_EQ(ExpShare(5, 0), 0);
  EXPECT_FLOAT_EQ(ExpShare(5, 10), 0.5f);
  EXPECT_FLOAT_EQ(ExpShare(50, 10), 1);
}

TEST(ChipRules, ARecordIsHeldOnlyWhileInTheList) {
  const Chip a = MakeChip(ChipPropertyType::HP, ChipQualityType::Common);
  const Chip b = MakeChip(ChipPropertyType::HP, ChipQualityType::Common);
  EXPECT_TRUE(IsHeld({a}, a.get()));
  // Both chips have the same fields, so this passes only when the address is compared.
  EXPECT_FALSE(IsHeld({a}, b.get()));
  EXPECT_FALSE(IsHeld({a}, nullptr));
}

}  // namespace
}  // namespace zenth
