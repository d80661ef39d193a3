/*
 * Runs two gift pages of the sign window: gifts earned by minutes spent online, and gifts open
 * during a set time of day. The online page starts one item's countdown, the item reports back
 * through the page's Instance when it ends, and claiming the gift starts the next countdown. The
 * time-window page resets its claim flags on a new day and checks the clock on each showing. Both
 * write claims into the player's record, and state changes end in a refresh of the window's red
 * dots.
 */
#include <algorithm>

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
#include "game/screens/shop/sign/sign_panel.h"
#include "game/screens/shop/sign/sign_rules.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

using shop::Layout;
using shop::LoadItem;
using shop::SetShown;

void RefreshWindowTips() {
  if (SignPanel::Instance) SignPanel::Instance->RefreshTipState();
}

int OnlineGiftCount() { return OnlineGiftData::Instance().GetDataRow(); }

}  // namespace

// ---- Online-time gifts

void OnlineGiftItem::Init(int id, bool tickEnd) {
  // The table holds the waiting time in minutes while ts counts seconds, so 10 becomes 600.
  // tickEnd comes from the claim record, so it marks the item as both finished and claimed, and
  // NextTick then passes over it.
  const OnlineGiftData& table = OnlineGiftData::Instance();
  itemID = id;
  propID = table.GetAwardPropID(id);
  propCount = table.GetAwardPropCount(id);
  if (propCountText) propCountText->SetText(std::to_string(propCount));
  if (propIcon) propIcon->SetSprite(PropData::Instance().GetIconName(propID));
  if (propName) propName->SetText(table.GetAwardName(id));
  getAwardTime = table.GetGetAwardTime(id);
  ts = getAwardTime * 60;
  if (getAwardTimeText) getAwardTimeText->SetText(sign_rules::SpanText(ts));
  if (blackSprite) blackSprite->node()->SetActive(false);
  isTickEnd = tickEnd;
  claimed = tickEnd;
  if (tickEnd) {
    if (getAwardTimeText) {
      getAwardTimeText->SetText("已领取");
      getAwardTimeText->color = Rgb(0xFFFFFF);
    }
    if (blackSprite) blackSprite->node()->SetActive(true);
  }
  SetShown(getPS, false);
}

void OnlineGiftItem::SetTimeSpanResidueTime(float seconds) { ts = static_cast<int>(std::floor(seconds)); }

// Starts or ends the countdown. isTick has to be set before StartTick, which reads it to decide
// whether to go on repeating.
void OnlineGiftItem::SetIsTick(bool value) {
  isTick = value;
  StartTick(value);
}

void OnlineGiftItem::StartTick(bool tick) {
  if (tick) {
    SetTick();
    // The first tick above runs at once and may already end the countdown, as with 0 seconds left.
    // isTick is then false, and scheduling the repeat anyway would keep a finished gift ticking.
    if (isTick) InvokeRepeating("SetTick", 1, 1);
    return;
  }
  CancelInvoke("SetTick");
  isTickEnd = true;
  if (!claimed) SetCanGetAward(true);
  // The page moves its tag on to the next gift here, but the next countdown waits until this gift
  // is claimed.
  if (OnlineGiftPage::Instance) OnlineGiftPage::Instance->TickEnd();
}

// One second of the countdown. It ends below zero, not at zero, which makes up for the immediate
// first tick: 2 seconds left gives 1 at once, 0 after one second and -1 after two.
void OnlineGiftItem::SetTick() {
  ts -= 1;
  tickIndex += 1;
  if (getAwardTimeText) getAwardTimeText->SetText(sign_rules::SpanText(ts));
  // The page's tag shows whole minutes, so it is rewritten once in 60 ticks.
  if (tickIndex >= 60) {
    if (OnlineGiftPage::Instance) OnlineGiftPage::Instance->RefreshTagTextTime(std::max(0, ts) / 60 % 60);
    tickIndex = 0;
  }
  if (ts < 0) {
    // Cleared before StartTick(false), so that a StartTick(true) still on the call stack sees that
    // the countdown is over.
    isTick = false;
    StartTick(false);
  }
}

void OnlineGiftItem::SetCanGetAward(bool value) {
  // Stored before the refresh below, because the window's red dot is worked out from this flag.
  canGetAward = value;
  if (value) {
    RefreshWindowTips();
    if (getAwardTimeText) getAwardTimeText->SetText("可领取");
  }
  SetShown(getPS, value);
}

void OnlineGiftItem::OnItemClick() {
  // Claiming clears canGetAward and sets claimed, so a second tap grants nothing.
  if (!canGetAward || claimed) return;
  PlayerData& data = PlayerData::Instance();
  if (UIManager::Instance) {
    UIManager::Instance->ShowPropAwardPanel(propID, sign_rules::OnlineGiftAwardCount(propCount, data.vipLevel()));
  }
  SetCanGetAward(false);
  claimed = true;
  auto record = std::make_shared<OnlineGiftInfo>();
  record->id = itemID;
  record->isTickEnd = true;
  // The length of this list is the number of gifts claimed, from which GetCurAwardIndex finds the
  // next one.
  data.playerInfo().onlineGiftGetState.Ensure().push_back(record);
  // The online time is moved into the day's total and restarted at zero before NextTick below, so
  // the next gift's wait is measured from this claim.
  data.playerInfo().todayOnlineTime += PublicSceneObj::onlineTime;
  PublicSceneObj::onlineTime = 0;
  if (getAwardTimeText) {
    getAwardTimeText->SetText("已领取");
    getAwardTimeText->color = Rgb(0xFFFFFF);
  }
  if (blackSprite) blackSprite->node()->SetActive(true);
  // Claimed while its countdown still ran: the countdown stops here and this is the gift's one step of the tag.
  if (isTick) {
    CancelInvoke("SetTick");
    isTick = false;
    isTickEnd = true;
    // A countdown that ran out has already moved awardIndex through TickEnd; this one was
    // cancelled and will not get there.
    if (OnlineGiftPage::Instance) OnlineGiftPage::Instance->awardIndex += 1;
  }
  if (OnlineGiftPage::Instance) {
    OnlineGiftPage::Instance->NextTick();
    OnlineGiftPage::Instance->RefreshTagText();
  }
  CollectInfoEvent::SendEvent(CollectEventType::Get_OnlineGift, {"Count", std::to_string(itemID)});
  const BuildSetting& build = BuildSetting::Instance();
  if (build.IsAdVersion && build.adChannel == AdChannelsType::OPPO) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::OnlineGiftSuccessVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_OnlineGiftSuccessVideo, {"State", "弹出"});
  } else if (build.IsAdVersion && build.adChannel == AdChannelsType::VIVO) {
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_OnlineGiftSuccessVideo);
  }
  RefreshWindowTips();
}

void OnlineGiftPage::Init() {
  // Set before NextTick, since a countdown with nothing left to wait ends inside that call and
  // reports to the page through Instance.
  Instance = this;
  // The number of gifts already claimed, which is also the zero-based position of the next one: 2
  // claimed points at the third item.
  awardIndex = GetCurAwardIndex() - 1;
  curDateTime = Clock::Now();
  if (onlineGiftItemList.empty() && itemContainer) {
    for (int id = 1; id <= OnlineGiftCount(); ++id) {
      Node* itemNode = LoadItem("OnlineGiftItem", itemContainer.get(), node());
      if (!itemNode) continue;
      itemNode->name = "Gift" + std::to_string(id);
      itemNode->SetLocalPosition(itemStartPos);
      if (auto* item = itemNode->GetComponent<OnlineGiftItem>()) {
        item->Init(id, PlayerData::Instance().OnlineGiftIsGet(id));
        onlineGiftItemList.emplace_back(item);
      }
    }
    Layout(itemContainer.get());
  }
  NextTick();
}

void OnlineGiftPage::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

int OnlineGiftPage::GetCurAwardIndex() const {
  const auto& list = PlayerData::Instance().playerInfo().onlineGiftGetState;
  return (list ? static_cast<int>(list->size()) : 0) + 1;
}

// Starts the first gift that is not ticking, finished, claimable or claimed, then stops looking.
// Calling it while another gift still counts down would start a second countdown beside it, so it
// is called on Init and after a claim.
void OnlineGiftPage::NextTick() {
  for (size_t i = 0; i < onlineGiftItemList.size(); ++i) {
    OnlineGiftItem* item = onlineGiftItemList[i].get();
    if (!item || item->IsTick() || item->isTickEnd || item->CanGetAward() || item->claimed) continue;
    item->SetTimeSpanResidueTime(
        static_cast<float>(sign_rules::SecondsToWait(item->getAwardTime, PublicSceneObj::onlineTime)));
    item->SetIsTick(true);
    return;
  }
}

void OnlineGiftPage::TickEnd() {
  if (awardIndex >= OnlineGiftCount()) {
    if (tagText) tagText->SetText("今天的礼包已经领取完了！");
    return;
  }
  awardIndex += 1;
  RefreshTagText();
}

void OnlineGiftPage::Show() { RefreshTagText(); }

// Chooses the tag's text from two positions: awardIndex, which moves when a countdown ends, and
// the first unclaimed gift, which moves on a claim. Between the end of a countdown and the claim,
// awardIndex is one ahead.
void OnlineGiftPage::RefreshTagText() {
  const auto tag = [this](const std::string& text) {
    if (tagText) tagText->SetText(text);
  };
  const int count = static_cast<int>(onlineGiftItemList.size());
  if (awardIndex >= count) {
    tag("今天的礼包已经没有了，明天再来");
    return;
  }
  const int m = PropertyTool::SecondToMinute(PublicSceneObj::onlineTime);
  const int gPos = GetCurAwardIndex() - 1;
  OnlineGiftItem* g = gPos >= 0 && gPos < count ? onlineGiftItemList[gPos].get() : nullptr;
  if (!g || m < g->getAwardTime) {
    const OnlineGiftItem* shown = awardIndex >= 0 ? onlineGiftItemList[awardIndex].get() : nullptr;
    // A gift at 10 minutes with 4 minutes online shows 6; a gift whose time has passed shows 0.
    const int wait = std::max(0, (shown ? shown->getAwardTime : 0) - m);
    tag("距离下次奖励还有" + std::to_string(wait) + "分钟\t\t 会员可获得双倍奖励");
    return;
  }
  tag("快领取奖励\t\t 会员可获得双倍奖励");
  // The minutes online already cover this gift, so it becomes claimable even if its own countdown
  // is still running. OnItemClick handles a claim made in that state.
  if (!g->claimed) {
    g->SetCanGetAward(true);
    g->isTickEnd = true;
  }
}

void OnlineGiftPage::RefreshTagTextTime(int minute) {
  if (tagText) tagText->SetText("距离下次奖励还有" + std::to_string(minute) + "分钟\t\t 会员可获得双倍奖励");
}

bool OnlineGiftPage::GetTipState() const {
  return std::ranges::any_of(onlineGiftItemList, [](const auto& item) { return item && item->CanGetAward(); });
}

// ---- Daily time-window gifts

void DailyGiftItem::Init(int id, bool state) {
  const DailyGiftData& table = DailyGiftData::Instance();
  itemID = id;
  // A true state means the gift is still to be claimed, the reverse of what the name may suggest.
  SetGetState(state);
  startTime = table.GetStartTime(id);
  endTime = table.GetEndTime(id);
  awardPropID = table.GetAwardPropID(id);
  awardPropCount = table.GetAwardPropCount(id);
  if (propIcon) propIcon->SetSprite(table.GetAwardIconName(id));
  if (propCount) propCount->SetText(std::to_string(awardPropCount));
  if (tipText) tipText->SetText("领取时间:<color=#FFD526>" + startTime + "-" + endTime + "</color>");
  if (bg) bg->SetSprite(id == 1 ? "meirifuli-box1" : "meirifuli-box2");
  if (titleText) {
    titleText->SetText(table.GeTitle(id));
    titleText->gradientBottom = id == 1 ? Color(241 / 255.0f, 197 / 255.0f, 124 / 255.0f, 1)
                                        : Color(98 / 255.0f, 209 / 255.0f, 226 / 255.0f, 1);
  }
}

void DailyGiftItem::SetGetState(bool value) {
  getState = value;
  if (gray) gray->SetGray(!value);
  if (BtnBoxCollider) BtnBoxCollider->SetEnabled(value);
  if (btnTagText) btnTagText->SetText(value ? "领取" : "已领取");
}

// Reads the clock on each showing; isTime keeps that answer until the next one.
void DailyGiftItem::Show() { SetIsTime(IsTimeNow(Clock::Now())); }

bool DailyGiftItem::IsTimeNow(const DateTime& curDateTime) const {
  return sign_rules::InWindow(curDateTime, startTime, endTime);
}

void DailyGiftItem::SetIsTime(bool value) {
  isTime = value;
  // Open needs both the time window and an unclaimed gift. The red dots are refreshed here only
  // when closed; for an open gift SignPanel::ChangeTab does it after the page's Show.
  const bool open = value && getState;
  if (gray) gray->SetGray(!open);
  if (!open) RefreshWindowTips();
  if (BtnBoxCollider) BtnBoxCollider->SetEnabled(open);
  SetShown(getPS, open);
}

void DailyGiftItem::OnItemClick() {
  if (!getState || !isTime) return;
  if (UIManager::Instance) UIManager::Instance->ShowPropAwardPanel(awardPropID, awardPropCount);
  SetGetState(false);
  // The time has not changed, but running this again with the claim recorded turns off the effect
  // and the button.
  SetIsTime(isTime);
  auto& list = PlayerData::Instance().playerInfo().dailyGiftGetStateList.Ensure();
  // Ids start at 1 and the list at 0, so gift 2 clears list[1].
  if (itemID >= 1 && itemID <= static_cast<int>(list.size())) list[itemID - 1] = false;
  const BuildSetting& build = BuildSetting::Instance();
  if (build.IsAdVersion && build.adChannel == AdChannelsType::VIVO) {
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_DailyGift);
  }
  CollectInfoEvent::SendEvent(CollectEventType::Get_DailyGift, {"Count", std::to_string(itemID)});
  RefreshWindowTips();
}

void DailyGiftPage::Init() {
  PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  const DateTime now = Clock::Now();
  const int count = DailyGiftData::Instance().GetDataRow();
  auto& list = info.dailyGiftGetStateList.Ensure();
  // New entries start as unclaimed, and the list now has an entry for each table row, which the
  // indexing by id below relies on.
  if (static_cast<int>(list.size()) < count) list.resize(count, Flag(true));
  if (!info.lastDailyGiftDate || info.lastDailyGiftDate->empty()) {
    // With no stored date the day is only stamped and the flags are kept. The reset for a new day
    // comes before the items are built, because each item copies its flag in Init.
    info.lastDailyGiftDate.Ensure() = now.ToString();
  } else if (sign_rules::DailyGiftNewDay(*info.lastDailyGiftDate, now)) {
    info.lastDailyGiftDate.Ensure() = now.ToString();
    for (Flag& state : list) state = true;
  }
  if (!dailyGiftItems.empty() || !itemContainer) return;
  for (int id = 1; id <= count; ++id) {
    Node* itemNode = LoadItem("DailyGiftItem", itemContainer.get(), node());
    if (!itemNode) continue;
    itemNode->name = "Gift" + std::to_string(id);
    itemNode->SetLocalPosition(itemStartPos);
    if (auto* item = itemNode->GetComponent<DailyGiftItem>()) {
      item->Init(id, list[id - 1]);
      dailyGiftItems.emplace_back(item);
    }
  }
  Layout(itemContainer.get());
}

void DailyGiftPage::Show() {
  for (const auto& item : dailyGiftItems)
    if (item) item->Show();
}

bool DailyGiftPage::GetTipState() const {
  return std::ranges::any_of(dailyGiftItems,
                             [](const auto& item) { return item && item->IsTime() && item->GetState(); });
}

}  // namespace zenth
