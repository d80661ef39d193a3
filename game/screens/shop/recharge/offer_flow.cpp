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

void Pay(int payId, PayCallBack handler) { PayBuildPayManage::Instance().Pay(payId, std::move(handler)); }

}  // namespace zenth::offer_flow
