/*
 * Answers the sign-in questions from the arguments alone, keeping no state between calls. The date
 * rules pass their stored text through one reader that turns an empty or unparsable text into no
 * date, and each rule then decides what a missing date means. The window rule likewise depends on
 * a clock-text parser that yields nothing for bad input.
 */
#include "game/screens/shop/sign/sign_rules.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "game/data/property_tool.h"

namespace zenth::sign_rules {
namespace {

std::optional<DateTime> Read(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return DateTime::Parse(text);
}

}  // namespace

// Day 5 gives i = 4, so column 1 and row 1: x = 400 - 300 = 100, y = 250 - 350 = -100.
Vec3 DailyItemPos(int day) {
  const int i = day - 1;
  return Vec3(static_cast<float>((i % 3) * 400 - 300), static_cast<float>(250 - (i / 3) * 350), 0);
}

bool DailyCanGet(int day, int dailySignIndex, std::string_view lastDailySignDate, const DateTime& now) {
  if (day != dailySignIndex + 1) return false;
  const std::optional<DateTime> last = Read(lastDailySignDate);
  return !last || PropertyTool::GetDayOffset(*last, now) > 0;
}

bool DailyRefused(std::string_view lastDailySignDate, const DateTime& now) {
  const std::optional<DateTime> last = Read(lastDailySignDate);
  return last && PropertyTool::GetDayOffset(*last, now) < 1;
}

// With no readable date this is false, so a first sign never counts as a month change.
bool MonthChanged(std::string_view lastMonthSignDate, const DateTime& now) {
  const std::optional<DateTime> last = Read(lastMonthSignDate);
  return last && last->month != now.month;
}

// Adding 6 before the integer division rounds up: 28 days give 4 rows and 1150, 29 days give 5
// rows and 1430.
int MonthListContentLength(int daysInMonth) { return (daysInMonth + 6) / 7 * 280 + 30; }

int MonthSignAwardCount(int count, int vipLevel) { return vipLevel > 1 ? count * 2 : count; }
int OnlineGiftAwardCount(int count, int vipLevel) { return vipLevel > 0 ? count * 2 : count; }

bool MonthDayLeft(int monthSignIndex, int daysInMonth) { return monthSignIndex >= 0 && monthSignIndex < daysInMonth; }

bool BoxCanOpen(int signCount, int signIndex, bool claimed) { return !claimed && signCount >= signIndex; }

int GetRepairConsumeDataID(int repairTimes) {
  switch (repairTimes) {
    case 3:
      return 1;
    case 2:
      return 2;
    case 1:
      return 3;
    default:
      return 0;
  }
}

// 3 minutes with 0.5 seconds online leaves 179.5, floored to 179.
int SecondsToWait(int minutes, float onlineTime) {
  return static_cast<int>(std::floor(static_cast<float>(minutes) * 60.0f - onlineTime));
}

std::string SpanText(int seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::optional<int> SecondOfDay(std::string_view text) {
  // The parts are views into this string, so it must outlive the loop.
  const std::string kept(Trim(text));
  const std::vector<std::string_view> parts = Split(kept, ':');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  // The seconds stay 0 when the text has only two parts: "12:30" becomes 45000.
  int values[3] = {0, 0, 0};
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> value = ParseNumber<int>(parts[i]);
    if (!value || *value < 0) return std::nullopt;
    values[i] = *value;
  }
  if (values[0] > 23 || values[1] > 59 || values[2] > 59) return std::nullopt;
  return values[0] * 3600 + values[1] * 60 + values[2];
}

bool InWindow(const DateTime& now, std::string_view startTime, std::string_view endTime) {
  const std::optional<int> start = SecondOfDay(startTime), end = SecondOfDay(endTime);
  if (!start || !end) return false;
  const int t = now.SecondOfDay();
  return t > *start && t < *end;
}

// A missing date gives false here, whereas DailyCanGet lets it pass.
bool DailyGiftNewDay(std::string_view lastDailyGiftDate, const DateTime& now) {
  const std::optional<DateTime> last = Read(lastDailyGiftDate);
  return last && PropertyTool::GetDayOffset(*last, now) > 0;
}

}  // namespace zenth::sign_rules
