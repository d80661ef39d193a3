/*
 * Runs the two sale dialogs of the inventory, one for part of a single stack and one for a list of
 * chosen chips. InitData fills a dialog with what is on offer, and its buttons then change only
 * the dialog's own numbers. The profile is touched on confirmation alone, where holdings are
 * looked up again because they may differ from what the dialog shows. Each panel registers itself
 * as Instance in Init and withdraws only its own registration in OnDestroy.
 */
#include "game/screens/development/inventory/sell_panels.h"
#include "game/screens/development/development_ui.h"

#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/chips/chip_rules.h"
#include "game/screens/development/inventory/inventory_rules.h"
#include "game/screens/development/inventory/knapsack_panel.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

PlayerData& Player() { return PlayerData::Instance(); }

}  // namespace

void SellPropPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
}

void SellPropPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void SellPropPanel::InitData(int id) {
  propID = id;
  const PropData& table = PropData::Instance();
  // The price has to be in place before SetSelectCount runs, because that call multiplies by it
  // for the price text.
  propSellPrice = table.GetSellPrice(id);
  curPropCount = Player().GetPropCount(id);
  SetSelectCount(0);
  if (propIcon) propIcon->SetSprite(table.GetIconName(id));
  if (propNameText) propNameText->SetText(table.GetName(id));
}

// Does not limit the value itself; the buttons keep it between 0 and curPropCount. With a unit
// price of 30, a value of 4 shows 120.
void SellPropPanel::SetSelectCount(int value) {
  selectCount = value;
  if (propSelectCount) propSelectCount->SetText(std::to_string(value));
  if (sellPriceText) sellPriceText->SetText(std::to_string(propSellPrice * value));
  if (cancelMaxButton) cancelMaxButton->SetActive(value > 0);
  if (maxButton) maxButton->SetLocalPosition(value > 0 ? maxHighPos : maxLowPos);
}

void SellPropPanel::OnReduceButtonClick() {
  if (selectCount > 0) SetSelectCount(selectCount - 1);
}

void SellPropPanel::OnAddButtonClick() {
  if (selectCount < curPropCount) SetSelectCount(selectCount + 1);
}

void SellPropPanel::OnMaxButtonClick() { SetSelectCount(curPropCount); }
void SellPropPanel::OnCancelMaxButtonClick() { SetSelectCount(0); }

void SellPropPanel::OnCloseButtonClick() { dev_ui::Close(); }

void SellPropPanel::OnConfirmButtonClick() {
  // What is sold is what is held now, however the count was reached.
  const int count = inventory_rules::ClampSellCount(selectCount, Player().GetPropCount(propID));
  if (count <= 0) {
    dev_ui::Tip("未选择出售物品，请选择", PanelPopUpState::PopUp);
    return;
  }
  // SetPropCount takes a change, not a new total: 4 pieces at 30 add 120 coins here, and the next
  // line takes 4 from the stack.
  Player().SetPropCount(PropId::Coin, propSellPrice * count);
  Player().SetPropCount(propID, -count);
  dev_ui::Close();
  SetSelectCount(0);
}

void SellConfirmPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
}

void SellConfirmPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// The total passed in is for display; OnConfirmClick adds up its own sum.
void SellConfirmPanel::InitData(std::vector<Ref<ChipItem>> itemList, int total) {
  sellItemList = std::move(itemList);
  totalSellPrice = total;
  if (sellPriceText) sellPriceText->SetText(std::to_string(totalSellPrice));
  if (sellCountText) sellCountText->SetText(std::to_string(sellItemList.size()));
}

void SellConfirmPanel::OnCloseClick() { dev_ui::Close(); }

void SellConfirmPanel::OnConfirmClick() {
  // Paid per chip that really leaves the profile: a cell may stand for a chip that is gone or now worn.
  PlayerData& player = Player();
  // Held by reference, so the IsHeld check for a later cell sees the list as earlier removals left
  // it.
  auto& chips = player.playerData.chipInfo->chipItemList;
  int paid = 0;
  for (const Ref<ChipItem>& cell : sellItemList) {
    const std::shared_ptr<ChipItemDataParam> chip = cell ? cell->chipItemParam : nullptr;
    if (!chip || chip->mechaId != -1 || !chip_rules::IsHeld(chips, chip.get())) continue;
    paid += chip->sellPrice;
    // The count per item is kept beside the chip list, so it drops by one with the chip; the check
    // keeps it from going below zero.
    if (player.GetPropCount(chip->itemId) > 0) player.SetPropCount(chip->itemId, -1);
    player.RemoveChip(chip);
  }
  // Unlike SetPropCount, SetCoin takes the new total, so the balance is read and the whole sum
  // added once.
  player.SetCoin(player.Coin() + paid);
  totalSellPrice = 0;
  sellItemList.clear();
  if (ChipPage::Instance) ChipPage::Instance->RefreshKnapsack();
  dev_ui::Close();
}

}  // namespace zenth
