/*
 * Draws the icons of items, mecha parts and skills as SVG text on a canvas of 128 by 128.
 * ItemFamilies maps a family name to its drawing function, which reads its settings from the
 * icon's XML element, adds shapes to an Svg and passes a name and the finished text to `drawn`;
 * Part does this twice, for a fitted and an unfitted look. Shapes are painted in the order they
 * are added, so that order is the layering and moving a call can hide something. Several groups
 * are opened in one Add and closed in a later one, so such calls have to stay paired. Part and
 * Plan share PartShape and differ in the Ink they give it.
 */
#include "tools/bake/steps/icons/kit/families.h"

#include <cmath>

#include "engine/base/strings.h"
#include "tools/bake/steps/icons/kit/glyphs.h"

namespace zenth::bake::icons {
namespace {

// The usual outline width in canvas pixels; small details ask Outline for a thinner one.
constexpr float kStroke = 4;
const Colour kInkColour{0.04f, 0.075f, 0.15f};
const Colour kWhite{0.95f, 0.97f, 1.0f};
const Colour kGold{1.0f, 0.78f, 0.23f};
const Colour kSteel{0.55f, 0.6f, 0.68f};

// Returns bare attributes to be pasted into an open tag, not an element. Rounded joins keep the
// sharp corners from growing spikes.
std::string Outline(float width = kStroke) {
  return fmt::format("stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"", kInk, width);
}

/// The quality's light behind an item.
void Halo(Svg& svg, Colour colour, float strength = 0.6f) {
  // The circle spans y 4 to 128, so the light sits slightly low and ends exactly at the canvas's
  // lower edge.
  svg.Add("<circle cx=\"64\" cy=\"66\" r=\"62\" fill=\"{}\"/>", svg.Radial(colour, colour, strength, 0));
}

/// A white gleam on the upper left of a shape.
void Gleam(Svg& svg, float x, float y, float rx, float ry, float angle = -30) {
  // The centre is passed a second time for the rotation; without it the ellipse would swing round
  // the canvas corner instead of tilting in place.
  svg.Add(
      "<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" transform=\"rotate({} {} {})\" fill=\"#FFFFFF\" "
      "opacity=\"0.55\"/>",
      x, y, rx, ry, angle, x, y);
}

/// A glyph placed with its box's centre at (x, y), `size` pixels wide, in a light colour with a glow of `glow`.
void Symbol(Svg& svg, std::string_view glyph, float x, float y, float size, Colour fill, Colour glow,
            const XmlElement& where, bool glowing = true) {
  // Glyphs are drawn in a box 100 units wide. A size of 56 at (64, 64) gives a scale of 0.56 and a
  // corner at (36, 36).
  const float scale = size / 100;
  const std::string place = fmt::format("translate({} {}) scale({})", x - size / 2, y - size / 2, scale);
  if (glowing) {
    // The blur is divided by the scale because the group shrinks it again, so the glow is equally
    // soft at every size. It is added before the sharp glyph and so shows only round its edges.
    svg.Add("<g transform=\"{}\" filter=\"{}\" opacity=\"0.9\">{}</g>", place, svg.Blur(5 / scale),
            Glyph(glyph, glow.Hex(), glow.Hex(), 10, where));
  }
  // The stroke is divided in the same way: at a scale of 0.56 it is written as about 5.7 and comes
  // out 3.2 pixels wide.
  svg.Add("<g transform=\"{}\">{}</g>", place, Glyph(glyph, fill.Hex(), std::string(kInk), 3.2f / scale, where));
}

void Coin(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  Halo(svg, Quality(5), 0.35f);
  // The colour is optional and falls back to gold, but the halo keeps quality 5's colour whatever
  // the coin is made of.
  const Colour gold = icon.Find("colour") ? Colour::Parse(icon.Get("colour"), icon) : kGold;
  // A second coin behind gives the pile its depth.
  svg.Add("<ellipse cx=\"80\" cy=\"84\" rx=\"36\" ry=\"36\" fill=\"{}\" {}/>", gold.Darker(0.35f).Hex(), Outline());
  // The face runs light to dark and the inner disc below dark to light, which makes the rim look
  // raised.
  svg.Add("<circle cx=\"56\" cy=\"62\" r=\"44\" fill=\"{}\" {}/>", svg.Linear(gold.Lighter(0.35f), gold.Darker(0.3f)),
          Outline());
  svg.Add("<circle cx=\"56\" cy=\"62\" r=\"33\" fill=\"{}\" stroke=\"{}\" stroke-width=\"3\"/>",
          svg.Linear(gold.Darker(0.2f), gold.Lighter(0.2f)), gold.Darker(0.45f).Hex());
  // The glyph goes without its glow here, so it looks struck into the metal and not lit.
  Symbol(svg, icon.Get("glyph", "bolt"), 56, 62, 44, gold.Lighter(0.6f), gold, icon, false);
  Gleam(svg, 38, 36, 14, 6);
  drawn(icon.Require("name"), svg.Text());
}

void Jewel(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const Colour colour = icon.Find("colour") ? Colour::Parse(icon.Get("colour"), icon) : Colour{0.3f, 0.85f, 1.0f};
  Halo(svg, colour, 0.5f);
  // The whole stone is filled first, and the facets then cover it in lighter and darker shades of
  // the one colour. They share the corners at x 14, 48, 80 and 114 on the line y 48, so moving one
  // means moving its neighbours.
  svg.Add("<path d=\"M14 48 L36 20 H92 L114 48 L64 114 Z\" fill=\"{}\" {}/>", colour.Hex(), Outline());
  svg.Add("<path d=\"M14 48 H114 L92 20 H36 Z\" fill=\"{}\"/>", colour.Lighter(0.45f).Hex());
  svg.Add("<path d=\"M36 20 L48 48 L64 20 L80 48 L92 20\" fill=\"none\" stroke=\"{}\" stroke-width=\"2.5\"/>",
          colour.Lighter(0.75f).Hex());
  svg.Add("<path d=\"M14 48 L64 114 L48 48 Z\" fill=\"{}\"/>", colour.Darker(0.25f).Hex());
  svg.Add("<path d=\"M114 48 L64 114 L80 48 Z\" fill=\"{}\"/>", colour.Darker(0.45f).Hex());
  svg.Add("<path d=\"M48 48 L64 114 L80 48 Z\" fill=\"{}\"/>", colour.Lighter(0.15f).Hex());
  // The outline is drawn again because the facets have covered the inner half of the first one.
  svg.Add("<path d=\"M14 48 L36 20 H92 L114 48 L64 114 Z\" fill=\"none\" {}/>", Outline());
  Gleam(svg, 40, 32, 10, 4, -20);
  svg.Add("<path d=\"M100 8 L103 18 L113 21 L103 24 L100 34 L97 24 L87 21 L97 18 Z\" fill=\"#FFFFFF\"/>");
  drawn(icon.Require("name"), svg.Text());
}

/// A medal of any outline ("hex", "round") with a glyph on it: tokens, star badges, experience for the membership.
void Medal(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const Colour colour = Colour::Parse(icon.Require("colour"), icon);
  Halo(svg, colour, 0.45f);
  // The ribbon is added before the medal, which hides the place where its tails meet. Only the
  // exact value "yes" turns it on.
  if (icon.Get("ribbon") == "yes") {
    svg.Add(
        "<path d=\"M40 70 L26 120 L46 110 L56 124 L64 80 Z M88 70 L102 120 L82 110 L72 124 L64 80 Z\" "
        "fill=\"{}\" {}/>",
        colour.Darker(0.3f).Hex(), Outline(3));
  }
  // The round outline stops at x 64.01 because SVG drops an arc whose ends coincide. Any shape
  // other than "hex" gives the round one.
  const std::string outline =
      icon.Get("shape", "hex") == "hex" ? "M64 8 L112 36 V92 L64 120 L16 92 V36 Z" : "M64 10 A54 54 0 1 0 64.01 10 Z";
  svg.Add("<path d=\"{}\" fill=\"{}\" {}/>", outline, svg.Linear(colour.Lighter(0.35f), colour.Darker(0.35f)),
          Outline());
  // The pair of translations scales about the canvas centre, so the top of the hexagon moves from
  // y 8 to 19.2 and the line thins from 3 to 2.4.
  svg.Add(
      "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"3\" transform=\"translate(64 64) scale(0.8) "
      "translate(-64 -64)\"/>",
      outline, colour.Lighter(0.6f).Hex());
  Symbol(svg, icon.Require("glyph"), 64, 64, 56, kWhite, colour.Lighter(0.3f), icon);
  Gleam(svg, 44, 30, 14, 5);
  drawn(icon.Require("name"), svg.Text());
}

/// The energy cell that stands for stamina.
void Cell(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const Colour green{0.36f, 0.9f, 0.54f};
  Halo(svg, green, 0.4f);
  // The terminal reaches down to y 20 and the case starts at 16, so the case must come second to
  // cover the joint.
  svg.Add("<rect x=\"50\" y=\"6\" width=\"28\" height=\"14\" rx=\"3\" fill=\"{}\" {}/>", kSteel.Hex(), Outline());
  svg.Add("<rect x=\"28\" y=\"16\" width=\"72\" height=\"104\" rx=\"14\" fill=\"{}\" {}/>",
          svg.Linear(kSteel.Lighter(0.3f), kSteel.Darker(0.4f), 0, 0, 1, 0), Outline());
  svg.Add("<rect x=\"38\" y=\"28\" width=\"52\" height=\"82\" rx=\"8\" fill=\"{}\"/>",
          svg.Linear(green.Lighter(0.4f), green.Darker(0.3f)));
  Symbol(svg, "bolt", 64, 69, 58, kWhite, green.Lighter(0.4f), icon);
  Gleam(svg, 42, 40, 4, 14, 0);
  drawn(icon.Require("name"), svg.Text());
}

void Ticket(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const Colour colour = Quality(QualityOf(icon));
  Halo(svg, colour, 0.45f);
  // The half circles of radius 12 between y 52 and 76 curve inwards and make the notches of a
  // torn-off ticket. Both are swept the same way because the path runs down one side and up the
  // other.
  const std::string shape = "M12 30 H116 V52 A12 12 0 0 0 116 76 V98 H12 V76 A12 12 0 0 0 12 52 Z";
  // Opens the tilted group that the dark panel two calls later closes, so the perforation and the
  // panel lean with the paper while the glyph and stars are placed in canvas coordinates.
  svg.Add("<g transform=\"rotate(-12 64 64)\"><path d=\"{}\" fill=\"{}\" {}/>", shape,
          svg.Linear(colour.Lighter(0.3f), colour.Darker(0.35f)), Outline());
  svg.Add("<path d=\"M86 34 V94\" stroke=\"{}\" stroke-width=\"3\" stroke-dasharray=\"6 5\"/>",
          colour.Lighter(0.7f).Hex());
  svg.Add("<rect x=\"20\" y=\"38\" width=\"60\" height=\"52\" rx=\"6\" fill=\"{}\" opacity=\"0.6\"/></g>",
          colour.Darker(0.55f).Hex());
  Symbol(svg, icon.Require("glyph"), 52, 66, 46, kWhite, colour.Lighter(0.3f), icon);
  // One small star for each grade, 16 pixels apart going down: grade 3 puts them at y 44, 60 and
  // 76. No grade, or 0, draws none.
  const int grade = int(NumberOf(icon, "grade", 0));
  for (int i = 0; i < grade; ++i) {
    svg.Add(
        "<g transform=\"translate({} {}) rotate(-12)\"><path d=\"M0 -7 L2 -2 L7 -2 L3 1 L5 7 L0 3 L-5 7 L-3 1 "
        "L-7 -2 L-2 -2 Z\" fill=\"{}\" {}/></g>",
        98, 44 + i * 16, kGold.Hex(), Outline(1.5f));
  }
  drawn(icon.Require("name"), svg.Text());
}

/// An experience core: a glowing orb in a cage, with more prongs the higher it is.
void Core(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const int quality = QualityOf(icon);
  const Colour colour = Quality(quality);
  // The lowest quality glows pale blue instead of in its own colour, while the other qualities use
  // theirs.
  const Colour glow = quality == 1 ? Colour{0.45f, 0.85f, 1.0f} : colour;
  Halo(svg, glow, 0.55f);
  // Quality 1 has three prongs 120 degrees apart and quality 4 has six at 60. Their inner ends lie
  // 34 from the centre, within the cage that is drawn over them next.
  for (int i = 0; i < 2 + quality; ++i) {
    const float angle = 360.0f * float(i) / float(2 + quality);
    svg.Add("<path transform=\"rotate({} 64 64)\" d=\"M56 4 H72 L68 30 H60 Z\" fill=\"{}\" {}/>", angle,
            kSteel.Lighter(0.2f).Hex(), Outline(3));
  }
  svg.Add("<path d=\"M64 16 L106 40 V88 L64 112 L22 88 V40 Z\" fill=\"{}\" {}/>",
          svg.Linear(kSteel.Darker(0.2f), kSteel.Darker(0.7f)), Outline());
  svg.Add("<circle cx=\"64\" cy=\"64\" r=\"30\" fill=\"{}\"/>", svg.Radial(kWhite, glow, 1, 1, 0.4f, 0.38f, 0.62f));
  svg.Add("<circle cx=\"64\" cy=\"64\" r=\"30\" fill=\"none\" stroke=\"{}\" stroke-width=\"3\"/>",
          glow.Lighter(0.6f).Hex());
  svg.Add("<path d=\"M64 40 L70 58 L88 64 L70 70 L64 88 L58 70 L40 64 L58 58 Z\" fill=\"#FFFFFF\" opacity=\"0.85\"/>");
  drawn(icon.Require("name"), svg.Text());
}

/// Alloy ingots of a mecha kind: more bars and a gem as the quality rises.
void Alloy(const XmlElement& icon, const IconSet& set, const Drawn& drawn) {
  Svg svg(128, 128);
  const int quality = QualityOf(icon);
  const Palette& kind = set.Of(icon);
  Halo(svg, Quality(quality), 0.6f);
  // The gradient is made once and its reference reused, so all the bars share one definition.
  const std::string face = svg.Linear(kind.main.Lighter(0.4f), kind.main.Darker(0.35f));
  // A bar is a trapezoid with its box's corner at (x, y), 0.45 as high as wide and drawn in by 16%
  // at each end of the top. The call bar(14, 50, 100) has its base from x 14 to 114 at y 95 and
  // its top from 30 to 98.
  const auto bar = [&](float x, float y, float w) {
    const float h = w * 0.45f;
    svg.Add("<path d=\"M{0} {1} L{2} {3} H{4} L{5} {1} Z\" fill=\"{6}\" {7}/>", x, y + h, x + w * 0.16f, y,
            x + w * 0.84f, x + w, face, Outline());
    svg.Add("<path d=\"M{} {} H{} L{} {} H{} Z\" fill=\"{}\"/>", x + w * 0.17f, y + 2, x + w * 0.83f, x + w * 0.88f,
            y + h * 0.3f, x + w * 0.12f, kind.main.Lighter(0.65f).Hex());
  };
  // One bar for the lowest grade, two stacked, then a pyramid of three.
  float gy = 0;
  // `gy` is the height for the glyph. For one bar it is 72, near the bar's middle at 72.5; for two
  // it is 54, the middle of the upper one. Changing a bar means changing this with it.
  if (quality == 1) {
    bar(14, 50, 100), gy = 72;
  } else if (quality == 2) {
    bar(20, 70, 88), bar(20, 34, 88), gy = 54;
  } else {
    bar(4, 72, 62), bar(62, 72, 62), bar(33, 36, 62), gy = 54;
  }
  // The three bars of the pyramid are only 62 wide, so their glyph drops from 36 to 28 pixels.
  Symbol(svg, icon.Get("glyph", "bolt"), 64, gy, quality <= 2 ? 36 : 28, kWhite, kind.glow, icon);
  if (quality >= 4) {
    svg.Add("<path d=\"M104 4 L110 20 L126 26 L110 32 L104 48 L98 32 L82 26 L98 20 Z\" fill=\"{}\" {}/>",
            Quality(quality).Lighter(0.5f).Hex(), Outline(2.5f));
  }
  drawn(icon.Require("name"), svg.Text());
}

/// Crystal shards, for the skill material.
void Crystal(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const Colour colour = Colour::Parse(icon.Require("colour"), icon);
  Halo(svg, colour, 0.5f);
  // Here x is the shard's axis, y its tip and h the drop to its lower shoulders. It turns about
  // the point (x, y + h), so leaning a shard moves the tip and leaves the foot in place. The
  // second Add closes the group that the first one opens.
  const auto shard = [&](float x, float y, float w, float h, float angle) {
    svg.Add("<g transform=\"rotate({} {} {})\"><path d=\"M{} {} L{} {} V{} L{} {} L{} {} V{} Z\" fill=\"{}\" {}/>",
            angle, x, y + h, x, y, x + w / 2, y + w * 0.6f, y + h, x, y + h + w * 0.3f, x - w / 2, y + h, y + w * 0.6f,
            svg.Linear(colour.Lighter(0.55f), colour.Darker(0.35f), 0, 0, 1, 0), Outline(3.5f));
    svg.Add("<path d=\"M{} {} V{}\" stroke=\"#FFFFFF\" stroke-width=\"2.5\" opacity=\"0.7\"/></g>", x, y + 8,
            y + h - 4);
  };
  shard(40, 40, 24, 56, -24);
  shard(90, 44, 22, 52, 22);
  // The upright shard comes last so that it stands in front of the two leaning ones.
  shard(64, 10, 32, 84, 0);
  // The mound's crest is at y 105, half way from its ends at 114 to the control point at 96, just
  // below the middle shard's lower point at 103.6.
  svg.Add("<path d=\"M14 114 Q64 96 114 114 Z\" fill=\"{}\" {}/>", kSteel.Darker(0.4f).Hex(), Outline(3));
  drawn(icon.Require("name"), svg.Text());
}

/// A treasure box of a quality with what it holds shown on the lid.
void Box(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const Colour colour = Quality(QualityOf(icon));
  Halo(svg, colour, 0.55f);
  svg.Add("<path d=\"M14 58 H114 V108 Q114 116 106 116 H22 Q14 116 14 108 Z\" fill=\"{}\" {}/>",
          svg.Linear(colour.Darker(0.15f), colour.Darker(0.55f)), Outline());
  svg.Add("<path d=\"M10 56 Q10 22 44 20 H84 Q118 22 118 56 Z\" fill=\"{}\" {}/>",
          svg.Linear(colour.Lighter(0.35f), colour.Darker(0.1f)), Outline());
  // The straps cover x 30 to 40 and 88 to 98, an equal distance from the middle, and run over both
  // lid and body.
  for (float x : {30.0f, 88.0f}) {
    svg.Add("<rect x=\"{}\" y=\"21\" width=\"10\" height=\"95\" fill=\"{}\" {}/>", x, kGold.Hex(), Outline(2.5f));
  }
  // The lid ends at y 56 and the body begins at 58; this band from 54 to 64 hides the seam, so it
  // has to follow both.
  svg.Add("<rect x=\"12\" y=\"54\" width=\"104\" height=\"10\" fill=\"{}\" {}/>", kGold.Darker(0.2f).Hex(), Outline(3));
  svg.Add("<rect x=\"54\" y=\"56\" width=\"20\" height=\"24\" rx=\"4\" fill=\"{}\" {}/>", kGold.Lighter(0.2f).Hex(),
          Outline(3));
  Symbol(svg, icon.Require("glyph"), 64, 90, 32, kWhite, colour.Lighter(0.3f), icon);
  // The keyhole is drawn after the glyph, whose glow spreads over the lock plate above it.
  svg.Add("<rect x=\"59\" y=\"62\" width=\"10\" height=\"10\" rx=\"2\" fill=\"{}\"/>", kInk);
  Gleam(svg, 34, 32, 12, 4, -12);
  drawn(icon.Require("name"), svg.Text());
}

/// An energy drink, larger with its size.
void Drink(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const int size = int(NumberOf(icon, "size", 1));
  const Colour colour = Quality(QualityOf(icon));
  Halo(svg, colour, 0.45f);
  // A flask: a narrow neck on a round body, larger with its size.
  const float r = 26 + 6 * float(size), cy = 124 - r, neck = 10 + float(size);
  // The cap starts 6 above this. Size 3 puts it at y 4, while size 4 would put it at -8, beyond
  // the canvas, so 3 is the largest size that fits.
  const float top = cy - r - 26;
  svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"12\" rx=\"3\" fill=\"{}\" {}/>", 64 - neck - 4, top - 6,
          2 * neck + 8, kGold.Hex(), Outline(3));
  // The large-arc flag takes the long way round from one side of the neck to the other, which
  // makes body and neck a single outline.
  svg.Add("<path d=\"M{0} {1} V{2} A{3} {3} 0 1 0 {4} {2} V{1} Z\" fill=\"{5}\" {6}/>", 64 - neck, top + 4,
          cy - r * 0.85f, r, 64 + neck, svg.Linear(Colour{0.85f, 0.95f, 1.0f}, Colour{0.55f, 0.68f, 0.8f}, 0, 0, 1, 0),
          Outline());
  // The liquid is 6 smaller in radius than the flask, which leaves a wall of glass, and its lowest
  // point is y 120 at every size.
  svg.Add("<circle cx=\"64\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", cy + 2, r - 6,
          svg.Linear(colour.Lighter(0.3f), colour.Darker(0.3f)));
  svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" opacity=\"0.5\"/>", 64 - r, cy - r * 0.3f,
          2 * r, 3, colour.Lighter(0.6f).Hex());
  Symbol(svg, "heart", 64, cy + 4, r * 0.95f, kWhite, colour.Lighter(0.4f), icon);
  Gleam(svg, 64 - r * 0.55f, cy - r * 0.35f, 4, r * 0.3f, 25);
  drawn(icon.Require("name"), svg.Text());
}

/// A price tag, for discounts.
void Tag(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  // A tag takes nothing but its name from the element; its colours are fixed to qualities 6 and 5.
  const Colour red = Quality(6);
  Halo(svg, red, 0.4f);
  svg.Add(
      "<path transform=\"rotate(-30 64 64)\" d=\"M40 14 H88 Q96 14 96 22 V110 Q96 118 88 118 H40 Q32 118 32 110 V22 "
      "Q32 14 40 14 Z\" fill=\"{}\" {}/>",
      svg.Linear(red.Lighter(0.3f), red.Darker(0.3f)), Outline());
  // The hole isn't in the rotated path, so it is placed by hand. The point (48, 34) is about (65,
  // 30) in the tag's own upright frame, which is the middle of its upper end.
  svg.Add("<circle cx=\"48\" cy=\"34\" r=\"7\" fill=\"{}\" {}/>", kInk, Outline(2));
  Symbol(svg, "percent", 70, 74, 48, kWhite, Quality(5), icon);
  drawn(icon.Require("name"), svg.Text());
}

/// A mecha's part, in its colours (or as white lines on a blueprint, or greyed when not fitted).
enum class Look { Filled, Lines, Off };

// Each string goes straight into a fill or stroke attribute, so it may be a colour, "none" or a
// reference to a gradient.
struct Ink {
  std::string main, second, dark, glow, stroke;
  float width;
};

// Only the filled look reads the palette. Its gradient is defined in `svg`, so an Ink must be used
// in the same picture it was made for.
Ink InkOf(Svg& svg, const Palette& palette, Look look) {
  // Most fills are "none", so the paper shows through the drawing; the glow keeps a pale fill.
  if (look == Look::Lines) return {"none", "none", "none", "#BFE8FF", "#EAF6FF", 3.5f};
  if (look == Look::Off) return {"#2A3446", "#323D52", "#1E2636", "#3A4660", "#6B7890", 3.5f};
  return {svg.Linear(palette.main.Lighter(0.25f), palette.main.Darker(0.3f)),
          palette.second.Hex(),
          palette.dark.Hex(),
          palette.glow.Hex(),
          std::string(kInk),
          kStroke};
}

// Draws one part on the full canvas without halo or background, so that the caller can scale or
// fade it. The weapon also picks the build for parts that aren't weapons, and any name outside the
// first two pairs counts as energy there.
void PartShape(Svg& svg, std::string_view part, std::string_view weapon, const Ink& ink, const XmlElement& icon) {
  const std::string line =
      fmt::format("stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"", ink.stroke, ink.width);
  const auto shape = [&](std::string_view d, const std::string& fill) {
    svg.Add("<path d=\"{}\" fill=\"{}\" {}/>", d, fill, line);
  };
  // The three builds of look.md: heavy for strength, swept for agility, ringed for energy.
  const std::string_view build = weapon == "fist" || weapon == "hammer"       ? "heavy"
                                 : weapon == "blade" || weapon == "twinblade" ? "swift"
                                                                              : "energy";
  // The horns, fins or ring go first, so the helmet covers their roots.
  if (part == "head") {
    if (build == "heavy") shape("M30 52 L8 20 L22 18 L40 40 Z M98 52 L120 20 L106 18 L88 40 Z", ink.second);
    if (build == "swift") shape("M34 50 L4 14 L44 34 Z M94 50 L124 14 L84 34 Z", ink.second);
    if (build == "energy") {
      // The ring is stroked twice, 9 wide and then 4, which leaves 2.5 of outline on either side
      // of the coloured line.
      svg.Add("<ellipse cx=\"64\" cy=\"14\" rx=\"34\" ry=\"8\" fill=\"none\" stroke=\"{}\" stroke-width=\"9\"/>",
              ink.stroke);
      svg.Add("<ellipse cx=\"64\" cy=\"14\" rx=\"34\" ry=\"8\" fill=\"none\" stroke=\"{}\" stroke-width=\"4\"/>",
              ink.glow == "none" ? ink.stroke : ink.glow);
    }
    shape("M64 4 L74 30 H54 Z", ink.second);
    shape("M30 74 Q28 30 64 22 Q100 30 98 74 L88 104 H40 Z", ink.main);
    shape("M30 74 L40 104 H52 L46 72 Z M98 74 L88 104 H76 L82 72 Z", ink.dark);
    shape("M38 54 H90 L84 70 H44 Z", ink.glow);
    shape("M54 82 H74 L70 100 H58 Z", ink.dark);
  } else if (part == "chest") {
    shape("M20 34 L48 22 H80 L108 34 L100 78 L64 110 L28 78 Z", ink.main);
    shape("M48 22 H80 L74 36 H54 Z", ink.dark);
    shape("M20 34 L34 30 L40 70 L28 78 Z M108 34 L94 30 L88 70 L100 78 Z", ink.second);
    shape("M64 46 L78 60 L64 74 L50 60 Z", ink.glow);
    shape("M44 84 H84 L64 104 Z", ink.dark);
    // On the chest the build's additions come after the plates, so shoulder guards and wings lie
    // over the torso.
    if (build == "heavy")
      shape("M6 30 Q6 14 22 14 H44 L34 34 L20 54 H6 Z M122 30 Q122 14 106 14 H84 L94 34 L108 54 H122 Z", ink.main);
    if (build == "swift") shape("M20 34 L2 8 L40 24 Z M108 34 L126 8 L88 24 Z", ink.second);
    if (build == "energy") svg.Add("<circle cx=\"64\" cy=\"60\" r=\"22\" fill=\"none\" {}/>", line);
  } else if (part == "waist") {
    // At the waist they come first again, and the belt and skirt plates hide where they are
    // attached.
    if (build == "heavy") shape("M44 50 H84 L78 96 H50 Z", ink.second);
    if (build == "swift") shape("M24 50 L8 118 L30 100 Z M104 50 L120 118 L98 100 Z", ink.second);
    if (build == "energy") {
      svg.Add("<circle cx=\"14\" cy=\"40\" r=\"10\" fill=\"{}\" {}/>", ink.glow, line);
      svg.Add("<circle cx=\"114\" cy=\"40\" r=\"10\" fill=\"{}\" {}/>", ink.glow, line);
    }
    shape("M22 30 H106 V50 H22 Z", ink.dark);
    shape("M24 50 H58 L52 108 L30 100 Z M104 50 H70 L76 108 L98 100 Z", ink.main);
    shape("M58 50 H70 L68 86 H60 Z", ink.second);
    shape("M52 32 H76 V48 H52 Z", ink.glow);
  } else if (part == "legs") {
    shape("M44 6 H84 L80 48 H48 Z", ink.main);
    shape("M42 44 H86 L82 66 H46 Z", ink.second);
    shape("M48 64 H80 L84 104 H44 Z", ink.main);
    shape("M30 102 H98 L104 122 H24 Z", ink.dark);
    shape("M56 50 H72 V60 H56 Z", ink.glow);
    // The heavy knee plate spans y 38 to 72 and covers the light drawn just before it, so a larger
    // light is added on top.
    if (build == "heavy") shape("M36 38 H92 L88 72 H40 Z", ink.second), shape("M54 48 H74 V62 H54 Z", ink.glow);
    if (build == "swift") shape("M84 66 L112 44 L100 96 L84 96 Z", ink.second);
    if (build == "energy") shape("M40 122 H88 L80 128 H48 Z", ink.glow);
  } else if (part == "weapon") {
    svg.Add("<g transform=\"rotate(-35 64 64)\">");
    // The fist closes the tilted group opened above and opens one at -12 degrees, so the single
    // closing tag after all the weapons still matches.
    if (weapon == "fist") {
      // Upright, with its knuckles to the viewer.
      svg.Add("</g><g transform=\"rotate(-12 64 64)\">");
      shape("M40 92 H92 V124 H40 Z", ink.dark);
      shape("M26 44 Q26 36 34 36 H96 Q104 36 104 44 V84 Q104 96 92 96 H38 Q26 96 26 84 Z", ink.main);
      // Fingers start at x 28, 47, 66 and 85. At 18 wide they leave a gap of 1 and end at 103,
      // just inside the fist's edge at 104.
      for (int i = 0; i < 4; ++i) {
        svg.Add("<rect x=\"{}\" y=\"14\" width=\"18\" height=\"38\" rx=\"8\" fill=\"{}\" {}/>", 28 + i * 19, ink.second,
                line);
      }
      shape("M12 58 Q12 50 20 50 H48 Q56 50 56 58 V66 Q56 74 48 74 H20 Q12 74 12 66 Z", ink.main);
      shape("M48 104 H84 V112 H48 Z", ink.glow);
    } else if (weapon == "hammer") {
      shape("M18 10 H110 V50 H18 Z", ink.main);
      shape("M18 10 H34 V50 H18 Z M94 10 H110 V50 H94 Z", ink.second);
      shape("M56 48 H72 V124 H56 Z", ink.dark);
      shape("M54 22 H74 V38 H54 Z", ink.glow);
    } else if (weapon == "blade" || weapon == "twinblade") {
      shape("M64 0 L78 22 V86 H50 V22 Z", ink.main);
      shape("M64 6 L72 22 V80 H64 Z", ink.glow);
      shape("M32 84 H96 V96 H32 Z", ink.second);
      shape("M56 96 H72 V124 H56 Z", ink.dark);
      // A twin blade is the single blade with two side hooks added over its guard.
      if (weapon == "twinblade") shape("M96 84 L118 70 L112 92 Z M32 84 L10 70 L16 92 Z", ink.second);
    } else if (weapon == "staff") {
      shape("M59 52 H69 V126 H59 Z", ink.dark);
      shape("M50 56 H78 L72 66 H56 Z M54 108 H74 V116 H54 Z", ink.main);
      // Both circles are centred on (64, 28), with radii 28 and 17, and the even-odd rule leaves
      // the inner one open, which makes the ring of the staff's head.
      svg.Add(
          "<path fill-rule=\"evenodd\" d=\"M64 0 A28 28 0 1 0 64.01 0 Z M64 11 A17 17 0 1 1 63.99 11 Z\" "
          "fill=\"{}\" {}/>",
          ink.second, line);
      shape("M64 14 L74 28 L64 42 L54 28 Z", ink.glow);
      shape("M34 28 L20 22 L24 34 Z M94 28 L108 22 L104 34 Z", ink.main);
    } else if (weapon == "cannon") {
      shape("M42 0 H86 V70 H42 Z", ink.main);
      shape("M50 0 H78 V10 H50 Z", ink.glow);
      shape("M34 60 H94 V96 H34 Z", ink.second);
      shape("M54 96 H74 V126 H54 Z M74 100 H90 V114 H74 Z", ink.dark);
    } else {
      // An unknown weapon is reported only when the weapon itself is drawn; other parts just take
      // the energy build.
      icon.Fail("a weapon is fist, hammer, blade, twinblade, staff or cannon");
    }
    svg.Add("</g>");
  } else {
    icon.Fail("a part is head, chest, weapon, waist or legs");
  }
}

void Part(const XmlElement& icon, const IconSet& set, const Drawn& drawn) {
  const Palette& palette = set.Of(icon);
  // Each part yields two pictures, `name` in colour with the quality's halo and `name_off` in
  // faded grey without one.
  for (Look look : {Look::Filled, Look::Off}) {
    // A fresh Svg for each look keeps the gradients and shapes of one out of the other.
    Svg svg(128, 128);
    if (look == Look::Filled) Halo(svg, Quality(QualityOf(icon)), 0.5f);
    if (look == Look::Off) svg.Add("<g opacity=\"0.75\">");
    PartShape(svg, icon.Require("part"), icon.Get("weapon"), InkOf(svg, palette, look), icon);
    if (look == Look::Off) svg.Add("</g>");
    drawn(icon.Require("name") + (look == Look::Off ? "_off" : ""), svg.Text());
  }
}

/// A blueprint: a rolled-out sheet with the part drawn in lines, the mecha's colours on its edge.
void Plan(const XmlElement& icon, const IconSet& set, const Drawn& drawn) {
  Svg svg(128, 128);
  // A part of "all" makes a plan for any mecha: orange paper and a star, with no palette looked up
  // and no part drawn.
  const bool universal = icon.Get("part") == "all";
  const Colour paper = universal ? Colour{0.95f, 0.68f, 0.2f} : Colour{0.16f, 0.45f, 0.86f};
  Halo(svg, Quality(QualityOf(icon)), 0.5f);
  svg.Add("<g transform=\"rotate(-8 64 64)\">");
  svg.Add("<path d=\"M14 12 H106 L116 22 V116 H14 Z\" fill=\"{}\" {}/>",
          svg.Linear(paper.Lighter(0.2f), paper.Darker(0.3f)), Outline());
  std::string grid;
  // Five lines each way, 17 apart: x 31 to 99 and y 29 to 97. They are gathered into one path, so
  // a single element draws the grid.
  for (int i = 1; i < 6; ++i) {
    grid += fmt::format("M{0} 14 V114 M16 {1} H114 ", 14 + i * 17, 12 + i * 17);
  }
  svg.Add("<path d=\"{}\" stroke=\"{}\" stroke-width=\"1.5\" opacity=\"0.55\"/>", grid, paper.Lighter(0.5f).Hex());
  svg.Add("<path d=\"M106 12 V22 H116 Z\" fill=\"{}\" {}/>", paper.Lighter(0.55f).Hex(), Outline(2.5f));
  if (universal) {
    Symbol(svg, "star", 64, 62, 70, kWhite, Quality(5), icon);
  } else {
    const Palette& palette = set.Of(icon);
    svg.Add("<rect x=\"14\" y=\"100\" width=\"102\" height=\"16\" fill=\"{}\" {}/>", palette.main.Hex(), Outline(3));
    svg.Add("<rect x=\"86\" y=\"100\" width=\"30\" height=\"16\" fill=\"{}\"/>", palette.second.Hex());
    // At 0.66 the part's canvas of 128 shrinks to about 84.5 and ends near y 94.5, clear of the
    // coloured band that starts at 100.
    svg.Add("<g transform=\"translate(22 10) scale(0.66)\">");
    PartShape(svg, icon.Require("part"), icon.Get("weapon"), InkOf(svg, palette, Look::Lines), icon);
    svg.Add("</g>");
  }
  // Closes the tilt opened before the paper, so the sheet and whatever is on it lean together.
  svg.Add("</g>");
  drawn(icon.Require("name"), svg.Text());
}

/// A chip: a die with pins, its border in the quality's colour and its attribute's glyph at its heart.
void Chip(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  Svg svg(128, 128);
  const int quality = QualityOf(icon);
  const Colour colour = Quality(quality);
  Halo(svg, colour, 0.45f);
  std::string pins;
  // Each pass adds one pin on all four sides, at 34, 52, 70 and 88 along the edge.
  for (int i = 0; i < 4; ++i) {
    const int at = 34 + i * 18;
    pins += fmt::format("M{0} 6 V22 M{0} 106 V122 M6 {0} H22 M106 {0} H122 ", at);
  }
  // The same path is stroked 8 wide in ink and then 4 in gold, which gives the pins a 2 pixel
  // outline. The body comes afterwards and covers their inner ends.
  svg.Add("<path d=\"{}\" stroke=\"{}\" stroke-width=\"8\"/>", pins, kInk);
  svg.Add("<path d=\"{}\" stroke=\"{}\" stroke-width=\"4\"/>", pins, kGold.Hex());
  svg.Add("<path d=\"M30 18 H98 L110 30 V98 L98 110 H30 L18 98 V30 Z\" fill=\"{}\" {}/>",
          svg.Linear(Colour{0.16f, 0.22f, 0.34f}, Colour{0.06f, 0.1f, 0.18f}), Outline());
  svg.Add(
      "<path d=\"M34 26 H94 L102 34 V94 L94 102 H34 L26 94 V34 Z\" fill=\"none\" stroke=\"{}\" "
      "stroke-width=\"4\"/>",
      colour.Hex());
  // One dot for each quality level, 10 apart and centred on x 64: quality 3 puts them at 54, 64
  // and 74.
  for (int i = 0; i < quality; ++i) {
    svg.Add("<circle cx=\"{}\" cy=\"96\" r=\"3\" fill=\"{}\"/>", 64 - (quality - 1) * 5 + i * 10,
            colour.Lighter(0.4f).Hex());
  }
  Symbol(svg, icon.Require("glyph"), 64, 60, 50, colour.Lighter(0.55f), colour, icon);
  drawn(icon.Require("name"), svg.Text());
}

/// A skill: a badge in the mecha's (or pilot's) colours with the skill's glyph; a second small glyph may say more.
void Skill(const XmlElement& icon, const IconSet& set, const Drawn& drawn) {
  Svg svg(128, 128);
  const Palette& palette = set.Of(icon);
  const std::string shape = icon.Get("shape", "square");
  const std::string outline = shape == "hex" ? "M64 4 L118 34 V94 L64 124 L10 94 V34 Z"
                              : shape == "round"
                                  ? "M64 4 A60 60 0 1 0 64.01 4 Z"
                                  : "M24 4 H104 Q124 4 124 24 V104 Q124 124 104 124 H24 Q4 124 4 104 V24 Q4 4 "
                                    "24 4 Z";
  // The gloss follows the upper edge of the chosen outline and ends in a curve, so a new shape
  // needs both paths.
  const std::string gloss = shape == "hex"     ? "M64 4 L118 34 V60 Q64 44 10 60 V34 Z"
                            : shape == "round" ? "M4 64 A60 60 0 0 1 124 64 Q64 44 4 64 Z"
                                               : "M24 4 H104 Q124 4 124 24 V56 Q64 40 4 56 V24 Q4 4 24 4 Z";
  // Any other name would have taken the square paths above, so it is reported here instead of
  // passing as a square.
  if (shape != "hex" && shape != "round" && shape != "square") icon.Fail("a skill's shape is square, hex or round");
  svg.Add("<path d=\"{}\" fill=\"{}\" {}/>", outline,
          svg.Radial(palette.main.Lighter(0.15f), palette.main.Darker(0.7f), 1, 1, 0.5f, 0.3f, 0.8f), Outline());
  svg.Add(
      "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"3\" transform=\"translate(64 64) scale(0.88) "
      "translate(-64 -64)\"/>",
      outline, palette.second.Hex());
  svg.Add(
      "<path d=\"{}\" fill=\"#FFFFFF\" opacity=\"0.35\" transform=\"translate(64 64) scale(0.88) "
      "translate(-64 -64)\"/>",
      gloss);
  Symbol(svg, icon.Require("glyph"), 64, 66, 74, kWhite, palette.glow, icon);
  // The second glyph is optional. It is 34 pixels wide in the lower right corner and is added
  // last, so it lies over the main one.
  if (auto second = icon.Find("second"))
    Symbol(svg, *second, 100, 100, 34, palette.second.Lighter(0.3f), palette.glow, icon);
  drawn(icon.Require("name"), svg.Text());
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The transparent comparator lets callers look up a string_view without making a string,
// and a new family needs an entry here to be found.
const std::map<std::string, Family, std::less<>>& ItemFamilies() {
  static const std::map<std::string, Family, std::less<>> families = {
      {"coin", Coin}, {"jewel", Jewel}, {"medal", Medal},     {"cell", Cell}, {"ticket", Ticket},
      {"core", Core}, {"alloy", Alloy}, {"crystal", Crystal}, {"box", Box},   {"drink", Drink},
      {"tag", Tag},   {"part", Part},   {"plan", Plan},       {"chip", Chip}, {"skill", Skill},
  };
  return families;
}

}  // namespace zenth::bake::icons
