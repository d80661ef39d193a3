/*
 * Fits the design area to a window and converts points both ways, with one scale for both axes.
 */
#include "engine/ui/ui_space.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zenth {

UiSpace UiSpace::Fit(int windowWidth, int windowHeight) {
  UiSpace space;
  // At least 1, so that an empty window causes no division by zero.
  space.window = {float(std::max(1, windowWidth)), float(std::max(1, windowHeight))};
  const float aspect = space.window.x / space.window.y;
  if (aspect >= kDesignWidth / kDesignHeight) {
    space.visible = {kDesignHeight * aspect, kDesignHeight};
  } else {
    // A 1024 x 768 window shows 1920 x 1440 at a scale of 0.533, and its pixel (0, 0) is the point
    // (-960, 720).
    space.visible = {kDesignWidth, kDesignWidth / aspect};
  }
  space.pixelScale = space.window.y / space.visible.y;
  return space;
}

Mat4 UiSpace::Projection() const { return glm::orthoLH_NO(Left(), Right(), Bottom(), Top(), -10000.f, 10000.f); }

Vec2 UiSpace::FromWindow(Vec2 pixel) const {
  return {pixel.x / pixelScale - visible.x / 2, visible.y / 2 - pixel.y / pixelScale};
}

Vec2 UiSpace::ToWindow(Vec2 point) const {
  return {(point.x + visible.x / 2) * pixelScale, (visible.y / 2 - point.y) * pixelScale};
}

}  // namespace zenth
