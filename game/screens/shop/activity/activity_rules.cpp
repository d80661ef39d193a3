/*
 * Decides from saved stamps and a given time what the activity pages may offer. Nothing is stored
 * here: a caller told that a month card has ended zeroes its stamps itself.
 */
#include "game/screens/shop/activity/activity_rules.h"

#include "game/core/util.h"

namespace zenth::activity_rules {

CardView MonthCard(std::int64_t buyStamp, std::int64_t lastGetStamp, const DateTime& now) {
  if (buyStamp == 0) return {};
  const DateTime buy = Util::TimeStamp2DateTime(buyStamp);
  const DateTime last = Util::TimeStamp2DateTime(lastGetStamp);
  const int elapsed = now.DayNumber() - buy.DayNumber();
  const int lastElapsed = last.DayNumber() - buy.DayNumber();
  // Bought on day 100, a card lasts through day 129: day 130 makes elapsed 30, and a claim on day
  // 129 makes lastElapsed 29. A zero lastGetStamp lies far before the purchase.
  if (elapsed < 30 && lastElapsed < 29) {
    if (lastGetStamp != 0 && last.DayNumber() == now.DayNumber()) return {CardState::HasFinish, false};
    return {CardState::CanGet, false};
  }
  return {CardState::UnFinish, true};
}

std::string LeftTimeText(int seconds) { return "剩余时间" + Util::SecondsToTimeStr(seconds < 0 ? 0 : seconds); }

bool BigGiftBuyable(std::int64_t stamp, const DateTime& now) {
  return stamp == 0 || Util::TimeStamp2DateTime(stamp).DayNumber() != now.DayNumber();
}

bool OneByOneOpen(std::int64_t registerStamp, const DateTime& now) {
  return Util::DateTime2TimeStamp(now) - registerStamp < 3 * 86400;
}

int OneByOneHoursLeft(std::int64_t registerStamp, const DateTime& now) {
  // Part hours are dropped: 90 minutes left gives 1, 20 minutes gives 0.
  const std::int64_t hours = (registerStamp + 3 * 86400 - Util::DateTime2TimeStamp(now)) / 3600;
  return hours <= 0 ? 1 : static_cast<int>(hours);
}

}  // namespace zenth::activity_rules
