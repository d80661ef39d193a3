#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/ui/canvas.h"
#include "engine/ui/draw.h"
#include "engine/ui/font.h"

namespace zenth {
namespace {

/// The sum of a place's pixels, weighted by where they lie, so that a glyph moved or drawn over changes it.
std::uint64_t Print(const Bitmap& page, int x, int y, int width, int height) {
  std::uint64_t print = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      print = print * 31 + page.pixels[std::size_t(y + row) * page.width + std::size_t(x + column)];
    }
  }
  return print;
}

std::uint64_t Print(const GlyphImage& image) {
  return Print(*image.page, int(image.atlas.x), int(image.atlas.y), int(image.atlas.width), int(image.atlas.height));
}

bool Inside(const GlyphImage& image) {
  const float side = float(image.page->width);
  return image.atlas.x >= 1 && image.atlas.y >= 1 && image.atlas.x + image.atlas.width < side &&
         image.atlas.y + image.atlas.height < side;
}

GlyphAtlas::Key KeyOf(int index) { return {1, char32_t(0x4E00 + index), 20, 0}; }
std::uint8_t MarkOf(int index) { return std::uint8_t(index % 250 + 1); }

/// Keeps a 20-pixel square whose every pixel says which glyph it is.
const GlyphImage* AddSquare(GlyphAtlas& atlas, int index, int side = 20) {
  const std::vector<std::uint8_t> pixels(std::size_t(side) * side, MarkOf(index));
  return atlas.Add(KeyOf(index), side, side, pixels.data(), side, {});
}

bool Holds(const GlyphImage& image, int index) {
  for (int row = 0; row < int(image.atlas.height); ++row) {
    for (int column = 0; column < int(image.atlas.width); ++column) {
      const std::size_t at = std::size_t(image.atlas.y + row) * image.page->width + std::size_t(image.atlas.x + column);
      if (image.page->pixels[at] != MarkOf(index)) return false;
    }
  }
  return true;
}

TEST(GlyphAtlas, AGlyphWithoutRoomWaitsOneFrameAndIsNeverKeptEmpty) {
  // Two pages of nine squares each.
  GlyphAtlas atlas(64, 2);
  for (int index = 0; index < 9; ++index) ASSERT_NE(AddSquare(atlas, index), nullptr);
  atlas.NextFrame();
  // This frame draws from both pages: the nineteenth square has no room in it, and is not kept.
  for (int index = 0; index < 4; ++index) ASSERT_NE(atlas.Find(KeyOf(index)), nullptr);
  std::vector<const GlyphImage*> drawn;
  for (int index = 9; index < 18; ++index) drawn.push_back(AddSquare(atlas, index));
  ASSERT_EQ(std::ranges::count(drawn, nullptr), 0);
  EXPECT_EQ(AddSquare(atlas, 18), nullptr);
  EXPECT_EQ(atlas.lost(), 1u);
  EXPECT_EQ(atlas.Find(KeyOf(18)), nullptr);
  for (int index = 0; index < 18; ++index) EXPECT_TRUE(Holds(*atlas.Find(KeyOf(index)), index)) << index;

  // The next frame makes room before it draws anything: the page of which the last frame needed least is emptied.
  atlas.NextFrame();
  EXPECT_EQ(atlas.evictions(), 1u);
  for (int index = 0; index < 9; ++index) EXPECT_EQ(atlas.Find(KeyOf(index)), nullptr) << index;
  for (int index = 9; index < 18; ++index) EXPECT_TRUE(Holds(*atlas.Find(KeyOf(index)), index)) << index;
  const GlyphImage* waited = AddSquare(atlas, 18);
  ASSERT_NE(waited, nullptr);
  EXPECT_TRUE(Holds(*waited, 18));
  EXPECT_EQ(atlas.pageCount(), 2u);
  // The emptied page holds nothing but the new square, so no old pixel bleeds into its neighbours.
  const std::vector<std::uint8_t>& pixels = waited->page->pixels;
  EXPECT_EQ(std::accumulate(pixels.begin(), pixels.end(), 0L), long(MarkOf(18)) * 20 * 20);

  // A glyph larger than a page is never kept.
  EXPECT_EQ(AddSquare(atlas, 40, 70), nullptr);
  EXPECT_EQ(atlas.Find(KeyOf(40)), nullptr);
}

TEST(GlyphAtlas, APageTellsWhichRowsChangedSinceAnUpload) {
  // One page of three rows of three squares.
  GlyphAtlas atlas(64, 1);
  const Bitmap& page = *AddSquare(atlas, 0)->page;
  const std::uint64_t uploaded = page.version;
  EXPECT_EQ(page.ChangedSince(uploaded), std::pair(0, 0));
  EXPECT_EQ(page.ChangedSince(0), std::pair(0, 64)) << "what never went up goes up whole";
  // The second square goes beside the first, the fourth opens the second row: the band covers both and no more.
  AddSquare(atlas, 1);
  const GlyphImage* below = (AddSquare(atlas, 2), AddSquare(atlas, 3));
  const auto [first, end] = page.ChangedSince(uploaded);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(end, int(below->atlas.y + below->atlas.height));
  EXPECT_EQ(page.ChangedSince(page.version), std::pair(0, 0));
  // An emptied page changed everywhere.
  for (int index = 4; index < 9; ++index) AddSquare(atlas, index);
  const std::uint64_t full = page.version;
  atlas.NextFrame();
  atlas.NextFrame();
  AddSquare(atlas, 9);
  EXPECT_EQ(atlas.evictions(), 1u);
  EXPECT_EQ(page.ChangedSince(full), std::pair(0, 64));
}

TEST(GlyphAtlas, PagesThatTheScreenStillShowsAreKept) {
  GlyphAtlas atlas(64, 3);
  // The first page holds what stays on the screen; the other two fill with what passes.
  int next = 0;
  for (; next < 9; ++next) AddSquare(atlas, next);
  for (int frame = 0; frame < 30; ++frame) {
    atlas.NextFrame();
    for (int index = 0; index < 9; ++index) {
      const GlyphImage* shown = atlas.Find(KeyOf(index));
      ASSERT_NE(shown, nullptr) << frame;
      ASSERT_TRUE(Holds(*shown, index)) << frame;
    }
    for (int i = 0; i < 5; ++i, ++next) ASSERT_NE(AddSquare(atlas, next), nullptr) << frame;
  }
  EXPECT_EQ(atlas.pageCount(), 3u);
  EXPECT_GT(atlas.evictions(), 5u);
  EXPECT_EQ(atlas.lost(), 0u);
}

TEST(GlyphAtlas, AScreenWhoseFewGlyphsLieOnEveryPageWaitsOnceAndTheyAreGatheredOnOne) {
  // Three pages of nine squares. After a while of play each page holds one glyph that every screen shows (a digit,
  // say) among glyphs of screens long gone, so that every page is drawn from in each frame; then each frame shows
  // a new screen of three glyphs. Once a new glyph finds no room, all pages are emptied, the shown glyphs gather on
  // one page, and the others can be emptied again, one by one, with nothing lost.
  GlyphAtlas atlas(64, 3);
  const int common[] = {0, 9, 18};
  int next = 0;
  for (int frame = 0; frame < 49; ++frame) {
    atlas.NextFrame();
    for (int index : common) {
      if (index >= next) continue;
      const GlyphImage* shown = atlas.Find(KeyOf(index));
      if (!shown) shown = AddSquare(atlas, index);
      ASSERT_NE(shown, nullptr) << frame;
      EXPECT_TRUE(Holds(*shown, index)) << frame;
    }
    if (frame == 9) next = 100;
    for (int i = 0; i < 3; ++i, ++next) {
      const GlyphImage* added = AddSquare(atlas, next);
      if (!added) break;  // the one wait: the rest of this screen comes in the next frame
      EXPECT_TRUE(Holds(*added, next));
    }
  }
  EXPECT_EQ(atlas.lost(), 1u);
  EXPECT_EQ(atlas.compactions(), 1u);
  EXPECT_EQ(atlas.pageCount(), 3u);
}

TEST(Font, AnyNumberOfGlyphsIsDrawnFrameAfterFrame) {
  GlyphAtlas& atlas = Font::Atlas();
  Font& body = Font::Named("body");
  Font& title = Font::Named("title");
  const std::uint64_t lostBefore = atlas.lost(), emptiedBefore = atlas.evictions();
  char32_t character = 0x4E00;
  // Each frame asks for glyphs never seen before at sizes and strokes that change, as a text that pops in does.
  for (int frame = 0; frame < 60; ++frame) {
    atlas.NextFrame();
    std::vector<std::pair<GlyphImage, std::uint64_t>> asked;
    for (int i = 0; i < 60; ++i, ++character) {
      for (const float size : {24.f + float(frame % 7) * 9, 70.f - float(i % 5) * 6}) {
        for (const float outline : {0.f, 2.f}) {
          const GlyphImage image = (i % 2 ? title : body).Bitmap(character, size, outline);
          ASSERT_NE(image.page, nullptr) << frame;
          ASSERT_GT(image.size.x, 0);
          ASSERT_TRUE(Inside(image));
          asked.emplace_back(image, Print(image));
        }
      }
    }
    // Nothing that this frame asked for was drawn over later in it.
    for (const auto& [image, print] : asked) ASSERT_EQ(Print(image), print) << frame;
    ASSERT_LE(atlas.pageCount(), std::size_t(atlas.maxPages()));
  }
  EXPECT_GT(atlas.evictions(), emptiedBefore);
  EXPECT_EQ(atlas.lost(), lostBefore);
}

/// The prints of the places that a drawn text's quads show, sorted.
std::vector<std::uint64_t> ShownPrints(UiCanvas& canvas) {
  std::vector<std::uint64_t> prints;
  for (const UiCanvas::Batch& batch : canvas.Finish()) {
    const Bitmap& page = *batch.texture;
    const float side = float(page.width);
    for (std::uint32_t i = batch.first; i < batch.first + batch.count; i += 6) {
      const UiVertex& low = canvas.vertices()[canvas.indices()[i]];
      const UiVertex& high = canvas.vertices()[canvas.indices()[i + 2]];
      const int x = RoundToInt(low.uv.x * side), y = RoundToInt(high.uv.y * side);
      prints.push_back(Print(page, x, y, RoundToInt(high.uv.x * side) - x, RoundToInt(low.uv.y * side) - y));
    }
  }
  std::ranges::sort(prints);
  return prints;
}

TEST(DrawText, ATextOnTheScreenKeepsItsGlyphsWhileOtherPagesAreEmptied) {
  GlyphAtlas& atlas = Font::Atlas();
  Font& body = Font::Named("body");
  TextStyle style;
  style.size = 34;
  style.outline = 1.5f;
  const TextLayout layout = TextLayout::Make("恭喜获得机甲零件", style, body);
  auto draw = [&] {
    UiCanvas canvas;
    DrawText(canvas, {}, layout, style, body);
    return ShownPrints(canvas);
  };
  atlas.NextFrame();
  const std::vector<std::uint64_t> shown = draw();
  ASSERT_EQ(shown.size(), 16u);

  const std::uint64_t emptiedBefore = atlas.evictions();
  char32_t character = 0x6000;
  for (int frame = 0; frame < 90; ++frame) {
    atlas.NextFrame();
    // Hidden now and then for long enough that its page goes, the text comes back whole.
    const bool hidden = frame % 30 >= 10;
    if (!hidden) {
      ASSERT_EQ(draw(), shown) << frame;
    }
    for (int i = 0; i < 150; ++i) body.Bitmap(character++, 40 + float(frame % 9) * 5, float(i % 2));
    if (!hidden) {
      ASSERT_EQ(draw(), shown) << frame;
    }
  }
  EXPECT_GT(atlas.evictions(), emptiedBefore + 8);
}

}  // namespace
}  // namespace zenth
