#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/widgets.h"

namespace zenth {

/// The rules of the mecha list and the part screens, apart from the panels so that they can be checked alone.
namespace mecha_rules {

/// The list's four tabs; the three kinds share their value names with `MechaKindType`.
ENUM(MechaPanelType, AllProperty = 0, Strength = 1, Agility = 2, Energy = 3);

/// Not owned, and every part that is not built holds the plans it is built from. A not-owned mecha whose five
/// parts are all built therefore counts as obtainable.
bool CanUnLock(int starGrade, const std::vector<MechaPartsParam>& parts);
/// Below 0 when `a` comes first: obtainable first, then the higher star, then the lower id.
int CompareMechaItems(const MechaItemParam& a, const MechaItemParam& b);
/// Whether the tab lists a mecha of that kind: all-powerful mechas only under `AllProperty`.
bool TabShows(MechaPanelType tab, MechaKindType kind);
/// The scroll length of the list under a tab: fixed for the kinds, one cell each for everything.
float ContentLength(MechaPanelType tab, int shownEntries, float cellWidth);

/// The mecha to make current when `current` is not owned: none (0) when it is; else the last owned one shown, else
/// mecha 1, else the first owned mecha of `ids`; 0 when nothing is owned.
int FallbackMecha(int current, int preUnlock, const std::vector<int>& ids, const std::function<bool(int)>& owned);

/// The part id of part `part` (1..5) of a mecha.
constexpr int PartId(int mechaId, int part) { return mechaId * 10 + part; }
/// The kind name of a summary line, "属性:力量"; all-powerful mechas name no kind.
std::string PropertyText(MechaKindType kind);

/// The mecha `step` places after `current` in the table's order, wrapping at both ends; an unknown current mecha
/// counts as the first.
int StepMecha(const std::vector<int>& ids, int current, int step);
/// A stat as the development screens write it: at most two decimals, which keep the float's noise of summed table
/// values (27.599998) off the screen, and no trailing zeros (120, 12.5).
std::string StatNumber(float value);
/// A stat of the mecha and hero detail screens: this one's value, and what the other owned ones add when they add
/// anything, "120 (+30)".
std::string StatText(float own, float others);

/// The star a skill slot opens at, as its lock text names it.
int GetLockStar(int slot);
/// Slot 1..5 of an owned mecha opens at the star before the one its lock text names.
bool SkillLocked(bool owned, int slot, int starGrade);
/// The damage text of a skill: each '*'-separated piece of the description followed by its damage value, for as
/// many values as the skill's settings have; without settings the pieces alone. A value without its piece follows
/// the empty text.
std::string SkillDamageText(std::string_view desc, const std::vector<float>* damages);

/// The share of all players a total fight value exceeds, in whole percent, against the top of the leaderboard
/// (600000 when there is none, and at most that).
int ShareOfPlayers(int fightValue, float topScore);
inline constexpr float kTopFightValue = 600000;

}  // namespace mecha_rules
}  // namespace zenth
