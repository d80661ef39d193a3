#pragma once

#include <cstdint>
#include <string>

#include "engine/base/clock.h"

namespace zenth {

/// The rules of the activity window's pages, apart from the pages so that they can be checked alone. Stamps are
/// Unix seconds of the local clock; 0 means none.
namespace activity_rules {

/// The three looks of a month card's button, as the claim buttons number them.
enum class CardState { UnFinish = 0, CanGet = 1, HasFinish = 2 };

struct CardView {
  CardState state = CardState::UnFinish;
  /// The card has run out: both of its stamps go back to 0.
  bool ended = false;
};

/// A card is claimable once on each of the calendar days 0 to 29 after its purchase; it ends when day 30 begins or
/// right after a claim made on day 29. A clock set back before the purchase keeps it active.
CardView MonthCard(std::int64_t buyStamp, std::int64_t lastGetStamp, const DateTime& now);
/// "剩余时间01:02:03".
std::string LeftTimeText(int seconds);

/// A big gift is buyable unless its stamp falls on the calendar day of `now`.
bool BigGiftBuyable(std::int64_t stamp, const DateTime& now);
/// The one-by-one gifts are offered for three whole days (72 hours) from the first opening.
bool OneByOneOpen(std::int64_t registerStamp, const DateTime& now);
/// Whole hours left of the three days, at least 1.
int OneByOneHoursLeft(std::int64_t registerStamp, const DateTime& now);

}  // namespace activity_rules
}  // namespace zenth
