#pragma once

#include <optional>
#include <string>

#include "game/platform/collect_info_event.h"

namespace zenth {

/// The rules of the recharge panel's pages, apart from the pages so that they can be checked alone.
namespace recharge_rules {

/// How a coin pack is sold today.
struct CoinOffer {
  /// Today's limit is used up: the price is hidden and taps do nothing.
  bool isLimit = false;
  /// Sold for jewels (a row with a daily limit) or for money through the payment.
  bool forJewels = false;
  /// "限购中...", "限购3次", or empty when the row has no limit.
  std::string limitText;
};
/// A limit of 0 means no limit: the pack is sold for money and never counted.
CoinOffer CoinOfferOf(int limit, int boughtToday);

/// The gift analytics event of a pack row; none for rows beyond 6 and for coin row 1.
std::optional<CollectEventType> JewelGiftEvent(int row);
std::optional<CollectEventType> CoinGiftEvent(int row);

}  // namespace recharge_rules
}  // namespace zenth
