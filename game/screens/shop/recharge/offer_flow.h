#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/profile.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// What every offer screen of the shop does around a sale: grant a list, show it in the reward panel, open and close
/// panels through the manager of the scene that is running (the recharge and first-recharge panels exist in both),
/// and charge real money.
namespace offer_flow {

/// The payment's answer; only the text "Success" means paid.
using PayCallBack = std::function<void(const std::string& result)>;
inline constexpr const char* kSuccess = "Success";

void Grant(const std::vector<PropItemParam>& items);
/// Through the current scene's manager: in the menu as `menuState`, in a battle as `Tip`.
void ShowRewards(std::vector<PropItemParam> items, PanelPopUpState menuState);
void ShowPanel(PanelType type, PanelPopUpState state);
/// Closes the top panel of the current scene.
void HidePanel();

/// Charges the pay id and hands the answer to `handler` exactly once, then saves the profile. Input is blocked
/// until the answer comes; a platform call that fails answers at once with a text that is not "Success". The handler
/// should grant from what it captured, not from a screen object: a late answer may find its screen gone.
void Pay(int payId, PayCallBack handler);

}  // namespace offer_flow

/// Receives the platform's answer to a payment, on a node that outlives the scenes.
// TODO(shop): the payment bridge `PayBuildPayManage` (its VIP experience, analytics, server record, "PayEvent"
// and re-issue check) takes this one's place; until then `offer_flow::Pay` asks the platform directly.
class ShopPayAnswer final : public Component {
 public:
  static constexpr const char* kNodeName = "ShopPayAnswer";
  static inline Ref<ShopPayAnswer> Instance;

  offer_flow::PayCallBack pending;
  int payIndex = 0;

  void CallBack(std::string result);

  REFLECT(ShopPayAnswer, Component, FIELDS(payIndex), METHODS(CallBack));
};

}  // namespace zenth
