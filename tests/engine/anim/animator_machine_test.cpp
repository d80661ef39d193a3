/*
 * Drives an animation state machine without a scene and checks its current state, the clip events
 * it raises and the poses it gives. A fixture parses one graph and makes the clips; the tests set
 * parameters, advance time through a helper that returns the raised events as strings, and compare
 * the list. Parameters and state carry over between the steps of a test, so their order matters.
 * The tests at the end cover clip sampling and blending, events read from JSON, and the messages
 * for broken graphs.
 */
#include "engine/anim/animator_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"

namespace zenth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Clips of one second unless named otherwise; "walk" loops.
constexpr std::string_view kGraph = R"(
<Animator default="idle">
  <Bool name="IsMove"/>
  <Float name="Speed" value="1"/>
  <Int name="Combo"/>
  <Trigger name="AttackTrigger"/>
  <Trigger name="CancelTrigger"/>
  <Trigger name="DeadTrigger"/>
  <Trigger name="NextTrigger"/>
  <State name="idle" clip="idle" loop="true"/>
  <State name="walk" clip="walk" loop="true"/>
  <State name="attack" clip="attack"/>
  <State name="recover" clip="recover" speed="2"/>
  <State name="chain" clip="chain"/>
  <State name="dead" clip="dead"/>
  <Transition from="idle" to="walk" when="IsMove, Speed > 0.5" duration="0.2"/>
  <Transition from="walk" to="idle" when="!IsMove" duration="0.2"/>
  <Transition from="idle" to="attack" when="AttackTrigger"/>
  <Transition from="walk" to="attack" when="AttackTrigger" duration="0.1"/>
  <Transition from="attack" to="idle" when="CancelTrigger" duration="0.5"/>
  <Transition from="attack" to="recover" exit="1"/>
  <Transition from="recover" to="chain" when="NextTrigger, Combo == 2"/>
  <Transition from="recover" to="idle" exit="1" duration="0.1"/>
  <Transition from="chain" to="idle" exit="0.5"/>
  <Transition from="Any" to="dead" when="DeadTrigger" duration="0.1"/>
</Animator>)";

// The arm's x runs in a straight line from 0 to the clip's length, so x equals the clip time in
// seconds and a pose test can read the time off it.
AnimationClip MakeClip(std::string name, std::vector<ClipEvent> events, float length = 1) {
  AnimationClip clip{std::move(name), length};
  clip.tracks.push_back({.node = "arm", .times = {0, length}, .values = {{0, 0, 0, 0}, {length, 0, 0, 0}}});
  clip.events = std::move(events);
  clip.Finish();
  return clip;
}

class Animator : public testing::Test {
 protected:
  Animator() {
    Add(MakeClip("idle", {}));
    Add(MakeClip("dead", {{0, "deadStart"}}));
    Add(MakeClip("walk", {{0.5f, "Step", "left"}, {1, "Step", "right"}}));
    Add(MakeClip("attack", {{0, "Swing"}, {0.3f, "Hit", "1"}, {0.8f, "Late"}, {1, "AttackEnd"}}));
    Add(MakeClip("recover", {{0.5f, "Recovered"}}));
    Add(MakeClip("chain", {{0.2f, "ChainHit"}, {0.7f, "ChainLate"}}));
    graph = std::make_shared<AnimatorGraph>(AnimatorGraph::Parse(XmlElement::Parse(kGraph, "test.xml")));
    // The lookup returns pointers into the map, or null for a name it lacks. Map elements keep
    // their address while others are added, so a later Add leaves such a pointer valid.
    machine.emplace(graph, [this](std::string_view name) -> const AnimationClip* {
      auto found = clips.find(std::string(name));
      return found == clips.end() ? nullptr : &found->second;
    });
  }

  void Add(AnimationClip clip) { clips[clip.name] = std::move(clip); }

  /// Advances and gives the events raised, as "Function(parameter)".
  std::vector<std::string> Run(float seconds, int frames = 1) {
    std::vector<std::string> raised;
    for (int i = 0; i < frames; ++i) {
      machine->Update(seconds, [&](const ClipEvent& event) {
        // Recorded before the handler runs, so an event whose handler changes the state or the
        // speed is still in the list.
        raised.push_back(event.parameter.empty() ? event.function : event.function + "(" + event.parameter + ")");
        if (onEvent) onEvent(event);
      });
    }
    return raised;
  }

  std::map<std::string, AnimationClip> clips;
  std::shared_ptr<AnimatorGraph> graph;
  std::optional<AnimatorMachine> machine;
  std::function<void(const ClipEvent&)> onEvent;
};

TEST_F(Animator, EventsFireOnceEachEvenInALongFrame) {
  EXPECT_THAT(Run(0.01f), IsEmpty());
  // The attack takes 1 s and the recovery 0.5 s, as its one-second clip plays at speed 2, so idle
  // is reached after 1.5 of the 5 s. Nothing sets NextTrigger, so recover leaves by its exit time
  // and not to the chain.
  machine->SetTrigger("AttackTrigger");
  // One frame of five seconds runs the attack, its recovery and the way back to idle, in order.
  EXPECT_THAT(Run(5), ElementsAre("Swing", "Hit(1)", "Late", "AttackEnd", "Recovered"));
  EXPECT_TRUE(machine->IsInState("idle"));
  EXPECT_THAT(Run(0.5f, 4), IsEmpty());

  machine->SetTrigger("AttackTrigger");
  EXPECT_THAT(Run(0.1f, 20), ElementsAre("Swing", "Hit(1)", "Late", "AttackEnd", "Recovered"));
}

TEST_F(Animator, LoopingClipsRaiseTheirEventsOncePerPass) {
  // Speed is 1 from the graph, so IsMove alone opens the way to walk. Walk's time starts with the
  // fade: after 0.4 s it has not yet reached the step at 0.5.
  machine->SetBool("IsMove", true);
  EXPECT_THAT(Run(0.1f, 4), IsEmpty());
  EXPECT_TRUE(machine->IsInState("walk"));
  EXPECT_THAT(Run(0.1f, 5), ElementsAre("Step(left)"));
  // From 0.9 the clip runs to 2.9, passing 1, 1.5, 2 and 2.5. The event at the clip's very end
  // belongs to the pass that ends, and is not raised again as the next one starts.
  EXPECT_THAT(Run(2), ElementsAre("Step(right)", "Step(left)", "Step(right)", "Step(left)"));
}

TEST_F(Animator, ALeftClipRaisesNothingMore) {
  machine->SetTrigger("AttackTrigger");
  EXPECT_THAT(Run(0.5f), ElementsAre("Swing", "Hit(1)"));
  // Cancelled with a half-second fade: the attack still shows, but its late events are gone.
  machine->SetTrigger("CancelTrigger");
  EXPECT_THAT(Run(0.1f, 10), IsEmpty());
  EXPECT_TRUE(machine->IsInState("idle"));

  // An event that sets a parameter lets the transitions look at once; the chain is left at exit time in the middle
  // of the frame, and what lies past its exit is not raised.
  machine->SetTrigger("AttackTrigger");
  // Combo alone moves nothing. Once the handler sets NextTrigger, both conditions of recover to
  // chain hold, so recover is left at its event, at 0.5, and not at its end. The chain exits at
  // 0.5, between ChainHit at 0.2 and ChainLate at 0.7.
  machine->SetInt("Combo", 2);
  onEvent = [&](const ClipEvent& event) {
    if (event.function == "Recovered") machine->SetTrigger("NextTrigger");
  };
  EXPECT_THAT(Run(3), ElementsAre("Swing", "Hit(1)", "Late", "AttackEnd", "Recovered", "ChainHit"));

  // An event whose handler plays another state ends the clip's events at once.
  machine->SetTrigger("AttackTrigger");
  onEvent = [&](const ClipEvent& event) {
    if (event.function == "Hit") machine->Play("idle");
  };
  EXPECT_THAT(Run(2), ElementsAre("Swing", "Hit(1)"));
  EXPECT_TRUE(machine->IsInState("idle"));
}

TEST_F(Animator, TriggersStayLatchedUntilATransitionUsesThem) {
  // Nothing in "dead" uses the attack trigger: it waits, and is not lost.
  machine->SetTrigger("DeadTrigger");
  // Both triggers could lead out of idle; the transition from Any wins, and uses up its own
  // trigger but not the other.
  machine->SetTrigger("AttackTrigger");
  Run(0.1f, 5);
  EXPECT_TRUE(machine->IsInState("dead"));
  EXPECT_FALSE(machine->IsTriggerSet("DeadTrigger"));
  EXPECT_TRUE(machine->IsTriggerSet("AttackTrigger"));
  machine->Play("idle");
  Run(0.1f);
  EXPECT_TRUE(machine->IsInState("attack"));
  EXPECT_FALSE(machine->IsTriggerSet("AttackTrigger"));

  // A trigger that is reset before its state comes no longer fires; a condition that fails keeps it.
  machine->SetTrigger("NextTrigger");
  machine->ResetTrigger("NextTrigger");
  machine->SetTrigger("CancelTrigger");
  machine->ResetTrigger("CancelTrigger");
  // With 0.1 s of the attack done, 0.9 s finish it and the last 0.1 s brings recover to 0.2 at its
  // speed of 2. Had CancelTrigger stayed set, the attack would have gone to idle.
  Run(1);
  EXPECT_TRUE(machine->IsInState("recover"));
  machine->SetTrigger("NextTrigger");  // Combo is 0
  // The remaining 0.8 of recover takes 0.4 s. It leaves by its exit time, and NextTrigger stays
  // set because the test on Combo failed.
  Run(0.6f);
  EXPECT_TRUE(machine->IsInState("idle"));
  EXPECT_TRUE(machine->IsTriggerSet("NextTrigger"));

  // Unknown names are tolerated.
  machine->SetTrigger("NoSuchTrigger");
  machine->SetBool("Combo", true);
  EXPECT_FALSE(machine->GetBool("NoSuchBool"));
}

TEST_F(Animator, AnyStateTransitionsInterruptEvenAFade) {
  machine->SetBool("IsMove", true);
  Run(0.1f);
  ASSERT_TRUE(machine->InTransition());
  machine->SetTrigger("DeadTrigger");
  EXPECT_THAT(Run(0.01f), ElementsAre("deadStart"));
  EXPECT_TRUE(machine->IsInState("dead"));
  // Not into itself again.
  machine->SetTrigger("DeadTrigger");
  EXPECT_THAT(Run(0.5f), IsEmpty());
  EXPECT_TRUE(machine->IsTriggerSet("DeadTrigger"));
}

TEST_F(Animator, SpeedZeroFreezesTimeTransitionsAndEvents) {
  machine->SetTrigger("AttackTrigger");
  Run(0.2f);
  machine->speed = 0;
  // This would open the way from attack to idle, but at speed 0 no transition is taken, even over
  // five seconds.
  machine->SetTrigger("CancelTrigger");
  EXPECT_THAT(Run(1, 5), IsEmpty());
  EXPECT_TRUE(machine->IsInState("attack"));
  EXPECT_FLOAT_EQ(machine->NormalizedTime(), 0.2f);

  // A handler that pauses stops the rest of the frame.
  machine->ResetTrigger("CancelTrigger");
  machine->speed = 1;
  onEvent = [&](const ClipEvent& event) {
    if (event.function == "Hit") machine->speed = 0;
  };
  EXPECT_THAT(Run(2), ElementsAre("Hit(1)"));
  EXPECT_FLOAT_EQ(machine->NormalizedTime(), 0.3f);
  onEvent = nullptr;
  machine->speed = 0.5f;
  // At half speed 1.2 s add 0.6, from 0.3 to 0.9: past Late at 0.8, short of AttackEnd at 1, and
  // Hit at 0.3 is not repeated.
  EXPECT_THAT(Run(1.2f), ElementsAre("Late"));
  EXPECT_FLOAT_EQ(machine->NormalizedTime(), 0.9f);
}

TEST_F(Animator, CrossFadesBlendThePoses) {
  Add(MakeClip("idle", {}, 2));  // idle moves the arm from 0 to 2 in two seconds; walk from 0 to 1 in one
  machine.emplace(graph, [this](std::string_view name) { return &clips.at(std::string(name)); });
  Run(1);
  EXPECT_FLOAT_EQ(machine->Evaluate().at(0).translation->x, 1);
  machine->SetBool("IsMove", true);
  Run(0.1f);  // halfway through the fade: idle at 1.1, walk at 0.1
  const Pose pose = machine->Evaluate();
  ASSERT_EQ(pose.size(), 1u);
  EXPECT_EQ(pose[0].node, "arm");
  // Both clips at half weight: 0.5 * 1.1 + 0.5 * 0.1 = 0.6.
  EXPECT_NEAR(pose[0].translation->x, 0.6f, 1e-5f);
  Run(0.1f);
  EXPECT_FALSE(machine->InTransition());
  EXPECT_NEAR(machine->Evaluate()[0].translation->x, 0.2f, 1e-5f);
}

TEST(AnimationClip, SamplesKeysAndBlendsChannels) {
  Track turn{.node = "head", .path = TrackPath::Rotation, .times = {1, 2}};
  for (const Quat& q : {Euler(0, 0, 0), Euler(0, 90, 0)}) turn.values.push_back({q.x, q.y, q.z, q.w});
  Track step{
      .node = "foot", .interpolation = Interpolation::Step, .times = {0, 1}, .values = {{1, 0, 0, 0}, {2, 0, 0, 0}}};
  // Length 0 lets Finish take it from the last key, at 2.
  AnimationClip clip{"look", 0, {turn, step}};
  clip.Finish();
  EXPECT_EQ(clip.length, 2);
  Pose pose = SampleClip(clip, 1.5f);
  ASSERT_EQ(pose.size(), 2u);
  // The pose lists foot before head, though the tracks came in the other order. Foot's step track
  // holds its key at 1 with no blending; head is halfway between its keys, so 90 degrees give 45.
  EXPECT_EQ(pose[0].node, "foot");
  EXPECT_EQ(pose[0].translation->x, 2);
  EXPECT_FALSE(pose[0].rotation);
  EXPECT_NEAR(EulerAngles(*pose[1].rotation).y, 45, 1e-3f);
  // Before a track's first key, here at 1, that key's value holds.
  EXPECT_NEAR(EulerAngles(*SampleClip(clip, 0).at(1).rotation).y, 0, 1e-3f);

  Pose other = {{.node = "foot", .translation = Vec3(4, 0, 0), .scale = Vec3(2)}};
  // Foot's translation is in both poses: 2 * 0.75 + 4 * 0.25 = 2.5. A channel found in one pose
  // alone stays as it is, whatever the weight: the scale of 2 and head's rotation.
  Pose blend = BlendPoses(pose, other, 0.25f);
  EXPECT_EQ(blend[0].translation->x, 2.5f);
  EXPECT_EQ(*blend[0].scale, Vec3(2));
  EXPECT_TRUE(blend[1].rotation);
}

TEST(AnimationClip, ReadsEventsFromExtras) {
  // A number as parameter becomes its text, 2 giving "2", and keys beside "events" are ignored.
  EXPECT_THAT(
      ParseClipEvents(R"({"events":[{"time":0.3,"function":"OnAttack","parameter":"1"},)"
                      R"({"time":0.5,"function":"Step","parameter":2},{"time":1,"function":"End"}],"other":1})"),
      ElementsAre(testing::Field(&ClipEvent::parameter, "1"), testing::Field(&ClipEvent::parameter, "2"),
                  testing::Field(&ClipEvent::function, "End")));
  EXPECT_THAT(ParseClipEvents(R"({"author":"me"})"), IsEmpty());
  for (const char* bad : {"[", R"({"events":{}})", R"({"events":[{"time":"x","function":"F"}]})"}) {
    EXPECT_THROW(ParseClipEvents(bad), ContentError) << bad;
  }
}

TEST(AnimatorGraph, NamesTheLineOfAMistake) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(<State name="a"/><Transition from="a" to="b"/>)", "no state \"b\""},
      {R"(<State name="a"/><Transition from="a" to="a" when="Missing"/>)", "no parameter \"Missing\""},
      {R"(<Float name="f"/><State name="a"/><Transition from="a" to="a" when="f"/>)", "cannot be tested"},
      {R"(<Bool name="b"/><State name="a"/><Transition from="a" to="a" when="b > 1"/>)", "no number to compare"},
      {R"(<State name="a"/><Transition from="Any" to="a"/>)", "needs a condition"},
      {R"(<State name="a"/><Blend name="x"/>)", "unknown element"},
      {R"(<Int name="i"/>)", "needs a state"},
  };
  for (const auto& [body, message] : cases) {
    try {
      AnimatorGraph::Parse(XmlElement::Parse("<Animator>\n" + body + "</Animator>", "graph.xml"));
      // Reached when a faulty graph parses without an error; the failure is noted and the loop
      // goes on to the next case.
      ADD_FAILURE() << body;
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("graph.xml:")) << body;
      EXPECT_THAT(error.what(), HasSubstr(message)) << body;
    }
  }
}

}  // namespace
}  // namespace zenth
