/*
 * Pays for a new list of arena opponents, by coins or by a rewarded advert, and then has the lobby
 * ask for it. Both ways work on the shared run record in PvpRecords: the day's count is worked out
 * by DayCount, held against its limit, and written back with the present time. The coin way
 * finishes within the click, while the advert way finishes later in AdCallBack. Without a run
 * record a click does nothing.
 */
#include "game/screens/online/pvp_change_opponent_panel.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "game/data/player_data.h"
#include "game/online/arena_rules.h"
#include "game/online/player_net_client.h"
#include "game/online/pvp_records.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/online/online_screens.h"
#include "game/screens/online/pvp_panel.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

using namespace online_screens;

constexpr const char* kLimitText = "已经超出最大刷新次数了!";

/// The account client's time, which is the device's, at once.
std::int64_t CurTime() {
  std::int64_t now = 0;
  PlayerNetClient::Instance().GetCurTime([&now](DateTime time) { now = time.ToUnix(); });
  return now;
}

PvpDataParam* Run() { return PvpRecords::Instance().pvpData.get(); }

void NewList() {
  if (PvpPanel::Instance) PvpPanel::Instance->RefreshOpponentData();
}

}  // namespace

void PvpChangeOpponentPanel::Show() {
  BasePanel::Show();
  const PvpDataParam run = Run() ? *Run() : PvpDataParam{};
  SetText(costCoinCountText.get(), std::to_string(coinCostCount));
  SetText(coinChageLeftText.get(), fmt::format("{}/{}", run.chCoinCount, maxCoinChgTime));
  SetText(adChangeLeftText.get(), fmt::format("{}/{}", run.chADCount, maxAdChgTimes));
  SetActive(adChangeBtn.get(), BuildSetting::Instance().IsAdVersion);
  // The button may just have been hidden, so its parent's rows are laid out again to suit.
  if (auto* rows =
          adChangeBtn && adChangeBtn->Parent() ? adChangeBtn->Parent()->GetComponent<VerticalLayout>() : nullptr)
    rows->Layout();
}

void PvpChangeOpponentPanel::OnCloseClick() { HideTopPanel(); }

void PvpChangeOpponentPanel::CoinChangeClick() {
  PvpDataParam* run = Run();
  if (!run) return;
  const std::int64_t now = CurTime();
  // DayCount judges the stored count by its time stamp, so the result, not the raw field, is
  // tested and carried on. With a limit of 10, a result of 9 passes and is stored as 10; a result
  // of 10 is refused.
  const int today = arena_rules::DayCount(run->chCoinCount, run->chCoinTS, now);
  if (today >= maxCoinChgTime) {
    HideTopPanel();
    ShowTip(kLimitText);
    return;
  }
  PlayerData& profile = PlayerData::Instance();
  if (profile.Coin() < coinCostCount) {
    // This panel is closed before the next one opens, since HideTopPanel names no panel and acts
    // on whichever is on top.
    HideTopPanel();
    if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(ReChargeBoxType::Coin);
    ShowScenePanel(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
    return;
  }
  CollectInfoEvent::SendEvent(CollectEventType::AD_PvpChangeRival, {"State", "金币"});
  profile.SetCoin(profile.Coin() - coinCostCount);
  run->chCoinCount = today + 1;
  run->chCoinTS = static_cast<int>(now);
  HideTopPanel();
  NewList();
}

void PvpChangeOpponentPanel::AdChangeClick() {
  PvpDataParam* run = Run();
  if (!run) return;
  const std::int64_t now = CurTime();
  const int today = arena_rules::DayCount(run->chADCount, run->chADTS, now);
  if (today >= maxAdChgTimes) {
    HideTopPanel();
    ShowTip(kLimitText);
    return;
  }
  // The change is spent whether or not the advert is watched to its end.
  run->chADCount = today + 1;
  run->chADTS = static_cast<int>(now);
  // The advert ends after this call, when the panel may be gone, so the callback holds a Ref and
  // tests it first.
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::PVP,
                                           [self = Ref<PvpChangeOpponentPanel>(this)](bool success) {
                                             if (self) self->AdCallBack(success);
                                           });
}

void PvpChangeOpponentPanel::AdCallBack(bool success) {
  // A failed advert leaves the panel open and the opponents as they were.
  if (!success) return;
  CollectInfoEvent::SendEvent(CollectEventType::AD_PvpChangeRival, {"State", "广告"});
  HideTopPanel();
  NewList();
}

}  // namespace zenth
