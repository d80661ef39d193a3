/*
 * Decides what the chip screens may do with the chips they are given, without reading the profile
 * itself. Feed alone changes a chip; the other functions return an answer and leave the records as
 * they were. The one-key plan names a target, the chips it would eat and the exp they give, but
 * removes and feeds nothing.
 */
#include "game/screens/development/chips/chip_rules.h"

#include <algorithm>
#include <string>

#include "game/data/tables.h"

namespace zenth::chip_rules {

bool IsHeld(const Chips& profileChips, const ChipItemDataParam* chip) {
  // Compares addresses, so a different record with equal values does not count as held.
  return chip && std::ranges::any_of(profileChips, [chip](const Chip& held) { return held.get() == chip; });
}

Chips Usable(Chips chips, const ChipData& table) {
  std::erase_if(chips, [&table](const Chip& chip) {
    return !chip || table.LineOf(std::to_string(chip->itemId)) == 0 || chip->level < 0 ||
           chip->level > ChipExpData::maxLevel;
  });
  return chips;
}

std::optional<std::string_view> EquipRefusal(const Chips& equipped, const ChipItemDataParam& chip, int maxCount) {
  if (static_cast<int>(equipped.size()) >= maxCount) return kEquipFull;
  for (const Chip& worn : equipped)
    if (worn && worn->attributeType == chip.attributeType) return kSameAttribute;
  return std::nullopt;
}

int OfferExp(const Chips& eaten, const ChipExpData& exp) {
  int sum = 0;
  for (const Chip& chip : eaten)
    if (chip) sum += exp.GetOfferExp(chip->level, chip->qualityType);
  return sum;
}

void Feed(ChipItemDataParam& target, int gathered, const ChipExpData& exp) {
  target.exp += gathered;
  // The level is looked up from the chip's whole exp, not from the amount just gathered, so the
  // addition must come first.
  target.level = exp.GetLevle(target.exp, target.qualityType);
}

OneKeyPlan PlanOneKeyUpgrade(const Chips& equipped, const Chips& unlockedLoose, const ChipExpData& exp) {
  OneKeyPlan plan;
  if (equipped.empty()) {
    plan.refusal = kNothingEquipped;
    return plan;
  }
  for (const Chip& chip : equipped)
    if (chip && (!plan.target || chip->level < plan.target->level)) plan.target = chip;
  // If the lowest worn chip is at the top level, so are the others. A list of nothing but null
  // entries ends here too.
  if (!plan.target || plan.target->level >= ChipExpData::maxLevel) {
    plan.refusal = kAllAtTop;
    return plan;
  }
  if (unlockedLoose.empty()) {
    plan.refusal = kNoFeed;
    return plan;
  }
  const int need = exp.GetUpgradeNeedExp(plan.target->qualityType, plan.target->level + 1);
  for (const Chip& chip : unlockedLoose) {
    if (!chip || chip == plan.target) continue;
    plan.gathered += exp.GetOfferExp(chip->level, chip->qualityType);
    plan.eaten.push_back(chip);
    // Tested after the chip is added, so the last one may overshoot: with a need of 100 and chips
    // worth 40 each, three are eaten for 120.
    if (plan.gathered >= need) break;
  }
  return plan;
}

Chips CombineFeed(const Chips& package, const ChipItemDataParam* chosen) {
  Chips feed;
  for (const Chip& chip : package)
    if (chip && !chip->isLock && chip.get() != chosen) feed.push_back(chip);
  return feed;
}

int PickByWeight(const std::vector<int>& weights, int r) {
  if (weights.empty()) return -1;
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // With weights 10, 20 and 70, an r of 10 picks index 0, 11 to 30 pick 1, and 31 upward picks
    // 2.
    sum += weights[i];
    if (sum >= r) return static_cast<int>(i);
  }
  return static_cast<int>(weights.size()) - 1;
}

int ChipId(int attribute, ChipQualityType quality) { return 5000 + attribute * 10 + ToInt(quality); }

bool CanExplore(int mechaGrade, int coin) { return mechaGrade > 99 && coin > 99999; }

QuickEquip OfferFor(const Chips& equipped, const ChipItemDataParam& chip) {
  bool covered = false;
  for (const Chip& worn : equipped) {
    if (!worn || worn->attributeType != chip.attributeType) continue;
    // A worn chip of equal or better quality does not end the search, as a later one of the same
    // attribute may still be lower.
    if (ToInt(worn->qualityType) < ToInt(chip.qualityType)) return {QuickEquip::Replace, worn};
    covered = true;
  }
  return {covered ? QuickEquip::None : QuickEquip::Equip, nullptr};
}

float ContentLength(int count, int perRow, float rowLength, bool roundUp) {
  if (count <= 0 || perRow <= 0) return 0;
  // For 15 items at 7 per row, rounding up gives 3 rows and rounding down gives 2.
  const int rows = roundUp ? (count + perRow - 1) / perRow : count / perRow;
  return static_cast<float>(rows) * rowLength;
}

float ExpShare(int exp, int need) {
  if (need <= 0) return 0;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f);
}

int FrameQuality(ChipQualityType quality) {
  switch (quality) {
    case ChipQualityType::Common:
      return 1;
    case ChipQualityType::Rare:
      return 3;
    case ChipQualityType::Epic:
      return 4;
    case ChipQualityType::Legendary:
      return 5;
  }
  // Reached only by a value outside the cases above.
  return 1;
}

}  // namespace zenth::chip_rules
