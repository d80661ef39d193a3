#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/xml.h"

namespace zenth::bake::icons {

/// A colour of the icon kit, written as "#RRGGBB".
struct Colour {
  float r = 0, g = 0, b = 0;

  static Colour Parse(std::string_view text, const XmlElement& where);
  Colour Mix(Colour other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
  Colour Lighter(float t) const { return Mix({1, 1, 1}, t); }
  Colour Darker(float t) const { return Mix({0.03f, 0.05f, 0.11f}, t); }
  Colour Grey() const {
    const float y = 0.3f * r + 0.59f * g + 0.11f * b;
    return {y, y, y};
  }
  std::string Hex() const;
};

/// The six quality colours, 1 (common) to 6.
Colour Quality(int quality);

/// One SVG document being written: its definitions and its drawing, with ids unique within it.
class Svg {
 public:
  Svg(int width, int height) : width(width), height(height) {}

  /// A vertical gradient from `top` to `bottom`; returns "url(#id)".
  std::string Linear(Colour top, Colour bottom, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 1, float a0 = 1,
                     float a1 = 1);
  /// A radial gradient from `inner` (opacity `a0`) to `outer` (opacity `a1`).
  std::string Radial(Colour inner, Colour outer, float a0 = 1, float a1 = 1, float cx = 0.5f, float cy = 0.5f,
                     float r = 0.5f);
  /// A clip path of the shapes; returns "url(#id)".
  std::string Clip(std::string_view shapes);
  /// A soft blur to put a glow behind a shape; returns "url(#id)".
  std::string Blur(float deviation);

  void Add(std::string_view element) { body += element, body += '\n'; }
  template <class... A>
  void Add(fmt::format_string<A...> format, A&&... args) {
    Add(std::string_view(fmt::format(format, std::forward<A>(args)...)));
  }
  std::string Text() const;

  const int width, height;

 private:
  std::string Id() { return fmt::format("d{}", next++); }
  int next = 0;
  std::string defs, body;
};

/// The dark outline that keeps every icon readable on any ground.
inline constexpr std::string_view kInk = "#0A1326";

}  // namespace zenth::bake::icons
