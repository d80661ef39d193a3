#include "game/screens/shop/activity/activity_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/player_net_client.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/screens/shop/activity/activity_rules.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/recharge/offer_flow.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

using activity_rules::CardState;

ActivityDataParam& Record() { return *PlayerData::Instance().playerData.activityData; }

std::int64_t NowStamp() { return Util::DateTime2TimeStamp(Clock::Now()); }

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

/// Prop cell i shows entry i; cells beyond the list are hidden.
template <class Cell>
void ShowProps(std::vector<Ref<Cell>>& cells, const std::vector<PropItemParam>& items) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    cells[i]->node()->SetActive(i < items.size());
    if (i < items.size()) cells[i]->SetData(items[i]);
  }
}

void Layout(const Ref<Node>& container) {
  if (!container) return;
  if (auto* grid = container->GetComponent<Grid>()) grid->ApplySortEffect();
}

int FirstRow(ActivityBoxType type) {
  const std::vector<int> ids = ActivityMonthCardData::Instance().GetIdListByBoxType(type);
  return ids.empty() ? 0 : ids.front();
}

}  // namespace

// ---- Prop cells

void ActivityPropItem::SetData(const PropItemParam& data) {
  itemData = data;
  if (propIconItem) propIconItem->SetProp(data.propId);
  if (icon && !propIconItem) icon->SetSprite(PropData::Instance().GetIconName(data.propId));
  if (countText) countText->SetText(std::to_string(data.count));
  if (propName) propName->SetText(PropData::Instance().GetName(data.propId));
  if (quality) {
    const auto type = ParseEnum<QualityType>(PropData::Instance().GetPropQualityType(data.propId));
    quality->SetSprite(fmt::format("quality_{}", ToInt(type.value_or(QualityType::Common))));
  }
}

void ActivityPropItem::Hide() { SetActive(trail, false); }

// ---- Month cards

void ActivityMonthCardBox::Awake() { Instance = this; }
void ActivityMonthCardBox::Init() { Instance = this; }

void ActivityMonthCardBox::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ActivityMonthCardBox::ShowBox() {
  PanelBoxBase::ShowBox();
  Instance = this;
  RefreshData();
}

void ActivityMonthCardBox::RefreshData() {
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  if (planDescText) planDescText->SetText(table.GetDesc(planeGiftId));
  if (jewelDescText) jewelDescText->SetText(table.GetDesc(jewelGiftId));
  if (planBuyBtnText) planBuyBtnText->SetText(table.GetBtnText(planeGiftId));
  if (jewelBuyBtnText) jewelBuyBtnText->SetText(table.GetBtnText(jewelGiftId));
  planPayId = table.GetPayId(planeGiftId);
  jewelPayId = table.GetPayId(jewelGiftId);
  isPlanLeftTimeUpdate = isJewelLeftTimeUpdate = false;
  RefreshTime(Clock::Now());
}

void ActivityMonthCardBox::RefreshTime(const DateTime& curTime) {
  RefreshCardState(true, curTime);
  RefreshCardState(false, curTime);
  if (cangetCallback) {
    const auto callback = std::move(cangetCallback);
    cangetCallback = {};
    callback(canGetPlan || canGetJewel);
  }
}

void ActivityMonthCardBox::RefreshCardState(bool plan, const DateTime& now) {
  ActivityDataParam& record = Record();
  std::int64_t& buy = plan ? record.planMonthCardBuyTimeStamp : record.jewelMonthCardBuyTimeStamp;
  std::int64_t& last = plan ? record.planMonthCardGetTimeStamp : record.jewelMonthCardGetTimeStamp;
  GetButton* button = (plan ? planBtn : jewelBtn).get();
  bool& canGet = plan ? canGetPlan : canGetJewel;
  canGet = false;
  const activity_rules::CardView view = activity_rules::MonthCard(buy, last, now);
  if (view.ended) {
    buy = 0;
    last = 0;
    // The jewel card's end is saved at once; the plan card's with the next save.
    if (!plan) PlayerData::Instance().SaveData();
  }
  if (view.state == CardState::HasFinish) {
    DateTime target = now;
    target.hour = target.minute = target.second = 0;
    target = target.AddSeconds(86400);
    (plan ? planGetTargetTime : jewelGetTargetTime) = target;
    (plan ? isPlanLeftTimeUpdate : isJewelLeftTimeUpdate) = true;
    if (Text* text = (plan ? planLeftTimeText : jewelLeftTimeText).get()) {
      text->SetText(activity_rules::LeftTimeText(static_cast<int>(target - now)));
    }
  }
  canGet = view.state == CardState::CanGet;
  if (button) {
    button->node()->SetActive(true);
    button->SetState(static_cast<GetButton::StateType>(static_cast<int>(view.state)));
  }
}

void ActivityMonthCardBox::Update() {
  if (++updateCal % 10 != 0) return;
  updateCal = 0;
  const DateTime now = Clock::Now();
  if (isPlanLeftTimeUpdate && planLeftTimeText) {
    planLeftTimeText->SetText(activity_rules::LeftTimeText(static_cast<int>(planGetTargetTime - now)));
  }
  if (isJewelLeftTimeUpdate && jewelLeftTimeText) {
    jewelLeftTimeText->SetText(activity_rules::LeftTimeText(static_cast<int>(jewelGetTargetTime - now)));
  }
}

bool ActivityMonthCardBox::IsBuyAllMonthCard() {
  const ActivityDataParam& record = Record();
  return record.planMonthCardBuyTimeStamp != 0 && record.jewelMonthCardBuyTimeStamp != 0;
}

void ActivityMonthCardBox::IsShowCanGet(std::function<void(bool)> callback) {
  cangetCallback = std::move(callback);
  RefreshTime(Clock::Now());
}

void ActivityMonthCardBox::BuyPlanClick() { Buy(true); }
void ActivityMonthCardBox::BuyJewelClick() { Buy(false); }
void ActivityMonthCardBox::GetPlanClick() { Claim(true); }
void ActivityMonthCardBox::GetJewelClick() { Claim(false); }

void ActivityMonthCardBox::Buy(bool plan) {
  const int row = plan ? planeGiftId : jewelGiftId;
  const int payId = plan ? planPayId : jewelPayId;
  const CollectEventType event = plan ? CollectEventType::Gift_MechaMonthCard : CollectEventType::Gift_DiamondMonthCard;
  CollectInfoEvent::SendGiftEvent(event, GiftEventType::Click);
  // Everything that was paid for happens on "Success", offline too; the server's time only replaces the stamp.
  offer_flow::Pay(payId, [plan, row, event](const std::string& result) {
    if (result != offer_flow::kSuccess) return;
    ActivityDataParam& record = Record();
    (plan ? record.planMonthCardGetTimes : record.jewelMonthCardGetTimes) = 0;
    (plan ? record.planMonthCardBuyTimeStamp : record.jewelMonthCardBuyTimeStamp) = NowStamp();
    // The server's clock, when it answers, only replaces the stamp.
    PlayerNetClient::Instance().GetTimeStamp([plan](std::int64_t seconds) {
      ActivityDataParam& card = Record();
      std::int64_t& stamp = plan ? card.planMonthCardBuyTimeStamp : card.jewelMonthCardBuyTimeStamp;
      if (stamp != 0) stamp = seconds;
    });
    if (Instance) Instance->RefreshData();
    const PropItemParam prop = ActivityMonthCardData::Instance().GetNowProp(row);
    PlayerData::Instance().SetPropCount(prop.propId, prop.count);
    ShowRewards({prop}, PanelPopUpState::TopSide);
    PlayerData::Instance().SaveData();
    CollectInfoEvent::SendGiftEvent(event, GiftEventType::Pay);
  });
}

void ActivityMonthCardBox::Claim(bool plan) {
  const int row = plan ? planeGiftId : jewelGiftId;
  ActivityDataParam& record = Record();
  const DateTime now = Clock::Now();
  if (activity_rules::MonthCard(plan ? record.planMonthCardBuyTimeStamp : record.jewelMonthCardBuyTimeStamp,
                                plan ? record.planMonthCardGetTimeStamp : record.jewelMonthCardGetTimeStamp, now)
          .state != CardState::CanGet) {
    return;
  }
  const PropItemParam prop = ActivityMonthCardData::Instance().GetProp(row);
  PlayerData::Instance().SetPropCount(prop.propId, prop.count);
  (plan ? record.planMonthCardGetTimes : record.jewelMonthCardGetTimes) += 1;
  CollectInfoEvent::SendEvent(plan ? CollectEventType::Gift_GetMechaMonthCard
                                   : CollectEventType::Gift_GetDiamondMonthCard);
  ShowRewards({prop}, PanelPopUpState::TopSide);
  (plan ? record.planMonthCardGetTimeStamp : record.jewelMonthCardGetTimeStamp) = Util::DateTime2TimeStamp(now);
  RefreshData();
  if (ActivityPanel::Instance) ActivityPanel::Instance->RefreshTip();
}

// ---- Gift pages

void ActivityGiftBoxBase::BuyRow(int row, int payId, int multiplier, std::optional<CollectEventType> giftEvent,
                                 std::function<void()> record) {
  if (giftEvent) CollectInfoEvent::SendGiftEvent(*giftEvent, GiftEventType::Click);
  offer_flow::Pay(payId, [row, multiplier, giftEvent, record = std::move(record)](const std::string& result) {
    if (result != offer_flow::kSuccess) return;
    std::vector<PropItemParam> items = ActivityMonthCardData::Instance().GetPropList(row);
    for (PropItemParam& item : items) item.count *= multiplier;
    PlayerData::Instance().Grant(items);
    ShowRewards(items, PanelPopUpState::TopSide);
    if (giftEvent) CollectInfoEvent::SendGiftEvent(*giftEvent, GiftEventType::Pay);
    if (record) record();
  });
}

template <class Cell>
void ActivityGiftBoxBase::Collect(Node* container, std::vector<Ref<Cell>>& list) {
  list.clear();
  if (!container) return;
  for (int i = 0; i < container->ChildCount(); ++i) {
    if (auto* cell = container->Child(i)->GetComponent<Cell>()) list.emplace_back(cell);
  }
}

void ActivityUpgradeGiftBox::InitBox() { Collect(itemContainer.get(), itemList); }

void ActivityUpgradeGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  InitBox();
  curId = FirstRow(ActivityBoxType::UpgradeGift);
  if (curId == 0) return;
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  ShowProps(itemList, table.GetPropList(curId));
  Layout(itemContainer);
  if (btnText) btnText->SetText(table.GetBtnText(curId));
  payId = table.GetPayId(curId);
}

void ActivityUpgradeGiftBox::HideBox() {
  PanelBoxBase::HideBox();
  for (const auto& item : itemList)
    if (item) item->Hide();
}

void ActivityUpgradeGiftBox::BuyOnClick() {
  if (curId != 0) BuyRow(curId, payId, 1, CollectEventType::Gift_UpgradeGift, {});
}

void ActivityBigGiftBoxItem::SetData(int position, int giftId) {
  itemList.clear();
  if (itemContainer) {
    for (int i = 0; i < itemContainer->ChildCount(); ++i) {
      if (auto* cell = itemContainer->Child(i)->GetComponent<ActivityPropItem>()) itemList.emplace_back(cell);
    }
  }
  id = giftId;
  index = position;
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  ShowProps(itemList, table.GetPropList(id));
  Layout(itemContainer);
  if (btnText) btnText->SetText(table.GetBtnText(id));
  payId = table.GetPayId(id);
  if (titleText) titleText->SetText(table.GetTitle(id));
  if (buyBtn) {
    const bool buyable =
        activity_rules::BigGiftBuyable(PlayerData::Instance().GetBigGiftBuyTimeStamp(index), Clock::Now());
    buyBtn->SetState(buyable ? GetButton::StateType::CanGet : GetButton::StateType::UnFinish);
  }
}

std::optional<CollectEventType> ActivityBigGiftBoxItem::GiftEvent() const {
  switch (index) {
    case 1:
      return CollectEventType::Gift_DailyGift2;
    case 2:
      return CollectEventType::Gift_DailyGift3;
    default:
      return CollectEventType::Gift_DailyGift1;
  }
}

void ActivityBigGiftBoxItem::BuyOnClick() {
  if (!activity_rules::BigGiftBuyable(PlayerData::Instance().GetBigGiftBuyTimeStamp(index), Clock::Now())) return;
  const int position = index, row = id;
  if (const auto event = GiftEvent()) CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Click);
  offer_flow::Pay(
      payId, [position, row, event = GiftEvent(), self = Ref<ActivityBigGiftBoxItem>(this)](const std::string& result) {
        if (result != offer_flow::kSuccess) return;
        const std::vector<PropItemParam> items = ActivityMonthCardData::Instance().GetPropList(row);
        PlayerData::Instance().Grant(items);
        ShowRewards(items, PanelPopUpState::TopSide);
        if (event) CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Pay);
        PlayerData::Instance().SetBigGiftBuyTimeStamp(position, static_cast<int>(NowStamp()));
        PlayerNetClient::Instance().GetTimeStamp([position](std::int64_t seconds) {
          PlayerData::Instance().SetBigGiftBuyTimeStamp(position, static_cast<int>(seconds));
        });
        if (self && self->buyBtn) self->buyBtn->SetState(GetButton::StateType::UnFinish);
      });
}

void ActivityBigGiftBox::InitBox() { Collect(itemContainer.get(), itemList); }

void ActivityBigGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  InitBox();
  const std::vector<int> ids = ActivityMonthCardData::Instance().GetIdListByBoxType(ActivityBoxType::BigGift);
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    itemList[i]->node()->SetActive(i < ids.size());
    if (i < ids.size()) itemList[i]->SetData(static_cast<int>(i), ids[i]);
  }
}

void ActivityTuPoGiftBox::InitItem() { Collect(itemContainer.get(), itemList); }

void ActivityTuPoGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  InitItem();
  id = FirstRow(ActivityBoxType::TuPoGift);
  if (id == 0) return;
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  ShowProps(itemList, table.GetPropList(id));
  Layout(itemContainer);
  if (btnText) btnText->SetText(table.GetBtnText(id));
  payId = table.GetPayId(id);
  if (buyBtn) {
    buyBtn->SetState(Record().isBuyTupoGift ? GetButton::StateType::UnFinish : GetButton::StateType::CanGet);
  }
}

void ActivityTuPoGiftBox::HideBox() {
  PanelBoxBase::HideBox();
  for (const auto& item : itemList)
    if (item) item->Hide();
}

void ActivityTuPoGiftBox::BuyOnClick() {
  if (id == 0 || Record().isBuyTupoGift) return;
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_UpgradeRoleStarGrade, GiftEventType::Click);
  offer_flow::Pay(payId, [row = id, self = Ref<ActivityTuPoGiftBox>(this)](const std::string& result) {
    if (result != offer_flow::kSuccess) return;
    const std::vector<PropItemParam> items = ActivityMonthCardData::Instance().GetPropList(row);
    PlayerData::Instance().Grant(items);
    ShowRewards(items, PanelPopUpState::TopSide);
    Record().isBuyTupoGift = true;
    CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_UpgradeRoleStarGrade, GiftEventType::Pay);
    if (self) self->ShowBox();
  });
}

void ActivityOneByOneGiftBoxItem::SetData(int position, int giftId) {
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  index = position;
  id = giftId;
  if (costText) costText->SetText(table.GetBtnText(id));
  payId = table.GetPayId(id);
  if (titleText) titleText->SetText(table.GetTitle(id));
  if (additionText) additionText->SetText(table.GetDesc(id));
  if (propIcon) propIcon->SetSprite(table.GetIconName(id));
  const bool bought = PlayerData::Instance().GetOnebyOneBuyTimeStamp(index) != 0;
  if (limitText) limitText->SetText(bought ? "已购买" : "限购1次");
  if (auto* box = node()->GetComponent<TouchBox>()) box->SetEnabled(!bought);
  if (auto* sprite = node()->GetComponent<Sprite>()) sprite->grey = bought;
  // The price plate greys with the card, so that a bought gift does not look buyable.
  if (costText && costText->node()->Parent()) {
    if (auto* plate = costText->node()->Parent()->GetComponent<Sprite>()) plate->grey = bought;
  }
}

std::optional<CollectEventType> ActivityOneByOneGiftBoxItem::GiftEvent() const {
  static constexpr CollectEventType kEvents[] = {
      CollectEventType::Gift_BuyOneGetOne1, CollectEventType::Gift_BuyOneGetOne2, CollectEventType::Gift_BuyOneGetOne3,
      CollectEventType::Gift_BuyOneGetOne4, CollectEventType::Gift_BuyOneGetOne5};
  if (index < 0 || index >= 5) return std::nullopt;
  return kEvents[index];
}

void ActivityOneByOneGiftBoxItem::BuyOnClick() {
  if (PlayerData::Instance().GetOnebyOneBuyTimeStamp(index) != 0) return;
  const auto event = GiftEvent();
  if (event) CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Click);
  offer_flow::Pay(payId, [position = index, row = id, event,
                          self = Ref<ActivityOneByOneGiftBoxItem>(this)](const std::string& result) {
    if (result != offer_flow::kSuccess) return;
    if (event) CollectInfoEvent::SendGiftEvent(*event, GiftEventType::Pay);
    std::vector<PropItemParam> items = ActivityMonthCardData::Instance().GetPropList(row);
    for (PropItemParam& item : items) item.count *= 2;
    PlayerData::Instance().Grant(items);
    ShowRewards(items, PanelPopUpState::TopSide);
    PlayerData::Instance().SetOnebyOneBuyTimeStamp(position, static_cast<int>(NowStamp()));
    PlayerNetClient::Instance().GetTimeStamp([position](std::int64_t seconds) {
      PlayerData::Instance().SetOnebyOneBuyTimeStamp(position, static_cast<int>(seconds));
    });
    if (self) self->SetData(position, row);
  });
}

void ActivityOneByOneGiftBox::InitBox() { Collect(itemContainer.get(), itemList); }

void ActivityOneByOneGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  InitBox();
  const std::vector<int> ids = ActivityMonthCardData::Instance().GetIdListByBoxType(ActivityBoxType::OneByOneGift);
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    itemList[i]->node()->SetActive(i < ids.size());
    if (i < ids.size()) itemList[i]->SetData(static_cast<int>(i), ids[i]);
  }
  const int hours = activity_rules::OneByOneHoursLeft(
      KeyValueToolData::Instance().GetInt(ActivityPanel::kRegisterKey, 0), Clock::Now());
  if (LeftTimeText) LeftTimeText->SetText(std::to_string(hours) + "小时");
}

// ---- Panel

void ActivityPanel::SetCurBoxType(BoxType value) {
  if (value != _curBoxType) {
    if (auto old = tabDict.find(_curBoxType); old != tabDict.end() && old->second) old->second->SetTabState(false);
    if (auto now = tabDict.find(value); now != tabDict.end() && now->second) now->second->SetTabState(true);
  }
  _curBoxType = value;
}

void ActivityPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  if (KeyValueToolData::Instance().GetInt(kRegisterKey, 0) == 0)
    KeyValueToolData::Instance().SetInt(kRegisterKey, static_cast<int>(NowStamp()));
  for (int i = 0; i < ToInt(BoxType::End); ++i) {
    const auto type = static_cast<BoxType>(i);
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
      auto* box = page->GetComponent<PanelBoxBase>();
      if (box) box->Init();
      boxList.emplace_back(box);
    }
  }
  if (!activity_rules::OneByOneOpen(KeyValueToolData::Instance().GetInt(kRegisterKey, 0), Clock::Now())) {
    const int one = ToInt(BoxType::OneByOneGift);
    if (auto tab = tabDict.find(BoxType::OneByOneGift); tab != tabDict.end() && tab->second) {
      tab->second->node()->SetActive(false);
    }
    if (one < static_cast<int>(boxList.size()) && boxList[one]) boxList[one]->node()->SetActive(false);
  }
}

void ActivityPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ActivityPanel::Show() {
  BasePanel::Show();
  if (tabIndex == -1) {
    ChangeTab(0);
    ShowSubBox(BoxType::MonthCard);
  }
  CollectInfoEvent::SendEvent(CollectEventType::UI_huodong, {"进入次数", "1"});
  RefreshTip();
  const BuildSetting& build = BuildSetting::Instance();
  if (build.IsAdVersion && build.adChannel == AdChannelsType::OPPO) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::ActivityPanelVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_ActivityPanelVideo, {"State", "弹出"});
  }
}

void ActivityPanel::Hide() { BasePanel::Hide(); }

void ActivityPanel::ChangeTab(int index) {
  tabIndex = index;
  const auto type = static_cast<BoxType>(index);
  if (type == _curBoxType) return;
  SetCurBoxType(type);
  ShowSubBox(type);
}

void ActivityPanel::ShowSubBox(BoxType boxType) {
  for (size_t i = 0; i < boxList.size(); ++i) {
    if (!boxList[i]) continue;
    if (static_cast<int>(i) == ToInt(boxType)) {
      boxList[i]->ShowBox();
    } else {
      boxList[i]->HideBox();
    }
  }
}

void ActivityPanel::RefreshTip() {
  if (!ActivityMonthCardBox::Instance) return;
  ActivityMonthCardBox::Instance->IsShowCanGet([tip = monthCardTipGO](bool canGet) {
    if (tip) tip->SetActive(canGet);
  });
}

void ActivityPanel::OnCloseButtonClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

}  // namespace zenth
