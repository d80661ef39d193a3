#pragma once

#include "engine/base/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_layout.h"

namespace zenth {

struct SpriteFrame;
class Font;

/// Simple: the picture stretched over the size. Sliced: corners kept, edges stretched one way, the middle both ways
/// (nine-slice). Tiled: the middle repeated at its own size, the borders kept as in Sliced. Filled: only the part
/// given by the fill amount, growing from one side or turning about the centre.
ENUM(SpriteMode, Simple, Sliced, Tiled, Filled);
ENUM(FillMethod, Horizontal, Vertical, Radial);

/// Everything that decides how a sprite looks; the component keeps one and the drawer reads it.
struct SpriteLook {
  const SpriteFrame* frame = nullptr;
  SpriteMode mode = SpriteMode::Simple;
  Vec2 size{100, 100};
  /// Which point of the rectangle stands at the origin: (0, 0) lower left, (0.5, 0.5) the centre.
  Vec2 pivot{0.5f, 0.5f};
  Color color = kWhite;
  bool grey = false;
  FillMethod fill = FillMethod::Horizontal;
  float fillAmount = 1;
  /// Horizontal fills grow from the left, vertical from the foot, radial clockwise from the top; this turns them
  /// around.
  bool fillReversed = false;
};

/// Where a drawable lands: its node's matrix, sorting order and depth.
struct Placement {
  Mat4 matrix{1};
  int sortingOrder = 0;
  float z = 0;
};

/// Adds the triangles of a sprite.
void DrawSprite(UiCanvas& canvas, const Placement& place, const SpriteLook& look);

/// Adds the triangles of a laid-out text: outlines first, then the letters, each glyph rasterised for the size at
/// which it will be seen.
void DrawText(UiCanvas& canvas, const Placement& place, const TextLayout& layout, const TextStyle& style, Font& font);

}  // namespace zenth
