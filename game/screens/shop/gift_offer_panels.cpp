/*
 * Runs four paid gift offers and a free one, all filled from the data tables and the player's
 * profile. A buy click sends a pay id to PayBuildPayManage, and the result string comes back
 * through Answer to the panel's callback, where Paid lets nothing but success reach the grant. The
 * pay id is read while a panel is set up, so that must come before a buy click. Offers shown in a
 * win sequence also hold a continue callback, which has to run once, after the rewards or on
 * closing.
 */
#include "game/screens/shop/gift_offer_panels.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"
#include "game/online/player_net_client.h"
#include "game/platform/pay_build_pay_manage.h"
#include "game/screens/levels/story_level_panel.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/shop_common.h"
#include "game/screens/shop/shop_rules.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

bool Paid(const std::string& res) { return res == PayBuildPayManage::kSuccess; }

template <class Panel>
PayCallBack Answer(Panel* panel, void (Panel::*method)(const std::string&)) {
  // The payment can answer much later, so the panel is held as a Ref and tested at that moment;
  // the method is called only on a panel that is still there.
  return [self = Ref<Panel>(panel), method](const std::string& res) {
    if (self) (self.get()->*method)(res);
  };
}

/// The mecha-plan month card's pay id: that of row 1 of the activity offers.
int PlanMonthCardPayId() { return ActivityMonthCardData::Instance().GetPayId(1); }

}  // namespace

// ---- GiftInfoItem

void GiftInfoItem::InitData(int propID, int propCount) {
  // Switched on again because InitContent hides the lines an earlier, shorter offer left unused.
  node()->SetActive(true);
  if (iconSprite) iconSprite->SetSprite(PropData::Instance().GetIconName(propID));
  if (infoText) infoText->SetText(fmt::format("{}*{}", PropData::Instance().GetName(propID), propCount));
}

// ---- MechaSuperGiftPanel

void MechaSuperGiftPanel::Init() {
  BasePanel::Init();
  Instance = this;
  // The template position is kept once, so that the offsets in InitContent start from it each time
  // and do not add up over several openings.
  if (bg) bgBasePos = bg->node()->LocalPosition();
}

void MechaSuperGiftPanel::Show() {
  BasePanel::Show();
  SendGiftEvent(GiftEventType::Show);
}

int MechaSuperGiftPanel::GetSuperGiftID(int mechaID) { return shop_rules::SuperGiftIdOfMecha(mechaID); }

void MechaSuperGiftPanel::InitData(Action callback) {
  cbAction = std::move(callback);
  mechaId = shop_rules::MechaOfGiftLevel(PlayerData::Instance().FullLevelId(), mechaId);
  InitContent();
}

void MechaSuperGiftPanel::SetData(int mechaID) {
  mechaId = mechaID;
  InitContent();
  SendGiftEvent(GiftEventType::Activate);
}

void MechaSuperGiftPanel::InitContent() {
  // An id of 0 or less means no gift for this mecha: the content list is empty, so every line is
  // hidden, and picture, title and price stay untouched.
  superGiftID = GetSuperGiftID(mechaId);
  const SuperGiftData& table = SuperGiftData::Instance();
  const std::vector<PropItemParam> list =
      superGiftID > 0 ? table.GetPropList(superGiftID) : std::vector<PropItemParam>{};
  for (std::size_t i = 0; i < giftInfoItemList.size(); ++i) {
    if (!giftInfoItemList[i]) continue;
    if (i < list.size()) {
      giftInfoItemList[i]->InitData(list[i].propId, list[i].count);
    } else {
      giftInfoItemList[i]->node()->SetActive(false);
    }
  }
  // Each mecha's offer shows its own box picture, placed for its artwork.
  if (bg && superGiftID > 0) {
    bg->SetSprite(table.GetSpriteName(superGiftID));
    // From a base of (10, 100, 0), mecha 8's picture lands at (4.2, 118, 0) and mecha 5's at (10,
    // 140, 0). Mecha 2 needs its line too, because the same panel may have been moved for another
    // mecha before.
    if (mechaId == 8) bg->node()->SetLocalPosition(bgBasePos + Vec3(-5.8f, 18, 0));
    if (mechaId == 5) bg->node()->SetLocalPosition(bgBasePos + Vec3(0, 40, 0));
    if (mechaId == 2) bg->node()->SetLocalPosition(bgBasePos);
  }
  // And its buy button in the mecha's colours.
  if (btnSprite) {
    if (mechaId == 8) btnSprite->SetSprite("btn-shiyong-c2");
    if (mechaId == 5) btnSprite->SetSprite("btn-shiyong-b2");
    if (mechaId == 2) btnSprite->SetSprite("btn-shiyong-a2");
  }
  if (superGiftID > 0) {
    payID = table.GetPayId(superGiftID);
    if (titleText) titleText->SetText(table.GetTitle(superGiftID));
    if (costText) costText->SetText(fmt::format("￥{}", table.GetCostCount(superGiftID)));
  }
}

// The event follows mechaId as it is at the time of the call; an id other than 5 or 8 is reported
// under mecha 2's event.
void MechaSuperGiftPanel::SendGiftEvent(GiftEventType type) {
  CollectEventType event = CollectEventType::Gift_MechaOrvan;
  if (mechaId == 5) event = CollectEventType::Gift_MechaYelm;
  if (mechaId == 8) event = CollectEventType::Gift_MechaSiru;
  CollectInfoEvent::SendGiftEvent(event, type);
}

void MechaSuperGiftPanel::OnBuyClick() {
  SendGiftEvent(GiftEventType::Click);
  PayBuildPayManage::Instance().Pay(payID, Answer(this, &MechaSuperGiftPanel::BuyCallback), this);
}

void MechaSuperGiftPanel::BuyCallback(const std::string& res) {
  if (!Paid(res)) return;
  SendGiftEvent(GiftEventType::Pay);
  const std::vector<PropItemParam> list = SuperGiftData::Instance().GetPropList(superGiftID);
  PlayerData::Instance().Grant(list);
  PlayerData::Instance().AddShopSuperGiftBuyTimes(superGiftID, 1);
  // HideTopPanel names no panel, so it has to run before ShowRewards brings up another one.
  HideTopPanel();
  if (!InMenuScene() && SummonAwardPanel::Instance) {
    // Outside the menu the win sequence must wait for the rewards, so its continuation is handed
    // to the award panel, and this is done before the rewards are shown.
    SummonAwardPanel::Instance->SetContinueCallBack(Action(this, &MechaSuperGiftPanel::HideGiftCB));
  }
  ShowRewards(list, PanelPopUpState::TopSide, PanelPopUpState::TopSide);
}

void MechaSuperGiftPanel::HideGiftCB() { RunContinue(); }

void MechaSuperGiftPanel::RunContinue() {
  // The callback is moved out and the member cleared before the call. A second call then does
  // nothing, and a new callback set while this one runs is not wiped afterwards.
  Action callback = std::move(cbAction);
  cbAction = {};
  if (callback) callback();
}

void MechaSuperGiftPanel::CloseOnClick() {
  HideTopPanel();
  RunContinue();
  shop::GiftCloseInterstitial();
}

// ---- UltimateCheapGiftPanel

void UltimateCheapGiftPanel::Init() {
  // No base initialisation: this offer has no tween.
  id = 1;
  // Price and pay id are read once here; OnBuyClick charges the stored payCode, and BuyCallback
  // grants the contents of the same row.
  costCount = SuperGiftData::Instance().GetCostCount(id);
  payCode = SuperGiftData::Instance().GetPayId(id);
}

void UltimateCheapGiftPanel::Show() {
  BasePanel::Show();
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_SuperGift, GiftEventType::Show);
}

void UltimateCheapGiftPanel::OnBuyClick() {
  PayBuildPayManage::Instance().Pay(payCode, Answer(this, &UltimateCheapGiftPanel::BuyCallback), this);
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_SuperGift, GiftEventType::Click);
}

void UltimateCheapGiftPanel::BuyCallback(const std::string& res) {
  if (!Paid(res)) return;
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_SuperGift, GiftEventType::Pay);
  const std::vector<PropItemParam> list = SuperGiftData::Instance().GetPropList(id);
  PlayerData::Instance().Grant(list);
  HideTopPanel();
  ShowRewards(list, PanelPopUpState::TopSide, PanelPopUpState::TopSide);
  PlayerData::Instance().AddShopSuperGiftBuyTimes(id, 1);
}

void UltimateCheapGiftPanel::CloseClick() {
  HideTopPanel();
  shop::GiftCloseInterstitial();
}

// ---- MechaPlanMonthCardPanel

void MechaPlanMonthCardPanel::Init() {
  BasePanel::Init();
  Instance = this;
  planPayId = PlanMonthCardPayId();
}

void MechaPlanMonthCardPanel::Show() {
  BasePanel::Show();
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaMonthCard, GiftEventType::Show);
}

void MechaPlanMonthCardPanel::BuyClick() {
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaMonthCard, GiftEventType::Click);
  PayBuildPayManage::Instance().Pay(planPayId, Answer(this, &MechaPlanMonthCardPanel::BuyPlanCallback), this);
}

void MechaPlanMonthCardPanel::BuyPlanCallback(const std::string& str) {
  if (!Paid(str)) return;
  PlayerData& data = PlayerData::Instance();
  ActivityDataParam& activity = *data.playerData.activityData;
  // A new purchase starts the count of claims over from zero, along with the new buying time.
  activity.planMonthCardGetTimes = 0;
  // The device clock gives a provisional stamp, so the card counts as bought even if the server's
  // time is late or does not arrive.
  activity.planMonthCardBuyTimeStamp = Clock::Now().ToUnix();
  // The answer reaches the profile through PlayerData and captures nothing of the panel, which may
  // be gone by then. It saves again because the save at the end of this method has usually run
  // already.
  PlayerNetClient::Instance().GetTimeStamp([](int64_t seconds) {
    PlayerData::Instance().playerData.activityData->planMonthCardBuyTimeStamp = seconds;
    PlayerData::Instance().SaveData();
  });
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaMonthCard, GiftEventType::Pay);
  // HideOffer is used and not CloseClick, since the continue callback must stay unspent until it
  // can be handed to the award panel below.
  HideOffer();
  if (InMenuScene()) {
    if (UIManager::Instance) UIManager::Instance->ShowPropAwardPanel(PropId::Jewel, kJewels);
  } else {
    if (SummonAwardPanel::Instance && cbAction) SummonAwardPanel::Instance->SetContinueCallBack(cbAction);
    // Cleared after the handover, or a later CloseClick would run the same continuation a second
    // time.
    cbAction = {};
    if (GameUIManager::Instance) GameUIManager::Instance->ShowPropAwardPanel(PropId::Jewel, kJewels);
  }
  data.SaveData();
}

void MechaPlanMonthCardPanel::HideOffer() {
  HideTopPanel();
  shop::GiftCloseInterstitial();
}

void MechaPlanMonthCardPanel::CloseClick() {
  HideOffer();
  Action callback = std::move(cbAction);
  cbAction = {};
  if (callback) callback();
}

// ---- SummerGiftPanel

void SummerGiftPanel::Init() {
  BasePanel::Init();
  PlayerData& data = PlayerData::Instance();
  const bool reached = data.CurLevelId() >= kLevelToReach;
  if (desc) desc->SetText(reached ? "1/1" : "0/1");
  // At most one button is visible. Level 4 shows the go-to button, level 5 the claim button, and
  // level 5 with the gift already taken the claimed mark.
  shop::SetShown(gotoBtn.get(), !reached);
  const bool claimed = data.HasGetSummerGift();
  shop::SetShown(hasGetBtn.get(), reached && claimed);
  shop::SetShown(getRewardBtn.get(), reached && !claimed);
}

void SummerGiftPanel::Show() { BasePanel::Show(); }

void SummerGiftPanel::GotoFinishOnClick() {
  HideTopPanel();
  ShowScenePanel(PanelType::StoryLevelPanel, PanelPopUpState::UnPopUp);
  const int records = static_cast<int>(PlayerData::Instance().levelJson().storyLevelInfoList.size());
  const int chapter = shop_rules::LastStoryChapter(records, StoryChapterData::Instance().GetDataRow());
  // The instance is looked up after ShowScenePanel, as the level panel may not exist before it is
  // opened. The chapter comes from the number of stored level records, limited by the rows of the
  // chapter table.
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->InitData(1, 1, chapter);
}

void SummerGiftPanel::GetRewardOnClick() {
  // The buttons are swapped by hand because Init is where their state is worked out, and it does
  // not run again on this click.
  shop::SetShown(hasGetBtn.get(), true);
  shop::SetShown(getRewardBtn.get(), false);
  PlayerData& data = PlayerData::Instance();
  data.SetPropCount(PropId::LegendSummonProp, kTickets);
  data.SetHasGetSummerGift(true);
  ShowRewards({{PropId::LegendSummonProp, kTickets}}, PanelPopUpState::PopUp);
}

void SummerGiftPanel::CloseOnClick() { HideTopPanel(); }

// ---- MechaGiftPanel

void MechaGiftPanel::Init() {
  // No base initialisation: this offer has no tween.
  const GiftData& table = GiftData::Instance();
  id = GiftData::kMechaPack;
  costCount = table.GetCostCount(id);
  payCode = table.GetPayId(id);
  // This flag decides both the label and the way of paying: a price of 30 reads "￥30" when paid
  // with money and plain "30" when paid with jewels.
  isRmbCost = table.GetCostType(id) == kRmbCostType;
  shop::SetShown(btnRestore.get(), false);
  if (titleText) titleText->SetText(table.GetTitle(id));
  if (descText) descText->SetText(table.GetDesc(id));
  if (costText) costText->SetText(isRmbCost ? fmt::format("￥{}", costCount) : std::to_string(costCount));
}

void MechaGiftPanel::Show() {
  BasePanel::Show();
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaPack, GiftEventType::Show);
}

void MechaGiftPanel::OnBuyClick() {
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaPack, GiftEventType::Click);
  if (isRmbCost) {
    PayBuildPayManage::Instance().Pay(payCode, Answer(this, &MechaGiftPanel::BuyCallback), this);
    return;
  }
  // Jewels need no payment bridge: once Spend has taken the price, the success string is passed
  // straight to BuyCallback, so both ways share one grant. If Spend refuses, nothing is granted.
  if (shop::Spend(ReChargeBoxType::Jewel, costCount, "not enoug Jewel")) BuyCallback(PayBuildPayManage::kSuccess);
}

void MechaGiftPanel::BuyCallback(const std::string& res) {
  if (!Paid(res)) return;
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaPack, GiftEventType::Pay);
  PlayerData& data = PlayerData::Instance();
  // Every mecha in the table is taken back before the pack's are unlocked; in the opposite order
  // the loop would remove what was just bought. Ids are stored as text, and one that is not a
  // number is skipped.
  for (const std::string& mecha : MechaData::Instance().GetIDList()) {
    if (const std::optional<int> number = ParseNumber<int>(mecha)) data.RecycleMecha(*number);
  }
  // The prop ids of this pack serve as mecha ids, and their counts play no part.
  for (const PropItemParam& item : GiftData::Instance().GetPropList(id)) data.UnLockMecha(item.propId);
  data.playerInfo().isFirstEnterGame = false;
  data.playerInfo().firstSelectMechaID = 1;
  // Mecha 1 is selected after the unlocking, since the recycling above also covers the mecha that
  // was current until now.
  data.SetCurrentMechaID(1);
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
  CollectInfoEvent::SendEvent(CollectEventType::FirstSelect_Mecha, {"MechaId", "0"});
}

void MechaGiftPanel::CloseClick() {
  HideTopPanel();
  shop::GiftCloseInterstitial();
}

void MechaGiftPanel::RestoreOnClick() {
  // A restored purchase answers through the same callback, so it replaces the player's mechas just
  // as a new purchase does.
  PayBuildPayManage::Instance().Restore(payCode, Answer(this, &MechaGiftPanel::BuyCallback), this);
}

}  // namespace zenth
