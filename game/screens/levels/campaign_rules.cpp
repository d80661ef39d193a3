/*
 * Parses the campaign bot's command words, walks its level order and judges the finished run.
 * ParseOptions turns the words into Options. SimpleLevel maps a plain index to a level id, and
 * NextSimpleLevel and PreviousSimpleLevel both search through it, so the order is defined in one
 * place. LevelLine, Summary and UnmetGoals only read the records passed to them. Nothing here
 * keeps state between calls.
 */
#include "game/screens/levels/campaign_rules.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace zenth::campaign_rules {
namespace {

// Seconds, both ends allowed: a battle of exactly 60 or 240 s meets the goal.
constexpr float kShortestBattle = 60, kLongestBattle = 240;
// kMostAttempts lies below kGiveUpAttempts, so a level won on the sixth try counts as cleared and
// still misses a goal.
constexpr int kMostAttempts = 5, kSecondMechaDays = 3;
/// The last level of chapter 2: a player who never upgrades must not get past it.
constexpr int kNoUpgradeWall = 1129;

// The whole word has to be a number: "14x" stops before the end, an empty word has no digits and a
// value too large for int reports a failure, so each gives nullopt.
std::optional<int> Integer(const std::string& word) {
  int value = 0;
  const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Splits the id by digits: 1125 gives 11, chapter 2, number 5. A plain range check would let 1120
// through, whose number is 0.
bool IsSimpleLevel(int level) {
  const int chapter = level / 10 % 10, number = level % 10;
  return level / 100 == 11 && chapter >= 1 && chapter <= kChapters && number >= 1 && number <= kLevelsPerChapter;
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const std::string> words, std::string& error) {
  Options options;
  bool daysGiven = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--no-upgrades") {
      options.upgrades = false;
    } else if (word == "--check") {
      options.check = true;
    } else if (word == "--until") {
      // The increment consumes the level word, so the loop does not read it again as DAYS. With no
      // word left, the level stays empty and the error below is returned.
      const std::optional<int> level = i + 1 < words.size() ? Integer(words[++i]) : std::nullopt;
      if (!level || !IsSimpleLevel(*level)) {
        error = "campaign: --until wants a Simple level, 1111 to 1159";
        return std::nullopt;
      }
      // Only the first positive number is taken as DAYS; a second number, 0 or a negative one
      // falls through to the usage error.
      options.lastLevel = *level;
    } else if (const std::optional<int> days = Integer(word); days && !daysGiven && *days > 0) {
      options.days = *days;
      daysGiven = true;
    } else {
      error = fmt::format("campaign: \"{}\"? usage: campaign [DAYS] [--no-upgrades] [--until LEVEL] [--check]", word);
      return std::nullopt;
    }
  }
  return options;
}

// Index 0 gives 1111, index 9 starts the next chapter at 1121, and index 44 gives 1159. The index
// is not checked against kSimpleLevels.
int SimpleLevel(int index) { return 1100 + (index / kLevelsPerChapter + 1) * 10 + index % kLevelsPerChapter + 1; }

// unLockLevelID is compared strictly: at 4, levels 1 to 3 are won and 4 is still to play. Once
// difficultType is above 1, all the chapter's Simple levels count as won.
bool SimpleCleared(const StoryLevelInfo* chapter, int level) {
  return chapter && (chapter->difficultType > 1 || chapter->unLockLevelID > level);
}

// Asks in opening order and stops at the first gap, even if later levels are cleared.
int NextSimpleLevel(const std::function<bool(int)>& cleared) {
  for (int i = 0; i < kSimpleLevels; ++i) {
    if (!cleared(SimpleLevel(i))) return SimpleLevel(i);
  }
  return 0;
}

// The search starts at 1, so 1111 and ids outside the list both end in 0. The step crosses
// chapters: 1121 gives 1119.
int PreviousSimpleLevel(int level) {
  for (int i = 1; i < kSimpleLevels; ++i) {
    if (SimpleLevel(i) == level) return SimpleLevel(i - 1);
  }
  return 0;
}

// A day is added before the clock is set, so the result is on the next date even when today's
// morning is still ahead: 08:00 gives 25 hours, 23:00 gives 10.
std::int64_t SecondsToNextMorning(const DateTime& now) {
  DateTime morning = now.AddSeconds(24 * 3600);
  morning.hour = kMorningHour;
  morning.minute = morning.second = 0;
  return morning - now;
}

std::string LevelLine(const LevelRecord& record) {
  if (!record.cleared)
    return fmt::format("{}  day {:>2}  attempts {}  not cleared  fight value {}", record.level, record.day,
                       record.attempts, record.fightValue);
  return fmt::format("{}  day {:>2}  attempts {}  battle {:>3.0f} s  fight value {}", record.level, record.day,
                     record.attempts, record.seconds, record.fightValue);
}

std::string Summary(const RunRecord& run) {
  int cleared = 0, attempts = 0, most = 0;
  float shortest = 0, longest = 0;
  for (const LevelRecord& level : run.levels) {
    attempts += level.attempts;
    most = std::max(most, level.attempts);
    // Attempts on a lost level are already counted above; its battle time must stay out of the
    // range.
    if (!level.cleared) continue;
    // The first cleared level seeds the minimum, since the initial 0 would otherwise win every
    // comparison.
    shortest = cleared == 0 ? level.seconds : std::min(shortest, level.seconds);
    longest = std::max(longest, level.seconds);
    ++cleared;
  }
  std::string text = fmt::format("cleared {} of {} Simple levels in {} days, {} attempts (at most {} on one level)",
                                 cleared, kSimpleLevels, run.days, attempts, most);
  if (run.farmed > 0) text += fmt::format(", {} cleared levels played again after losses", run.farmed);
  if (cleared > 0) text += fmt::format("\nbattles of {:.0f} to {:.0f} s", shortest, longest);
  text += run.secondMechaReachDay > 0 ? fmt::format("\nsecond mecha within reach on day {}", run.secondMechaReachDay)
                                      : std::string("\nsecond mecha never within reach");
  if (run.secondMechaBuiltDay > 0) text += fmt::format(", built on day {}", run.secondMechaBuiltDay);
  if (run.stoppedAt != 0) text += fmt::format("\nstopped at {}", run.stoppedAt);
  return text;
}

std::vector<std::string> UnmetGoals(const RunRecord& run, const Options& options) {
  std::vector<std::string> unmet;
  if (!options.upgrades) {
    // Being stopped at 1129 itself still meets the goal; 1131 does not, nor does a run that was
    // never stopped.
    if (run.stoppedAt == 0 || run.stoppedAt > kNoUpgradeWall)
      unmet.push_back(fmt::format("a player who never upgrades got past {}", kNoUpgradeWall));
    return unmet;
  }
  const auto reached = [&](int level) {
    return std::ranges::any_of(run.levels, [&](const LevelRecord& r) { return r.level == level && r.cleared; });
  };
  // Both conditions share one text, so a run stopped early is also reported as not clearing its
  // last level.
  if (!reached(options.lastLevel) || run.stoppedAt != 0)
    unmet.push_back(fmt::format("{} not cleared within {} days", options.lastLevel, options.days));
  // One level can add two texts, one for its attempts and one for its battle time. The time is
  // judged only for a win, as the seconds belong to the winning battle.
  for (const LevelRecord& level : run.levels) {
    if (level.attempts > kMostAttempts)
      unmet.push_back(fmt::format("{} took {} attempts", level.level, level.attempts));
    if (level.cleared && (level.seconds < kShortestBattle || level.seconds > kLongestBattle))
      unmet.push_back(fmt::format("{} took {:.0f} s", level.level, level.seconds));
  }
  // A short run that ends before the third day cannot tell.
  if ((run.secondMechaReachDay == 0 && run.days >= kSecondMechaDays) || run.secondMechaReachDay > kSecondMechaDays)
    unmet.push_back(fmt::format("no second mecha within reach in the first {} days", kSecondMechaDays));
  return unmet;
}

}  // namespace zenth::campaign_rules
