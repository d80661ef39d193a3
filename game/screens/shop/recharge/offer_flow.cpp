/*
 * Hands a charge on to the payment singleton, moving the handler into it.
 */
#include "game/screens/shop/recharge/offer_flow.h"

#include "game/platform/pay_build_pay_manage.h"

namespace zenth::offer_flow {

void Pay(int payId, PayCallBack handler) { PayBuildPayManage::Instance().Pay(payId, std::move(handler)); }

}  // namespace zenth::offer_flow
