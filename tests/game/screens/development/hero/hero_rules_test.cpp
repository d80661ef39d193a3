#include "game/screens/development/hero/hero_rules.h"
#include "engine/scene/node.h"
#include "game/screens/development/mecha_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace zenth {
namespace {

using namespace hero_rules;

// need(5) = 100, need(6) = 150, need(7) = 150 ... need(10) = 200; no row past level 12.
int Need(int level) {
  static const std::map<int, int> table = {{1, 50},  {2, 60},  {3, 70},  {4, 80},   {5, 100},  {6, 150},
                                           {7, 150}, {8, 160}, {9, 180}, {10, 200}, {11, 220}, {12, 240}};
  const auto it = table.find(level);
  return it == table.end() ? 0 : it->second;
}

TEST(HeroRules, PreviewCountsLevelsAndTheBarAfterThem) {
  const ExpPreview p = PreviewExp(30, 250, 5, Need);
  EXPECT_EQ(p.levels, 2);
  EXPECT_EQ(p.remaining, 30);
  EXPECT_EQ(p.percent, 20);
}

TEST(HeroRules, PreviewGainsALevelOnlyAboveTheNeedAsTheProfileDoes) {
  EXPECT_EQ(PreviewExp(0, 180, 9, Need).levels, 0);
  EXPECT_EQ(PreviewExp(0, 180, 9, Need).percent, 100);
  EXPECT_EQ(PreviewExp(0, 181, 9, Need).levels, 1);
  EXPECT_EQ(PreviewExp(0, 181, 9, Need).remaining, 1);
}

TEST(HeroRules, PreviewEndsAtALevelWithoutANeed) {
  // Level 0 (a hero not owned) and levels past the table: no division, no endless count.
  EXPECT_EQ(PreviewExp(0, 5000, 0, Need).levels, 0);
  EXPECT_EQ(PreviewExp(0, 5000, 0, Need).percent, 0);
  const ExpPreview past = PreviewExp(0, 1'000'000, 11, Need);
  EXPECT_EQ(past.levels, 2);
  EXPECT_EQ(past.percent, 0);
}

TEST(HeroRules, MaxCoreCapacityFillsToTheCapLevelsBarAndNoMore) {
  // Level 9, star 1: room = need(9) + need(10) = 380. Cores of 100 exp, nothing chosen: 3 fit.
  EXPECT_EQ(MaxCoreCapacity(100, 0, 0, 9, 1, 10, Need), 3);
  // Limited by what is left to choose, never negative.
  EXPECT_EQ(MaxCoreCapacity(100, 0, 0, 9, 1, 2, Need), 2);
  EXPECT_EQ(MaxCoreCapacity(100, 400, 0, 9, 1, 10, Need), 0);
  EXPECT_EQ(MaxCoreCapacity(100, 0, 0, 11, 1, 10, Need), 0);
  EXPECT_EQ(MaxCoreCapacity(0, 0, 0, 9, 1, 10, Need), 0);
  // The most the button chooses is never refused on confirm.
  const int chosen = MaxCoreCapacity(100, 0, 0, 9, 1, 10, Need) * 100;
  EXPECT_FALSE(LevelUpRefusal(chosen, 9, PreviewExp(0, chosen, 9, Need).levels, 1, 50));
}

TEST(HeroRules, LevelUpRefusals) {
  EXPECT_EQ(LevelUpRefusal(0, 5, 0, 1, 50), "您还未选择经验核心，请选择");
  EXPECT_FALSE(LevelUpRefusal(100, 9, 1, 1, 50));
  EXPECT_FALSE(LevelUpRefusal(100, 10, 0, 1, 50));
  EXPECT_EQ(LevelUpRefusal(100, 10, 1, 1, 50), "您升级的等级超过了目前的最大等级10级 请先提升角色星阶");
  EXPECT_EQ(LevelUpRefusal(100, 10, 1, 1, 10), "您升级的等级超过了目前角色的最大等级10级");
}

TEST(HeroRules, StarStepRefusalsInTheirOrder) {
  const StarStep step{3051, 10, 10, 5000};
  EXPECT_EQ(CheckStarStep(2, 5, 20, 5000, step), StarRefusal::None);
  StarStep shortMaterial = step;
  shortMaterial.materialHave = 9;
  // Material and level short at once: only the material is named.
  EXPECT_EQ(CheckStarStep(2, 5, 19, 0, shortMaterial), StarRefusal::Material);
  EXPECT_EQ(CheckStarStep(2, 5, 19, 5000, step), StarRefusal::Level);
  EXPECT_EQ(CheckStarStep(2, 5, 20, 4999, step), StarRefusal::Coin);
  // At the top star nothing is spent, whatever the tables say.
  EXPECT_EQ(CheckStarStep(5, 5, 50, 99999, step), StarRefusal::TopStar);
  EXPECT_EQ(CheckStarStep(4, 5, 40, 99999, StarStep{}), StarRefusal::TopStar);
  EXPECT_FALSE(CanImprovement(0, 5, 0, 99999, step));
  EXPECT_TRUE(CanImprovement(2, 5, 20, 5000, step));
}

TEST(HeroRules, HintsAndBarAndStatText) {
  EXPECT_FALSE(IsHaveExpCore(5, 1, 10));
  EXPECT_TRUE(IsHaveExpCore(5, 1, 9));
  EXPECT_FALSE(IsHaveExpCore(0, 1, 9));
  EXPECT_FALSE(IsHaveExpCore(5, 0, 0));
  EXPECT_FLOAT_EQ(ExpBarFill(50, 0), 0);
  EXPECT_FLOAT_EQ(ExpBarFill(50, 200), 0.25f);
  EXPECT_EQ(mecha_rules::StatText(120, 35), "120 (+35)");
  EXPECT_EQ(mecha_rules::StatText(21.6f, 0), "21.6");
  EXPECT_EQ(mecha_rules::StatText(27.599998f, 14.400001f), "27.6 (+14.4)");
}

TEST(HeroRules, SkillSlotsOpenWithTheStar) {
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(SkillSlotLocked(slot, 3), slot > 3) << slot;
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(SkillSlotLocked(slot, 5)) << slot;
  EXPECT_TRUE(SkillSlotLocked(0, 5));
  EXPECT_TRUE(SkillSlotLocked(6, 5));
}

}  // namespace
}  // namespace zenth
