/*
 * Runs real battle objects and managers against a probe component that writes each call it
 * receives into a list owned by the fixture. The fixture initialises the shared managers, and its
 * factory creates a node, attaches a probe and registers it, so a test can compare the recorded
 * order with the order of creation. Since the managers are singletons, the fixture's constructor
 * calls Init on them for every test. The last test checks the distance sort by itself, including
 * what it does with equal distances.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/object_base.h"
#include "game/battle/level/player_seam.h"

namespace zenth {
namespace {

/// A battle object that records what reaches it.
class Probe final : public ObjectBase {
 public:
  // Stays null until the factory assigns it, so a probe without a list records nothing instead of
  // dereferencing null.
  std::vector<std::string>* calls = nullptr;
  std::function<void()> onUpdate;
  int pauses = 0, ends = 0;

  void BeAttack(const RealityProperty&) override {}
  void GamePauseEvent(bool) override { ++pauses; }
  void GameEndEvent() override { ++ends; }
  void OnUpdate(float) override {
    if (calls) calls->push_back(node()->name);
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  // Runs the base death first, then leaves the object list from inside the call. A manager that
  // kills its objects in a loop therefore sees its list shrink while it walks.
  void Dead() override {
    ObjectBase::Dead();
    isActive = false;
    if (calls) calls->push_back("dead " + node()->name);
    ObjectManager::Instance().RemoveObject(this);
  }
  void GameEndAndStand() override {
    if (calls) calls->push_back("stand " + node()->name);
  }
  REFLECT(Probe, ObjectBase);
};

class BattleObjectsTest : public testing::Test {
 protected:
  BattleObjectsTest() {
    GameData::Instance().Init();
    ObjectManager::Instance().Init();
    SetPlayerTransform(Node::Create("Player"));
    MonsterManager::Instance().Init();
  }
  ~BattleObjectsTest() override { SetPlayerTransform(nullptr); }

  // Objects enter the manager in the order of these calls, and the tests on walking order depend
  // on that.
  Probe* Make(std::string name, std::string tag = "Monster", Vec3 at = Vec3(0)) {
    Node* node = Node::Create(std::move(name));
    node->tag = std::move(tag);
    node->SetPosition(at);
    Probe* probe = node->AddComponent<Probe>();
    probe->calls = &calls;
    probe->isActive = true;
    probe->Init();
    ObjectManager::Instance().AddObject(probe);
    return probe;
  }

  // A member, so it exists before the constructor body creates the first node.
  Runtime runtime;
  std::vector<std::string> calls;
};

TEST_F(BattleObjectsTest, ASecondInitKeepsOneSubscriptionAndResetDropsIt) {
  Probe* probe = Make("a");
  // The factory has already called Init once. A second subscription would make the counts below 2.
  probe->Init();
  GameData::Instance().SetIsPause(true);
  GameData::Instance().SetIsGameEnd(true);
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(probe->ends, 1);
  probe->Reset();
  // Resuming also notifies pause listeners, so a probe that was still subscribed would count 2
  // here.
  GameData::Instance().SetIsPause(false);
  EXPECT_EQ(probe->pauses, 1);
}

TEST_F(BattleObjectsTest, DeathListenersHearTheFirstDeathOnly) {
  Probe* probe = Make("a");
  int heard = 0;
  probe->DeadCallBack.Add(probe, [&] { ++heard; });
  // The qualified call bypasses the probe's override, so only the base's own guard against a
  // second death is exercised.
  probe->ObjectBase::Dead();
  probe->ObjectBase::Dead();
  EXPECT_EQ(heard, 1);
}

TEST_F(BattleObjectsTest, EndOfBattleWalksLiveMonstersBackwards) {
  Make("a");
  Make("box", "Untagged");
  // Four objects are registered. The box is passed over for its tag and b for being inactive,
  // which leaves c and a; recycling those two leaves 4 - 2 = 2 in the list.
  Make("b")->isActive = false;
  Make("c");
  ObjectManager::Instance().Stand();
  EXPECT_EQ(calls, (std::vector<std::string>{"stand c", "stand a"}));
  calls.clear();
  ObjectManager::Instance().Recycle();
  EXPECT_EQ(calls, (std::vector<std::string>{"dead c", "dead a"}));
  EXPECT_EQ(ObjectManager::Instance().objectList.size(), 2u) << "the others stay";
}

TEST_F(BattleObjectsTest, AnObjectThatLeavesDuringTheWalkMakesTheNextMissAFrame) {
  Probe* a = Make("a");
  Make("b");
  Make("c");
  // Removing a from index 0 moves b into its place and c to index 1, where the walk goes next, so
  // b gets no update this time.
  a->onUpdate = [a] { ObjectManager::Instance().RemoveObject(a); };
  ObjectManager::Instance().OnUpdate(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(BattleObjectsTest, TargetsByDistance) {
  MonsterManager& targets = MonsterManager::Instance();
  Probe* far = Make("far", "Monster", {0, 0, 5});
  Probe* near = Make("near", "Monster", {0, 0, 2});
  targets.AddMonster(far->node());
  targets.AddMonster(near->node());
  EXPECT_EQ(targets.GetTarget(), near->node());
  Probe* nearer = Make("nearer", "Monster", {0, 0, 1});
  targets.AddMonster(nearer->node());
  EXPECT_EQ(targets.GetTarget(), near->node()) << "kept while it lives";
  // A target is kept until it goes inactive. Only then is the choice made again, and the probe at
  // distance 1 wins over the one at 5.
  near->isActive = false;
  EXPECT_EQ(targets.GetTarget(), nearer->node());
  EXPECT_EQ(targets.GetCircleMonster(0.5f), nullptr);
  EXPECT_EQ(targets.targetTran.get(), nearer->node()) << "a miss remembers nothing";
  EXPECT_EQ(targets.GetCircleOtherMonster(Vec3(0), 10, far->node()), near->node()) << "the first, not the nearest";
  // Only the far node lies within 0.5 of this centre, and it is the one excluded.
  EXPECT_EQ(targets.GetCircleOtherMonster(Vec3(0, 0, 5), 0.5f, far->node()), nullptr);
}

TEST(QuickSortTest, SortsByDistanceAndSettlesTiesItsOwnWay) {
  std::vector<QuickSortStruct> list;
  for (float d : {3.f, 1.f, 2.f, 1.f, 5.f, 0.5f}) list.push_back({d, nullptr});
  QuickSort(list);
  std::vector<float> sorted;
  for (const auto& entry : list) sorted.push_back(entry.distance);
  EXPECT_EQ(sorted, (std::vector<float>{0.5f, 1, 1, 2, 3, 5}));

  // Ties: two equal entries before a nearer one change places, which a stable sort would not do.
  Runtime runtime;
  Node* first = Node::Create("first");
  Node* second = Node::Create("second");
  std::vector<QuickSortStruct> tie{{2, first}, {2, second}, {1, nullptr}};
  QuickSort(tie);
  EXPECT_EQ(tie[1].monsterTran.get(), second);
  EXPECT_EQ(tie[2].monsterTran.get(), first);
  // With no nearer entry behind them, two equal entries keep their places.
  std::vector<QuickSortStruct> pair{{2, first}, {2, second}};
  QuickSort(pair);
  EXPECT_EQ(pair[0].monsterTran.get(), first);
}

}  // namespace
}  // namespace zenth
