#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/scene_effects.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth {
namespace {

Vec3 Row(const Mat4& matrix, int row) { return {matrix[0][row], matrix[1][row], matrix[2][row]}; }

TEST(MergeRayMarchTest, CornerRaysReachTheViewsCornersAtTheirEyeDepth) {
  // A camera that looks down and to the side, as the battle's does; the rays must land where the view's own
  // projection puts the corner pixels at the same distance in front.
  CameraView view;
  view.position = {1, 2, -3};
  view.rotation = Euler({45, -45, 0});
  view.fieldOfView = 40;
  view.nearClip = 0.05f;
  const Vec2 size{1280, 720};
  const Mat4 rays = MergeRayMarch::FrustumCornersRay(view.fieldOfView, view.nearClip, size.x / size.y, view.rotation);
  const Vec2 corners[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
  for (int row = 0; row < 4; ++row) {
    const Vec3 ray = Row(rays, row);
    EXPECT_NEAR(glm::dot(ray, view.Forward()), 1, 1e-5f) << "row " << row;
    EXPECT_EQ(rays[3][row], 0) << "row " << row;
    for (const float depth : {0.05f, 1.5f, 20.f}) {
      const Vec3 expected = view.ScreenToWorld({corners[row], depth}, size);
      const Vec3 reached = view.position + ray * depth;
      EXPECT_NEAR(glm::distance(reached, expected), 0, 1e-3f * depth) << "row " << row << " at depth " << depth;
    }
  }
}

TEST(MergeRayMarchTest, TurnsItselfOffWithoutAUsableMaterial) {
  struct Case {
    const char* what;
    std::string shader;  // What the scene sets.
    const char* later;   // The material's shader as it is changed after it was made; null to leave it.
    bool stays;
  };
  const Case cases[] = {
      {"the haze's own shader", "RayMarch", nullptr, true},
      {"no material", "", nullptr, false},
      {"a material without a shader", "RayMarch", "", false},
      {"a shader that does not exist", "NoSuchShader", nullptr, false},
  };
  for (const Case& each : cases) {
    Runtime runtime;
    Node* node = Node::Create("Camera");
    node->SetActive(false);
    node->AddComponent<Camera>();
    auto* ray = node->AddComponent<MergeRayMarch>();
    ray->shader = each.shader;
    node->SetActive(true);
    if (each.later) ray->material->shader = each.later;
    runtime.Frame(1 / 30.0, false);
    EXPECT_EQ(ray->enabled(), each.stays) << each.what;
    // Without a material its camera draws the view as it is.
    if (!ray->material) {
      EXPECT_EQ(ray->PassMaterial(), nullptr) << each.what;
    }
  }
}

class RayMarchRenderTest : public testing::RenderTest {
 protected:
  /// A white wall 3 units ahead across the lower half of the view, an opaque blue square in front of it and, when
  /// asked, a blended green square beside that; the view is black above the wall.
  PixelImage Draw(std::shared_ptr<Material> haze, bool blended) {
    CameraView camera;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.background = kBlack;
    camera.position = {0, 0, -3};
    camera.farClip = 50;
    if (haze) {
      haze->SetMatrix("_FrustumCornersRay", MergeRayMarch::FrustumCornersRay(camera.fieldOfView, camera.nearClip,
                                                                             size().x / size().y, camera.rotation));
      camera.postEffects = {haze};
    }
    DrawList list;
    const Vec3 wall[4] = {{-4, -3, 0}, {4, -3, 0}, {4, 0, 0}, {-4, 0, 0}};
    list.AddQuad(*solid, wall, kWhite, 0);
    const Vec3 near[4] = {{-0.9f, -0.5f, -2}, {-0.5f, -0.5f, -2}, {-0.5f, -0.1f, -2}, {-0.9f, -0.1f, -2}};
    list.AddQuad(*solid, near, Rgb(0x0000FF), 0);
    if (blended) {
      const Vec3 glass[4] = {{0.5f, -0.5f, -2}, {0.9f, -0.5f, -2}, {0.9f, -0.1f, -2}, {0.5f, -0.1f, -2}};
      list.AddQuad(*glassy, glass, Rgb(0x00FF00), 0);
    }
    renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
    image = display->ReadPixels();
    view = camera;
    return image;
  }

  uint32_t At(Vec3 world) const {
    const Vec3 screen = view.WorldToScreen(world, size());
    return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  }
  static int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }
  static int Red(uint32_t pixel) { return Channel(pixel, 24); }
  static int Green(uint32_t pixel) { return Channel(pixel, 16); }
  static int Blue(uint32_t pixel) { return Channel(pixel, 8); }

  std::shared_ptr<Material> Haze() {
    // A red haze up to 10 units high, without shafts' noise in the way of the sums.
    auto haze = materials::RayMarch(Rgb(0xFF0000, 1), 10, 8);
    haze->SetColor("_LoopNum", Vec4(8, 0.12f, 1.5f, 0));
    return haze;
  }

  std::shared_ptr<Material> solid = [] {
    auto material = std::make_shared<Material>("Sprite");
    material->state.cullBack = false;
    return material;
  }();
  std::shared_ptr<Material> glassy = [] {
    auto material = materials::Sprite();
    material->state.depthTest = gpu::DepthTest::Less;
    return material;
  }();
  PixelImage image;
  CameraView view;
};

TEST_F(RayMarchRenderTest, HazeThickensWithDepthOverTheSolidViewAndStaysOffWhatBlends) {
  Draw(nullptr, true);
  const Vec3 nearSquare{-0.7f, -0.3f, -2}, glass{0.7f, -0.3f, -2}, wall{0, -1, 0};
  ASSERT_EQ(Blue(At(nearSquare)), 255);
  ASSERT_EQ(Green(At(glass)), 255);
  ASSERT_EQ(Red(At(wall)), 255);
  const uint32_t clearNear = At(nearSquare);

  Draw(Haze(), true);
  const int nearRed = Red(At(nearSquare)), sky = Red(At({0, 1.2f, 0}));
  EXPECT_GT(nearRed, Red(clearNear) + 10) << "the near square is hazed";
  EXPECT_LT(Blue(At(nearSquare)), 250);
  EXPECT_GT(sky, nearRed + 20) << "the black above the wall is as far as the haze reaches: thicker";
  EXPECT_LT(Green(At(wall)), 250) << "the far wall fades into the red";
  // The blended square is drawn after the haze, over it, in its own colour.
  EXPECT_GT(Green(At(glass)), 250);
  EXPECT_LT(Red(At(glass)), 5);
}

}  // namespace
}  // namespace zenth
