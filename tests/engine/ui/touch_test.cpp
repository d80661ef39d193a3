/*
 * Feeds touches, typed text and keys to the UiSystem and checks which box takes them and what it
 * reports. The fixture's boxes append their signals to one string, so a comparison covers both the
 * signals and their order. Points are in UI units from the middle of the screen with y up. Tests
 * run a Frame after building their nodes and before touching them, and later Frames advance
 * animation and scrolling.
 */
#include <gtest/gtest.h>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "engine/ui/widgets.h"

namespace zenth {
namespace {

class UiTouchTest : public testing::Test {
 protected:
  UiTouchTest() {
    camera = Node::Create("Camera")->AddComponent<UiCamera>();
    Frame();
  }

  // Builds a Button whose signals each add "name.signal " to heard. The lambdas copy the name,
  // because the parameter is gone by the time they run.
  TouchBox* Box(std::string name, Vec3 at, Vec2 size, Node* parent = nullptr, int layer = 0) {
    Node* node = Node::Create(name, parent);
    node->layer = layer;
    node->SetLocalPosition(at);
    auto* box = node->AddComponent<Button>();
    box->size = size;
    box->down.Add(node, [this, name] { heard += name + ".down "; });
    box->up.Add(node, [this, name] { heard += name + ".up "; });
    box->clicked.Add(node, [this, name] { heard += name + ".click "; });
    box->released.Add(node, [this, name] { heard += name + ".release "; });
    return box;
  }
  void Frame() { runtime.Frame(1 / 60.0, false); }
  /// The name of the box that a touch at the point takes; empty for none.
  std::string At(Vec2 point) {
    TouchBox* box = ui().BoxAt(point);
    return box ? box->node()->name : "";
  }
  UiSystem& ui() { return UiSystem::Instance(); }

  // Members are built before the constructor's body runs, so the runtime exists when that body
  // creates the camera's node.
  Runtime runtime;
  UiCamera* camera = nullptr;
  std::string heard;
};

TEST_F(UiTouchTest, TheNearestBoxWins) {
  Box("back", {0, 0, 10}, {400, 400});
  Box("front", {50, 0, 0}, {100, 100});
  // It has the same z as "back", so its sprite's sortingOrder is what puts it ahead.
  TouchBox* sorted = Box("sorted", {-50, 0, 10}, {100, 100});
  sorted->node()->AddComponent<Sprite>()->sortingOrder = 5;
  Box("parent", {0, 150, 10}, {100, 100});
  Box("child", {0, 0, 0}, {60, 60}, Node::FindGlobal("parent"));
  Frame();
  struct Case {
    Vec2 point;
    std::string box;
  } cases[] = {{{50, 0}, "front"},   {{-50, 0}, "sorted"},  {{0, 150}, "child"},
               {{0, 190}, "parent"}, {{150, -150}, "back"}, {{300, 0}, ""}};
  // A smaller z is nearer, so "front" beats "back". The child ends up at the parent's z of 10 and
  // still wins over it; it covers y from 120 to 180, so a touch at 190 falls to the parent, which
  // reaches 200.
  for (const Case& c : cases) EXPECT_EQ(At(c.point), c.box) << c.point.x << " " << c.point.y;
}

TEST_F(UiTouchTest, InputMasksPickTheLayerAndTheTopCameraFirst) {
  Box("base", {0, 0, 0}, {200, 200}, nullptr, 8);
  Box("dialog", {0, 0, 0}, {100, 100}, nullptr, 15);
  UiCamera* top = Node::Create("TopCamera")->AddComponent<UiCamera>();
  top->depth = 1;
  // Bit n of the mask stands for layer n, so each camera sees one of the two boxes.
  camera->inputMask = 1 << 8;
  top->inputMask = 1 << 15;
  Frame();
  EXPECT_EQ(At({0, 0}), "dialog");
  // The dialog reaches x = 50 and the base x = 100. At 80 the top camera finds nothing, so the
  // camera below gets its turn.
  EXPECT_EQ(At({80, 0}), "base");
  top->inputMask = 0;
  // A changed mask counts at once, without a Frame in between.
  EXPECT_EQ(At({0, 0}), "base");
  camera->inputMask = 0;
  EXPECT_EQ(At({0, 0}), "");
}

TEST_F(UiTouchTest, ATapClicksAndADragDoesNot) {
  Box("button", {0, 0, 0}, {200, 100});
  Frame();
  ui().Tap({10, 10});
  EXPECT_EQ(heard, "button.down button.up button.click button.release ");

  heard.clear();
  ui().Touch(0, TouchPhase::Began, {0, 0});
  ui().Touch(0, TouchPhase::Moved, {60, 0});
  // Going back near the start doesn't restore the click: the move to 60 already made this a drag.
  // The lift still lies on the button, so it reports up.
  ui().Touch(0, TouchPhase::Moved, {10, 0});
  ui().Touch(0, TouchPhase::Ended, {10, 0});
  EXPECT_EQ(heard, "button.down button.up button.release ");

  heard.clear();
  ui().Touch(0, TouchPhase::Began, {0, 0});
  ui().Touch(1, TouchPhase::Began, {500, 0});
  EXPECT_EQ(ui().PressedBy(0)->node()->name, "button");
  EXPECT_EQ(ui().PressedBy(1), nullptr) << "a finger on the world is the game's";
  ui().Touch(1, TouchPhase::Ended, {500, 0});
  // Lifted at x = 300, outside the button's reach of 100, so up and click are absent. The release
  // comes anyway, which lets a box end its pressed state wherever the finger goes.
  ui().Touch(0, TouchPhase::Ended, {300, 0});
  EXPECT_EQ(heard, "button.down button.release ");
  EXPECT_EQ(ui().PressedBy(0), nullptr);

  // A small wobble is still a tap.
  heard.clear();
  ui().Touch(0, TouchPhase::Began, {0, 0});
  // This is a move of 10 units, the length of (8, 6), which stays within the tap tolerance.
  ui().Touch(0, TouchPhase::Moved, {8, 6});
  ui().Touch(0, TouchPhase::Ended, {8, 6});
  EXPECT_EQ(heard, "button.down button.up button.click button.release ");
  EXPECT_EQ(ui().FirstTouch().phase, TouchPhase::Ended);
}

// A finger that went down on a cover can be given to the box under it, which then takes the drag and the lift; a
// finger that went down beside that box stays with the cover.
TEST_F(UiTouchTest, AFingerHandedOverDragsAndLiftsTheNewBox) {
  TouchBox* cover = Box("cover", {0, 0, 0}, {1000, 1000});
  // At z = 5 the stick lies behind the cover at z = 0, so the cover takes the finger first.
  TouchBox* stick = Box("stick", {-200, 0, 5}, {200, 200});
  Vec2 dragged(0);
  stick->dragged.Add(stick->node(), [&](Vec2 delta) { dragged += delta; });
  Frame();

  ui().Touch(0, TouchPhase::Began, {300, 0});
  // The stick spans x from -300 to -100, so a finger at 300 is refused. The refusal leaves the
  // press alone, and the cover still gets its click.
  EXPECT_FALSE(ui().HandOver(*cover, *stick));
  ui().Touch(0, TouchPhase::Ended, {300, 0});
  EXPECT_EQ(heard, "cover.down cover.up cover.click cover.release ");

  heard.clear();
  ui().Touch(0, TouchPhase::Began, {-200, 10});
  ASSERT_TRUE(ui().HandOver(*cover, *stick));
  EXPECT_FALSE(ui().HandOver(*cover, *stick)) << "the cover no longer holds the finger";
  EXPECT_EQ(ui().PressedBy(0), stick);
  ui().Touch(0, TouchPhase::Moved, {-150, 60});
  ui().Touch(0, TouchPhase::Ended, {-150, 60});
  // The drag from (-200, 10) to (-150, 60) reaches the stick in full. That distance, about 71
  // units, also rules out a click on the lift.
  EXPECT_EQ(dragged, Vec2(50, 50));
  // Handing over releases the cover without an up or a click, then presses the stick.
  EXPECT_EQ(heard, "cover.down cover.release stick.down stick.up stick.release ");
}

TEST_F(UiTouchTest, TheHostsTouchesAndTextReachTheBoxes) {
  Box("button", {300, 200, 0}, {200, 100});
  // Input keeps its state outside the fixture, so it's reset here and again at the end to keep
  // touches from reaching other tests.
  Input::Reset();
  Frame();
  // Window pixels from the lower left corner; without a display the window is the design size.
  // The host applies what came in at the start of each frame, as here.
  Input::PressTouch(0, {960 + 300, 540 + 200});
  // The middle of the 1920 by 1080 design size is (960, 540), so this press lands on UI point
  // (300, 200), the button's centre. BeginFrame has to run before Frame for the press to be seen.
  Input::BeginFrame();
  Frame();
  Input::ReleaseTouch(0, {960 + 300, 540 + 200});
  Input::BeginFrame();
  Frame();
  EXPECT_EQ(heard, "button.down button.up button.click button.release ");
  Input::Reset();
}

TEST_F(UiTouchTest, APressShrinksTheButtonAndDisabledOnesStayDeaf) {
  // The cast is valid because Box adds a Button and returns it as its base type.
  auto* button = static_cast<Button*>(Box("button", {0, 0, 0}, {200, 100}));
  Frame();
  ui().Touch(0, TouchPhase::Began, {0, 0});
  // The scale eases over several frames; ten of them, a sixth of a second, bring it within 1e-4 of
  // its goal.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_NEAR(button->node()->LocalScale().x, button->pressScale, 1e-4);
  ui().Touch(0, TouchPhase::Ended, {0, 0});
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_NEAR(button->node()->LocalScale().x, 1, 1e-4);

  heard.clear();
  button->SetInteractable(false);
  ui().Tap({0, 0});
  EXPECT_EQ(heard, "");
}

TEST_F(UiTouchTest, ADimMaskStopsTouchesButLetsTheHoleThrough) {
  Box("under", {0, 0, 0}, {1000, 1000});
  Box("target", {300, 0, 0}, {100, 100});
  Node* mask = Node::Create("Mask");
  auto* dim = mask->AddComponent<DimMask>();
  // Puts the mask ahead of both boxes, so they can be touched only through its hole.
  dim->sortingOrder = 50;
  dim->target = Node::FindGlobal("target");
  dim->holeSize = {120, 120};
  Frame();
  EXPECT_EQ(At({300, 0}), "target");
  EXPECT_EQ(At({0, 0}), "Mask");
}

class UiScrollTest : public UiTouchTest {
 protected:
  // Runs after the base constructor, so the camera is already there. The area shows y from -150 to
  // 150, which holds rows 0 to 2 at 100, 0 and -100; the others start below it.
  UiScrollTest() {
    Node* area = Node::Create("List");
    scroll = area->AddComponent<ScrollArea>();
    scroll->size = {400, 300};
    Node* content = Node::Create("Content", area);
    for (int i = 0; i < 8; ++i) Box("row" + std::to_string(i), {0, 100.f - 100 * i, 0}, {380, 90}, content);
    Frame();
  }
  ScrollArea* scroll = nullptr;
};

TEST_F(UiScrollTest, ValueIsClampedAndMovesTheContent) {
  Node* content = Node::FindGlobal("Content");
  struct Case {
    float contentLength, visibleLength, value, expectedValue, offset;
  } cases[] = {
      {800, 0, 0.5f, 0.5f, 250}, {800, 0, 2, 1, 500}, {800, 0, -1, 0, 0}, {800, 600, 1, 1, 200},
      {200, 0, 0.7f, 0, 0},      {0, 0, 0.7f, 0, 0},  {-5, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // Both lengths are set before the value, since they give the range it is clamped against.
    // Every case sets the visible length too, or the 600 of one would carry into the next.
    scroll->SetVisibleLength(c.visibleLength);
    scroll->SetContentLength(c.contentLength);
    scroll->SetValue(c.value);
    EXPECT_FLOAT_EQ(scroll->Value(), c.expectedValue) << c.contentLength << " " << c.value;
    // The offset is value * (content - visible), where a visible length of 0 stands for the area's
    // own 300. So 0.5 * (800 - 300) = 250, and with 600 visible the full range is 200. Content
    // that fits leaves no range, and its value is 0.
    EXPECT_FLOAT_EQ(content->LocalPosition().y, c.offset) << c.contentLength << " " << c.value;
  }
}

TEST_F(UiScrollTest, RowsOutsideTheAreaTakeNoTouchAndADragScrolls) {
  scroll->SetContentLength(800);
  EXPECT_EQ(At({0, 100}), "row0");
  EXPECT_EQ(At({0, -200}), "");  // row3 lies below the clip
  ui().Touch(0, TouchPhase::Began, {0, 0});
  ui().Touch(0, TouchPhase::Moved, {0, 50});
  ui().Touch(0, TouchPhase::Moved, {0, 100});
  ui().Touch(0, TouchPhase::Ended, {0, 100});
  // The scroll area takes over the drag, so the row is released without an up or a click.
  EXPECT_EQ(heard, "row1.down row1.release ");
  // The finger moved 100 units over a range of 800 - 300 = 500, which gives 0.2. The rows rise by
  // the same 100, bringing row2 to the middle.
  EXPECT_NEAR(scroll->Value(), 100.f / 500, 1e-4);
  EXPECT_EQ(At({0, 0}), "row2");
}

TEST_F(UiScrollTest, ThrownContentCoastsAndStopsAtTheEnd) {
  scroll->SetContentLength(800);
  ui().Touch(0, TouchPhase::Began, {0, -100});
  for (int i = 1; i <= 5; ++i) {
    // A frame between moves lets time pass, so the finger has a speed: 30 units per sixtieth of a
    // second.
    Frame();
    ui().Touch(0, TouchPhase::Moved, {0, -100.f + 30 * i});
  }
  ui().Touch(0, TouchPhase::Ended, {0, 50});
  const float released = scroll->Value();
  Frame();
  EXPECT_GT(scroll->Value(), released);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_LE(scroll->Value(), 1);
  const float settled = scroll->Value();
  Frame();
  // After 300 frames, or five seconds, the value must be exactly equal, so the content has stopped
  // rather than slowed down.
  EXPECT_EQ(scroll->Value(), settled);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(UiTouchTest, ATextFieldTakesTypedTextWhenTapped) {
  Node* node = Node::Create("Name");
  Node::Create("Label", node)->AddComponent<Text>();
  auto* field = node->AddComponent<TextInput>();
  field->size = {400, 80};
  field->placeholder = "输入昵称";
  field->maxLength = 6;
  std::string submitted;
  field->submitted.Add(node, [&](std::string_view text) { submitted = text; });
  Frame();
  // No field has the focus yet, so this text is dropped.
  ui().TypeText("无");
  EXPECT_EQ(field->value, "");

  ui().Tap({0, 0});
  EXPECT_EQ(ui().focused(), field);
  ui().TypeText("机甲");
  ui().TypeText("驾驶员Marek");
  // The limit counts characters, not bytes: two, then three more, then M make six. Text that is
  // too long is cut to fit instead of being refused whole.
  EXPECT_EQ(field->value, "机甲驾驶员M");
  ui().PressKey("Backspace");
  // Backspace removes one whole character, here the M, and the label follows without a Frame.
  EXPECT_EQ(node->Find("Label")->GetComponent<Text>()->text, "机甲驾驶员");
  ui().PressKey("Return");
  EXPECT_EQ(submitted, "机甲驾驶员");
  EXPECT_EQ(ui().focused(), nullptr);

  field->SetValue("");
  // With an empty value the label shows the placeholder, while the value itself stays empty.
  EXPECT_EQ(node->Find("Label")->GetComponent<Text>()->text, "输入昵称");
}

}  // namespace
}  // namespace zenth
