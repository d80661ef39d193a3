/*
 * Pure functions for tab locks, level entries, carousels and number texts. They work only on their
 * arguments, so the caller fetches progress from the profile first.
 */
#include "game/screens/levels/level_rules.h"

#include <fmt/format.h>
#include <algorithm>

namespace zenth::level_rules {

int ChapterOpeningTab(ChapterPanelType type) {
  switch (type) {
    case ChapterPanelType::Instance:
      return 1;
    case ChapterPanelType::PVP:
      return 2;
    case ChapterPanelType::Boss:
      return 3;
    default:
      return 0;
  }
}

bool TabOpen(ChapterPanelType type, bool limitLevel, const StoryLevelInfo* chapter, bool nextChapterUnlocked) {
  if (!limitLevel || type == ChapterPanelType::Story) return true;
  const StoryLevelInfo record = chapter ? *chapter : StoryLevelInfo{};
  // At difficulty 1 the unlocked level must be 9 or more; from difficulty 2 on the level no longer
  // matters.
  const bool reached = record.difficultType >= 2 || (record.difficultType == 1 && record.unLockLevelID > 8);
  return reached && nextChapterUnlocked;
}

std::string TabLockedText(ChapterPanelType type) {
  switch (type) {
    case ChapterPanelType::Instance:
      return "通关简单难度第一章第九关后开启";
    case ChapterPanelType::PVP:
      return "通关简单难度第二章第九关后开启";
    case ChapterPanelType::Boss:
      return "通关简单难度第三章第九关后开启";
    default:
      return "";
  }
}

int FullLevelId(int levelType, int difficulty, int chapterId, int levelId) {
  // Each part keeps its own digit only while difficulty, chapter and level are below 10.
  return levelType * 1000 + difficulty * 100 + chapterId * 10 + levelId;
}

int OpenStoryLevels(int difficulty, const StoryLevelInfo& chapter) {
  return difficulty < chapter.difficultType ? 9 : chapter.unLockLevelID;
}

StoryLevelState StoryLevelEntry(int difficulty, const StoryLevelInfo& chapter, int level) {
  const bool atReached = difficulty >= chapter.difficultType;
  // With difficulty 2 reached and level 5 unlocked, at difficulty 2 level 4 is open, 5 is the
  // frontier and 6 is locked. At difficulty 1 all are open and none is the frontier.
  return {atReached && OpenStoryLevels(difficulty, chapter) < level, atReached && level == chapter.unLockLevelID};
}

float StoryLevelScroll(int level) {
  if (level < 4) return 0;
  if (level > 6) return 1;
  // Levels 4 to 6 scroll in proportion, so 5 gives about 0.56.
  return static_cast<float>(level) / 9.0f;
}

int NextHero(int id, int count) { return id >= count ? 1 : id + 1; }
int PreviousHero(int id, int count) { return id <= 1 ? count : id - 1; }

int StarterMecha(int position) {
  if (position == 2) return 4;
  if (position == 3) return 7;
  return position;
}

int SuperGiftMecha(int giftId) {
  static constexpr int kGiftMechas[] = {2, 5, 8};
  return giftId >= 1 && giftId <= 3 ? kGiftMechas[giftId - 1] : 1;
}

std::string PlainDecimal(float value) {
  // Four fixed decimals guarantee a point, which stops the trimming before whole digits: 110.0000
  // becomes "110." and then "110".
  std::string text = fmt::format("{:.4f}", value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative value rounds to "-0.0000" and is trimmed to "-0".
  return text == "-0" ? "0" : text;
}

std::string VipBonusText(float levelExp, float levelCoin) {
  // The bonuses are fractions on top of the base: 0.125 shows as 112.5%.
  return fmt::format("当前经验加成：{}%\t当前金币加成：{}%", PlainDecimal((levelExp + 1) * 100),
                     PlainDecimal((levelCoin + 1) * 100));
}

}  // namespace zenth::level_rules
