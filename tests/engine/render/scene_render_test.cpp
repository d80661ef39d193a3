/*
 * Renders a whole battle scene offscreen and checks colours at chosen points and the renderer's
 * count of draw calls and culled items. SceneRenderTest owns the meshes, materials, poses and
 * effects, and DrawScene puts them into the draw list and renders it. A test may swap the poses
 * before DrawScene, or add to the list afterwards and render again, because the list is emptied at
 * the start of DrawScene and not at its end.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "tests/engine/render/box_figures.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

// Channels from 0 to 255, held as int so that sums and differences don't wrap as bytes would.
struct Rgba {
  int r, g, b, a;
};

// In an image 360 high, screen y 0 is row 359. A y equal to the height would give row -1, so
// points must lie below the top edge.
Rgba PixelAt(const PixelImage& image, Vec2 screen) {
  // Screen points count from the bottom; images from the top.
  const uint32_t value = image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  return {int(value >> 24), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF)};
}

/// The brightest pixel within `radius` of a point.
int Brightest(const PixelImage& image, Vec2 screen, int radius) {
  // Brightness is the sum of red, green and blue, at most 765. The window is a square of 2 *
  // radius + 1 pixels a side, 13 by 13 for a radius of 6, and must lie inside the image.
  int best = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const Rgba p = PixelAt(image, screen + Vec2(dx, dy));
      best = std::max(best, p.r + p.g + p.b);
    }
  }
  return best;
}

/// A small battle view: a lit deck with fog, three mechas with blob shadows, seen from above at 45 degrees.
class SceneRenderTest : public RenderTest {
 protected:
  void DrawScene(Vec2 size) {
    floorMaterial->SetColor("_FogColor", Rgb(0x0D1A33));
    floorMaterial->SetFloat("_FogStart", 0.9f);
    floorMaterial->SetFloat("_FogEnd", 2.f);
    list.Clear();
    list.AddMesh(*floorMaterial, *floorMesh, std::span(&identity, 1), 0);
    list.AddMesh(*lampMaterial, *lampMesh, std::span(&identity, 1), 0);
    for (size_t i = 0; i < poses.size(); ++i) {
      const Mat4 root = At(positions[i], {0, 200.f + 20.f * i, 0});
      // A model without a clip of this name keeps the pose its caller gave it. The times 0.6, 1.0
      // and 1.4 s keep the three figures from standing alike.
      if (const AnimationClip* idle = poses[i].model().FindClip("Idle")) poses[i].Apply(*idle, 0.6f + 0.4f * i);
      poses[i].Draw(list, root, 0);
      list.AddBlobShadow(*shadow, positions[i], 0.12f, 0);
    }
    camera.position = {0, 0.9f, -0.85f};
    camera.rotation = Euler(45, 0, 0);
    camera.fieldOfView = 40;
    camera.background = Rgb(0x0D1A33);
    // An energy charge between the green mecha's hands, and a blade trail sweeping past the red one.
    charge.Play();
    // 20 steps are about 0.67 s, longer than a spark's longest life (0.5 s) and the trail's time
    // (0.4 s), so both have settled into their full look before they are drawn.
    for (int step = 0; step < 20; ++step) {
      charge.Simulate(1 / 30.f, At(positions[2] + Vec3(-0.02f, 0.17f, -0.09f)));
      const float angle = step * 0.12f;
      blade.Update(1 / 30.f,
                   positions[0] + Vec3(std::cos(angle) * 0.16f, 0.2f + step * 0.004f, -std::sin(angle) * 0.16f));
    }
    charge.Draw(list, *sparkMaterial, camera.rotation, 0);
    blade.Draw(list, *trailMaterial, camera.position, 0);
    renderer->Render(std::span(&camera, 1), list, static_cast<int>(size.x), static_cast<int>(size.y));
  }

  std::shared_ptr<Material> floorMaterial = materials::Lit();
  // Members are initialised in the order they are declared, so the data has to stand before the
  // mesh that is built from it.
  MeshData floorData = DeckFloor(20, 0.25f);
  std::unique_ptr<gpu::Mesh> floorMesh = std::make_unique<gpu::Mesh>(floorData.vertices, floorData.indices);
  std::shared_ptr<Material> shadow = materials::BlobShadow();
  std::shared_ptr<Material> lampMaterial = materials::Emissive(Rgb(0x3FD4FF), 1.6f);
  MeshData lampData = LampStrips(20, 0.25f);
  std::unique_ptr<gpu::Mesh> lampMesh = std::make_unique<gpu::Mesh>(lampData.vertices, lampData.indices);
  std::shared_ptr<Material> sparkMaterial = materials::Particle(true);
  std::shared_ptr<Material> trailMaterial = [] {
    auto material = materials::Particle(true);
    material->SetFloat("_Soft", 0);
    return material;
  }();
  ParticleEmitter charge{[] {
    ParticleSettings settings;
    settings.rate = 90;
    settings.coneAngle = 180;
    settings.radius = 0.02f;
    settings.speed = {0.05f, 0.25f};
    settings.size = {0.015f, 0.04f};
    settings.lifetime = {0.2f, 0.5f};
    // The last key has alpha 0, so sparks fade out instead of vanishing at the end of their life.
    settings.colorOverLife.keys = {{0, Rgb(0xEFFFD0)}, {0.4f, Rgb(0x9CFF7A)}, {1, Rgb(0x2AE070, 0)}};
    settings.sizeOverLife.keys = {{0, 1}, {1, 0.2f}};
    return settings;
  }()};
  Trail blade{{.time = 0.4f,
               .width = 0.05f,
               .colorOverLife = {{{0, Rgb(0xFFF0C0)}, {0.5f, Rgb(0xFFB03A, 0.7f)}, {1, Rgb(0xFF6A1E, 0)}}}}};
  std::vector<ModelPose> poses{ModelPose(BoxMecha(kRedGold)), ModelPose(BoxMecha(kBlueWhite)),
                               ModelPose(BoxMecha(kGreenWhite))};
  // Matched to poses by index, so there must be at least as many positions as poses.
  std::vector<Vec3> positions{{-0.3f, 0, -0.05f}, {0, 0, 0.1f}, {0.3f, 0, -0.05f}};
  Mat4 identity{1};
  CameraView camera;
  DrawList list;
};

TEST_F(SceneRenderTest, FiguresStandOutFromTheFoggedFloor) {
  DrawScene(size());
  const PixelImage image = display->ReadPixels();
  image.SavePng("build/render_scene.png");

  // The middle figure's chest faces the key light; the far floor sinks into the fog; the near floor keeps its colour.
  const Vec3 chest = camera.WorldToScreen(positions[1] + Vec3(0, 0.25f, 0), size());
  EXPECT_GT(Brightest(image, chest, 6), 600) << "the white armour is lit";
  // Three pixels below the top edge, where the floor is farthest away. The expected values are the
  // fog colour's own red (13) and blue (51), with some slack.
  const Rgba fogged = PixelAt(image, {size().x / 2 + 3, size().y - 3});
  EXPECT_NEAR(fogged.r, 0x0D, 12);
  EXPECT_NEAR(fogged.b, 0x33, 16);
  const Rgba nearFloor = PixelAt(image, camera.WorldToScreen({0.05f, 0, -0.3f}, size()));
  EXPECT_GT(nearFloor.b, nearFloor.r) << "deck plates are blue";
  EXPECT_GT(renderer->stats().drawCalls, 3);
  // The sum is 12 calls. Drawing the three blob shadows one by one would go over it.
  EXPECT_LE(renderer->stats().drawCalls, 1 + 2 + 3 * 2 + 1 + 2)
      << "sky, floor and lamps, two calls per figure, the shadows together, sparks and the trail";
}

}  // namespace
}  // namespace zenth::testing

namespace zenth::testing {
namespace {

TEST_F(SceneRenderTest, BakedFiguresDrawInOneOrTwoCallsEach) {
  const std::optional<Path> file = Assets::Find("Mecha/A1.glb");
  // ASSERT ends the test here, since the next line reads the optional and must not do so when it
  // is empty.
  ASSERT_TRUE(file) << "the content bake makes the mecha figures";
  const std::shared_ptr<ModelAsset> model = ModelAsset::Load(*file);
  EXPECT_FALSE(model->clips.empty());
  // Two batches at most is what makes the two calls per figure in the limit at the end hold.
  EXPECT_LE(model->batches.size(), 2u);
  // The three poses share one loaded model. DrawScene then draws them at the same three positions
  // as the box figures.
  poses = {ModelPose(model), ModelPose(model), ModelPose(model)};
  for (ModelPose& pose : poses) {
    if (const AnimationClip* idle = model->FindClip("idle")) pose.Apply(*idle, 0.3f);
  }
  DrawScene(size());
  display->ReadPixels().SavePng("build/render_baked.png");
  EXPECT_LE(renderer->stats().drawCalls, 1 + 2 + 3 * 2 + 1 + 2);
}

}  // namespace
}  // namespace zenth::testing

namespace zenth::testing {
namespace {

TEST_F(SceneRenderTest, FiguresOutOfViewAreLeftOut) {
  DrawScene(size());
  const int calls = renderer->stats().drawCalls;
  EXPECT_EQ(renderer->stats().culled, 0);
  // One behind the camera and one far to the side; a floor that holds the view is never left out.
  ModelPose(poses[0]).Draw(list, At({0, 0, -3}), 0);
  ModelPose(poses[0]).Draw(list, At({9, 0, 1}), 0);
  // The list still holds the whole scene, so this draws it again with the two extra figures. Each
  // has two items, which gives 4 culled, and the number of calls stays as it was.
  renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
  EXPECT_EQ(renderer->stats().culled, 4);
  EXPECT_EQ(renderer->stats().drawCalls, calls);
}

}  // namespace
}  // namespace zenth::testing
