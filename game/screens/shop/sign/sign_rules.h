#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace zenth {

/// The rules of the sign-in window's four pages, apart from the pages so that they can be checked alone: which day
/// may be signed, when a month starts again, the list's length, the VIP doubling, the online countdowns and the
/// daily windows. Stored dates are texts that may be empty or unreadable; both count as "never".
namespace sign_rules {

// ---- Daily sign-in.

/// Where day `day` (from 1) of the daily sequence stands: rows of three, 400 apart, 350 down.
Vec3 DailyItemPos(int day);
/// Where the last day, the large one, stands.
inline constexpr Vec3 kDailyLastItemPos{1000, 79, 0};
/// The day may be taken now: it is the next in the sequence and the last sign was on an earlier day (or never).
bool DailyCanGet(int day, int dailySignIndex, std::string_view lastDailySignDate, const DateTime& now);
/// A tap on the next day is refused on the calendar day of the last sign (or a later one on a clock set back).
bool DailyRefused(std::string_view lastDailySignDate, const DateTime& now);

// ---- Monthly sign-in.

/// The month of the last sign differs from that of `now`; only the month number is compared.
bool MonthChanged(std::string_view lastMonthSignDate, const DateTime& now);
/// The length of the day list: ⌈days / 7⌉ rows of 280 and a margin of 30.
int MonthListContentLength(int daysInMonth);
/// The count a monthly sign grants: doubled above VIP level 1.
int MonthSignAwardCount(int count, int vipLevel);
/// The count an online gift grants: doubled above VIP level 0.
int OnlineGiftAwardCount(int count, int vipLevel);
/// A sign is possible while the month's count has not reached the day list's end.
bool MonthDayLeft(int monthSignIndex, int daysInMonth);
/// A box opens when the month's signs reach its threshold and it is not claimed yet.
bool BoxCanOpen(int signCount, int signIndex, bool claimed);
/// The cost row of a repair sign: 3 → 1, 2 → 2, 1 → 3, any other → 0.
int GetRepairConsumeDataID(int repairTimes);

// ---- Online gifts.

/// Whole seconds still to wait for a gift of `minutes`, `onlineTime` seconds after the last claim.
int SecondsToWait(int minutes, float onlineTime);
/// "00:02:59"; negative spans read as 00:00:00.
std::string SpanText(int seconds);

// ---- Daily time-window gifts.

/// The minute of the day that "12:00" or "12:00:00" names; nothing for a text that is no time.
std::optional<int> SecondOfDay(std::string_view text);
/// Strictly inside the window; both ends excluded, and a window that passes midnight never holds.
bool InWindow(const DateTime& now, std::string_view startTime, std::string_view endTime);
/// The page starts a new day: the last day change it saw was on an earlier calendar day.
bool DailyGiftNewDay(std::string_view lastDailyGiftDate, const DateTime& now);

}  // namespace sign_rules
}  // namespace zenth
