/*
 * Turns sprites and laid-out texts into textured triangles on a canvas. `DrawSprite` opens one
 * drawable and sends the look to a plain, nine-slice, tiled, radial or straight-fill path, while
 * `DrawText` fetches glyph pictures from the font's atlas and opens a drawable for each page they
 * lie on. Both work in the node's local units, and `Painter` moves each corner through the
 * placement's matrix on its way to the canvas. `Begin` must come before the triangles it covers,
 * as it sets their texture and place in the order.
 */
#include "engine/ui/draw.h"

#include "engine/ui/font.h"
#include "engine/ui/sprite_sheet.h"

namespace zenth {
namespace {

// Holds references to the canvas and the placement, so it must not outlive the draw call that
// builds it.
struct Painter {
  UiCanvas& canvas;
  const Placement& place;
  Color color;
  float ink;

  Vec2 At(Vec2 local) const {
    const Vec4 world = place.matrix * Vec4(local, 0, 1);
    return {world.x, world.y};
  }
  UiVertex Corner(Vec2 local, Vec2 uv) const { return {At(local), uv, color, ink}; }
  /// A rectangle from `lo` to `hi` showing the texture from `uvLo` to `uvHi`.
  void Rectangle(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) const {
    // Nine-slice spans may be empty, for instance where a border is 0, and are dropped here.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    canvas.Quad(Corner(lo, uvLo), Corner({hi.x, lo.y}, {uvHi.x, uvLo.y}), Corner(hi, uvHi),
                Corner({lo.x, hi.y}, {uvLo.x, uvHi.y}));
  }
};

/// Splits one axis into the three spans of a nine-slice: where each starts on the sprite and on the screen. Borders
/// larger than the size shrink together.
struct Spans {
  // Four boundaries make three spans: span i runs from entry i to entry i + 1, in picture pixels
  // here and in local units in `target`.
  float source[4];
  float target[4];
};

Spans Slice(float picture, float low, float high, float size) {
  // Borders of 30 and 10 on a size of 20 shrink by 0.5, so the targets are 0, 15, 15, 20 and the
  // middle is empty. The source keeps the whole borders, which are then squeezed rather than
  // cropped.
  const float shrink = low + high > size && low + high > 0 ? size / (low + high) : 1;
  return {{0, low, picture - high, picture}, {0, low * shrink, size - high * shrink, size}};
}

void DrawSliced(const Painter& painter, const SpriteFrame& frame, Vec2 origin, Vec2 size, bool tiled) {
  const Vec2 picture = frame.size();
  const Spans x = Slice(picture.x, frame.border[0], frame.border[2], size.x);
  const Spans y = Slice(picture.y, frame.border[1], frame.border[3], size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2 lo{x.target[column], y.target[row]}, hi{x.target[column + 1], y.target[row + 1]};
      const Vec2 sourceLo{x.source[column], y.source[row]}, sourceHi{x.source[column + 1], y.source[row + 1]};
      const Vec2 tile = sourceHi - sourceLo;
      // Corners are drawn once even when tiled. A span without source pixels must also leave here,
      // since a step of 0 would keep the loops below from advancing.
      if (!tiled || (column != 1 && row != 1) || tile.x <= 0 || tile.y <= 0) {
        painter.Rectangle(origin + lo, origin + hi, frame.Uv(sourceLo), frame.Uv(sourceHi));
        continue;
      }
      // Edges repeat along their length only, the middle both ways; the last tile is cut short.
      const Vec2 step{column == 1 ? tile.x : hi.x - lo.x, row == 1 ? tile.y : hi.y - lo.y};
      // The 0.01 margin keeps rounding in the summed steps from adding a sliver of a tile at the
      // end.
      for (float ty = lo.y; ty < hi.y - 0.01f; ty += step.y) {
        for (float tx = lo.x; tx < hi.x - 0.01f; tx += step.x) {
          const Vec2 end = glm::min(Vec2(tx, ty) + step, hi);
          // With a tile of 20 over a span of 50, the third tile runs from 40 to 50, so its part is
          // 0.5 and it shows only the first half of the source instead of squeezing it.
          const Vec2 part = (end - Vec2(tx, ty)) / step;
          const Vec2 uvHi = sourceLo + (sourceHi - sourceLo) * part;
          painter.Rectangle(origin + Vec2(tx, ty), origin + end, frame.Uv(sourceLo), frame.Uv(uvHi));
        }
      }
    }
  }
}

// Builds a fan of triangles about the centre; the caller passes an amount strictly between 0 and
// 1.
void DrawRadial(const Painter& painter, const SpriteFrame& frame, Vec2 origin, Vec2 size, float amount, bool reversed) {
  const Vec2 centre = origin + size / 2.f;
  auto corner = [&](Vec2 local) {
    const Vec2 t = (local - origin) / size;
    return painter.Corner(local, frame.Uv(t * frame.size()));
  };
  // The swept edge, as a point on the rectangle's outline for an angle measured clockwise from straight up.
  auto edge = [&](float turn) {
    const float angle = turn * 2 * kPi;
    Vec2 direction{std::sin(angle), std::cos(angle)};
    if (reversed) direction.x = -direction.x;
    // The ray ends at whichever side it meets first; 1e9 stands in for a side it runs parallel to,
    // which avoids a division by zero.
    const float reach = std::min(std::abs(direction.x) > 1e-6f ? size.x / 2 / std::abs(direction.x) : 1e9f,
                                 std::abs(direction.y) > 1e-6f ? size.y / 2 / std::abs(direction.y) : 1e9f);
    return centre + direction * reach;
  };
  // The rectangle's corners lie at these turns; the fan passes through those that the sweep has reached.
  const float aspect = std::atan2(size.x, size.y) / (2 * kPi);
  // A square gives 0.125, 0.375, 0.625 and 0.875. The values ascend, so the fan's points are in
  // order without sorting.
  const float corners[] = {aspect, 0.5f - aspect, 0.5f + aspect, 1 - aspect};
  std::vector<float> turns{0};
  for (float turn : corners) {
    // Without these points a triangle would cut straight across a corner of the rectangle. For a
    // square and an amount of 0.5 the turns are 0, 0.125, 0.375, 0.5: three triangles.
    if (turn < amount) turns.push_back(turn);
  }
  turns.push_back(amount);
  const UiVertex middle = corner(centre);
  for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
    painter.canvas.Triangle(middle, corner(edge(turns[i])), corner(edge(turns[i + 1])));
  }
}

}  // namespace

void DrawSprite(UiCanvas& canvas, const Placement& place, const SpriteLook& look) {
  const SpriteFrame* frame = look.frame;
  // Leaving before `Begin` adds no empty drawable, and the radial path relies on a positive size
  // because it divides by it.
  if (!frame || look.color.a <= 0 || look.size.x <= 0 || look.size.y <= 0) return;
  canvas.Begin(place.sortingOrder, place.z, &frame->sheet->image());
  const Painter painter{canvas, place, look.color, float(look.grey ? Ink::Grey : Ink::Picture)};
  const Vec2 origin = -look.pivot * look.size, size = look.size;
  const Vec2 uvLo = frame->Uv({0, 0}), uvHi = frame->Uv(frame->size());
  switch (look.mode) {
    case SpriteMode::Simple:
      painter.Rectangle(origin, origin + size, uvLo, uvHi);
      break;
    case SpriteMode::Sliced:
    case SpriteMode::Tiled:
      DrawSliced(painter, *frame, origin, size, look.mode == SpriteMode::Tiled);
      break;
    case SpriteMode::Filled: {
      const float amount = Clamp01(look.fillAmount);
      if (amount <= 0) break;
      if (look.fill == FillMethod::Radial) {
        // A full sweep needs only one quad instead of a fan of five triangles.
        if (amount >= 1) {
          painter.Rectangle(origin, origin + size, uvLo, uvHi);
        } else {
          DrawRadial(painter, *frame, origin, size, amount, look.fillReversed);
        }
        break;
      }
      const int axis = look.fill == FillMethod::Horizontal ? 0 : 1;
      Vec2 lo = origin, hi = origin + size, tLo{0}, tHi{1};
      // The texture range is cut with the rectangle, so the picture is uncovered, not stretched.
      // For a size of 100, a centred pivot and an amount of 0.25, the forward fill covers -50 to
      // -25 with texture 0 to 0.25, the reversed one 25 to 50 with 0.75 to 1.
      if (look.fillReversed) {
        lo[axis] = hi[axis] - size[axis] * amount;
        tLo[axis] = 1 - amount;
      } else {
        hi[axis] = lo[axis] + size[axis] * amount;
        tHi[axis] = amount;
      }
      painter.Rectangle(lo, hi, frame->Uv(tLo * frame->size()), frame->Uv(tHi * frame->size()));
      break;
    }
  }
}

void DrawText(UiCanvas& canvas, const Placement& place, const TextLayout& layout, const TextStyle& style, Font& font) {
  if (layout.glyphs.empty() || style.color.a <= 0) return;
  // The glyphs are rasterised at the size they cover on the screen, and their quads scaled back to design units.
  const float scale = glm::length(Vec3(place.matrix[0])) * canvas.pixelScale;
  // A style size of 20 at scale 1.52 gives 30 pixels, and `unit` becomes 20 / 30. Dividing by the
  // rounded size keeps the text at its design size; the minimum of 1 keeps that division valid.
  const float pixels = std::max(1, RoundToInt(style.size * scale));
  const float unit = style.size / pixels;
  const Painter painter{canvas, place, kWhite, float(Ink::Coverage)};
  struct Drawn {
    const PlacedGlyph* glyph;
    GlyphImage image;
  };
  // Kept between calls to reuse its storage. Its glyph pointers lead into the current layout, so
  // each pass clears it before reading.
  static thread_local std::vector<Drawn> drawn;

  auto quads = [&](float outline, std::optional<Color> flat) {
    drawn.clear();
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (glyph.character == ' ' || glyph.character == '\t' || glyph.character == '\n') continue;
      // Gathering all images before making quads is sound because the atlas never empties a page
      // already drawn from in the current frame.
      GlyphImage image = font.Bitmap(glyph.character, pixels, outline * scale);
      if (image.page && image.size.x > 0) drawn.push_back({&glyph, image});
    }
    // The glyphs of a text may lie on several pages of the atlas: one run of quads for each, in the order first met.
    for (std::size_t first = 0; first < drawn.size(); ++first) {
      const Bitmap* page = drawn[first].image.page;
      // An earlier round has already added this glyph. With pages A, B, A, the first round draws
      // glyphs 0 and 2, the second glyph 1, and the third is skipped.
      if (!page) continue;
      canvas.Begin(place.sortingOrder, place.z, page);
      const float side = float(page->width);
      for (std::size_t i = first; i < drawn.size(); ++i) {
        if (drawn[i].image.page != page) continue;
        const PlacedGlyph& glyph = *drawn[i].glyph;
        const GlyphImage image = drawn[i].image;
        drawn[i].image.page = nullptr;  // drawn
        const Vec2 lo = glyph.pen + image.offset * unit, hi = lo + image.size * unit;
        // Atlas rows run downwards while local y runs up, so the quad's lower edge takes the
        // larger v.
        const Vec2 uvLo{image.atlas.x / side, (image.atlas.y + image.atlas.height) / side};
        const Vec2 uvHi{(image.atlas.x + image.atlas.width) / side, image.atlas.y / side};
        Color bottom = flat.value_or(glyph.color), top = bottom;
        if (!flat && style.gradient) {
          // The gradient spans the em square, so every letter of a line shades alike.
          const float foot = glyph.pen.y - style.size * 0.12f;
          // At a size of 50 the blend starts 6 units below the pen's baseline and ends 44 above
          // it; the clamp holds the end colours beyond that.
          auto shade = [&](float y) {
            const float t = Clamp01((y - foot) / style.size);
            return glyph.color * (style.gradientBottom + (style.gradientTop - style.gradientBottom) * t);
          };
          bottom = shade(lo.y);
          top = shade(hi.y);
        }
        const float ink = float(Ink::Coverage);
        canvas.Quad({painter.At(lo), uvLo, bottom, ink}, {painter.At({hi.x, lo.y}), {uvHi.x, uvLo.y}, bottom, ink},
                    {painter.At(hi), uvHi, top, ink}, {painter.At({lo.x, hi.y}), {uvLo.x, uvHi.y}, top, ink});
      }
    }
  };
  // Both passes use the same order and z, so the earlier `Begin` is what puts the outline behind
  // the letters. Its alpha is multiplied by the text's, so the two fade together.
  if (style.outline > 0) {
    quads(style.outline, style.outlineColor * Vec4(1, 1, 1, style.color.a));
  }
  quads(0, std::nullopt);
}

}  // namespace zenth
