/*
 * Turns a glyph name into a fragment of SVG text, laid out around the point 50 50 on a square
 * roughly 100 units wide. One table maps names to small functions that return bare shapes, a few
 * of them computed and the rest written out as fixed markup. The shapes carry no colours of their
 * own; the lookup wraps them in a group that supplies fill and outline, which they inherit. The
 * list of names is read from the same table, so it matches what the lookup accepts.
 */
#include "tools/bake/steps/icons/kit/glyphs.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace zenth::bake::icons {
namespace {

/// A star or a burst: `points` tips on radius `outer`, notches on `inner`.
std::string StarPath(int points, float outer, float inner, float turn = -90) {
  // Tips and notches alternate, so consecutive vertices are 180 / points degrees apart. SVG's y
  // axis points down, which is why the default turn of -90 puts the first tip at the top. With 5
  // points, outer 48 and inner 20, the path starts at 50.0 2.0 (angle -90, a tip) and goes on to
  // 61.8 33.8 (angle -54, a notch).
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = (turn + 180.0f * float(i) / float(points)) * std::numbers::pi_v<float> / 180;
    const float radius = i % 2 ? inner : outer;
    // The first vertex must be a move and the later ones lines, or the path would not be valid.
    // fmt writes a dot as the decimal separator whatever the locale, as SVG needs.
    d += fmt::format("{}{:.1f} {:.1f} ", i ? "L" : "M", 50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
  }
  return "<path d=\"" + d + "Z\"/>";
}

// Walks 32 vertices, 11.25 degrees apart, around the centre and then cuts a round hole of radius
// 14.
std::string GearPath() {
  std::string d;
  for (int i = 0; i < 32; ++i) {
    const float angle = float(i) * std::numbers::pi_v<float> / 16;
    // Halving i as an integer keeps the radius for two vertices in a row, which gives teeth and
    // gaps flat ends instead of points. Vertices 0 and 1 lie on 42, 2 and 3 on 32, 4 and 5 on 42
    // again, making eight teeth in all.
    const float radius = (i / 2) % 2 ? 32 : 42;
    d += fmt::format("{}{:.1f} {:.1f} ", i ? "L" : "M", 50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
  }
  // The hole is one arc that ends at 50.01 rather than 50, because SVG drops an arc whose ends
  // coincide. The even-odd rule then leaves the inner circle empty whichever way it winds. The
  // ring shapes in the table use the same two devices.
  return "<path fill-rule=\"evenodd\" d=\"" + d + "Z M50 36 A14 14 0 1 0 50.01 36 Z\"/>";
}

// Draws a sword upright, tip at the top, and turns it about 50 50. Positive angles turn clockwise
// on screen, so 35 leans the tip to the right and -35 mirrors it; drawing both gives a crossed
// pair.
std::string Blade(float angle) {
  return fmt::format(
      "<g transform=\"rotate({} 50 50)\"><path d=\"M50 2 L59 18 V64 H41 V18 Z\"/><rect x=\"30\" y=\"62\" "
      "width=\"40\" height=\"8\" rx=\"3\"/><rect x=\"45\" y=\"70\" width=\"10\" height=\"18\" rx=\"3\"/>"
      "<circle cx=\"50\" cy=\"92\" r=\"5\"/></g>",
      angle);
}

// The table is built once, on the first call, and lives until the program ends, so references to
// it stay valid. Its entries are functions, so the markup is produced only when a glyph is asked
// for. If two entries shared a name, the map would keep just one of them without any error.
const std::map<std::string, std::function<std::string()>, std::less<>>& Library() {
  static const std::map<std::string, std::function<std::string()>, std::less<>> glyphs = {
      {"fist",
       [] {
         return "<rect x=\"24\" y=\"40\" width=\"54\" height=\"38\" rx=\"11\"/><rect x=\"24\" y=\"22\" width=\"13\" "
                "height=\"28\" rx=\"6.5\"/><rect x=\"38\" y=\"20\" width=\"13\" height=\"30\" rx=\"6.5\"/><rect "
                "x=\"52\" y=\"20\" width=\"13\" height=\"30\" rx=\"6.5\"/><rect x=\"66\" y=\"24\" width=\"12\" "
                "height=\"26\" rx=\"6\"/><rect x=\"14\" y=\"48\" width=\"30\" height=\"15\" rx=\"7.5\"/><rect "
                "x=\"32\" y=\"76\" width=\"38\" height=\"18\" rx=\"3\"/>";
       }},
      {"missile",
       [] {
         return "<g transform=\"rotate(40 50 50)\"><path d=\"M50 4 Q62 14 62 30 V66 L74 80 V90 L60 84 H40 L26 90 V80 "
                "L38 66 V30 Q38 14 50 4 Z\"/></g>";
       }},
      {"missiles",
       [] {
         return "<g transform=\"rotate(40 50 50)\"><path d=\"M30 20 Q38 26 38 36 V64 L46 72 V80 L36 76 H24 L14 80 "
                "V72 L22 64 V36 Q22 26 30 20 Z\"/><path d=\"M70 8 Q78 14 78 24 V52 L86 60 V68 L76 64 H64 L54 68 V60 "
                "L62 52 V24 Q62 14 70 8 Z\"/></g>";
       }},
      {"hammer",
       [] {
         return "<g transform=\"rotate(-30 50 50)\"><rect x=\"16\" y=\"10\" width=\"68\" height=\"34\" rx=\"5\"/>"
                "<rect x=\"44\" y=\"42\" width=\"12\" height=\"50\" rx=\"3\"/></g>";
       }},
      {"shield", [] { return "<path d=\"M50 6 L88 20 V46 Q88 78 50 96 Q12 78 12 46 V20 Z\"/>"; }},
      {"blade", [] { return Blade(35); }},
      {"blades", [] { return Blade(35) + Blade(-35); }},
      {"bolt", [] { return "<path d=\"M60 2 L20 56 H46 L36 98 L80 40 H54 Z\"/>"; }},
      {"flame",
       [] {
         return "<path d=\"M50 4 Q72 28 70 48 Q80 42 80 28 Q96 52 88 72 Q80 96 50 96 Q20 96 12 72 Q8 52 26 34 Q28 "
                "48 36 54 Q30 28 50 4 Z\"/>";
       }},
      {"ring",
       [] {
         return "<path fill-rule=\"evenodd\" d=\"M50 8 A42 42 0 1 0 50.01 8 Z M50 22 A28 28 0 1 1 49.99 22 "
                "Z\"/><circle cx=\"50\" cy=\"50\" r=\"12\"/>";
       }},
      {"rings",
       [] {
         // The second ellipse is the first one turned by 60 degrees. They are separate paths
         // because the even-odd rule within a single path would punch holes where the two bands
         // cross.
         return "<path fill-rule=\"evenodd\" d=\"M50 30 A44 20 0 1 0 50.01 30 Z M50 40 A32 10 0 1 1 49.99 40 Z\"/>"
                "<path fill-rule=\"evenodd\" transform=\"rotate(60 50 50)\" d=\"M50 30 A44 20 0 1 0 50.01 30 Z M50 "
                "40 A32 10 0 1 1 49.99 40 Z\"/><circle cx=\"50\" cy=\"50\" r=\"13\"/>";
       }},
      {"orb",
       [] {
         return "<circle cx=\"50\" cy=\"50\" r=\"30\"/><path d=\"M50 4 L56 18 H44 Z M50 96 L44 82 H56 Z M4 50 L18 "
                "44 V56 Z M96 50 L82 56 V44 Z\"/>";
       }},
      {"spiral",
       [] {
         // Three copies of one arm, a third of a turn apart. The hub is appended last so that it
         // covers the spot where the arms meet.
         std::string arms;
         for (int turn : {0, 120, 240})
           arms += fmt::format("<path transform=\"rotate({} 50 50)\" d=\"M50 50 Q46 8 92 16 Q60 22 60 52 Z\"/>", turn);
         return arms + "<circle cx=\"50\" cy=\"50\" r=\"14\"/>";
       }},
      {"burst", [] { return StarPath(12, 48, 22); }},
      {"star", [] { return StarPath(5, 48, 20); }},
      {"beam",
       [] {
         return "<path d=\"M4 40 H70 L96 50 L70 60 H4 Z\"/><circle cx=\"14\" cy=\"50\" r=\"16\"/><rect x=\"30\" "
                "y=\"24\" width=\"40\" height=\"6\" rx=\"3\"/><rect x=\"30\" y=\"70\" width=\"40\" height=\"6\" "
                "rx=\"3\"/>";
       }},
      {"chevrons",
       [] {
         return "<path d=\"M8 20 L34 50 L8 80 H24 L50 50 L24 20 Z M38 20 L64 50 L38 80 H54 L80 50 L54 20 Z M66 28 "
                "L84 50 L66 72 H78 L96 50 L78 28 Z\"/>";
       }},
      {"arrows", [] { return "<path d=\"M50 4 L86 40 H64 V52 H36 V40 H14 Z M50 50 L86 86 H64 V96 H36 V86 H14 Z\"/>"; }},
      {"crosshair",
       [] {
         // The bars run from the edges across the ring. As elements of their own they paint over
         // it, whereas inside the even-odd path their overlap with the ring would turn into gaps.
         return "<path fill-rule=\"evenodd\" d=\"M50 12 A38 38 0 1 0 50.01 12 Z M50 24 A26 26 0 1 1 49.99 24 Z\"/>"
                "<rect x=\"45\" y=\"0\" width=\"10\" height=\"30\" rx=\"2\"/><rect x=\"45\" y=\"70\" width=\"10\" "
                "height=\"30\" rx=\"2\"/><rect x=\"0\" y=\"45\" width=\"30\" height=\"10\" rx=\"2\"/><rect x=\"70\" "
                "y=\"45\" width=\"30\" height=\"10\" rx=\"2\"/><circle cx=\"50\" cy=\"50\" r=\"7\"/>";
       }},
      {"eye",
       [] {
         return "<path fill-rule=\"evenodd\" d=\"M4 50 Q50 4 96 50 Q50 96 4 50 Z M50 30 A20 20 0 1 0 50.01 30 "
                "Z\"/><circle cx=\"50\" cy=\"50\" r=\"11\"/>";
       }},
      {"heart", [] { return "<path d=\"M50 92 L12 54 Q-2 36 14 20 Q32 6 50 28 Q68 6 86 20 Q102 36 88 54 Z\"/>"; }},
      {"cross", [] { return "<path d=\"M36 8 H64 V36 H92 V64 H64 V92 H36 V64 H8 V36 H36 Z\"/>"; }},
      {"wing",
       [] {
         return "<path d=\"M10 86 Q20 40 92 8 Q80 30 86 34 Q66 44 74 50 Q54 58 62 64 Q42 70 48 76 Q30 82 10 86 Z\"/>";
       }},
      {"shuriken",
       [] {
         // The second star is turned by 45 degrees and has no hole, so it lies over the centre of
         // the first and tints that hole at 60 percent opacity.
         return "<path fill-rule=\"evenodd\" d=\"M50 2 L60 40 L98 50 L60 60 L50 98 L40 60 L2 50 L40 40 Z M50 42 A8 "
                "8 0 1 0 50.01 42 Z\"/><g transform=\"rotate(45 50 50)\"><path d=\"M50 14 L56 44 L86 50 L56 56 L50 "
                "86 L44 56 L14 50 L44 44 Z\" opacity=\"0.6\"/></g>";
       }},
      {"quake",
       [] {
         return "<path d=\"M2 62 H98 V74 H2 Z\"/><path d=\"M50 60 L40 40 L54 30 L44 8 L64 30 L52 40 L60 60 Z\"/>"
                "<path d=\"M8 54 Q20 36 30 54 Z M70 54 Q80 36 92 54 Z\"/><rect x=\"14\" y=\"80\" width=\"16\" "
                "height=\"10\" rx=\"3\"/><rect x=\"66\" y=\"82\" width=\"22\" height=\"10\" rx=\"3\"/>";
       }},
      {"gear", [] { return GearPath(); }},
      {"chain",
       [] {
         // Each link is its own path, since the two overlap between x 46 and 64 and must not
         // cancel each other there.
         return "<g transform=\"rotate(-45 50 50)\"><path fill-rule=\"evenodd\" d=\"M8 50 A18 18 0 0 1 26 32 H46 "
                "A18 18 0 0 1 46 68 H26 A18 18 0 0 1 8 50 Z M20 50 A6 6 0 0 0 26 56 H46 A6 6 0 0 0 46 44 H26 A6 6 0 0 "
                "0 20 50 Z\"/><path fill-rule=\"evenodd\" d=\"M46 50 A18 18 0 0 1 64 32 H74 A18 18 0 0 1 74 68 H64 "
                "A18 18 0 0 1 46 50 Z M58 50 A6 6 0 0 0 64 56 H74 A6 6 0 0 0 74 44 H64 A6 6 0 0 0 58 50 Z\"/></g>";
       }},
      {"meteor",
       [] {
         return "<circle cx=\"64\" cy=\"66\" r=\"24\"/><path d=\"M46 50 L4 8 L30 40 L10 30 L40 60 Z\" "
                "opacity=\"0.8\"/><path d=\"M52 44 L40 4 L58 40 Z M70 42 L80 14 L76 44 Z\" opacity=\"0.7\"/>";
       }},
      {"mine",
       [] {
         return "<path d=\"M14 76 Q14 36 50 36 Q86 36 86 76 Z\"/><rect x=\"6\" y=\"74\" width=\"88\" height=\"12\" "
                "rx=\"4\"/><rect x=\"46\" y=\"14\" width=\"8\" height=\"24\"/><circle cx=\"50\" cy=\"14\" "
                "r=\"9\"/><path d=\"M18 44 L6 32 L24 38 Z M82 44 L94 32 L76 38 Z\"/>";
       }},
      {"fan",
       [] {
         return "<path d=\"M50 96 L44 8 H56 Z\"/><path d=\"M50 96 L6 26 L16 20 Z\"/><path d=\"M50 96 L94 26 L84 20 "
                "Z\"/><circle cx=\"50\" cy=\"8\" r=\"8\"/><circle cx=\"10\" cy=\"22\" r=\"8\"/><circle cx=\"90\" "
                "cy=\"22\" r=\"8\"/>";
       }},
      {"wave",
       [] {
         return "<circle cx=\"50\" cy=\"50\" r=\"10\"/><path fill-rule=\"evenodd\" d=\"M50 22 A28 28 0 1 0 50.01 22 "
                "Z M50 30 A20 20 0 1 1 49.99 30 Z\"/><path fill-rule=\"evenodd\" d=\"M50 4 A46 46 0 1 0 50.01 4 Z "
                "M50 12 A38 38 0 1 1 49.99 12 Z\" opacity=\"0.7\"/>";
       }},
      {"ghost",
       [] {
         std::string shapes;
         // Later figures paint over earlier ones, so the order runs from faint to solid. The
         // shifts are 18, 0 and -18 and the opacities 0.35, 0.675 and 1, which leaves the solid
         // figure leftmost and on top.
         for (int i = 0; i < 3; ++i) {
           shapes += fmt::format(
               "<g transform=\"translate({} 0)\" opacity=\"{}\"><circle cx=\"50\" cy=\"22\" r=\"13\"/><path d=\"M28 "
               "96 L32 52 Q34 38 50 38 Q66 38 68 52 L72 96 Z\"/></g>",
               18 - i * 18, 0.35 + 0.325 * i);
         }
         return shapes;
       }},
      {"person",
       [] { return "<circle cx=\"50\" cy=\"30\" r=\"20\"/><path d=\"M12 96 Q14 56 50 56 Q86 56 88 96 Z\"/>"; }},
      {"wrench",
       [] {
         return "<g transform=\"rotate(45 50 50)\"><path d=\"M38 4 V22 L50 30 L62 22 V4 Q80 12 80 30 Q80 44 62 50 V96 "
                "H38 V50 Q20 44 20 30 Q20 12 38 4 Z\"/></g>";
       }},
      {"clock",
       [] {
         return "<path fill-rule=\"evenodd\" d=\"M50 6 A44 44 0 1 0 50.01 6 Z M50 18 A32 32 0 1 1 49.99 18 Z\"/><path "
                "d=\"M45 24 H55 V46 L72 60 L66 68 L45 52 Z\"/>";
       }},
      {"crown",
       [] {
         return "<path d=\"M8 30 L30 56 L50 18 L70 56 L92 30 L84 82 H16 Z\"/><rect x=\"16\" y=\"84\" width=\"68\" "
                "height=\"10\" rx=\"3\"/><circle cx=\"8\" cy=\"28\" r=\"7\"/><circle cx=\"50\" cy=\"14\" "
                "r=\"7\"/><circle cx=\"92\" cy=\"28\" r=\"7\"/>";
       }},
      {"broom",
       [] {
         return "<path d=\"M6 30 L40 50 L6 70 Z M30 30 L64 50 L30 70 Z\"/><rect x=\"66\" y=\"28\" width=\"12\" "
                "height=\"44\" rx=\"3\"/><rect x=\"84\" y=\"28\" width=\"12\" height=\"44\" rx=\"3\"/>";
       }},
      {"percent",
       [] {
         return "<path fill-rule=\"evenodd\" d=\"M28 10 A18 18 0 1 0 28.01 10 Z M28 20 A8 8 0 1 1 27.99 20 Z M72 54 "
                "A18 18 0 1 0 72.01 54 Z M72 64 A8 8 0 1 1 71.99 64 Z\"/><path d=\"M74 6 H88 L26 94 H12 Z\"/>";
       }},
      {"skull",
       [] {
         // Eyes and nose are subpaths of the head's own path, so the even-odd rule makes them real
         // openings that show the background.
         return "<path fill-rule=\"evenodd\" d=\"M50 6 Q88 6 88 44 Q88 62 74 68 V86 H26 V68 Q12 62 12 44 Q12 6 50 6 Z "
                "M34 36 A10 10 0 1 0 34.01 36 Z M66 36 A10 10 0 1 0 66.01 36 Z M50 54 L44 66 H56 Z\"/>";
       }},
      {"fusion",
       [] {
         return "<path fill-rule=\"evenodd\" d=\"M36 20 A30 30 0 1 0 36.01 20 Z M36 30 A20 20 0 1 1 35.99 30 Z\"/>"
                "<path fill-rule=\"evenodd\" d=\"M64 20 A30 30 0 1 0 64.01 20 Z M64 30 A20 20 0 1 1 63.99 30 Z\"/>"
                "<circle cx=\"50\" cy=\"50\" r=\"10\"/>";
       }},
      {"book",
       [] { return "<path d=\"M6 18 Q30 10 48 22 V90 Q30 80 6 86 Z M94 18 Q70 10 52 22 V90 Q70 80 94 86 Z\"/>"; }},
      {"dash",
       [] {
         return "<path d=\"M44 10 L96 50 L44 90 L56 50 Z\"/><rect x=\"4\" y=\"30\" width=\"36\" height=\"8\" "
                "rx=\"4\"/><rect x=\"12\" y=\"46\" width=\"34\" height=\"8\" rx=\"4\"/><rect x=\"4\" y=\"62\" "
                "width=\"36\" height=\"8\" rx=\"4\"/>";
       }},
      {"rain",
       [] {
         std::string shapes;
         for (int i = 0; i < 5; ++i) {
           // Columns stand 19 apart and alternate between two heights. The first drop has x 12 and
           // y 6, giving the corners 12 6, 19 24, 12 66 and 5 24. The lower drops end at 34 + 60 =
           // 94, so a longer drop or a larger offset would soon leave the square.
           const int x = 12 + i * 19, y = i % 2 ? 34 : 6;
           shapes +=
               fmt::format("<path d=\"M{0} {1} L{2} {3} L{0} {4} L{5} {3} Z\"/>", x, y, x + 7, y + 18, y + 60, x - 7);
         }
         return shapes;
       }},
  };
  return glyphs;
}

}  // namespace

// The result is a group element, not a complete SVG document, so the caller has to embed it and
// scale it. The stroke width is in glyph units and therefore scales along with the shape. Fill and
// ink are inserted as they stand and must already be valid attribute text.
std::string Glyph(std::string_view name, const std::string& fill, const std::string& ink, float stroke,
                  const XmlElement& where) {
  const auto found = Library().find(name);
  // Fail must not return here, because the next statement dereferences the iterator. The element
  // is passed in only so that the error can be reported through it.
  if (found == Library().end()) where.Fail("the icon kit has no glyph \"" + std::string(name) + '"');
  // Painting the stroke before the fill lets an opaque fill hide its inner half, so a stroke of 6
  // shows as about 3 units outside the shape and fine details stay open. This happens shape by
  // shape, so a later shape's outline still crosses an earlier shape's fill. At zero or below, the
  // outline is switched off and ink is ignored.
  return fmt::format(
      "<g fill=\"{0}\" stroke=\"{1}\" stroke-width=\"{2}\" stroke-linejoin=\"round\" "
      "paint-order=\"stroke\">{3}</g>",
      fill, stroke > 0 ? ink : "none", stroke, found->second());
}

const std::vector<std::string>& GlyphNames() {
  // Filled once by a lambda that is called on the spot, then shared by later calls. The names come
  // out in ascending order because the map is sorted, and no glyph is drawn to collect them.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, draw] : Library()) all.push_back(name);
    return all;
  }();
  return names;
}

}  // namespace zenth::bake::icons
