/*
 * Converts between Unix seconds and local calendar time, does date arithmetic and supplies the
 * current time. FromUnix and ToUnix use the local time zone, while differences and AddSeconds work
 * on the wall-clock fields as if each day had 86400 seconds. Clock reads the system time until Set
 * detaches it; from then on it moves only by Advance or another Set, until UseSystemClock.
 */
#include "engine/base/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/base/strings.h"

namespace zenth {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// A day is spared at each end, from 2 January of year 1 to 30 December 9999 in UTC, so that the
// shift to local time stays within these years.
constexpr std::int64_t kFirstStamp = -62135510400, kLastStamp = 253402214399;  // The years 1 to 9999.

// Empty while the system clock is in use.
std::optional<double> detachedSeconds;

// A tm counts years from 1900 and months from 0.
DateTime FromTm(const std::tm& time) {
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::int64_t WallSeconds(const DateTime& time) { return time.DayNumber() * kSecondsPerDay + time.SecondOfDay(); }

std::optional<std::vector<int>> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (std::string_view piece : Split(text, separator)) {
    const std::optional<int> number = ParseNumber<int>(piece);
    // One bad or negative piece rejects the whole text, so Parse has only upper limits to check
    // for the time.
    if (!number || *number < 0) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

DateTime DateTime::FromUnix(std::int64_t seconds) {
  const std::time_t stamp = std::clamp(seconds, kFirstStamp, kLastStamp);
  std::tm time{};
  localtime_r(&stamp, &time);
  return FromTm(time);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  auto date = Numbers(words[0], words[0].find('/') == std::string_view::npos ? '-' : '/');
  auto time = Numbers(words.size() == 2 ? words[1] : "0:0:0", ':');
  if (!date || date->size() != 3 || !time || time->size() < 2 || time->size() > 3) return std::nullopt;
  // Missing seconds become 0, so "12:30" reads as 12:30:00.
  time->resize(3);
  // No day is above 31, so a last number beyond that must be the year: 3/14/2024 turns into 2024,
  // 3, 14.
  if ((*date)[2] > 31) std::rotate(date->begin(), date->begin() + 2, date->end());

  const DateTime result{(*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]};
  // The month is checked before DaysInMonth is asked about it.
  const bool valid = result.year >= 1 && result.year <= 9999 && result.month >= 1 && result.month <= 12 &&
                     result.day >= 1 && result.day <= DaysInMonth(result.year, result.month) && result.hour < 24 &&
                     result.minute < 60 && result.second < 60;
  return valid ? std::optional(result) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

std::int64_t DateTime::ToUnix() const {
  std::tm time{.tm_sec = second,
               .tm_min = minute,
               .tm_hour = hour,
               .tm_mday = day,
               .tm_mon = month - 1,
               .tm_year = year - 1900,
               .tm_isdst = -1};
  return std::mktime(&time);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

int DateTime::DayNumber() const {
  // Days since 1 January 1970, negative before it.
  return std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
}

int DateTime::DayOfYear() const { return DayNumber() - DateTime{year, 1, 1}.DayNumber() + 1; }

// Sunday is 0. Day 0 was a Thursday, and (0 + 11) % 7 gives 4. Adding 11 instead of 4 keeps
// earlier days positive: day -1 gives 10 % 7, which is 3, Wednesday.
int DateTime::DayOfWeek() const { return (DayNumber() % 7 + 11) % 7; }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  // The clamp keeps the sum from overflowing. Reading it back as UTC leaves daylight saving out,
  // so 86400 seconds lead to the same time on the next day.
  const std::time_t stamp = WallSeconds(*this) + std::clamp(seconds, -kLastStamp, kLastStamp);
  std::tm time{};
  gmtime_r(&stamp, &time);
  return FromTm(time);
}

std::int64_t DateTime::operator-(const DateTime& earlier) const { return WallSeconds(*this) - WallSeconds(earlier); }

// Rounds down before 1970 as well: -0.5 becomes -1, where a plain cast would give 0.
DateTime Clock::Now() { return DateTime::FromUnix(static_cast<std::int64_t>(std::floor(UnixSeconds()))); }

double Clock::UnixSeconds() {
  if (detachedSeconds) return *detachedSeconds;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::Set(const DateTime& now) { detachedSeconds = static_cast<double>(now.ToUnix()); }

void Clock::Advance(double seconds) {
  // Has no effect while the system clock is in use.
  if (detachedSeconds) *detachedSeconds += seconds;
}

void Clock::UseSystemClock() { detachedSeconds.reset(); }

}  // namespace zenth
