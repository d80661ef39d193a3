#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/profile.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// How an offer screen of the shop charges real money.
namespace offer_flow {

/// The payment's answer; only the text "Success" means paid.
using PayCallBack = std::function<void(const std::string& result)>;
inline constexpr const char* kSuccess = "Success";

/// Charges the pay id through the payment bridge, which hands the answer to `handler` once and saves the profile.
/// The handler grants from what it captured, not from a screen object, so that an answer that comes after its
/// screen is gone still delivers what was paid for.
void Pay(int payId, PayCallBack handler);

}  // namespace offer_flow

}  // namespace zenth
