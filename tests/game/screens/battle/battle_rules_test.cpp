/*
 * Pins down the arithmetic and the choices behind the battle screens as free functions called with
 * plain values, so no scene, profile or fixture is involved. The cases sit mostly at the edges:
 * thresholds, rounding, zero input and values outside the known enum entries.
 */
#include "game/screens/levels/battle/battle_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

// VIP counts from level 2 on, and either flag is enough by itself even at VIP 0.
TEST(BattleRules, AutoBattleOpensByChapterVipOrFirstRecharge) {
  EXPECT_FALSE(CanAutoBattle(false, 1, false));
  EXPECT_TRUE(CanAutoBattle(false, 2, false));
  EXPECT_TRUE(CanAutoBattle(true, 0, false));
  EXPECT_TRUE(CanAutoBattle(false, 0, true));
}

TEST(BattleRules, DialRunsFromSixPointThreeToZero) {
  EXPECT_FLOAT_EQ(CooldownAngle(4, 0), 6.3f);
  // The angle follows the share of time left: 6.3 * (4 - 2) / 4 = 3.15.
  EXPECT_FLOAT_EQ(CooldownAngle(4, 2), 3.15f);
  EXPECT_FLOAT_EQ(CooldownAngle(4, 4), 0);
  // Of 4 s, 3.5 s are left and shown as 4: the seconds round up, so a running cooldown does not
  // read 0 early.
  EXPECT_EQ(CooldownSeconds(4, 0.5f), 4);
  EXPECT_EQ(CooldownSeconds(4, 4), 0);
}

TEST(BattleRules, OnlyTheLaterSlotsNameTheirStar) {
  // Zero stands for a slot without a star to name, which is how the first two differ from the
  // later ones.
  EXPECT_EQ(SkillUnlockStar(0), 0);
  EXPECT_EQ(SkillUnlockStar(1), 0);
  EXPECT_EQ(SkillUnlockStar(2), 2);
  EXPECT_EQ(SkillUnlockStar(4), 4);
}

TEST(BattleRules, WinCoinsTakeTheBonusRoundedUp) {
  const WinCoins coins = WinCoinsOf(37, 0.1f);
  // 37 * 0.1 = 3.7 rounds up to 4, and 37 + 4 = 41.
  EXPECT_EQ(coins.bonus, 4);
  EXPECT_EQ(coins.total(), 41);
  EXPECT_EQ(WinCoinsOf(0, 0.1f).total(), 0);
  EXPECT_EQ(WinCoinsOf(50, 0).total(), 50);
}

// A whole product of the coins and a rate of the VIP table is that whole number, not one more: the float rate
// (0.1f is a little above 0.1) is multiplied in float.
TEST(BattleRules, WholeBonusesAreNotRoundedUpPastThemselves) {
  EXPECT_EQ(WinCoinsOf(10, 0.1f).total(), 11);
  const float rates[] = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
  // The rates climb in steps of 0.05, so 20 coins give 1, 2, 3 and so on. In double, 20 * 0.1f is
  // slightly above 2 and would round up to 3.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(WinCoinsOf(20, rates[i]).bonus, i + 1) << rates[i];
  struct Case {
    int levelExp;
    float rate;
    int gain;
  };
  // Hero exp rounds the same way: 10 * 0.25 = 2.5 becomes 3, so 13 in all, while 50 * 0.14 is a
  // whole 7 and gives 57.
  for (const Case& c :
       {Case{10, 0.25f, 13}, Case{10, 0, 10}, Case{10, 0.1f, 11}, Case{50, 0.14f, 57}, Case{55, 0.2f, 66}})
    EXPECT_EQ(HeroExpGain(c.levelExp, c.rate), c.gain) << c.levelExp << " at " << c.rate;
}

TEST(BattleRules, BattleTimeIsHoursMinutesSeconds) {
  // 3725.9 s is 3600 + 2 * 60 + 5.9, and the fraction is dropped, not rounded.
  EXPECT_EQ(FormatBattleTime(3725.9f), "01:02:05");
  EXPECT_EQ(FormatBattleTime(0), "00:00:00");
  EXPECT_EQ(FormatBattleTime(59.99f), "00:00:59");
}

TEST(BattleRules, AWinRaisesTheAccountByOneLevelAtMost) {
  // Ten times the needed 100 still raises level 3 only to 4, and exactly 100 does not raise it:
  // the exp has to exceed the threshold.
  EXPECT_EQ(AccountLevelAfterWin(3, 1000, 100), 4);
  EXPECT_EQ(AccountLevelAfterWin(3, 100, 100), 3);
}

TEST(BattleRules, ReviveUnlocksSkillsOnlyInSimpleStoryLevels) {
  EXPECT_TRUE(IsUnlockRebornSkill(LevelType::Story, 1));
  EXPECT_FALSE(IsUnlockRebornSkill(LevelType::Story, 2));
  EXPECT_FALSE(IsUnlockRebornSkill(LevelType::Transcript, 1));
}

TEST(BattleRules, ReturnsFromTheLoseAndPauseScreens) {
  EXPECT_EQ(LoseReplayPanel(LevelType::Story), PanelType::StoryLevelPanel);
  EXPECT_EQ(LoseReplayPanel(LevelType::Transcript), PanelType::InstanceLevelPanel);
  EXPECT_EQ(LoseReplayPanel(LevelType::Challenge), PanelType::ChapterPanel);
  EXPECT_EQ(LoseReplayPanel(LevelType::PVP), PanelType::PvpPanel);
  // A value that names none of the level types above falls back to the home screen.
  EXPECT_EQ(LoseReplayPanel(static_cast<LevelType>(9)), PanelType::HomePanel);
  EXPECT_EQ(InterfaceJumpLabel(PanelType::HomePanel), "取消");
  EXPECT_EQ(InterfaceJumpLabel(PanelType::InstanceLevelPanel), "再来一次");
  EXPECT_EQ(InterfaceJumpLabel(PanelType::MechaContentPanel), "强化机甲");
  // The shop has no label of its own here and gets the general one, "other".
  EXPECT_EQ(InterfaceJumpLabel(PanelType::ShopPanel), "其他");
  EXPECT_EQ(PauseReturnPanel(false), PanelType::HomePanel);
  EXPECT_EQ(PauseReturnPanel(true), PanelType::ChapterPanel);
}

}  // namespace
}  // namespace zenth
