#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace zenth::effects {

/// A glowing piece of an effect, drawn added over what lies behind it. Each corner has a heat (0 its colour, 1 white)
/// and a strength (0 adds nothing), so that edges fade out softly and cores burn white.
struct GlowMesh {
  struct Vertex {
    glm::vec3 position, normal;
    float heat = 0, strength = 1;
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // Three a triangle.

  uint32_t Add(glm::vec3 position, float heat, float strength, glm::vec3 normal = {0, 1, 0});
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void Append(const GlowMesh& other, const glm::mat4& place = glm::mat4(1));

  glm::vec3 Min() const;
  glm::vec3 Max() const;
};

/// The glowing pieces of effects, in game units, lying on the ground (y up) and facing +z where they have a front.
/// Marks on the ground (`ring` to `box`) are soft bands with a faint fill, so that an area reads as lit ground:
///   ring        the edge of an area of radius 1
///   ring2       a target mark: two bands, 1 and 0.76, and four ticks
///   disc        a lit area of radius 1, brightest at its edge
///   sector      a fan of radius 1 opening towards +z, 120 degrees; `sector140` is 140 degrees (any whole number)
///   box         a lit strip 1 wide from z 0 to z 1, bright at its sides and its far end
///   slash       a crescent of radius 1 sweeping across +z: a blade's cut, white along its edge
///   blade       a narrow blade 1 long along +z, flat
///   beam        a six-sided rod from x 0 to x 1 (in the game's axes): stretched by its x scale
///   missile     a nose, a body and four fins along +z, 1 long
///   orb         a round ball of radius 1
///   shard       a four-sided crystal of height 1
///   star        a five-pointed star of radius 1, upright, facing +z
///   pillar      an open tube of radius 1 from y 0 to y 1, fading upwards
/// Throws for any other name.
GlowMesh Shape(const std::string& name);

/// The names above (`sector` once).
std::vector<std::string> ShapeNames();

}  // namespace zenth::effects
