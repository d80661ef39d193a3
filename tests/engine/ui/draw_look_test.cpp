/*
 * Paints two sprites and two texts from one UiCanvas into the off-screen framebuffer and reads
 * pixels back to check their colours. The canvas is filled and finished once, then painted by two
 * separate painters, so the second has to rebuild its textures. Offscreen::Open comes before the
 * first painter because GL calls need a current context.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/draw.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite_sheet.h"
#include "engine/ui/ui_space.h"
#include "tests/engine/ui/offscreen.h"

namespace zenth {
namespace {

Placement At(float x, float y, int order = 0) {
  Placement place;
  place.matrix = glm::translate(Mat4(1), Vec3(x, y, 0));
  place.sortingOrder = order;
  return place;
}

TEST(UiDrawing, PaintsSpritesAndTextOnTheGpu) {
  Offscreen* screen = Offscreen::Open(1280, 720);
  if (!screen) GTEST_SKIP() << "no OpenGL ES 3 here";
  std::unique_ptr<UiPainter> painter = UiPainter::CreateGles();
  const UiSpace space = UiSpace::Fit(1280, 720);
  UiCanvas canvas;
  canvas.pixelScale = space.pixelScale;

  SpriteLook panel{SpriteSheet::Find("panel"), SpriteMode::Sliced, {1000, 640}};
  DrawSprite(canvas, At(0, 0), panel);
  SpriteLook button{SpriteSheet::Find("button_main"), SpriteMode::Sliced, {320, 110}};
  DrawSprite(canvas, At(0, -220, 1), button);
  TextStyle style;
  style.size = 52;
  style.align = HorizontalAlign::Center;
  style.verticalAlign = VerticalAlign::Middle;
  style.gradient = true;
  style.gradientBottom = Rgb(0xB8E8FF);
  Font& title = Font::Named("title");
  DrawText(canvas, At(0, 250, 2), TextLayout::Make("出击准备", style, title), style, title);
  // The style object is reused, so whatever isn't set again carries over from the title:
  // verticalAlign is still Middle here.
  style.size = 30;
  style.width = 860;
  style.gradient = false;
  style.align = HorizontalAlign::Left;
  Font& body = Font::Named("body");
  // Starting at -430 with a width of 860, the text spans -430 to 430, 70 units inside either edge
  // of the 1000-wide panel.
  DrawText(canvas, At(-430, 60, 2),
           TextLayout::Make("消耗<color=#FFC23A>体力×6</color>进入关卡。击败全部敌人后获得奖励，"
                            "失败不消耗体力。",
                            style, body),
           style, body);
  canvas.Finish();
  // Four draws in at most three batches means that at least two of them have to be merged.
  EXPECT_LE(canvas.batches().size(), 3u);

  screen->Clear(Rgb(0x0A1224));
  painter->Paint(canvas, space.Projection());
  screen->Save("build/ui-shots/drawing.png");
  // The button's face is amber, the panel's middle the deep blue of a surface.
  const Color amber = screen->Pixel(640, 360 + int(220 * space.pixelScale) + 10);
  EXPECT_GT(amber.r, 0.9);
  EXPECT_LT(amber.b, 0.4);
  const Color surface = screen->Pixel(640 - 200, 360 + 60);
  EXPECT_LT(surface.r, 0.2);
  EXPECT_GT(surface.b, 0.15);

  // The page went to the GPU without staying in memory; a new painter, as after a new context, reads it again.
  EXPECT_TRUE(panel.frame->sheet->image().pixels.empty());
  screen->Clear(Rgb(0x0A1224));
  UiPainter::CreateGles()->Paint(canvas, space.Projection());
  const Color again = screen->Pixel(640, 360 + int(220 * space.pixelScale) + 10);
  // Exact equality holds because the same canvas is painted again at the same size.
  EXPECT_EQ(again, amber);
}

}  // namespace
}  // namespace zenth
