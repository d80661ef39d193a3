/*
 * Works out the order, filters, locks and texts of the mecha screens from the arguments it is
 * given, and keeps no state between calls. The stat and skill texts go through StatNumber, so a
 * change to its rounding shows in all of them.
 */
#include "game/screens/development/mecha_rules.h"

#include "engine/scene/node.h"
#include "game/data/data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

namespace zenth::mecha_rules {

bool CanUnLock(int starGrade, const std::vector<MechaPartsParam>& parts) {
  if (starGrade > 0) return false;
  for (const MechaPartsParam& part : parts) {
    if (part.grade <= 0 && part.curPlanCount < part.compoundNeedPlanCount) return false;
  }
  // An empty parts list also ends here and counts as obtainable.
  return true;
}

int CompareMechaItems(const MechaItemParam& a, const MechaItemParam& b) {
  if (a.canUnLock != b.canUnLock) return a.canUnLock ? -1 : 1;
  if (a.starGrade != b.starGrade) return a.starGrade > b.starGrade ? -1 : 1;
  // The id breaks the last tie, so 0 comes back only for entries with the same id.
  if (a.id != b.id) return a.id < b.id ? -1 : 1;
  return 0;
}

bool TabShows(MechaPanelType tab, MechaKindType kind) {
  // Tab and kind are matched by name, so renaming a value in one enum alone would empty that tab.
  return tab == MechaPanelType::AllProperty || EnumName(tab) == EnumName(kind);
}

float ContentLength(MechaPanelType tab, int shownEntries, float cellWidth) {
  switch (tab) {
    case MechaPanelType::Strength:
    case MechaPanelType::Agility:
      return 3 * cellWidth;
    case MechaPanelType::Energy:
      return 4 * cellWidth;
    default:
      return static_cast<float>(shownEntries) * cellWidth;
  }
}

int FallbackMecha(int current, int preUnlock, const std::vector<int>& ids, const std::function<bool(int)>& owned) {
  if (owned(current)) return 0;
  if (owned(preUnlock)) return preUnlock;
  if (owned(1)) return 1;
  for (int id : ids) {
    if (owned(id)) return id;
  }
  return 0;
}

std::string PropertyText(MechaKindType kind) { return "属性:" + DataManager::GetPropertyChinese(kind); }

int StepMecha(const std::vector<int>& ids, int current, int step) {
  if (ids.empty()) return current;
  const int n = static_cast<int>(ids.size());
  const auto it = std::find(ids.begin(), ids.end(), current);
  const int at = it == ids.end() ? 0 : static_cast<int>(it - ids.begin());
  // In C++ the remainder keeps the sign, so n is added before the second one. With three ids,
  // stepping -1 from index 0 gives -1, then 2, the last entry.
  return ids[static_cast<size_t>(((at + step) % n + n) % n)];
}

std::string StatNumber(float value) {
  const double rounded = std::round(static_cast<double>(value) * 100) / 100;
  // A tiny negative such as -0.001 rounds to negative zero, which would print as "-0".
  return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

std::string StatText(float own, float others) {
  if (others == 0) return StatNumber(own);
  return fmt::format("{} (+{})", StatNumber(own), StatNumber(others));
}

int GetLockStar(int slot) {
  switch (slot) {
    case 3:
      return 2;
    case 4:
      return 3;
    case 5:
      return 4;
    default:
      return 1;
  }
}

// Slot 3 opens at star 2, since 2 + 1 is no longer below 3.
bool SkillLocked(bool owned, int slot, int starGrade) { return !owned || slot < 1 || slot > 5 || starGrade + 1 < slot; }

std::string SkillDamageText(std::string_view desc, const std::vector<float>* damages) {
  std::vector<std::string> pieces;
  for (std::string_view piece : Split(desc, '*')) pieces.emplace_back(piece);
  if (damages) {
    // Pieces are only ever added: "A*B" with the single value 12.5 gives "A 12.5 B".
    if (pieces.size() < damages->size()) pieces.resize(damages->size());
    for (size_t i = 0; i < damages->size(); ++i)
      pieces[i] = fmt::format("{} {} ", pieces[i], StatNumber((*damages)[i]));
  }
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

int ShareOfPlayers(int fightValue, float topScore) {
  const float top = topScore <= 0 || topScore > kTopFightValue ? kTopFightValue : topScore;
  // The fourth root lifts low scores: a sixteenth of the top gives a ratio of about 0.5. Negative
  // values are raised to 0 first, as their root would not be a number.
  const float ratio = std::pow(static_cast<float>(std::max(fightValue, 0)), 0.25f) / std::pow(top, 0.25f);
  return static_cast<int>(std::ceil(std::min(ratio, 1.0f) * 100.0f));
}

}  // namespace zenth::mecha_rules
