#pragma once

#include <string>

#include "engine/base/enum.h"
#include "game/data/profile.h"

namespace zenth {

/// The tabs of the chapter panel; a tab's level type is its value + 1.
ENUM(ChapterPanelType, Story = 0, Instance = 1, Boss = 2, PVP = 3);

/// The rules of the level screens, apart from the screens so that they can be checked alone.
namespace level_rules {

/// The story chapter whose progress opens a tab: 1 for the instances, 2 for the arena, 3 for the bosses.
int ChapterOpeningTab(ChapterPanelType type);
/// Whether a tab is open, given the progress record of its chapter (null when there is none) and whether the
/// chapter after it is unlocked. Without the level limit every tab is open.
bool TabOpen(ChapterPanelType type, bool limitLevel, const StoryLevelInfo* chapter, bool nextChapterUnlocked);
/// What a locked tab's entries say.
std::string TabLockedText(ChapterPanelType type);

/// type × 1000 + difficulty × 100 + chapter × 10 + level.
int FullLevelId(int levelType, int difficulty, int chapterId, int levelId);

/// How one of the nine entries of a story chapter shows at a difficulty.
struct StoryLevelState {
  bool locked = false;
  /// Open but not yet cleared at the reached difficulty.
  bool frontier = false;
};
/// The number of open levels: all nine below the reached difficulty.
int OpenStoryLevels(int difficulty, const StoryLevelInfo& chapter);
StoryLevelState StoryLevelEntry(int difficulty, const StoryLevelInfo& chapter, int level);
/// The scroll value that brings a selected level into view.
float StoryLevelScroll(int level);

/// The next and previous hero of the home screen's carousel, over ids 1 to `count`.
int NextHero(int id, int count);
int PreviousHero(int id, int count);

/// The mecha of a starter button by its position from 1: 1, 4 and 7; any other position stands for itself.
int StarterMecha(int position);
/// The mecha that the home screen's gift button offers for its gift id: 2, 5 and 8 for ids 1 to 3; any other id
/// offers mecha 1.
int SuperGiftMecha(int giftId);

/// "当前经验加成：110%\t当前金币加成：112.5%" from the VIP table's two bonuses.
std::string VipBonusText(float levelExp, float levelCoin);
/// A float as a plain decimal without trailing zeros.
std::string PlainDecimal(float value);

}  // namespace level_rules
}  // namespace zenth
