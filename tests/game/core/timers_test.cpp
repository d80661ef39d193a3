/*
 * Steps two timer services by hand. TimeManage holds named countdowns and advances on FixedUpdate,
 * while TimeTaskManager holds plain delayed actions and advances on Update with the runtime's
 * frame time. Both stop counting while the pause source returns true, and the fixture connects
 * that source to a flag the tests flip.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "game/core/battle_pause.h"
#include "game/core/time_manage.h"

namespace zenth {
namespace {

// Both managers are process-wide, so Init runs on them before each test. The pause source reads a
// member through this and is therefore taken away in the destructor.
class TimersTest : public testing::Test {
 protected:
  TimersTest() {
    BattlePause::SetSource([this] { return paused; });
    manage.Init();
    tasks.Init();
  }
  ~TimersTest() override { BattlePause::SetSource(nullptr); }

  static std::shared_ptr<Mytime> Countdown(std::string name, float duration, std::string group = {}) {
    auto time = std::make_shared<Mytime>();
    time->name = std::move(name);
    time->duration = duration;
    time->groupName = std::move(group);
    return time;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& time : manage.Running()) names.push_back(time->name);
    return names;
  }
  // Advances the delayed tasks only; countdowns need their own FixedUpdate call.
  void Frame(float seconds) {
    runtime.deltaTime = seconds;
    tasks.Update();
  }

  // Declared before the two references, so the runtime exists by the time Instance() is called for
  // them.
  Runtime runtime;
  TimeManage& manage = TimeManage::Instance();
  TimeTaskManager& tasks = TimeTaskManager::Instance();
  bool paused = false;
};

TEST_F(TimersTest, CountdownsRunOnThePhysicsStepAndFreezeWhilePaused) {
  int arrivals = 0;
  auto time = Countdown("a", 0.05f);
  time->OnArrival.push_back([&] { ++arrivals; });
  manage.DelayInvoke(time);
  manage.DelayInvoke(time);
  EXPECT_EQ(manage.Running().size(), 1u) << "the same countdown runs once";

  manage.FixedUpdate();
  paused = true;
  for (int i = 0; i < 10; ++i) manage.FixedUpdate();
  EXPECT_FLOAT_EQ(time->curTime, 0.02f) << "battle time stands still while paused";
  paused = false;
  manage.FixedUpdate();
  EXPECT_EQ(arrivals, 0);
  // The counted steps reach 0.02, 0.04 and 0.06, and only the last is past 0.05. The ten paused
  // steps add nothing.
  manage.FixedUpdate();
  EXPECT_EQ(arrivals, 1) << "0.05 s ends on the third unpaused step of 0.02 s";
  manage.FixedUpdate();
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(manage.Contains("a"));
}

TEST_F(TimersTest, LookupsByNameAndGroup) {
  auto first = Countdown("a", 10, "actor#1");
  manage.DelayInvoke(first);
  // A separate object with the same name is accepted; the check for duplicates looks at the
  // object, not at its name.
  manage.DelayInvoke(Countdown("a", 10, "actor#1"));
  manage.DelayInvoke(Countdown("b", 10, "actor#2"));

  manage.SetPause("a", true);
  manage.FixedUpdate();
  EXPECT_FLOAT_EQ(first->curTime, 0) << "only the first of the name is held";
  EXPECT_FLOAT_EQ(manage.Running()[1]->curTime, 0.02f);

  struct Case {
    float curTime;
    int elapsed, left;
  };
  // An elapsed second is counted slightly early: 2.98 already reads as 3, with 10 - 3 = 7 left,
  // while 2.97 still reads as 2, with 8 left.
  for (const Case& c : {Case{2.98f, 3, 7}, Case{2.97f, 2, 8}, Case{0, 0, 10}}) {
    first->curTime = c.curTime;
    EXPECT_EQ(manage.GetCurrenInt("a"), c.elapsed) << c.curTime;
    EXPECT_EQ(manage.GetCurrenIntReverse("a"), c.left) << c.curTime;
  }
  EXPECT_EQ(manage.GetCurrenInt("none"), -1);
  EXPECT_EQ(manage.GetCurrenIntReverse("none"), -1);

  EXPECT_TRUE(manage.ContainsGroup("actor#2"));
  // Unlike SetPause, which held only the first match, Cancel removes both countdowns named "a".
  manage.Cancel("a");
  EXPECT_EQ(Names(), (std::vector<std::string>{"b"}));
  manage.CancelGroup("actor#2");
  EXPECT_TRUE(manage.Running().empty());
}

TEST_F(TimersTest, CallbacksAreRemovedByIdentity) {
  int calls = 0;
  struct Counter : Object {
    int* calls = nullptr;
    void Hit() { ++*calls; }
  } counter;
  counter.calls = &calls;

  manage.DelayInvoke(Countdown("a", 0.01f));
  // An action made from an object and a method equals another made from the same pair. Two are
  // added and one is removed, so one Hit remains; with the lambda's 100 that gives 101.
  manage.AddEvent("a", Action(&counter, &Counter::Hit));
  manage.AddEvent("a", Action(&counter, &Counter::Hit));
  Action lambda([&] { calls += 100; });
  manage.AddEvent("a", lambda);
  manage.RemoveEvent("a", Action(&counter, &Counter::Hit));
  // A lambda written again is another action, and removes nothing.
  manage.RemoveEvent("a", Action([&] { calls += 100; }));
  manage.FixedUpdate();
  EXPECT_EQ(calls, 101);
}

TEST_F(TimersTest, AnArrivalMayCancelOthersDuringTheWalk) {
  manage.DelayInvoke(Countdown("early", 0.01f));
  auto late = Countdown("late", 0.01f);
  // This arrival empties the list while FixedUpdate is still walking it, then adds to it. The walk
  // must survive both, and must not advance the new countdown, whose time is still 0 afterwards.
  late->OnArrival.push_back([this] {
    manage.CancelAll();
    manage.DelayInvoke(Countdown("added", 0.01f));
  });
  manage.DelayInvoke(late);
  manage.FixedUpdate();
  ASSERT_EQ(Names(), (std::vector<std::string>{"added"})) << "what an arrival adds waits for the next step";
  EXPECT_FLOAT_EQ(manage.Running()[0]->curTime, 0);
}

TEST_F(TimersTest, TasksRunOnTheFrameInBattleTime) {
  std::vector<std::string> ran;
  tasks.AddTimeTask(0, [&] { ran.push_back("zero"); });
  tasks.AddTimeTask(0.1f, [&] { ran.push_back("tenth"); });
  paused = true;
  Frame(1);
  EXPECT_TRUE(ran.empty()) << "nothing counts while paused";
  paused = false;
  // The zero task drops below 0 at once and runs. The other goes 0.1, 0.05, 0, and runs only on
  // the next frame, when it falls below 0.
  Frame(0.05f);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero"})) << "a delay of 0 runs on the first unpaused frame";
  Frame(0.05f);
  EXPECT_EQ(ran.size(), 1u) << "a task that reaches exactly 0 waits a frame more";
  Frame(0.05f);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "tenth"}));
  EXPECT_EQ(tasks.Count(), 0u);
}

TEST_F(TimersTest, RemovingATaskTakesOnlyTheFirstEqualOne) {
  int calls = 0;
  Action once([&] { ++calls; });
  tasks.AddTimeTask(0, once);
  tasks.AddTimeTask(0, once);
  // Both entries compare equal because they are copies of one action; a single removal leaves the
  // second to run.
  tasks.RemoveTimeTask(once);
  Frame(0.02f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zenth
