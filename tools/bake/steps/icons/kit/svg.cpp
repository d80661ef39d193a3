/*
 * Builds SVG text out of two growing strings, definitions and drawing, and converts colours
 * between #RRGGBB and floats. The gradient, clip and blur methods each take a fresh id, append a
 * definition and return a reference to it, so they can be called right inside the arguments of
 * Add. Text joins both strings at the end, definitions first.
 */
#include "tools/bake/steps/icons/kit/svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zenth::bake::icons {

Colour Colour::Parse(std::string_view text, const XmlElement& where) {
  if (text.size() != 7 || text[0] != '#') where.Fail("a colour is written #RRGGBB, not " + std::string(text));
  const auto channel = [&](int at) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    // The end check catches a digit pair that is only half valid: in "#1G0000" the parser reads 1,
    // stops at G and reports no error.
    if (error != std::errc() || end != text.data() + at + 2)
      where.Fail("a colour is written #RRGGBB, not " + std::string(text));
    return float(value) / 255.0f;
  };
  return {channel(1), channel(3), channel(5)};
}

std::string Colour::Hex() const {
  // Mixing can leave the 0 to 1 range, and clamping keeps each channel at two digits; 0.5 rounds
  // to 128, written 80.
  const auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(r), channel(g), channel(b));
}

Colour Quality(int quality) {
  static const Colour kQualities[] = {{0.722f, 0.761f, 0.800f}, {0.298f, 0.820f, 0.420f}, {0.243f, 0.608f, 1.0f},
                                      {0.710f, 0.396f, 1.0f},   {1.0f, 0.667f, 0.169f},   {1.0f, 0.302f, 0.369f}};
  // Out-of-range values are clamped rather than refused: 0 gives the first colour, 9 the last.
  return kQualities[std::clamp(quality, 1, 6) - 1];
}

std::string Svg::Linear(Colour top, Colour bottom, float x1, float y1, float x2, float y2, float a0, float a1) {
  const std::string id = Id();
  // Coordinates are fractions of the painted shape's bounding box, the SVG default, so one
  // gradient fits a shape of any size.
  defs += fmt::format(
      "<linearGradient id=\"{}\" x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\"><stop offset=\"0\" stop-color=\"{}\" "
      "stop-opacity=\"{}\"/><stop offset=\"1\" stop-color=\"{}\" stop-opacity=\"{}\"/></linearGradient>\n",
      id, x1, y1, x2, y2, top.Hex(), a0, bottom.Hex(), a1);
  return "url(#" + id + ")";
}

std::string Svg::Radial(Colour inner, Colour outer, float a0, float a1, float cx, float cy, float r) {
  const std::string id = Id();
  defs += fmt::format(
      "<radialGradient id=\"{}\" cx=\"{}\" cy=\"{}\" r=\"{}\"><stop offset=\"0\" stop-color=\"{}\" "
      "stop-opacity=\"{}\"/><stop offset=\"1\" stop-color=\"{}\" stop-opacity=\"{}\"/></radialGradient>\n",
      id, cx, cy, r, inner.Hex(), a0, outer.Hex(), a1);
  return "url(#" + id + ")";
}

std::string Svg::Clip(std::string_view shapes) {
  const std::string id = Id();
  // The shapes are inserted as raw markup, in the coordinates of the element that uses the clip.
  defs += fmt::format("<clipPath id=\"{}\">{}</clipPath>\n", id, shapes);
  return "url(#" + id + ")";
}

std::string Svg::Blur(float deviation) {
  const std::string id = Id();
  // The region is widened by half the shape's box on each side; SVG's default of a tenth would cut
  // a wide blur off at a visible edge.
  defs += fmt::format(
      "<filter id=\"{}\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur "
      "stdDeviation=\"{}\"/></filter>\n",
      id, deviation);
  return "url(#" + id + ")";
}

std::string Svg::Text() const {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"{}\" "
      "height=\"{}\">\n<defs>\n{}</defs>\n{}</svg>\n",
      width, height, defs, body);
}

}  // namespace zenth::bake::icons
