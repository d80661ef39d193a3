/*
 * Draws a posed figure into an RGBA picture on the CPU, with a parallel projection and a depth
 * buffer. Framing measures the figure at rest and chooses the centre and half height of the view;
 * Render turns that view into camera axes, paints a backdrop, fills the triangles, inks the edges
 * and averages the samples down to pixels. The ink pass reads the finished depth buffer, so it has
 * to follow the last triangle. World matrices are matched to figure.nodes by index, so callers
 * must pass one for each node in the same order.
 */
#include "tools/bake/steps/figures/kit/raster.h"

#include <algorithm>
#include <cmath>

namespace zenth::figures {
namespace {

// The axes are unit vectors at right angles, and `half` is half the picture's extent both across
// and up, since pictures are square.
struct Camera {
  glm::vec3 right, up, forward, centre;
  float half;
};

// At yaw 0 and pitch 0 forward is (0, 0, -1), right is (1, 0, 0) and up is (0, 1, 0); yaw 90 puts
// the camera on the +x side.
Camera MakeCamera(const View& view) {
  const float yaw = glm::radians(view.yaw), pitch = glm::radians(view.pitch);
  // The camera stands in front of the figure (+z) and looks back at it.
  const glm::vec3 forward =
      glm::normalize(glm::vec3(-std::sin(yaw) * std::cos(pitch), -std::sin(pitch), -std::cos(yaw) * std::cos(pitch)));
  // Pitch must stay short of 90 degrees either way: looking straight along y makes this cross
  // product zero, and it can't be normalised.
  const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
  return {right, glm::cross(right, forward), forward, view.centre, view.halfHeight};
}

glm::vec3 Hex(unsigned hex) {
  return glm::vec3((hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f);
}

}  // namespace

// Sizes the view by the largest of the three extents rather than by what the angle shows, so the
// scale of a figure is the same from every yaw and pitch.
View Framing(const Figure& figure, float yaw, float pitch) {
  const std::vector<glm::mat4> worlds = figure.Worlds(nullptr, 0);
  glm::vec3 low(INFINITY), high(-INFINITY);
  for (size_t i = 0; i < figure.nodes.size(); ++i) {
    for (const Mesh::Triangle& triangle : figure.nodes[i].mesh.triangles) {
      for (const glm::vec3& corner : triangle.corners) {
        const glm::vec3 p(worlds[i] * glm::vec4(corner, 1));
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
    }
  }
  // Without triangles low stays at +infinity and high at -infinity; collapsing both to the origin
  // keeps the centre finite.
  if (low.x > high.x) low = high = glm::vec3(0);
  const glm::vec3 size = high - low;
  // A figure 2 high, 1 wide and 1 deep gets a half height of 1.24. If it stands at y 0, its centre
  // then rises from 1 to 1.116, which leaves 0.124 below the feet.
  View view{yaw, pitch, (low + high) * 0.5f, std::max({size.y, size.x, size.z}) * 0.62f};
  // A figure on the ground stands on the picture's floor; one that reaches below it (a pedestal, whose top is the
  // origin) is framed where it is.
  if (low.y > -0.01f * size.y) view.centre.y = std::max(view.centre.y, view.halfHeight * 0.9f);
  return view;
}

Image Render(const Figure& figure, const std::vector<glm::mat4>& worlds, int star, const std::string& variant,
             const View& view, int size, bool backdrop) {
  constexpr int kSamples = 2;
  const int n = size * kSamples;
  const Camera camera = MakeCamera(view);
  std::vector<glm::vec3> colour(size_t(n) * n);
  // Infinity marks a sample that no triangle has covered, which the ink pass below relies on to
  // tell figure from ground.
  std::vector<float> depth(size_t(n) * n, INFINITY);
  std::vector<float> alpha(size_t(n) * n, backdrop ? 1.0f : 0.0f);

  auto unproject = [&](float px, float py) {
    const float x = ((px + 0.5f) / float(n) * 2 - 1) * camera.half;
    const float y = (1 - (py + 0.5f) / float(n) * 2) * camera.half;
    return camera.centre + camera.right * x + camera.up * y;
  };
  // Backdrop: the screens' deep blue, a faint floor grid, and a soft shadow under the figure.
  for (int py = 0; py < n; ++py) {
    for (int px = 0; px < n; ++px) {
      glm::vec3 c = glm::mix(Hex(0x16294A), Hex(0x0A1224), float(py) / float(n));
      const glm::vec3 through = unproject(float(px), float(py));
      // Only a camera looking down by about 3 degrees or more gets a floor; nearer the horizontal,
      // the division by forward.y would throw the hit point far away or fail at zero.
      if (camera.forward.y < -0.05f) {
        const float t = -through.y / camera.forward.y;
        const glm::vec3 floor = through + camera.forward * t;
        const float r = glm::length(glm::vec2(floor.x, floor.z)) / (view.halfHeight * 0.45f);
        // Distance from the nearest multiple of the cell size, from 0 to 0.5 of a cell, so lines
        // fall half way between multiples. Adding 100.5 keeps the fmod argument positive for 100
        // cells to the negative side.
        const float gx = std::abs(std::fmod(floor.x / (view.halfHeight * 0.25f) + 100.5f, 1.0f) - 0.5f);
        const float gz = std::abs(std::fmod(floor.z / (view.halfHeight * 0.25f) + 100.5f, 1.0f) - 0.5f);
        const float fade = std::clamp(1.3f - r * 0.45f, 0.0f, 1.0f);
        if (std::max(gx, gz) > 0.47f) c += Hex(0x3FD4FF) * 0.08f * fade;
        c *= 1 - 0.55f * std::clamp(1.2f - r * r, 0.0f, 1.0f);
      }
      colour[size_t(py) * n + px] = c;
    }
  }

  // The light is fixed to the camera, at its upper left and on its side of the figure, so turning
  // the view doesn't put the visible side in shade.
  const glm::vec3 key = glm::normalize(-0.45f * camera.right + 0.8f * camera.up - 0.55f * camera.forward);
  const auto found = figure.variants.find(variant);
  // A variant the figure doesn't define leaves this null, and the triangles keep their own
  // colours.
  const Figure::Variant* look = found != figure.variants.end() ? &found->second : nullptr;
  for (size_t i = 0; i < figure.nodes.size(); ++i) {
    const Node& node = figure.nodes[i];
    if (node.star > star) continue;
    for (const Mesh::Triangle& triangle : node.mesh.triangles) {
      glm::vec3 p[3];
      for (int k = 0; k < 3; ++k) p[k] = glm::vec3(worlds[i] * glm::vec4(triangle.corners[k], 1));
      const glm::vec3 cross = glm::cross(p[1] - p[0], p[2] - p[0]);
      if (glm::dot(cross, cross) < 1e-20f) continue;
      const glm::vec3 normal = glm::normalize(cross);
      // Faces turned away are dropped, which works only while corners run counter-clockwise seen
      // from outside.
      if (glm::dot(normal, camera.forward) >= 0) continue;
      glm::vec3 albedo = triangle.colour;
      bool glows = triangle.glows;
      if (look) {
        if (glows && !look->keepGlow) albedo = look->glow;
        if (!glows) albedo *= look->tint;
      }
      glm::vec3 shade;
      if (glows) {
        shade = albedo * 1.15f + glm::vec3(0.12f);
      } else {
        const float lambert = std::max(0.0f, glm::dot(normal, key));
        const glm::vec3 fill = glm::mix(Hex(0x3A2E2A), Hex(0x6F86AD), normal.y * 0.5f + 0.5f) * 0.55f;
        const float rim = std::pow(1 - std::max(0.0f, -glm::dot(normal, camera.forward)), 3.0f);
        shade = albedo * (Hex(0xFFF1DC) * lambert * 1.05f + fill) + Hex(0x8FE3FF) * rim * 0.55f;
        shade +=
            glm::vec3(std::pow(std::max(0.0f, glm::dot(glm::reflect(-key, normal), -camera.forward)), 24.0f) * 0.25f);
      }
      shade = glm::min(shade, glm::vec3(1));
      glm::vec3 s[3];
      for (int k = 0; k < 3; ++k) {
        const glm::vec3 d = p[k] - camera.centre;
        s[k] = {(glm::dot(d, camera.right) / camera.half * 0.5f + 0.5f) * float(n),
                (0.5f - glm::dot(d, camera.up) / camera.half * 0.5f) * float(n), glm::dot(d, camera.forward)};
      }
      // Twice the signed area. Dividing the edge values by it gives weights that sum to 1 and are
      // positive inside, whichever way the corners turn on the screen.
      const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
      if (std::abs(area) < 1e-12f) continue;
      const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
      const int x1 = std::min(n - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
      const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
      const int y1 = std::min(n - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
          float w[3];
          for (int k = 0; k < 3; ++k) {
            const glm::vec3 &a = s[(k + 1) % 3], &b = s[(k + 2) % 3];
            w[k] = ((b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x)) / area;
          }
          if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
          const float z = w[0] * s[0].z + w[1] * s[1].z + w[2] * s[2].z;
          const size_t at = size_t(y) * n + x;
          if (z >= depth[at]) continue;
          depth[at] = z;
          colour[at] = shade;
          alpha[at] = 1;
        }
      }
    }
  }

  // Ink: a dark line round the silhouette and along steps in depth, as drawn armour has.
  std::vector<glm::vec3> inked = colour;
  std::vector<float> inkedAlpha = alpha;
  const float step = view.halfHeight * 0.06f;
  for (int y = 1; y + 1 < n; ++y) {
    for (int x = 1; x + 1 < n; ++x) {
      const size_t at = size_t(y) * n + x;
      const bool inside = std::isfinite(depth[at]);
      bool edge = false, crease = false;
      // Two samples each way is one finished pixel. A bare sample that finds the figure in this
      // window turns to ink, so the silhouette line lies outside the shape and doesn't eat into
      // it.
      for (int dy = -kSamples; dy <= kSamples; ++dy) {
        for (int dx = -kSamples; dx <= kSamples; ++dx) {
          const int nx = std::clamp(x + dx, 0, n - 1), ny = std::clamp(y + dy, 0, n - 1);
          const float other = depth[size_t(ny) * n + nx];
          if (!inside && std::isfinite(other)) edge = true;
          // Only the four direct neighbours count, and only when they lie farther away, so the
          // crease darkens the nearer side of a step.
          if (inside && std::abs(dx) + std::abs(dy) == 1 && std::isfinite(other) && other - depth[at] > step)
            crease = true;
        }
      }
      if (edge) inked[at] = Hex(0x05070D), inkedAlpha[at] = 1;
      if (crease) inked[at] *= 0.35f;
    }
  }

  Image image{size, size, std::vector<uint8_t>(size_t(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      glm::vec3 sum(0);
      float cover = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const size_t at = size_t(y * kSamples + sy) * n + (x * kSamples + sx);
          // Weighting by alpha keeps the backdrop colour out of the edges on a clear ground. With
          // one of four samples covered, the pixel has that sample's full colour and an alpha of
          // 64.
          sum += inked[at] * inkedAlpha[at];
          cover += inkedAlpha[at];
        }
      }
      const size_t out = (size_t(y) * size + x) * 4;
      const glm::vec3 c = cover > 0 ? sum / cover : glm::vec3(0);
      for (int k = 0; k < 3; ++k) image.rgba[out + k] = uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
      image.rgba[out + 3] = uint8_t(std::lround(cover / float(kSamples * kSamples) * 255));
    }
  }
  return image;
}

}  // namespace zenth::figures
