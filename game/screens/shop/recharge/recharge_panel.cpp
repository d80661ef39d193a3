/*
 * Sells jewel and coin packs on two pages. A page gathers its cells once and fills them from the
 * table rows; a tap then starts a payment or, for a coin pack priced in jewels, spends them on the
 * spot. Both ways end in the closure built by `Answer`, which grants, reports, refills the cell
 * and shows the reward. It works from the fields that `SetData` stores, so `SetData` must run
 * before a tap is handled. The panel keeps the open page in `_curBoxType` and listens for the
 * money total while it is shown.
 */
#include "game/screens/shop/recharge/recharge_panel.h"
#include "game/screens/shop/awards/award_panels.h"

#include "engine/scene/node.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/recharge/offer_flow.h"
#include "game/screens/shop/recharge/recharge_rules.h"
#include "game/screens/shop/shop_common.h"
#include "game/ui/tip_panel.h"

namespace zenth {
namespace {

using shop::SetShown;

void SetTouch(Component* cell, bool enabled) {
  if (auto* button = cell->node()->GetComponent<TouchBox>()) button->SetEnabled(enabled);
}

// Both buttons of the shortage tip come back through here. `Show` opens the page stored in
// `_curBoxType`, so `ShowSubBox` is called afterwards to store and show the wanted one.
void ReopenOn(ReChargeBoxType type) {
  ShowScenePanel(PanelType::ReChargePanel, PanelPopUpState::UnPopUp);
  if (ReChargePanel::Instance) ReChargePanel::Instance->ShowSubBox(type);
}

}  // namespace

// ---- Packs

void RechargePackItem::ShowPack(const std::string& name, int give, const std::string& icon) {
  if (nameText) nameText->SetText(name);
  // Stored even when it is 0 and its text is hidden, because `Answer` adds it to `buyCount`.
  giveCount = give;
  if (giveCountText) {
    giveCountText->node()->SetActive(give > 0);
    if (give > 0) giveCountText->SetText("赠送" + std::to_string(give));
  }
  if (propIconSprite) propIconSprite->SetSprite(icon);
}

void RechargePackItem::SendGiftEvent(GiftEventType giftType) const {
  if (const auto event = GiftEvent(id)) CollectInfoEvent::SendGiftEvent(*event, giftType);
}

// Builds the handler that completes a sale. The prop, amount, row and event are copied now, while
// the cell exists, and `self` is tested before the refill, so the grant does not need the cell. A
// pack of 100 with a bonus of 20 grants 120. A result other than "Success" changes nothing.
offer_flow::PayCallBack RechargePackItem::Answer() {
  return [prop = GrantProp(), amount = buyCount + giveCount, row = id, event = GiftEvent(id),
          self = Ref<RechargePackItem>(this)](const std::string& res) {
    if (res != offer_flow::kSuccess) return;
    PlayerData::Instance().SetPropCount(prop, amount);
    if (event) CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Pay);
    if (self) self->SetData(row);
    ShowRewards({{prop, amount}}, PanelPopUpState::TopSide);
  };
}

void RechargePackItem::Charge() {
  // The click is reported before the payment starts; the matching `Pay` event is sent on success
  // alone, from `Answer`.
  SendGiftEvent(GiftEventType::Click);
  offer_flow::Pay(payId, Answer());
}

// Runs a fresh answer at once, for a sale that needs no payment bridge.
void RechargePackItem::PayCallback(const std::string& res) { Answer()(res); }

// ---- Jewel packs

void RechargeJewelBoxItem::SetData(int row) {
  const ReChargeJewelData& table = ReChargeJewelData::Instance();
  id = row;
  ShowPack(table.GetName(id), table.GetGiveCount(id), table.GetIconSprite(id));
  costCount = table.GetRMBCost(id);
  if (costCountText) costCountText->SetText("¥" + std::to_string(costCount));
  buyCount = table.GetJewelCount(id);
  payId = table.GetPayId(id);
}

std::optional<CollectEventType> RechargeJewelBoxItem::GiftEvent(int row) const {
  return recharge_rules::JewelGiftEvent(row);
}

// ---- Coin packs

void RechargeCoinBoxItem::SetData(int row) {
  const RechargeCoinData& table = RechargeCoinData::Instance();
  PlayerData& data = PlayerData::Instance();
  id = row;
  ShowPack(table.GetName(id), table.GetGiveCount(id), table.GetIconSprite(id));
  // The jewel exchange's daily limit is the VIP privilege (row 1 of the VIP table at level 0).
  const int limit = id == 1 ? VipData::Instance().GetAddDailCoinExchange(data.vipLevel()) : table.GetDailyLimit(id);
  // With a limit of 3 and one pack bought today this gives a jewel offer with two purchases left;
  // after the third it gives a used-up one.
  const recharge_rules::CoinOffer offer = recharge_rules::CoinOfferOf(limit, data.GetRechargeCoinBuyTimes(id));
  isLimit = offer.isLimit;
  if (limitText) {
    limitText->node()->SetActive(limit != 0);
    limitText->SetText(offer.limitText);
  }
  if (pricePlate) pricePlate->grey = offer.isLimit;
  // A used-up row keeps the old `costType` and `costCount`; `OnClick` returns on `isLimit` before
  // it reads them.
  if (offer.isLimit) {
    SetShown(rmbCostType, false);
    SetShown(jewelCostType, false);
    // The price gives way to a word that says why the plate is grey.
    if (costCountText) costCountText->SetText("今日已兑换");
  } else {
    SetShown(rmbCostType, !offer.forJewels);
    SetShown(jewelCostType, offer.forJewels);
    SetShown(costCountText.get(), true);
    // `OnClick` chooses between spending jewels and charging money by this text, so it must be set
    // together with `costCount`.
    costType = offer.forJewels ? "Jewel" : "RMB";
    costCount = offer.forJewels ? table.GetJewelCost(id) : table.GetRMBCost(id);
    if (costCountText) costCountText->SetText(std::to_string(costCount));
  }
  SetTouch(this, !isLimit);
  buyCount = table.GetCoinCount(id);
  payId = table.GetPayId(id);
}

std::optional<CollectEventType> RechargeCoinBoxItem::GiftEvent(int row) const {
  return recharge_rules::CoinGiftEvent(row);
}

void RechargeCoinBoxItem::OnClick() {
  // `SetTouch` does nothing for a cell without a `TouchBox`, so the limit is checked here too.
  if (isLimit) return;
  PlayerData& data = PlayerData::Instance();
  if (costType == "Jewel") {
    // A balance equal to the price is enough. On a shortage nothing is spent or counted, and the
    // tip offers the way to the jewel page or back to the coin page.
    if (data.Jewel() < costCount) {
      // The tip and its two buttons go through the manager of the scene that is running.
      HideTopPanel();
      if (!TipPanel::Instance) return;
      TipsPanelParam tip;
      tip.tipStr = "钻石不足，前往购买钻石?";
      tip.confirmStr = "购买钻石";
      tip.cancleStr = "取消";
      tip.isShowCancle = true;
      tip.isShowClose = false;
      tip.confirmCallback = [] { ReopenOn(ReChargeBoxType::Jewel); };
      tip.cancleCallback = [] { ReopenOn(ReChargeBoxType::Coin); };
      TipPanel::Instance->SetData(std::move(tip));
      ShowScenePanel(PanelType::TipPanel, PanelPopUpState::Tip);
      return;
    }
    data.SetJewel(data.Jewel() - costCount);
    // The purchase is counted before `PayCallback`, whose refill through `SetData` reads the
    // count. In the other order the cell would still show the old number of purchases left.
    data.AddRechargeCoinBuyTimes(id, 1);
    CollectInfoEvent::SendEvent(CollectEventType::Buy_TransformCoin);
    PayCallback(offer_flow::kSuccess);
    return;
  }
  Charge();
}

// ---- Pages

void RechargePackBox::ShowBox() {
  PanelBoxBase::ShowBox();
  // The cells are looked up on the first showing and kept; the refill below runs on every showing,
  // so that limits and prices are current.
  if (!isInit) {
    itemList = shop::ItemsBelow<RechargePackItem>(itemContainer.get());
    isInit = true;
  }
  RefreshData();
}

void RechargePackBox::RefreshData() {
  const int rows = Rows();
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    // Table rows count from 1 and cells from 0. With 8 cells and 6 rows, cells 0 to 5 get rows 1
    // to 6 and the last two are hidden.
    const int row = static_cast<int>(i) + 1;
    itemList[i]->node()->SetActive(row <= rows);
    if (row <= rows) itemList[i]->SetData(row);
  }
}

int RechargeJewelBox::Rows() const { return ReChargeJewelData::Instance().GetDataRow(); }
int RechargeCoinBox::Rows() const { return RechargeCoinData::Instance().GetDataRow(); }

// ---- Panel

void ReChargePanel::SetCurBoxType(ReChargeBoxType value) {
  // The old tab must still be in `_curBoxType` here, since `MarkTab` is given both the old and the
  // new one.
  MarkTab(ToInt(_curBoxType), ToInt(value));
  _curBoxType = value;
}

void ReChargePanel::Init() {
  BasePanel::Init();
  Instance = this;
  // The pages gather their cells when first shown.
  BindTabs(2, ToInt(_curBoxType), false);
}

void ReChargePanel::RefreshVip(float money) {
  if (vipArea) vipArea->RefreshData(money);
}

void ReChargePanel::Show() {
  BasePanel::Show();
  ShowSubBox(_curBoxType);
  PlayerData& data = PlayerData::Instance();
  // Paired with the `Remove` in `Hide`. The strip is also filled directly below, so that it does
  // not wait for the next change of the total.
  data.RechargeMoneyEvent.Add(this, &ReChargePanel::RefreshVip);
  RefreshVip(data.rechargeMoney());
}

void ReChargePanel::Hide() {
  BasePanel::Hide();
  PlayerData::Instance().RechargeMoneyEvent.Remove(this, &ReChargePanel::RefreshVip);
}

void ReChargePanel::OnDestroy() {
  // Clears the shared pointer only if it is this panel's own, so a newer panel that has taken it
  // over stays reachable.
  if (Instance.get() == this) Instance = nullptr;
}

void ReChargePanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  const auto type = static_cast<ReChargeBoxType>(tabIndex);
  // A tap on the open tab ends here, so the page is not refilled and its event is not sent again.
  if (type == _curBoxType) return;
  SetCurBoxType(type);
  ShowSubBox(type);
}

// Stores the page, reports it and shows it. `Show` comes through here as well, so opening the
// panel also sends the page's event.
void ReChargePanel::ShowSubBox(ReChargeBoxType boxType) {
  SetCurBoxType(boxType);
  CollectInfoEvent::SendEvent(boxType == ReChargeBoxType::Jewel ? CollectEventType::Ui_Diamond
                                                                : CollectEventType::Ui_Coin);
  ShowPage(ToInt(boxType));
}

void ReChargePanel::CloseOnClick() { HideTopPanel(); }

}  // namespace zenth
