#include <gtest/gtest.h>

#include "tests/engine/render/box_figures.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

class PostRenderTest : public RenderTest {
 protected:
  /// A white bar across a black view.
  PixelImage Draw(std::vector<std::shared_ptr<Material>> effects) {
    CameraView camera;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.background = kBlack;
    camera.position = {0, 0, -2};
    camera.postEffects = std::move(effects);
    DrawList list;
    const Vec3 corners[4] = {{-1.2f, 0.05f, 0}, {1.2f, 0.05f, 0}, {1.2f, -0.05f, 0}, {-1.2f, -0.05f, 0}};
    list.AddQuad(*bar, corners, kWhite, 0);
    barEnd = static_cast<int>(camera.WorldToScreen({1.2f, 0, 0}, size()).x);
    renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
    return display->ReadPixels();
  }

  static int Red(const PixelImage& image, int x, int y) { return static_cast<int>(image.At(x, y) >> 24); }

  std::shared_ptr<Material> bar = [] {
    auto material = std::make_shared<Material>("Sprite");
    material->state.cullBack = false;
    return material;
  }();
  int barEnd = 0;
};

TEST_F(PostRenderTest, RadialBlurSmearsAwayFromTheCentreAndKeepsIt) {
  const PixelImage sharp = Draw({});
  const PixelImage blurred = Draw({materials::RadialBlur(0.5f, 0.5f, 1, 3)});
  const int cx = sharp.width / 2, cy = sharp.height / 2;
  EXPECT_EQ(Red(sharp, cx, cy), 255);
  EXPECT_GT(Red(blurred, cx, cy), 240) << "the centre stays sharp";
  // Just outside the bar's end, far from the centre, the blur brings light where there was none.
  const int outside = barEnd + 4;
  EXPECT_EQ(Red(sharp, outside, cy), 0);
  EXPECT_GT(Red(blurred, outside, cy), 10);
  EXPECT_NE(renderer->depthTexture(), nullptr) << "passes can read the depth of the view";
  EXPECT_TRUE(display->SupportsImageEffects()) << "else every camera pass would turn itself off";
}

TEST_F(PostRenderTest, RadialBlurWorksOnAnEighthOfTheView) {
  // On the level of the centre the blur runs only sideways, so at full size nothing would reach above the bar; the
  // small image, drawn back up, spreads it by a few pixels.
  const PixelImage sharp = Draw({});
  const PixelImage blurred = Draw({materials::RadialBlur(0.5f, 0.5f, 1, 3)});
  const int x = sharp.width * 3 / 4, cy = sharp.height / 2;
  int above = cy;
  while (above > 0 && Red(sharp, x, above) > 0) --above;
  ASSERT_GT(above, 3);
  EXPECT_EQ(Red(sharp, x, above - 2), 0);
  EXPECT_GT(Red(blurred, x, above - 2), 10);
}

TEST_F(PostRenderTest, ACameraThatClearsOnlyDepthBlursWhatLiesUnderIt) {
  // A red view under a camera that draws the bar with a blur: the red must stay, and the blur reaches it too.
  CameraView under;
  under.clearFlags = ClearFlags::SolidColor;
  under.background = Rgb(0xFF0000);
  under.cullingMask = 0;
  for (const ClearFlags flags : {ClearFlags::Depth, ClearFlags::Nothing}) {
    CameraView over;
    over.depth = 1;
    over.clearFlags = flags;
    over.position = {0, 0, -2};
    over.postEffects = {materials::RadialBlur(0.5f, 0.5f, 1, 3)};
    DrawList list;
    const Vec3 corners[4] = {{-1.2f, 0.05f, 0}, {1.2f, 0.05f, 0}, {1.2f, -0.05f, 0}, {-1.2f, -0.05f, 0}};
    list.AddQuad(*bar, corners, Rgb(0x00FF00), 0);
    const CameraView cameras[] = {under, over};
    renderer->Render(cameras, list, display->width(), display->height());
    const PixelImage image = display->ReadPixels();
    const int cx = image.width / 2, cy = image.height / 2;
    EXPECT_EQ(Red(image, 2, 2), 255) << EnumName(flags) << ": the view under it is kept";
    EXPECT_GT(static_cast<int>((image.At(cx, cy) >> 16) & 0xFF), 240) << EnumName(flags) << ": its own drawing shows";
  }
}

TEST_F(PostRenderTest, TheDepthTextureHoldsTheScenesDepth) {
  auto depthView = std::make_shared<Material>("DepthView");
  const PixelImage image = Draw({depthView});
  const int cx = image.width / 2, cy = image.height / 2;
  // The bar at 2 units is near; where nothing was drawn the depth is the far plane.
  EXPECT_LT(Red(image, cx, cy), 20);
  EXPECT_GT(Red(image, 2, 2), 240);
}

}  // namespace
}  // namespace zenth::testing

namespace zenth::testing {
namespace {

class DisplayResizeTest : public RenderTest {};

TEST_F(DisplayResizeTest, ANewSizeRaisesResizedAndDrawsAtThatSize) {
  const Vec2 was = size();
  Object watcher;
  std::vector<std::pair<int, int>> seen;
  display->resized.Add(&watcher, [&](int width, int height) { seen.emplace_back(width, height); });
  display->SetSize(480, 360);
  display->BeginFrame();
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{480, 360}})) << "once, however often it is asked";
  CameraView camera;
  camera.clearFlags = ClearFlags::SolidColor;
  camera.background = kWhite;
  renderer->Render(std::span(&camera, 1), DrawList(), display->width(), display->height());
  const PixelImage image = display->ReadPixels();
  EXPECT_EQ(image.width, 480);
  EXPECT_EQ(image.At(479, 359), 0xFFFFFFFFu);
  display->SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

}  // namespace
}  // namespace zenth::testing
