#include "game/screens/shop/recharge/offer_flow.h"

#include "engine/scene/node.h"
#include "game/data/player_data.h"
#include "game/platform/pay_build_pay_manage.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth::offer_flow {

void Grant(const std::vector<PropItemParam>& items) {
  for (const PropItemParam& item : items) PlayerData::Instance().SetPropCount(item.propId, item.count);
}

void ShowRewards(std::vector<PropItemParam> items, PanelPopUpState menuState) {
  if (!SummonAwardPanel::Instance) return;
  SummonAwardPanel::Instance->SetData(std::move(items));
  ShowScenePanel(PanelType::SummonAwardPanel, InMenuScene() ? menuState : PanelPopUpState::Tip);
}

void Pay(int payId, PayCallBack handler) { PayBuildPayManage::Instance().Pay(payId, std::move(handler)); }

}  // namespace zenth::offer_flow
