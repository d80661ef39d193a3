/*
 * Drives the battle camera rig step by step without rendering and checks its timed states, its
 * following, its framing and its handling of walls. The fixture supplies a player at the origin, a
 * boss and the rig, and tests advance time only by calling the rig's update. Walls are real box
 * colliders, and a raycast from the subject to the camera tells whether the view is blocked. The
 * framing function is tested apart from the rig, with points given in camera space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/player_seam.h"

namespace zenth {
namespace {

class CameraTest : public testing::Test {
 protected:
  // The member initialisers below have already created the rig and the boss by now. The player
  // transform is set before the rig's Init.
  CameraTest() {
    SetPlayerTransform(Node::Create("Player"));
    boss->SetPosition({2, 0, 2});
    rig->Init();
  }
  ~CameraTest() override { SetPlayerTransform(nullptr); }
  // One step is 0.02 s of camera time, so 50 steps make a second.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) rig->FrameUpdate();
  }

  // Must stay the first member, because the initialisers of the rig and the boss create nodes.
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
  // Together with the 40 steps before, this makes 190 steps or 3.8 s, past the boss state's 3 s.
  // After the first 0.8 s it had to be still running.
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
  // The focus has run for 0.2 s when the second request comes. Six more steps make 0.32 s, which
  // ends a 0.3 s focus but not one of 5 s.
  Steps(6);
  EXPECT_FALSE(rig->isFocusState);
  EXPECT_FLOAT_EQ(rig->followSpeed, 2);
  EXPECT_EQ(rig->curDistance, rig->distance);
}

TEST_F(CameraTest, TheJoystickLooksAheadAlongThePlayersFacing) {
  rig->SetCameraOffset({0.5f, 0.2f});
  EXPECT_NEAR(glm::length(rig->offset), 0.2f, 1e-5f);
  // Both inputs have the same length, so it is the stick's direction that changes the look-ahead:
  // 0.2 when x is the larger part, 0.1 when y is.
  rig->SetCameraOffset({0.2f, 0.5f});
  EXPECT_NEAR(glm::length(rig->offset), 0.1f, 1e-5f);
  rig->SetCameraOffset({0, 0});
  EXPECT_EQ(rig->offset, Vec3(0));
}

TEST_F(CameraTest, AnUnusableTargetPositionLeavesTheCameraWhereItIs) {
  const Vec3 before = rig->node()->Position();
  // A NaN that once entered the camera's position would stay there through later blending, so the
  // rig has to skip such a target entirely to be able to follow again.
  PlayerTransform()->SetPosition(Vec3(std::nanf("")));
  Steps(3);
  EXPECT_EQ(rig->node()->Position(), before);
  PlayerTransform()->SetPosition({1, 0, 1});
  Steps(200);
  EXPECT_NEAR(glm::distance(rig->node()->Position(), rig->GetTargetPos()), 0, 1e-3f) << "and it follows again";
}

// Whether a point of the camera's space, after the camera's move, shows inside the safe part.
bool Inside(Vec3 point, Vec3 move, const FrameView& view) {
  // Moving the camera by a vector shifts what it sees by the opposite one.
  const Vec3 seen = point - move;
  // Dividing by the depth and the half-angle tangent gives view coordinates, where -1 and 1 are
  // the screen's edges.
  const float x = seen.x / (seen.z * view.tanHalfWidth), y = seen.y / (seen.z * view.tanHalfHeight);
  // The least move puts a point right on the border, where rounding could leave it just outside.
  const float slack = 1e-4f;
  return x >= view.safe.x - slack && x <= view.safe.x + view.safe.width + slack && y >= view.safe.y - slack &&
         y <= view.safe.y + view.safe.height + slack;
}

TEST(FrameMoveTest, KeepsThePlayerAndTheTargetInsideTheSafePartByTheLeastMove) {
  FrameView view;
  view.tanHalfWidth = 0.65f;
  view.tanHalfHeight = 0.36f;
  // Given as left, bottom, width and height: x may run from -0.6 to 0.4 and y from -0.8 to 0.65.
  view.safe = {-0.6f, -0.8f, 1.0f, 1.45f};  // the HUD takes more of the right and the top
  view.maxPullBack = 0.6f;
  const std::vector<Vec3> player{{0, -0.1f, 1.5f}, {0, 0.25f, 1.5f}};
  struct Case {
    const char* what;
    std::vector<Vec3> enemies;
    bool across, back;
  };
  // At x = 0.55 and depth 1.4 the second case shows at 0.55 / (1.4 * 0.65) = 0.60, right of the
  // 0.4 limit. In the last case the two show at -0.72 and 0.51, a span of 1.23 against a width of
  // 1, so no sideways move is enough and the camera must go back.
  const std::vector<Case> cases{
      {"an enemy in view moves nothing", {{0.2f, 0, 1.6f}}, false, false},
      {"an enemy under the skill buttons", {{0.55f, -0.1f, 1.4f}}, true, false},
      {"a boss cut by the top edge", {{0.1f, 0.35f, 1.9f}, {0.1f, 0.6f, 1.9f}}, true, false},
      {"two enemies on both sides", {{-0.7f, 0, 1.5f}, {0.5f, 0, 1.5f}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 move = FrameMove(player, c.enemies, 1, view);
    EXPECT_EQ(move.x != 0 || move.y != 0, c.across);
    EXPECT_EQ(move.z < 0, c.back);
    EXPECT_GE(move.z, -view.maxPullBack);
    for (const Vec3& point : player) EXPECT_TRUE(Inside(point, move, view));
    for (const Vec3& point : c.enemies) EXPECT_TRUE(Inside(point, move, view));
  }
  // Too far apart for the longest pull-back: the nearer enemy comes first and the far one is let go whole, feet and
  // head together; the player stays.
  const std::vector<Vec3> spread{{0.5f, 0, 1.5f}, {0.5f, 0.3f, 1.5f}, {-1.2f, 0, 1.5f}, {-1.2f, 4, 1.5f}};
  // The enemies are 1.7 apart. Even at depth 1.5 + 0.6 = 2.1 they span 1.7 / (2.1 * 0.65) = 1.25,
  // more than the safe width of 1. The argument 2 goes with points listed in pairs.
  const Vec3 move = FrameMove(player, spread, 2, view);
  for (const Vec3& point : player) EXPECT_TRUE(Inside(point, move, view));
  EXPECT_TRUE(Inside(spread[0], move, view));
  EXPECT_TRUE(Inside(spread[1], move, view));
  EXPECT_FALSE(Inside(spread[2], move, view)) << "not its feet alone";
}

TEST_F(CameraTest, AWallBetweenTheCameraAndTheMechaKeepsTheCameraOnTheMechasSide) {
  Node* eye = Node::Create("MainCamera");
  eye->SetParent(rig->node());
  rig->mCamera = eye->AddComponent<Camera>();
  rig->node()->SetEulerAngles({45, -45, 0});
  // A wall just behind the player, between it and the camera's place above and behind it.
  Node* wall = Node::Create("Wall");
  wall->tag = "Wall";
  // Halfway along the rig's offset from the player, which stands at the origin. The 0.6 limit
  // below thus means that the camera has stopped near the wall or in front of it.
  wall->SetPosition(rig->distance * 0.5f);
  wall->AddComponent<BoxCollider>()->size = {2, 2, 0.1f};
  wall->SetEulerAngles({0, -45, 0});
  Steps(200);
  const Vec3 toCamera = rig->mCamera->node()->Position() - Vec3(0, 0.2f, 0);
  EXPECT_FALSE(Physics::Get().Raycast(Vec3(0, 0.2f, 0), Normalized(toCamera), glm::length(toCamera)).has_value())
      << "nothing stands between the mecha and the camera";
  EXPECT_LT(glm::length(toCamera), glm::length(rig->distance) * 0.6f) << "the camera came in past the wall";
  wall->SetActive(false);
  Steps(200);
  EXPECT_NEAR(glm::distance(rig->node()->Position(), rig->GetTargetPos()), 0, 1e-3f) << "and goes back without it";
}

TEST_F(CameraTest, TheBossIntroKeepsTheCameraOnTheBosssSideOfAWall) {
  Node* eye = Node::Create("MainCamera");
  eye->SetParent(rig->node());
  rig->mCamera = eye->AddComponent<Camera>();
  Node* wall = Node::Create("Wall");
  wall->SetPosition(boss->Position() + rig->bossDistance * 0.5f);
  wall->AddComponent<BoxCollider>()->size = {3, 3, 0.1f};
  wall->SetEulerAngles({0, -45, 0});
  rig->ToBossState(boss, 3, [] {});
  // That is 2 s, so the 3 s intro is still running when the view is checked.
  Steps(100);
  ASSERT_TRUE(rig->isBossState);
  const Vec3 chest = boss->Position() + Vec3(0, 0.3f, 0);
  const Vec3 toCamera = eye->Position() - chest;
  EXPECT_FALSE(Physics::Get().Raycast(chest, Normalized(toCamera), glm::length(toCamera)).has_value())
      << "nothing stands between the boss and the camera";
}

// The room's key light falls from behind the mecha; the intro looks the pilot in the face, which must not be dark.
TEST_F(CameraTest, TheIntroLightsThePilotsFaceAndGivesTheRoomItsLightBack) {
  auto* light = Node::Create("SceneLight")->AddComponent<LightSettings>();
  const Vec3 roomKey{48, 35, 0};
  light->keyRotation = roomKey;
  Node* pilot = Node::Create("Pilot");
  // The cosine between the light's direction and the line into the face: positive when the face is
  // lit. The room's key gives about -0.55, as it shines the way the pilot looks.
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
  // Exact equality holds only if the room's own rotation is kept and put back, not blended
  // towards.
  EXPECT_EQ(light->keyRotation, roomKey);
}

TEST(CameraFitTest, AWideScreenShowsTheDesignWidth) {
  // The aspect ratios are 1.778 and 2.222, and the first divided by the second is 0.8.
  EXPECT_NEAR(CameraFit::Factor(1920, 1080, 2400, 1080), 0.8f, 1e-5f);
}

}  // namespace
}  // namespace zenth
