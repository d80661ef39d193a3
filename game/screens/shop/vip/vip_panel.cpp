/*
 * Shows the rewards of one VIP level at a time and lets the player claim the free ones and buy the
 * gift. The level on display, showVipLevel, is shared state: SetShowVipData sets it, SetVipGiftBox
 * compares the player's level with it, and the claim handlers act on it, so SetShowVipData must
 * run first. A level change only raises a flag, which CheckAndShowVipChange later turns into
 * opening the panel.
 */
#include "game/screens/shop/vip/vip_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/recharge/offer_flow.h"
#include "game/screens/shop/recharge/recharge_panel.h"
#include "game/screens/shop/shop_common.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

/// Cell i shows entry i; the others are hidden and kept beside the container, so that the layout ignores them.
void Place(Node* container, std::vector<Ref<VipPanelAwardItem>>& cells, const std::vector<PropItemParam>& items) {
  if (!container) return;
  shop::PlaceCells(container, cells, items.size(),
                   [&](VipPanelAwardItem& cell, std::size_t i) { cell.SetData(items[i]); });
  // The first cell goes to the origin before the grid is applied, so the layout starts from a
  // known place whatever position the cell had.
  if (container->ChildCount() > 0) container->Child(0)->SetLocalPosition(Vec3(0));
  if (auto* grid = container->GetComponent<Grid>()) grid->ApplySortEffect();
}

}  // namespace

void VipPanelAwardItem::SetData(const PropItemParam& item) {
  // Kept because OnClickDown looks up the description by this item's propId.
  itemData = item;
  if (iconSprite) iconSprite->SetSprite(PropData::Instance().GetIconName(item.propId));
  if (countText) countText->SetText(std::to_string(item.count));
  if (qualitySprite) {
    // A quality text that names no enum value falls back to Common, so the cell still gets a
    // frame.
    const auto quality = ParseEnum<QualityType>(PropData::Instance().GetPropQualityType(item.propId));
    qualitySprite->SetSprite(fmt::format("quality_{}", ToInt(quality.value_or(QualityType::Common))));
  }
}

void VipPanelAwardItem::OnClickDown() {
  if (PropTipPanel::Instance) {
    PropTipPanel::Instance->Show(node()->Position(), PropData::Instance().GetPropDesc(itemData.propId));
  }
}

void VipPanelAwardItem::OnClickUp() {
  if (PropTipPanel::Instance) PropTipPanel::Instance->HideTip();
}

// The text is measured as stored, where each backslash is a line break. Two backslashes mean three
// lines, so a lineLen of 40 gives 120, unless minScrollLen is larger.
float VipPanel::DescLength(std::string_view desc, float minScrollLen, float lineLen) {
  const auto lines = 1 + std::ranges::count(desc, '\\');
  return std::max(minScrollLen, static_cast<float>(lines) * lineLen);
}

void VipPanel::Init() {
  Instance = this;
  BasePanel::Init();
  maxLevel = VipData::Instance().GetMaxVipLevel();
  InitItem();
  // Hide leaves this subscription in place, so a level gained while the panel is closed is still
  // noted.
  PlayerData::Instance().vipLevelChangeEvent.Add(this, &VipPanel::VipLevelChange);
}

void VipPanel::InitItem() {
  additionItemList = shop::ItemsBelow<VipPanelAwardItem>(addContainer.get());
  giftItemList = shop::ItemsBelow<VipPanelAwardItem>(giftContainer.get());
}

void VipPanel::OnDestroy() {
  // The test keeps an old panel's destruction from clearing the pointer to another panel that has
  // since taken its place.
  if (Instance.get() == this) Instance = nullptr;
}

void VipPanel::VipLevelChange(int) { isVipChange = true; }

// Returns true only when it has opened the panel. The flag is cleared up front, so one level
// change, or several between two calls, opens it once.
bool VipPanel::CheckAndShowVipChange() {
  if (!isVipChange) return false;
  isVipChange = false;
  UIManager* manager = UIManager::Instance.get();
  if (!manager) return false;
  if (ToInt(manager->GetPanelLayerType(manager->curUIPanelType)) > 14) manager->HidePanel();
  // Set before ShowPanel, so the mark is already there when the panel's own Show runs.
  if (vipArea) vipArea->isUpLv = true;
  manager->ShowPanel(PanelType::VipPanel, PanelPopUpState::PopUp);
  return true;
}

void VipPanel::RefreshVip(float money) {
  if (vipArea) vipArea->RefreshData(money);
}

void VipPanel::Show() {
  BasePanel::Show();
  PlayerData& data = PlayerData::Instance();
  // A player at level 0 is shown level 1, whose buttons then read as unfinished.
  const int level = std::max(1, data.vipLevel());
  SetShowVipData(level);
  SetVipGiftBox(level);
  data.RechargeMoneyEvent.Add(this, &VipPanel::RefreshVip);
  // The event reports later changes, so the current amount is passed in by hand once.
  RefreshVip(data.rechargeMoney());
}

void VipPanel::Hide() {
  BasePanel::Hide();
  // Pairs with the Add in Show; without it, each reopening would subscribe again.
  PlayerData::Instance().RechargeMoneyEvent.Remove(this, &VipPanel::RefreshVip);
}

void VipPanel::SetShowVipData(int level) {
  const VipData& table = VipData::Instance();
  showVipLevel = level;
  const std::string desc = table.GetVipDesc(level);
  if (vipNameText) vipNameText->SetText(table.GetVipLevel(level));
  // The table writes a line break as a backslash.
  if (vipDescText) vipDescText->SetText(ReplaceAll(desc, "\\", "\n"));
  // Takes the raw desc, not the text with line breaks, because DescLength counts backslashes.
  if (descScroll) descScroll->SetContentLength(DescLength(desc, minScrollLen, lineLen));
  if (leftArrow) leftArrow->SetGray(showVipLevel <= minLevel);
  if (rightArrow) rightArrow->SetGray(showVipLevel >= maxLevel);
}

void VipPanel::SetVipGiftBox(int level) {
  const VipData& table = VipData::Instance();
  PlayerData& data = PlayerData::Instance();
  if (addNameText) addNameText->SetText(table.GetAddName(level));
  if (addDescText) addDescText->SetText(table.GetAddDesc(level));
  if (giftNameText) giftNameText->SetText(table.GetGiftName(level));
  if (giftDescText) giftDescText->SetText(table.GetGiftDesc(level));
  if (giftDiscountText) giftDiscountText->SetText(FloatText(table.GetGiftDiscount(level)) + "折");
  if (giftCostText) giftCostText->SetText(std::to_string(table.GetGiftCost(level)));
  Place(addContainer.get(), additionItemList, table.GetAddProp(level));
  Place(giftContainer.get(), giftItemList, table.GetGiftProp(level));
  using State = GetButton::StateType;
  // A level the player has not reached locks both buttons and returns before the claim records are
  // read. With player level 2 and level 3 on show, both are UnFinish.
  if (data.vipLevel() < showVipLevel) {
    if (additionGetBtn) additionGetBtn->SetState(State::UnFinish);
    if (giftGetBtn) giftGetBtn->SetState(State::UnFinish);
    return;
  }
  if (additionGetBtn) additionGetBtn->SetState(data.GetVipAdditionPropState(level) ? State::HasFinish : State::CanGet);
  if (giftGetBtn) giftGetBtn->SetState(data.GetVipGiftPropState(level) ? State::HasFinish : State::CanGet);
}

void VipPanel::LeftOnClick() {
  // The bound is checked here as well as by greying the arrow, so showVipLevel cannot step below
  // minLevel.
  if (showVipLevel <= minLevel) return;
  SetShowVipData(showVipLevel - 1);
  SetVipGiftBox(showVipLevel);
}

void VipPanel::RightOnClick() {
  if (showVipLevel >= maxLevel) return;
  SetShowVipData(showVipLevel + 1);
  SetVipGiftBox(showVipLevel);
}

void VipPanel::AddtionGetBtnOnClick() {
  PlayerData& data = PlayerData::Instance();
  // The button takes taps only in its claim state; the test keeps a stale tap from claiming twice.
  if (data.vipLevel() < showVipLevel || data.GetVipAdditionPropState(showVipLevel)) return;
  // One copy of the list serves both the grant and the reward window, so the player sees exactly
  // what was given.
  const std::vector<PropItemParam> list = VipData::Instance().GetAddProp(showVipLevel);
  PlayerData::Instance().Grant(list);
  data.SetVipAdditionPropState(showVipLevel, true);
  ShowRewards(list, PanelPopUpState::PopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Get_VipGift, {"Count", std::to_string(showVipLevel)});
}

void VipPanel::GiftGetBtnOnClick() {
  PlayerData& data = PlayerData::Instance();
  if (data.vipLevel() < showVipLevel || data.GetVipGiftPropState(showVipLevel)) return;
  const int cost = VipData::Instance().GetGiftCost(showVipLevel);
  // With 80 jewels and a cost of 100, nothing is granted or recorded. The recharge window opens
  // instead, with its jewel tab picked beforehand if that panel exists.
  if (data.Jewel() < cost) {
    if (ReChargePanel::Instance) ReChargePanel::Instance->SetCurBoxType(ReChargeBoxType::Jewel);
    ShowScenePanel(PanelType::ReChargePanel, PanelPopUpState::UnPopUp);
    return;
  }
  const std::vector<PropItemParam> list = VipData::Instance().GetGiftProp(showVipLevel);
  PlayerData::Instance().Grant(list);
  // The balance is read again after the grant, so jewels the gift itself may add are kept: 300
  // owned, 50 granted and a cost of 100 leave 250.
  data.SetJewel(data.Jewel() - cost);
  // Recording the purchase makes the check at the top turn away a second tap for this level.
  data.SetVipGiftPropState(showVipLevel, true);
  CollectInfoEvent::SendEvent(CollectEventType::Buy_VipGift, {"Count", std::to_string(showVipLevel)});
  ShowRewards(list, PanelPopUpState::TopSide);
}

void VipPanel::CloseClick() { HideTopPanel(); }

}  // namespace zenth
