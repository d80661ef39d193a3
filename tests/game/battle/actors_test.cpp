/*
 * Drives battle actors one press and one frame at a time: a test makes a player, puts a command
 * into the queue that ActorManager keeps under the actor's actorMarkID, and steps frames until the
 * current state takes it. Swings, skills and rolls end on clip events, which the tests raise by
 * hand through Events instead of waiting for an animation. Cooldowns, locks and the stick flag are
 * looked up by the same mark, so two actors of one mecha stay apart. GameData, the configuration
 * tables and the game time are shared by all actors, so operation mode and tables are set before
 * the player that depends on them is made. Further tests cover buff arithmetic, the joystick, the
 * key map and the animator's triggers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_machine.h"
#include "engine/host/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/actor_input_manager.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/joy_touch.h"
#include "game/battle/actors/move_manager.h"
#include "game/battle/actors/player_states.h"
#include "game/data/mecha_total_property.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;
using T = PlayerStateType;

class ActorsTest : public BattleFixture {
 protected:
  // Calling a callback of this object stands for a clip reaching its end, which lets a test end a
  // swing or a skill at an exact point between two frames.
  AnimatorEventMnager& Events(PlayerController* player) { return *player->actor->m_AnimatorEventMrg; }
  // Bound while the fixture is constructed, which googletest does for each test before SetUp runs.
  ActorManager& actors = ActorManager::Instance();
};

TEST_F(ActorsTest, TheRegistryStartsEachBattleEmptyAndRefusesUnknownMechas) {
  PlayerController* player = MakePlayer();
  EXPECT_EQ(actors.Count(), 1u);
  // A second Init stands for the next battle. It has to drop the actor of the first one, so calls
  // that walk over all actors must cope with an empty registry.
  actors.Init();
  EXPECT_EQ(actors.Count(), 0u);
  actors.StopAllSkill();  // Reaches nothing of the battle before.

  Node* node = Templates::Instantiate("Game/ActorController");
  auto* stranger = node->GetComponent<PlayerController>();
  // A refused Init must leave no trace: nothing is counted, no mark is handed out and the
  // controller stays inactive. A half-registered actor would be reached by later calls that go
  // through the registry.
  EXPECT_FALSE(stranger->Init(999, RoleType::PVP, true));
  EXPECT_EQ(actors.Count(), 0u);
  EXPECT_TRUE(stranger->actorMarkID.empty());
  EXPECT_FALSE(stranger->isActive);
  (void)player;
}

TEST_F(ActorsTest, TwoActorsOfOneMechaKeepTheirOwnQueuesAndCooldowns) {
  PlayerController* a = MakePlayer();
  PlayerController* b = MakePlayer();
  // Everything below is keyed by the mark, so two equal marks would make both actors share one
  // queue and one set of cooldowns.
  ASSERT_NE(a->actorMarkID, b->actorMarkID);
  actors.EnqueueInputType(a->actorMarkID, InputType::Skill2);
  actors.EnqueueInputType(a->actorMarkID, InputType::Attack);
  // The later press is the one that counts: after Skill2 and then Attack, Peek gives Attack. The
  // other actor's queue still reads Null.
  EXPECT_EQ(actors.PeekInputType(a->actorMarkID), InputType::Attack);
  EXPECT_EQ(actors.PeekInputType(b->actorMarkID), InputType::Null);
  actors.UseSkill(a->actorMarkID, 0);
  // In a cooldown entry, state is true while the slot is ready and turns false once the skill is
  // used. Slots count from 0, so InputType::Skill1 belongs to slot 0.
  EXPECT_FALSE(actors.GetSkillCoolTime(a->actorMarkID, 0)->state);
  EXPECT_TRUE(actors.GetSkillCoolTime(b->actorMarkID, 0)->state);
  actors.UseSkill(b->actorMarkID, 5);  // Beyond the list: nothing starts.
  EXPECT_FALSE(actors.GetSkillData(b->actorMarkID, "1", 5));
  EXPECT_FALSE(actors.GetSkillData(b->actorMarkID, "1", -1));
}

TEST_F(ActorsTest, AutoBattleHidesTheJoystickFromEveryActor) {
  PlayerController* player = MakePlayer();
  actors.SetInputMove(player->actorMarkID, true);
  EXPECT_TRUE(actors.GetInputMove(player->actorMarkID));
  GameData::Instance().SetIsAutoBattle(true);
  // Nobody reported the stick as released; turning on auto battle alone makes the read false. Code
  // that asks for stick input therefore needs no check of its own for auto battle.
  EXPECT_FALSE(actors.GetInputMove(player->actorMarkID));
}

TEST_F(ActorsTest, LockTextsByStarAndShortLockTextsLockTheRest) {
  EXPECT_EQ(ActorManager::GetSkillUnlockConfig(0), "1|1|0|0|0");
  EXPECT_EQ(ActorManager::GetSkillUnlockConfig(2), "1|1|1|0|0");
  EXPECT_EQ(ActorManager::GetSkillUnlockConfig(3), "1|1|1|1|0");
  EXPECT_EQ(ActorManager::GetSkillUnlockConfig(5), "1|1|1|1|1");
  // Values beyond the known grades fall back to the text of grade 0, with two open slots, and not
  // to the fully open one of grade 5.
  EXPECT_EQ(ActorManager::GetSkillUnlockConfig(6), "1|1|0|0|0");
  // The result has five entries however short the text is. Here "3" reads as open, "0" as locked,
  // and the three slots that the text does not mention are locked.
  EXPECT_THAT(ParseSkillLock("3|0"), testing::ElementsAre(true, false, false, false, false));
  EXPECT_THAT(ParseSkillLock(""), testing::Each(false));
}

TEST_F(ActorsTest, AStateWhoseEntryMovesOnLeavesTheRealStateCurrent) {
  PlayerController* player = MakePlayer();
  std::vector<T> events;
  GameData::Instance().PlayerStateChangeEvent.Add(player, [&](T type, RoleType) { events.push_back(type); });
  // No target at all: Attack goes straight back to Idle from its entry.
  player->ChangeState(T::Attack);
  EXPECT_EQ(player->curStateType, T::Idle);
  EXPECT_EQ(player->fsm->getCurStateType(), T::Idle);
  // The order shows that the event is raised after the entry has run. Attack's entry changes to
  // Idle, that inner change reports Idle, and only then does the outer change report Attack. The
  // last event is thus not the current state, and a listener that needs the current one has to
  // read curStateType.
  EXPECT_THAT(events, testing::ElementsAre(T::Idle, T::Attack));
  player->ChangeState(T::Down);  // Not registered: logged, nothing changes.
  EXPECT_EQ(player->curStateType, T::Idle);
}

TEST_F(ActorsTest, ASwingHitsInsideItsWedgeAndAtMostTenTargets) {
  PlayerController* player = MakePlayer();  // At the origin, facing +z.
  // Places a target by its angle from +z towards +x, so 90 degrees at distance 1 gives (1, 0, 0).
  // The player faces +z, which makes the angle the one that the wedge is measured by.
  const auto at = [](float degrees, float distance) {
    const float r = glm::radians(degrees);
    return Vec3(std::sin(r) * distance, 0, std::cos(r) * distance);
  };
  // The wedge of 55 reaches that far to each side of the facing: 54 degrees lies inside and 56 on
  // the other side lies outside, although both are 0.3 away and the reach is 0.5. The return value
  // counts the targets hit.
  TargetDummy* inside = MakeEnemy(at(54, 0.3f));
  TargetDummy* outside = MakeEnemy(at(-56, 0.3f));
  TargetDummy* behind = MakeEnemy(at(180, 0.2f));
  EXPECT_EQ(player->DetectEnemy(0.5f, 55, 1, 1), 1);
  EXPECT_EQ(inside->hits, 1);
  EXPECT_EQ(inside->staggers, 1) << "a monster hit by a swing staggers";
  EXPECT_EQ(outside->hits + behind->hits, 0);
  EXPECT_EQ(player->Attack(0), 0) << "no such swing: no range, no wedge";
  // Nine more at -40 to 40 degrees in steps of 10 join the three above, which makes twelve. A half
  // angle of 181 also takes in the one straight behind at 180, so only the cap of ten can hold the
  // count down.
  for (int i = 0; i < 9; ++i) MakeEnemy(at(-40.f + 10.f * static_cast<float>(i), 0.25f));
  EXPECT_EQ(player->DetectEnemy(0.5f, 181, 1, 1), 10) << "twelve in reach, ten looked at";
}

TEST_F(ActorsTest, TheComboRunsOnSwingEndEventsAndRestartsAfterAPause) {
  PlayerController* player = MakePlayer();
  // Without a target in reach, Attack would go back to Idle from its own entry and there would be
  // no combo to follow.
  MakeEnemy({0, 0, 0.3f});
  auto* attack = static_cast<AttackPlayerState*>(player->State(T::Attack));
  actors.EnqueueInputType(player->actorMarkID, InputType::Attack);
  Frames(1);
  EXPECT_EQ(player->curStateType, T::Attack);
  std::vector<int> swings{attack->attackIndex};
  // Each end event moves the index on by one, and the end of the third swing wraps it to 0. The
  // mecha stays in Attack all the while, because the target is still there.
  Events(player).AttackOneEndCB();
  swings.push_back(attack->attackIndex);
  Events(player).AttackTwoEndCB();
  swings.push_back(attack->attackIndex);
  Events(player).AttackThreeEndCB();
  swings.push_back(attack->attackIndex);
  EXPECT_THAT(swings, testing::ElementsAre(0, 1, 2, 0));
  EXPECT_EQ(player->curStateType, T::Attack);

  // The index has just wrapped to 0, so this event takes it to 1 first. Otherwise the 0 expected
  // at the end would prove no restart.
  Events(player).AttackOneEndCB();
  player->ChangeState(T::Idle);
  // The clock is moved by hand and no frame runs, so the pause of 1.8 s is the only thing that can
  // reset the combo.
  GameManager::gameTime += 1.8f;
  player->ChangeState(T::Attack);
  EXPECT_EQ(attack->attackIndex, 0);
}

TEST_F(ActorsTest, ASkillPressedDuringASwingStartsAtTheSwingsEndAndEndsOnItsClipEvent) {
  PlayerController* player = MakePlayer();
  MakeEnemy({0, 0, 0.3f});
  actors.EnqueueInputType(player->actorMarkID, InputType::Attack);
  Frames(1);
  actors.EnqueueInputType(player->actorMarkID, InputType::Skill2);
  // The press has to survive these frames in the queue. Attack does not break off for it and reads
  // the queue only when the swing ends.
  Frames(3);
  EXPECT_EQ(player->curStateType, T::Attack);
  Events(player).AttackOneEndCB();
  EXPECT_EQ(player->curStateType, T::Skill);
  // The slot's cooldown starts as the skill begins, not when its clip ends.
  EXPECT_FALSE(actors.GetSkillCoolTime(player->actorMarkID, 1)->state);
  Frames(30);
  EXPECT_EQ(player->curStateType, T::Skill);  // Nothing but the clip's end leaves the state.
  Events(player).Skill2EndCB();
  EXPECT_EQ(player->curStateType, T::Idle);  // Cast from a swing, it has no current target to go back to.
}

TEST_F(ActorsTest, ACommandForASlotWithoutConfigurationIsDropped) {
  ActorConfigData a1 = ActorScriptableData::Instance().actorDataList[0];
  a1.skillList.pop_back();  // Slot 4 has a script but no configuration.
  // The table is replaced before the player is made, so that the mecha is built from the shortened
  // list.
  ActorScriptableData::Use({a1});
  PlayerController* player = MakePlayer();
  MakeEnemy({0, 0, 0.3f});
  // Every state that reads commands has to refuse the slot, since one that let it through would
  // enter a skill without data.
  for (T state : {T::Idle, T::Follow, T::Attack, T::IdleFree}) {
    player->ChangeState(state);
    actors.EnqueueInputType(player->actorMarkID, InputType::Skill5);
    Frames(1);
    if (state == T::Attack) Events(player).AttackOneEndCB();  // A swing reads the slot when it ends.
    EXPECT_NE(player->curStateType, T::Skill) << EnumName(state);
    EXPECT_NE(player->curStateType, T::SkillFree) << EnumName(state);
    // Refusing is not enough: the command must also leave the queue, or it would be read again on
    // each following frame and block the slot.
    EXPECT_NE(actors.PeekInputType(player->actorMarkID), InputType::Skill5) << EnumName(state);
  }
  // A cooldown entry exists for slot 4 even without a configuration, and a dropped command must
  // not start it.
  EXPECT_TRUE(actors.GetSkillCoolTime(player->actorMarkID, 4)->state);
}

TEST_F(ActorsTest, ACommandForASlotWithoutAScriptUnitIsDropped) {
  ActorConfigData a1 = ActorScriptableData::Instance().actorDataList[0];
  // Unlike in the test above, the configuration is found here, so only the lookup in the script
  // can turn the command down. The cooldown must not have started by then, or a press without
  // effect would cost the player a wait.
  a1.skillList.back().skillID = 19;  // Configured, but the script declares no such skill.
  ActorScriptableData::Use({a1});
  PlayerController* player = MakePlayer();
  MakeEnemy({0, 0, 0.3f});
  for (T state : {T::Idle, T::Follow, T::IdleFree}) {
    player->ChangeState(state);
    actors.EnqueueInputType(player->actorMarkID, InputType::Skill5);
    Frames(1);
    EXPECT_NE(player->curStateType, T::Skill) << EnumName(state);
    EXPECT_NE(player->curStateType, T::SkillFree) << EnumName(state);
    EXPECT_NE(actors.PeekInputType(player->actorMarkID), InputType::Skill5) << EnumName(state);
  }
  EXPECT_TRUE(actors.GetSkillCoolTime(player->actorMarkID, 4)->state);
}

TEST_F(ActorsTest, TheRollEndsOnItsTwoClipEvents) {
  PlayerController* player = MakePlayer();
  actors.EnqueueInputType(player->actorMarkID, InputType::Roll);
  Frames(1);
  EXPECT_EQ(player->curStateType, T::Roll);
  // Invincibility covers the roll from its first frame, wind-up included, and ends with the second
  // clip event.
  EXPECT_TRUE(player->isInvincible);
  const Vec3 start = player->node()->Position();
  Frames(10);
  EXPECT_EQ(player->node()->Position(), start);  // The wind-up does not travel.
  // The first event ends the wind-up and starts the travel; the second one ends the roll. The 45
  // frames between them show that time alone does not end it.
  Events(player).DodgeBeforeEndCB();
  Frames(45);
  EXPECT_GT(player->node()->Position().z, start.z + 0.5f);
  EXPECT_EQ(player->curStateType, T::Roll);
  Events(player).DodgeAfterEndCB();
  EXPECT_EQ(player->curStateType, T::Idle);
  EXPECT_FALSE(player->isInvincible);
  EXPECT_FALSE(actors.GetDodgeCoolTime(player->actorMarkID)->state);
}

TEST_F(ActorsTest, FreeOperationSwingsOnePressAtATimeWithoutATarget) {
  // Set before MakePlayer, because the mode decides which idle state the new mecha starts in.
  GameData::Instance().SetCurOperationMode(OperationMode::Free);
  PlayerController* player = MakePlayer();
  EXPECT_EQ(player->curStateType, T::IdleFree);
  actors.EnqueueInputType(player->actorMarkID, InputType::Attack);
  Frames(1);
  EXPECT_EQ(player->curStateType, T::AttackFree);
  Events(player).AttackOneEndCB();
  // One press gives one swing. With the queue empty, the end event leads back to idle instead of
  // on to the next swing as in the normal combo.
  EXPECT_EQ(player->curStateType, T::IdleFree);
  player->Dead();
  EXPECT_EQ(player->curStateType, T::DeathFree);
  // End events of clips that were cut off by death can still arrive. They must not pull the mecha
  // out of its death state.
  Events(player).AttackOneEndCB();
  Events(player).Skill1EndCB();
  EXPECT_EQ(player->curStateType, T::DeathFree);
}

TEST_F(ActorsTest, FreeOperationCastsWhereItStandsAndAutoBattleWaitsForTheSkillsEnd) {
  GameData::Instance().SetCurOperationMode(OperationMode::Free);
  PlayerController* player = MakePlayer();
  // The player is subscribed here by the test itself; this is how SetIsAutoBattle reaches its
  // state machine at once, without a frame in between.
  GameData::Instance().AutoBattleChangeEvent.Add(player, &PlayerController::AutoBattleChange);
  ASSERT_EQ(player->curStateType, T::IdleFree);
  actors.EnqueueInputType(player->actorMarkID, InputType::Skill2);
  Frames(1);
  EXPECT_EQ(player->curStateType, T::SkillFree) << "no target needed";
  EXPECT_FALSE(actors.GetSkillCoolTime(player->actorMarkID, 1)->state);
  Events(player).Skill2EndCB();
  EXPECT_EQ(player->curStateType, T::IdleFree);

  actors.EnqueueInputType(player->actorMarkID, InputType::Skill1);
  Frames(1);
  ASSERT_EQ(player->curStateType, T::SkillFree);
  GameData::Instance().SetIsAutoBattle(true);
  EXPECT_EQ(player->curStateType, T::SkillFree) << "the running skill finishes first";
  Events(player).Skill1EndCB();
  EXPECT_EQ(player->curStateType, T::Idle) << "its end picks the family of auto battle";
  // With no skill running, the change of family happens right away.
  GameData::Instance().SetIsAutoBattle(false);
  EXPECT_EQ(player->curStateType, T::IdleFree);
  // Listeners are filed under the player's pointer in an event that outlives this test, so they
  // are taken out while the player still exists.
  GameData::Instance().AutoBattleChangeEvent.RemoveAll(player);
}

TEST_F(ActorsTest, AutoBattleQueuesASwingWhenTheSlotIsEmptyButNotDuringTheBossIntro) {
  PlayerController* player = MakePlayer();
  player->actor->m_ActorAutoSkillMrg->isCoolTime = true;  // The chooser pauses: it queues no skill.
  actors.SetAutoBattle(player->actorMarkID, true);
  // Set before the first frame, as that frame would already queue a swing, which the last part of
  // the test shows.
  GameData::Instance().SetIsShowBoss(true);
  Frames(2);
  EXPECT_EQ(actors.PeekInputType(player->actorMarkID), InputType::Null);
  EXPECT_EQ(player->curStateType, T::Idle);
  GameData::Instance().SetIsShowBoss(false);
  Frames(1);
  EXPECT_EQ(actors.PeekInputType(player->actorMarkID), InputType::Attack) << "queued, the state changes next frame";
  EXPECT_EQ(player->curStateType, T::Idle);
}

TEST_F(ActorsTest, PushingTheStickDropsAWaitingPressOnlyInNormalOperation) {
  struct Case {
    OperationMode mode;
    T moving, afterwards;
  };
  for (const Case& c :
       {Case{OperationMode::Normal, T::Move, T::Move}, Case{OperationMode::Free, T::MoveFree, T::AttackFree}}) {
    GameData::Instance().SetCurOperationMode(c.mode);
    PlayerController* player = MakePlayer();
    actors.EnqueueInputType(player->actorMarkID, InputType::Attack);
    actors.SetInputMove(player->actorMarkID, true);
    Frames(1);
    EXPECT_EQ(player->curStateType, c.moving);
    // One comparison checks both cases: the press is still queued exactly when the operation is
    // Free. In Normal, the first frame enters Move and drops it, and the second stays in Move. In
    // Free, the first frame enters MoveFree and keeps it, and the second swings.
    EXPECT_EQ(actors.PeekInputType(player->actorMarkID) == InputType::Attack, c.mode == OperationMode::Free);
    Frames(1);
    EXPECT_EQ(player->curStateType, c.afterwards) << "the press is taken during the move, or was lost";
    // The actor goes before the next case, so that each case has a single player made under its
    // own mode.
    actors.Recycle(player->actorMarkID);
  }
}

TEST_F(ActorsTest, AReviveStandsTheMechaUpInTheFamilyOfTheOperation) {
  struct Case {
    OperationMode mode;
    bool isAuto;
    T idle;
  };
  // The third case is the one to watch: auto battle overrides Free operation, so the mecha stands
  // up in Idle and not in IdleFree.
  for (const Case& c : {Case{OperationMode::Normal, false, T::Idle}, Case{OperationMode::Free, false, T::IdleFree},
                        Case{OperationMode::Free, true, T::Idle}}) {
    GameData::Instance().SetCurOperationMode(c.mode);
    GameData::Instance().SetIsAutoBattle(c.isAuto);
    PlayerController* player = MakePlayer();
    player->hp = 1;
    // Control flags set before death must not outlive it, or the revived mecha would stand up
    // still stunned.
    player->isDizzy = player->isRigidity = true;
    player->Dead();
    ASSERT_TRUE(GameData::Instance().IsDead());
    player->Reborn();
    EXPECT_EQ(player->curStateType, c.idle) << static_cast<int>(c.mode) << c.isAuto;
    EXPECT_TRUE(player->isActive);
    EXPECT_FALSE(GameData::Instance().IsDead());
    EXPECT_FALSE(player->isDizzy || player->isRigidity);
    EXPECT_FLOAT_EQ(player->hp, player->objectData.Hp);
    actors.Recycle(player->actorMarkID);
  }
}

TEST_F(ActorsTest, OnlyAChangeOfPauseSavesOrRestoresTheSpeeds) {
  PlayerController* player = MakePlayer();
  player->pauseAnimSpeed = 7;  // What a resume without a pause would wrongly restore.
  player->GamePauseEvent(false);
  EXPECT_FLOAT_EQ(player->pauseAnimSpeed, 7);
  const float walk = player->agent->speed;
  GameData::Instance().SetIsPause(true);
  // The repeated pause must save nothing. The speed is already 0 by now, and saving it again would
  // make the resume restore 0 and leave the mecha rooted.
  GameData::Instance().SetIsPause(true);
  EXPECT_FLOAT_EQ(player->agent->speed, 0);
  GameData::Instance().SetIsPause(false);
  EXPECT_FLOAT_EQ(player->agent->speed, walk);
}

TEST_F(ActorsTest, SkillGradesWithoutAnArrayAreZero) {
  PlayerController* player = MakePlayer();
  player->skillGradeState.clear();
  EXPECT_EQ(player->GetSkillGrade(1), 0);
  // Skill numbers count from 1, so grade 5 is the last entry of five. Both 0 and 6 lie outside and
  // give 0 instead of reading past the array.
  player->skillGradeState = {1, 2, 3, 4, 5};
  EXPECT_EQ(player->GetSkillGrade(0), 0);
  EXPECT_EQ(player->GetSkillGrade(5), 5);
  EXPECT_EQ(player->GetSkillGrade(6), 0);
}

TEST_F(ActorsTest, TheChooserPicksByPriorityWaitsAfterAUseAndSkipsSlotsItCannotCast) {
  ActorConfigData a1 = ActorScriptableData::Instance().actorDataList[0];
  a1.skillList.pop_back();
  ActorScriptableData::Use({a1});
  PlayerController* player = MakePlayer();
  const auto& list = player->actor->m_ActorAutoSkillMrg->PriorityList();
  ASSERT_EQ(list.size(), 5u);             // The player's chooser offers no roll.
  EXPECT_EQ(list.front().skillIndex, 3);  // Priority 4, the highest left.
  // The slot without a configuration keeps its entry and is only marked as not castable. This is
  // why the list still has five entries and the search surely finds one to read.
  EXPECT_FALSE(
      std::find_if(list.begin(), list.end(), [](const SkillPriority& p) { return p.skillIndex == 4; })->skillState);
  ActorAutoSkillManager& chooser = *player->actor->m_ActorAutoSkillMrg;
  // Slot 3 corresponds to InputType::Skill4, one higher than the index.
  EXPECT_EQ(chooser.GetInputType(), InputType::Skill4);
  actors.UseSkill(player->actorMarkID, 3);
  EXPECT_TRUE(chooser.isCoolTime);
  // GetInputType does not look at isCoolTime: it names the next best ready slot even during the
  // wait. Whoever queues the command has to respect the flag.
  EXPECT_EQ(chooser.GetInputType(), InputType::Skill3);
  Frames(60);
  EXPECT_TRUE(chooser.isCoolTime);
  // Ninety frames are three seconds in these tests, so 60 frames are two. If the paused frames
  // counted, four seconds would have passed here. The wait ends only within the 35 frames after
  // the resume, between 2 and about 3.2 seconds of running time.
  GameData::Instance().SetIsPause(true);
  Frames(60);
  EXPECT_TRUE(chooser.isCoolTime);  // A paused battle freezes the wait.
  GameData::Instance().SetIsPause(false);
  Frames(35);
  EXPECT_FALSE(chooser.isCoolTime);
}

TEST_F(ActorsTest, ADoubleIsRemovedWithItsTimersTasksAndEffects) {
  PlayerController* player = MakePlayer();
  Node* node = Templates::Instantiate("Game/OtherPlayer");
  auto* other = node->GetComponent<OtherPlayerController>();
  ASSERT_TRUE(other->Init(1, RoleType::Other, true));
  // Copied, because the controller that owns the string is destroyed before the last lookups.
  const std::string mark = other->actorMarkID;
  // The skill and the dodge give the double running timers, which are grouped under its mark.
  // Without them the checks after the removal would pass with nothing to remove.
  actors.UseSkill(mark, 0);
  actors.UseDodge(mark);
  ASSERT_TRUE(TimeManage::Instance().ContainsGroup(mark));
  const size_t tasks = TimeTaskManager::Instance().Count();
  other->Destory();
  EXPECT_FALSE(TimeManage::Instance().ContainsGroup(mark));
  EXPECT_LT(TimeTaskManager::Instance().Count(), tasks);
  EXPECT_FALSE(actors.GetActor(mark));
  // Runs on for more than six seconds, so that a timer or task left behind would fire into the
  // removed double.
  Frames(200);
  EXPECT_TRUE(player->isActive);
}

TEST_F(ActorsTest, RecyclingAnEffectNameWithAnEmptyQueueDoesNothing) {
  PlayerController* player = MakePlayer();
  auto effect = std::make_shared<GamePSParam>("FX_A1_04", -1.f, player->node());
  GamePSPool::Instance->PlayPS(effect);
  // Files the effect under the actor and its name. The first recycle takes it back and clears
  // psTrans, the second finds the name with nothing queued, and the last asks for a name that was
  // never filed.
  actors.AddPS(player->actorMarkID, effect);
  actors.RecyclePS(player->actorMarkID, "FX_A1_04");
  EXPECT_FALSE(effect->psTrans);
  actors.RecyclePS(player->actorMarkID, "FX_A1_04");
  actors.RecyclePS(player->actorMarkID, "never");
}

TEST_F(ActorsTest, ATrialSwapToTheMechaInUseUnlocksEverySlot) {
  PlayerController* player = MakePlayer();
  player->skillLockStr = "1|1|0|0|0";
  // The flags are cleared along with the text, since the cooldown entries hold their own copy of
  // the lock.
  for (int slot = 2; slot < 5; ++slot) actors.GetSkillCoolTime(player->actorMarkID, slot)->lockState = false;
  const std::string mark = player->actorMarkID;
  player->ChangeActor(1);
  // The same mecha keeps its mark, so whatever is stored under it stays reachable after the swap.
  EXPECT_EQ(player->actorMarkID, mark);
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(actors.GetSkillCoolTime(mark, slot)->lockState) << slot;
  // The chooser has a castable flag of its own for each slot, which must be refreshed too, or auto
  // battle would go on skipping the new slots.
  for (const SkillPriority& entry : player->actor->m_ActorAutoSkillMrg->PriorityList()) EXPECT_TRUE(entry.skillState);
}

TEST(BuffRulesTest, StatsFollowTheBuffsInForce) {
  struct Case {
    BuffType type;
    float start, first, second, afterSecond, removed;
  };
  const Case cases[] = {
      {BuffType::AddAtk, 100, 0.2f, 0.5f, 150, 100},
      {BuffType::AddAttackSpeed, 1.2f, 0.2f, 0.5f, 1.8f, 1.2f},
      {BuffType::AddCrit, 101, 0.5f, 0.5f, 152, 101},  // 151.5 to the even 152, and back.
  };
  for (const Case& c : cases) {
    MechaTotalProperty stats;
    float* stat = c.type == BuffType::AddAtk    ? &stats.Atk
                  : c.type == BuffType::AddCrit ? &stats.Crit
                                                : &stats.AttackSpeed;
    *stat = c.start;
    BuffRules::Apply(stats, c.type, c.first);
    // Replace swaps the old share for the new one and does not stack them: Atk goes 100, 120, 150
    // and back to 100, whereas stacking would give 180. Remove takes the share in force, which
    // after a Replace is the second.
    BuffRules::Replace(stats, c.type, c.first, c.second);
    EXPECT_FLOAT_EQ(*stat, c.afterSecond) << EnumName(c.type);
    BuffRules::Remove(stats, c.type, c.second);
    EXPECT_FLOAT_EQ(*stat, c.removed) << EnumName(c.type);
  }
}

TEST_F(ActorsTest, TimedBuffsWarnAndEndAndAWeakerOneIsDropped) {
  BuffData::Use(
      "ID,Desc,BuffType,BuffValue,BuffTime,BuffIcon\n"
      "1,生命恢复,AddHp,0.2,0,\n2,攻击提升,AddAtk,0.2,5,a\n3,攻击微升,AddAtk,0.1,5,a\n4,永久攻击,AddAtk,0.5,0,a\n");
  PlayerController* player = MakePlayer();
  std::vector<std::pair<BuffType, BuffChangeType>> events;
  GameData::Instance().BuffTypeChangeEvent.Add(player,
                                               [&](BuffType t, BuffChangeType c) { events.emplace_back(t, c); });
  ActorBuffController& buffs = *player->buffController;
  buffs.AddBuff(2);
  EXPECT_FLOAT_EQ(player->objectData.Atk, 120);
  // Of two buffs of one type the stronger stays. The 0.1 is dropped without an event, which the
  // count of two events below confirms.
  buffs.AddBuff(3);
  EXPECT_FLOAT_EQ(player->objectData.Atk, 120);
  // 25 steps of 0.1 s leave 2.5 s of the 5, so the warning has come, and only once although
  // several steps lie below 3 s. The 26 steps further down reach 5.1 s, one step past the end to
  // allow for rounding.
  for (int i = 0; i < 25; ++i) buffs.OnLateUpdate(0.1f);
  EXPECT_EQ(events.size(), 2u);  // Add, then the warning below 3 s.
  for (int i = 0; i < 26; ++i) buffs.OnLateUpdate(0.1f);
  EXPECT_FLOAT_EQ(player->objectData.Atk, 100);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], std::make_pair(BuffType::AddAtk, BuffChangeType::Remove));
  player->hp = 500;
  buffs.AddBuff(1);
  // A share of 0.2 brings 200, so it is not taken from the current 500, which would bring only
  // 100.
  EXPECT_FLOAT_EQ(player->hp, 700);
  buffs.AddBuff(4);
  EXPECT_FLOAT_EQ(player->objectData.Atk, 150);
  // A BuffTime of 0 means no running entry: the bonus stays in the stats and there is nothing left
  // that could expire.
  EXPECT_TRUE(buffs.Buffs().empty());
  // The listener writes to the local events vector, so it has to go before that vector does.
  GameData::Instance().BuffTypeChangeEvent.RemoveAll(player);
  BuffData::Forget();
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

class JoystickTest : public testing_support::BattleFixture {};

TEST_F(JoystickTest, HidingAHeldStickLetsGoAndKeysPushItLikeAFinger) {
  PlayerController* player = testing_support::BattleFixture::MakePlayer();
  Node* stick = Templates::Instantiate("UI/Item/Joystick");
  // A camera that takes touches, as the HUD's does: the keys push only a stick that a finger could reach.
  Node::Create("UICamera")->AddComponent<UiCamera>();
  JoyTouch* joy = stick->GetComponent<JoyTouch>();
  ActorManager& actors = ActorManager::Instance();
  // Ties the stick's reports to this mark; the stick itself knows no actor.
  MoveManager::Instance().Init(player->actorMarkID);
  joy->ButtonDown();
  joy->moveDir = Vec3(600, 0, 0);
  joy->UpdateBtnPosition();
  EXPECT_TRUE(actors.GetInputMove(player->actorMarkID));
  EXPECT_FLOAT_EQ(joy->centerPoint->LocalPosition().x, 120);  // The knob stops at the range; the report does not.
  EXPECT_FLOAT_EQ(MoveManager::Instance().inputVec.x, 600);
  // Hiding has to count as letting go: the flag falls and the knob returns to its centre.
  // Otherwise the mecha would walk on with no stick left to release.
  MoveManager::Instance().SetJoystickVisible(false);
  EXPECT_FALSE(actors.GetInputMove(player->actorMarkID));
  EXPECT_EQ(joy->centerPoint->LocalPosition(), Vec3(0));

  MoveManager::Instance().SetJoystickVisible(true);
  Input::PressKey("W");
  Input::BeginFrame();  // What the host does at the start of each frame.
  Frames(2);
  EXPECT_TRUE(actors.GetInputMove(player->actorMarkID));
  EXPECT_EQ(player->curStateType, PlayerStateType::Move);
  Input::ReleaseKey("W");
  Input::BeginFrame();
  Frames(2);
  EXPECT_FALSE(actors.GetInputMove(player->actorMarkID));
  EXPECT_EQ(player->curStateType, PlayerStateType::Idle);
  Input::Reset();
}

// A thumb held still keeps the mecha on its heading: the stick reports its direction every frame while pressed, so
// the point it steers by moves with the mecha instead of staying where the last drag put it.
TEST_F(JoystickTest, AStickHeldStillKeepsItsHeading) {
  PlayerController* player = testing_support::BattleFixture::MakePlayer();
  JoyTouch* joy = Templates::Instantiate("UI/Item/Joystick")->GetComponent<JoyTouch>();
  MoveManager::Instance().Init(player->actorMarkID);
  joy->ButtonDown();
  joy->moveDir = Vec3(0, 20, 0);  // Straight up, a short pull, as the finger moved once.
  joy->UpdateBtnPosition();
  // Half a second lets the turn finish, so that the heading taken next is the settled one.
  Frames(15);
  ASSERT_EQ(player->curStateType, PlayerStateType::Move);
  const float turnedIn = player->node()->EulerAngles().y;
  // Straight up on the stick becomes a heading of 315, so the stick's axes are turned by 45
  // degrees against those of the world.
  EXPECT_NEAR(turnedIn, 315, 0.5f);
  // The test gives the stick no further update, so the direction has to be reported by the stick's
  // own frame step.
  Frames(90);
  EXPECT_NEAR(player->node()->EulerAngles().y, turnedIn, 0.1f) << "three seconds later";
  EXPECT_GT(glm::length(player->node()->Position()), 1.0f) << "it walked all the while";
  joy->ButtonRelease();
}

TEST(BattleKeysTest, KeysStandForTheHudsButtons) {
  EXPECT_EQ(BattleKeyCommand("J"), InputType::Attack);
  EXPECT_EQ(BattleKeyCommand("Space"), InputType::Roll);
  EXPECT_EQ(BattleKeyCommand("1"), InputType::Skill1);
  EXPECT_EQ(BattleKeyCommand("5"), InputType::Skill5);
  // There are five skill slots, so 6 has no command. A key without a command yields nullopt and
  // not InputType::Null.
  EXPECT_EQ(BattleKeyCommand("6"), std::nullopt);
  EXPECT_EQ(BattleKeyCommand("P"), std::nullopt);
}

TEST_F(ActorsTest, DeathDisarmsEveryTriggerThatCouldFireAfterTheDeathClip) {
  PlayerController* player = MakePlayer();
  // The shipped graph of a mecha, so that the parameters are the ones the clips are driven by.
  Node* model = Node::Create("A2");
  // The graph is set before Init and checked below, since the rest of the test reads the
  // parameters of the machine built from it.
  model->AddComponent<Animator>()->SetGraph(Animation::Get().LoadGraph("Animators/A2"));
  AnimatorManager& anim = *model->AddComponent<AnimatorManager>();
  anim.Init();
  ASSERT_TRUE(anim.anim() && anim.anim()->Machine());
  AnimatorMachine& machine = *anim.anim()->Machine();
  // No frame runs between these calls, so no transition can use up a trigger and all of them are
  // still armed when Dead comes.
  anim.Skill4();
  anim.Skill4Next();
  anim.Skill3Next();
  anim.Rigidity();
  anim.HitDown();
  anim.Dizzy(true);
  anim.Dead();
  for (const char* name :
       {"Skill4Trigger", "Skill4NextTrigger", "Skill3NextTrigger", "HurtTrigger", "DownTrigger", "IdleTrigger"}) {
    EXPECT_FALSE(machine.IsTriggerSet(name)) << name;
  }
  EXPECT_FALSE(machine.GetBool("IsDizzy"));
  EXPECT_FALSE(machine.GetBool("IsSkill"));
  // Dead's own trigger must survive the clearing, so it has to be set after the others are reset.
  EXPECT_TRUE(machine.IsTriggerSet("DeadTrigger"));

  anim.Skill2();
  EXPECT_TRUE(machine.GetBool("IsSkill"));
  anim.SetAttackState(true);  // An attack never starts while a skill is believed to run.
  EXPECT_FALSE(machine.GetBool("IsSkill"));
  // A single call opens all three swings of the combo.
  for (const char* name : {"IsAttackOne", "IsAttackTwo", "IsAttackThree"}) EXPECT_TRUE(machine.GetBool(name)) << name;

  Events(player).TurnEndCB();  // A battle model has no show area to hand the turn to.
  EXPECT_FALSE(machine.IsTriggerSet("ShowTrigger"));
}

}  // namespace
}  // namespace zenth
