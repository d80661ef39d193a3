#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"

namespace zenth {

/// The dates the profile keeps for the daily reset, as date-time texts; empty for never.
struct DailyDates {
  std::string firstEnterDate;
  std::string lastLoginDate;
  std::string lastQuitDate;
};

/// What the start-up, the daily reset, the stamina regeneration and the saving on pause read and change in the
/// profile. The profile implements it; the start scene and the persistent scene object drive it.
class CoreProfile {
 public:
  virtual ~CoreProfile() = default;

  /// The first run of the game on this device, before its first choice of a mecha.
  virtual bool IsFirstEnterGame() const = 0;

  virtual DailyDates GetDates() const = 0;
  virtual void SetDates(const DailyDates& dates) = 0;
  /// A new day of online time: today's online seconds start at `onlineTime`, and no online gift is claimed yet.
  virtual void StartOnlineDay(float onlineTime) = 0;
  /// A new login day: the VIP claims of the current VIP level, the stamina recoveries, the advert counters and the
  /// daily-instance progress start again.
  virtual void StartLoginDay() = 0;
  /// The boss-challenge reset allowance is 1 again.
  virtual void ResetChallengeTimes() = 0;
  /// Stamina + `points` through the capping setter.
  virtual void AddStamina(int points) = 0;
  virtual void AddOnlineTime(float seconds) = 0;
  /// The profile, the total stats that go with it and the advert document.
  virtual void Save() = 0;
};

/// What one launch's daily reset does, worked out from the stored dates and now.
struct DailyResetPlan {
  bool newOnlineDay = false;
  bool newLoginDay = false;
  /// By the day of the year only, so that a login a year ago to the day is not a new challenge day.
  bool newChallengeDay = false;
  /// Seconds since the last quit, when there was one.
  std::optional<std::int64_t> offlineSeconds;
  /// Stamina earned meanwhile; below 0 when the clock went back, and then none is added.
  int offlinePoints = 0;
};

/// A stored date that cannot be read counts as empty, which is as due as never.
DailyResetPlan PlanDailyReset(const DailyDates& dates, const DateTime& now, float recoverSeconds);

/// Runs the plan on the profile and writes the new dates: first entry and last login become now.
void ApplyDailyReset(const DailyResetPlan& plan, const DateTime& now, CoreProfile& profile);

/// One stamina point every `defaultRecoverTime` seconds of play. The countdown is not carried over: a long frame
/// still gives one point.
struct StaminaRegen {
  float defaultRecoverTime = 180;
  /// 0 at first, so the first frame gives a point.
  float vitalityRocoverTime = 0;

  /// The points that this frame gives.
  int Tick(float seconds);
};

}  // namespace zenth
