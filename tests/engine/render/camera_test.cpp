/*
 * Checks the camera's conversions between world and screen, its layer mask, and the fitting of a
 * 1920 by 1080 UI design into windows of other shapes. Points are sent to the screen and back, or
 * compared with positions worked out by hand. The last test ties the two halves together: the UI
 * camera has to put a point on the same pixel as the UI's own formula.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

struct CameraCase {
  const char* name;
  CameraView camera;
  Vec3 point;
};

CameraView Perspective() {
  CameraView camera;
  camera.position = {0.5f, 2, -3};
  camera.rotation = Euler(45, 20, 0);
  camera.fieldOfView = 50;
  return camera;
}

// Uses half the window's width and much larger units than the perspective case, so an error in the
// viewport's offset or in scaling shows up.
CameraView Orthographic() {
  CameraView camera;
  camera.orthographic = true;
  camera.orthographicSize = 540;
  camera.position = {0, 0, -5000};
  camera.farClip = 10000;
  camera.viewport = {0.25f, 0, 0.5f, 1};
  return camera;
}

TEST(CameraViewTest, WorldToScreenAndBackRoundTrip) {
  const Vec2 screen{1280, 720};
  const CameraCase cases[] = {
      {"perspective", Perspective(), {0.3f, 0.1f, 0.4f}},
      {"perspective far", Perspective(), {-2, 0, 6}},
      {"orthographic in a viewport", Orthographic(), {300, -200, 40}},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 onScreen = c.camera.WorldToScreen(c.point, screen);
    // The z of a screen point is the depth along the view direction, not the distance to the
    // camera. ScreenToWorld needs it to find the way back.
    EXPECT_NEAR(onScreen.z, glm::dot(c.point - c.camera.position, c.camera.Forward()), 1e-3f);
    const Vec3 back = c.camera.ScreenToWorld(onScreen, screen);
    // The tolerance grows with the point, as float errors do: (300, -200, 40) is about 363 long
    // and may be off by 0.36, while short points get 0.001.
    EXPECT_NEAR(Distance(back, c.point), 0, 1e-3f * std::max(1.f, glm::length(c.point)));

    const Ray ray = c.camera.ScreenPointToRay(Vec2(onScreen), screen);
    // The projection gives the distance along the ray only if the direction has length 1, so this
    // checks that as well.
    const float along = glm::dot(c.point - ray.origin, ray.direction);
    EXPECT_NEAR(Distance(ray.At(along), c.point), 0, 2e-3f * std::max(1.f, glm::length(c.point)));
  }
}

TEST(CameraViewTest, TheCentreOfItsViewportIsStraightAhead) {
  CameraView camera = Perspective();
  camera.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  const Vec3 ahead = camera.position + camera.Forward() * 4.f;
  const Vec3 screen = camera.WorldToScreen(ahead, {800, 600});
  // The viewport is the upper half of both axes, so its centre is at 0.75 of the window: 0.75 *
  // 800 = 600 and 0.75 * 600 = 450.
  EXPECT_NEAR(screen.x, 600, 1e-2f);
  EXPECT_NEAR(screen.y, 450, 1e-2f);
  // Positive pitch looks down, positive yaw turns towards +x.
  EXPECT_LT(camera.Forward().y, 0);
  EXPECT_GT(camera.Forward().x, 0);
}

TEST(CameraViewTest, ShowsOnlyTheLayersOfItsMask) {
  CameraView camera;
  camera.cullingMask = LayerMask({0, 5, 31});
  for (int layer : {0, 5, 31}) EXPECT_TRUE(camera.Shows(layer)) << layer;
  // Layers 32 and -1 lie outside a mask of 32 bits. They have to be refused before any shift,
  // which would be undefined for them.
  for (int layer : {1, 4, 30, 32, -1}) EXPECT_FALSE(camera.Shows(layer)) << layer;
}

TEST(UiFitTest, TheDesignFitsWholeAndTheLongerSideSeesMore) {
  struct Case {
    Vec2 window, size;
    float scale;
  } const cases[] = {
      {{1920, 1080}, {1920, 1080}, 1},
      {{1280, 720}, {1920, 1080}, 2 / 3.f},
      {{1024, 768}, {1920, 1440}, 1024 / 1920.f},
      {{2520, 1080}, {2520, 1080}, 1},
  };
  // The scale is the smaller of width / 1920 and height / 1080. For 1024 by 768 that is 0.533, not
  // 0.711, so the UI is 1920 wide and 768 / 0.533 = 1440 high.
  for (const Case& c : cases) {
    const UiFit fit = UiFit::For(c.window);
    EXPECT_NEAR(fit.scale, c.scale, 1e-5f) << c.window.x;
    EXPECT_NEAR(fit.size.x, c.size.x, 1e-2f) << c.window.x;
    EXPECT_NEAR(fit.size.y, c.size.y, 1e-2f) << c.window.x;
    EXPECT_GE(fit.size.x, 1920 - 1e-2f);
    EXPECT_GE(fit.size.y, 1080 - 1e-2f);
  }
}

TEST(UiFitTest, ScreenPixelsAndUiSpaceAgreeWithTheUiCamera) {
  const Vec2 window{1024, 768};
  const UiFit fit = UiFit::For(window);
  // UI space has its origin in the middle of the window, so the corner is at half the fitted size,
  // 960 by 720.
  EXPECT_EQ(fit.FromScreen(window / 2.f, window), Vec2(0, 0));
  const Vec2 corner = fit.FromScreen({window.x, window.y}, window);
  EXPECT_NEAR(corner.x, 960, 1e-3f);
  EXPECT_NEAR(corner.y, 720, 1e-3f);
  const CameraView camera = fit.Camera(LayerMask({5}), 10);
  const Vec3 ui{-400, 250, 0};
  const Vec3 screen = camera.WorldToScreen(ui, window);
  // At a scale of 0.533 the point lands at 512 - 213.3 = 298.7 and 384 + 133.3 = 517.3.
  const Vec2 expected = fit.ToScreen(Vec2(ui), window);
  EXPECT_NEAR(screen.x, expected.x, 1e-2f);
  EXPECT_NEAR(screen.y, expected.y, 1e-2f);
}

}  // namespace
}  // namespace zenth
