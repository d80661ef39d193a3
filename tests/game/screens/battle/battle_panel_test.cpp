/*
 * Drives the battle HUD inside a running first level by calling its click handlers directly and
 * reading back its widgets, the input queued for the player's actor and the flags in GameData. The
 * tests start with Begin, because it fills `hud` and waits until the battle has started. Skill
 * slots, the input queue, the pause flag and the profile live in singletons that HUD and test
 * share. A test can therefore change a slot or flag behind the HUD and then look at how the next
 * click or frame answers.
 */
#include "game/screens/levels/battle/battle_panel.h"

#include <string_view>

#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_skills.h"
#include "game/battle/level/game_data.h"
#include "game/data/tables.h"
#include "game/screens/shop/recharge/first_recharge_panel.h"
#include "game/ui/game_ui_manager.h"
#include "tests/game/battle/actors/scene_battle.h"

namespace zenth {
namespace {

/// The head-up display of a running first level, with the mecha's five slots open.
class BattlePanelTest : public testing_support::SceneBattle {
 protected:
  // Stores the panel in a member instead of returning it, because the ASSERT macros of GoogleTest
  // compile only in functions that return void.
  void Begin() {
    Load(1);
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 10));
    ASSERT_TRUE(BattlePanel::Instance);
    hud = BattlePanel::Instance.get();
    // Drops input left from the frames before the start, so that a later Queued() reports only
    // what the test's own clicks sent.
    ActorManager::Instance().ClearInputType(hud->actorMarkID);
  }
  SkillCoolTime& Slot(int slot) const { return *ActorManager::Instance().GetSkillCoolTime(hud->actorMarkID, slot); }
  // Peeks and leaves the command in place, so checking it does not change what the next tap finds.
  InputType Queued() const { return ActorManager::Instance().PeekInputType(hud->actorMarkID); }
  /// Whether a tap effect of that name hangs under `parent`.
  static bool EffectUnder(Node* parent, std::string_view name) {
    bool found = false;
    // The walk goes on after a hit, so `found` is carried along or a later node would overwrite
    // it. A node counts only while its parents are active too, and the prefix match accepts a name
    // with something appended.
    parent->Walk([&](Node& node) { found = found || (node.name.starts_with(name) && node.ActiveInHierarchy()); });
    return found;
  }

  BattlePanel* hud = nullptr;
};

TEST_F(BattlePanelTest, ALockedLaterSkillNamesItsStarEvenInAutoBattleAndALockedFirstOneSaysNothing) {
  Begin();
  // False means locked here: the scene has opened the slots, and the first and third are closed
  // again.
  Slot(0).lockState = false;
  Slot(2).lockState = false;
  GameData::Instance().SetIsAutoBattle(true);
  hud->OnSkill3ButtonClick();
  EXPECT_TRUE(hud->skillLockTipGO->activeSelf());
  EXPECT_EQ(hud->skillLockTxt->text, "机甲进阶至2星后解锁");
  EXPECT_EQ(Queued(), InputType::Null);
  // The two waits bracket the 2 s: still shown after 1.8 s, gone at the latest 0.5 s later, at 2.3
  // s.
  EXPECT_FALSE(RunUntil([&] { return !hud->skillLockTipGO->activeSelf(); }, 1.8)) << "the notice stands 2 s";
  EXPECT_TRUE(RunUntil([&] { return !hud->skillLockTipGO->activeSelf(); }, 0.5));

  GameData::Instance().SetIsAutoBattle(false);
  // Auto battle was on during the waits and may have queued commands of its own; without this the
  // check below would not speak for the click alone.
  ActorManager::Instance().ClearInputType(hud->actorMarkID);
  hud->OnSkill1ButtonClick();
  EXPECT_FALSE(hud->skillLockTipGO->activeSelf());
  EXPECT_EQ(Queued(), InputType::Null);
}

TEST_F(BattlePanelTest, ACoolingSkillFlashesButSendsNothingAndAttackTapsLeaveOneCommand) {
  Begin();
  // With `state` false the slot is cooling down; setting it by hand avoids using the skill first.
  Slot(0).state = false;
  hud->OnSkill1ButtonClick();
  EXPECT_EQ(Queued(), InputType::Null);
  Frame();
  EXPECT_TRUE(EffectUnder(hud->skill1.get(), "FX_bg_Skills_UI"));
  Slot(0).state = true;
  hud->OnSkill1ButtonClick();
  EXPECT_EQ(Queued(), InputType::Skill1);

  for (int tap = 0; tap < 3; ++tap) hud->OnAttackButtonClick();
  // Skill1 was still queued when the three taps came. One dequeue gives Attack and the next look
  // finds nothing, so each input replaces the one before it instead of lining up.
  EXPECT_EQ(ActorManager::Instance().DequeueInputType(hud->actorMarkID), InputType::Attack) << "the latest wins";
  EXPECT_EQ(Queued(), InputType::Null);
}

TEST_F(BattlePanelTest, TheSwitchPauseAndSettingsDoNothingWhileThePlayerIsDeadButSettingsPauseALiveOne) {
  Begin();
  GameData& data = GameData::Instance();
  data.SetIsDead(true);
  EXPECT_TRUE(hud->fxECGEnd->activeSelf());
  hud->OnAutoBattleSwitchClick();
  hud->PauseButtonClick();
  hud->OnSettingBtnClick();
  EXPECT_FALSE(data.IsPause());
  EXPECT_FALSE(data.IsAutoBattle());
  // The panel type shows that the settings did not open; the pause flag alone would not tell that.
  EXPECT_EQ(GameUIManager::Instance->curUIPanelType, PanelType::BattlePanel);

  data.SetIsDead(false);
  hud->OnSettingBtnClick();
  EXPECT_TRUE(data.IsPause());
  EXPECT_EQ(GameUIManager::Instance->curUIPanelType, PanelType::SettingPanel);
}

TEST_F(BattlePanelTest, BelowVipTwoTheSwitchOffersTheFirstRechargeAndAtVipTwoItSwitches) {
  Begin();
  // These asserts rule out the VIP route and the story route to auto battle, so the click below
  // really meets the closed switch.
  ASSERT_LE(player().vipLevel(), 1);
  ASSERT_FALSE(player().GetStoryLevelIsUnLock(2));
  EXPECT_TRUE(hud->autoBattleTip->activeSelf());
  hud->OnAutoBattleSwitchClick();
  EXPECT_TRUE(GameData::Instance().IsPause());
  EXPECT_FALSE(GameData::Instance().IsAutoBattle());
  ASSERT_TRUE(FirstRechargeGiftPanel::Instance);
  EXPECT_TRUE(FirstRechargeGiftPanel::Instance->node()->ActiveInHierarchy());
  // The offer paused the battle. The test closes it and lifts the pause itself, so that the second
  // half starts from a running battle.
  GameUIManager::Instance->HidePanel();
  GameData::Instance().SetIsPause(false);

  player().shopData().vipLevel = 2;
  // The VIP level was written straight into the shop data, so the HUD is shown again before its
  // tip is read.
  hud->Show();
  EXPECT_FALSE(hud->autoBattleTip->activeSelf());
  hud->OnAutoBattleSwitchClick();
  EXPECT_TRUE(GameData::Instance().IsAutoBattle());
  EXPECT_EQ(hud->autoBattleSprite->spriteName(), "zidongzhandou-1");
  EXPECT_TRUE(hud->autoBattlePsOn->activeSelf());
  hud->OnAutoBattleSwitchClick();
  EXPECT_FALSE(GameData::Instance().IsAutoBattle());
  EXPECT_EQ(hud->autoBattleSprite->spriteName(), "zidongzhandou-2");
}

TEST_F(BattlePanelTest, ARevivalEmptiesTheSkillDialsButTheRollKeepsCountingAndAPauseHoldsThemAll) {
  Begin();
  // Slot 0 has to be ready first, so that the cooldown measured below is the one UseSkill starts.
  ASSERT_TRUE(RunUntil([&] { return Slot(0).state; }, 10));
  ActorSkillStateManager& skills = *ActorManager::Instance().GetActor(hud->actorMarkID)->m_ActorSkillStateMrg;
  skills.UseSkill(0);
  skills.UseDodge();
  ASSERT_FALSE(Slot(0).state);
  // A condition that is never true makes RunUntil simply play the given time, here half a second
  // of cooldown.
  RunUntil([] { return false; }, 0.5);
  EXPECT_GT(hud->skill1Dial->fillAmount, 0);
  EXPECT_TRUE(hud->skill1CTText->node()->activeSelf());

  GameData::Instance().SetIsPause(true);
  // Taken after the pause begins: a dial that kept running would differ from these values after
  // the second played below.
  const float skillShown = hud->skill1Dial->fillAmount, rollShown = hud->rollDial->fillAmount;
  const std::string countdown = hud->skill1CTText->text;
  RunUntil([] { return false; }, 1);
  EXPECT_FLOAT_EQ(hud->skill1Dial->fillAmount, skillShown);
  EXPECT_FLOAT_EQ(hud->rollDial->fillAmount, rollShown);
  EXPECT_EQ(hud->skill1CTText->text, countdown);
  GameData::Instance().SetIsPause(false);

  // Empties the dial and the number at once, while the slot's own `state` turns true only when its
  // timer steps. That is why the slot is given 0.2 s and the dial none.
  hud->ResetSkillCDTime();
  EXPECT_FLOAT_EQ(hud->skill1Dial->fillAmount, 0);
  EXPECT_EQ(hud->skill1CTText->text, "0");
  EXPECT_TRUE(RunUntil([&] { return Slot(0).state; }, 0.2)) << "the timer ends it at its next step";
  EXPECT_FALSE(skills.GetDodgeCoolTime()->state) << "the roll still cools";
  EXPECT_GT(hud->rollDial->fillAmount, 0);
}

TEST_F(BattlePanelTest, TheBossBarGoesAtZeroAndStopsFollowingThatBoss) {
  Begin();
  BattlePanelInfo& info = *BattlePanelInfo::Instance;
  // The player's own mecha serves as the boss, since SetBossData accepts its controller.
  PlayerController& boss = mecha();
  info.SetBossData(boss);
  EXPECT_TRUE(info.bossInfo->activeSelf());
  // The event is raised by hand and `boss.hp` is not touched here. The second call can therefore
  // send the mecha's own hp, which would show up in `curBossHp` if the bar still listened.
  boss.hpChangeEvent(0);
  EXPECT_FALSE(info.bossInfo->activeSelf());
  EXPECT_FALSE(info.bossObj);
  boss.hpChangeEvent(boss.hp);
  EXPECT_FLOAT_EQ(info.curBossHp, 0) << "no longer followed";
}

TEST_F(BattlePanelTest, ComboZeroHidesTheCounterAndTheFirstHitShowsOne) {
  Begin();
  // Shown first, so that the inactive state after zero is a change and not just how the counter
  // started.
  hud->SetComboEffect(1);
  EXPECT_TRUE(hud->comboEffect->activeSelf());
  EXPECT_EQ(hud->comboCountText->text, "1");
  hud->SetComboEffect(0);
  EXPECT_FALSE(hud->comboEffect->activeSelf());
}

TEST_F(BattlePanelTest, TheTrialMechaBringsItsOwnNameIconAndFiveStars) {
  Begin();
  mecha().ChangeActor(4);
  EXPECT_EQ(hud->mechaNameText->text, MechaData::Instance().GetName(4));
  EXPECT_EQ(BattlePanelInfo::Instance->mechaIcon->spriteName(), MechaData::Instance().GetUIIconName(4))
      << "the controller's mecha, not the profile's current one";
  // Guards the check above: if mechas 1 and 4 shared an icon, it would also pass with the wrong
  // mecha.
  EXPECT_NE(MechaData::Instance().GetUIIconName(4), MechaData::Instance().GetUIIconName(1));
}

// With the first battle's guide behind the player, the battle start shows the whole HUD at once, but for the bottom
// row of the first level; the arena has no pause.
TEST_F(BattlePanelTest, TheFirstLevelShowsTheHudAtOnceButItsBottomRowAndTheArenaHasNoPause) {
  Begin();
  EXPECT_TRUE(hud->leftContent->activeSelf());
  EXPECT_TRUE(hud->topContent->activeSelf());
  EXPECT_TRUE(hud->btnAttack->activeSelf());
  EXPECT_FALSE(hud->bottomContent->activeSelf());
  EXPECT_TRUE(hud->pauseBtn->activeSelf());

  player().SetCurLevelType(static_cast<int>(LevelType::PVP));
  // The level type is changed in the middle of the battle; showing the HUD again makes it choose
  // its buttons anew.
  hud->Show();
  EXPECT_FALSE(hud->pauseBtn->activeSelf());
  // The type is kept in the profile and not in the panel, so it is put back by hand.
  player().SetCurLevelType(static_cast<int>(LevelType::Story));
}

}  // namespace
}  // namespace zenth
