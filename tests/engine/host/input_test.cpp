/*
 * Feeds touches, keys and text to Input between frames and checks what the next BeginFrame makes
 * of them. What is fed in waits until BeginFrame, which sets the state the getters then show until
 * the following frame. A touch shows one phase a frame, so a quick tap is spread over several
 * frames and not lost. The state is static, so the fixture resets it before and after each test.
 */
#include "engine/host/input.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

class InputTest : public testing::Test {
 protected:
  InputTest() { Input::Reset(); }
  ~InputTest() override {
    Input::StopTextInput();
    Input::Reset();
  }
  /// The phases of every touch after the next frame begins.
  static std::vector<TouchPhase> Frame() {
    Input::BeginFrame();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
    return phases;
  }
  using P = TouchPhase;
};

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
  Input::PressTouch(0, {100, 200});
  EXPECT_EQ(Frame(), std::vector{P::Began});
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
  EXPECT_EQ(Frame(), std::vector{P::Stationary});
  // Two moves before one frame count as one: from (100, 200) to (130, 190) the delta is (30, -10).
  Input::MoveTouch(0, {110, 195});
  Input::MoveTouch(0, {130, 190});
  EXPECT_EQ(Frame(), std::vector{P::Moved});
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
  Input::MoveTouch(0, {130, 190});  // no real move
  EXPECT_EQ(Frame(), std::vector{P::Stationary});
  // The place of release counts as a last move: 131 - 130 gives a delta of (1, 0) in the frame
  // that ends the touch.
  Input::ReleaseTouch(0, {131, 190});
  EXPECT_EQ(Frame(), std::vector{P::Ended});
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(1, 0));
  // An ended touch is listed for one frame and then gone, so even index 0 is out of range.
  EXPECT_EQ(Frame(), std::vector<P>{});
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeen) {
  // Down, a move and up all before one frame: the frame sees it begin, the next sees it end where it was let go.
  Input::PressTouch(0, {10, 10});
  // Joins the press, so the touch begins at (12, 10) and not at (10, 10).
  Input::MoveTouch(0, {12, 10});
  Input::ReleaseTouch(0, {15, 10});
  // The same finger lands again before its first touch has been shown to end, so this press has to
  // wait until the third frame.
  Input::PressTouch(0, {50, 50});
  EXPECT_EQ(Frame(), std::vector{P::Began});
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(12, 10));
  EXPECT_EQ(Frame(), std::vector{P::Ended});
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(15, 10));
  EXPECT_EQ(Frame(), std::vector{P::Began});  // the second tap
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(50, 50));
}

TEST_F(InputTest, FingersAreTrackedApartInOrderOfContact) {
  Input::PressTouch(3, {1, 1});
  Frame();
  Input::PressTouch(1, {2, 2});
  Input::MoveTouch(3, {5, 5});
  EXPECT_EQ(Frame(), (std::vector{P::Moved, P::Began}));
  // GetTouch takes a place in the list, not a finger id. Finger 3 touched first and so stays ahead
  // of finger 1.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Input::CancelTouch(3);
  Input::MoveTouch(7, {9, 9});  // never pressed: nothing
  EXPECT_EQ(Frame(), (std::vector{P::Canceled, P::Stationary}));
  EXPECT_EQ(Frame(), std::vector{P::Stationary});
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeysAreHeldPressedAndReleasedByName) {
  // Names match in upper or lower case, and keysDown() gives them in one fixed spelling, in the
  // order pressed.
  Input::PressKey("escape");
  Input::PressKey("a");
  Input::PressKey("backspace");
  Input::BeginFrame();
  EXPECT_EQ(Input::keysDown(), (std::vector<std::string>{"Escape", "A", "Backspace"}));
  EXPECT_TRUE(Input::GetKeyDown("ESCAPE"));
  EXPECT_TRUE(Input::BackPressed());
  EXPECT_TRUE(Input::GetKey("a"));
  Input::PressKey("A");  // a repeat is not a new press
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown("A"));
  EXPECT_TRUE(Input::GetKey("A"));
  Input::ReleaseKey("A");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("A"));
  EXPECT_FALSE(Input::GetKey("A"));
  EXPECT_TRUE(Input::GetKey("Escape"));

  // Pressed and let go between two frames: down on one, up on the next.
  Input::PressKey("Space");
  Input::ReleaseKey("Space");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_FALSE(Input::GetKeyUp("Space"));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp("Space"));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  Input::PressTouch(0, {1, 1});
  Input::PressKey("W");
  Frame();
  Input::PressTouch(1, {2, 2});  // not yet seen
  // Finger 0 has been seen, so the next frame cancels it. Finger 1 has not, so it first shows as
  // Began and is cancelled a frame later; code that pairs beginnings with ends still gets both.
  Input::ReleaseAll();
  EXPECT_EQ(Frame(), (std::vector{P::Canceled, P::Began}));
  EXPECT_TRUE(Input::GetKeyUp("W"));
  EXPECT_EQ(Frame(), std::vector{P::Canceled});
  EXPECT_EQ(Frame(), std::vector<P>{});
  EXPECT_FALSE(Input::GetKey("W"));
}

TEST_F(InputTest, TextIsComposedThenEntered) {
  std::vector<bool> switched;
  Input::SetTextInputSwitch([&](bool on) { switched.push_back(on); });
  Input::StartTextInput();
  EXPECT_TRUE(Input::IsTextInputActive());
  Input::Compose("ji");
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::compositionString(), "ji");
  // Ends the composition before the finished text comes in. The two entries that follow reach one
  // frame joined together, and the frame after that shows no text.
  Input::Compose("");
  Input::EnterText("机");
  Input::EnterText("甲");
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "机甲");
  EXPECT_EQ(Input::compositionString(), "");
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  Input::StopTextInput();
  EXPECT_FALSE(Input::IsTextInputActive());
  EXPECT_EQ(switched, (std::vector{true, false}));
  // The switch refers to the local `switched`, which is gone by the time the fixture's destructor
  // calls StopTextInput, so it must be taken away here.
  Input::SetTextInputSwitch({});
}

}  // namespace
}  // namespace zenth
