#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "game/data/profile.h"

// The shop's rules as plain functions: the summon cycle, ticket prices, the daily offers, limits and the gift
// pop-ups' show frequency.
namespace zenth::shop_rules {

/// The column of the summon cells that the first chosen mecha reads: mechas 1, 4 and 7 have their own.
int FirstMechaColumn(int firstSelectMechaID);

/// The next row of a cycle of `rowCount` rows, from 1 again after the last.
int NextCycleRow(int row, int rowCount);
/// A stored cursor outside 1..rowCount (the table shrank) starts the cycle again.
int ValidCursor(int cursor, int rowCount);

/// One row's cells of a summon kind: prop ids and counts, one per first-mecha column.
struct CycleRow {
  std::vector<int> ids, nums;
};
struct Draw {
  std::vector<PropItemParam> items;
  /// Where the cursor stands after the draw.
  int cursor = 1;
};
/// `times` draws from `cursor` on, each the next row; equal props stay separate entries. A row without an entry for
/// the column draws nothing but still moves the cursor.
Draw DrawCycle(int cursor, int times, int rowCount, int column, const std::function<CycleRow(int row)>& readRow);

/// The jewels `count` summon tickets of `propId` cost; another prop keeps `previousCost`.
int TicketCost(int propId, int count, int previousCost);
/// The ticket purchase's steppers: never below 1, no upper bound.
int StepBuyCount(int count, int delta);

/// Whether today's limit-time offers are to be drawn anew: none stored, or not drawn on today's local date (also
/// when the clock was set back past that date).
bool NeedsNewLimitGiftList(const std::optional<std::vector<int>>& list, std::int64_t refreshTime, const DateTime& now);
/// `count` distinct ids of 1..`rowCount` in draw order; `pick(n)` gives an index of 0..n-1. Fewer when the table
/// has fewer rows.
std::vector<int> DrawLimitGiftIds(int rowCount, int count, const std::function<int(int n)>& pick);
/// Seconds until the next local midnight; never below 0.
int SecondsToMidnight(const DateTime& now);

/// How a limited offer shows: its text (empty when unlimited) and whether it can still be bought.
struct LimitLook {
  std::string text;
  bool canBuy = true;
};
LimitLook LimitLookOf(int limitTimes, int bought);

/// How far the super-gift page scrolls for `count` packs 470 apart, `fitting` of which are in view at once.
float SuperGiftScrollLength(int count, int fitting = 2);

/// The gift row of the per-mecha gift: 3, 4, 5 for mechas 2, 5, 8; 0 for any other.
int SuperGiftIdOfMecha(int mechaId);
/// The mecha whose gift follows a story level, by the level just won; `previous` for any other level.
int MechaOfGiftLevel(int fullLevelId, int previous);
/// The last chapter with levels: the chapters the profile has records of, at most `chapterRows`.
int LastStoryChapter(int chapterRecords, int chapterRows);

/// The gift pop-ups' frequency rule: shown fewer than `maxShowTime` + 1 times, and on the entries `parameterA`
/// picks (1: all but the first; 0: only the first; n: 1, n + 1, 2n + 1...).
bool CheckShowFrequency(int parameterA, int curEnterTime, int curShowTime, int maxShowTime);

}  // namespace zenth::shop_rules
