#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace zenth {

class Font;

ENUM(HorizontalAlign, Left, Center, Right);
ENUM(VerticalAlign, Top, Middle, Bottom);

/// How a text is set. Lengths are design pixels.
struct TextStyle {
  float size = 30;
  Color color = kWhite;
  HorizontalAlign align = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  /// Lines break before they grow wider than this; 0 or less never breaks but at "\n".
  float width = 0;
  /// Distance between baselines, in multiples of the size.
  float lineSpacing = 1.3f;
  float letterSpacing = 0;
  /// Reads `<color=#rrggbb>` (or #rrggbbaa) ... `</color>`; without it the markup is text.
  bool richText = true;
  float outline = 0;
  Color outlineColor = kBlack;
  /// Multiplies each line's colour from `top` at the top of its letters to `bottom` at their foot.
  bool gradient = false;
  Color gradientTop = kWhite, gradientBottom = kWhite;
};

/// One character placed by a layout. The pen stands on the baseline; y grows upwards.
struct PlacedGlyph {
  char32_t character = 0;
  Vec2 pen;
  float advance = 0;
  Color color = kWhite;
  int line = 0;
};

/// A text broken into lines and placed around its origin: the alignments say which edge or middle of the block
/// stands at x = 0 and at y = 0.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  struct Line {
    float width = 0, baseline = 0;
  };
  std::vector<Line> lines;
  /// The lines' boxes together: each as wide as its characters and one line spacing high.
  Rect bounds;
  /// The text without its markup.
  std::u32string plain;

  /// Lays out `text` with `font`, without drawing, so that the bounds can be read before the first frame.
  static TextLayout Make(std::string_view text, const TextStyle& style, Font& font);
};

/// The text with its markup removed.
std::string StripMarkup(std::string_view text);

}  // namespace zenth
