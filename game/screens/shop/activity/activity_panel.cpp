/*
 * Runs the activity window, where month cards and gift offers are shown, bought and claimed.
 * ActivityPanel switches the pages, and a page fills its cells from ActivityMonthCardData when it
 * is shown. Purchases go through offer_flow::Pay, whose callback grants the goods and records the
 * sale only on success. What was bought lives in PlayerData as stamps and flags, so pages redraw
 * by reading it again after a change. ActivityPanel::Init stores the first-use time from which the
 * one-by-one offer is counted.
 */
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
#include "game/screens/shop/shop_common.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

using activity_rules::CardState;

// Needs activityData to exist. Callbacks call this again when they run and so hold no reference to
// the record across a wait.
ActivityDataParam& Record() { return *PlayerData::Instance().playerData.activityData; }

std::int64_t NowStamp() { return Util::DateTime2TimeStamp(Clock::Now()); }

using shop::SetShown;

/// Prop cell i shows entry i; cells beyond the list are hidden.
template <class Cell>
void ShowProps(std::vector<Ref<Cell>>& cells, const std::vector<PropItemParam>& items) {
  // Entries beyond the cells are not shown: four cells and six entries show entries 0 to 3.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    cells[i]->node()->SetActive(i < items.size());
    if (i < items.size()) cells[i]->SetData(items[i]);
  }
}

int FirstRow(ActivityBoxType type) {
  // 0 stands for "no row of this kind", which is why the pages test for 0 before they show or sell
  // one.
  const std::vector<int> ids = ActivityMonthCardData::Instance().GetIdListByBoxType(type);
  return ids.empty() ? 0 : ids.front();
}

/// Cell i shows the i-th row of the kind; cells beyond the rows are hidden.
template <class Cell>
void ShowOffers(std::vector<Ref<Cell>>& cells, ActivityBoxType type) {
  const std::vector<int> ids = ActivityMonthCardData::Instance().GetIdListByBoxType(type);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    cells[i]->node()->SetActive(i < ids.size());
    // The cell gets its position as well as the row's id, because purchase stamps are kept by
    // position. Reordering the rows of a kind in the table would therefore tie existing stamps to
    // other gifts.
    if (i < ids.size()) cells[i]->SetData(static_cast<int>(i), ids[i]);
  }
}

/// A purchase stamp of the device clock now, which the server's clock replaces when it answers.
void StampPurchase(void (PlayerData::*set)(int, int), int position) {
  (PlayerData::Instance().*set)(position, static_cast<int>(NowStamp()));
  // The callback holds just the setter and the position, so the stamp is still replaced if the
  // page has closed meanwhile.
  PlayerNetClient::Instance().GetTimeStamp(
      [set, position](std::int64_t seconds) { (PlayerData::Instance().*set)(position, static_cast<int>(seconds)); });
}

}  // namespace

// ---- Prop cells

void ActivityPropItem::SetData(const PropItemParam& data) {
  itemData = data;
  if (propIconItem) propIconItem->SetProp(data.propId);
  // The plain icon is a fallback for cells that have no propIconItem.
  if (icon && !propIconItem) icon->SetSprite(PropData::Instance().GetIconName(data.propId));
  if (countText) countText->SetText(std::to_string(data.count));
  if (propName) propName->SetText(PropData::Instance().GetName(data.propId));
  if (quality) {
    const auto type = ParseEnum<QualityType>(PropData::Instance().GetPropQualityType(data.propId));
    // A quality name that cannot be parsed is shown as Common.
    quality->SetSprite(fmt::format("quality_{}", ToInt(type.value_or(QualityType::Common))));
  }
}

// Turns off the trail alone; the cell's node stays as it is.
void ActivityPropItem::Hide() { SetShown(trail, false); }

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

// Besides the texts this fills in the two pay ids that Buy uses, so it has to run before a
// purchase.
void ActivityMonthCardBox::RefreshData() {
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  if (planDescText) planDescText->SetText(table.GetDesc(planeGiftId));
  if (jewelDescText) jewelDescText->SetText(table.GetDesc(jewelGiftId));
  if (planBuyBtnText) planBuyBtnText->SetText(table.GetBtnText(planeGiftId));
  if (jewelBuyBtnText) jewelBuyBtnText->SetText(table.GetBtnText(jewelGiftId));
  planPayId = table.GetPayId(planeGiftId);
  jewelPayId = table.GetPayId(jewelGiftId);
  // Both countdowns are cleared first; RefreshCardState turns one on again only for a card whose
  // state is HasFinish.
  isPlanLeftTimeUpdate = isJewelLeftTimeUpdate = false;
  RefreshTime(Clock::Now());
}

void ActivityMonthCardBox::RefreshTime(const DateTime& curTime) {
  RefreshCardState(true, curTime);
  RefreshCardState(false, curTime);
  if (cangetCallback) {
    // The callback is moved out and the member emptied before the call, so it runs once, and a
    // callback that asks again can store a new one without losing it.
    const auto callback = std::move(cangetCallback);
    cangetCallback = {};
    callback(canGetPlan || canGetJewel);
  }
}

void ActivityMonthCardBox::RefreshCardState(bool plan, const DateTime& now) {
  ActivityDataParam& record = Record();
  // References into the record, so clearing them further down changes the player's data itself.
  std::int64_t& buy = plan ? record.planMonthCardBuyTimeStamp : record.jewelMonthCardBuyTimeStamp;
  std::int64_t& last = plan ? record.planMonthCardGetTimeStamp : record.jewelMonthCardGetTimeStamp;
  GetButton* button = (plan ? planBtn : jewelBtn).get();
  bool& canGet = plan ? canGetPlan : canGetJewel;
  canGet = false;
  const activity_rules::CardView view = activity_rules::MonthCard(buy, last, now);
  // Zero means "not bought" to the rest of the class, so an ended card drops both its stamps and
  // counts as unbought from then on.
  if (view.ended) {
    buy = 0;
    last = 0;
    // The jewel card's end is saved at once; the plan card's with the next save.
    if (!plan) PlayerData::Instance().SaveData();
  }
  if (view.state == CardState::HasFinish) {
    // The countdown aims at the next midnight: at 18:30 the time is set back to 00:00 and a day of
    // 86400 seconds is added, which leaves 5 hours 30 minutes.
    DateTime target = now;
    target.hour = target.minute = target.second = 0;
    target = target.AddSeconds(86400);
    (plan ? planGetTargetTime : jewelGetTargetTime) = target;
    (plan ? isPlanLeftTimeUpdate : isJewelLeftTimeUpdate) = true;
    // Written at once, because Update may not reach the text for several more calls.
    if (Text* text = (plan ? planLeftTimeText : jewelLeftTimeText).get()) {
      text->SetText(activity_rules::LeftTimeText(static_cast<int>(target - now)));
    }
  }
  canGet = view.state == CardState::CanGet;
  if (button) {
    button->node()->SetActive(true);
    // The state is carried over by its number, so CardState and GetButton::StateType must keep the
    // same order of values.
    button->SetState(static_cast<GetButton::StateType>(static_cast<int>(view.state)));
  }
}

void ActivityMonthCardBox::Update() {
  // The texts are redrawn on one call in ten. Button states and claim flags are not touched here;
  // they change through RefreshTime.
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
  // An expired card still counts as bought until RefreshCardState has zeroed its stamp.
  return record.planMonthCardBuyTimeStamp != 0 && record.jewelMonthCardBuyTimeStamp != 0;
}

// The answer comes before this returns, since RefreshTime works out both cards and then calls the
// stored callback. It is true when at least one card can be claimed.
void ActivityMonthCardBox::IsShowCanGet(std::function<void(bool)> callback) {
  cangetCallback = std::move(callback);
  RefreshTime(Clock::Now());
}

void ActivityMonthCardBox::BuyPlanClick() { Buy(true); }
void ActivityMonthCardBox::BuyJewelClick() { Buy(false); }
void ActivityMonthCardBox::GetPlanClick() { Claim(true); }
void ActivityMonthCardBox::GetJewelClick() { Claim(false); }

void ActivityMonthCardBox::Buy(bool plan) {
  // Row, pay id and event are copied out of the box, so the payment's callback does not depend on
  // the box still being there.
  const int row = plan ? planeGiftId : jewelGiftId;
  const int payId = plan ? planPayId : jewelPayId;
  const CollectEventType event = plan ? CollectEventType::Gift_MechaMonthCard : CollectEventType::Gift_DiamondMonthCard;
  CollectInfoEvent::SendGiftEvent(event, GiftEventType::Click);
  // Everything that was paid for happens on "Success", offline too; the server's time only replaces the stamp.
  offer_flow::Pay(payId, [plan, row, event](const std::string& result) {
    // Any other result ends here: the click has been reported, but nothing is granted or stamped.
    if (result != offer_flow::kSuccess) return;
    ActivityDataParam& record = Record();
    (plan ? record.planMonthCardGetTimes : record.jewelMonthCardGetTimes) = 0;
    (plan ? record.planMonthCardBuyTimeStamp : record.jewelMonthCardBuyTimeStamp) = NowStamp();
    // The server's clock, when it answers, only replaces the stamp.
    PlayerNetClient::Instance().GetTimeStamp([plan](std::int64_t seconds) {
      ActivityDataParam& card = Record();
      std::int64_t& stamp = plan ? card.planMonthCardBuyTimeStamp : card.jewelMonthCardBuyTimeStamp;
      // A stamp of zero means that the card ended before the answer came; writing the time then
      // would bring it back to life.
      if (stamp != 0) stamp = seconds;
    });
    // Refreshed after the stamp is set, because the button's state is worked out from it.
    if (Instance) Instance->RefreshData();
    // The purchase hands out the row's GetNowProp entry at once, while the daily claim reads
    // GetProp.
    const PropItemParam prop = ActivityMonthCardData::Instance().GetNowProp(row);
    PlayerData::Instance().SetPropCount(prop.propId, prop.count);
    ShowRewards({prop}, PanelPopUpState::TopSide);
    // Saved once the stamp and the goods are both in place, so the two are stored together.
    PlayerData::Instance().SaveData();
    CollectInfoEvent::SendGiftEvent(event, GiftEventType::Pay);
  });
}

void ActivityMonthCardBox::Claim(bool plan) {
  const int row = plan ? planeGiftId : jewelGiftId;
  ActivityDataParam& record = Record();
  // One reading of the clock serves both the check and the stamp below, so a claim made right at
  // midnight cannot be checked on one day and stamped on the next.
  const DateTime now = Clock::Now();
  // The state is worked out again from the stamps instead of trusting canGetPlan or canGetJewel,
  // which date from the last refresh.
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
  // Comes after the claim stamp is written; before it, the card would still be drawn as claimable.
  // The tip below follows for the same reason.
  RefreshData();
  if (ActivityPanel::Instance) ActivityPanel::Instance->RefreshTip();
}

// ---- Gift pages

void ActivityGiftBoxBase::BuyRow(int row, int payId, int multiplier, std::optional<CollectEventType> giftEvent,
                                 std::function<void()> record) {
  if (giftEvent) CollectInfoEvent::SendGiftEvent(*giftEvent, GiftEventType::Click);
  // The row, multiplier and event travel by value, since the payment may finish after the page is
  // gone. A page that needs its cell again captures a checked reference in its own record
  // function.
  offer_flow::Pay(payId, [row, multiplier, giftEvent, record = std::move(record)](const std::string& result) {
    if (result != offer_flow::kSuccess) return;
    std::vector<PropItemParam> items = ActivityMonthCardData::Instance().GetPropList(row);
    // The multiplier applies to every item of the row: with 2, counts of 5 and 1 become 10 and 2.
    for (PropItemParam& item : items) item.count *= multiplier;
    PlayerData::Instance().Grant(items);
    ShowRewards(items, PanelPopUpState::TopSide);
    // The caller's bookkeeping, such as a stamp or a flag, runs only after a successful payment
    // and after the goods are granted. It may be empty.
    if (record) record();
    if (giftEvent) CollectInfoEvent::SendGiftEvent(*giftEvent, GiftEventType::Pay);
  });
}

int ActivitySingleGiftBox::ShowRow(ActivityBoxType type) {
  itemList = shop::ItemsBelow<ActivityPropItem>(itemContainer.get());
  const int row = FirstRow(type);
  // Without a row the cells, the button text and payId keep their earlier values, so a caller must
  // store the returned 0 and refuse to sell on it.
  if (row == 0) return 0;
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  ShowProps(itemList, table.GetPropList(row));
  // Laid out after ShowProps, which decides which cells are visible.
  shop::Layout(itemContainer.get());
  if (btnText) btnText->SetText(table.GetBtnText(row));
  payId = table.GetPayId(row);
  return row;
}

void ActivitySingleGiftBox::HideBox() {
  PanelBoxBase::HideBox();
  for (const auto& item : itemList)
    if (item) item->Hide();
}

void ActivityUpgradeGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  curId = ShowRow(ActivityBoxType::UpgradeGift);
}

void ActivityUpgradeGiftBox::BuyOnClick() {
  // The empty record function means that this gift leaves no purchase mark, so the page itself
  // sets no limit on buying it again.
  if (curId != 0) BuyRow(curId, payId, 1, CollectEventType::Gift_UpgradeGift, {});
}

void ActivityBigGiftBoxItem::SetData(int position, int giftId) {
  itemList = shop::ItemsBelow<ActivityPropItem>(itemContainer.get());
  id = giftId;
  // The position selects both the purchase stamp and the reported event, while the id selects the
  // table row.
  index = position;
  const ActivityMonthCardData& table = ActivityMonthCardData::Instance();
  ShowProps(itemList, table.GetPropList(id));
  shop::Layout(itemContainer.get());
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
    // Position 0 lands here along with anything unexpected: 0 reports DailyGift1, 1 reports
    // DailyGift2 and 2 reports DailyGift3.
    default:
      return CollectEventType::Gift_DailyGift1;
  }
}

void ActivityBigGiftBoxItem::BuyOnClick() {
  // Checked again at the tap, because the button shows the state of the moment when SetData ran.
  if (!activity_rules::BigGiftBuyable(PlayerData::Instance().GetBigGiftBuyTimeStamp(index), Clock::Now())) return;
  // The position is captured apart from the cell, so the purchase is stamped even if the cell no
  // longer exists; only the button's change depends on the cell.
  ActivityGiftBoxBase::BuyRow(id, payId, 1, GiftEvent(), [position = index, self = Ref<ActivityBigGiftBoxItem>(this)] {
    if (self && self->buyBtn) self->buyBtn->SetState(GetButton::StateType::UnFinish);
    StampPurchase(&PlayerData::SetBigGiftBuyTimeStamp, position);
  });
}

void ActivityBigGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  itemList = shop::ItemsBelow<ActivityBigGiftBoxItem>(itemContainer.get());
  ShowOffers(itemList, ActivityBoxType::BigGift);
}

void ActivityTuPoGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  id = ShowRow(ActivityBoxType::TuPoGift);
  if (id == 0) return;
  if (buyBtn) {
    buyBtn->SetState(Record().isBuyTupoGift ? GetButton::StateType::UnFinish : GetButton::StateType::CanGet);
  }
}

void ActivityTuPoGiftBox::BuyOnClick() {
  // This gift sells once: the flag is never cleared here, and it is tested at the tap as well as
  // when the button is drawn.
  if (id == 0 || Record().isBuyTupoGift) return;
  BuyRow(id, payId, 1, CollectEventType::Gift_UpgradeRoleStarGrade, [self = Ref<ActivityTuPoGiftBox>(this)] {
    // The flag is set before ShowBox, which reads it to close the button.
    Record().isBuyTupoGift = true;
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
  // Any stamp other than zero means bought, whatever its age, so this offer does not open again
  // the next day as a stamp checked against the clock could.
  const bool bought = PlayerData::Instance().GetOnebyOneBuyTimeStamp(index) != 0;
  if (limitText) limitText->SetText(bought ? "已购买" : "限购1次");
  // A bought card also stops taking touches; grey alone would change just its look.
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
  // A card beyond the fifth has no event of its own; BuyRow then reports neither the click nor the
  // payment, but the sale goes on as usual.
  if (index < 0 || index >= 5) return std::nullopt;
  return kEvents[index];
}

void ActivityOneByOneGiftBoxItem::BuyOnClick() {
  if (PlayerData::Instance().GetOnebyOneBuyTimeStamp(index) != 0) return;
  // The multiplier of 2 is the second, free helping: a row with 3 of an item grants 6.
  ActivityGiftBoxBase::BuyRow(id, payId, 2, GiftEvent(),
                              [position = index, row = id, self = Ref<ActivityOneByOneGiftBoxItem>(this)] {
                                // Stamped before SetData, which reads the stamp to grey the card.
                                // StampPurchase writes the local time at once, so the redraw need
                                // not wait for the server.
                                StampPurchase(&PlayerData::SetOnebyOneBuyTimeStamp, position);
                                if (self) self->SetData(position, row);
                              });
}

void ActivityOneByOneGiftBox::ShowBox() {
  PanelBoxBase::ShowBox();
  itemList = shop::ItemsBelow<ActivityOneByOneGiftBoxItem>(itemContainer.get());
  ShowOffers(itemList, ActivityBoxType::OneByOneGift);
  // The hours are counted from the stamp that ActivityPanel::Init stored, not from the opening of
  // this page.
  const int hours = activity_rules::OneByOneHoursLeft(
      KeyValueToolData::Instance().GetInt(ActivityPanel::kRegisterKey, 0), Clock::Now());
  if (LeftTimeText) LeftTimeText->SetText(std::to_string(hours) + "小时");
}

// ---- Panel

void ActivityPanel::SetCurBoxType(BoxType value) {
  // MarkTab is given the old and the new tab, so it has to run before _curBoxType is overwritten.
  MarkTab(ToInt(_curBoxType), ToInt(value));
  _curBoxType = value;
}

void ActivityPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  // Written only while the key is still 0, so later starts keep the first time. Both the
  // one-by-one offer's opening and its remaining hours depend on this value.
  if (KeyValueToolData::Instance().GetInt(kRegisterKey, 0) == 0)
    KeyValueToolData::Instance().SetInt(kRegisterKey, static_cast<int>(NowStamp()));
  BindTabs(ToInt(BoxType::End), ToInt(_curBoxType), true);
  // Once the offer's time is over, its tab and its page are hidden together. The size test covers
  // a boxList with fewer pages than there are tabs.
  if (!activity_rules::OneByOneOpen(KeyValueToolData::Instance().GetInt(kRegisterKey, 0), Clock::Now())) {
    const int one = ToInt(BoxType::OneByOneGift);
    if (TabItem* tab = Tab(one)) tab->node()->SetActive(false);
    if (one < static_cast<int>(boxList.size()) && boxList[one]) boxList[one]->node()->SetActive(false);
  }
}

void ActivityPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ActivityPanel::Show() {
  BasePanel::Show();
  // A tabIndex of -1 means that no tab has been chosen yet; later openings keep the player's last
  // tab. The page is shown explicitly because ChangeTab returns early when the tab is already
  // _curBoxType.
  if (tabIndex == -1) {
    ChangeTab(0);
    ShowSubBox(BoxType::MonthCard);
  }
  CollectInfoEvent::SendEvent(CollectEventType::UI_huodong, {"进入次数", "1"});
  RefreshTip();
  const BuildSetting& build = BuildSetting::Instance();
  // The video request and its event belong to the advertising build of a single channel; other
  // builds skip both.
  if (build.IsAdVersion && build.adChannel == AdChannelsType::OPPO) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::ActivityPanelVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_ActivityPanelVideo, {"State", "弹出"});
  }
}

void ActivityPanel::Hide() { BasePanel::Hide(); }

void ActivityPanel::ChangeTab(int index) {
  BasePanel::ChangeTab(index);
  tabIndex = index;
  const auto type = static_cast<BoxType>(index);
  // Choosing the current tab again does not rebuild its page, though tabIndex has already been
  // updated.
  if (type == _curBoxType) return;
  SetCurBoxType(type);
  ShowSubBox(type);
}

void ActivityPanel::ShowSubBox(BoxType boxType) { ShowPage(ToInt(boxType)); }

void ActivityPanel::RefreshTip() {
  // Until a month card box has registered itself the tip keeps its state, since the box is what
  // works out whether a card can be claimed.
  if (!ActivityMonthCardBox::Instance) return;
  // The callback holds the tip's node and not the panel, and checks it before use.
  ActivityMonthCardBox::Instance->IsShowCanGet([tip = monthCardTipGO](bool canGet) {
    if (tip) tip->SetActive(canGet);
  });
}

void ActivityPanel::OnCloseButtonClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

}  // namespace zenth
