/*
 * Runs the animator as a scene component: a clip moves a node below it, and its events call
 * methods of a component beside it by name. The fixture builds a small mecha with an idle and a
 * quarter-second attack; its tests step the runtime frame by frame and compare a global list of
 * calls. The last test loads its graphs from mounted files instead, through a template and a
 * controller path.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global, as the receiver is called through the scene; the fixture's constructor empties it for
// the next test.
std::vector<std::string> calls;

/// Receives the clip events, as a mecha's event forwarder does.
class Receiver : public Component {
 public:
  // The clip event carries its parameter as text; the call by name turns "1" into the int 1.
  void Attack(int index) { calls.push_back("Attack " + std::to_string(index)); }
  void AttackEnd() {
    calls.push_back("AttackEnd");
    // Set from inside the event at the attack's end, 0.25, where the exit to hold is due too. The
    // trigger has to win for the mecha to come back to idle.
    node()->GetComponent<Animator>()->SetTrigger("IdleTrigger");
  }
  REFLECT(Receiver, Component, METHODS(Attack, AttackEnd));
};

constexpr std::string_view kGraph = R"(
<Animator>
  <Trigger name="AttackTrigger"/>
  <Trigger name="IdleTrigger"/>
  <State name="idle" clip="idle" loop="true"/>
  <State name="attack" clip="attack"/>
  <State name="hold" clip="idle" loop="true"/>
  <Transition from="idle" to="attack" when="AttackTrigger"/>
  <Transition from="attack" to="idle" when="IdleTrigger" duration="0.05"/>
  <Transition from="attack" to="hold" exit="1"/>
</Animator>)";

class AnimatorInScene : public testing::Test {
 protected:
  AnimatorInScene() {
    calls.clear();
    mecha = Node::Create("mecha");
    arm = Node::Create("arm", Node::Create("body", mecha));
    mecha->AddComponent<Receiver>();
    animator = mecha->AddComponent<Animator>();
    animator->SetGraph(std::make_shared<AnimatorGraph>(AnimatorGraph::Parse(XmlElement::Parse(kGraph, "mecha.xml"))));
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    // The track names arm alone, although arm hangs below body, so the search must go deeper than
    // the direct children.
    idle->tracks.push_back({.node = "arm", .times = {0, 1}, .values = {{0, 0, 0, 0}, {0, 1, 0, 0}}});
    idle->Finish();
    auto attack = std::make_shared<AnimationClip>();
    attack->name = "attack";
    // Without tracks there is no last key to take a length from.
    attack->length = 0.25f;
    attack->events = {{0.1f, "Attack", "1"}, {0.15f, "Attack", "2"}, {0.25f, "AttackEnd"}};
    attack->Finish();
    animator->AddClip(idle);
    animator->AddClip(attack);
  }

  void Frames(int count, double seconds = 1 / 30.) {
    for (int i = 0; i < count; ++i) runtime.Frame(seconds, false);
  }

  Runtime runtime;
  Node* mecha;
  Node* arm;
  Animator* animator;
};

TEST_F(AnimatorInScene, MovesBonesAndCallsTheComponentsOncePerEvent) {
  Frames(15);
  // 15 frames of 1/30 s are 0.5 s; the tolerance is less than the 0.033 of a single frame.
  EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 0.01f);

  // By name, as the game's animator managers call it; one long frame passes every event of the attack.
  CallMethod(*animator, "SetTrigger", "AttackTrigger");
  Frames(1, 0.3);
  EXPECT_THAT(calls, ElementsAre("Attack 1", "Attack 2", "AttackEnd"));
  EXPECT_TRUE(animator->IsInState("idle"));  // the end event's trigger was taken at once
  Frames(30);
  EXPECT_THAT(calls, ElementsAre("Attack 1", "Attack 2", "AttackEnd"));
}

TEST_F(AnimatorInScene, SpeedZeroAndTimeScaleFreezeEvents) {
  animator->SetTrigger("AttackTrigger");
  Frames(4);  // 0.13 s: past the first hit
  EXPECT_THAT(calls, ElementsAre("Attack 1"));
  animator->SetSpeed(0);
  Frames(30);
  EXPECT_THAT(calls, ElementsAre("Attack 1"));
  animator->SetSpeed(1);
  runtime.timeScale = 0;
  Frames(30);
  EXPECT_THAT(calls, ElementsAre("Attack 1"));
  runtime.timeScale = 1;
  // Six more frames go from 0.13 s to 0.33 s, past the hit at 0.15 and the end at 0.25.
  Frames(6);
  EXPECT_THAT(calls, ElementsAre("Attack 1", "Attack 2", "AttackEnd"));
}

TEST_F(AnimatorInScene, AnInactiveNodeNeitherPlaysNorForgetsItsTriggers) {
  mecha->SetActive(false);
  animator->SetTrigger("AttackTrigger");
  Frames(30);
  EXPECT_THAT(calls, IsEmpty());
  mecha->SetActive(true);
  // The 0.33 s cover the whole attack, started by the trigger that was set while the node was
  // inactive.
  Frames(10);
  EXPECT_THAT(calls, ElementsAre("Attack 1", "Attack 2", "AttackEnd"));
}

TEST(AnimatorAsset, TemplatesNameTheGraphAndBadGraphsAreReported) {
  const Path folder = std::filesystem::temp_directory_path() / fmt::format("animator-test-{}", getpid());
  Assets::Mount(folder);
  WriteFileSafely(folder / "Animators/Probe.xml", kGraph);
  WriteFileSafely(folder / "Animators/Broken.xml", "<Animator><State/></Animator>");
  Runtime runtime;
  Node* probe =
      Templates::Build(XmlElement::Parse(R"(<Animator name="probe" controller="Animators/Probe"/>)", "p.xml"));
  auto* animator = probe->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  // The graph names no default, so its first state is the start.
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetTrigger("AttackTrigger");
  // This node has no receiver, so nothing sets IdleTrigger and the exit time leads to hold.
  runtime.Frame(0.1, false);
  // The model gave no clips: the attack is over as soon as it starts.
  EXPECT_EQ(animator->CurrentState(), "hold");

  animator->controller = "Animators/Broken";
  // Without a graph handed to it the animator goes by its controller path; the broken file leaves
  // it with no state and one fault that names file and line.
  animator->SetGraph(nullptr);
  EXPECT_EQ(animator->CurrentState(), "");
  const std::vector<std::string> faults = Log::TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults[0], testing::HasSubstr("Animators/Broken.xml:1"));
  Assets::Unmount(folder);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zenth
