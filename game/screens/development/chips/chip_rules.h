#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/ids.h"
#include "game/data/profile.h"

namespace zenth {

class ChipData;
class ChipExpData;

/// The arithmetic of the chip screens, apart from the panels so that it can be checked alone: who may be worn, who
/// is eaten and what that gives, what an exploration draws, what a new chip offers, how long the lists scroll.
namespace chip_rules {

using Chip = std::shared_ptr<ChipItemDataParam>;
using Chips = std::vector<Chip>;

inline constexpr std::string_view kNoSelection = "没有选中的芯片了！";
inline constexpr std::string_view kEquipFull = "已经装备上限！";
inline constexpr std::string_view kSameAttribute = "不能装备相同类型的芯片！";
inline constexpr std::string_view kNothingEquipped = "请先装备芯片哦。";
inline constexpr std::string_view kAllAtTop = "已装备的芯片全都升到最高级了哦。";
inline constexpr std::string_view kNoFeed = "缺乏升级材料，请先探索哦。";
inline constexpr std::string_view kNothingToFeed = "没有可以升级的芯片了！";
inline constexpr std::string_view kEquipOffer = "新获得的芯片类型尚未装配, 是否快速装配!";
inline constexpr std::string_view kReplaceOffer =
    "获得了更高品质的芯片, 是否快速替换！(已升级的芯片经验值可给更高级的芯片)";

/// Whether the record is still one of the profile's: a cell may outlive the chip it shows (sold, eaten, replaced).
bool IsHeld(const Chips& profileChips, const ChipItemDataParam* chip);

/// The chips that the chip table has, at a level its exp rows reach. The others (a damaged profile's, or one from
/// tables that had more chips) are kept in the profile but neither shown nor eaten, as they add nothing to a mecha.
Chips Usable(Chips chips, const ChipData& table);

/// Why a loose chip may not be put on a mecha that wears `equipped`; the count is judged before the attribute.
std::optional<std::string_view> EquipRefusal(const Chips& equipped, const ChipItemDataParam& chip, int maxCount);

/// The exp the chips give when eaten.
int OfferExp(const Chips& eaten, const ChipExpData& exp);
/// Adds the exp to the target and sets its level from the new total.
void Feed(ChipItemDataParam& target, int gathered, const ChipExpData& exp);

/// The one-key upgrade: the weakest worn chip (first of equal levels) and the loose chips it eats, in order, until
/// the exp of its next level is gathered; at least one, all of them when they do not reach it.
struct OneKeyPlan {
  std::optional<std::string_view> refusal;
  Chip target;
  Chips eaten;
  int gathered = 0;
};
OneKeyPlan PlanOneKeyUpgrade(const Chips& equipped, const Chips& unlockedLoose, const ChipExpData& exp);

/// The combine: every unlocked chip of the package but the chosen one.
Chips CombineFeed(const Chips& package, const ChipItemDataParam* chosen);

/// The first index whose running sum of weights is at least `r`; the last index when none is; -1 without weights.
int PickByWeight(const std::vector<int>& weights, int r);
/// The chip id of an attribute (1..8) and a quality: 5, 0, the attribute and the quality value.
int ChipId(int attribute, ChipQualityType quality);

/// The chip red dot: a mecha level of 100 and 100000 coins.
bool CanExplore(int mechaGrade, int coin);

/// What a new chip offers the current mecha: to fill its empty attribute, or to replace the first worn chip of its
/// attribute that is of a lower quality.
struct QuickEquip {
  enum Kind { None, Equip, Replace } kind = None;
  Chip replaced;
};
QuickEquip OfferFor(const Chips& equipped, const ChipItemDataParam& chip);

/// A list's scroll length: whole rows, the last one counted when `roundUp`, else only full rows.
float ContentLength(int count, int perRow, float rowLength, bool roundUp);

/// The exp bar's share, 0..1; an empty bar for a need of 0 or less.
float ExpShare(int exp, int need);

/// The kit's quality frame number of a chip quality.
int FrameQuality(ChipQualityType quality);

}  // namespace chip_rules
}  // namespace zenth
