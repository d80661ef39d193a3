#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/player_seam.h"

namespace zenth {
namespace {

class CameraTest : public testing::Test {
 protected:
  CameraTest() {
    SetPlayerTransform(Node::Create("Player"));
    boss->SetPosition({2, 0, 2});
    rig->Init();
  }
  ~CameraTest() override { SetPlayerTransform(nullptr); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) rig->FrameUpdate();
  }

  Runtime runtime;
  CameraFollow* rig = Node::Create("CameraController")->AddComponent<CameraFollow>();
  Node* boss = Node::Create("Boss");
  int handled = 0;
};

TEST_F(CameraTest, AFocusDuringTheBossIntroEndsOnlyTheFocus) {
  rig->ToBossState(boss, 3, [this] { ++handled; });
  rig->ToFocusState(0.3f, false);
  Steps(20);  // 0.4 s: the focus is over
  EXPECT_FALSE(rig->isFocusState);
  EXPECT_TRUE(rig->isBossState) << "the boss timer goes on";
  EXPECT_EQ(rig->target.get(), boss);
  rig->ToPullUpState(0.3f, false);
  Steps(20);
  EXPECT_TRUE(rig->isBossState);
  Steps(150);
  EXPECT_FALSE(rig->isBossState);
  EXPECT_EQ(handled, 1) << "the end of the boss state hands over once";
  EXPECT_EQ(rig->target.get(), PlayerTransform());
}

TEST_F(CameraTest, FocusEndsToTheSlowFollowAndASecondFocusIsIgnored) {
  rig->ToFocusState(0.3f, false);
  Steps(10);
  rig->ToFocusState(5, false);
  EXPECT_FLOAT_EQ(rig->focusTime, 0.3f) << "the timer is not restarted";
  Steps(6);
  EXPECT_FALSE(rig->isFocusState);
  EXPECT_FLOAT_EQ(rig->followSpeed, 2);
  EXPECT_EQ(rig->curDistance, rig->distance);
}

TEST_F(CameraTest, TheJoystickLooksAheadAlongThePlayersFacing) {
  rig->SetCameraOffset({0.5f, 0.2f});
  EXPECT_NEAR(glm::length(rig->offset), 0.2f, 1e-5f);
  rig->SetCameraOffset({0.2f, 0.5f});
  EXPECT_NEAR(glm::length(rig->offset), 0.1f, 1e-5f);
  rig->SetCameraOffset({0, 0});
  EXPECT_EQ(rig->offset, Vec3(0));
}

TEST_F(CameraTest, AnUnusableTargetPositionLeavesTheCameraWhereItIs) {
  const Vec3 before = rig->node()->Position();
  PlayerTransform()->SetPosition(Vec3(std::nanf("")));
  Steps(3);
  EXPECT_EQ(rig->node()->Position(), before);
  PlayerTransform()->SetPosition({1, 0, 1});
  Steps(200);
  EXPECT_NEAR(glm::distance(rig->node()->Position(), rig->GetTargetPos()), 0, 1e-3f) << "and it follows again";
}

// The room's key light falls from behind the mecha; the intro looks the pilot in the face, which must not be dark.
TEST_F(CameraTest, TheIntroLightsThePilotsFaceAndGivesTheRoomItsLightBack) {
  auto* light = Node::Create("SceneLight")->AddComponent<LightSettings>();
  const Vec3 roomKey{48, 35, 0};
  light->keyRotation = roomKey;
  Node* pilot = Node::Create("Pilot");
  const auto onFace = [&] { return glm::dot(Euler(light->keyRotation) * kForward, -pilot->Forward()); };
  ASSERT_LT(onFace(), 0) << "the room's own key lights the pilot's back";
  rig->ToOpenState(pilot, nullptr, [] {});
  EXPECT_GT(onFace(), 0.5f);
  rig->ToTurnState();
  Steps(100);  // the turn round the pilot
  EXPECT_GT(onFace(), 0.5f);
  bool back = false;
  rig->ToOutState([&] { back = true; });
  Steps(200);
  ASSERT_TRUE(back);
  EXPECT_EQ(light->keyRotation, roomKey);
}

TEST(CameraFitTest, AWideScreenShowsTheDesignWidth) {
  EXPECT_NEAR(CameraFit::Factor(1920, 1080, 2400, 1080), 0.8f, 1e-5f);
}

}  // namespace
}  // namespace zenth
