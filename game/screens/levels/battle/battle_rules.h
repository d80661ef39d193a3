#pragma once

#include <optional>
#include <string>

#include "game/data/ids.h"
#include "game/ui/panel_types.h"

namespace zenth {

// The rules of the battle screens, apart from the panels that show them.

/// Auto battle is open once chapter 2 is reached, above VIP level 1, or after the first-recharge award.
bool CanAutoBattle(bool chapter2Reached, int vipLevel, bool firstRechargeAwardTaken);

/// The dial's angle: 6.3 when a cooldown starts, 0 when it ends.
float CooldownAngle(float duration, float curTime);
/// The whole seconds a countdown still shows.
int CooldownSeconds(float duration, float curTime);

/// The star grade that unlocks skill slot 2, 3 or 4 (0-based); 0 for slots that show no notice.
int SkillUnlockStar(int slot);

/// Where quitting a paused battle returns to.
PanelType PauseReturnPanel(bool firstAccomplish12Level);

/// The coins a win credits: what was collected and the VIP bonus on it.
struct WinCoins {
  int collected = 0;
  int bonus = 0;
  int total() const { return collected + bonus; }
};
WinCoins WinCoinsOf(int collected, float bonusRate);

/// "hh:mm:ss" of a battle clock, floored to whole seconds.
std::string FormatBattleTime(float seconds);

/// The account level after a win's exp is added: one level at most, only above the threshold.
int AccountLevelAfterWin(int level, int newExp, int threshold);

/// The hero's exp gain of a win with the VIP exp bonus.
int HeroExpGain(int levelExp, float bonusRate);

/// A revive unlocks all skills only in Simple story levels.
bool IsUnlockRebornSkill(LevelType levelType, int difficulty);

/// Where the lose panel's replay button leads.
PanelType LoseReplayPanel(LevelType levelType);
/// The analytics label of a return from the lose panel.
std::string InterfaceJumpLabel(PanelType returnPanel);

}  // namespace zenth

namespace zenth {

/// Whether the last battle was won; empty while a battle runs and before the first.
std::optional<bool> LastBattleResult();
void SetLastBattleResult(std::optional<bool> won);

}  // namespace zenth
