/*
 * Lets the player pick stamina drinks, previews the result and then uses them all at once. A
 * change of a cell's selection calls back into the panel, which sums the selections again into the
 * stamina to add and the recoveries left, and redraws both texts. Nothing is written to the
 * player's data until the use button is pressed. The stored recoveries are the base, and
 * `curSurplusRecoverTimes` is that base less the drinks picked.
 */
#include "game/screens/shop/recharge/vitality_recover_panel.h"

#include "engine/scene/node.h"
#include "game/data/data_manager.h"
#include "game/data/ids.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/shop/shop_common.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {

void VitalityRecoverItem::Init(int id) {
  // Prop ids are the type times 1000 plus the row, so row 3 is the recover type's 1000-block plus
  // 3.
  propID = ToInt(PropType::Recover) * 1000 + id;
  addValue = VitalityRecoverData::Instance().GetAddVitalityValue(id);
  selectCount = 0;
  // The held count goes in before the selection is reset, because `SetSelectCount` writes the held
  // count less the picked one.
  SetHaveCount(PlayerData::Instance().GetPropCount(propID));
  SetSelectCount(0);
  if (propNameText) propNameText->SetText(PropData::Instance().GetName(propID));
  if (propIcon) propIcon->SetSprite(VitalityRecoverData::Instance().GetUIIconName(id));
}

void VitalityRecoverItem::SetSelectCount(int value) {
  selectCount = value;
  if (selectCountText) selectCountText->SetText(std::to_string(value));
  if (haveCountText) haveCountText->SetText(std::to_string(haveCount - value));
  // Recomputes the panel's totals from all cells, so they follow this selection without a running
  // sum.
  if (VitalityRecoverPanel::Instance) VitalityRecoverPanel::Instance->SetVitalityValue();
}

void VitalityRecoverItem::SetHaveCount(int value) {
  haveCount = value;
  if (haveCountText) haveCountText->SetText(std::to_string(value));
}

void VitalityRecoverItem::OnAddButtonClick() {
  // Two limits hold: no more than the player has, and no more than the recoveries left once the
  // other cells' picks are taken off.
  if (selectCount < haveCount && VitalityRecoverPanel::Instance &&
      VitalityRecoverPanel::Instance->curSurplusRecoverTimes > 0) {
    SetSelectCount(selectCount + 1);
  }
}

void VitalityRecoverItem::OnReduceButtonClick() {
  if (selectCount > 0) SetSelectCount(selectCount - 1);
}

void VitalityRecoverItem::UseProp() {
  // The count passed is a change, not a total, hence the minus. With 5 held and 2 picked, the prop
  // drops by 2, the held count becomes 3, and the selection is cleared last because the lines
  // before it still need it.
  PlayerData::Instance().SetPropCount(propID, -selectCount);
  SetHaveCount(haveCount - selectCount);
  SetSelectCount(0);
}

void VitalityRecoverPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  const int rows = VitalityRecoverData::Instance().GetDataRow();
  // Rows start at 1. Without a container the loop does not run and the list stays empty.
  for (int id = 1; id <= rows && itemContainer; ++id) {
    Node* itemNode = shop::LoadItem("VitalityRecoverItem", itemContainer.get(), node());
    if (!itemNode) continue;
    itemNode->name = "Drink" + std::to_string(id);
    itemNode->SetLocalPosition(itemStartPos);
    if (auto* item = itemNode->GetComponent<VitalityRecoverItem>()) {
      item->Init(id);
      itemList.emplace_back(item);
    }
  }
  shop::Layout(itemContainer.get());
  PlayerData& data = PlayerData::Instance();
  data.VitalityChangeEvent.Add(this, &VitalityRecoverPanel::RefreshAllInformation);
  data.vipLevelChangeEvent.Add(this, &VitalityRecoverPanel::VipLevelChangeEvent);
}

void VitalityRecoverPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void VitalityRecoverPanel::SetVitalityValue() {
  addVitalityValue = 0;
  int selected = 0;
  for (const auto& item : itemList) {
    if (!item) continue;
    addVitalityValue += item->SelectCount() * item->addValue;
    selected += item->SelectCount();
  }
  // Picking two drinks of 20 and one of 50 adds 90 and takes 3 recoveries, so a stored 5 shows as
  // 2.
  curSurplusRecoverTimes = PlayerData::Instance().playerInfo().surplusRecoverTimes - selected;
  RefreshAllInformation(PlayerData::Instance().Vitality());
}

void VitalityRecoverPanel::RefreshItemInfo() {
  for (size_t i = 0; i < itemList.size(); ++i)
    if (itemList[i]) itemList[i]->Init(static_cast<int>(i) + 1);
}

void VitalityRecoverPanel::RefreshAllInformation(int vitality) {
  curVitality = vitality;
  maxVitality = DataManager::Instance().GetMaxVitality();
  if (curVitalityText) {
    // Shows the stamina as it would be after using the selection, not the current value alone.
    curVitalityText->SetText("体力值:当前体力值<color=#1EFF6A>" + std::to_string(vitality + addVitalityValue) +
                             "</color>/<color=#FFFF00>" + std::to_string(maxVitality) + "</color>");
  }
  if (surplusRecoverTimesText) {
    surplusRecoverTimesText->SetText("本日剩余恢复次数  <color=#FFFF00>" + std::to_string(curSurplusRecoverTimes) +
                                     "</color>");
  }
}

void VitalityRecoverPanel::Show() {
  BasePanel::Show();
  // Set from the stored value first, so the panel has a figure even if there are no cells to
  // recompute it.
  curSurplusRecoverTimes = PlayerData::Instance().playerInfo().surplusRecoverTimes;
  RefreshItemInfo();
  RefreshAllInformation(PlayerData::Instance().Vitality());
}

void VitalityRecoverPanel::VipLevelChangeEvent(int curVipLevel) {
  // Replaces the stored recoveries with the new level's figure; the panel's own figure follows at
  // its next recount.
  PlayerData::Instance().playerInfo().surplusRecoverTimes = VipData::Instance().GetAddDailyStrenRe(curVipLevel);
}

void VitalityRecoverPanel::UseBtnClick() {
  PlayerData& data = PlayerData::Instance();
  // The flag must be lowered again below, so do not add a return in between.
  PlayerData::cancelMaxVatility = true;
  // Both totals are copied before anything changes, because clearing the selections makes the
  // panel compute them again.
  const int add = addVitalityValue;
  const int left = curSurplusRecoverTimes;
  // Cleared before the stamina changes: a refresh set off by the change would otherwise add the
  // selection a second time to the text.
  addVitalityValue = 0;
  data.SetVitality(data.Vitality() + add);
  // Stored before the loop, since each recount starts from this value. With 5 stored and 2 picked
  // it becomes 3, and once the selections are cleared the panel shows 3 as well.
  data.playerInfo().surplusRecoverTimes = left;
  for (const auto& item : itemList)
    if (item) item->UseProp();
  PlayerData::cancelMaxVatility = false;
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

void VitalityRecoverPanel::CloseBtnClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

}  // namespace zenth
