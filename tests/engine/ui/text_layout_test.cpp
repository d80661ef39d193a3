/*
 * Lays out short texts with the real fonts and checks line breaks, widths, colours, bounds and
 * atlas use. Expected sizes are mostly built from Font::Advance rather than fixed numbers, so they
 * follow the font in use. Layout needs no GL context here: glyph positions and atlas pages are
 * read on the CPU.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/ui/font.h"

namespace zenth {
namespace {

// Rebuilds each line's text from the line index stored in its glyphs. A line without glyphs stays
// an empty string, so blank lines remain visible to the comparison.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::u32string> lines(layout.lines.size());
  for (const PlacedGlyph& glyph : layout.glyphs) lines[glyph.line].push_back(glyph.character);
  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(EncodeUtf8(line));
  return texts;
}

TEST(TextLayout, WrapsChineseByCharacterAndLatinByWord) {
  Font& font = Font::Named("body");
  // A Han character is about one em wide, so han * 4 is room for four of them. The widths are
  // measured at 30 while the cases keep the style's default size, so changing that default can
  // move the breaks.
  const float han = font.Advance(U'机', 30);
  EXPECT_NEAR(han, 30, 0.5);
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"机甲战士出击", han * 4, {"机甲战士", "出击"}},
      {"机甲战士", han * 2, {"机甲", "战士"}},
      // Closing marks hang rather than start a line; opening marks go down with what follows.
      {"机甲战士，出击", han * 4, {"机甲战士，", "出击"}},
      {"机甲战《士》", han * 4, {"机甲战", "《士》"}},
      {"hello world", font.Advance('h', 30) * 7, {"hello", "world"}},
      {"升级mecha零件", han * 4, {"升级", "mecha", "零件"}},
      {"一\n\n二", 0, {"一", "", "二"}},
      {"none at all", 0, {"none at all"}},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.width = c.width;
    const TextLayout layout = TextLayout::Make(c.text, style, font);
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
    // A hanging closing mark may push a line one character past the width. Width 0 means no
    // wrapping, hence the huge limit.
    for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width > 0 ? c.width + han : 1e9) << c.text;
  }
}

TEST(TextLayout, ATabIsFourSpacesWide) {
  Font& font = Font::Named("body");
  const TextLayout tab = TextLayout::Make("一\t二", TextStyle{}, font);
  const TextLayout spaces = TextLayout::Make("一    二", TextStyle{}, font);
  ASSERT_EQ(tab.lines.size(), 1u);
  EXPECT_NEAR(tab.lines[0].width, spaces.lines[0].width, 0.01);
}

TEST(TextLayout, ColourTagsColourTheirCharactersAndAreNotDrawn) {
  TextStyle style;
  style.color = Rgb(0xF2F7FF);
  const TextLayout layout =
      TextLayout::Make("a<color=#FF5A5A>b<color=#5be58a80>c</color>d</color>e<b>", style, Font::Named("body"));
  // The tag <b> isn't a colour tag and stays as text: five letters plus its three characters make
  // eight glyphs.
  EXPECT_EQ(EncodeUtf8(layout.plain), "abcde<b>");
  ASSERT_EQ(layout.glyphs.size(), 8u);
  // Tags nest: closing the inner one returns d to the outer colour, and e gets the style's own.
  // Eight digits carry alpha last, here 0x80, or 128 / 255.
  const Color expected[] = {Rgb(0xF2F7FF), Rgb(0xFF5A5A), Rgb(0x5BE58A, 128 / 255.f), Rgb(0xFF5A5A), Rgb(0xF2F7FF)};
  for (int i = 0; i < 5; ++i) {
    for (int channel = 0; channel < 4; ++channel) {
      EXPECT_NEAR(layout.glyphs[i].color[channel], expected[i][channel], 1e-3) << i;
    }
  }
  style.richText = false;
  // With rich text off the markup is drawn: 15 characters for the opening tag, 1 for x and 8 for
  // the closing tag.
  EXPECT_EQ(TextLayout::Make("<color=#FF0000>x</color>", style, Font::Named("body")).glyphs.size(), 24u);
  EXPECT_EQ(StripMarkup("<color=#1985B6>自动通关</color> <color=#FFDC4F>首充</color>"), "自动通关 首充");
}

TEST(TextLayout, BoundsFollowTheAlignmentAndLineSpacing) {
  Font& font = Font::Named("body");
  TextStyle style;
  style.size = 40;
  style.lineSpacing = 1.5f;
  style.align = HorizontalAlign::Center;
  style.verticalAlign = VerticalAlign::Middle;
  const float han = font.Advance(U'战', 40);
  TextLayout layout = TextLayout::Make("战斗\n战斗胜利", style, font);
  EXPECT_NEAR(layout.bounds.width, han * 4, 1e-3);
  // Each line takes 40 * 1.5 = 60 units, so two take 120, and Middle puts them from -60 to 60.
  // With y pointing up, bounds.y is the lower edge.
  EXPECT_NEAR(layout.bounds.height, 120, 1e-3);
  EXPECT_NEAR(layout.bounds.x, -han * 2, 1e-3);
  EXPECT_NEAR(layout.bounds.y, -60, 1e-3);
  EXPECT_NEAR(layout.glyphs[0].pen.x, -han, 1e-3);
  EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, 60, 1e-3);

  style.align = HorizontalAlign::Right;
  style.verticalAlign = VerticalAlign::Bottom;
  layout = TextLayout::Make("战斗", style, font);
  EXPECT_NEAR(layout.bounds.x + layout.bounds.width, 0, 1e-3);
  EXPECT_NEAR(layout.bounds.y, 0, 1e-3);
  // The letters sit inside their line box.
  EXPECT_GT(layout.lines[0].baseline, 0);
  EXPECT_LT(layout.lines[0].baseline + 40, 60);

  EXPECT_EQ(TextLayout::Make("", style, font).bounds.height, 0);
}

TEST(Font, RasterisesIntoTheAtlasOnceAndFallsBack) {
  Font& title = Font::Named("title");
  const GlyphImage image = title.Bitmap(U'9', 52);
  ASSERT_NE(image.page, nullptr);
  EXPECT_GT(image.size.x, 0);
  const std::uint64_t drawn = image.page->version;
  EXPECT_EQ(title.Bitmap(U'9', 52).atlas.x, image.atlas.x);
  // An unchanged version shows that the second request drew nothing into the page.
  EXPECT_EQ(image.page->version, drawn);
  const GlyphImage outlined = title.Bitmap(U'9', 52, 3);
  // An outline of 3 on both sides adds about 6; asking for more than 4 leaves room for rounding.
  EXPECT_GT(outlined.size.x, image.size.x + 4);
  // A rare letter that the title face lacks is drawn by the body face.
  EXPECT_GT(title.Advance(U'龘', 30), 0);
}

}  // namespace
}  // namespace zenth
