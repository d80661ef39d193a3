/*
 * Works out what is due since the last launch and then carries it out, in two separate steps. The
 * plan is computed from the stored dates and one given time without touching the profile; applying
 * it changes the profile and writes the dates back. The last quit date is only read here, so
 * applying a second plan before a new quit date is stored would pay the same offline time again.
 */
#include "game/core/daily_reset.h"

#include <fmt/format.h>

#include "game/core/udebug.h"
#include "game/core/util.h"

namespace zenth {
namespace {

std::optional<DateTime> Read(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return DateTime::Parse(text);
}

/// Calendar days from `stored` to `now`; due when there is no date.
bool IsNewDay(const std::optional<DateTime>& stored, const DateTime& now) {
  // Whole calendar days count, not hours: from 23:59 to 00:01 is 1 and due. A clock set back gives
  // a negative number, which is not due.
  return !stored || now.DayNumber() - stored->DayNumber() > 0;
}

}  // namespace

DailyResetPlan PlanDailyReset(const DailyDates& dates, const DateTime& now, float recoverSeconds) {
  const std::optional<DateTime> firstEnter = Read(dates.firstEnterDate);
  const std::optional<DateTime> lastLogin = Read(dates.lastLoginDate);
  const std::optional<DateTime> lastQuit = Read(dates.lastQuitDate);

  DailyResetPlan plan;
  plan.newOnlineDay = IsNewDay(firstEnter, now);
  plan.newLoginDay = IsNewDay(lastLogin, now);
  // Unlike the login day, this is also due when the clock went back, say from the 5th to the 4th.
  plan.newChallengeDay = !lastLogin || !Util::IsSameDay(*lastLogin, now);
  if (lastQuit) {
    const std::int64_t seconds = Util::DateTime2TimeStamp(now) - Util::DateTime2TimeStamp(*lastQuit);
    plan.offlineSeconds = seconds;
    // The cast drops the fraction: 1000 seconds at 180 a point are 5.55, so 5 points.
    // `recoverSeconds` must not be 0.
    plan.offlinePoints = static_cast<int>(static_cast<float>(seconds) / recoverSeconds);
  }
  return plan;
}

void ApplyDailyReset(const DailyResetPlan& plan, const DateTime& now, CoreProfile& profile) {
  DailyDates dates = profile.GetDates();
  const std::string nowText = now.ToString();
  if (plan.newOnlineDay) {
    dates.firstEnterDate = nowText;
    profile.StartOnlineDay(0);
  }
  if (plan.newLoginDay) profile.StartLoginDay();
  if (plan.newChallengeDay) profile.ResetChallengeTimes();
  // Moves at every launch, whereas the first entry date moves only on a new online day.
  dates.lastLoginDate = nowText;
  profile.SetDates(dates);
  if (plan.offlineSeconds) {
    UDebug::LogInfo(fmt::format("距离上次退出有{}秒,可增加体力值{}", *plan.offlineSeconds, plan.offlinePoints));
    profile.AddStamina(std::max(0, plan.offlinePoints));
  }
}

int StaminaRegen::Tick(float seconds) {
  vitalityRocoverTime -= seconds;
  if (vitalityRocoverTime > 0) return 0;
  vitalityRocoverTime = defaultRecoverTime;
  return 1;
}

}  // namespace zenth
