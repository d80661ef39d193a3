/*
 * Decides how a coin pack is sold from its limit and today's purchases, and maps pack rows to
 * analytics events, without any state.
 */
#include "game/screens/shop/recharge/recharge_rules.h"

namespace zenth::recharge_rules {

CoinOffer CoinOfferOf(int limit, int boughtToday) {
  // Must come first: with a limit of 0 the next test, 0 >= 0, would call the pack used up.
  if (limit == 0) return {false, false, ""};
  if (boughtToday >= limit) return {true, true, "限购中..."};
  return {false, true, "限购" + std::to_string(limit - boughtToday) + "次"};
}

std::optional<CollectEventType> JewelGiftEvent(int row) {
  switch (row) {
    case 1:
      return CollectEventType::Gift_648Diamond;
    case 2:
      return CollectEventType::Gift_328Diamond;
    case 3:
      return CollectEventType::Gift_198Diamond;
    case 4:
      return CollectEventType::Gift_68Diamond;
    case 5:
      return CollectEventType::Gift_25Diamond;
    case 6:
      return CollectEventType::Gift_6Diamond;
    default:
      return std::nullopt;
  }
}

// The mapping goes by row number alone, so moving a row in the table means changing it here too.
std::optional<CollectEventType> CoinGiftEvent(int row) {
  switch (row) {
    case 2:
      return CollectEventType::Gift_128Coin;
    case 3:
      return CollectEventType::Gift_68Coin;
    case 4:
      return CollectEventType::Gift_30Coin;
    case 5:
      return CollectEventType::Gift_18Coin;
    case 6:
      return CollectEventType::Gift_12Coin;
    default:
      return std::nullopt;
  }
}

}  // namespace zenth::recharge_rules
