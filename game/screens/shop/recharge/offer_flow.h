#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/profile.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// What every offer screen of the shop does around a sale: grant a list, show it in the reward panel and charge real
/// money.
namespace offer_flow {

/// The payment's answer; only the text "Success" means paid.
using PayCallBack = std::function<void(const std::string& result)>;
inline constexpr const char* kSuccess = "Success";

void Grant(const std::vector<PropItemParam>& items);
/// Through the current scene's manager: in the menu as `menuState`, in a battle as `Tip`.
void ShowRewards(std::vector<PropItemParam> items, PanelPopUpState menuState);

/// Charges the pay id through the payment bridge, which hands the answer to `handler` once and saves the profile.
/// The handler grants from what it captured, not from a screen object, so that an answer that comes after its
/// screen is gone still delivers what was paid for.
void Pay(int payId, PayCallBack handler);

}  // namespace offer_flow

}  // namespace zenth
