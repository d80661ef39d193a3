/*
 * Helpers shared by the shop's screens for paying in a game currency, reporting a shortage,
 * building cells and showing the advert of a closed offer. `Spend` checks the balance before it
 * takes anything and leads into the shortage dialog when it is too low.
 */
#include "game/screens/shop/shop_common.h"

#include "engine/base/log.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth::shop {

void ShowShortage(ReChargeBoxType type) {
  // The dialog is given its currency before it is opened.
  if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(type);
  ShowScenePanel(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
}

bool Spend(ReChargeBoxType currency, int cost, std::string_view lackLog) {
  PlayerData& data = PlayerData::Instance();
  // A currency other than coins and tokens is paid in jewels, here and in the branches below.
  const int balance = currency == ReChargeBoxType::Coin           ? data.Coin()
                      : currency == ReChargeBoxType::ZentharToken ? data.ZentharToken()
                                                                  : data.Jewel();
  // A balance equal to the cost passes and leaves 0. Callers must grant goods only after a true
  // result.
  if (balance < cost) {
    if (!lackLog.empty()) Log::Info("{}", lackLog);
    ShowShortage(currency);
    return false;
  }
  if (currency == ReChargeBoxType::Coin) {
    data.SetCoin(balance - cost);
  } else if (currency == ReChargeBoxType::ZentharToken) {
    data.SetZentharToken(balance - cost);
  } else {
    data.SetJewel(balance - cost);
  }
  return true;
}

// Returns null when the template does not load, so callers must check. `owner` must not be null,
// as its layer is read.
Node* LoadItem(std::string_view name, Node* parent, Node* owner) {
  Node* item = ResourcesManager::Instance().LoadUIItem(name);
  if (!item) return nullptr;
  item->SetParent(parent, false);
  item->SetLayerDeep(owner->layer);
  if (auto* sorter = owner->GetComponentInParent<ChangeSortLayer>()) sorter->ChangeSort(item);
  item->SetLocalScale(Vec3(1));
  return item;
}

void Layout(Node* container) {
  if (!container) return;
  if (auto* grid = container->GetComponent<Grid>()) grid->ApplySortEffect();
}

void GiftCloseInterstitial() {
  if (!BuildSetting::Instance().IsAdVersion) return;
  ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::GiftCloseInterstitial);
  CollectInfoEvent::SendEvent(CollectEventType::AD_GiftCloseInterstitial, {"State", "弹出"});
}

}  // namespace zenth::shop
