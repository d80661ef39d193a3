/*
 * Feeds quads and sprites to a canvas and measures the triangles that come out, with no window or
 * graphics context. The tests cover how items are sorted and merged into batches, how nested
 * clipping cuts position and texture together, and how much area each way of drawing a sprite
 * fills. Two helpers carry this: one ties texture coordinates to positions, the other adds up
 * triangle areas.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/draw.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite_sheet.h"

namespace zenth {
namespace {

// Texture coordinates are the position divided by 100, so a corner that clipping creates can be
// checked on its own: at x = 50 it must have u = 0.5.
UiVertex At(float x, float y) { return {{x, y}, {x / 100, y / 100}, kWhite, 0}; }

/// The area that the canvas's triangles cover, from their corners.
float Area(const UiCanvas& canvas) {
  float area = 0;
  // Written as i + 2 < size because size() - 2 would wrap round on an empty canvas, which here
  // simply gives 0.
  for (std::size_t i = 0; i + 2 < canvas.indices().size(); i += 3) {
    const Vec2 a = canvas.vertices()[canvas.indices()[i]].position,
               b = canvas.vertices()[canvas.indices()[i + 1]].position,
               c = canvas.vertices()[canvas.indices()[i + 2]].position;
    // Half the cross product of two edges. The absolute value makes winding irrelevant, and
    // overlapping triangles count twice, so drawing a part double shows up as too much area.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(UiCanvas, SortsByOrderThenDepthAndMergesRunsOfOneTexture) {
  Bitmap sheet, glyphs;
  glyphs.channels = 1;
  UiCanvas canvas;
  const struct {
    int order;
    float z;
    const Bitmap* texture;
  } drawn[] = {{2, 0, &sheet}, {0, 5, &sheet}, {0, 10, &sheet}, {1, 0, &glyphs}, {0, 5, &glyphs}};
  for (const auto& item : drawn) {
    canvas.Begin(item.order, item.z, item.texture);
    canvas.Quad(At(0, 0), At(1, 0), At(1, 1), At(0, 1));
  }
  const std::vector<UiCanvas::Batch>& batches = canvas.Finish();
  // Order 0: z 10 (further back) first, then the two at z 5 in the order they came; then orders 1 and 2.
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].texture, &sheet);
  // Two quads of two triangles each, at three indices a triangle. Their depths differ, yet they
  // merge because they are neighbours after sorting.
  EXPECT_EQ(batches[0].count, 12u);
  EXPECT_EQ(batches[1].texture, &glyphs);
  // Uses the same texture as the batch before it, but a different order keeps the two apart.
  EXPECT_EQ(batches[2].sortingOrder, 1);
  EXPECT_EQ(batches[3].sortingOrder, 2);
}

TEST(UiCanvas, ClipsTrianglesAndTheirTextureToTheRectangle) {
  UiCanvas canvas;
  canvas.Clip({0, 0, 50, 100});
  canvas.Clip({-10, 25, 100, 100});  // nested: the intersection
  canvas.Quad(At(-20, -20), At(80, -20), At(80, 80), At(-20, 80));
  canvas.Unclip();
  canvas.Unclip();
  // Lies outside both rectangles, so it appears only if both have been taken off again.
  canvas.Quad(At(200, 200), At(210, 200), At(210, 210), At(200, 210));
  canvas.Finish();
  // The quad reaches from -20 to 80. Clipping leaves x from 0 to 50 and y from 25 to 80, so 50 by
  // 55, and the unclipped quad adds 10 by 10.
  EXPECT_NEAR(Area(canvas), 50 * 55 + 100, 1e-2);
  for (const UiVertex& corner : canvas.vertices()) {
    EXPECT_NEAR(corner.uv.x, corner.position.x / 100, 1e-5);
    EXPECT_NEAR(corner.uv.y, corner.position.y / 100, 1e-5);
  }
}

TEST(UiDraw, SpriteModesCoverTheRightArea) {
  const SpriteFrame* white = SpriteSheet::Find("white");
  const SpriteFrame* panel = SpriteSheet::Find("panel");
  ASSERT_TRUE(white && panel && panel->sliced());
  // Unfilled modes must cover their full size, and filled ones that size times the amount: 200 x
  // 100 x 0.25 = 5000, or 100 x 100 x 0.625 = 6250.
  const struct {
    SpriteLook look;
    float area;
  } cases[] = {
      {{white, SpriteMode::Simple, {200, 100}}, 20000},
      {{panel, SpriteMode::Sliced, {600, 300}}, 180000},
      {{panel, SpriteMode::Sliced, {40, 40}}, 1600},  // borders larger than the size shrink
      {{panel, SpriteMode::Tiled, {600, 300}}, 180000},
      {{white, SpriteMode::Filled, {200, 100}, {0.5f, 0.5f}, kWhite, false, FillMethod::Horizontal, 0.25f}, 5000},
      {{white, SpriteMode::Filled, {200, 100}, {0.5f, 0.5f}, kWhite, false, FillMethod::Vertical, 0.5f, true}, 10000},
      {{white, SpriteMode::Filled, {100, 100}, {0.5f, 0.5f}, kWhite, false, FillMethod::Radial, 0.25f}, 2500},
      {{white, SpriteMode::Filled, {100, 100}, {0.5f, 0.5f}, kWhite, false, FillMethod::Radial, 0.625f}, 6250},
      {{white, SpriteMode::Filled, {100, 100}, {0.5f, 0.5f}, kWhite, false, FillMethod::Radial, 0}, 0},
  };
  for (const auto& c : cases) {
    // A new canvas for each case, since the area is taken over everything drawn on it.
    UiCanvas canvas;
    DrawSprite(canvas, {}, c.look);
    canvas.Finish();
    EXPECT_NEAR(Area(canvas), c.area, 0.5f) << EnumName(c.look.mode) << " " << c.look.fillAmount;
  }
  // A radial fill of a quarter covers the upper right quarter: clockwise from the top.
  UiCanvas canvas;
  DrawSprite(canvas, {},
             {white, SpriteMode::Filled, {100, 100}, {0.5f, 0.5f}, kWhite, false, FillMethod::Radial, 0.25f});
  for (const UiVertex& corner : canvas.vertices()) {
    // The sprite is centred on the origin, so its upper right quarter has no negative coordinates;
    // the small margin allows for rounding. Area alone could not tell one quarter from another.
    EXPECT_GE(corner.position.x, -1e-3);
    EXPECT_GE(corner.position.y, -1e-3);
  }
}

}  // namespace
}  // namespace zenth
