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

}  // namespace mecha_rules
}  // namespace zenth
