/*
 * Draws the large pictures of the icon kit, portraits and landscape scenes, each as one Svg that
 * is handed to the drawn callback under the icon's name. Elements are added from back to front,
 * since later SVG elements cover earlier ones. Scene and Skyline take their random numbers from
 * one stream, so one draw more or less, or in another place, shifts everything drawn from the
 * stream after it. SceneFamilies is the way in: it ties the XML tags to the two functions.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "tools/bake/steps/icons/kit/families.h"
#include "tools/bake/steps/icons/kit/glyphs.h"

namespace zenth::bake::icons {
namespace {

/// A figure's portrait (drawn by the figure bake beside this sprite) on a ground of its colours.
void Portrait(const XmlElement& icon, const IconSet& set, const Drawn& drawn) {
  const int size = int(NumberOf(icon, "size", 128));
  Svg svg(size, size);
  const std::string of = icon.Require("of");
  const std::string frame = icon.Get("frame", "square");
  const Palette& palette = set.Of(icon);
  // Positions below are in a 128-unit design box and s scales them: at size 256, s is 2 and the
  // round frame has its centre at 128 and a radius of 120.
  const float s = float(size) / 128;
  const bool round = frame == "round";
  // The path is a square from 4 to 124 with its top left and bottom right corners cut off by 12
  // units. Any frame other than "round" gets it, "boss" included.
  const std::string shape = round ? fmt::format("<circle cx=\"{0}\" cy=\"{0}\" r=\"{1}\"/>", 64 * s, 60 * s)
                                  : fmt::format("<path d=\"M{0} {1} H{2} V{3} L{4} {2} H{1} V{0} Z\"/>", 16 * s, 4 * s,
                                                124 * s, 112 * s, 112 * s);
  // A boss frame swaps the palette for fixed reds, but the palette has been looked up by then, so
  // the icon must name a valid one all the same.
  const Colour ground = frame == "boss" ? Colour{0.42f, 0.04f, 0.08f} : palette.main.Darker(0.45f);
  const Colour rim = frame == "boss" ? Colour{1.0f, 0.3f, 0.3f} : palette.second;
  // The group clips all that follows to the frame until it is closed; the enlarged portrait relies
  // on this, as it reaches past the sprite's edges.
  svg.Add("<g clip-path=\"{}\">", svg.Clip(shape));
  svg.Add("<rect width=\"{0}\" height=\"{0}\" fill=\"{1}\"/>", size,
          svg.Radial(ground.Lighter(0.25f), ground.Darker(0.6f), 1, 1, 0.5f, 0.35f, 0.75f));
  svg.Add("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", 64 * s, 56 * s, 46 * s, svg.Radial(rim, rim, 0.45f, 0));
  // The figure bake frames the whole bust; a sprite this small wants the head large, at its upper middle.
  const float zoom = NumberOf(icon, "zoom", 1.35f), shown = float(size) * zoom;
  // A second boss of the same mecha faces the other way.
  const std::string turn =
      icon.Get("mirror") == "yes" ? fmt::format(" transform=\"translate({} 0) scale(-1 1)\"", size) : "";
  // The image is centred across and overflows: at size 128 and zoom 1.35 it is 172.8 wide and
  // starts at x -22.4. Its y is scaled by the size but not by the zoom, so a new zoom usually
  // wants a new y. Mirroring maps x to size - x, which keeps the picture centred. The link is
  // written both as href and as xlink:href, for renderers that know only one of them.
  svg.Add("<image href=\"{0}.png\" xlink:href=\"{0}.png\" x=\"{1}\" y=\"{2}\" width=\"{3}\" height=\"{3}\"{4}/>", of,
          (float(size) - shown) / 2, NumberOf(icon, "y", -48) * s, shown, turn);
  // The foot of the portrait fades into the ground, from clear at 84 units to 0.9 opaque at the
  // bottom edge, 84 + 44 = 128.
  svg.Add("<rect y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", 84 * s, size, 44 * s,
          svg.Linear(ground.Darker(0.9f), ground.Darker(0.95f), 0, 0, 0, 1, 0, 0.9f));
  svg.Add("</g>");
  // The same outline as the clip shape, left open so that the stroke can be appended; change both
  // together. It is drawn after the group closes because half of its 4-unit stroke lies outside
  // the clip.
  const std::string border = round ? fmt::format("<circle cx=\"{0}\" cy=\"{0}\" r=\"{1}\"", 64 * s, 60 * s)
                                   : fmt::format("<path d=\"M{0} {1} H{2} V{3} L{4} {2} H{1} V{0} Z\"", 16 * s, 4 * s,
                                                 124 * s, 112 * s, 112 * s);
  svg.Add("{} fill=\"none\" stroke=\"{}\" stroke-width=\"{}\"/>", border, rim.Hex(), 4 * s);
  drawn(icon.Require("name"), svg.Text());
}

/// One of the world's five looks.
struct Look {
  // The sky runs from skyTop down to skyLow, the floor from groundFar at the horizon to groundNear
  // at the bottom edge. The seam colour also serves for accents on props and skyline, and lamp for
  // the glow in the sky.
  Colour skyTop, skyLow, groundFar, groundNear, seam, lamp;
};

// The table is built once and lives as long as the program, so the returned reference stays valid.
// The branches on the look's name in Skyline and Scene must cover the same five keys, as their
// last else takes whatever is left.
const Look& LookOf(const XmlElement& icon) {
  static const std::map<std::string, Look, std::less<>> looks = {
      {"blue",
       {{0.02f, 0.05f, 0.14f},
        {0.08f, 0.2f, 0.38f},
        {0.1f, 0.17f, 0.3f},
        {0.16f, 0.26f, 0.42f},
        {0.25f, 0.85f, 1.0f},
        {0.3f, 0.9f, 1.0f}}},
      {"white",
       {{0.55f, 0.78f, 0.92f},
        {0.9f, 0.95f, 0.97f},
        {0.72f, 0.78f, 0.8f},
        {0.86f, 0.9f, 0.9f},
        {0.15f, 0.75f, 0.7f},
        {1.0f, 1.0f, 0.95f}}},
      {"sand",
       {{0.45f, 0.25f, 0.2f},
        {1.0f, 0.7f, 0.38f},
        {0.72f, 0.5f, 0.3f},
        {0.86f, 0.64f, 0.4f},
        {0.55f, 0.34f, 0.2f},
        {1.0f, 0.76f, 0.4f}}},
      {"ice",
       {{0.1f, 0.2f, 0.42f},
        {0.55f, 0.75f, 0.95f},
        {0.62f, 0.75f, 0.88f},
        {0.88f, 0.94f, 1.0f},
        {0.4f, 0.7f, 1.0f},
        {0.75f, 0.9f, 1.0f}}},
      {"fire",
       {{0.08f, 0.03f, 0.05f},
        {0.4f, 0.1f, 0.06f},
        {0.16f, 0.1f, 0.1f},
        {0.24f, 0.16f, 0.15f},
        {1.0f, 0.45f, 0.1f},
        {1.0f, 0.55f, 0.15f}}},
  };
  const auto found = looks.find(icon.Require("look"));
  if (found == looks.end()) icon.Fail("a look is blue, white, sand, ice or fire");
  return found->second;
}

/// What stands beyond the floor, in each look.
void Skyline(Svg& svg, std::string_view look, const Look& colours, float w, float horizon, RandomStream& random) {
  const Colour far = colours.skyLow.Mix(colours.groundFar, 0.5f).Darker(0.3f);
  const Colour near = colours.groundFar.Darker(0.45f);
  if (look == "blue") {
    // A shallow dome: the ends are 0.8 w apart but the ellipse is 0.9 w wide, so the smaller arc
    // is taken and rises only about 0.49 of the horizon's height.
    svg.Add("<path d=\"M{} {} A{} {} 0 0 1 {} {}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" opacity=\"0.6\"/>",
            w * 0.1f, horizon, w * 0.45f, horizon * 0.9f, w * 0.9f, horizon, far.Hex(), horizon * 0.06f);
    for (int i = 0; i < 7; ++i) {
      // Declarators are evaluated in order, so x is drawn from the stream before tall; swapping
      // them would change the picture.
      const float x = random.Range(0.0f, w), tall = random.Range(0.3f, 0.8f) * horizon, wide = w * 0.03f;
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", x, horizon - tall, wide, tall,
              near.Hex());
      svg.Add("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", x + wide / 2, horizon - tall, wide * 0.5f,
              colours.lamp.Hex());
    }
  } else if (look == "white") {
    for (int i = 0; i < 5; ++i) {
      const float x = w * (0.05f + 0.2f * float(i)) + random.Range(-8.0f, 8.0f), wide = w * 0.16f;
      const float tall = horizon * random.Range(0.55f, 0.85f);
      // Two arches in one path: the even-odd rule leaves the inner one open, so the sky shows
      // through. The opening spans 0.18 to 0.82 of the width, which is why its radius is 0.32,
      // half of that 0.64.
      svg.Add(
          "<path fill-rule=\"evenodd\" d=\"M{0} {1} V{2} A{3} {3} 0 0 1 {4} {2} V{1} Z M{5} {1} V{6} A{7} {7} 0 "
          "0 1 {8} {6} V{1} Z\" fill=\"{9}\"/>",
          x, horizon, horizon - tall + wide / 2, wide / 2, x + wide, x + wide * 0.18f, horizon - tall + wide * 0.7f,
          wide * 0.32f, x + wide * 0.82f, colours.groundFar.Darker(0.08f).Hex());
    }
  } else if (look == "sand") {
    for (int band = 0; band < 3; ++band) {
      // Each band is lower than the one before, at about 0.45, 0.32 and 0.19 of the horizon's
      // height above it, and darker, so that the nearer dunes cover the farther ones.
      const float y = horizon - horizon * (0.45f - 0.13f * float(band));
      std::string d = fmt::format("M0 {} ", horizon);
      // Seven curves of a sixth of the width each: the last one ends at 7/6 w, which keeps the
      // closing side of the shape out of the picture.
      for (int i = 0; i <= 6; ++i)
        d += fmt::format("Q{} {} {} {} ", w * (float(i) + 0.5f) / 6, y + random.Range(-20.0f, 10.0f),
                         w * float(i + 1) / 6, y + random.Range(0.0f, 14.0f));
      svg.Add("<path d=\"{}V{} H0 Z\" fill=\"{}\"/>", d, horizon,
              colours.groundFar.Darker(0.15f + 0.1f * float(band)).Hex());
    }
  } else if (look == "ice") {
    for (int i = 0; i < 9; ++i) {
      // The width follows the height, so tall and short peaks have the same slope.
      const float x = random.Range(0.0f, w), tall = random.Range(0.2f, 0.7f) * horizon, wide = tall * 0.35f;
      svg.Add("<path d=\"M{} {} L{} {} L{} {} Z\" fill=\"{}\" opacity=\"0.9\"/>", x - wide, horizon, x, horizon - tall,
              x + wide, horizon, (i % 2 ? colours.seam : colours.groundFar).Darker(0.2f).Hex());
    }
    const float mast = random.Range(0.2f, 0.8f) * w;
    // A mast with a crossbar. The extra 1 on the stroke keeps it visible in narrow pictures: 256
    // wide gives about 3.
    svg.Add("<path d=\"M{0} {1} V{2} M{3} {4} H{5}\" stroke=\"{6}\" stroke-width=\"{7}\"/>", mast, horizon,
            horizon * 0.15f, mast - w * 0.04f, horizon * 0.3f, mast + w * 0.04f, near.Hex(), w * 0.008f + 1);
  } else {
    // LookOf has already refused unknown names, so only "fire" arrives here: tapering towers with
    // a glowing slit up the middle.
    for (int i = 0; i < 8; ++i) {
      const float x = random.Range(0.0f, w), tall = random.Range(0.3f, 0.9f) * horizon,
                  wide = w * random.Range(0.04f, 0.08f);
      svg.Add("<path d=\"M{} {} L{} {} H{} L{} {} Z\" fill=\"{}\"/>", x, horizon, x + wide * 0.15f, horizon - tall,
              x + wide * 0.85f, x + wide, horizon, Colour{0.07f, 0.05f, 0.06f}.Hex());
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" opacity=\"0.8\"/>", x + wide * 0.45f,
              horizon - tall * 0.8f, wide * 0.1f, tall * 0.8f, colours.seam.Hex());
    }
  }
}

/// A chapter's or a level's picture: sky and what stands beyond, the floor in perspective with its seams, a few
/// props, the air of the look; an instance's emblem on top.
void Scene(const XmlElement& icon, const IconSet&, const Drawn& drawn) {
  const float w = NumberOf(icon, "width", 256), h = NumberOf(icon, "height", 128);
  const std::string look = icon.Require("look");
  const Look& colours = LookOf(icon);
  // The seed loses its fraction, so 1.2 and 1.9 give the same stream; the default of 1 becomes
  // 7936.
  RandomStream random(std::uint64_t(NumberOf(icon, "seed", 1)) * 7919 + 17);
  Svg svg{int(w), int(h)};
  // At a height of 128 the horizon lies between about 54 and 67.
  const float horizon = h * random.Range(0.42f, 0.52f);
  svg.Add("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", w, h, svg.Linear(colours.skyTop, colours.skyLow));
  const float sunX = random.Range(0.2f, 0.8f) * w;
  // The glow reaches down to 1.45 times the horizon's y. The floor must come after it to cover the
  // lower part.
  svg.Add("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"{}\"/>", sunX, horizon * 0.75f, w * 0.4f,
          horizon * 0.7f, svg.Radial(colours.lamp, colours.lamp, 0.7f, 0));
  Skyline(svg, look, colours, w, horizon, random);
  // The floor, its seams running to a point on the horizon and its rows closing up with distance.
  svg.Add("<rect y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", horizon, w, h - horizon,
          svg.Linear(colours.groundFar, colours.groundNear));
  const float vanish = w * random.Range(0.4f, 0.6f);
  std::string seams;
  // Neighbouring seams are 0.02 w apart at the horizon and 0.16 w at the bottom edge, so if
  // extended they would meet a seventh of the floor's height above the horizon. The outermost run
  // 1.28 w to either side, well past the edges, to fill the lower corners.
  for (int i = -8; i <= 8; ++i)
    seams += fmt::format("M{} {} L{} {} ", vanish + float(i) * w * 0.02f, horizon, vanish + float(i) * w * 0.16f, h);
  for (int i = 1; i < 7; ++i) {
    // The power bunches the rows near the horizon: the first lies 3% down the floor, the sixth
    // 76%.
    const float y = horizon + (h - horizon) * std::pow(float(i) / 7, 1.8f);
    seams += fmt::format("M0 {0} H{1} ", y, w);
  }
  svg.Add("<path d=\"{}\" stroke=\"{}\" stroke-width=\"{}\" opacity=\"0.5\"/>", seams, colours.seam.Hex(),
          std::max(1.0f, w / 256));
  // The seams glow a little, as lit deck seams would.
  svg.Add("<path d=\"{}\" stroke=\"{}\" stroke-width=\"{}\" opacity=\"0.35\" filter=\"{}\"/>", seams,
          colours.seam.Hex(), std::max(2.0f, w / 128), svg.Blur(std::max(1.5f, w / 200)));
  if (look == "fire") {
    // A glowing channel along the seams, widening from 0.02 w at the horizon to 0.24 w at the
    // bottom, farther to the right than to the left.
    svg.Add("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"{}\"/>", vanish - w * 0.01f, horizon, vanish + w * 0.01f,
            horizon, vanish + w * 0.14f, h, vanish - w * 0.1f, h, svg.Linear(colours.seam, Colour{1.0f, 0.85f, 0.3f}));
  }
  // Props on the floor, nearest last and largest: what each place is known by.
  std::vector<float> depths;
  for (int i = 0; i < 5; ++i) depths.push_back(random.Range(0.2f, 1.0f));
  // Ascending depth puts the far props first, so nearer ones overlap them.
  std::ranges::sort(depths);
  for (float depth : depths) {
    const float y = horizon + (h - horizon) * depth;
    // Size grows with depth: at a height of 128, from about 6.7 at depth 0.2 to 33 at depth 1,
    // where the foot stands on the bottom edge. The range for x keeps the prop's nominal square
    // inside the picture.
    const float size = h * 0.26f * depth, x = random.Range(0.0f, w - size), line = std::max(1.0f, size * 0.05f);
    // Clears the middle for an emblem. The skip comes after x has been drawn, so a scene keeps the
    // same layout for its other props and its motes with or without an emblem.
    if (std::abs(x + size / 2 - w / 2) < w * 0.16f && icon.Find("emblem")) continue;
    const Colour body = colours.groundNear.Mix(colours.groundFar, 0.5f).Darker(0.35f);
    const std::string edge =
        fmt::format("stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"", body.Darker(0.6f).Hex(), line);
    // The shadow is centred on the foot line y, from which the props are built upwards. It must
    // come before the prop that stands on it.
    svg.Add("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"#000000\" opacity=\"0.35\"/>", x + size / 2, y,
            size * 0.75f, size * 0.13f);
    if (look == "white") {
      // A glass tank with something teal inside.
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\" opacity=\"0.85\" {}/>",
              x + size * 0.15f, y - size * 1.3f, size * 0.7f, size * 1.2f, size * 0.3f,
              svg.Linear(colours.seam.Lighter(0.5f), colours.seam, 0, 0, 1, 0), edge);
      // The base overlaps the lowest tenth of the tank, and the cap below overlaps its top, so no
      // gap shows at the joints.
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" {}/>", x + size * 0.05f, y - size * 0.2f,
              size * 0.9f, size * 0.2f, body.Lighter(0.5f).Hex(), edge);
      // A cap, and the pipes that feed it.
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" {}/>", x + size * 0.08f, y - size * 1.42f,
              size * 0.84f, size * 0.18f, body.Lighter(0.5f).Hex(), edge);
      svg.Add("<path d=\"M{0} {1} V{2} H{3}\" fill=\"none\" {4}/>", x + size * 0.5f, y - size * 1.42f, y - size * 1.7f,
              x + size * 1.1f, edge);
    } else if (look == "sand") {
      // A half-buried pipe and a wreck's fin.
      svg.Add("<path d=\"M{0} {1} L{2} {3} L{4} {1} Z\" fill=\"{5}\" {6}/>", x, y, x + size * 0.3f, y - size,
              x + size * 0.7f, body.Hex(), edge);
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\" {}/>", x + size * 0.4f,
              y - size * 0.35f, size * 0.9f, size * 0.35f, size * 0.17f, Colour{0.45f, 0.3f, 0.22f}.Hex(), edge);
    } else if (look == "ice") {
      // A cluster of crystals.
      for (int c = 0; c < 3; ++c) {
        // The middle crystal stands at 1.3 times the size, its neighbours at 0.8, a quarter of the
        // size to either side.
        const float cx = x + size * (0.25f + 0.25f * float(c)), tall = size * (c == 1 ? 1.3f : 0.8f);
        svg.Add("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"{}\" {}/>", cx - size * 0.14f, y, cx - size * 0.05f,
                y - tall, cx + size * 0.08f, y - tall * 0.85f, cx + size * 0.14f, y,
                svg.Linear(Colour{0.85f, 0.95f, 1}, colours.seam, 0, 0, 1, 0), edge);
      }
    } else if (look == "fire") {
      // A grate over the glow.
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", x, y - size * 0.25f, size,
              size * 0.25f, colours.seam.Hex());
      std::string bars;
      // Five bars, at both ends and each quarter between.
      for (int k = 0; k <= 4; ++k) bars += fmt::format("M{0} {1} V{2} ", x + size * float(k) / 4, y - size * 0.25f, y);
      svg.Add("<path d=\"{}\" {}/>", bars, edge);
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" {}/>", x + size * 0.1f, y - size * 0.9f,
              size * 0.35f, size * 0.65f, Colour{0.12f, 0.08f, 0.08f}.Hex(), edge);
    } else {
      // Cargo with a lit band.
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\" {}/>", x, y - size, size, size,
              size * 0.08f, svg.Linear(body.Lighter(0.2f), body.Darker(0.3f)), edge);
      svg.Add("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", x + size * 0.15f, y - size * 0.6f,
              size * 0.7f, size * 0.12f, colours.seam.Hex());
    }
  }
  // The air: snow, embers or dust.
  if (look == "ice" || look == "fire" || look == "sand") {
    // Only these three looks have motes. They are the last use of the random stream, so changing
    // their number or ranges leaves the rest of the scene as it was.
    const Colour mote = look == "ice" ? Colour{1, 1, 1} : look == "fire" ? Colour{1.0f, 0.7f, 0.2f} : colours.lamp;
    for (int i = 0; i < 40; ++i) {
      svg.Add("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" opacity=\"{}\"/>", random.Range(0.0f, w),
              random.Range(0.0f, h), random.Range(0.6f, 2.2f) * h / 128, mote.Hex(), random.Range(0.4f, 0.9f));
    }
  }
  // A vignette draws the eye in.
  svg.Add("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>", w, h,
          svg.Radial(Colour{0, 0, 0}, Colour{0.02f, 0.03f, 0.08f}, 0, 0.55f, 0.5f, 0.5f, 0.75f));
  // The emblem follows the vignette so that it is not darkened by it. Its colour attribute is
  // required only when there is an emblem.
  if (auto emblem = icon.Find("emblem")) {
    const Colour colour = Colour::Parse(icon.Require("colour"), icon);
    const float r = h * 0.28f;
    svg.Add("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", w / 2, h * 0.52f, r * 1.6f,
            svg.Radial(colour, colour, 0.6f, 0));
    svg.Add("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"{}\"/>", w / 2, h * 0.52f, r,
            svg.Linear(colour.Lighter(0.3f), colour.Darker(0.35f)), kInk, r * 0.08f);
    // The glyph's box has a half diagonal of 0.92 r, so even its corners stay within the disc. At
    // a height of 128, r is 35.8 and the box 46.6, which scales the 100-unit glyph by 0.466 and
    // its 6-unit outline to about 2.8.
    const float box = r * 1.3f;
    svg.Add("<g transform=\"translate({} {}) scale({})\">{}</g>", w / 2 - box / 2, h * 0.52f - box / 2, box / 100,
            Glyph(*emblem, "#FFFFFF", std::string(kInk), 6, icon));
  }
  const int tier = int(NumberOf(icon, "tier", 0));
  // Diamonds run leftwards from the top right corner, one for each tier; zero or a negative tier
  // draws none. At a height of 128 they are about 10 wide and 15.4 apart.
  for (int i = 0; i < tier; ++i) {
    const float x = w - h * 0.1f - float(i) * h * 0.12f, y = h * 0.1f, r = h * 0.05f;
    svg.Add("<path d=\"M{} {} L{} {} L{} {} L{} {} Z\" fill=\"{}\" stroke=\"{}\" stroke-width=\"{}\"/>", x, y - r,
            x + r * 0.8f, y, x, y + r, x - r * 0.8f, y, Quality(5).Hex(), kInk, r * 0.3f);
  }
  drawn(icon.Require("name"), svg.Text());
}

}  // namespace

// The keys are the tags DrawAtlas looks for, so a new kind of scene needs an entry here to be
// found. The map is built on the first call, which makes it usable even while other statics are
// being initialised. A tag that is also an item family never gets here, as those are tried first.
const std::map<std::string, Family, std::less<>>& SceneFamilies() {
  static const std::map<std::string, Family, std::less<>> families = {{"portrait", Portrait}, {"scene", Scene}};
  return families;
}

}  // namespace zenth::bake::icons
