#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace zenth {

/// The rules of the missions panel, apart from the panel so that they can be checked alone. A row's state is the
/// number its record holds: 0 unfinished, 1 claimable, 2 claimed.
namespace mission_rules {

inline constexpr int kUnFinish = 0, kCanGet = 1, kGetAward = 2;

/// What decides a row's place in its list.
struct RowOrder {
  int state = kUnFinish;
  /// Claimed, with its advert re-claim still open.
  bool hasAdGetAward = false;
  int id = 0;
};
/// Below 0 when `a` comes first: claimable, then claimed with the advert open, then unfinished, then claimed; ties
/// by ascending id.
int Compare(const RowOrder& a, const RowOrder& b);
bool SortsBefore(const RowOrder& a, const RowOrder& b);

/// A claimed row offers the advert re-claim until its id is in the kind's list of used re-claims.
bool OffersAdReclaim(int state, int id, const std::vector<int>& usedIds);

/// Every "N" of a description in its place the target count.
std::string FillTarget(std::string_view desc, int targetCount);
/// "3/5".
std::string ProgressText(int current, int target);
/// The bar's fill, from 0 to 1; a target of 0 is met.
float ProgressValue(int current, int target);

/// Whether every guide mission is claimed: never while the guide rows are not built or there are none.
bool AllClaimed(bool built, const std::vector<int>& states);
bool AnyClaimable(const std::vector<int>& states);

/// The chapter that the daily story mission leads to: the newest unlocked one (the number of story records), but
/// not past the last chapter that has levels, which a win of the last chapter adds a record for.
int StoryGoToChapter(int storyRecords, int lastChapter);

/// The interstitial count of a kind of row after a claim: only advert builds on the channel that counts touch it;
/// every second claim asks for the advert and starts the count again.
struct InterstitialStep {
  bool touched = false;
  int value = 0;
  bool show = false;
};
InterstitialStep CountInterstitial(int stored, bool isAdVersion, bool countingChannel);

/// Where the tab row stands, and whether the guide missions' tab shows: while the guide missions are on, it leads
/// the row; once they are done (or switched off) the row moves left by one tab.
struct TabRow {
  Vec3 pos{0};
  bool guideTabShown = true;
};
/// After every guide mission is claimed (or not); the panel then opens the tab `firstPageIndex`.
TabRow TabRowOfGuideMissions(bool isAccomplishAllGuideMission);
int FirstPageIndex(bool isAccomplishAllGuideMission);
/// After a show, by the menu's switch that turns the tutorial off.
TabRow TabRowOfShow(bool closeGuide);

}  // namespace mission_rules
}  // namespace zenth
