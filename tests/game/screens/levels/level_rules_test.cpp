/*
 * Checks the rules that open chapter tabs and story levels, build level ids, wrap the hero
 * carousel and pick starter, gift, fallback and trial mechas. The functions get plain values or a
 * small progress record and return their answer, so no menu is loaded and no state passes from one
 * test to the next. Many tests are tables that put inputs on both sides of a limit.
 */
#include "game/screens/levels/level_rules.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/screens/development/mecha_panel.h"
#include "game/screens/levels/mecha_test_panel.h"

namespace zenth {
namespace {

using level_rules::StoryLevelEntry;
using T = ChapterPanelType;

// Each record carries chapter id 1, also in the Boss and PVP cases, so TabOpen's results here
// depend on the level and the difficulty alone.
StoryLevelInfo Chapter(int unlockLevel, int difficulty) { return {1, unlockLevel, difficulty}; }

TEST(ChapterTabs, OpenAfterTheirChapterAndWithTheNextChapterUnlocked) {
  // simple8 and simple9 lie on both sides of the limit: at difficulty 1 a tab needs level 9.
  // normal1 is only at level 1, but difficulty 2 already passes.
  const StoryLevelInfo simple8 = Chapter(8, 1), simple9 = Chapter(9, 1), normal1 = Chapter(1, 2);
  struct Case {
    T tab;
    // When false, the tab is open even with no chapter record and no next chapter.
    bool limit;
    const StoryLevelInfo* chapter;
    // Needed besides the chapter's own progress: simple9 opens the Instance tab with it and leaves
    // it closed without it.
    bool next;
    bool open;
  } cases[] = {
      {T::Story, true, nullptr, false, true},    {T::Instance, false, nullptr, false, true},
      {T::Instance, true, nullptr, true, false}, {T::Instance, true, &simple8, true, false},
      {T::Instance, true, &simple9, true, true}, {T::Instance, true, &simple9, false, false},
      {T::Boss, true, &normal1, true, true},     {T::PVP, true, &normal1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(level_rules::TabOpen(c.tab, c.limit, c.chapter, c.next), c.open)
        << EnumName(c.tab) << " limit " << c.limit << " next " << c.next;
  }
  // The arena opens after chapter 2 and the bosses after chapter 3, against their tab order.
  EXPECT_EQ(level_rules::ChapterOpeningTab(T::Instance), 1);
  EXPECT_EQ(level_rules::ChapterOpeningTab(T::PVP), 2);
  EXPECT_EQ(level_rules::ChapterOpeningTab(T::Boss), 3);
  EXPECT_EQ(level_rules::TabLockedText(T::Boss), "通关简单难度第三章第九关后开启");
}

TEST(StoryLevels, FirstLevelOfANewChapterIsTheOnlyOpenOne) {
  const StoryLevelInfo chapter = Chapter(1, 1);
  EXPECT_EQ(level_rules::OpenStoryLevels(1, chapter), 1);
  EXPECT_FALSE(StoryLevelEntry(1, chapter, 1).locked);
  EXPECT_TRUE(StoryLevelEntry(1, chapter, 1).frontier);
  for (int level = 2; level <= 9; ++level) {
    EXPECT_TRUE(StoryLevelEntry(1, chapter, level).locked) << level;
    EXPECT_FALSE(StoryLevelEntry(1, chapter, level).frontier) << level;
  }
}

// The record stands at difficulty 3, level 4. Asked about difficulty 2, the rule ignores that 4
// and opens all nine levels; asked about difficulty 3, it uses it.
TEST(StoryLevels, ALowerDifficultyOpensAllNineWithoutFrontier) {
  const StoryLevelInfo hard = Chapter(4, 3);
  EXPECT_EQ(level_rules::OpenStoryLevels(2, hard), 9);
  for (int level = 1; level <= 9; ++level) {
    EXPECT_FALSE(StoryLevelEntry(2, hard, level).locked);
    EXPECT_FALSE(StoryLevelEntry(2, hard, level).frontier);
  }
  // At the reached difficulty the frontier is the record's level and the ones after it are closed.
  EXPECT_TRUE(StoryLevelEntry(3, hard, 4).frontier);
  EXPECT_TRUE(StoryLevelEntry(3, hard, 5).locked);
  // All cleared at Hell: nothing locked, no frontier.
  const StoryLevelInfo hell = Chapter(10, 5);
  // The record's level 10 is one past the last, so no level from 1 to 9 equals it, which would
  // make a frontier, or comes after it, which would lock.
  for (int level = 1; level <= 9; ++level) {
    EXPECT_FALSE(StoryLevelEntry(5, hell, level).locked);
    EXPECT_FALSE(StoryLevelEntry(5, hell, level).frontier);
  }
}

TEST(StoryLevels, ScrollBringsTheSelectedLevelIntoView) {
  // Levels 1 to 3 stay at the start and 7 to 9 at the end. Between them the value is level / 9, so
  // it jumps from 0 to 4/9 and from 6/9 to 1.
  const std::pair<int, float> cases[] = {{1, 0}, {3, 0}, {4, 4 / 9.0f}, {5, 5 / 9.0f}, {6, 6 / 9.0f}, {7, 1}, {9, 1}};
  for (const auto& [level, scroll] : cases) EXPECT_FLOAT_EQ(level_rules::StoryLevelScroll(level), scroll) << level;
}

TEST(LevelIds, StoryDifficultiesKeepTheirDigit) {
  // One decimal digit each for type, difficulty, chapter and level: 1, 5, 1, 1 gives 1000 + 500 +
  // 10 + 1 = 1511. A difficulty of 0 keeps its place, as in 2031.
  EXPECT_EQ(level_rules::FullLevelId(1, 5, 1, 1), 1511);
  EXPECT_EQ(level_rules::FullLevelId(1, 1, 2, 3), 1123);
  EXPECT_EQ(level_rules::FullLevelId(2, 0, 3, 1), 2031);
}

TEST(HomeCarousel, WrapsAtBothEnds) {
  EXPECT_EQ(level_rules::PreviousHero(1, 5), 5);
  EXPECT_EQ(level_rules::NextHero(5, 5), 1);
  EXPECT_EQ(level_rules::NextHero(2, 5), 3);
  EXPECT_EQ(level_rules::PreviousHero(3, 5), 2);
}

TEST(FirstMechaChoice, StartersByPosition) {
  // Position 4 is outside the three starters and gives mecha 4, as position 2 does; 0 gives 0.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 4}, {3, 7}, {4, 4}, {0, 0}};
  for (const auto& [position, mecha] : cases) EXPECT_EQ(level_rules::StarterMecha(position), mecha) << position;
}

TEST(HomeMechaGift, GiftIdsOutsideOneToThreeOfferMechaOne) {
  const std::pair<int, int> cases[] = {{1, 2}, {2, 5}, {3, 8}, {0, 1}, {4, 1}, {-1, 1}};
  for (const auto& [giftId, mecha] : cases) EXPECT_EQ(level_rules::SuperGiftMecha(giftId), mecha) << giftId;
}

TEST(LevelInformation, VipBonusesArePlainDecimals) {
  EXPECT_EQ(level_rules::VipBonusText(0, 0), "当前经验加成：100%\t当前金币加成：100%");
  // Bonuses are fractions on top of the full amount: 0.125 becomes 112.5%, without padding zeros
  // or float noise.
  EXPECT_EQ(level_rules::VipBonusText(0.1f, 0.125f), "当前经验加成：110%\t当前金币加成：112.5%");
  EXPECT_EQ(level_rules::PlainDecimal(30), "30");
  EXPECT_EQ(level_rules::PlainDecimal(0.5f), "0.5");
}

TEST(MechaFallback, AnUnownedCurrentMechaFallsBackToTheLastOwnedOne) {
  // The fallback never names a mecha that is not owned: the last owned one shown, else mecha 1, else the first.
  const std::vector<int> ids{1, 2, 4, 5, 7, 8};
  // The returned lambda keeps its own copy of the list, because the parameter is gone once owning
  // returns.
  const auto owning = [](std::vector<int> owned) {
    return [owned](int id) { return std::find(owned.begin(), owned.end(), id) != owned.end(); };
  };
  // The arguments are the current mecha, the last one shown, the ids in order and the ownership
  // test. A result of 0 means no replacement, here because mecha 4 is owned.
  EXPECT_EQ(mecha_rules::FallbackMecha(4, 4, ids, owning({4})), 0);
  EXPECT_EQ(mecha_rules::FallbackMecha(5, 4, ids, owning({1, 4})), 4);
  EXPECT_EQ(mecha_rules::FallbackMecha(5, 5, ids, owning({1, 4})), 1);
  // Neither 2 nor 1 is owned, so the order of ids decides: 4 comes before 7 there, although the
  // owned list names 7 first.
  EXPECT_EQ(mecha_rules::FallbackMecha(5, 2, ids, owning({7, 4})), 4);
  EXPECT_EQ(mecha_rules::FallbackMecha(5, 2, ids, owning({})), 0);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST(MechaTrial, OnlyThreeEarlyLevelsOfferAMecha) {
  const std::pair<int, int> cases[] = {{1118, 2}, {1116, 5}, {1114, 8}, {1115, 0}, {1111, 0}, {1218, 0}};
  // The key is the full level id, so 1118 offers a mecha while 1218, the same level one difficulty
  // higher, gives 0 for no offer.
  for (const auto& [level, mecha] : cases) EXPECT_EQ(MechaTestPanel::OfferOf(level).mechaId, mecha) << level;
  EXPECT_STREQ(MechaTestPanel::OfferOf(1116).picture, "shiyong-b2");
}

}  // namespace
}  // namespace zenth
