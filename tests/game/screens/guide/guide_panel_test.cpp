#include "game/screens/guide/guide_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/joy_touch.h"
#include "game/core/public_scene_obj.h"
#include "game/screens/guide/guide_event.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu of the fixture with the shipped overlay loaded among its panels, and steps of the test's own.
class GuidePanelTest : public testing_support::MenuFixture {
 protected:
  GuidePanelTest() {
    UseMenuPanels({{"InformationPanel", "BaseUI"},
                   {"HomePanel", "BaseUI"},
                   {"MechaPanel", "BaseUI"},
                   {"TipPanel", "TipPanel"},
                   {"GuidePanel", "TipPanel"}});
    GuideTextData::Use(
        "Id,IsShowBG,GuideText,RoleSprite,RoleDir,FingerType,Event,ClickAction,NextID,AwardPropID,AwardPropCount,"
        "ClickType\n"
        "101,1,你好,character_zenthfather,Left,Normal,,,102,0,0,Button\n"
        "102,1,,,,,,,103,0,0,FullScreen\n"
        "103,0,再见,character_zenthfather,Right,,,GoHomePanel,0,0,0,FullScreen\n"
        "104,0,,character_zenthfather,Left,Normal,,,0,0,0,Button\n"
        "105,1,推摇杆,character_zenthfather,Left,Normal,,,0,0,0,FullScreen\n");
  }
  ~GuidePanelTest() override { GuideTextData::Forget(); }

  void SetUp() override {
    EnterMenu();
    ASSERT_TRUE(GuidePanel::Instance);
  }
  GuidePanel& overlay() { return *GuidePanel::Instance; }
  bool Up() { return overlay().node()->activeSelf(); }
  /// A button of the given size somewhere on the home screen, registered as the target of `id`.
  Node* Target(int id, Vec3 at, Vec2 size) {
    Node* button = Node::Create("Target" + std::to_string(id), Panel(PanelType::HomePanel)->node());
    button->SetPosition(at);
    button->AddComponent<Button>()->size = size;
    GuideEvent::Collect(button, id);
    return button;
  }
  bool Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  void Tap(Vec2 at) {
    UiSystem::Instance().Tap(at);
    Frame();
  }
};

TEST_F(GuidePanelTest, ATargetInTheMiddleOfTheScreenStillTakesItsTap) {
  // The middle of the screen is (0, 0, 0), which elsewhere means "not shown".
  Target(101, Vec3(0), Vec2(100, 50));
  overlay().ShowGuideBuyId(101);
  Frame();
  ASSERT_TRUE(Up());
  ASSERT_TRUE(overlay().clickAreaTrans->activeSelf());
  EXPECT_EQ(overlay().clickAreaBox->size, Vec2(200, 100));
  EXPECT_TRUE(overlay().fingerSprite->node()->activeSelf());
  EXPECT_EQ(overlay().mask->holeSize, Vec2(100, 50));

  // Beside the button the tap is lost; on it the guide goes on.
  Tap(Vec2(400, 300));
  EXPECT_EQ(overlay().curGuideId, 101);
  Tap(Vec2(60, 20));
  EXPECT_EQ(overlay().curGuideId, 102);
}

// At 21:9 the screen reaches past the design's edges: a tap-anywhere step round a target near the left edge still
// goes on at the right one.
TEST_F(GuidePanelTest, ATapAnywhereStepReachesTheFarEdgeOfAWideScreen) {
  UiSystem::Instance().SetWindowSize(2520, 1080);
  Target(102, Vec3(-1000, -300, 0), Vec2(300, 300));
  overlay().ShowGuideBuyId(102);
  Frame();
  ASSERT_TRUE(overlay().clickAreaTrans->activeSelf());
  Tap(Vec2(1240, 500));
  EXPECT_EQ(overlay().curGuideId, 103);
  UiSystem::Instance().SetWindowSize(1920, 1080);
}

TEST_F(GuidePanelTest, AStepWithoutATargetIsATapAnywhere) {
  overlay().ShowGuideBuyId(102);
  Frame();
  EXPECT_FALSE(overlay().fingerSprite->node()->activeSelf());
  EXPECT_EQ(overlay().mask->holeSize, Vec2(0));
  EXPECT_FALSE(overlay().leftDialog->activeSelf());
  Tap(Vec2(-800, 450));
  EXPECT_EQ(overlay().curGuideId, 103);
  EXPECT_TRUE(overlay().rightDialog->activeSelf());
  EXPECT_FALSE(overlay().leftDialog->activeSelf());
  EXPECT_FALSE(overlay().bg->activeSelf());
}

// The step that points at the stick: a finger that goes down on the stick ends the step and drives the stick at
// once, while a tap beside it only goes on.
TEST_F(GuidePanelTest, AFingerOnThePointedStickDrivesItAtOnce) {
  Node* node = Node::Create("Stick", Panel(PanelType::HomePanel)->node());
  node->SetPosition(Vec3(-600, -300, 0));
  node->AddComponent<TouchBox>()->size = Vec2(400, 400);
  JoyTouch* stick = node->AddComponent<JoyTouch>();
  GuideEvent::Collect(node, 105);
  UiSystem& ui = UiSystem::Instance();
  for (const bool onStick : {false, true}) {
    overlay().ShowGuideBuyId(105);
    Frame();
    ASSERT_TRUE(Up());
    const Vec2 down = onStick ? Vec2(-600, -300) : Vec2(300, 200);
    ui.Touch(0, TouchPhase::Began, down);
    EXPECT_EQ(Up(), !onStick) << onStick;
    EXPECT_EQ(stick->isBtnActive, onStick);
    // A drag off the stick would be no tap: beside it the finger is only lifted.
    const Vec2 up = onStick ? down + Vec2(100, 0) : down;
    ui.Touch(0, TouchPhase::Moved, up);
    EXPECT_EQ(stick->moveDir2D, onStick ? Vec2(100, 0) : Vec2(0)) << onStick;
    ui.Touch(0, TouchPhase::Ended, up);
    EXPECT_FALSE(stick->isBtnActive);
    EXPECT_FALSE(Up()) << onStick;
    Frame();
  }
}

// No background: no shade and no frame round the target, but the finger and the tap area are there; a portrait
// without a line keeps its side's box.
TEST_F(GuidePanelTest, AStepWithoutBackgroundPointsAtItsTargetUnshaded) {
  Target(104, Vec3(300, -200, 0), Vec2(120, 80));
  overlay().ShowGuideBuyId(104);
  Frame();
  EXPECT_FALSE(overlay().bg->activeSelf());
  EXPECT_EQ(overlay().mask->holeSize, Vec2(0));
  EXPECT_FALSE(overlay().maskBG->node()->activeSelf());
  EXPECT_TRUE(overlay().fingerSprite->node()->activeSelf());
  EXPECT_EQ(overlay().clickAreaBox->size, Vec2(240, 160));
  EXPECT_TRUE(overlay().leftDialog->activeSelf());
  EXPECT_FALSE(overlay().rightDialog->activeSelf());
  EXPECT_FALSE(overlay().leftDialogText->node()->activeSelf());
}

TEST_F(GuidePanelTest, TheHeroAwakeningGuideStartsAtGradeTenExactlyAndOnlyInTheMenu) {
  ASSERT_TRUE(PublicSceneObj::Instance);
  PlayerData::Instance().GuideData().firstCharacterImprovement = false;
  struct Case {
    int grade;
    std::string scene;
    bool starts;
  };
  for (const Case& c : {Case{9, "UIScene", false}, Case{11, "UIScene", false}, Case{10, "Scene1111", false},
                        Case{10, "UIScene", true}}) {
    PublicSceneObj::Instance->CurrentSceneName = c.scene;
    overlay().curGuideId = 0;
    GuideEvent::Instance().FirstCharacterImprovementGuideCheck(1, c.grade);
    EXPECT_EQ(overlay().curGuideId == 701, c.starts) << c.grade << " in " << c.scene;
  }
}

TEST_F(GuidePanelTest, TheLastStepClosesTheOverlayAndThenRunsItsAction) {
  PlayerData::Instance().GuideData().firstAccomplish12Level = false;
  manager()->ShowPanel(PanelType::MechaPanel, PanelPopUpState::UnPopUp);
  Settle();
  overlay().ShowGuideBuyId(103);
  Frame();
  EXPECT_EQ(PlayerData::Instance().GuideData().guideId, 103);
  Tap(Vec2(0));
  Settle();
  EXPECT_FALSE(Up());
  EXPECT_TRUE(PlayerData::Instance().GuideData().firstAccomplish12Level);
  EXPECT_EQ(manager()->curUIPanelType, PanelType::HomePanel);
  // The screen beneath takes touches again.
  EXPECT_EQ(layers().curLayer, PanelLayerType::BaseUI);
}

TEST_F(GuidePanelTest, TheFirstTargetOfAStepStaysAndASecondIsLogged) {
  // As two panels that load with the same step in their templates.
  Target(101, Vec3(300, 100, 0), Vec2(100, 100));
  Node* second = Node::Create("Second", Panel(PanelType::MechaPanel)->node());
  second->SetPosition(Vec3(-300, 100, 0));
  second->AddComponent<GuideInfoCollect>()->guideID = 101;
  second->GetComponent<GuideInfoCollect>()->SetGuideInfo();
  EXPECT_EQ(GuideEvent::Instance().GetGuideInfo(101).realPos, Vec3(300, 100, 0));
  EXPECT_TRUE(Logged("重复"));
  EXPECT_TRUE(Logged("有这个键 - 101"));

  // A marker without its step says so and registers nothing.
  Node* unset = Node::Create("Unset", Panel(PanelType::HomePanel)->node());
  unset->AddComponent<GuideInfoCollect>()->SetGuideInfo();
  EXPECT_TRUE(Logged("guideId为0"));
  EXPECT_FALSE(GuideEvent::Instance().IsHaveGuideInfo(0));
}

// The speaker's name and two lines of speech stay inside the box, clear of its frame, on both sides.
TEST_F(GuidePanelTest, TheNameAndTheSpeechStayInsideTheirBox) {
  constexpr float kFrame = 12;
  overlay().ShowGuideBuyId(101);
  Frame();
  const std::string twoLines(60, 'x');
  overlay().leftDialogText->SetText(twoLines);
  overlay().rightDialogText->SetText(twoLines);
  for (Node* side : {overlay().leftDialog.get(), overlay().rightDialog.get()}) {
    const Node* boxNode = side->Find("Box");
    ASSERT_TRUE(boxNode);
    const Vec2 box = boxNode->GetComponent<Sprite>()->Dimensions();
    const Vec3 middle = boxNode->LocalPosition();
    const float top = middle.y + box.y / 2 - kFrame, bottom = middle.y - box.y / 2 + kFrame;
    const float left = middle.x - box.x / 2 + kFrame, right = middle.x + box.x / 2 - kFrame;
    for (Text* text : side->GetComponentsInChildren<Text>(true)) {
      const Rect bounds = text->Bounds();
      const Vec3 at = text->node()->LocalPosition();
      ASSERT_GT(bounds.height, 0) << text->node()->name;
      EXPECT_LE(at.y + bounds.y + bounds.height, top) << side->name << "/" << text->node()->name;
      EXPECT_GE(at.y + bounds.y, bottom) << side->name << "/" << text->node()->name;
      EXPECT_GE(at.x + bounds.x, left) << side->name << "/" << text->node()->name;
      EXPECT_LE(at.x + bounds.x + bounds.width, right) << side->name << "/" << text->node()->name;
    }
  }
}

TEST(GuideTextDataTest, ATargetOfASlidOutPanelIsBroughtBackBySide) {
  struct Case {
    UIAnimDir dir;
    Vec3 expected;
  };
  for (const Case& c : {Case{UIAnimDir::Left, Vec3(1010, 20, 0)}, Case{UIAnimDir::Right, Vec3(-990, 20, 0)},
                        Case{UIAnimDir::Top, Vec3(10, -980, 0)}, Case{UIAnimDir::Bottom, Vec3(10, 1020, 0)},
                        Case{UIAnimDir::None, Vec3(10, 20, 0)}}) {
    EXPECT_EQ(GuideTextData::GetRealPos(Vec3(10, 20, 7), c.dir), c.expected) << EnumName(c.dir);
  }
}

TEST_F(GuidePanelTest, TheTypewriterShowsTwoMoreCharactersAStep) {
  GuideDialogTextShow& typewriter = *overlay().dialogTextShow;
  overlay().node()->SetActive(true);
  typewriter.SetText("一二三四五");
  std::vector<std::string> seen{typewriter.easyText->content()};
  for (int i = 0; i < 4; ++i) {
    runtime.Frame(0.05, false);
    seen.push_back(typewriter.easyText->content());
  }
  EXPECT_EQ(seen[0], "一");
  EXPECT_EQ(seen[1], "一二三");
  EXPECT_EQ(seen[2], "一二三四五");
  EXPECT_EQ(seen[3], "一二三四五");
  EXPECT_FALSE(typewriter.IsInvoking("TextAnima"));
}

TEST_F(GuidePanelTest, TheLevel3GuideRunsOnceAndOnlyBeforeLevel3IsPast) {
  struct Case {
    int difficulty, unlocked;
    bool starts;
  };
  for (const Case& c : {Case{1, 3, true}, Case{1, 4, false}, Case{2, 1, false}, Case{0, 9, true}}) {
    GuideDataParam& flags = PlayerData::Instance().GuideData();
    flags.firstMechaPartsImprovement = true;
    flags.enterLv3Guide = false;
    auto story = PlayerData::Instance().GetStoryLevelInfo(1);
    ASSERT_TRUE(story);
    story->difficultType = c.difficulty;
    story->unLockLevelID = c.unlocked;
    overlay().curGuideId = 0;
    GuideEvent::Instance().EnterLv3GuideCheck();
    EXPECT_EQ(overlay().curGuideId == 323, c.starts) << c.difficulty << " " << c.unlocked;
    EXPECT_EQ(flags.enterLv3Guide, c.starts);
    manager()->HideGuidePanel();
    Frame();
  }
}

}  // namespace
}  // namespace zenth
