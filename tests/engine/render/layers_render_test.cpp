/*
 * Renders flat quads and a box figure through UI and world cameras, then reads pixels back to
 * check layers, sorting order, pixel counts and lighting. Draw calls collect in the fixture's
 * list, the renderer draws that list for one camera, and the display returns the picture. The list
 * keeps its contents between renders, so a test that draws twice has to clear it in between.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/box_figures.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

constexpr int kUiLayer = 5;

// Channels are 0 to 255 but held as int, so that sums and differences don't wrap; Sum runs from 0
// to 765.
struct Rgb8 {
  int r, g, b;
  int Sum() const { return r + g + b; }
};

/// Screen pixels count from the bottom-left.
Rgb8 PixelAt(const PixelImage& image, Vec2 screen) {
  // Image rows count from the top, so screen y = 0 is row height - 1. A pixel holds red in its
  // highest byte, then green, then blue.
  const uint32_t value = image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  return {int(value >> 24), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF)};
}

class LayersRenderTest : public RenderTest {
 protected:
  void Quad(const Material& material, Vec2 centre, Vec2 size, Color color, int order) {
    // Corners go clockwise from the top left. Each quad lies at z = 0, so depth can't tell two of
    // them apart and the order has to.
    const Vec3 corners[4] = {{centre.x - size.x / 2, centre.y + size.y / 2, 0},
                             {centre.x + size.x / 2, centre.y + size.y / 2, 0},
                             {centre.x + size.x / 2, centre.y - size.y / 2, 0},
                             {centre.x - size.x / 2, centre.y - size.y / 2, 0}};
    list.AddQuad(material, corners, color, kUiLayer, order);
  }

  std::shared_ptr<Material> sprite = materials::Sprite();
  ModelPose mecha{BoxMecha(kBlueWhite)};
  DrawList list;
};

TEST_F(LayersRenderTest, AModelBetweenBackdropAndPanelInterleavesBySortingOrder) {
  const UiFit fit = UiFit::For(size());
  CameraView ui = fit.Camera(LayerMask({kUiLayer}), 1);
  ui.clearFlags = ClearFlags::SolidColor;
  ui.background = kBlack;
  // Added out of order on purpose: the panel first, the backdrop last.
  Quad(*sprite, {480, 0}, {960, 1080}, Rgb(0xD02020), 10);
  // Order 0 lies between the panel's 10 and the backdrop's -10. Scaled by 3000 and lowered by 400,
  // a point 0.23 up the figure lands at y = 290, the height sampled below.
  mecha.Draw(list, At({0, -400, 0}, {0, 180, 0}) * glm::scale(Mat4(1), Vec3(3000)), kUiLayer, 0);
  Quad(*sprite, {0, 0}, fit.size, Rgb(0x1030A0), -10);
  renderer->Render(std::span(&ui, 1), list, display->width(), display->height());
  const PixelImage image = display->ReadPixels();
  image.SavePng("build/render_layers.png");

  const auto at = [&](Vec2 uiPoint) { return PixelAt(image, fit.ToScreen(uiPoint, size())); };
  const Rgb8 backdrop = at({-700, 300});
  EXPECT_GT(backdrop.b, 140);
  EXPECT_LT(backdrop.r, 40);
  // The panel spans x from 0 to 960, so the samples at -60 and 60 hit the same figure just outside
  // and just inside it.
  const Rgb8 chest = at({-60, 290});
  EXPECT_GT(chest.Sum(), 300) << "the white chest shows over the backdrop";
  const Rgb8 panel = at({60, 290});
  EXPECT_GT(panel.r, 180) << "the panel covers the model";
  EXPECT_LT(panel.b, 60);
}

TEST_F(LayersRenderTest, ACameraDrawsOnlyTheLayersOfItsMask) {
  const UiFit fit = UiFit::For(size());
  // The quad goes on kUiLayer while the camera sees only the layer above it, so the picture stays
  // at the clear colour and no draw call is counted.
  CameraView ui = fit.Camera(LayerMask({kUiLayer + 1}), 1);
  ui.clearFlags = ClearFlags::SolidColor;
  ui.background = kBlack;
  Quad(*sprite, {0, 0}, {1920, 1080}, kWhite, 0);
  renderer->Render(std::span(&ui, 1), list, display->width(), display->height());
  EXPECT_EQ(PixelAt(display->ReadPixels(), size() / 2.f).Sum(), 0);
  EXPECT_EQ(renderer->stats().drawCalls, 0);
}

TEST_F(LayersRenderTest, CountsTheScreenPixelsUnderFlatItemsOncePerLayer) {
  const UiFit fit = UiFit::For(size());
  CameraView ui = fit.Camera(LayerMask({kUiLayer}), 1);
  Quad(*sprite, {0, 0}, fit.size, kWhite, 0);
  Quad(*sprite, {0, 0}, {960, 540}, kWhite, 1);
  renderer->Render(std::span(&ui, 1), list, display->width(), display->height());
  const double screen = double(display->width()) * display->height();
  // Overlapping quads both count: on a fit of 1920 by 1080 the small quad adds a quarter, 1.25
  // screens in all.
  EXPECT_NEAR(renderer->stats().flatPixels, screen * (1 + 960 * 540 / (fit.size.x * fit.size.y)), screen * 0.01);
}

TEST_F(LayersRenderTest, AFigureLightsTheSameAtAnyScale) {
  // The same framing twice: in the world at its own size, and in UI units scaled 2,160 times.
  CameraView world;
  world.orthographic = true;
  world.orthographicSize = 0.25f;
  world.position = {0, 0.2f, -1};
  world.clearFlags = ClearFlags::SolidColor;
  world.background = kBlack;
  world.farClip = 10;
  // The copy is taken before either culling mask is set. The lengths set below are then multiplied
  // by 2160, as in 0.25 * 2160 = 540, so the scaled figure falls on the same pixels.
  CameraView ui = world;
  ui.orthographicSize = 540;
  ui.position = Vec3(0, 0.2f, -1) * 2160.f;
  ui.farClip = 10 * 2160;
  ui.cullingMask = LayerMask({kUiLayer});
  world.cullingMask = LayerMask({0});

  mecha.Draw(list, Mat4(1), 0);
  renderer->Render(std::span(&world, 1), list, display->width(), display->height());
  const PixelImage small = display->ReadPixels();
  // The first picture is already read back, and the list must now hold only the scaled figure.
  list.Clear();
  mecha.Draw(list, glm::scale(Mat4(1), Vec3(2160)), kUiLayer);
  renderer->Render(std::span(&ui, 1), list, display->width(), display->height());
  const PixelImage large = display->ReadPixels();

  int lit = 0;
  for (int y = 20; y < small.height; y += 17) {
    for (int x = 200; x < 440; x += 13) {
      const Rgb8 a = PixelAt(small, {x, y}), b = PixelAt(large, {x, y});
      // Two black pictures would also match, so enough samples have to hit the figure.
      if (a.Sum() > 30) ++lit;
      EXPECT_NEAR(a.Sum(), b.Sum(), 12) << x << "," << y;
    }
  }
  EXPECT_GT(lit, 20) << "the figure is in view";
}

}  // namespace
}  // namespace zenth::testing
