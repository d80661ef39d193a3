/*
 * Sells the first-payment gift, or gives its blueprints away once a payment has been made. Init
 * reads price and jewel counts from the tables, Show refreshes the texts, and OnBuyBtnClick picks
 * the free or the paid way. The paid way grants through GrantBought, which needs no panel, and
 * only then touches the screens. In a battle the ways out also lift the pause.
 */
#include "game/screens/shop/recharge/first_recharge_panel.h"
#include "game/screens/shop/awards/award_panels.h"

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "game/battle/level/game_data.h"
#include "game/data/ids.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_data.h"
#include "game/screens/shop/recharge/offer_flow.h"
#include "game/screens/shop/shop_common.h"
#include "game/screens/shop/vip/vip_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

std::vector<PropItemParam> Blueprints() {
  // The five parts have consecutive prop ids, so the list runs from 4051 to 4055 with 10
  // blueprints each, 50 in all.
  std::vector<PropItemParam> items;
  for (int part = 0; part < 5; ++part) {
    items.push_back({FirstRechargeGiftPanel::kFirstPlanProp + part, FirstRechargeGiftPanel::kPlanCount});
  }
  return items;
}

void SendGift(GiftEventType type) { CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_FirstPay, type); }

/// The bought gift's grant, from what was paid for, so that an answer after the panel is gone still grants it.
std::vector<PropItemParam> GrantBought(int jewels) {
  PlayerData& data = PlayerData::Instance();
  std::vector<PropItemParam> items = Blueprints();
  PlayerData::Instance().Grant(items);
  data.SetJewel(data.Jewel() + jewels);
  // Jewels join the list only after Grant has run, because SetJewel has already added them; here
  // they serve the reward display.
  items.push_back({PropId::Jewel, jewels});
  // Despite its name, this flag is true once a payment has been made. The next one marks the free
  // blueprints as taken, since the purchase included them.
  data.playerInfo().isFirstRecharge = true;
  data.playerInfo().isGetFirstRechargeAward = true;
  // Stored for the next battle; a finished battle's subscribers are gone with its scene.
  GameData::Instance().SetIsAutoBattle(true);
  return items;
}

}  // namespace

void FirstRechargeGiftPanel::Init() {
  BasePanel::Init();
  Instance = this;
  PlayerData& data = PlayerData::Instance();
  isFirstRecharge = data.playerInfo().isFirstRecharge;
  // Only a player who has not paid yet needs to hear of payments; the first one turns this offer
  // into the free gift.
  if (!isFirstRecharge) data.RechargeMoneyEvent.Add(this, &FirstRechargeGiftPanel::RefreshData);
  const ReChargeJewelData& table = ReChargeJewelData::Instance();
  payId = table.GetPayId(kJewelRow);
  costCount = PayData::Instance().GetCost(payId);
  buyCount = table.GetJewelCount(kJewelRow);
  giveCount = table.GetGiveCount(kJewelRow);
}

void FirstRechargeGiftPanel::OnDestroy() {
  // Another panel may have registered itself before this one is destroyed, and its entry must not
  // be cleared.
  if (Instance.get() == this) Instance = nullptr;
}

void FirstRechargeGiftPanel::Show() {
  BasePanel::Show();
  // Read again on each showing, because GrantBought sets the flag in the profile but not in the
  // panel.
  isFirstRecharge = PlayerData::Instance().playerInfo().isFirstRecharge;
  if (desc) {
    desc->SetText("花费" + FloatText(costCount) + "获得" + std::to_string(buyCount + giveCount) + "钻石");
    desc->node()->SetActive(!isFirstRecharge);
  }
  if (btnDesc) btnDesc->SetText(isFirstRecharge ? "领取奖励" : FloatText(costCount) + "元购买");
  const std::vector<PropItemParam> plans = Blueprints();
  const auto cells = node()->GetComponentsInChildren<VipPanelAwardItem>(true);
  // The shorter of the two lists sets the limit: four cells show the first four blueprints, and a
  // sixth cell would be left as it is.
  for (size_t i = 0; i < cells.size() && i < plans.size(); ++i) cells[i]->SetData(plans[i]);
  SendGift(GiftEventType::Show);
}

// The amount does not matter here: a payment of any size unlocks the free blueprints.
void FirstRechargeGiftPanel::RefreshData(float) {
  PlayerData::Instance().playerInfo().isFirstRecharge = true;
  isFirstRecharge = true;
  if (desc) desc->node()->SetActive(false);
}

void FirstRechargeGiftPanel::OnBuyBtnClick() {
  SendGift(GiftEventType::Click);
  const bool menu = InMenuScene();
  if (isFirstRecharge) {
    if (menu) {
      GetMechaPlanAward();
    } else {
      GameGetMechaPlanAward();
    }
    return;
  }
  // The jewel count is copied into the callback, so the grant does not depend on the panel still
  // being there: 60 bought and 10 given are granted as 70.
  const int jewels = buyCount + giveCount;
  offer_flow::Pay(payId, [menu, jewels, self = Ref<FirstRechargeGiftPanel>(this)](const std::string& res) {
    if (res != offer_flow::kSuccess) return;
    SendGift(GiftEventType::Pay);
    // The grant comes before the test of panel and scene, so a paid gift is not lost when the
    // player has moved on in the meantime.
    const std::vector<PropItemParam> items = GrantBought(jewels);
    // The screens that follow belong to the scene the purchase was made in.
    if (!self || menu != InMenuScene()) return;
    if (menu) {
      if (UIManager::Instance) UIManager::Instance->HidePanel();
      ShowRewards(items, PanelPopUpState::TopSide);
    } else {
      GameData::Instance().SetIsPause(false);
      if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
    }
  });
}

void FirstRechargeGiftPanel::PayCallback(const std::string& res) {
  if (res != offer_flow::kSuccess) return;
  SendGift(GiftEventType::Pay);
  GetAward();
}

void FirstRechargeGiftPanel::GamePayCallBack(const std::string& res) {
  if (res != offer_flow::kSuccess) return;
  SendGift(GiftEventType::Pay);
  GameGetAward();
}

void FirstRechargeGiftPanel::GetAward() {
  const std::vector<PropItemParam> items = GrantBought(buyCount + giveCount);
  isFirstRecharge = true;
  if (UIManager::Instance) UIManager::Instance->HidePanel();
  ShowRewards(items, PanelPopUpState::TopSide);
}

void FirstRechargeGiftPanel::GetMechaPlanAward() {
  // The free way hands out blueprints alone; the jewels belong to the purchase.
  const std::vector<PropItemParam> items = Blueprints();
  PlayerData::Instance().Grant(items);
  PlayerData::Instance().playerInfo().isGetFirstRechargeAward = true;
  if (UIManager::Instance) UIManager::Instance->HidePanel();
  ShowRewards(items, PanelPopUpState::TopSide);
}

void FirstRechargeGiftPanel::GameGetAward() {
  GrantBought(buyCount + giveCount);
  GameData::Instance().SetIsPause(false);
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
}

void FirstRechargeGiftPanel::GameGetMechaPlanAward() {
  PlayerData::Instance().Grant(Blueprints());
  PlayerData::Instance().playerInfo().isGetFirstRechargeAward = true;
  // The battle is paused while the gift is open, so it has to be released here or the fight would
  // stand still after the panel closes.
  GameData::Instance().SetIsPause(false);
  GameData::Instance().SetIsAutoBattle(true);
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
}

void FirstRechargeGiftPanel::CloseClick() {
  if (InMenuScene()) {
    if (UIManager::Instance) UIManager::Instance->HidePanel();
  } else {
    if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
    // Closing without buying must release the battle as well; in the menu there is no pause to
    // lift.
    GameData::Instance().SetIsPause(false);
  }
  shop::GiftCloseInterstitial();
}

}  // namespace zenth
