/*
 * Builds faceted solids as plain lists of triangles: bevelled boxes, lathed shapes, capsules and
 * flat fins. Each triangle owns its corners, and its facing lies only in their order, from which
 * Mesh::Normal works out the normal. The solids therefore pass their triangles through
 * AddOriented, which sets that order from a rough outward direction and drops triangles without
 * area. They come out without a colour and not glowing, so Paint is applied afterwards.
 * Transformed returns a changed copy, while Add, AddFan, Append and Paint change the mesh in
 * place.
 */
#include "tools/bake/steps/figures/kit/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zenth::figures {
namespace {

// Lengths below this count as zero. AddOriented compares squared lengths and so squares it.
constexpr float kTiny = 1e-9f;

/// Adds the triangle with its corners ordered so that its normal points along `outward`.
void AddOriented(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, glm::vec3 colour) {
  const glm::vec3 normal = glm::cross(b - a, c - a);
  // Drops triangles with coinciding corners or corners in a line. Lathe counts on this at points
  // on the axis, where one half of each quad collapses.
  if (glm::dot(normal, normal) < kTiny * kTiny) return;
  if (glm::dot(normal, outward) < 0) std::swap(b, c);
  mesh.Add(a, b, c, colour, false);
}

/// A planar convex face of a solid around the origin, its corners in any order.
void AddFace(Mesh& mesh, std::vector<glm::vec3> points) {
  glm::vec3 centre(0);
  for (const glm::vec3& point : points) centre += point;
  centre /= float(points.size());
  // The solid surrounds the origin, so the direction to the face's centre points outward. On a
  // bevel strip it may differ a little from the true normal, which does no harm: it only serves to
  // sort the corners and choose the facing.
  const glm::vec3 normal = glm::normalize(centre);
  // The helper axis must not be parallel to the normal, or the cross product would vanish.
  const glm::vec3 helper = std::abs(normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  const glm::vec3 u = glm::normalize(glm::cross(helper, normal));
  const glm::vec3 v = glm::cross(normal, u);
  // Sorting by angle around the centre puts the corners in outline order, which the fan below
  // needs.
  std::ranges::sort(points, {},
                    [&](const glm::vec3& p) { return std::atan2(glm::dot(p - centre, v), glm::dot(p - centre, u)); });
  for (size_t i = 1; i + 1 < points.size(); ++i) AddOriented(mesh, points[0], points[i], points[i + 1], normal, {});
}

float Cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

/// Ear clipping of a simple counter-clockwise polygon; returns index triples.
std::vector<int> Triangulate(std::span<const glm::vec2> polygon) {
  // Indices of the corners not yet clipped. A square goes as follows: corner 0 is clipped as
  // triangle 3, 0, 1, and the remaining 1, 2, 3 form the last one.
  std::vector<int> left(polygon.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = int(i);
  std::vector<int> result;
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      // In a counter-clockwise polygon only a left turn can be an ear; reflex and straight corners
      // are passed over.
      if (Cross2(polygon[b] - polygon[a], polygon[c] - polygon[b]) <= 0) continue;
      bool empty = true;
      for (int p : left) {
        if (p == a || p == b || p == c) continue;
        const glm::vec2 q = polygon[p];
        // Points on an edge count as inside, so an ear that merely touches another corner is
        // refused as well.
        if (Cross2(polygon[b] - polygon[a], q - polygon[a]) >= 0 &&
            Cross2(polygon[c] - polygon[b], q - polygon[b]) >= 0 &&
            Cross2(polygon[a] - polygon[c], q - polygon[c]) >= 0) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      result.insert(result.end(), {a, b, c});
      left.erase(left.begin() + long(i));
      clipped = true;
    }
    if (!clipped) break;  // Not simple: give up on the rest rather than loop.
  }
  // After giving up more than three corners are left, so nothing is added here and the result
  // covers only part of the polygon. Fewer than three corners give an empty result.
  if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
  return result;
}

}  // namespace

void Mesh::Add(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour, bool glows) {
  triangles.push_back({{a, b, c}, colour, glows});
}

// Fans out from the first corner, so the polygon should be convex. The facing follows the order
// given; nothing is reoriented here. Fewer than three corners add nothing.
void Mesh::AddFan(std::span<const glm::vec3> polygon, glm::vec3 colour, bool glows) {
  for (size_t i = 1; i + 1 < polygon.size(); ++i) Add(polygon[0], polygon[i], polygon[i + 1], colour, glows);
}

void Mesh::Append(const Mesh& other) {
  triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
}

Mesh Mesh::Transformed(const glm::mat4& transform) const {
  // A mirroring transform, such as a scale of -1 along x, reverses the winding. Swapping two
  // corners turns the faces outward again.
  const bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
  Mesh result = *this;
  for (Triangle& triangle : result.triangles) {
    for (glm::vec3& corner : triangle.corners) corner = glm::vec3(transform * glm::vec4(corner, 1));
    if (mirrors) std::swap(triangle.corners[1], triangle.corners[2]);
  }
  return result;
}

// Overwrites the colour and glow of every triangle, so parts that need different paint have to be
// painted before they are appended to one another.
void Mesh::Paint(glm::vec3 colour, bool glows) {
  for (Triangle& triangle : triangles) triangle.colour = colour, triangle.glows = glows;
}

// An empty mesh gives +infinity here and -infinity from Max, so check for triangles before taking
// the difference.
glm::vec3 Mesh::Min() const {
  glm::vec3 low(INFINITY);
  for (const Triangle& triangle : triangles)
    for (const glm::vec3& corner : triangle.corners) low = glm::min(low, corner);
  return low;
}

glm::vec3 Mesh::Max() const {
  glm::vec3 high(-INFINITY);
  for (const Triangle& triangle : triangles)
    for (const glm::vec3& corner : triangle.corners) high = glm::max(high, corner);
  return high;
}

glm::vec3 Mesh::Normal(const Triangle& triangle) {
  const glm::vec3 normal =
      glm::cross(triangle.corners[1] - triangle.corners[0], triangle.corners[2] - triangle.corners[0]);
  const float length = glm::length(normal);
  // A triangle without area gets an upward normal, where dividing by its length would give NaN.
  return length > kTiny ? normal / length : glm::vec3(0, 1, 0);
}

// Starts from a box centred on the origin, cuts its edges and corners, and only then applies the
// taper, because AddFace needs the solid to surround the origin.
Mesh BevelBox(glm::vec3 size, float bevel, Taper taper) {
  const glm::vec3 h = size * 0.5f;
  // The bevel stays below the smallest half extent, so the flat faces never shrink to nothing: for
  // a size of 2, 1, 4 a bevel of 0.6 becomes 0.475.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  // Each corner is cut into three points, one pushed out along each axis.
  auto point = [&](int axis, glm::ivec3 sign) {
    // With half extents of 1 and a bevel of 0.2, the corner (1, 1, 1) gives (1, 0.8, 0.8) for axis
    // x.
    glm::vec3 p = glm::vec3(sign) * (h - b);
    p[axis] = float(sign[axis]) * h[axis];
    return p;
  };
  Mesh mesh;
  const glm::ivec3 signs[8] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (int side : {-1, 1}) {
      std::vector<glm::vec3> face;
      for (const glm::ivec3& sign : signs)
        if (sign[axis] == side) face.push_back(point(axis, sign));
      AddFace(mesh, face);
    }
  }
  // Twelve edge strips of four points and eight corner triangles close the gaps between the six
  // faces, 44 triangles in all. Without a bevel the three points of a corner coincide and these
  // faces would have no area.
  if (b > 0) {
    for (int a = 0; a < 3; ++a) {
      for (int c = a + 1; c < 3; ++c) {
        for (int sa : {-1, 1}) {
          for (int sc : {-1, 1}) {
            std::vector<glm::vec3> face;
            for (const glm::ivec3& sign : signs) {
              if (sign[a] != sa || sign[c] != sc) continue;
              face.push_back(point(a, sign));
              face.push_back(point(c, sign));
            }
            AddFace(mesh, face);
          }
        }
      }
    }
    for (const glm::ivec3& sign : signs) AddFace(mesh, {point(0, sign), point(1, sign), point(2, sign)});
  }
  // The bend keeps every face planar: each face's lines across x or z stay parallel.
  for (Mesh::Triangle& triangle : mesh.triangles) {
    for (glm::vec3& p : triangle.corners) {
      // Runs from 0 at the bottom to 1 at the top, so the bottom keeps its shape. With taper.top.x
      // = 0.5, the width at mid-height is scaled by 0.75. A box without height stays as it is.
      const float t = h.y > 0 ? (p.y + h.y) / (2 * h.y) : 0;
      p.x = p.x * (1 + (taper.top.x - 1) * t) + taper.shift.x * t;
      p.z = p.z * (1 + (taper.top.y - 1) * t) + taper.shift.y * t;
    }
  }
  return mesh;
}

// Turns a profile of (radius, y) points around the y axis. The surface faces the right-hand side
// of the direction of travel: a profile going up faces away from the axis, one going down faces
// it, so a closed ring should run counter-clockwise.
Mesh Lathe(std::span<const glm::vec2> profile, int segments, bool capEnds) {
  Mesh mesh;
  segments = std::max(segments, 3);
  auto at = [&](glm::vec2 ry, int segment) {
    const float angle = 2 * std::numbers::pi_v<float> * float(segment) / float(segments);
    return glm::vec3(ry.x * std::sin(angle), ry.y, ry.x * std::cos(angle));
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const glm::vec2 p = profile[i], q = profile[i + 1];
    for (int s = 0; s < segments; ++s) {
      const float mid = 2 * std::numbers::pi_v<float> * (float(s) + 0.5f) / float(segments);
      // The profile step's right-hand normal (dy, -dr), turned to the middle of the segment. For a
      // step from (1, 0) to (1, 2) it is purely horizontal.
      const glm::vec3 outward((q.y - p.y) * std::sin(mid), -(q.x - p.x), (q.y - p.y) * std::cos(mid));
      const glm::vec3 a = at(p, s), b = at(p, s + 1), c = at(q, s + 1), d = at(q, s);
      AddOriented(mesh, a, b, c, outward, {});
      AddOriented(mesh, a, c, d, outward, {});
    }
  }
  // A profile that comes back to its start makes a ring, which has no ends to cap.
  if (capEnds && profile.size() >= 2 && profile.front() != profile.back()) {
    // The first point is capped facing down and the last facing up, which fits a profile that runs
    // from bottom to top.
    for (const auto& [end, up] : {std::pair{profile.front(), -1.0f}, std::pair{profile.back(), 1.0f}}) {
      // An end on the axis is already closed.
      if (end.x <= 0) continue;
      const glm::vec3 centre(0, end.y, 0);
      for (int s = 0; s < segments; ++s) AddOriented(mesh, centre, at(end, s), at(end, s + 1), {0, up, 0}, {});
    }
  }
  return mesh;
}

Mesh Capsule(float radius, float length, int segments) {
  // `length` includes the round ends: radius 0.25 and length 1 leave a straight half of 0.25.
  // Below twice the radius the straight part is gone and the result is a sphere of the full
  // radius, longer than asked.
  const float half = std::max(length * 0.5f - radius, 0.0f);
  std::vector<glm::vec2> profile;
  const int rings = 2;
  // The poles are set exactly, so that the ends close.
  profile.push_back({0, -half - radius});
  for (int i = 1; i <= rings; ++i) {
    const float angle = std::numbers::pi_v<float> * 0.5f * float(i) / rings;
    profile.push_back({radius * std::sin(angle), -half - radius * std::cos(angle)});
  }
  for (int i = 0; i < rings; ++i) {
    const float angle = std::numbers::pi_v<float> * 0.5f * float(i) / rings;
    profile.push_back({radius * std::cos(angle), half + radius * std::sin(angle)});
  }
  profile.push_back({0, half + radius});
  return Lathe(profile, segments, false);
}

// Makes a plate from a counter-clockwise outline in the xy plane, centred on z = 0. The bevel
// pulls the front and back faces inward, while the outline keeps its full size in the middle.
// Neighbouring points must differ, the last and first included, as their directions are
// normalised.
Mesh Fin(std::span<const glm::vec2> outline, float thickness, float bevel) {
  const size_t n = outline.size();
  Mesh mesh;
  if (n < 3) return mesh;
  const float half = thickness * 0.5f;
  const float b = std::clamp(bevel, 0.0f, half * 0.95f);
  std::vector<glm::vec2> inset(n);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 before = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
    const glm::vec2 after = glm::normalize(outline[(i + 1) % n] - outline[i]);
    // The left-hand normals of the two edges, which point inward for a counter-clockwise outline.
    const glm::vec2 n0(-before.y, before.x), n1(-after.y, after.x);
    glm::vec2 miter = n0 + n1;
    const float length = glm::length(miter);
    miter = length > kTiny ? miter / length : n0;
    // Moving by b / cos along the bisector shifts both edges inward by b: a right-angled corner at
    // (0, 0) with b = 0.1 goes to (0.1, 0.1). The limit of 3 * b keeps sharp points from shooting
    // far across the plate.
    inset[i] = outline[i] + miter * std::min(b / std::max(glm::dot(miter, n0), 0.3f), b * 3);
  }
  // The triangles index `inset`, and each serves both faces; AddOriented reverses the order for
  // the back.
  const std::vector<int> caps = Triangulate(inset);
  for (size_t i = 0; i + 2 < caps.size(); i += 3) {
    for (float side : {1.0f, -1.0f}) {
      auto p = [&](int k) { return glm::vec3(inset[k], side * half); };
      AddOriented(mesh, p(caps[i]), p(caps[i + 1]), p(caps[i + 2]), {0, 0, side}, {});
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const glm::vec2 d = outline[j] - outline[i];
    const glm::vec3 out(d.y, -d.x, 0);
    const float edge = half - b;
    // Four lines from front to back, making three bands: front bevel, side wall, back bevel.
    // Without a bevel the outer pairs coincide and their triangles are dropped.
    const glm::vec3 rings[4][2] = {
        {{inset[i], half}, {inset[j], half}},
        {{outline[i], edge}, {outline[j], edge}},
        {{outline[i], -edge}, {outline[j], -edge}},
        {{inset[i], -half}, {inset[j], -half}},
    };
    // Tilts the outward direction towards the front for the first band and the back for the last;
    // only its sign against the normal matters.
    const float lean[3] = {1, 0, -1};
    for (int r = 0; r < 3; ++r) {
      const glm::vec3 outward = glm::normalize(out) + glm::vec3(0, 0, lean[r]);
      AddOriented(mesh, rings[r][0], rings[r][1], rings[r + 1][1], outward, {});
      AddOriented(mesh, rings[r][0], rings[r + 1][1], rings[r + 1][0], outward, {});
    }
  }
  return mesh;
}

}  // namespace zenth::figures
