/*
 * Loads the logo scene and the start scene in turn, draws one frame of each into a 1280 by 720
 * offscreen screen and checks a few pixels. Frames are stepped by hand at 1/30 s, and the one
 * passed true comes between Clear and Save. Both tests skip when no offscreen screen can be
 * opened.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "game/core/start_scene_manager.h"
#include "game/platform/after_logo_video.h"
#include "game/platform/build_setting.h"
#include "tests/engine/ui/offscreen.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

TEST(LogoLook, TheLogoShowsOnTheGround) {
  Offscreen* screen = Offscreen::Open(1280, 720);
  if (!screen) GTEST_SKIP() << "no OpenGL ES 3 here";
  testing_support::ShippedContent content;
  BuildSetting::Reload();
  Runtime runtime;
  UiSystem::Instance().SetWindowSize(1280, 720);
  Scenes::Load("LogoScene");
  runtime.Frame(1.0 / 30, false);
  ASSERT_EQ(Scenes::ActiveName(), "LogoScene");
  for (int i = 0; i < 24; ++i) runtime.Frame(1.0 / 30, false);  // halfway: fully in
  // Clearing to black first means that blue in the corner can come only from the frame drawn next.
  screen->Clear(Rgb(0x000000));
  runtime.Frame(1.0 / 30, true);
  screen->Save("build/ui-shots/logo.png");

  const Color corner = screen->Pixel(20, 20);
  EXPECT_GT(corner.b, 0.1) << "the ground is deep blue, never black";
  const Color bolt = screen->Pixel(640, 360 - 70);
  EXPECT_GT(bolt.r, 0.8) << "the amber letter of the emblem";
}

TEST(LogoLook, TheStartSceneShowsTheWayIn) {
  Offscreen* screen = Offscreen::Open(1280, 720);
  if (!screen) GTEST_SKIP() << "no OpenGL ES 3 here";
  testing_support::ShippedContent content;
  // The start scene hands over to UIScene, so an empty one is written for the last check to reach.
  content.Write("Scenes/UIScene.xml", "<Scene/>");
  BuildSetting::Reload();
  Runtime runtime;
  UiSystem::Instance().SetWindowSize(1280, 720);
  Scenes::Load("StartScene");
  runtime.Frame(1.0 / 30, false);
  ASSERT_EQ(Scenes::ActiveName(), "StartScene");
  EXPECT_TRUE(Node::FindGlobal("StartSceneManager")->GetComponent<StartSceneManager>()->stateText);
  // Without a platform the login fails at once, and the game goes on with the device's id.
  runtime.Frame(1.0 / 30, false);
  ASSERT_TRUE(Node::FindGlobal("enterScenePanel"));
  screen->Clear(Rgb(0x000000));
  runtime.Frame(1.0 / 30, true);
  screen->Save("build/ui-shots/start.png");
  EXPECT_GT(screen->Pixel(20, 20).b, 0.1);
  // Five frames are about 0.17 s, enough for the 0.1 s hand-off delay.
  for (int i = 0; i < 5; ++i) runtime.Frame(1.0 / 30, false);
  EXPECT_EQ(Scenes::ActiveName(), "UIScene");
}

}  // namespace
}  // namespace zenth
