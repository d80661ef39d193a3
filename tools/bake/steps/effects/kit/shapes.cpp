/*
 * Builds the glowing shapes of effects in code, as vertex and index lists with a heat and a
 * strength at each vertex. Shape picks a builder by name; the builders put their geometry together
 * with Sweep and Line for marks on the ground, with Lathe for round solids, or by hand with Add,
 * Triangle and Quad. Sweep and Append note the vertex count before they add anything, so a mesh
 * can be extended by one part after another.
 */
#include "tools/bake/steps/effects/kit/shapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

namespace zenth::effects {

uint32_t GlowMesh::Add(glm::vec3 position, float heat, float strength, glm::vec3 normal) {
  vertices.push_back({position, normal, heat, strength});
  return uint32_t(vertices.size() - 1);
}

void GlowMesh::Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void GlowMesh::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

// `other` has to be a different mesh, since it is read while this one grows, and `place` has to be
// invertible. Normals take the inverse transpose, which keeps them square to their surface under
// an uneven scale, and are brought back to length 1. Indices shift by the earlier vertex count:
// after ten vertices, index 2 becomes 12.
void GlowMesh::Append(const GlowMesh& other, const glm::mat4& place) {
  const auto base = uint32_t(vertices.size());
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
  for (Vertex vertex : other.vertices) {
    vertex.position = glm::vec3(place * glm::vec4(vertex.position, 1));
    vertex.normal = glm::normalize(turn * vertex.normal);
    vertices.push_back(vertex);
  }
  for (uint32_t index : other.indices) indices.push_back(base + index);
}

// An empty mesh gives +infinity here and -infinity from Max, so its low corner lies above its high
// one.
glm::vec3 GlowMesh::Min() const {
  glm::vec3 low(INFINITY);
  for (const Vertex& vertex : vertices) low = glm::min(low, vertex.position);
  return low;
}

glm::vec3 GlowMesh::Max() const {
  glm::vec3 high(-INFINITY);
  for (const Vertex& vertex : vertices) high = glm::max(high, vertex.position);
  return high;
}

namespace {

using glm::vec2;
using glm::vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLift = 0.01f;  // Marks float this far over the floor.

/// One line of a band: how far out it lies, how white and how strong it glows there.
struct Row {
  float at, heat, strength;
};

/// A mark of the ground: angle 0 is +z, growing towards +x.
vec3 Ground(float radius, float angle, float y = kLift) {
  return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

/// Rows by radius, swept round from `from` to `to`; `fade` dims the sweep's ends (0 keeps them full).
void Sweep(GlowMesh& mesh, std::initializer_list<Row> rows, float from, float to, int segments, float fade = 0) {
  // Lays down segments + 1 columns of rows.size() vertices: a full turn repeats its first column
  // at the end, and no index wraps. Ring's 48 segments and four rows give 196 vertices and 144
  // quads.
  const auto first = uint32_t(mesh.vertices.size());
  const auto across = uint32_t(rows.size());
  for (int s = 0; s <= segments; ++s) {
    const float t = float(s) / float(segments);
    const float a = from + (to - from) * t;
    // With a fade of 0.25, the column at t 0.1 keeps 0.1 / 0.25 = 0.4 of its strength.
    const float ends = fade > 0 ? std::min(1.f, std::min(t, 1 - t) / fade) : 1.f;
    for (const Row& row : rows) mesh.Add(Ground(row.at, a), row.heat, row.strength * ends);
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) {
    for (uint32_t r = 0; r + 1 < across; ++r) {
      const uint32_t here = first + s * across + r, next = here + across;
      // Faces up as long as the rows run outwards and the angle grows. Where the first row has
      // radius 0, one of the quad's two triangles has no area.
      mesh.Quad(here, here + 1, next + 1, next);
    }
  }
}

/// A soft bright line over the ground from `a` to `b`, `width` across, palest in its middle.
void Line(GlowMesh& mesh, vec3 a, vec3 b, float width, float strength = 1) {
  // The side is level and square to the line, so `a` and `b` must differ and not lie straight
  // above one another, or there is nothing to normalise. Strength is 0 along both borders and full
  // in the middle; the ends are cut off without a fade.
  const vec3 side = glm::normalize(glm::cross(b - a, vec3(0, 1, 0))) * (width * 0.5f);
  const uint32_t a0 = mesh.Add(a - side, 0, 0), a1 = mesh.Add(a, 0.2f, strength), a2 = mesh.Add(a + side, 0, 0);
  const uint32_t b0 = mesh.Add(b - side, 0, 0), b1 = mesh.Add(b, 0.2f, strength), b2 = mesh.Add(b + side, 0, 0);
  mesh.Quad(a0, a1, b1, b0);
  mesh.Quad(a1, a2, b2, b1);
}

/// The edge of an area: a faint glow inside rising to a bright band at radius 1.
constexpr std::initializer_list<Row> kEdge = {{0.6f, 0, 0}, {0.9f, 0, 0.22f}, {0.965f, 0.2f, 1}, {1, 0, 0}};
/// A lit area: the same band over a fill that reaches the centre.
constexpr std::initializer_list<Row> kArea = {{0, 0, 0.14f}, {0.85f, 0, 0.3f}, {0.965f, 0.2f, 1}, {1, 0, 0}};

GlowMesh Ring() {
  GlowMesh mesh;
  Sweep(mesh, kEdge, 0, 2 * kPi, 48);
  return mesh;
}

GlowMesh Ring2() {
  GlowMesh mesh = Ring();
  Sweep(mesh, {{0.72f, 0, 0}, {0.76f, 0.15f, 0.8f}, {0.8f, 0, 0}}, 0, 2 * kPi, 40);
  for (int i = 0; i < 4; ++i) {
    const float a = kPi * 0.5f * float(i) + kPi * 0.25f;
    Line(mesh, Ground(0.5f, a), Ground(0.7f, a), 0.07f);
  }
  return mesh;
}

GlowMesh Disc() {
  GlowMesh mesh;
  Sweep(mesh, kArea, 0, 2 * kPi, 48);
  return mesh;
}

GlowMesh Sector(float degrees) {
  GlowMesh mesh;
  // Half the opening in radians: 120 degrees gives pi / 3 to either side of +z. A segment covers
  // about five degrees, which makes 24 here, but there are at least eight, so that a narrow fan
  // stays round.
  const float half = degrees * kPi / 360;
  Sweep(mesh, {{0, 0, 0.12f}, {0.88f, 0, 0.28f}, {0.965f, 0.2f, 1}, {1, 0, 0}}, -half, half,
        std::max(8, int(degrees / 5)));
  Line(mesh, Ground(0.04f, -half), Ground(0.97f, -half), 0.06f, 0.8f);
  Line(mesh, Ground(0.04f, half), Ground(0.97f, half), 0.06f, 0.8f);
  return mesh;
}

GlowMesh Box() {
  GlowMesh mesh;
  const uint32_t a = mesh.Add({-0.5f, kLift, 0}, 0, 0.1f), b = mesh.Add({0.5f, kLift, 0}, 0, 0.1f);
  const uint32_t c = mesh.Add({0.5f, kLift, 1}, 0, 0.3f), d = mesh.Add({-0.5f, kLift, 1}, 0, 0.3f);
  mesh.Quad(a, d, c, b);
  // The border lines lie at 0.47 with half a width of 0.03, so their outer edge meets the strip's
  // edge at 0.5. The near end gets no line.
  Line(mesh, {-0.47f, kLift, 0.02f}, {-0.47f, kLift, 0.98f}, 0.06f);
  Line(mesh, {0.47f, kLift, 0.02f}, {0.47f, kLift, 0.98f}, 0.06f);
  Line(mesh, {-0.47f, kLift, 0.97f}, {0.47f, kLift, 0.97f}, 0.06f);
  return mesh;
}

/// A crescent: thick in the middle, tapering to points at both tips, its outer edge white-hot.
GlowMesh Slash() {
  GlowMesh mesh;
  const int segments = 24;
  const float half = kPi * 0.42f;
  const auto first = uint32_t(mesh.vertices.size());
  for (int s = 0; s <= segments; ++s) {
    const float t = float(s) / float(segments);
    const float a = -half + 2 * half * t;
    // sin(pi t) is 0 at the tips and 1 in the middle, so the crescent reaches from radius 1 in to
    // 0.76 at its centre, and its four rows meet in one point at the tips. The root keeps the
    // light up towards the tips: a bulge of 0.25 still has strength 0.5.
    const float bulge = std::sin(kPi * t), thick = 0.24f * bulge;
    const float strength = std::sqrt(bulge);
    mesh.Add(Ground(1, a, 0), 0, 0);
    mesh.Add(Ground(1 - thick * 0.15f, a, 0), 0.9f, strength);
    mesh.Add(Ground(1 - thick * 0.5f, a, 0), 0.2f, strength * 0.7f);
    mesh.Add(Ground(1 - thick, a, 0), 0, 0);
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) {
    for (uint32_t r = 0; r < 3; ++r) {
      const uint32_t here = first + s * 4 + r, next = here + 4;
      mesh.Quad(here, here + 1, next + 1, next);
    }
  }
  return mesh;
}

GlowMesh Blade() {
  GlowMesh mesh;
  const uint32_t tip = mesh.Add({0, 0, 1}, 0.6f, 0.8f), heel = mesh.Add({0, 0, 0}, 0, 0.2f);
  const uint32_t ridge = mesh.Add({0, 0.03f, 0.65f}, 1, 1);
  const uint32_t left = mesh.Add({-0.09f, 0, 0.7f}, 0, 0.35f), right = mesh.Add({0.09f, 0, 0.7f}, 0, 0.35f);
  mesh.Triangle(tip, left, ridge);
  mesh.Triangle(left, heel, ridge);
  mesh.Triangle(heel, right, ridge);
  mesh.Triangle(right, tip, ridge);
  return mesh;
}

/// A solid of revolution about y, smooth: `profile` holds (radius, y) from bottom to top.
GlowMesh Lathe(const std::vector<vec2>& points, int sides, float heat = 0.3f) {
  GlowMesh mesh;
  for (size_t p = 0; p < points.size(); ++p) {
    // The slope at a point comes from its two neighbours, at the ends from the one there is, which
    // gives smooth normals. It takes at least two points, and neighbours that differ, since a zero
    // slope cannot be normalised. A straight wall rising along (0, 1) gets the outward normal (1,
    // 0).
    const vec2 before = points[p > 0 ? p - 1 : p], after = points[std::min(p + 1, points.size() - 1)];
    const vec2 along = glm::normalize(after - before);
    const vec2 out(along.y, -along.x);  // (radial, up) of the surface's normal
    for (int s = 0; s <= sides; ++s) {
      const float a = 2 * kPi * float(s) / float(sides);
      const vec3 radial(std::sin(a), 0, std::cos(a));
      mesh.Add(radial * points[p].x + vec3(0, points[p].y, 0), heat, 1,
               glm::normalize(radial * out.x + vec3(0, out.y, 0)));
    }
  }
  const auto ring = uint32_t(sides + 1);
  for (uint32_t p = 0; p + 1 < uint32_t(points.size()); ++p) {
    for (uint32_t s = 0; s < uint32_t(sides); ++s) {
      const uint32_t here = p * ring + s, up = here + ring;
      mesh.Quad(here, here + 1, up + 1, up);
    }
  }
  return mesh;
}

GlowMesh Beam() {
  // The model loader mirrors x, so the rod is laid along -x here to lie along +x in the game.
  GlowMesh mesh;
  mesh.Append(Lathe({{0, 0}, {0.02f, 0.01f}, {0.02f, 0.99f}, {0, 1}}, 6, 0.6f),
              glm::rotate(glm::mat4(1), kPi / 2, vec3(0, 0, 1)));
  return mesh;
}

GlowMesh Missile() {
  GlowMesh mesh;
  const glm::mat4 alongZ = glm::rotate(glm::mat4(1), kPi / 2, vec3(1, 0, 0));
  mesh.Append(Lathe({{0, 0}, {0.09f, 0.05f}, {0.1f, 0.7f}, {0.06f, 0.88f}, {0, 1}}, 8), alongZ);
  for (int i = 0; i < 4; ++i) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1), kPi / 2 * float(i) + kPi / 4, vec3(0, 0, 1));
    GlowMesh fin;
    // The three Add calls may run in any order, but each returns the index of its own vertex, so
    // the triangle's corners stay in the order written.
    fin.Triangle(fin.Add({0, 0.08f, 0.02f}, 0.2f, 0.9f, {1, 0, 0}), fin.Add({0, 0.24f, 0}, 0, 0.3f, {1, 0, 0}),
                 fin.Add({0, 0.08f, 0.3f}, 0.2f, 0.9f, {1, 0, 0}));
    mesh.Append(fin, turn);
  }
  return mesh;
}

GlowMesh Orb() {
  std::vector<vec2> profile;
  const int rings = 8;
  for (int i = 0; i <= rings; ++i) {
    const float a = kPi * float(i) / float(rings);
    profile.push_back({std::sin(a), -std::cos(a)});
  }
  GlowMesh mesh = Lathe(profile, 12, 0.5f);
  // A ball's normal is its position.
  for (GlowMesh::Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.position + vec3(0, 1e-6f, 0));
  return mesh;
}

GlowMesh Shard() { return Lathe({{0, 0}, {0.22f, 0.3f}, {0, 1}}, 4, 0.4f); }

GlowMesh Star() {
  GlowMesh mesh;
  const uint32_t centre = mesh.Add({0, 0, 0.08f}, 1, 1, {0, 0, 1});
  std::vector<uint32_t> rim;
  for (int k = 0; k < 10; ++k) {
    // Even points are the tips at radius 1, odd ones the notches at 0.45; k = 0 points straight
    // up. The centre lies 0.08 forward and gives the star its relief.
    const float a = kPi * 2 * float(k) / 10;
    const float r = k % 2 == 0 ? 1.f : 0.45f;
    rim.push_back(mesh.Add({r * std::sin(a), r * std::cos(a), 0}, 0, k % 2 == 0 ? 0.5f : 0.9f, {0, 0, 1}));
  }
  for (int k = 0; k < 10; ++k) mesh.Triangle(rim[k], rim[(k + 1) % 10], centre);
  return mesh;
}

GlowMesh Pillar() {
  GlowMesh mesh;
  const int sides = 24;
  const auto first = uint32_t(mesh.vertices.size());
  // Three rows a column, from the bottom up, with strengths 0.9, 0.45 and 0. The quads below
  // therefore go round first and then up, which faces them outwards.
  for (int s = 0; s <= sides; ++s) {
    const float a = 2 * kPi * float(s) / float(sides);
    const vec3 out(std::sin(a), 0, std::cos(a));
    mesh.Add(Ground(1, a, 0), 0.4f, 0.9f, out);
    mesh.Add(Ground(1, a, 0.4f), 0.1f, 0.45f, out);
    mesh.Add(Ground(1, a, 1), 0, 0, out);
  }
  for (uint32_t s = 0; s < uint32_t(sides); ++s) {
    for (uint32_t r = 0; r < 2; ++r) {
      const uint32_t here = first + s * 3 + r, next = here + 3;
      mesh.Quad(here, next, next + 1, here + 1);
    }
  }
  return mesh;
}

}  // namespace

GlowMesh Shape(const std::string& name) {
  if (name == "ring") return Ring();
  if (name == "ring2") return Ring2();
  if (name == "disc") return Disc();
  // "sector" alone means 120 degrees, "sector140" 140. The digits are checked before stoi sees
  // them; "sector0", "sector400" and "sectorx" match no later name and end in the throw.
  if (name.starts_with("sector")) {
    const std::string degrees = name.substr(6);
    if (degrees.empty()) return Sector(120);
    if (degrees.find_first_not_of("0123456789") == std::string::npos && std::stoi(degrees) > 0 &&
        std::stoi(degrees) <= 360) {
      return Sector(float(std::stoi(degrees)));
    }
  }
  if (name == "box") return Box();
  if (name == "slash") return Slash();
  if (name == "blade") return Blade();
  if (name == "beam") return Beam();
  if (name == "missile") return Missile();
  if (name == "orb") return Orb();
  if (name == "shard") return Shard();
  if (name == "star") return Star();
  if (name == "pillar") return Pillar();
  throw std::runtime_error("no effect shape \"" + name + "\"");
}

// Kept by hand beside the chain in Shape: a new shape goes into both.
std::vector<std::string> ShapeNames() {
  return {"ring",  "ring2",   "disc", "sector", "box",   "slash", "blade",
          "beam",  "missile", "orb",  "shard",  "star",  "pillar"};
}

}  // namespace zenth::effects
