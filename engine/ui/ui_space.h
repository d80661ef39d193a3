#pragma once

#include "engine/base/math.h"

namespace zenth {

/// How UI space lies on a window: 1920 x 1080 design pixels, origin at the centre, y up. A window wider than 16:9
/// shows the full height and more width; a narrower one the full width and more height, so that nothing designed
/// for 16:9 is ever cut off.
struct UiSpace {
  static constexpr float kDesignWidth = 1920, kDesignHeight = 1080;

  static UiSpace Fit(int windowWidth, int windowHeight);

  /// The part of UI space that the window shows, centred on the origin.
  Vec2 visible{kDesignWidth, kDesignHeight};
  Vec2 window{kDesignWidth, kDesignHeight};
  /// Window pixels to a design pixel.
  float pixelScale = 1;

  /// Orthographic, to clip space.
  Mat4 Projection() const;
  /// A window pixel (from the top left, y down) to UI space, and back.
  Vec2 FromWindow(Vec2 pixel) const;
  Vec2 ToWindow(Vec2 point) const;
  /// The edges of what is visible: left, bottom, right, top.
  float Left() const { return -visible.x / 2; }
  float Right() const { return visible.x / 2; }
  float Bottom() const { return -visible.y / 2; }
  float Top() const { return visible.y / 2; }
};

}  // namespace zenth
