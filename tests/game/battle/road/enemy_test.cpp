/*
 * Puts a boss beside the player's mecha and drives its state machine through idling, chasing,
 * attacking, rolling, stun and death. The tests queue inputs through ActorManager, raise the intro
 * and death flags in GameData, and call the hooks that end an attack step or a roll themselves.
 * The boss takes its figures from a table installed for the test, so that table and the current
 * level have to be set before Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/battle/level/enemy/enemy_controller.h"
#include "game/battle/level/enemy/enemy_states.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/skills/game_ps_pool.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using T = PlayerStateType;

/// A story level's A1 boss with its skills locked beside the player's A1, with no camera rig: the intro ends as soon
/// as it starts.
class EnemyTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The row's id 1111 is made of the level type, difficulty, chapter and level set below. Its
    // health of 2400 and its 40 coins are what the tests later count on.
    LevelBossData::Use(
        "Id,ActorId,StarGrade,SkillLockStr,ActorName,Hp,Damage,CoolTime,AttackSpeed,CoinCount,Dodge\n"
        "1111,1,1,0|0|0|0|0,Boss,2400,60,2.0,1,40,0\n");
    player().SetCurLevelType(1);
    player().SetCurChapterId(1);
    player().SetCurLevelId(1);
    player().SetCurDifficulty(1);
    mecha = MakePlayer();
    // The boss is created after this, so the player's transform is already known when Init runs.
    SetPlayerTransform(mecha->node());
    Node* node = Templates::Instantiate("Boss/Boss");
    node->SetPosition(Vec3(0, 0, 2));
    boss = node->GetComponent<BossController>();
    ASSERT_TRUE(boss->Init(1, RoleType::Boss, true));
    // The tests queue the inputs themselves.
    boss->actor->m_ActorAutoSkillMrg = {};
  }
  void TearDown() override {
    // The shared transform is cleared before the base fixture takes the scene down, so that it
    // does not outlive the mecha's node.
    SetPlayerTransform(nullptr);
    LevelBossData::Forget();
    BattleFixture::TearDown();
  }
  T State() const { return boss->fsm->getCurStateType(); }
  // Half the follow range from the origin, so the boss is well inside its reach of a player
  // standing there.
  void Near() { boss->node()->SetPosition(Vec3(0, 0, boss->followRange * 0.5f)); }

  PlayerController* mecha = nullptr;
  BossController* boss = nullptr;
};

// The two flags are raised one after the other, with the boss in range throughout, so each is
// shown to hold the boss in Idle by itself. Once both are down it attacks within three frames.
TEST_F(EnemyTest, TheBossWaitsForItsIntroAndForALivingPlayer) {
  EXPECT_EQ(boss->skillGradeState, (std::vector<int>{0, 0, 0, 0, 0})) << "the lock text doubles as the grades";
  EXPECT_EQ(boss->objectData.Hp, 2400);
  EXPECT_EQ(boss->starGrade, 1);
  Near();
  GameData::Instance().SetIsShowBoss(true);
  Frames(5);
  EXPECT_EQ(State(), T::Idle) << "the intro holds it even beside the player";
  GameData::Instance().SetIsShowBoss(false);
  GameData::Instance().SetIsDead(true);
  Frames(5);
  EXPECT_EQ(State(), T::Idle) << "a dead player is not chased";
  GameData::Instance().SetIsDead(false);
  Frames(3);
  EXPECT_EQ(State(), T::Attack);
}

// No frame has run when the effects are first listed, so the one found was started by Init in
// SetUp. Two frames later it must still be playing, attached to the boss's own node.
TEST_F(EnemyTest, TheIntroPlaysTheBossMechasOwnEffects) {
  // A story boss's intro starts with its set-up; its effects are in the mecha's own pool, not the common one. (The
  // stand-in mecha has no left hand for the second one.)
  std::vector<std::string> playing;
  for (const auto& record : GamePSPool::Instance->Playing()) playing.push_back(record->psName);
  EXPECT_EQ(playing, (std::vector<std::string>{"FX_A1Boos02"}));
  Frames(2);
  ASSERT_EQ(GamePSPool::Instance->PlayingCount(), 1u);
  const Node* effect = GamePSPool::Instance->Playing()[0]->psTrans.get();
  ASSERT_TRUE(effect && effect->ActiveInHierarchy());
  EXPECT_EQ(effect->Parent(), boss->node());
}

TEST_F(EnemyTest, AChallengeBossStartsItsIntroOnceWhenTheLoadingScreenGoes) {
  const auto playing = [](std::string_view name) {
    return std::ranges::any_of(GamePSPool::Instance->Playing(),
                               [&](const auto& record) { return record->psName == name; });
  };
  // LoadingPanelHide is called on this manager, so the test first makes sure that it is the one
  // Instance() returns.
  GameManager* manager = Node::Create("GameManager")->AddComponent<GameManager>();
  ASSERT_EQ(&GameManager::Instance(), manager);
  LevelBossData::Use(
      "Id,ActorId,StarGrade,SkillLockStr,ActorName,Hp,Damage,CoolTime,AttackSpeed,CoinCount,Dodge\n"
      "3003,4,2,1|1|1|0|0,Boss,3.7,0.36,1.7,0.42,29,12\n");
  // Type 3, difficulty 0, chapter 0 and level 3 select row 3003, and must be set before the
  // challenger's Init.
  player().SetCurLevelType(3);
  player().SetCurDifficulty(0);
  player().SetCurChapterId(0);
  player().SetCurLevelId(3);
  GameData::Instance().SetIsShowBoss(true);
  auto* challenger = Templates::Instantiate("Boss/Boss")->GetComponent<BossController>();
  ASSERT_TRUE(challenger->Init(4, RoleType::Boss, true));
  EXPECT_FLOAT_EQ(challenger->dodgeRate, 12) << "a challenge boss rolls by its row";
  EXPECT_FALSE(playing("FX_B1Boos_two")) << "not at its creation";
  manager->LoadingPanelHide();
  EXPECT_TRUE(playing("FX_B1Boos_two"));
  EXPECT_FALSE(GameData::Instance().IsShowBoss()) << "without a camera rig the intro ends at once";
  // The first intro has cleared the flag. Raising it again by hand shows whether a second call
  // starts another intro: that would end at once and clear the flag, so finding it still raised
  // means nothing was started.
  GameData::Instance().SetIsShowBoss(true);
  manager->LoadingPanelHide();
  EXPECT_TRUE(GameData::Instance().IsShowBoss()) << "the intro runs once";
}

TEST_F(EnemyTest, FollowChasesUntilInRangeAndTheComboRunsOneTwoNought) {
  // One unit beyond the follow range, so the boss has to chase.
  boss->node()->SetPosition(Vec3(0, 0, boss->followRange + 1));
  Frames(3);
  EXPECT_EQ(State(), T::Follow);
  // An Attack input never starts an attack from Follow.
  ActorManager::Instance().EnqueueInputType(boss->actorMarkID, InputType::Attack);
  Near();
  Frames(3);
  EXPECT_EQ(State(), T::Follow);
  // With the boss in range, the queued input was all that kept it in Follow; once the queue is
  // empty it attacks on its own.
  ActorManager::Instance().ClearInputType(boss->actorMarkID);
  Frames(2);
  ASSERT_EQ(State(), T::Attack);
  auto* attack = static_cast<AttackEnemyState*>(boss->State(T::Attack));
  EXPECT_EQ(attack->attackIndex, 0);
  std::vector<int> steps;
  // AttackEnd takes the number of the step that has ended, counted from one, while attackIndex
  // counts from nought: ending 1 leads to index 1, ending 2 to index 2, and ending 3 wraps round
  // to 0. The boss must stay in range for this, since otherwise an ended step sends it back to
  // Follow.
  for (int ended : {1, 2, 3}) {
    boss->AttackEnd(ended);
    steps.push_back(attack->attackIndex);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 0}));
  boss->node()->SetPosition(Vec3(0, 0, boss->followRange + 1));
  boss->AttackEnd(1);
  EXPECT_EQ(State(), T::Follow) << "out of range at an attack step";
}

TEST_F(EnemyTest, ThePlayersSkillsMakeItRollByItsRateButItsOwnNever) {
  ActorManager& actors = ActorManager::Instance();
  boss->dodgeRate = 99;
  // Three calls separate the conditions: a skill of the boss's own kind and a plain attack by the
  // player queue nothing, while a free skill from the Other role queues a roll.
  boss->PlayerStateChange(T::Skill, RoleType::Boss);
  EXPECT_EQ(actors.PeekInputType(boss->actorMarkID), InputType::Null);
  boss->PlayerStateChange(T::Attack, RoleType::Player);
  EXPECT_EQ(actors.PeekInputType(boss->actorMarkID), InputType::Null);
  boss->PlayerStateChange(T::SkillFree, RoleType::Other);
  EXPECT_EQ(actors.PeekInputType(boss->actorMarkID), InputType::Roll) << "the summoned double counts";
  // Out of range the roll waits in the queue.
  boss->node()->SetPosition(Vec3(0, 0, boss->followRange + 1));
  Frames(3);
  EXPECT_EQ(State(), T::Follow);
  EXPECT_EQ(actors.PeekInputType(boss->actorMarkID), InputType::Roll);
  // Back in range, the waiting roll is taken up before any attack.
  Near();
  Frames(2);
  ASSERT_EQ(State(), T::Roll);
  EXPECT_TRUE(boss->isInvincible);
  RealityProperty blow;
  blow.IsHitRate = true;
  blow.Damage = 100;
  boss->BeAttack(blow);
  EXPECT_EQ(boss->hp, 2400) << "a roll ignores hits";
  // The position is taken before DodgeBeforeEnd so that the roll's movement over the next ten
  // frames can be measured. DodgeAfterEnd then ends both the roll and the invincibility.
  const Vec3 before = boss->node()->Position();
  boss->DodgeBeforeEnd();
  Frames(10);
  EXPECT_GT(Distance(before, boss->node()->Position()), 0.01f);
  boss->DodgeAfterEnd();
  EXPECT_EQ(State(), T::Idle);
  EXPECT_FALSE(boss->isInvincible);
}

TEST_F(EnemyTest, AStunCountsDownToIdleAndDeathEndsTheFight) {
  Near();
  Frames(3);
  boss->Dizzy(0.1f);
  EXPECT_EQ(State(), T::Control);
  Frames(6);
  // The boss is still in range and may already have gone from Idle to Attack, so the test asks
  // only that the stun is over.
  EXPECT_NE(State(), T::Control);
  RealityProperty blow;
  blow.IsHitRate = true;
  blow.Damage = 100000;
  // Read before the blow, because the boss's death itself adds the row's 40 coins.
  const int coins = GameData::Instance().CollectCoinCount();
  boss->BeAttack(blow);
  EXPECT_EQ(State(), T::Death);
  EXPECT_FALSE(boss->isActive);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_EQ(GameData::Instance().CollectCoinCount(), coins + 40);
  // 0.3 s of game time at a tenth of the speed.
  for (int i = 0; i < 100; ++i) runtime.Frame(1.0 / 30, false);
  // At a tenth of the speed 0.3 s takes 3 s of frames, which is 90 at 30 a second, so the hundred
  // run above leave ten to spare.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace zenth
