#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace zenth::figures {

/// A flat-shaded triangle soup: three corners a triangle, each triangle one colour and one normal.
struct Mesh {
  struct Triangle {
    glm::vec3 corners[3];
    glm::vec3 colour;
    bool glows = false;
  };
  std::vector<Triangle> triangles;

  void Add(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour, bool glows);
  /// A convex planar polygon in counter-clockwise order seen from outside.
  void AddFan(std::span<const glm::vec3> polygon, glm::vec3 colour, bool glows);
  void Append(const Mesh& other);

  /// Moves every corner; a transform that mirrors also reverses the corner order, so faces stay outward.
  Mesh Transformed(const glm::mat4& transform) const;
  void Paint(glm::vec3 colour, bool glows);

  glm::vec3 Min() const;
  glm::vec3 Max() const;
  static glm::vec3 Normal(const Triangle& triangle);
};

/// How a shape is bent away from a plain box: the top (+y) face scaled and shifted.
struct Taper {
  glm::vec2 top{1, 1};    // x and z scale of the top face
  glm::vec2 shift{0, 0};  // x and z offset of the top face
};

/// A box of `size` centred on the origin, every edge cut by `bevel`.
Mesh BevelBox(glm::vec3 size, float bevel, Taper taper = {});
/// A solid of revolution about y. `profile` holds (radius, y) from bottom to top; radius 0 closes an end.
Mesh Lathe(std::span<const glm::vec2> profile, int segments, bool capEnds = true);
/// A capsule along y, of total `length` including both caps.
Mesh Capsule(float radius, float length, int segments);
/// A flat plate: `outline` in the xy plane (counter-clockwise, simple), extruded `thickness` along z, edges bevelled.
Mesh Fin(std::span<const glm::vec2> outline, float thickness, float bevel);

}  // namespace zenth::figures
