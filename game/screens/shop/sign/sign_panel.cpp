/*
 * Drives the sign window: a daily sign-in list, a monthly calendar with bonus boxes, and the tabs
 * that also lead to the online and daily gift pages. SignPanel builds the pages once, and each
 * change of tab shows one page, lets it refresh and then recomputes the red dots. Progress lives
 * in the player's record, where a stored index counts the days signed and so points at the next
 * card. Cards and boxes write a claim into that record first and then ask the window, through
 * SignPanel::Instance, to refresh its dots.
 */
#include "game/screens/shop/sign/sign_panel.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/core/public_scene_obj.h"
#include "game/core/resources_manager.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/shop_common.h"
#include "game/screens/shop/sign/sign_rules.h"
#include "game/ui/panel_kit.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {

namespace {

using shop::Layout;
using shop::LoadItem;
using shop::SetShown;

void SetTouch(Node* node, bool enabled) {
  if (!node) return;
  if (auto* box = node->GetComponent<TouchBox>()) box->SetEnabled(enabled);
}

bool IsVivoAd() {
  const BuildSetting& build = BuildSetting::Instance();
  return build.IsAdVersion && build.adChannel == AdChannelsType::VIVO;
}

bool IsOppoAd() {
  const BuildSetting& build = BuildSetting::Instance();
  return build.IsAdVersion && build.adChannel == AdChannelsType::OPPO;
}

// A date that was never stored reads as an empty string, which the daily sign-in takes as no
// earlier sign.
std::string DateText(const Nullable<std::string>& text) { return text ? *text : std::string(); }

void ShowPropAward(int propId, int count) {
  if (UIManager::Instance) UIManager::Instance->ShowPropAwardPanel(propId, count);
}

void RefreshWindowTips() {
  if (SignPanel::Instance) SignPanel::Instance->RefreshTipState();
}

}  // namespace

// ---- Daily sign-in

void DailySignItem::Init(int itemID, const DateTime& curDateTime) {
  const DailySignData& table = DailySignData::Instance();
  PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  dailySignID = itemID;
  awardPropID = table.GetAwardPropID(itemID);
  awardPropCount = table.GetAwardPropCount(itemID);
  if (titleText) titleText->SetText("第" + std::to_string(itemID) + "天");
  if (awardName) awardName->SetText(table.GetAwardName(itemID));
  if (awardIcon) awardIcon->SetSprite(PropData::Instance().GetIconName(awardPropID));
  if (awardCount) awardCount->SetText(std::to_string(awardPropCount));
  // dailySignIndex is the number of days signed: at 3, days 1 to 3 are signed and day 4 is next.
  // This call comes before SetCanGetAward, which replaces the tag's text on a card that can be
  // signed now.
  SetIsSign(info.dailySignIndex >= itemID);
  SetCanGetAward(sign_rules::DailyCanGet(itemID, info.dailySignIndex, DateText(info.lastDailySignDate), curDateTime));
}

// Setting false changes the text and the signed mark but does not bring back the tag's earlier
// place, colour and size.
void DailySignItem::SetIsSign(bool value) {
  isSign = value;
  SetShown(signedSprite, value);
  if (!signTag) return;
  signTag->SetText(value ? "已签到" : "待签到");
  // A signed day says so across the middle of its shaded card, in place of the call to sign below it.
  if (value) {
    signTag->node()->SetLocalPosition({0, 0, 0});
    signTag->color = kWhite;
    signTag->size = 40;
  }
}

// False leaves the tag's text alone, so SignSuccess can mark the card as signed first and then
// switch off its effect without losing the signed text.
void DailySignItem::SetCanGetAward(bool value) {
  canGetAward = value;
  if (value && signTag) signTag->SetText("点击签到");
  SetShown(getPS, value);
}

void DailySignItem::OnItemClick() {
  PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  // Days are signed strictly in order: with 3 signed, only the card of day 4 responds.
  if (dailySignID != info.dailySignIndex + 1) return;
  const DateTime now = Clock::Now();
  const std::string last = DateText(info.lastDailySignDate);
  // The date rule is checked again against the current clock instead of canGetAward, which was
  // worked out when the card was built. A player with no stored date skips the rule.
  if (!last.empty() && sign_rules::DailyRefused(last, now)) {
    if (TipPanel::Instance && UIManager::Instance) {
      TipPanel::Instance->SetTipText("明天再来签到！！");
      UIManager::Instance->ShowPanel(PanelType::TipPanel, PanelPopUpState::Tip);
    }
    return;
  }
  info.lastDailySignDate.Ensure() = now.ToString();
  SignSuccess();
}

void DailySignItem::SignSuccess() {
  PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  // Raised before the event below, so the event reports the number of the day just signed.
  info.dailySignIndex += 1;
  SetIsSign(true);
  ShowPropAward(awardPropID, awardPropCount);
  SetCanGetAward(false);
  CollectInfoEvent::SendEvent(CollectEventType::Get_DailySign, {"Count", std::to_string(info.dailySignIndex)});
  if (IsOppoAd()) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::DailySignSuccessVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_DailySignSuccessVideo, {"State", "弹出"});
  } else if (IsVivoAd()) {
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_DailySignSuccessVideo);
  }
  // Runs after canGetAward is cleared, or the daily tab would keep its red dot.
  RefreshWindowTips();
}

void DailySignPage::Init(const DateTime& dateTime) {
  // Builds the cards once; later calls keep the existing ones with the state they were given or
  // have reached by signing.
  if (!dailySignItems.empty() || !itemContainer) return;
  const DailySignData& table = DailySignData::Instance();
  const int days = table.GetDataRow();
  for (int i = 1; i <= days; ++i) {
    Node* itemNode = LoadItem(table.GetPrefabName(i), itemContainer.get(), node());
    if (!itemNode) continue;
    itemNode->name = "Day" + std::to_string(i);
    itemNode->SetLocalPosition(sign_rules::DailyItemPos(i));
    auto* item = itemNode->GetComponent<DailySignItem>();
    if (!item) continue;
    dailySignItems.emplace_back(item);
    // Has to follow the general placement above, which it overrides for the last day.
    if (i == days) SetLastItem(item);
    item->Init(i, dateTime);
  }
}

// The last day's template is the large one; here it only takes its place at the side.
void DailySignPage::SetLastItem(DailySignItem* item) { item->node()->SetLocalPosition(sign_rules::kDailyLastItemPos); }

bool DailySignPage::GetTipState() const {
  return std::ranges::any_of(dailySignItems, [](const auto& item) { return item && item->CanGetAward(); });
}

// ---- Monthly sign-in

void MonthSignItem::Init(int id, bool sign) {
  const MonthSignData& table = MonthSignData::Instance();
  dayID = id;
  if (itemNameText) itemNameText->SetText(table.GetName(id));
  awardPropId = table.GetAwardPropID(id);
  awardPropCount = table.GetAwardPropCount(id);
  if (propName) propName->SetText(PropData::Instance().GetName(awardPropId));
  SetIsSign(sign);
  if (awardPropIcon) awardPropIcon->SetProp(awardPropId);
  if (propCountText) propCountText->SetText(std::to_string(awardPropCount));
}

void MonthSignItem::SetIsSign(bool value) {
  isSign = value;
  if (signTagText) signTagText->SetText(value ? "已签到" : "点击签到");
  SetShown(signTag, value);
}

void MonthSignItem::ShowGetPS(bool flag) { SetShown(getPS, flag); }

void MonthSignBoxItem::Init(int id) {
  const MonthSignBoxData& table = MonthSignBoxData::Instance();
  boxID = id;
  awardPropID = table.GetAwardPropID(id);
  awardPropCount = table.GetAwardPropCount(id);
  if (boxIcon) boxIcon->SetSprite(table.GetUIIconName(id));
}

// Recomputes the box from the record: the signs made this month against the number this box asks
// for. It must run before OnItemClick can judge the box, since curSignIndex is filled only here.
void MonthSignBoxItem::Show() {
  PlayerData& data = PlayerData::Instance();
  const auto& signs = data.playerInfo().monthSignInfoList;
  monthSignIndex = signs ? static_cast<int>(signs->size()) : 0;
  curSignIndex = MonthSignBoxData::Instance().GetSignIndex(boxID);
  if (boxDayText) boxDayText->SetText(MonthSignBoxData::Instance().GetBoxName(boxID));
  isGet = data.MonthSignBoxIsGet(boxID);
  isCanOpen = sign_rules::BoxCanOpen(monthSignIndex, curSignIndex, isGet);
  if (isCanOpen) isPlay = true;
  SetShown(ps, isCanOpen);
  if (boxIcon) boxIcon->grey = isGet;
}

void MonthSignBoxItem::OnItemClick() {
  PlayerData& data = PlayerData::Instance();
  const auto& signs = data.playerInfo().monthSignInfoList;
  monthSignIndex = signs ? static_cast<int>(signs->size()) : 0;
  // The sign count and the claim are read from the record again, so a box already claimed is
  // refused even if its look is out of date.
  isGet = data.MonthSignBoxIsGet(boxID);
  if (!sign_rules::BoxCanOpen(monthSignIndex, curSignIndex, isGet)) return;
  // GetTipState reads this flag, so it has to be false by the time the red dots are refreshed at
  // the end.
  isCanOpen = false;
  data.playerInfo().monthSignBoxInfoList.Ensure().push_back(boxID);
  isGet = true;
  ShowPropAward(awardPropID, awardPropCount);
  SetShown(ps, false);
  if (boxIcon) boxIcon->grey = true;
  CollectInfoEvent::SendEvent(CollectEventType::Get_MonthSignBox, {"Count", std::to_string(monthSignIndex)});
  RefreshWindowTips();
}

// Empties the month's signs, box claims and index when the last sign belongs to another month, and
// tells the caller that its cards are out of date. The stored date is left for SignButtonClick to
// write at the next sign.
bool MonthSignPage::ClearOnNewMonth(const DateTime& now) {
  PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  if (!sign_rules::MonthChanged(DateText(info.lastMonthSignDate), now)) return false;
  if (info.monthSignInfoList) info.monthSignInfoList->clear();
  if (info.monthSignBoxInfoList) info.monthSignBoxInfoList->clear();
  info.monthSignIndex = 0;
  return true;
}

// Drops the references together with the nodes, so no later loop reaches a destroyed card and
// Build can fill the lists from the start.
void MonthSignPage::ClearPage() {
  for (auto* list : {&monthSignItemList}) {
    for (const auto& item : *list)
      if (item) Destroy(item->node());
    list->clear();
  }
  for (const auto& box : monthSignBoxItemList)
    if (box) Destroy(box->node());
  monthSignBoxItemList.clear();
}

void MonthSignPage::Init(const DateTime& dateTime) {
  curDateTime = dateTime;
  // The record is reset before building, because the cards read their signed state from it.
  if (ClearOnNewMonth(dateTime)) ClearPage();
  if ((boxItemContainer && boxItemContainer->ChildCount() > 0) || !monthSignItemList.empty()) return;
  Build(Clock::Now());
}

// Creates the boxes and day cards for the month of `now`. It expects curDateTime to be set
// already, since the button and the highlighted card depend on whether that day is signed, and it
// expects empty lists, because it appends.
void MonthSignPage::Build(const DateTime& now) {
  PlayerData& data = PlayerData::Instance();
  curDaysInMonth = DateTime::DaysInMonth(now.year, now.month);
  const int boxes = MonthSignBoxData::Instance().GetDataRow();
  for (int id = 1; id <= boxes && boxItemContainer; ++id) {
    Node* boxNode = LoadItem("MonthSignBoxItem", boxItemContainer.get(), node());
    if (!boxNode) continue;
    boxNode->name = "Box" + std::to_string(id);
    boxNode->SetLocalPosition(boxStartPos);
    if (auto* box = boxNode->GetComponent<MonthSignBoxItem>()) {
      box->Init(id);
      monthSignBoxItemList.emplace_back(box);
    }
  }
  Layout(boxItemContainer.get());
  // The shorter of the month and the table decides: a 30-day month with 28 table rows gets 28
  // cards.
  const int rows = std::min(curDaysInMonth, MonthSignData::Instance().GetDataRow());
  for (int day = 1; day <= rows && monthSignItemContainer; ++day) {
    Node* dayNode = LoadItem("MonthSignItem", monthSignItemContainer.get(), node());
    if (!dayNode) continue;
    dayNode->name = "Day" + std::to_string(day);
    dayNode->SetLocalPosition(dayStartPos);
    if (auto* item = dayNode->GetComponent<MonthSignItem>()) {
      item->Init(day, data.IsSignMonthInDay(day));
      monthSignItemList.emplace_back(item);
    }
  }
  Layout(monthSignItemContainer.get());
  if (scrollableArea) {
    scrollableArea->SetVisibleLength(440);
    scrollableArea->SetContentLength(static_cast<float>(sign_rules::MonthListContentLength(curDaysInMonth)));
  }
  RefreshProgress();
  const bool signedToday = data.IsSignMonthInDay(curDateTime);
  Log::Info("判断今天是否已经签到 = {}", signedToday);
  // The index counts signs and the list starts at 0, so after 3 signs it points at the card of day
  // 4. Cards are signed in order, whatever the calendar date is.
  const int next = data.playerInfo().monthSignIndex;
  if (!signedToday && next >= 0 && next < static_cast<int>(monthSignItemList.size()) && monthSignItemList[next]) {
    monthSignItemList[next]->ShowGetPS(true);
  }
  // Having cards left is a separate condition from today's sign: once the index has passed the
  // last card, the button stays grey.
  SetSignButton(!signedToday && sign_rules::MonthDayLeft(next, static_cast<int>(monthSignItemList.size())));
}

void MonthSignPage::RefreshProgress() {
  const auto& signs = PlayerData::Instance().playerInfo().monthSignInfoList;
  const int count = signs ? static_cast<int>(signs->size()) : 0;
  // The day count is zero until Build has run, and the check avoids dividing by it. 15 signs in a
  // 30-day month fill half the bar.
  if (progress && curDaysInMonth > 0) {
    progress->fillAmount = std::min(1.0f, static_cast<float>(count) / static_cast<float>(curDaysInMonth));
  }
  if (progressText) progressText->SetText("本月已签到" + std::to_string(count) + "天");
}

// Greys the button and blocks its touches together, so its look matches what it accepts.
void MonthSignPage::SetSignButton(bool enabled) {
  if (!signButtonMaterial) return;
  signButtonMaterial->SetGray(!enabled);
  SetTouch(signButtonMaterial->node(), enabled);
}

void MonthSignPage::Show() {
  // The page is built once per menu; its button follows the clock of each showing, so a day that began while
  // the menu was open can be signed.
  curDateTime = Clock::Now();
  // A month that began while the menu was open starts again here too: a record that filled the old month's
  // day list would otherwise keep the button grey until the next menu.
  if (ClearOnNewMonth(curDateTime)) {
    ClearPage();
    Build(curDateTime);
  }
  // Runs after a possible rebuild, so the new boxes get their state too.
  for (const auto& box : monthSignBoxItemList)
    if (box) box->Show();
  const bool signedToday = PlayerData::Instance().IsSignMonthInDay(curDateTime);
  SetSignButton(!signedToday && sign_rules::MonthDayLeft(PlayerData::Instance().playerInfo().monthSignIndex,
                                                         static_cast<int>(monthSignItemList.size())));
}

// True for a box that can be opened or for a day still to be signed. Both the box flags and
// curDateTime date from the last refresh, so a page's Show has to come before this for a current
// answer.
bool MonthSignPage::GetTipState() const {
  for (const auto& box : monthSignBoxItemList)
    if (box && box->isCanOpen) return true;
  const PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  return !PlayerData::Instance().IsSignMonthInDay(curDateTime) &&
         sign_rules::MonthDayLeft(info.monthSignIndex, static_cast<int>(monthSignItemList.size()));
}

void MonthSignPage::SignButtonClick() {
  const DateTime now = Clock::Now();
  PlayerData& data = PlayerData::Instance();
  PlayerInfoParam& info = data.playerInfo();
  // Checked against the current time, so a second tap on the same day does nothing even if the
  // button was not yet greyed.
  if (data.IsSignMonthInDay(now)) return;
  // A sign made after midnight at a month's end starts the new month first.
  if (ClearOnNewMonth(now) || (curDaysInMonth != DateTime::DaysInMonth(now.year, now.month))) {
    ClearPage();
    curDateTime = now;
    Build(now);
  }
  // Read after the possible reset, so the first sign of a new month lands on card 0.
  const int i = info.monthSignIndex;
  if (!sign_rules::MonthDayLeft(i, static_cast<int>(monthSignItemList.size()))) return;
  SetSignButton(false);
  info.lastMonthSignDate.Ensure() = now.ToString();
  data.SignInThisDay(i);
  if (MonthSignItem* item = monthSignItemList[i].get()) {
    item->SetIsSign(true);
    item->ShowGetPS(false);
    // The award count is adjusted by the player's VIP level, unlike the boxes, which give the
    // table's count.
    ShowPropAward(item->awardPropId, sign_rules::MonthSignAwardCount(item->awardPropCount, data.vipLevel()));
  }
  // Advanced after the card was handled with the old value; the event below then reports the new
  // count, 7 for the card at position 6.
  info.monthSignIndex = i + 1;
  RefreshProgress();
  if (IsVivoAd()) ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_MonthSignSuccessVideo);
  CollectInfoEvent::SendEvent(CollectEventType::Get_MonthSign, {"Count", std::to_string(info.monthSignIndex)});
  // The boxes are judged again once the sign is recorded, so one that this sign unlocks lights up
  // at once.
  for (const auto& box : monthSignBoxItemList)
    if (box) box->Show();
  RefreshWindowTips();
}

int MonthSignPage::GetRepairConsumeDataID(int repairTimes) { return sign_rules::GetRepairConsumeDataID(repairTimes); }

// ---- Window

void SignPanel::Init() {
  BasePanel::Init();
  // The first window created keeps the place; OnDestroy clears it only if it is this window.
  if (!Instance) Instance = this;
  tabDict = BindTabs<SignPanelType>(tabContainer.get(), this, ToInt(SignPanelType::NotConnected) + 1);
  // Set directly, with the tab lit by hand, because SetCurSignPanelTypeType returns at once when
  // the value is unchanged and would leave the first tab unlit.
  curSignPanelTypeType = SignPanelType::DailySign;
  if (auto tab = tabDict.find(SignPanelType::DailySign); tab != tabDict.end() && tab->second) {
    tab->second->SetTabState(true);
  }
  ChangeTab(0);
  CheckAndInit();
}

void SignPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void SignPanel::SetCurSignPanelTypeType(SignPanelType value) {
  if (value == curSignPanelTypeType) return;
  if (auto old = tabDict.find(curSignPanelTypeType); old != tabDict.end() && old->second) {
    old->second->SetTabState(false);
  }
  if (auto now = tabDict.find(value); now != tabDict.end() && now->second) now->second->SetTabState(true);
  curSignPanelTypeType = value;
}

// Called from Init and from each Show. The two flags make each half run once, so later calls only
// bring the tabs back into view.
void SignPanel::CheckAndInit() {
  if (!getTime) {
    const DateTime now = Clock::Now();
    if (dailySignPage) dailySignPage->Init(now);
    if (monthSignPage) monthSignPage->Init(now);
    getTime = true;
  }
  if (!firstInit) {
    if (onlineGiftPage) onlineGiftPage->Init();
    if (dailyGiftPage) dailyGiftPage->Init();
    // With each daily row signed, the daily tab has nothing left to offer. The month page was
    // built above, which matters because closing the daily tab switches to it and shows it. This
    // is judged once per window, so finishing the last day now leaves the tab in place.
    if (PlayerData::Instance().playerInfo().dailySignIndex >= DailySignData::Instance().GetDataRow()) {
      CloseDailySignPage();
    }
    firstInit = true;
  }
  SetNotConnectState(true);
}

void SignPanel::Show() {
  BasePanel::Show();
  CheckAndInit();
  // Selecting the current tab again is what refreshes its page on a new showing.
  ChangeTab(ToInt(curSignPanelTypeType));
  RefreshTipState();
}

void SignPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  SetCurSignPanelTypeType(static_cast<SignPanelType>(tabIndex));
  // The order must match the tab indexes, as the loop shows the page whose position equals
  // tabIndex. A missing page stays null and is skipped.
  const Node* pages[] = {dailySignPage ? dailySignPage->node() : nullptr,
                         monthSignPage ? monthSignPage->node() : nullptr,
                         onlineGiftPage ? onlineGiftPage->node() : nullptr,
                         dailyGiftPage ? dailyGiftPage->node() : nullptr, notConnectedPage.get()};
  for (int i = 0; i < 5; ++i) {
    if (pages[i]) const_cast<Node*>(pages[i])->SetActive(i == tabIndex);
  }
  switch (static_cast<SignPanelType>(tabIndex)) {
    case SignPanelType::MonthSign:
      if (monthSignPage) monthSignPage->Show();
      break;
    case SignPanelType::OnlineGift:
      if (onlineGiftPage) onlineGiftPage->Show();
      break;
    case SignPanelType::DailyGift:
      if (dailyGiftPage) dailyGiftPage->Show();
      break;
    // The daily sign-in page has no refresh of its own; its cards change when they are signed.
    default:
      break;
  }
  // Comes after the page's Show, which updates the box and time-window flags that the dots are
  // read from.
  RefreshTipState();
}

void SignPanel::RefreshTipState() {
  if (monthSignPage) SetShown(monthSignPage->tip, monthSignPage->GetTipState());
  if (dailySignPage) SetShown(dailySignPage->tip, dailySignPage->GetTipState());
  if (onlineGiftPage) SetShown(onlineGiftPage->tip, onlineGiftPage->GetTipState());
  if (dailyGiftPage) SetShown(dailyGiftPage->tip, dailyGiftPage->GetTipState());
}

// Joins the four pages' answers into one for the whole window; a page that is missing counts as
// having nothing to claim.
bool SignPanel::GetTipState() const {
  return (dailySignPage && dailySignPage->GetTipState()) || (dailyGiftPage && dailyGiftPage->GetTipState()) ||
         (monthSignPage && monthSignPage->GetTipState()) || (onlineGiftPage && onlineGiftPage->GetTipState());
}

// Leaves the daily page before hiding its tab, so the selected tab is never the hidden one, and
// moves the row of tabs to its place for the shorter set.
void SignPanel::CloseDailySignPage() {
  ChangeTab(ToInt(SignPanelType::MonthSign));
  if (tabContainer) tabContainer->SetLocalPosition(closedDailyTabPos);
  if (auto tab = tabDict.find(SignPanelType::DailySign); tab != tabDict.end() && tab->second) {
    tab->second->node()->SetActive(false);
  }
}

// True shows the tabs and false hides them, so the argument means connected, although the method's
// name says the opposite.
void SignPanel::SetNotConnectState(bool isConnnect) { SetShown(tabContainer, isConnnect); }

void SignPanel::CloseBtnClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

}  // namespace zenth
