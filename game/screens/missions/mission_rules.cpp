/*
 * Pure functions that turn the numbers of mission records into decisions: row order, progress,
 * claim checks, advert counts and tab positions. They keep no state of their own, so a caller has
 * to store what comes back, such as the new interstitial count.
 */
#include "game/screens/missions/mission_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace zenth::mission_rules {

int Compare(const RowOrder& a, const RowOrder& b) {
  const auto first = [](bool x, bool y) { return x == y ? 0 : (x ? -1 : 1); };
  // A key decides only when exactly one of the two rows has it; otherwise the next key is asked.
  // Claimed rows without an advert fail all three tests and so sink to the end.
  if (const int c = first(a.state == kCanGet, b.state == kCanGet)) return c;
  if (const int c = first(a.hasAdGetAward, b.hasAdGetAward)) return c;
  if (const int c = first(a.state == kUnFinish, b.state == kUnFinish)) return c;
  return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

bool SortsBefore(const RowOrder& a, const RowOrder& b) { return Compare(a, b) < 0; }

bool OffersAdReclaim(int state, int id, const std::vector<int>& usedIds) {
  return state == kGetAward && std::ranges::find(usedIds, id) == usedIds.end();
}

std::string FillTarget(std::string_view desc, int targetCount) {
  return ReplaceAll(desc, "N", std::to_string(targetCount));
}

std::string ProgressText(int current, int target) { return fmt::format("{}/{}", current, target); }

float ProgressValue(int current, int target) {
  // This also keeps zero out of the division. Progress past the target, such as 7 of 5, fills the
  // bar to 1 while the text still reads "7/5".
  if (target <= 0) return 1;
  return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

bool AllClaimed(bool built, const std::vector<int>& states) {
  // `all_of` is true for an empty list, hence the separate test.
  return built && !states.empty() && std::ranges::all_of(states, [](int s) { return s == kGetAward; });
}

bool AnyClaimable(const std::vector<int>& states) {
  return std::ranges::any_of(states, [](int s) { return s == kCanGet; });
}

// With 5 records and last chapter 4 this gives 4; with no records it gives 1.
int StoryGoToChapter(int storyRecords, int lastChapter) { return std::max(1, std::min(storyRecords, lastChapter)); }

InterstitialStep CountInterstitial(int stored, bool isAdVersion, bool countingChannel) {
  if (!isAdVersion || !countingChannel) return {false, stored, false};
  const int value = stored + 1;
  // A stored 0 becomes 1 without an advert; a stored 1 reaches 2, which shows the advert and
  // stores 0.
  if (value > 1) return {true, 0, true};
  return {true, value, false};
}

TabRow TabRowOfGuideMissions(bool isAccomplishAllGuideMission) {
  return isAccomplishAllGuideMission ? TabRow{Vec3(-722, 23, 0), false} : TabRow{Vec3(-453, 23, 0), true};
}

int FirstPageIndex(bool isAccomplishAllGuideMission) { return isAccomplishAllGuideMission ? 1 : 0; }

TabRow TabRowOfShow(bool closeGuide) {
  return closeGuide ? TabRow{Vec3(-723, 23, 0), false} : TabRow{Vec3(-453, 23, 0), true};
}

}  // namespace zenth::mission_rules
