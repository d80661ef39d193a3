#include "game/screens/shop/shop_common.h"

#include "game/data/player_data.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth::shop {

void ShowShortage(ReChargeBoxType type) {
  if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(type);
  ShowScenePanel(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
}

void Grant(const std::vector<PropItemParam>& list) {
  for (const PropItemParam& item : list) PlayerData::Instance().SetPropCount(item.propId, item.count);
}

void SetReward(const std::vector<PropItemParam>& list) {
  if (SummonAwardPanel::Instance) SummonAwardPanel::Instance->SetData(list);
}

void ShowReward(PanelPopUpState state) { ShowScenePanel(PanelType::SummonAwardPanel, state); }

void GiftCloseInterstitial() {
  if (!BuildSetting::Instance().IsAdVersion) return;
  ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::GiftCloseInterstitial);
  CollectInfoEvent::SendEvent(CollectEventType::AD_GiftCloseInterstitial, {"State", "弹出"});
}

}  // namespace zenth::shop
