/*
 * Drives tweens and sequences with frames of a chosen length and compares node values, callback
 * order and the number of live tweens with results worked out by hand. The fixture owns a runtime
 * and one node; a test starts tweens on them, steps time with Frames and then looks at the
 * outcome. No real time passes, so the numbers follow from the frame count alone. Linear easing is
 * set wherever a halfway value should be easy to work out.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {
namespace {

TEST(EaseTest, EndsAndMiddles) {
  struct Case {
    Ease ease;
    float middle;
  };
  // At the midpoint each In ease and its Out partner add up to 1, as 0.25 and 0.75 do for Quad,
  // and each InOut ease gives 0.5. A new trio can be checked the same way.
  const Case cases[] = {
      {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
      {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},
      {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},   {Ease::InOutCirc, 0.5f},
      {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
      {Ease::OutElastic, 1.015625f}, {Ease::InElastic, -0.015625f}, {Ease::InOutElastic, 0.5f},
      {Ease::Flash, 0.7071068f},
  };
  for (const Case& c : cases) {
    // Comparing with 0 by EXPECT_FLOAT_EQ leaves practically no tolerance, so an ease has to start
    // at 0 itself; only the middle value is given 1e-5 of room.
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0) << EnumName(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-5f) << EnumName(c.ease);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1) << EnumName(c.ease);
  }
  // The third argument depends on the ease: a number of flashes here, the amount of overshoot for
  // OutBack below.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1, 2), 0, 1e-6f) << "an even number of flashes ends where it began";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.5f, 3), Evaluate(Ease::OutBack, 0.5f)) << "more overshoot";
}

class TweenTest : public testing::Test {
 protected:
  /// Frames of 0.1 s of real time.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) runtime.Frame(seconds, false);
  }
  // Members are initialised in the order they are declared, so the runtime has to stay above the
  // node, whose creation comes second.
  Runtime runtime;
  Node* node = Node::Create("box");
};

TEST_F(TweenTest, MovesInGameTimeFromTheValueFoundAfterTheDelay) {
  Tween::LocalMove(node, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(2);
  // Moves the node while the tween still waits. The start value is read when the 0.5 s are over,
  // so the path runs from 2 to 10 and its middle is 6.
  node->SetLocalPosition({2, 0, 0});
  Frames(3);
  EXPECT_NEAR(node->LocalPosition().x, 2, 1e-4f) << "still waiting";
  Frames(5);
  EXPECT_NEAR(node->LocalPosition().x, 6, 1e-4f) << "halfway from where it was when the delay ended";

  runtime.timeScale = 0.5f;
  // Two frames of 0.1 s at half speed are 0.1 s of game time, a tenth of the way from 2 to 10: 6 +
  // 0.8.
  Frames(2);
  EXPECT_NEAR(node->LocalPosition().x, 6.8f, 1e-4f) << "the time scale slows it";
  node->SetActive(false);
  Tween unscaled = Tween::LocalMoveY(node, 4, 1).SetEase(Ease::Linear).SetUnscaled();
  Frames(5);
  EXPECT_NEAR(node->LocalPosition().y, 2, 1e-4f) << "unscaled, and on an inactive node";
  // The first move has 0.4 s of game time left, which takes 8 frames at half speed, and the
  // unscaled one needs 5 more. Both finish although the node is inactive.
  Frames(20);
  EXPECT_EQ(node->LocalPosition(), Vec3(10, 4, 0));
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, FromTweensStartAtOnceAndEndAtTheCurrentValue) {
  Node* other = Node::Create("other");
  other->SetLocalPosition({1, 0, 0});
  node->SetLocalPosition({1, 1, 1});
  node->SetLocalScale(2);
  // From without an argument swaps the ends: the tween starts at the given value and goes to the
  // one the node has now. With an argument, as in the next line, the given value stays the end, so
  // the scale goes from 0 to 1 and the present 2 is dropped.
  Tween::LocalMove(node, {0, 5, 0}, 1).From();
  Tween::Scale(node, 1, 1).From(Vec3(0));
  // The start is the present value plus the offset, 1 + 3 = 4, and the end is 1. SetRelative
  // stands before From because From moves the node at once.
  Tween::LocalMoveX(other, 3, 1).SetRelative().From();
  EXPECT_EQ(node->LocalPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(0));
  EXPECT_EQ(other->LocalPosition().x, 4) << "a relative from starts at an offset";
  Frames(4);
  // No ease was set, so this also fixes OutQuad as the default: 0.64 of the way at 0.4 s, which
  // gives 4 - 1.92 = 2.08.
  EXPECT_NEAR(other->LocalPosition().x, 4 - 3 * Evaluate(Ease::OutQuad, 0.4f), 1e-4f);
  Frames(7);
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 1, 1));
  EXPECT_EQ(node->LocalScale(), Vec3(1)) << "from an explicit start to the given end";
  EXPECT_EQ(other->LocalPosition().x, 1);
}

TEST_F(TweenTest, OtherKindsEndExactly) {
  Node* other = Node::Create("other");
  other->SetLocalPosition({3, 0, 0});
  // From 350 to 10 degrees is 20 the short way and 340 the long way. Halfway that is 0 against
  // 180, and std::remainder makes 0 and 360 count as the same angle.
  node->SetLocalEulerAngles({0, 350, 0});
  Tween::LocalRotate(node, {0, 10, 0}, 1).SetEase(Ease::Linear);
  Tween::PunchScale(other, Vec3(0.5f), 1);
  // Two hops share one second, so the node touches down at 0.5 s and is in its second hop at 0.8
  // s.
  Tween::Jump(other, {0, 0, 4}, 2, 2, 1);
  float shown = 0;
  int counted = -1;
  Tween::Value(node, 0.f, 8.f, 1, [&](float v) { shown = v; }).SetEase(Ease::Linear);
  // The int arguments choose whole-number steps; with 0.f and 8.f the line above gets floats.
  Tween::Value(node, 0, 3, 1, [&](int v) { counted = v; }).SetEase(Ease::Linear);
  Vec4 color{1, 1, 1, 1};
  // The first function reads the start value and the second stores each new one; no node property
  // is involved.
  Tween::To(
      node, std::function<Vec4()>([&] { return color; }), [&](Vec4 c) { color = c; }, Vec4(0, 0, 0, 0), 1);

  Frames(5);
  EXPECT_NEAR(std::remainder(node->LocalEulerAngles().y, 360.f), 0, 1e-3f) << "the shorter way, through 0";
  EXPECT_NEAR(other->Position().y, 0, 1e-4f) << "between two hops";
  EXPECT_NEAR(shown, 4, 1e-5f);
  EXPECT_EQ(counted, 2) << "1.5 rounds to even";
  Frames(3);
  EXPECT_GT(other->Position().y, 0.5f) << "in the air";
  // Makes 1.1 s in all. The spare frame covers rounding in the summed steps of 0.1 s.
  Frames(3);
  EXPECT_NEAR(node->LocalEulerAngles().y, 10, 1e-3f);
  EXPECT_EQ(other->LocalScale(), Vec3(1)) << "a punch comes back";
  EXPECT_EQ(other->Position(), Vec3(0, 0, 4));
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(color, Vec4(0));
}

TEST_F(TweenTest, SequencesPlaceJoinsIntervalsAndCallbacks) {
  std::vector<std::string> said;
  Vec3 scaleAtCall{0};
  Sequence sequence = Sequence::Create(node);
  // The timeline: the move takes 0 to 0.2 and the joined scale 0 to 0.4, so the callback falls at
  // 0.4. The interval lasts until 0.6 and the last move until 0.8. "early" is inserted at 0.1 and
  // so runs first, though it is added last.
  sequence.Append(Tween::LocalMoveX(node, 1, 0.2f).SetEase(Ease::Linear))
      .Join(Tween::Scale(node, 2, 0.4f).SetEase(Ease::Linear))
      .AppendCallback([&] {
        said.push_back("joined");
        scaleAtCall = node->LocalScale();
      })
      .AppendInterval(0.2f)
      .Append(Tween::LocalMoveX(node, 3, 0.2f).SetEase(Ease::Linear).OnComplete([&] { said.push_back("moved"); }))
      .InsertCallback(0.1f, [&] { said.push_back("early"); });
  sequence.OnComplete([&] { said.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.8f);

  Frames(1);
  EXPECT_NEAR(node->LocalPosition().x, 0.5f, 1e-4f);
  // A quarter of the 0.4 s has passed, so the scale is a quarter of the way from 1 to 2.
  EXPECT_NEAR(node->LocalScale().x, 1.25f, 1e-4f) << "joined tweens run together";
  Frames(3);
  EXPECT_EQ(said, (std::vector<std::string>{"early", "joined"}));
  EXPECT_EQ(scaleAtCall, Vec3(2)) << "the callback comes after the joined tweens";
  EXPECT_NEAR(node->LocalPosition().x, 1, 1e-4f) << "the interval holds";
  Frames(2);
  EXPECT_NEAR(node->LocalPosition().x, 1, 1e-4f);
  // At 0.7 s the last move is halfway from 1 to 3.
  Frames(1);
  EXPECT_NEAR(node->LocalPosition().x, 2, 1e-4f) << "the last move starts from where the first ended";
  Frames(5);
  EXPECT_EQ(said, (std::vector<std::string>{"early", "joined", "moved", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LongFramesAndLoopsPassEveryCallbackInOrder) {
  std::vector<std::string> said;
  Sequence sequence = Sequence::Create();
  sequence.AppendCallback([&] { said.push_back("a"); })
      .Append(Tween::LocalMoveX(node, 2, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { said.push_back("b"); })
      .SetLoops(2, LoopType::Restart);
  sequence.OnStepComplete([&] { said.push_back("loop"); }).OnComplete([&] { said.push_back("done"); });
  // One pass lasts 0.5 s and the frames 0.3 s, so the second frame crosses the loop's end at 0.6
  // s. It has to run "b", go back to the start, run "a" again and move on by 0.1 s, to 0.4. The
  // step callback comes after that "a".
  Frames(1, 0.3);
  Frames(1, 0.3);
  EXPECT_NEAR(node->LocalPosition().x, 0.4f, 1e-4f) << "a restart loop goes back to the start value";
  EXPECT_EQ(said, (std::vector<std::string>{"a", "b", "a", "loop"}));
  Frames(2, 0.3);
  EXPECT_EQ(said, (std::vector<std::string>{"a", "b", "a", "loop", "b", "loop", "done"}));
  EXPECT_EQ(node->LocalPosition().x, 2);

  node->SetLocalPosition({0, 0, 0});
  // A loop count of -1 never ends. Out and back take 2 s, so 1.5 s is on the return and 2.5 s on
  // the next way out.
  Tween yoyo = Tween::LocalMoveY(node, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(15);
  EXPECT_NEAR(node->LocalPosition().y, 0.5f, 1e-4f) << "on its way back";
  Frames(10);
  EXPECT_NEAR(node->LocalPosition().y, 0.5f, 1e-4f) << "and out again";
  yoyo.Complete();
  EXPECT_TRUE(yoyo.IsActive()) << "a tween that loops for ever cannot be completed";
}

TEST_F(TweenTest, KilledTweensDoNotCompleteUnlessAsked) {
  int completed = 0, killed = 0;
  // Builds the same move under a new id each time; all of them share the node and the two
  // counters.
  const auto make = [&](std::string id) {
    return Tween::LocalMoveX(node, 10, 1)
        .SetEase(Ease::Linear)
        .SetId(std::move(id))
        .OnComplete([&] { ++completed; })
        .OnKill([&] { ++killed; });
  };
  make("Show");
  Frames(5);
  EXPECT_EQ(Tweens::Kill("Show"), 1);
  Frames(10);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_NEAR(node->LocalPosition().x, 5, 1e-4f) << "left where it was";

  // No frame runs before the kill, so the node is still at 5. Asking for completion puts it at 10
  // and calls OnComplete.
  make("Hide");
  EXPECT_EQ(Tweens::Kill(node, true), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(node->LocalPosition().x, 10) << "completed on the way out";
  EXPECT_EQ(Tweens::Kill("Hide"), 0) << "a second kill finds nothing";

  node->SetLocalPosition({0, 0, 0});
  Tween paused = make("Pause");
  Frames(2);
  // Tweens can be picked by target or by id: paused here through the node, resumed below through
  // "Pause". The three paused frames do not count, so the move is at 0.4 s afterwards.
  EXPECT_EQ(Tweens::Pause(node), 1);
  Frames(3);
  EXPECT_FALSE(paused.IsPlaying());
  EXPECT_NEAR(node->LocalPosition().x, 2, 1e-4f);
  Tweens::Play("Pause");
  Frames(2);
  EXPECT_NEAR(node->LocalPosition().x, 4, 1e-4f);
  Tweens::Complete("Pause");
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(node->LocalPosition().x, 10);
}

TEST_F(TweenTest, CallbacksMayControlTheirOwnTweenAndOthers) {
  Node* other = Node::Create("other");
  int completed = 0, restarts = 0;
  // Completes itself from its step callback; the tween after it in the list still runs this frame.
  Tween self = Tween::LocalMoveX(node, 4, 1).SetId("self").SetEase(Ease::Linear);
  // Completing from the first update skips the remaining 0.9 s, so x is 4 after one frame and not
  // 0.4.
  self.OnUpdate([&] { Tweens::Complete("self"); }).OnComplete([&] {
    ++completed;
    for (int i = 0; i < 64; ++i) Tween::LocalMoveY(other, 1, 0.05f);  // the running list grows under the pass
  });
  Tween::LocalMoveX(other, 1, 1).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(node->LocalPosition().x, 4);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(other->LocalPosition().x, 0.1f, 1e-4f) << "the others were not skipped";

  // Restarts itself from its completion twice, then kills itself with a completion that does nothing more.
  Tween again = Tween::LocalMoveY(node, 1, 0.1f).SetEase(Ease::Linear);
  // The callback keeps its own copy of the handle, and mutable lets it call Restart and Kill on
  // that copy. Completions 1 and 2 restart; the third kills with completion. If that called
  // OnComplete again, the count would pass 3.
  again.OnComplete([&, handle = again]() mutable {
    if (++restarts < 3) {
      handle.Restart();
    } else {
      handle.Kill(true);
    }
  });
  Frames(10);
  EXPECT_EQ(restarts, 3);
  EXPECT_FALSE(again.IsActive());

  // A sequence killed by its own child's callback stops at once.
  bool reached = false;
  Sequence sequence = Sequence::Create();
  // The second callback is due at 0.1 s, the very moment the move completes, so it would run in
  // the same frame if the kill did not take effect at once.
  sequence.Append(Tween::LocalMoveZ(node, 1, 0.1f).OnComplete([&] { sequence.Kill(); })).AppendCallback([&] {
    reached = true;
  });
  Frames(3);
  EXPECT_FALSE(reached);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASetterThatThrowsEndsOnlyItsOwnTween) {
  // An empty reference: using it in the setter throws.
  Ref<Node> empty;
  Tween broken = Tween::To(
      node, std::function<float()>([] { return 0.f; }), [&](float v) { empty->SetLocalScale(v); }, 1.f, 1);
  Tween::LocalMoveX(node, 1, 1).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(node->LocalPosition().x, 0.2f, 1e-4f);
  EXPECT_FALSE(broken.IsActive());
  // Two frames ran but only one fault was logged, so the setter was not called again after it
  // threw.
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(TweenTest, ATweenEndsWithItsTarget) {
  Node* doomed = Node::Create("doomed");
  bool completed = false;
  Tween tween = Tween::LocalMove(doomed, {1, 1, 1}, 0.5f).OnComplete([&] { completed = true; });
  Sequence sequence = Sequence::Create(node);
  // The second scale may start only at 0.5 s, after the place of the child whose target is
  // destroyed at 0.1 s.
  sequence.Append(Tween::Scale(doomed, 3, 0.5f)).Append(Tween::Scale(node, 2, 0.5f));
  Frames(1);
  Destroy(doomed);
  Frames(12);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(node->LocalScale(), Vec3(2)) << "a sequence goes on past a child whose target is gone";
  EXPECT_EQ(Tweens::Count(), 0);

  Tween::LocalMove(node, {5, 5, 5}, 1);
  // The delayed child has no target of its own; it must end because its sequence belongs to the
  // node.
  Sequence::Create(node).Append(Tween::Delayed(nullptr, 1, [] {}));
  Destroy(node);
  Frames(2);
  EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
}  // namespace zenth
