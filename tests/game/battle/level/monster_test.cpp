/*
 * Checks the rules of monsters, their bullets, effects and stat rows without drawing anything. The
 * fixture sets up a runtime, the shared game data and a player whose Target component counts what
 * reaches it; Spawn then builds a monster that has 100 hp. Tests call the monster's methods or
 * animation events directly, or advance time through OnUpdate, OnFixedUpdate or whole frames, and
 * then read its flags, the counters and the effect pool. GameData is a singleton, so flags such as
 * the end of the fight or the pause are put back within the test that sets them.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/assets/xml.h"
#include "engine/base/files.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/level/bullet_manager.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/monster_kinds.h"
#include "game/battle/level/player_seam.h"
#include "tests/game/data/profile_fixture.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

/// The player's side as a monster's hits see it.
class Target final : public ObjectBase {
 public:
  // Hits and pushes are counted apart, because one contact of a charging monster is expected to
  // cause both.
  int hits = 0, pushes = 0;
  void BeAttack(const RealityProperty&) override { ++hits; }
  void HitBack(Vec3, float) override { ++pushes; }
  void GamePauseEvent(bool) override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  REFLECT(Target, ObjectBase);
};

// The graph declares the parameters but just one state and no transitions, so setting a bool or
// firing a trigger leaves the animator in idle. Tests therefore read the parameters themselves,
// not the state they would lead to.
constexpr std::string_view kGraph = R"(<Animator default="idle">
  <Bool name="IsMove"/> <Bool name="IsDizzy"/> <Bool name="IsAttack"/>
  <Trigger name="IdleTrigger"/> <Trigger name="ShowTrigger"/> <Trigger name="AttackTrigger"/>
  <Trigger name="HurtTrigger"/> <Trigger name="DownTrigger"/> <Trigger name="DeadTrigger"/>
  <State name="idle" clip="idle" loop="true"/>
</Animator>)";

class MonsterTest : public ProfileTest {
 protected:
  // The runtime is made before any node, and the player is registered last, once it carries its
  // collider and Target.
  void SetUp() override {
    ProfileTest::SetUp();
    runtime = std::make_unique<Runtime>();
    GameData::Instance().Init();
    ObjectManager::Instance().Init();
    player = Node::Create("Player");
    player->tag = "Player";
    playerBody = player->AddComponent<SphereCollider>();
    target = player->AddComponent<Target>();
    SetPlayerTransform(player);
  }
  // Undoes SetUp backwards: the registered player is cleared while the runtime still stands, and
  // the base fixture is torn down last.
  void TearDown() override {
    SetPlayerTransform(nullptr);
    runtime.reset();
    ProfileTest::TearDown();
  }

  /// A monster of that kind with a model that has the animator's parameters.
  template <class Kind>
  Kind* Spawn() {
    // The model with its animator and both managers is in place before Init runs, so Init can find
    // them. The hp values are written after Init, so the 100 holds whatever Init loaded for the
    // kind.
    Node* root = Node::Create("monster");
    root->tag = "Monster";
    Node* model = Node::Create("model", root);
    Animator* animator = model->AddComponent<Animator>();
    animator->SetGraph(std::make_shared<AnimatorGraph>(AnimatorGraph::Parse(XmlElement::Parse(kGraph, "graph"))));
    model->AddComponent<MonsterAnimatorManager>();
    model->AddComponent<MonsterAnimatorEventManager>();
    Kind* monster = root->AddComponent<Kind>();
    monster->Init();
    monster->objectData.Hp = 100;
    monster->hp = 100;
    return monster;
  }
  // Reads the animator's own parameter, which is separate from the monster's isAttacking flag; the
  // tests check that the two end together.
  static bool IsAttackBool(MonsterItem& monster) { return monster.animManager->anim->GetBool("IsAttack"); }

  std::unique_ptr<Runtime> runtime;
  Node* player = nullptr;
  SphereCollider* playerBody = nullptr;
  Target* target = nullptr;
};

TEST_F(MonsterTest, AVolleyCutShortByAControlEffectIsOverForTheAnimatorToo) {
  xiaoguai8* gunner = Spawn<xiaoguai8>();
  gunner->AttackStart();
  EXPECT_TRUE(IsAttackBool(*gunner));
  gunner->HitDown();
  EXPECT_EQ(gunner->curStateType, StateType::Control);
  // The bare graph has no get-up animation to raise this event, so the test raises it by hand. It
  // is the step that returns the monster from Control to Idle.
  gunner->animEventManager->HitDownEnd();
  EXPECT_FALSE(gunner->isAttacking);
  EXPECT_FALSE(IsAttackBool(*gunner)) << "the looping attack would fire on without a volley timer";
  EXPECT_EQ(gunner->curStateType, StateType::Idle);
}

TEST_F(MonsterTest, AVolleyRunsThreeSecondsWhateverItFired) {
  xiaoguai8* gunner = Spawn<xiaoguai8>();
  gunner->AttackStart();
  // Shots normally come from the animation; here four are fired by hand with no time passing. The
  // volley must still last 3 s: 2.9 leaves it running and the further 0.1 ends it.
  for (int i = 0; i < 4; ++i) gunner->Attack();
  EXPECT_FLOAT_EQ(gunner->attackIndex, 4);
  gunner->OnUpdate(2.9f);
  EXPECT_TRUE(gunner->isAttacking);
  gunner->OnUpdate(0.1f);
  EXPECT_FALSE(gunner->isAttacking);
  EXPECT_FALSE(IsAttackBool(*gunner));
}

TEST_F(MonsterTest, AChargingCorpseHurtsNobody) {
  dujiaoguai* charger = Spawn<dujiaoguai>();
  Node* hornNode = Node::Create("horn", charger->node());
  dujiaoguaiCollider* horn = hornNode->AddComponent<dujiaoguaiCollider>();
  // The horn reports its contacts through this link, so it must be set before a trigger is
  // delivered.
  horn->monsterItem = charger;
  charger->AttackStart();
  // Clearing the flag alone leaves the charge under way, so the first contact tests the horn's own
  // check of isActive. The same contact with the flag restored must give one hit and one push.
  charger->isActive = false;  // killed mid-charge
  horn->OnTriggerEnter(*playerBody);
  EXPECT_EQ(target->hits, 0);
  EXPECT_EQ(target->pushes, 0);
  charger->isActive = true;
  horn->OnTriggerEnter(*playerBody);
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(target->pushes, 1);
  EXPECT_FALSE(charger->isAttacking) << "the first contact ends the charge";
  // A wall ends a charge without a hit.
  Node* wall = Node::Create("Wall");
  wall->tag = "Wall";
  SphereCollider* stone = wall->AddComponent<SphereCollider>();
  // The player contact ended the first charge, so a new one is started for the wall. The hit count
  // staying at 1 shows that the wall contact did not reach the player.
  charger->AttackStart();
  horn->OnTriggerEnter(*stone);
  EXPECT_FALSE(charger->isAttacking);
  EXPECT_EQ(target->hits, 1);
}

TEST_F(MonsterTest, ABulletAfterTheEndOfTheFightStillFliesButHurtsNobody) {
  Node* shot = Node::Create("LineBullet");
  LineBullet* bullet = shot->AddComponent<LineBullet>();
  bullet->Init({"LineBullet", Vec3(0), Vec3(0, 0, 1), MechaTotalProperty{}, 2});
  // The touch is delivered while the end flag is set and must not count. The flag is cleared
  // before the second shot, which then brings the count from 0 to 1.
  GameData::Instance().isGameEnd = true;
  bullet->OnTriggerEnter(*playerBody);
  EXPECT_EQ(target->hits, 0);
  GameData::Instance().isGameEnd = false;
  // The first shot was recycled at the touch; the same bullet fired again.
  bullet->Init({"LineBullet", Vec3(0), Vec3(0, 0, 1), MechaTotalProperty{}, 2});
  bullet->OnTriggerEnter(*playerBody);
  EXPECT_EQ(target->hits, 1);
}

TEST_F(MonsterTest, ABulletHangsWhileTheBattleIsPausedAndFliesAlongItsAim) {
  Node* shot = Node::Create("BallBullet");
  BallBullet* bullet = shot->AddComponent<BallBullet>();
  bullet->Init({"BallBullet", Vec3(0), Vec3(1, 0, 0), MechaTotalProperty{}, 2});
  GameData::Instance().SetIsPause(true);
  // Three frames of 0.1 s pass under the pause without movement. The five frames after it make 0.5
  // s, which at speed 2 is 1 unit along x; had the paused time counted, x would be 1.6.
  for (int i = 0; i < 3; ++i) runtime->Frame(0.1, false);
  EXPECT_FLOAT_EQ(Distance(shot->Position(), Vec3(0)), 0) << "fired during a pause, it waits for its end";
  GameData::Instance().SetIsPause(false);
  for (int i = 0; i < 5; ++i) runtime->Frame(0.1, false);
  EXPECT_NEAR(shot->Position().x, 1, 1e-3f) << "two units a second along its aim";
  EXPECT_NEAR(shot->Position().z, 0, 1e-3f);
}

TEST_F(MonsterTest, TheLightBoltChargeHoldsStillWhileTheBattleIsPaused) {
  testing_support::ShippedContent content;
  const char* kTemplate = "Battle/Monsters/jiguangxuanfuguai.xml";
  content.Write(kTemplate, ReadFile(Path("content/battle/level") / kTemplate).value());
  Templates::Reload();
  jiguangxuanfuguai* monster =
      Templates::Instantiate("Battle/Monsters/jiguangxuanfuguai")->GetComponent<jiguangxuanfuguai>();
  ASSERT_NE(monster, nullptr);
  monster->Init();
  ASSERT_TRUE(monster->attackPS);
  const ParticleSystem* charge = monster->attackPS->GetComponent<ParticleSystem>();
  monster->AttackStart();
  for (int i = 0; i < 3; ++i) runtime->Frame(1.0 / 30, false);
  const int sparks = charge->state().count();
  // Without sparks the comparison after the pause would hold trivially as 0 == 0.
  ASSERT_GT(sparks, 0);
  GameData::Instance().SetIsPause(true);
  for (int i = 0; i < 30; ++i) runtime->Frame(1.0 / 30, false);
  EXPECT_EQ(charge->state().count(), sparks) << "a second later the sparks neither grew nor faded";
  GameData::Instance().SetIsPause(false);
  // Checked before another frame runs: lifting the pause must release the particles at once.
  EXPECT_FALSE(charge->state().paused());
  // One more second, on top of the three frames played before the pause, is enough for the charge
  // to finish.
  for (int i = 0; i < 30; ++i) runtime->Frame(1.0 / 30, false);
  EXPECT_TRUE(charge->IsAllStopped()) << "the charge plays out after the pause";
}

TEST_F(MonsterTest, ControlEffectsRefuseEachOtherAndStunsCountDown) {
  xiaoguai7* slower = Spawn<xiaoguai7>();
  slower->Rigidity();
  EXPECT_FALSE(slower->isRigidity) << "this kind shrugs off hit stun";
  slower->Dizzy(0.05f);
  EXPECT_TRUE(slower->isDizzy);
  slower->HitDown();
  EXPECT_FALSE(slower->isHitDown) << "a controlled monster ignores new control";
  // Three steps of 0.02 make 0.06 s, past the stun of 0.05; after two steps 0.01 would still be
  // left.
  for (int i = 0; i < 3; ++i) slower->OnFixedUpdate(0.02f);
  EXPECT_FALSE(slower->isDizzy) << "more than the stun's time has passed";
  EXPECT_EQ(slower->curStateType, StateType::Idle);
}

// The cool time 2.0 and the attack speed 0.55 differ on purpose of the check: a copied value would
// show up as 2.0. The row ends with a comma, so the coin cell exists but is empty.
TEST(LevelBossDataTest, TheBossRowTakesItsOwnSpeedsAndAnEmptyCoinCellIsZero) {
  // The boss's own attack speed replaces the one the stat row copies from the cool time.
  const MechaTotalProperty boss =
      LevelBossData::Use("Id,ActorId,Hp,CoolTime,AttackSpeed,MoveSpeed,CoinCount\n1111,1,900,2.0,0.55,0.45,\n")
          .GetBossProperty(1111);
  EXPECT_EQ(boss.Hp, 900);
  EXPECT_EQ(boss.Cooling, 2.0f);
  EXPECT_EQ(boss.AttackSpeed, 0.55f);
  EXPECT_EQ(boss.MoveSpeed, 0.45f);
  EXPECT_EQ(boss.CoinCount, 0);
  LevelBossData::Forget();
}

// Hp goes 100 - 40 = 60, then 60 - 60 = 0, and zero already counts as dead. The death lowers both
// monster counts from 2 to 1 and pays 2 coins out of 2.5. A third hit must change nothing, or one
// monster would be counted off twice.
TEST_F(MonsterTest, AHitToExactlyNothingKillsAndDropsTheWholeCoinsOfAFraction) {
  GameData& data = GameData::Instance();
  data.SetMonsterCount(2);
  MonsterItem* monster = Spawn<xiaoguai7>();
  monster->objectData.CoinCount = 2.5f;  // after the level's multiplier
  RealityProperty hit;
  hit.IsHitRate = true;
  hit.Damage = 40;
  monster->Rigidity();
  monster->BeAttack(hit);
  EXPECT_FLOAT_EQ(monster->hp, 60) << "no hit stun for this kind, but the damage lands";
  EXPECT_TRUE(monster->isActive);
  hit.Damage = 60;
  monster->BeAttack(hit);
  EXPECT_FALSE(monster->isActive);
  EXPECT_EQ(monster->curStateType, StateType::Death);
  EXPECT_EQ(data.MonsterCount(), 1);
  EXPECT_EQ(data.AreaMonsterCount(), 1);
  EXPECT_EQ(data.CollectCoinCount(), 2);
  monster->BeAttack(hit);
  EXPECT_EQ(data.MonsterCount(), 1) << "a dead monster ignores hits";
}

TEST_F(MonsterTest, ASecondSlowRestartsTheTimeAndAPauseGivesBackTheFullPace) {
  MonsterItem* monster = Spawn<xiaoguai6>();
  NavAgent* agent = monster->node()->AddComponent<NavAgent>();
  // Spawn has already run Init, but the agent was added afterwards, so Init runs again with the
  // agent present. The move speed is set after it so that the value 1 stands.
  monster->Init();
  monster->objectData.MoveSpeed = 1;
  monster->SlowDown(1);
  EXPECT_FLOAT_EQ(agent->speed, 0.65f);
  // The slow starts at 0 and is renewed at 0.8, so at 1.6 it has run 0.8 of its second; without
  // the restart it would have ended at 1.0. The last 0.2 finishes it. The slowed speed is 1 *
  // 0.65.
  monster->OnUpdate(0.8f);
  monster->SlowDown(1);
  monster->OnUpdate(0.8f);
  EXPECT_TRUE(monster->isSlowDown) << "the second slow began its second again";
  EXPECT_FLOAT_EQ(agent->speed, 0.65f);
  monster->GamePauseEvent(true);
  EXPECT_FLOAT_EQ(agent->speed, 0);
  monster->GamePauseEvent(false);
  EXPECT_FLOAT_EQ(agent->speed, 1) << "the full pace while the slow runs on";
  monster->OnUpdate(0.2f);
  EXPECT_FALSE(monster->isSlowDown);
}

TEST_F(MonsterTest, ALifeLeavesNoHoldOnTheEffectsOfTheNext) {
  testing_support::ShippedContent content;
  content.Write("Battle/FX.xml", R"(<Node name="FX"/>)");
  Templates::Reload();
  Pool* effects = Pool::Create("GamePSPool");
  // Both effect names share one empty template, since the test cares about who holds an instance,
  // not how it looks.
  for (const char* name : {"FX_SlowDown", "FX_Dizzy"}) effects->Add(name, "Battle/FX");
  MonsterItem* first = Spawn<xiaoguai6>();
  MonsterItem* second = Spawn<xiaoguai6>();
  // Killed while slowed and stunned, its two effects go back to the pool, and the next monster is handed them.
  first->SlowDown(5);
  first->Dizzy(5);
  first->Dead();
  second->SlowDown(5);
  second->Dizzy(5);
  ASSERT_TRUE(second->slowDownPS && second->dizzyPS);
  // The first comes back from the pool, runs a while and dies again.
  first->Init();
  // Six seconds outlast the 5 s slow and stun of the first life. A timer or handle left over from
  // it would run out here, or be released by the second death, and take back instances that now
  // belong to the other monster.
  first->OnUpdate(6);
  first->Dead();
  EXPECT_TRUE(effects->IsSpawned(second->slowDownPS.get())) << "the slow of another monster";
  EXPECT_TRUE(effects->IsSpawned(second->dizzyPS.get())) << "the stun of another monster";
}

TEST_F(MonsterTest, AnAttackEffectThatRanOutIsNoLongerTheMonstersToCutShort) {
  testing_support::ShippedContent content;
  content.Write("Battle/FX.xml", R"(<Node name="FX"/>)");
  Templates::Reload();
  Pool* effects = Pool::Create("GamePSPool");
  effects->Add("FX_SiJiaoJiXieGuai_attack", "Battle/FX");
  sijiaojixieguai* first = Spawn<sijiaojixieguai>();
  sijiaojixieguai* second = Spawn<sijiaojixieguai>();
  first->AttackStart();
  // The attack ends normally, which leaves its effect playing. Seventy frames are about 2.33 s,
  // enough for the effect's 2 s to pass.
  first->AttackEnd();
  for (int i = 0; i < 70; ++i) runtime->Frame(1.0 / 30, false);
  // The first's effect has had its 2 s and gone back; the pool hands it to the second's attack.
  second->AttackStart();
  ASSERT_TRUE(second->attackPS);
  // Being knocked down cuts short the attack effect a monster holds. The first must no longer hold
  // one, or it would take back the instance now lent to the second.
  first->HitDown();
  EXPECT_TRUE(effects->IsSpawned(second->attackPS.get())) << "the attack effect of another monster";
  second->HitDown();
  EXPECT_FALSE(second->attackPS) << "its own is cut short with the attack";
}

TEST_F(MonsterTest, TheKillingBlowSparksWhereItStruckLikeAnyOtherHit) {
  testing_support::ShippedContent content;
  content.Write("Battle/FX.xml", R"(<Node name="FX"/>)");
  Templates::Reload();
  Pool* effects = Pool::Create("GamePSPool");
  for (const char* name : {"FX_monster01_Gethit001", "FX_monster01_Arc", "FX_Coin_Fallen"})
    effects->Add(name, "Battle/FX");
  MonsterItem* monster = Spawn<xiaoguai6>();
  // Placed away from the origin, so an effect left at a default position is not mistaken for one
  // at the monster.
  monster->node()->SetPosition(Vec3(1, 0, 2));
  RealityProperty hit;
  hit.IsHitRate = true;
  hit.Damage = 40;
  monster->BeAttack(hit);
  EXPECT_EQ(effects->SpawnedCount("FX_monster01_Gethit001"), 1);
  hit.Damage = 60;
  monster->BeAttack(hit);
  ASSERT_FALSE(monster->isActive);
  EXPECT_EQ(effects->SpawnedCount("FX_monster01_Gethit001"), 2) << "the last hit sparks too";
  // Its spark is left in the world, beside the fallen coins, where the death and the pool cannot take it back early.
  int inTheWorld = 0;
  // Counts the effects lying directly under the pool's node, still handed out and at the monster's
  // place. Two sparks are out by now, yet 2 is the expected sum with the coins: the first hit's
  // spark is not among them.
  for (int i = 0; i < effects->node()->ChildCount(); ++i) {
    const Node* effect = effects->node()->Child(i);
    if (effects->IsSpawned(effect) && glm::distance(effect->Position(), Vec3(1, 0, 2)) < 1e-4f) ++inTheWorld;
  }
  EXPECT_EQ(inTheWorld, 2) << "the spark and the coins";
}

TEST(WatchRuleTest, RangesAreInclusiveToNoticeAndExclusiveToAttack) {
  struct Case {
    bool dead;
    float distance;
    WatchDecision decision;
  };
  for (const Case& c : {Case{false, 7, WatchDecision::Follow}, Case{false, 7.01f, WatchDecision::Stay},
                        Case{false, 1, WatchDecision::Follow}, Case{false, 0.99f, WatchDecision::Attack},
                        Case{true, 0.5f, WatchDecision::Stay}}) {
    // The last two arguments are the notice range, 7, and the attack range, 1.
    EXPECT_EQ(WatchRule(c.dead, true, c.distance, 7, 1), c.decision) << c.distance;
  }
}

}  // namespace
}  // namespace zenth
