#include "game/screens/shop/recharge/recharge_panel.h"

#include "engine/scene/node.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/recharge/offer_flow.h"
#include "game/screens/shop/recharge/recharge_rules.h"
#include "game/ui/tip_panel.h"

namespace zenth {
namespace {

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void SetActive(Component* component, bool active) {
  if (component) component->node()->SetActive(active);
}

void SetTouch(Component* cell, bool enabled) {
  if (auto* button = cell->node()->GetComponent<TouchBox>()) button->SetEnabled(enabled);
}

/// The bonus line of a pack: shown only above 0.
void ShowGive(Text* text, int giveCount) {
  if (!text) return;
  text->node()->SetActive(giveCount > 0);
  if (giveCount > 0) text->SetText("赠送" + std::to_string(giveCount));
}

template <class Cell>
void Collect(Node* container, std::vector<Ref<Cell>>& list) {
  list.clear();
  if (!container) return;
  for (int i = 0; i < container->ChildCount(); ++i) {
    if (auto* cell = container->Child(i)->GetComponent<Cell>()) list.emplace_back(cell);
  }
}

template <class Cell>
void Fill(std::vector<Ref<Cell>>& list, int rows) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    const int row = static_cast<int>(i) + 1;
    list[i]->node()->SetActive(row <= rows);
    if (row <= rows) list[i]->SetData(row);
  }
}

/// The jewels or coins of a paid pack: granted on "Success" alone, whether or not its cell is still there.
offer_flow::PayCallBack PackAnswer(int propId, int amount, std::function<void()> refresh) {
  return [propId, amount, refresh = std::move(refresh)](const std::string& res) {
    if (res != offer_flow::kSuccess) return;
    PlayerData::Instance().SetPropCount(propId, amount);
    refresh();
    offer_flow::ShowRewards({{propId, amount}}, PanelPopUpState::TopSide);
  };
}

void ReopenOn(ReChargeBoxType type) {
  ShowScenePanel(PanelType::ReChargePanel, PanelPopUpState::UnPopUp);
  if (ReChargePanel::Instance) ReChargePanel::Instance->ShowSubBox(type);
}

}  // namespace

// ---- Jewel packs

void RechargeJewelBoxItem::SetData(int row) {
  const ReChargeJewelData& table = ReChargeJewelData::Instance();
  id = row;
  if (nameText) nameText->SetText(table.GetName(id));
  giveCount = table.GetGiveCount(id);
  ShowGive(giveCountText.get(), giveCount);
  costCount = table.GetRMBCost(id);
  if (costCountText) costCountText->SetText("¥" + std::to_string(costCount));
  if (propIconSprite) propIconSprite->SetSprite(table.GetIconSprite(id));
  buyCount = table.GetJewelCount(id);
  payId = table.GetPayId(id);
}

void RechargeJewelBoxItem::SendGiftEvent(GiftEventType giftType) const {
  if (const auto event = recharge_rules::JewelGiftEvent(id)) CollectInfoEvent::SendGiftEvent(*event, giftType);
}

void RechargeJewelBoxItem::OnClick() {
  SendGiftEvent(GiftEventType::Click);
  const int row = id;
  offer_flow::Pay(
      payId, [row, pay = PackAnswer(PropId::Jewel, buyCount + giveCount, [self = Ref<RechargeJewelBoxItem>(this), row] {
                     if (self) self->SetData(row);
                   })](const std::string& res) {
        pay(res);
        if (res == offer_flow::kSuccess) {
          if (const auto event = recharge_rules::JewelGiftEvent(row)) {
            CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Pay);
          }
        }
      });
}

void RechargeJewelBoxItem::PayCallback(const std::string& res) {
  PackAnswer(PropId::Jewel, buyCount + giveCount, [this] { SetData(id); })(res);
  if (res == offer_flow::kSuccess) SendGiftEvent(GiftEventType::Pay);
}

// ---- Coin packs

void RechargeCoinBoxItem::SetData(int row) {
  const RechargeCoinData& table = RechargeCoinData::Instance();
  PlayerData& data = PlayerData::Instance();
  id = row;
  if (nameText) nameText->SetText(table.GetName(id));
  giveCount = table.GetGiveCount(id);
  ShowGive(giveCountText.get(), giveCount);
  // The jewel exchange's daily limit is the VIP privilege (row 1 of the VIP table at level 0).
  const int limit = id == 1 ? VipData::Instance().GetAddDailCoinExchange(data.vipLevel()) : table.GetDailyLimit(id);
  const recharge_rules::CoinOffer offer = recharge_rules::CoinOfferOf(limit, data.GetRechargeCoinBuyTimes(id));
  isLimit = offer.isLimit;
  if (limitText) {
    limitText->node()->SetActive(limit != 0);
    limitText->SetText(offer.limitText);
  }
  if (pricePlate) pricePlate->grey = offer.isLimit;
  if (offer.isLimit) {
    SetActive(rmbCostType, false);
    SetActive(jewelCostType, false);
    // The price gives way to a word that says why the plate is grey.
    if (costCountText) costCountText->SetText("今日已兑换");
  } else {
    SetActive(rmbCostType, !offer.forJewels);
    SetActive(jewelCostType, offer.forJewels);
    SetActive(costCountText.get(), true);
    costType = offer.forJewels ? "Jewel" : "RMB";
    costCount = offer.forJewels ? table.GetJewelCost(id) : table.GetRMBCost(id);
    if (costCountText) costCountText->SetText(std::to_string(costCount));
  }
  SetTouch(this, !isLimit);
  if (propIconSprite) propIconSprite->SetSprite(table.GetIconSprite(id));
  buyCount = table.GetCoinCount(id);
  payId = table.GetPayId(id);
}

void RechargeCoinBoxItem::SendGiftEvent(GiftEventType giftType) const {
  if (const auto event = recharge_rules::CoinGiftEvent(id)) CollectInfoEvent::SendGiftEvent(*event, giftType);
}

void RechargeCoinBoxItem::OnClick() {
  if (isLimit) return;
  PlayerData& data = PlayerData::Instance();
  if (costType == "Jewel") {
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
    data.AddRechargeCoinBuyTimes(id, 1);
    CollectInfoEvent::SendEvent(CollectEventType::Buy_TransformCoin);
    PayCallback(offer_flow::kSuccess);
    return;
  }
  SendGiftEvent(GiftEventType::Click);
  const int row = id;
  offer_flow::Pay(
      payId, [row, pay = PackAnswer(PropId::Coin, buyCount + giveCount, [self = Ref<RechargeCoinBoxItem>(this), row] {
                     if (self) self->SetData(row);
                   })](const std::string& res) {
        pay(res);
        if (res == offer_flow::kSuccess) {
          if (const auto event = recharge_rules::CoinGiftEvent(row)) {
            CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Pay);
          }
        }
      });
}

void RechargeCoinBoxItem::PayCallback(const std::string& res) {
  PackAnswer(PropId::Coin, buyCount + giveCount, [this] { SetData(id); })(res);
  if (res == offer_flow::kSuccess) SendGiftEvent(GiftEventType::Pay);
}

// ---- Pages

void RechargeJewelBox::ShowBox() {
  PanelBoxBase::ShowBox();
  if (!isInit) {
    Collect(itemContainer.get(), itemList);
    isInit = true;
  }
  RefreshData();
}

void RechargeJewelBox::RefreshData() { Fill(itemList, ReChargeJewelData::Instance().GetDataRow()); }

void RechargeCoinBox::ShowBox() {
  PanelBoxBase::ShowBox();
  if (!isInit) {
    Collect(itemContainer.get(), itemList);
    isInit = true;
  }
  RefreshData();
}

void RechargeCoinBox::RefreshData() { Fill(itemList, RechargeCoinData::Instance().GetDataRow()); }

// ---- Panel

void ReChargePanel::SetCurBoxType(ReChargeBoxType value) {
  if (value != _curBoxType) {
    if (auto old = tabDict.find(_curBoxType); old != tabDict.end() && old->second) old->second->SetTabState(false);
    if (auto now = tabDict.find(value); now != tabDict.end() && now->second) now->second->SetTabState(true);
  }
  _curBoxType = value;
}

void ReChargePanel::Init() {
  BasePanel::Init();
  Instance = this;
  for (int i = 0; i < 2; ++i) {
    const auto type = static_cast<ReChargeBoxType>(i);
    if (tabItemContainer && i < tabItemContainer->ChildCount()) {
      if (auto* tab = tabItemContainer->Child(i)->GetComponent<TabItem>()) {
        tab->SetTabIndex(i, this);
        tab->SetTabState(type == _curBoxType);
        tabDict[type] = tab;
      }
    }
    if (boxContainer && i < boxContainer->ChildCount()) {
      Node* page = boxContainer->Child(i);
      page->SetActive(false);
      boxList.emplace_back(page->GetComponent<PanelBoxBase>());
    }
  }
}

void ReChargePanel::RefreshVip(float money) {
  if (vipArea) vipArea->RefreshData(money);
}

void ReChargePanel::Show() {
  BasePanel::Show();
  ShowSubBox(_curBoxType);
  PlayerData& data = PlayerData::Instance();
  data.RechargeMoneyEvent.Add(this, &ReChargePanel::RefreshVip);
  RefreshVip(data.rechargeMoney());
}

void ReChargePanel::Hide() {
  BasePanel::Hide();
  PlayerData::Instance().RechargeMoneyEvent.Remove(this, &ReChargePanel::RefreshVip);
}

void ReChargePanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ReChargePanel::ChangeTab(int tabIndex) {
  const auto type = static_cast<ReChargeBoxType>(tabIndex);
  if (type == _curBoxType) return;
  SetCurBoxType(type);
  ShowSubBox(type);
}

void ReChargePanel::ShowSubBox(ReChargeBoxType boxType) {
  SetCurBoxType(boxType);
  CollectInfoEvent::SendEvent(boxType == ReChargeBoxType::Jewel ? CollectEventType::Ui_Diamond
                                                                : CollectEventType::Ui_Coin);
  for (size_t i = 0; i < boxList.size(); ++i) {
    if (!boxList[i]) continue;
    if (static_cast<int>(i) == ToInt(boxType)) {
      boxList[i]->ShowBox();
    } else {
      boxList[i]->HideBox();
    }
  }
}

void ReChargePanel::CloseOnClick() { HideTopPanel(); }

}  // namespace zenth
