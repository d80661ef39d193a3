#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/steps/figures/kit/figure.h"

namespace zenth::figures {

/// Straight (not premultiplied) 8-bit red, green, blue, alpha, row by row from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// Where the camera stands: it orbits the figure's frame centre, looking at it.
struct View {
  float yaw = 0;    // degrees; 0 looks at the figure's face
  float pitch = 8;  // degrees down
  glm::vec3 centre{0};
  float halfHeight = 1;  // of the picture, in the figure's units
};

/// A camera that holds the whole figure at rest, seen from `yaw` and `pitch`.
View Framing(const Figure& figure, float yaw, float pitch);

/// Draws the figure posed by `worlds` (from Figure::Worlds) with the armour of `star`, in the look of `variant`
/// ("normal", "boss", "locked"), on the backdrop with a blob shadow when `backdrop`, else on a clear ground.
Image Render(const Figure& figure, const std::vector<glm::mat4>& worlds, int star, const std::string& variant,
             const View& view, int size, bool backdrop = true);

}  // namespace zenth::figures
