#include "game/screens/development/mecha_rules.h"

#include "engine/scene/node.h"
#include "game/data/data_manager.h"

namespace zenth::mecha_rules {

bool CanUnLock(int starGrade, const std::vector<MechaPartsParam>& parts) {
  if (starGrade > 0) return false;
  for (const MechaPartsParam& part : parts) {
    if (part.grade <= 0 && part.curPlanCount < part.compoundNeedPlanCount) return false;
  }
  return true;
}

int CompareMechaItems(const MechaItemParam& a, const MechaItemParam& b) {
  if (a.canUnLock != b.canUnLock) return a.canUnLock ? -1 : 1;
  if (a.starGrade != b.starGrade) return a.starGrade > b.starGrade ? -1 : 1;
  if (a.id != b.id) return a.id < b.id ? -1 : 1;
  return 0;
}

bool TabShows(MechaPanelType tab, MechaKindType kind) {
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

}  // namespace zenth::mecha_rules
