/*
 * Pure calculations behind the shop: the table reader and the random picker come in as callbacks,
 * so the callers own the tables, the saved cursor and the clock reading. A cycle draw checks the
 * stored cursor once, steps it after each row and hands it back for the caller to keep. The super
 * gifts are found in two steps, from the level won to a mecha and from the mecha to its gift row.
 */
#include "game/screens/shop/shop_rules.h"

#include <algorithm>

#include "game/data/ids.h"

namespace zenth::shop_rules {

int FirstMechaColumn(int firstSelectMechaID) {
  switch (firstSelectMechaID) {
    case 4:
      return 1;
    case 7:
      return 2;
    default:
      return 0;
  }
}

int NextCycleRow(int row, int rowCount) { return row < rowCount ? row + 1 : 1; }

int ValidCursor(int cursor, int rowCount) { return cursor >= 1 && cursor <= rowCount ? cursor : 1; }

// With 3 rows, a cursor of 3 and two draws, rows 3 and 1 are read and the returned cursor is 2.
Draw DrawCycle(int cursor, int times, int rowCount, int column, const std::function<CycleRow(int row)>& readRow) {
  Draw draw;
  int row = ValidCursor(cursor, rowCount);
  // An empty table leaves before readRow is called, with no items and the cursor at 1.
  if (rowCount <= 0) return draw;
  for (int i = 0; i < times; ++i) {
    const CycleRow cells = readRow(row);
    const auto at = static_cast<std::size_t>(column);
    if (at < cells.ids.size() && at < cells.nums.size()) draw.items.push_back({cells.ids[at], cells.nums[at]});
    row = NextCycleRow(row, rowCount);
  }
  draw.cursor = row;
  return draw;
}

int TicketCost(int propId, int count, int previousCost) {
  constexpr int normalSumCost = 50, legendSumCost = 100;
  if (propId == PropId::NormalSummonProp) return count * normalSumCost;
  if (propId == PropId::LegendSummonProp) return count * legendSumCost;
  return previousCost;
}

int StepBuyCount(int count, int delta) { return std::max(1, count + delta); }

bool NeedsNewLimitGiftList(const std::optional<std::vector<int>>& list, std::int64_t refreshTime, const DateTime& now) {
  if (!list || list->empty()) return true;
  const DateTime last = DateTime::FromUnix(refreshTime);
  return last.year != now.year || last.month != now.month || last.day != now.day;
}

std::vector<int> DrawLimitGiftIds(int rowCount, int count, const std::function<int(int n)>& pick) {
  std::vector<int> candidates;
  for (int id = 1; id <= rowCount; ++id) candidates.push_back(id);
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < count && !candidates.empty()) {
    const int left = static_cast<int>(candidates.size());
    // The clamp keeps a picker's out-of-range answer inside the list, and erasing the taken id
    // makes the draw distinct: from 1..5, picks of 1, 1, 0 give 2, 3, 1.
    const int index = std::clamp(pick(left), 0, left - 1);
    drawn.push_back(candidates[static_cast<std::size_t>(index)]);
    candidates.erase(candidates.begin() + index);
  }
  return drawn;
}

int SecondsToMidnight(const DateTime& now) { return std::max(0, 86400 - now.SecondOfDay()); }

LimitLook LimitLookOf(int limitTimes, int bought) {
  if (limitTimes == 0) return {"", true};
  // The text shows what is left, so a limit of 3 with 1 bought reads 2.
  if (bought < limitTimes) return {"限购" + std::to_string(limitTimes - bought) + "次", true};
  return {"限购", false};
}

float SuperGiftScrollLength(int count, int fitting) { return 470.0f * static_cast<float>(count - fitting); }

int SuperGiftIdOfMecha(int mechaId) {
  switch (mechaId) {
    case 2:
      return 3;
    case 5:
      return 4;
    case 8:
      return 5;
    default:
      return 0;
  }
}

// Feeds SuperGiftIdOfMecha: level 1118 gives mecha 2, whose gift is row 3.
int MechaOfGiftLevel(int fullLevelId, int previous) {
  switch (fullLevelId) {
    case 1118:
      return 2;
    case 1116:
      return 5;
    case 1114:
      return 8;
    default:
      return previous;
  }
}

int LastStoryChapter(int chapterRecords, int chapterRows) {
  // The inner max keeps the upper bound at 1 or more even for an empty table, because std::clamp
  // needs its low bound not above its high one.
  return std::clamp(chapterRecords, 1, std::max(1, chapterRows));
}

bool CheckShowFrequency(int parameterA, int curEnterTime, int curShowTime, int maxShowTime) {
  if (curShowTime > maxShowTime) return false;
  // 1 and 0 need their own cases: a remainder by 1 is 0 and could not equal 1, and a remainder by
  // 0 is undefined. With 3, entries 1, 4 and 7 pass.
  if (parameterA == 1) return curEnterTime != 1;
  if (parameterA == 0) return curEnterTime == 1;
  return curEnterTime % parameterA == 1;
}

}  // namespace zenth::shop_rules
