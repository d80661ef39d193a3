#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "game/data/profile.h"

namespace zenth {

/// The decisions and the bookkeeping of the campaign bot, which plays the story's Simple levels from a new profile
/// as a player who pays nothing would; apart from the playtest command so that they can be checked alone.
namespace campaign_rules {

/// The story's Simple levels in the order they open: 1111 to 1119, 1121 ... 1159.
constexpr int kChapters = 5, kLevelsPerChapter = 9;
constexpr int kSimpleLevels = kChapters * kLevelsPerChapter;
/// A bot that loses one level this often in a row is stopped there.
constexpr int kGiveUpAttempts = 8;
/// Wins of the last cleared level that a player gathers after a loss before trying again.
constexpr int kFarmRuns = 2;
/// The hour of the day at which the bot opens the game again after a night.
constexpr int kMorningHour = 9;

struct Options {
  int days = 14;
  /// Off: the bot never spends on its hero or mechas.
  bool upgrades = true;
  /// The bot stops after this level is cleared (the short run stops after the first chapter).
  int lastLevel = 1159;
  /// Fail the command when a goal of the balance is not met.
  bool check = false;
};

/// "campaign [DAYS] [--no-upgrades] [--until LEVEL] [--check]"; an error text for anything else.
std::optional<Options> ParseOptions(std::span<const std::string> words, std::string& error);

/// The full id of the `index`th Simple level from 0.
int SimpleLevel(int index);
/// Whether a chapter's progress record (null when the chapter is not open) shows its Simple `level` (1 to 9) won.
bool SimpleCleared(const StoryLevelInfo* chapter, int level);
/// The first Simple level not yet cleared; 0 when all are.
int NextSimpleLevel(const std::function<bool(int level)>& cleared);
/// The Simple level before `level`; 0 before the first.
int PreviousSimpleLevel(int level);
/// Seconds from `now` to the next morning, the next calendar day at kMorningHour.
std::int64_t SecondsToNextMorning(const DateTime& now);

/// One level as the bot played it until it was won or given up.
struct LevelRecord {
  int level = 0;
  /// The game day of the win, from 1.
  int day = 1;
  int attempts = 0;
  /// Game seconds of the winning battle, from the first control to the boss's death.
  float seconds = 0;
  /// The fight value at the start of the winning attempt.
  int fightValue = 0;
  bool cleared = false;
};

/// What the bot saw over the whole run, beside the levels.
struct RunRecord {
  std::vector<LevelRecord> levels;
  /// The last day played.
  int days = 0;
  /// The first day on which the blueprints of a second mecha sufficed; 0 for never.
  int secondMechaReachDay = 0;
  /// The day on which the second mecha was built; 0 for never.
  int secondMechaBuiltDay = 0;
  /// Wins of cleared levels played again for their awards after a loss.
  int farmed = 0;
  /// The level at which the bot was stopped by kGiveUpAttempts losses, or by the days; 0 when it was not stopped.
  int stoppedAt = 0;
};

/// "1111  day 1  attempts 1  battle 74 s  fight value 1520" (fixed columns).
std::string LevelLine(const LevelRecord& record);
/// The closing lines: levels cleared, days, attempts, the battle times' range, the second mecha.
std::string Summary(const RunRecord& run);

/// The goals of the balance that the run does not meet, one text each; empty when it meets them all. With upgrades:
/// every Simple level up to `lastLevel` cleared within the days, battles of one to four minutes, no level over five
/// attempts, a second mecha within reach in the first three days. Without: stopped by the end of chapter 2.
std::vector<std::string> UnmetGoals(const RunRecord& run, const Options& options);

}  // namespace campaign_rules
}  // namespace zenth
