/*
 * Turns a pay id into goods in the player's profile. CheckAndShowOrder takes the order id held by
 * PlatformSetting and hands it to GiveProp, which reports the payment, calls Grant, saves the
 * profile and may then show the award panel. Grant sorts the id with PayData::KindOf, and the
 * row's content id picks the goods from the table for that kind. Apart from the late month-card
 * answer, Grant makes no save call itself, so a caller that skips GiveProp has to save.
 */
#include "game/platform/pay_success.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"
#include "game/online/player_net_client.h"
#include "game/platform/platform_setting.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

/// Every mecha locked, then the pack's unlocked; ends the first mecha choice.
void GrantMechaPack(const std::vector<PropItemParam>& mechas) {
  PlayerData& data = PlayerData::Instance();
  // Locking happens only while isFirstEnterGame is set. The flag is cleared below, so a later
  // grant of the pack adds its mechas and locks none.
  if (data.playerInfo().isFirstEnterGame) {
    for (const std::string& id : MechaData::Instance().GetIDList()) {
      // A table id that does not read as a number is skipped.
      if (const std::optional<int> mecha = ParseNumber<int>(id)) data.RecycleMecha(*mecha);
    }
  }
  for (const PropItemParam& item : mechas) {
    if (!data.MechaIsUnLock(item.propId)) data.UnLockMecha(item.propId);
  }
  data.playerInfo().isFirstEnterGame = false;
  data.playerInfo().firstSelectMechaID = 1;
  data.SetCurrentMechaID(1);
}

}  // namespace

void PaySuccess::Init() {
  node()->name = kNodeName;
  Runtime::Current().Keep(node());
}

void PaySuccess::CheckAndShowOrder() {
  const int payId = PlatformSetting::orderPayId;
  if (payId <= 0) return;
  // In the menu with a guide on screen the goods are still granted, but the award panel stays
  // away.
  const bool show = !(InMenuScene() && GuideEvent::GuideOnScreen());
  // Cleared before granting, so a second call finds 0 and returns without granting the order
  // again.
  PlatformSetting::orderPayId = 0;
  GiveProp(payId, show);
}

void PaySuccess::PayRecord(int payId) {
  Log::Info("pay record {}", payId);
  const PayData& table = PayData::Instance();
  PlayerNetClient::Instance().PayRecord(std::to_string(payId), table.GetCost(payId), table.GetDesc(payId));
}

std::vector<PropItemParam> PaySuccess::Grant(int payId) {
  PlayerData& data = PlayerData::Instance();
  const PayKind kind = PayData::KindOf(payId);
  // An id of no kind gets content id 0 without a look at the pay table; the switch then only logs
  // it.
  const int contentId = kind == PayKind::None ? 0 : PayData::Instance().GetContentId(payId);
  Log::Info("payId {} , itemId {}", payId, contentId);
  std::vector<PropItemParam> list;
  switch (kind) {
    case PayKind::SuperGift:
      list = SuperGiftData::Instance().GetPropList(contentId);
      PlayerData::Instance().Grant(list);
      data.AddShopSuperGiftBuyTimes(contentId, 1);
      break;
    case PayKind::MechaGift:
      // The list stays empty here, so GiveProp shows no award panel for the mecha pack.
      GrantMechaPack(GiftData::Instance().GetPropList(contentId));
      break;
    case PayKind::JewelPack: {
      const ReChargeJewelData& jewels = ReChargeJewelData::Instance();
      // The bonus is folded into one item: a count of 100 with a give count of 20 is granted and
      // shown as 120.
      list = {{PropId::Jewel, jewels.GetJewelCount(contentId) + jewels.GetGiveCount(contentId)}};
      PlayerData::Instance().Grant(list);
      break;
    }
    case PayKind::CoinPack: {
      const RechargeCoinData& coins = RechargeCoinData::Instance();
      list = {{PropId::Coin, coins.GetCoinCount(contentId) + coins.GetGiveCount(contentId)}};
      PlayerData::Instance().Grant(list);
      break;
    }
    case PayKind::PlanMonthCard:
    case PayKind::JewelMonthCard: {
      // The card starts at once and its purchase prop is granted at once, offline too.
      ActivityDataParam& record = *data.playerData.activityData;
      // One flag picks the fields of either card. The counter goes back to 0 and the local clock
      // serves as the purchase time until the server answers.
      const bool plan = kind == PayKind::PlanMonthCard;
      (plan ? record.planMonthCardGetTimes : record.jewelMonthCardGetTimes) = 0;
      (plan ? record.planMonthCardBuyTimeStamp : record.jewelMonthCardBuyTimeStamp) = Clock::Now().ToUnix();
      // The answer may come after Grant has returned, so the lambda captures only the flag, by
      // value, and looks the record up again. It saves by itself because GiveProp's save may
      // already be over.
      PlayerNetClient::Instance().GetTimeStamp([plan](std::int64_t seconds) {
        ActivityDataParam& card = *PlayerData::Instance().playerData.activityData;
        std::int64_t& stamp = plan ? card.planMonthCardBuyTimeStamp : card.jewelMonthCardBuyTimeStamp;
        // A stamp of 0 means the card's purchase time was cleared in the meantime; writing the
        // server's time would start the card again.
        if (stamp == 0) return;
        stamp = seconds;
        PlayerData::Instance().SaveData();
      });
      list = {ActivityMonthCardData::Instance().GetNowProp(contentId)};
      PlayerData::Instance().Grant(list);
      break;
    }
    case PayKind::UpgradeGift:
    case PayKind::BigGift:
    case PayKind::OneByOneGift:
    case PayKind::BreakthroughGift: {
      const ActivityMonthCardData& offers = ActivityMonthCardData::Instance();
      list = offers.GetPropList(contentId);
      if (kind == PayKind::OneByOneGift) {
        // Doubled before the grant, so the profile and the award panel agree: a row's count of 3
        // becomes 6 in both.
        for (PropItemParam& item : list) item.count *= 2;
      }
      PlayerData::Instance().Grant(list);
      // The gift's place on its page keys its purchase stamp.
      const ActivityBoxType box = kind == PayKind::BigGift ? ActivityBoxType::BigGift : ActivityBoxType::OneByOneGift;
      const std::vector<int> rows = offers.GetIdListByBoxType(box);
      // When the content id is not on the page, find returns the end and index equals the row
      // count. That is no valid place, hence the end checks before both stamps.
      const auto at = std::ranges::find(rows, contentId);
      const int index = static_cast<int>(at - rows.begin());
      const int now = static_cast<int>(Clock::Now().ToUnix());
      // The breakthrough gift is remembered by a flag alone and needs no index. The upgrade gift
      // leaves no mark here.
      if (kind == PayKind::BreakthroughGift) data.playerData.activityData->isBuyTupoGift = true;
      if (kind == PayKind::BigGift && at != rows.end()) data.SetBigGiftBuyTimeStamp(index, now);
      if (kind == PayKind::OneByOneGift && at != rows.end()) data.SetOnebyOneBuyTimeStamp(index, now);
      break;
    }
    case PayKind::None:
      Log::Error("payId can not be handle: {}", payId);
      break;
  }
  return list;
}

// An id that grants nothing still goes through the record, the save and the callback; only the
// panel is skipped.
void PaySuccess::GiveProp(int payId, bool isShowUI, const std::function<void()>& callback) {
  PayRecord(payId);
  const std::vector<PropItemParam> list = Grant(payId);
  // Saved before the panel and the callback, so both run with the grant already stored.
  PlayerData::Instance().SaveData();
  if (isShowUI && !list.empty() && SummonAwardPanel::Instance) {
    SummonAwardPanel::Instance->SetData(list);
    const bool jewels = PayData::KindOf(payId) == PayKind::JewelPack;
    // The menu and the other scenes have different UI managers. In the menu a jewel pack pops up
    // as a Tip and other goods as TopSide; elsewhere it is Tip for all.
    if (InMenuScene()) {
      if (UIManager::Instance)
        UIManager::Instance->ShowPanel(PanelType::SummonAwardPanel,
                                       jewels ? PanelPopUpState::Tip : PanelPopUpState::TopSide);
    } else if (GameUIManager::Instance) {
      GameUIManager::Instance->ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::Tip);
    }
  }
  if (callback) callback();
}

}  // namespace zenth
