#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/level_pieces.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/core/time_manage.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

// The log listener, the monster table and the player transform outlive a test, so the destructor
// gives all three back.
class LevelFlowTest : public testing::Test {
 protected:
  LevelFlowTest() {
    // Captures the fixture itself, which is why the destructor removes the listener before the
    // error list goes away.
    Log::SetListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    content.Write("Battle/Transfer.xml",
                  R"(<Node name="Transfer" component="Transfer CapsuleCollider" isTrigger="true"/>)");
    content.Write("Battle/Blue_TransferLight.xml",
                  R"(<Node name="Blue_TransferLight" component="TransferLight" lightPos="0 0.2 0"/>)");
    content.Write("Battle/FX.xml", R"(<Node name="FX"/>)");
    content.Write("Battle/Sparks.xml", R"(<Node name="Sparks" component="ParticleSystem"/>)");
    content.Write("Battle/Monster.xml", R"(<Node name="Monster" tag="Monster"/>)");
    content.Write("Battle/AreaManager.xml", R"(<AreaManager name="AreaManager"/>)");
    content.Write("Battle/WaveManager.xml", R"(<WaveManager name="WaveManager"/>)");
    // The files above have to be written before this call, and the pools below refer to them by
    // path.
    Templates::Reload();
    Pool* items = Pool::Create("ItemPool");
    // Names added without a path are looked up in this folder, so Transfer comes from
    // Battle/Transfer. An explicit second argument gives the full path instead.
    items->folder = "Battle/";
    for (const char* name : {"Transfer", "Blue_TransferLight", "AreaManager", "WaveManager"}) items->Add(name);
    // The pool name must equal PrefabName in the monster row below. That is how id 101 in the
    // level strings leads to a node.
    items->Add("xiaoguai6", "Battle/Monster");
    Pool* effects = Pool::Create("GamePSPool");
    for (const char* name : {"FX_ChuanSongMen", "FX_ChuanSongMen_two"}) effects->Add(name, "Battle/FX");
    effects->Add("FX_Box_BD", "Battle/Sparks");
    GameData::Instance().Init();
    ObjectManager::Instance().Init();
    player->tag = "Player";
    // The collider that tests hand to a gate's trigger. It sits on a node tagged Player.
    body = player->AddComponent<SphereCollider>();
    SetPlayerTransform(player);
    MonsterManager::Instance().Init();
    TimeTaskManager::Instance().Init();
    MonsterData::Use(
        "Id,Name,PrefabName,MonsterType,FollowRange,AttackRange,HasBornAnimation,Hp\n"
        "101,小鬼,xiaoguai6,Common,7,0.4,True,100\n");
  }
  ~LevelFlowTest() override {
    MonsterData::Forget();
    SetPlayerTransform(nullptr);
    Log::SetListener(nullptr);
  }

  // Declared before the runtime, so the template files are still there when the runtime is
  // destroyed.
  testing_support::ShippedContent content;
  Runtime runtime;
  Node* player = Node::Create("Player");
  SphereCollider* body = nullptr;
  std::vector<std::string> errors;
};

TEST_F(LevelFlowTest, EnteringAGateReturnsItsOwnLightAndEffectsAndNotTheNextGates) {
  LevelManager::Instance().levelPoint = ParseLevelContent(
      "0*0*0%0*0*0%0*0*0%True%1*0*1%1:0:101^0*0*0^0*0*0%1|0*0*0%5*0*5%0*0*0%True%6*0*6%1:0:101^0*0*0^0*0*0%1");
  TransferManager& gates = TransferManager::Instance();
  gates.Init();
  gates.CreateTransfer({1, 0, 1});
  Transfer* first = gates.itemTran->GetComponent<Transfer>();
  gates.ShowTransfer();
  // Copied before the player enters, so the test can still ask the pools about these nodes after
  // the gate has been recycled.
  Ref<Node> firstLight = first->lightTran, firstBase = first->basePS, firstTop = first->topPS;
  Transfer* second = nullptr;
  // The player's entry opens the next area first, and that area has a gate of its own.
  GameData::Instance().AreaIndexChangeEvent.Add(player, [&](bool) {
    gates.CreateTransfer({6, 0, 6});
    second = gates.itemTran->GetComponent<Transfer>();
  });
  first->OnTriggerEnter(*body);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  Pool* items = Pool::Find("ItemPool");
  Pool* effects = Pool::Find("GamePSPool");
  EXPECT_FALSE(items->IsSpawned(firstLight.get()));
  EXPECT_FALSE(effects->IsSpawned(firstBase.get()));
  EXPECT_FALSE(effects->IsSpawned(firstTop.get()));
  EXPECT_FALSE(items->IsSpawned(first->node()));
  ASSERT_TRUE(second->lightTran);
  EXPECT_TRUE(items->IsSpawned(second->lightTran.get())) << "the new gate keeps its light";
  EXPECT_TRUE(effects->IsSpawned(second->basePS.get()));
  EXPECT_EQ(gates.itemTran.get(), second->node());
  // One light was returned and one is in use. A count of 2 would mean that the first had leaked.
  EXPECT_EQ(items->SpawnedCount("Blue_TransferLight"), 1);
}

TEST_F(LevelFlowTest, AGateIsClosedUntilItsAreaIsCleared) {
  TransferManager& gates = TransferManager::Instance();
  gates.Init();
  gates.CreateTransfer({1, 0, 1});
  Node* gate = gates.itemTran.get();
  EXPECT_FALSE(gate->GetComponent<CapsuleCollider>()->enabled());
  EXPECT_TRUE(MonsterManager::Instance().monsterList.empty());
  // Showing the gate does two things: it enables the trigger collider and lists the gate among the
  // monsters as a target.
  gates.ShowTransfer();
  EXPECT_TRUE(gate->GetComponent<CapsuleCollider>()->enabled());
  EXPECT_EQ(MonsterManager::Instance().monsterList.size(), 1u) << "the automatic fighter walks into it";
}

TEST_F(LevelFlowTest, TwoPlayerBodiesEnteringAGateInOneStepOpenOneArea) {
  LevelManager::Instance().levelPoint = ParseLevelContent(
      "0*0*0%0*0*0%0*0*0%True%1*0*1%1:0:101^0*0*0^0*0*0%1|0*0*0%5*0*5%0*0*0%False%0*0*0%1:0:101^0*0*0^0*0*0%1");
  TransferManager& gates = TransferManager::Instance();
  gates.Init();
  gates.CreateTransfer({1, 0, 1});
  Transfer* gate = gates.itemTran->GetComponent<Transfer>();
  gates.ShowTransfer();
  int opened = 0;
  GameData::Instance().AreaIndexChangeEvent.Add(player, [&](bool) { ++opened; });
  Node* twin = Node::Create("Double");
  // The tag makes the second body count as a player too, so it is not turned away for being
  // something else.
  twin->tag = "Player";
  SphereCollider* twinBody = twin->AddComponent<SphereCollider>();
  // Both enter events of the step are delivered, the second to a gate that the first has recycled.
  gate->OnTriggerEnter(*body);
  gate->OnTriggerEnter(*twinBody);
  // The gate has to remember that it was used. Otherwise the second event would open a further
  // area and skip one.
  EXPECT_EQ(opened, 1);
}

TEST_F(LevelFlowTest, AMissingDoorOrBoxEntryIsLoggedAndLeftOut) {
  Node* doors = Node::Create("DoorManager");
  Node* container = Node::Create("DoorContainer", doors);
  Node::Create("cj_door0", container)->AddComponent<YellowDoor>();
  // Doors are found by consecutive names. With cj_door1 absent, cj_door2 is not taken into the
  // list either, which leaves one door.
  Node::Create("cj_door2", container)->AddComponent<BlueDoor>();
  DoorManager* doorManager = doors->AddComponent<DoorManager>();
  doorManager->Init();
  EXPECT_EQ(doorManager->doorList.size(), 1u);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("cj_door1"), std::string::npos) << errors.back();
  doorManager->OpenDoor();
  doorManager->OpenDoor();
  // The index stops at the number of doors, so a further call does not run past the list.
  EXPECT_EQ(doorManager->doorIndex, 1) << "no door is left to open";

  errors.clear();
  Node* boxes = Node::Create("BoxManager");
  Node* boxContainer = Node::Create("BoxContainer", boxes);
  for (int i = 0; i < 3; ++i) Node::Create("box" + std::to_string(i), boxContainer)->AddComponent<BoxBase>();
  BoxManager* boxManager = boxes->AddComponent<BoxManager>();
  // Three boxes meet two entries in each list. The third box has no buff or area, so it is logged
  // once and left out.
  boxManager->buffIdList = {3, 4};
  boxManager->areaIndexList = {0, 1};
  boxManager->Init();
  EXPECT_EQ(boxManager->boxList.size(), 2u);
  EXPECT_EQ(errors.size(), 1u);

  // Opens the boxes of area 1 only, which is the second entry of the area list. The box of area 0
  // stays closed to hits.
  boxManager->AddBox(1);
  BoxBase* box = boxManager->boxList[1].get();
  BoxBase* other = boxManager->boxList[0].get();
  other->BeAttack({});
  EXPECT_EQ(other->hitCount, 3) << "a box of an area not yet open takes no hit";
  // A box starts with three hits, so the third one breaks it.
  for (int hit = 0; hit < 3; ++hit) box->BeAttack({});
  EXPECT_FALSE(box->isActive);
  EXPECT_TRUE(MonsterManager::Instance().monsterList.empty()) << "a broken box is no target";
}

TEST_F(LevelFlowTest, AWaitTimeWaveReleasesTheNextByTimeOrByTheLastDeath) {
  int released = 0;
  GameData& data = GameData::Instance();
  data.WaveIndexChangeEvent.Add(player, [&] { ++released; });
  WavePointStruct wave;
  wave.startType = StartType::WaitTime;
  wave.startTime = 0.5f;
  wave.monsterPointList.resize(2);
  for (auto& slot : wave.monsterPointList) slot.monsterId = 101;
  WaveManager* spawner = Node::Create("WaveManager")->AddComponent<WaveManager>();
  spawner->Init(wave);
  // Both slots are counted before either has spawned. The count therefore cannot touch 0 between
  // two spawns and end the wave early.
  EXPECT_EQ(data.MonsterCount(), 2) << "every slot counts from the start";
  data.SetIsPause(true);
  // Thirty frames are a full second, twice the wave's start time, so a timer that ignored the
  // pause would have fired.
  for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 30, false);
  EXPECT_EQ(released, 0) << "paused time does not count";
  EXPECT_EQ(spawner->monsterIndex, 0) << "nor does anything spawn";
  data.SetIsPause(false);
  // Eighteen frames are 0.6 s, just past the 0.5 s. Two spawns at one every third frame need only
  // six of them.
  for (int i = 0; i < 18; ++i) runtime.Frame(1.0 / 30, false);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(spawner->monsterIndex, 2) << "one every third frame";
  // The last death is the other way to release the next wave. Here the timer has already done so,
  // and it must not happen twice.
  data.SetMonsterCount(0);
  EXPECT_EQ(released, 1) << "a wave releases the next once";

  WavePointStruct killAll = wave;
  killAll.startType = StartType::KillAll;
  WaveManager* second = Node::Create("WaveManager")->AddComponent<WaveManager>();
  data.SetMonsterCount(1);  // a monster of an earlier wave is still alive
  second->Init(killAll);
  // Initialising the wave added its own two monsters to the one already there. Setting 1 leaves a
  // single survivor, and that is enough to hold the next wave back.
  data.SetMonsterCount(1);
  EXPECT_EQ(released, 1);
  data.SetMonsterCount(0);
  EXPECT_EQ(released, 2) << "a kill-all wave waits for every live monster of the level";
}

TEST_F(LevelFlowTest, ALevelPiecesEffectStandsStillWhileTheBattleIsPaused) {
  // The battle's effect pool, paused and driven as the battle drives it.
  Node* battle = Node::Create("Battle");
  GamePSPool* battleEffects = battle->AddComponent<GamePSPool>();
  battleEffects->Init();
  GameData& data = GameData::Instance();
  data.GamePauseChangeEvent.Add(battle, [battleEffects](bool paused) { battleEffects->GamePause(paused); });
  // The pool's time advances only through this call, so leaving it out during a pause also stops
  // the effect's remaining time.
  runtime.Hook(Phase::EndOfFrame, battle, [battleEffects](float) {
    if (!GameData::Instance().IsPause()) battleEffects->FrameUpdate();
  });
  auto frames = [&](float seconds) {
    // The product is cut to whole frames: 0.1 s gives 3 frames and 0.4 s gives 12.
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) runtime.Frame(1.0 / 30, false);
  };

  Node* crate = Node::Create("box0");
  crate->SetPosition({2, 0, 3});
  BoxBase* box = crate->AddComponent<BoxBase>();
  // A box takes no hit until it has been activated, so without this the attack would start no
  // effect.
  box->SetActive(true);
  box->BeAttack({});
  ASSERT_EQ(battleEffects->PlayingCount(), 1u) << "the hit plays through the battle's pool";
  // Holds the node itself, because the pool's playing entry is gone by the time the last check
  // asks about it.
  const Ref<Node> sparks = battleEffects->Playing().front()->psTrans;
  EXPECT_FALSE(sparks->activeSelf()) << "shown in the pool's next pass";
  frames(0.1f);
  ASSERT_TRUE(sparks->activeSelf());
  EXPECT_EQ(sparks->Position(), Vec3(2, 0, 3));
  ParticleSystem* system = sparks->GetComponent<ParticleSystem>();
  EXPECT_FALSE(system->state().paused());

  data.SetIsPause(true);
  // The pause reaches the particle system within the setter call, before any frame runs.
  EXPECT_TRUE(system->state().paused());
  frames(1);
  EXPECT_EQ(battleEffects->PlayingCount(), 1u) << "paused time does not count toward its half second";
  EXPECT_TRUE(Pool::Find("GamePSPool")->IsSpawned(sparks.get()));

  data.SetIsPause(false);
  EXPECT_FALSE(system->state().paused());
  // Unpaused time is now 0.1 + 0.2 = 0.3 s, short of the half second. The next 0.4 s bring it to
  // 0.7 s, and the effect is returned.
  frames(0.2f);
  EXPECT_EQ(battleEffects->PlayingCount(), 1u);
  frames(0.4f);
  EXPECT_EQ(battleEffects->PlayingCount(), 0u);
  EXPECT_FALSE(Pool::Find("GamePSPool")->IsSpawned(sparks.get())) << "back in the pool once its time is up";
}

TEST_F(LevelFlowTest, AreasOpenInTurnAndClearingTheLastOneLeadsNowhere) {
  Node* doors = Node::Create("DoorManager");
  Node* container = Node::Create("DoorContainer", doors);
  Node* door0 = Node::Create("cj_door0", container);
  Node* door1 = Node::Create("cj_door1", container);
  // The child stands for the closed door: it is active while the door is shut and hidden once it
  // opens.
  for (Node* door : {door0, door1}) Node::Create("hideGO", door);
  door0->AddComponent<YellowDoor>();
  door1->AddComponent<YellowDoor>();
  doors->AddComponent<DoorManager>();
  ASSERT_EQ(&DoorManager::Instance(), doors->GetComponent<DoorManager>());
  DoorManager::Instance().Init();
  GameData& data = GameData::Instance();
  // Plays one death the way the level counts it: one fewer alive, one more killed in this area.
  // The second write can open the next area before it returns, so the live count is already down
  // by then.
  auto kill = [&data] {
    data.SetMonsterCount(data.MonsterCount() - 1);
    data.SetAreaMonsterCount(data.AreaMonsterCount() + 1);
  };
  LevelManager& level = LevelManager::Instance();
  // Two areas without gates, each cleared by a single kill. The extra fields in the second one
  // must not disturb it.
  level.Init(1112,
             "0*0*0%1*0*1%0*90*0%False%0*0*0%1:0:101^0*0*0^0*0*0%1|"
             "0*0*0%5*0*5%0*0*0%False%0*0*0%1:0:101^0*0*0^0*0*0:extra%1%extra",
             LevelSceneType::Blue);
  // Starts from values that neither area uses, so an output left unwritten would fail the
  // comparison.
  Vec3 position{-1}, angles{-1};
  level.GetPlayerData(position, angles);
  EXPECT_EQ(position, Vec3(1, 0, 1)) << "before any area opens, the first one answers";
  level.GameStart();
  EXPECT_EQ(level.areaIndex, 1);
  EXPECT_FALSE(data.IsShowBoss());
  EXPECT_TRUE(door0->Find("hideGO")->activeSelf()) << "the first area opens no door";
  EXPECT_EQ(data.MonsterCount(), 1);
  kill();
  // Clearing the first area opens the second and its door at once. Doors thus run one behind
  // areas: area 2 opens door 0.
  EXPECT_EQ(level.areaIndex, 2);
  EXPECT_TRUE(data.IsShowBoss()) << "the last area starts with the boss intro";
  EXPECT_FALSE(door0->Find("hideGO")->activeSelf());
  EXPECT_TRUE(door1->Find("hideGO")->activeSelf());
  level.GetPlayerData(position, angles);
  EXPECT_EQ(position, Vec3(5, 0, 5));
  kill();
  // With no third area, the index must stay where it is and the second door must stay shut.
  EXPECT_EQ(level.areaIndex, 2) << "clearing the last area opens nothing";
  EXPECT_TRUE(door1->Find("hideGO")->activeSelf());
}

// The expected values follow the distance divided by the spacing, rounded, less one, and at most
// 7. For 1.0 and 0.2 that is 5 - 1 = 4; for 2.0 it would be 9 and is held at 7; for 0.29 it is
// 1.45, rounded to 1, which leaves 0.
TEST(ArrowLineTest, SegmentsByDistance) {
  EXPECT_EQ(ArrowSegmentCount(1.0f, 0.2f), 4);
  EXPECT_EQ(ArrowSegmentCount(2.0f, 0.2f), 7);
  EXPECT_EQ(ArrowSegmentCount(9.0f, 0.2f), 7);
  EXPECT_EQ(ArrowSegmentCount(0.29f, 0.2f), 0);
  EXPECT_EQ(ArrowSegmentCount(0.5f, 0.2f), 1) << "2.5 rounds to the even 2";
}

}  // namespace
}  // namespace zenth
