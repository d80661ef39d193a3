#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zenth {

/// A date and a time of day on the local wall clock, to the second.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateTime FromUnix(std::int64_t seconds);
  /// Reads "2026-12-31 23:59:59", "2026/12/31 23:59:59" or "12/31/2026 23:59:59"; the time may be left out.
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  std::int64_t ToUnix() const;
  /// "2026-12-31 23:59:59".
  std::string ToString() const;

  /// Calendar days since 1 January 1970.
  int DayNumber() const;
  /// 1 on 1 January.
  int DayOfYear() const;
  /// 0 on Sunday.
  int DayOfWeek() const;
  int SecondOfDay() const { return hour * 3600 + minute * 60 + second; }

  DateTime AddSeconds(std::int64_t seconds) const;
  /// Seconds as the wall clock shows them, which ignores a change to or from summer time.
  std::int64_t operator-(const DateTime& earlier) const;
  auto operator<=>(const DateTime&) const = default;
};

/// The one source of the date and time.
class Clock {
 public:
  static DateTime Now();
  static double UnixSeconds();

  /// Detaches the clock from the system's: from here on it moves only by `Advance`.
  static void Set(const DateTime& now);
  /// Moves a clock that was `Set`.
  static void Advance(double seconds);
  static void UseSystemClock();
};

}  // namespace zenth
