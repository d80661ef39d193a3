#include "tools/bake/steps/effects/kit/shapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <stdexcept>

namespace zenth::effects {
namespace {

using figures::Mesh;
using glm::vec2;
using glm::vec3;

constexpr float kPi = std::numbers::pi_v<float>;
const vec3 kWhite{1, 1, 1};

/// Flat pieces are seen from above and below alike.
void TwoSided(Mesh& mesh, vec3 a, vec3 b, vec3 c) {
  mesh.Add(a, b, c, kWhite, true);
  mesh.Add(a, c, b, kWhite, true);
}

void Quad(Mesh& mesh, vec3 a, vec3 b, vec3 c, vec3 d) {
  TwoSided(mesh, a, b, c);
  TwoSided(mesh, a, c, d);
}

/// On the ground: angle 0 is +z, growing towards +x.
vec3 Ground(float radius, float angle, float y = 0.01f) {
  return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

void Band(Mesh& mesh, float inner, float outer, float from, float to, int segments) {
  for (int s = 0; s < segments; ++s) {
    const float a = from + (to - from) * float(s) / float(segments);
    const float b = from + (to - from) * float(s + 1) / float(segments);
    Quad(mesh, Ground(inner, a), Ground(outer, a), Ground(outer, b), Ground(inner, b));
  }
}

/// A strip across the ground from `a` to `b`, `width` wide.
void Strip(Mesh& mesh, vec3 a, vec3 b, float width) {
  const vec3 along = glm::normalize(b - a);
  const vec3 side = glm::cross(along, vec3(0, 1, 0)) * (width * 0.5f);
  Quad(mesh, a - side, a + side, b + side, b - side);
}

Mesh Ring() {
  Mesh mesh;
  Band(mesh, 0.95f, 1, 0, 2 * kPi, 48);
  return mesh;
}

Mesh Ring2() {
  Mesh mesh = Ring();
  Band(mesh, 0.74f, 0.78f, 0, 2 * kPi, 40);
  for (int i = 0; i < 4; ++i) {
    const float a = kPi * 0.5f * float(i) + kPi * 0.25f;
    Strip(mesh, Ground(0.55f, a), Ground(0.7f, a), 0.05f);
  }
  return mesh;
}

Mesh Sector() {
  Mesh mesh;
  const float half = kPi / 3;
  Band(mesh, 0.94f, 1, -half, half, 24);
  Strip(mesh, Ground(0.05f, -half), Ground(0.97f, -half), 0.05f);
  Strip(mesh, Ground(0.05f, half), Ground(0.97f, half), 0.05f);
  return mesh;
}

/// A crescent: thick in the middle, tapering to points at both tips.
Mesh Slash() {
  Mesh mesh;
  const int segments = 20;
  const float half = kPi * 0.42f;
  for (int s = 0; s < segments; ++s) {
    auto edge = [&](int i, bool outer) {
      const float t = float(i) / float(segments);
      const float a = -half + 2 * half * t;
      const float thick = 0.22f * std::sin(kPi * t);
      return Ground(outer ? 1.f : 1.f - thick, a, 0.0f);
    };
    Quad(mesh, edge(s, false), edge(s, true), edge(s + 1, true), edge(s + 1, false));
  }
  return mesh;
}

Mesh Blade() {
  Mesh mesh;
  const vec3 tip(0, 0, 1), left(-0.09f, 0, 0.7f), right(0.09f, 0, 0.7f), heel(0, 0, 0);
  const vec3 ridge(0, 0.03f, 0.65f);
  for (auto [a, b] : {std::pair{tip, left}, std::pair{left, heel}, std::pair{heel, right}, std::pair{right, tip}}) {
    TwoSided(mesh, a, b, ridge);
  }
  return mesh;
}

/// A solid of revolution about an axis, with the kit's lathe.
Mesh Turned(std::initializer_list<vec2> profile, int sides, const glm::mat4& place) {
  const std::vector<vec2> points(profile);
  return figures::Lathe(points, sides).Transformed(place);
}

Mesh Beam() {
  // The model loader mirrors x, so the rod is laid along -x here to lie along +x in the game.
  return Turned({{0, 0}, {0.02f, 0}, {0.02f, 1}, {0, 1}}, 6, glm::rotate(glm::mat4(1), kPi / 2, vec3(0, 0, 1)));
}

Mesh Missile() {
  const glm::mat4 alongZ = glm::rotate(glm::mat4(1), kPi / 2, vec3(1, 0, 0));
  Mesh mesh = Turned({{0, 0}, {0.09f, 0.05f}, {0.1f, 0.7f}, {0.06f, 0.88f}, {0, 1}}, 8, alongZ);
  for (int i = 0; i < 4; ++i) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1), kPi / 2 * float(i) + kPi / 4, vec3(0, 0, 1));
    Mesh fin;
    fin.Add({0, 0.08f, 0.02f}, {0, 0.24f, 0}, {0, 0.08f, 0.3f}, kWhite, true);
    fin.Add({0, 0.08f, 0.02f}, {0, 0.08f, 0.3f}, {0, 0.24f, 0}, kWhite, true);
    mesh.Append(fin.Transformed(turn));
  }
  return mesh;
}

Mesh Orb() {
  std::vector<vec2> profile;
  const int rings = 8;
  for (int i = 0; i <= rings; ++i) {
    const float a = kPi * float(i) / float(rings);
    profile.push_back({std::sin(a), -std::cos(a)});
  }
  return figures::Lathe(profile, 12);
}

Mesh Shard() { return Turned({{0, 0}, {0.22f, 0.3f}, {0, 1}}, 4, glm::mat4(1)); }

Mesh Star() {
  Mesh mesh;
  const vec3 centre(0, 0, 0.08f), back(0, 0, -0.08f);
  for (int i = 0; i < 10; ++i) {
    auto point = [](int k) {
      const float a = kPi * 2 * float(k) / 10;
      const float r = k % 2 == 0 ? 1.f : 0.45f;
      return vec3(r * std::sin(a), r * std::cos(a), 0);
    };
    mesh.Add(point(i), point(i + 1), centre, kWhite, true);
    mesh.Add(point(i + 1), point(i), back, kWhite, true);
  }
  return mesh;
}

Mesh Pillar() {
  Mesh mesh;
  const int sides = 24;
  for (int s = 0; s < sides; ++s) {
    const float a = 2 * kPi * float(s) / float(sides), b = 2 * kPi * float(s + 1) / float(sides);
    Quad(mesh, Ground(1, a, 0), Ground(1, b, 0), Ground(1, b, 1), Ground(1, a, 1));
  }
  return mesh;
}

}  // namespace

Mesh Shape(const std::string& name) {
  if (name == "ring") return Ring();
  if (name == "ring2") return Ring2();
  if (name == "sector") return Sector();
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

std::vector<std::string> ShapeNames() {
  return {"ring", "ring2", "sector", "slash", "blade", "beam", "missile", "orb", "shard", "star", "pillar"};
}

}  // namespace zenth::effects
