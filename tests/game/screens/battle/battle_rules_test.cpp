#include "game/screens/levels/battle/battle_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

TEST(BattleRules, AutoBattleOpensByChapterVipOrFirstRecharge) {
  EXPECT_FALSE(CanAutoBattle(false, 1, false));
  EXPECT_TRUE(CanAutoBattle(false, 2, false));
  EXPECT_TRUE(CanAutoBattle(true, 0, false));
  EXPECT_TRUE(CanAutoBattle(false, 0, true));
}

TEST(BattleRules, DialRunsFromSixPointThreeToZero) {
  EXPECT_FLOAT_EQ(CooldownAngle(4, 0), 6.3f);
  EXPECT_FLOAT_EQ(CooldownAngle(4, 2), 3.15f);
  EXPECT_FLOAT_EQ(CooldownAngle(4, 4), 0);
  EXPECT_EQ(CooldownSeconds(4, 0.5f), 4);
  EXPECT_EQ(CooldownSeconds(4, 4), 0);
}

TEST(BattleRules, OnlyTheLaterSlotsNameTheirStar) {
  EXPECT_EQ(SkillUnlockStar(0), 0);
  EXPECT_EQ(SkillUnlockStar(1), 0);
  EXPECT_EQ(SkillUnlockStar(2), 2);
  EXPECT_EQ(SkillUnlockStar(4), 4);
}

TEST(BattleRules, WinCoinsTakeTheBonusRoundedUp) {
  const WinCoins coins = WinCoinsOf(37, 0.1f);
  EXPECT_EQ(coins.bonus, 4);
  EXPECT_EQ(coins.total(), 41);
  EXPECT_EQ(WinCoinsOf(0, 0.1f).total(), 0);
  EXPECT_EQ(WinCoinsOf(50, 0).total(), 50);
}

TEST(BattleRules, BattleTimeIsHoursMinutesSeconds) {
  EXPECT_EQ(FormatBattleTime(3725.9f), "01:02:05");
  EXPECT_EQ(FormatBattleTime(0), "00:00:00");
  EXPECT_EQ(FormatBattleTime(59.99f), "00:00:59");
}

TEST(BattleRules, AWinRaisesTheAccountByOneLevelAtMost) {
  EXPECT_EQ(AccountLevelAfterWin(3, 1000, 100), 4);
  EXPECT_EQ(AccountLevelAfterWin(3, 100, 100), 3);
  EXPECT_EQ(HeroExpGain(10, 0.25f), 13);
  EXPECT_EQ(HeroExpGain(10, 0), 10);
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
  EXPECT_EQ(LoseReplayPanel(static_cast<LevelType>(9)), PanelType::HomePanel);
  EXPECT_EQ(InterfaceJumpLabel(PanelType::HomePanel), "取消");
  EXPECT_EQ(InterfaceJumpLabel(PanelType::InstanceLevelPanel), "再来一次");
  EXPECT_EQ(InterfaceJumpLabel(PanelType::MechaContentPanel), "强化机甲");
  EXPECT_EQ(InterfaceJumpLabel(PanelType::ShopPanel), "其他");
  EXPECT_EQ(PauseReturnPanel(false), PanelType::HomePanel);
  EXPECT_EQ(PauseReturnPanel(true), PanelType::ChapterPanel);
}

}  // namespace
}  // namespace zenth
