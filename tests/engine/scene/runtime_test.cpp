/*
 * Pins down the order and timing of the scene runtime: component hooks, destruction, frame phases,
 * routines, delayed calls, calls by name and the node tree. Recorder writes a line to the shared
 * journal whenever one of its hooks or methods runs, and the tests step the Runtime by whole
 * frames and compare the journal. Exact comparisons depend on the journal being cleared at the
 * right moment, because entries from setting up would otherwise count.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {
namespace {

// Shared by all recorders, so entries of hooks, routines and plain lambdas land in one sequence.
std::vector<std::string> journal;

/// Writes each hook that runs into the journal.
class Recorder : public Component {
 public:
  std::string label = "r";
  int updates = 0;

  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void Update() override {
    ++updates;
    journal.push_back(label + ".Update");
  }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

  void Say(std::string text) { journal.push_back(label + ".Say " + text); }
  void Count(int times) { journal.push_back(label + ".Count " + std::to_string(times)); }
  void Tick() { journal.push_back(label + ".Tick"); }

  // Waits once for a frame and once for a nested routine, so its three entries show how far it
  // got. "Blink 3" has to come after "Inner".
  Routine Blink() {
    journal.push_back(label + ".Blink 1");
    co_await NextFrame();
    journal.push_back(label + ".Blink 2");
    co_await Inner();
    journal.push_back(label + ".Blink 3");
  }
  Routine Inner() {
    co_await WaitSeconds(0.5f);
    journal.push_back(label + ".Inner");
  }

  // The names listed here are what the tests use as strings in SendMessage, InvokeRepeating,
  // StartRoutine and FindField.
  REFLECT(Recorder, Component, FIELDS(label), METHODS(Say, Count, Tick, Blink));
};

class RuntimeTest : public testing::Test {
 protected:
  // Clears what earlier tests left behind, since the journal outlives the fixture.
  RuntimeTest() { journal.clear(); }
  // Frames last 0.1 s unless told otherwise, so counts turn into time directly: 5 frames are half
  // a second.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) runtime.Frame(seconds, true);
  }
  Runtime runtime;
};

TEST_F(RuntimeTest, AwakeAndEnableFollowActivityThroughParents) {
  Node* parent = Node::Create("parent");
  parent->SetActive(false);
  Node* child = Node::Create("child", parent);
  // The label is set while the component still sleeps, so even its Awake is written as "c".
  child->AddComponent<Recorder>()->label = "c";
  EXPECT_TRUE(journal.empty()) << "nothing runs below an inactive parent";

  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "c.LateUpdate");
  // Awake and OnEnable ran inside SetActive, while Start waited for the first frame.
  EXPECT_EQ(journal[2], "c.Start");

  journal.clear();
  parent->SetActive(false);
  // The child is already inactive through its parent, so this runs no hook. It does set the
  // child's own flag, which keeps it off when the parent comes back.
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"})) << "own activity holds against the parent's";
}

TEST_F(RuntimeTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
  Node* node = Node::Create("doomed");
  Ref<Recorder> recorder = node->AddComponent<Recorder>();
  Ref<Node> ref = node;
  Destroy(node);
  // Asking twice must not run the hooks twice; the counts of 1 at the end check that.
  Destroy(node);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_TRUE(node->IsBeingDestroyed());
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(recorder);
  // An emptied Ref throws on use instead of reaching a component that is gone. The plain pointer
  // `node` has no such guard and must not be used after the frame.
  EXPECT_THROW(recorder->Tick(), std::logic_error);
  EXPECT_EQ(std::ranges::count(journal, "r.OnDestroy"), 1);
  EXPECT_EQ(std::ranges::count(journal, "r.OnDisable"), 1);
}

TEST_F(RuntimeTest, FrameRunsItsPartsInOrder) {
  Recorder* recorder = Node::Create("n")->AddComponent<Recorder>();
  runtime.Hook(Phase::Input, recorder, [](float) { journal.push_back("Input"); });
  runtime.Hook(Phase::Tweens, recorder, [](float) { journal.push_back("Tweens"); });
  runtime.Hook(Phase::Animate, recorder, [](float) { journal.push_back("Animate"); });
  runtime.Hook(Phase::Draw, recorder, [](float) { journal.push_back("Draw"); });
  runtime.Hook(Phase::EndOfFrame, recorder, [](float) { journal.push_back("EndOfFrame"); });
  // A first frame gets Start out of the way, so the journal below holds one ordinary frame.
  Frames(1);
  journal.clear();
  runtime.Delay(recorder, 0, 0, [] { journal.push_back("Delayed"); });
  // The lambda is a temporary and dies after this statement while its routine lives on. It must
  // capture nothing, and the journal it writes to is global.
  recorder->StartRoutine([]() -> Routine {
    co_await NextFrame();
    journal.push_back("Routine");
    co_await EndOfFrame();
    journal.push_back("AfterDrawing");
  }());
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Input", "r.Update", "Delayed", "Tweens", "Routine", "Animate",
                                               "r.LateUpdate", "Draw", "AfterDrawing", "EndOfFrame"}));
}

TEST_F(RuntimeTest, RoutinesRunAtOnceNestAndStopWithTheirNode) {
  Node* node = Node::Create("n");
  auto* recorder = node->AddComponent<Recorder>();
  recorder->StartRoutine("Blink");
  EXPECT_EQ(journal.back(), "r.Blink 1") << "runs at once to its first wait";
  Frames(1);
  EXPECT_EQ(std::ranges::count(journal, "r.Blink 2"), 1);
  // The wait began in the frame before, so 0.4 s have passed here. Two more frames make 0.6 s,
  // which clears 0.5 s without depending on rounding.
  Frames(4);
  EXPECT_EQ(std::ranges::count(journal, "r.Inner"), 0) << "waits half a second of game time";
  Frames(2);
  EXPECT_EQ(std::ranges::count(journal, "r.Blink 3"), 1);

  journal.clear();
  recorder->StartRoutine(recorder->Blink(), "blink");
  Frames(1);
  // The routine is inside Inner's wait at this point. Turning the node on again must not revive
  // it, and 10 frames would be ample time for it to finish.
  node->SetActive(false);
  node->SetActive(true);
  Frames(10);
  EXPECT_EQ(std::ranges::count(journal, "r.Inner"), 0) << "deactivation stops it";

  node->SetActive(false);
  // Calling Blink() writes nothing by itself, as the body runs once StartRoutine accepts it. The
  // single "Blink 1" is the one from the start before.
  recorder->StartRoutine(recorder->Blink(), "blink");
  EXPECT_EQ(std::ranges::count(journal, "r.Blink 1"), 1) << "refused on an inactive node";
}

TEST_F(RuntimeTest, DelayedCallsRunOnInactiveNodesAndFollowTheTimeScale) {
  Node* node = Node::Create("n");
  auto* recorder = node->AddComponent<Recorder>();
  // Due at 0.25 s and then at 0.75 s. Three frames reach 0.3 s for the first call; ten frames at
  // time scale 0 add nothing; five more reach 0.8 s for the second.
  recorder->InvokeRepeating("Tick", 0.25f, 0.5f);
  node->SetActive(false);
  EXPECT_TRUE(recorder->IsInvoking("Tick"));
  Frames(3);
  EXPECT_EQ(std::ranges::count(journal, "r.Tick"), 1);
  runtime.timeScale = 0;
  Frames(10);
  EXPECT_EQ(std::ranges::count(journal, "r.Tick"), 1);
  runtime.timeScale = 1;
  Frames(5);
  EXPECT_EQ(std::ranges::count(journal, "r.Tick"), 2);
  recorder->CancelInvoke("Tick");
  EXPECT_FALSE(recorder->IsInvoking("Tick"));

  const int id = runtime.Delay(recorder, 0, 0, [] { journal.push_back("zero"); });
  EXPECT_TRUE(runtime.IsDelayed(id)) << "a delay of 0 is still deferred";
  // Destruction waits for the end of the frame, after the delayed calls, so the pending call still
  // runs once.
  Destroy(node);
  Frames(2);
  EXPECT_EQ(std::ranges::count(journal, "zero"), 1);
  EXPECT_FALSE(runtime.IsDelayed(id));
}

TEST_F(RuntimeTest, MethodsAndFieldsByName) {
  Node* node = Node::Create("n");
  auto* recorder = node->AddComponent<Recorder>();
  const TypeInfo& type = Recorder::StaticType();
  ASSERT_EQ(TypeInfo::Find("Recorder"), &type);
  // Writes the label through reflection. The "x" in front of the later entries shows that the
  // value reached the real field.
  ParseField(*type.FindField("label")->type, type.FindField("label")->address(static_cast<Object*>(recorder)), "x");
  node->SendMessage("Say", "hello");
  // The argument travels as text and is turned into the int that Count takes.
  node->SendMessage("Count", "3");
  // An unknown method is passed over without an entry, so the last two entries are still those of
  // Say and Count.
  node->SendMessage("Missing");
  EXPECT_EQ(journal[journal.size() - 2], "x.Say hello");
  EXPECT_EQ(journal.back(), "x.Count 3");
  EXPECT_EQ(node->AddComponent("NoSuchType"), nullptr);
  EXPECT_NE(dynamic_cast<Recorder*>(node->AddComponent("Recorder")), nullptr);
}

TEST_F(RuntimeTest, TreeAndTransform) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  Node* c = Node::Create("c", b);
  a->SetLocalPosition({1, 0, 0});
  a->SetLocalEulerAngles({0, 90, 0});
  b->SetLocalPosition({0, 0, 2});
  // The yaw of 90 degrees turns b's offset (0, 0, 2) into (2, 0, 0), and a's position (1, 0, 0) is
  // added to it.
  EXPECT_NEAR(glm::distance(b->Position(), Vec3(3, 0, 0)), 0, 1e-5) << "positive yaw turns +z towards +x";
  EXPECT_EQ(a->Find("b/c"), c);
  EXPECT_EQ(a->FindDeep("c"), c);
  EXPECT_EQ(Node::FindGlobal("c"), c);
  const Vec3 before = c->Position();
  c->SetParent(nullptr);
  EXPECT_NEAR(glm::distance(c->Position(), before), 0, 1e-5) << "keeps its place in the world";
  Node* d = Node::Create("d", a);
  // b already belongs to a, so this only moves it behind d: the order b, d becomes d, b.
  b->SetParent(a);
  EXPECT_EQ(a->Child(0), d) << "re-parenting appends last";
  EXPECT_EQ(b->SiblingIndex(), 1);
  EXPECT_THROW(a->Child(5), std::out_of_range);
  EXPECT_THROW(b->SetParent(b), std::logic_error);
}

}  // namespace
}  // namespace zenth
