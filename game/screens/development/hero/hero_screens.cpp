#include "game/screens/development/hero/hero_screens.h"

#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth::hero_screens {

void Open(PanelType type, PanelPopUpState state) {
  UIManager* manager = UIManager::Instance.get();
  if (manager && manager->GetPanel(type)) manager->ShowPanel(type, state);
}

void Close() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

void ShowTip(const std::string& text, PanelPopUpState state) {
  if (!TipPanel::Instance) return;
  TipPanel::Instance->SetTipText(text);
  Open(PanelType::TipPanel, state);
}

void ShowShortage(ReChargeBoxType type) {
  if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(type);
  Open(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
}

void SortWithPanel(Node* panel, Node* row) {
  if (!panel || !row) return;
  row->SetLayerDeep(panel->layer);
  if (ChangeSortLayer* sorter = panel->GetComponentInParent<ChangeSortLayer>()) sorter->ChangeSort(row);
}

hero_rules::StarStep StarStepOf(int characterID, int star) {
  const CharacterUpgradeData& table = CharacterUpgradeData::Instance();
  hero_rules::StarStep step;
  step.materialId = table.GetStarUpgradeMaterialId(characterID, star);
  step.materialNeed = table.GetStarUpgradeMaterialCount(characterID, star);
  step.coinNeed = table.GetStarUpgradeConsumeCoin(characterID, star);
  step.materialHave = step.materialId ? PlayerData::Instance().GetPropCount(step.materialId) : 0;
  return step;
}

hero_rules::NeedOf NeedOf(int characterID) {
  return [characterID](int level) {
    return static_cast<int>(
        DataManager::Instance().GetCharacterUpgradeExpValue(characterID, level, CharacterPropertyType::GetExp));
  };
}

int ExpCoresOwned() {
  int owned = 0;
  for (int quality = 1; quality <= 5; ++quality) owned += PlayerData::Instance().GetExpCoreCount(quality);
  return owned;
}

}  // namespace zenth::hero_screens
