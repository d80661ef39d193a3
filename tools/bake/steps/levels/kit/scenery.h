#pragma once

#include <string>
#include <vector>

#include "tools/bake/steps/figures/kit/figure.h"
#include "tools/bake/steps/levels/kit/level.h"

namespace zenth::levels {

/// A look's scenery kit: pieces by name, each a mesh made with the figures' shapes, in game units.
///
/// The pieces a look gives: `tile`, `tile2`, `tile3` (floor cells, top at y 0), `mark` (the cells at a door),
/// `emblem`, `emblem2`, ... (painted in the middle of a room, if the look has one; each level takes its own),
/// `channel` (a cell of a channel that runs across the rooms along x, if the look has one), `edge` (laid over a
/// floor cell against each of its walls, the wall along the cell's -z side, if the look has one), `wall` and `inner`
/// (one cell of wall, the room on its +z side), `post` (at a corner), `prop1`..`prop3` (against the outside of a wall),
/// `stand1`.., `corner1`.., `top1`.. and `ledge1`.. (inside the rooms and on the walls' tops, if the look has them: see
/// `DressRooms`), `ground` (a unit of the ground beyond the rooms), `far1`..`far3` (what stands out there), `base` (the
/// ground to the horizon), `door` (the two-cell door, its faces along z) and `box`.
class Kit {
 public:
  /// Reads a look's file: a `<figure kind="world">` whose joints are the pieces.
  explicit Kit(const std::string& text);

  /// Throws naming the piece when the kit lacks it.
  const figures::Mesh& Piece(const std::string& name) const;
  bool Has(const std::string& name) const;
  /// The number of pieces named `stem`, `stem2`, `stem3`, ... (or `stem1`, `stem2`, ...).
  std::vector<const figures::Mesh*> Family(const std::string& stem) const;

  const figures::Figure& figure() const { return kit; }

 private:
  figures::Figure kit;
};

/// The scenery of one area model, in the model's coordinates: floor, walls, dressing and the land beyond.
struct Scenery {
  figures::Mesh floor, walls, dressing, beyond;
  /// Straight runs of wall as boxes for colliders: centre and full size.
  struct Block {
    glm::vec3 centre, size;
  };
  std::vector<Block> blocks;
  /// Flat walkable triangles of the floor, three corners each.
  std::vector<glm::vec3> ground;
};

/// The light of a look as the battle's lit models take it, for baking into the scenery's colours.
struct Light {
  glm::vec3 toLight{0, 1, 0};                         // towards the key light
  glm::vec3 key{1}, sky{0.5f}, ground{0.2f}, rim{0};  // intensities applied
  float rimPower = 4, specular = 0.45f;
  /// Towards the battle camera, which always looks the same way.
  glm::vec3 toEye{0.5f, 0.70710678f, -0.5f};
  /// Of the key light, what the floor throws back onto faces that stand up from it.
  float bounce = 0.35f;
};

/// The scenery's plain colours lit once, as the lit models' shading would light them from the battle camera, with
/// the floor's bounce on the walls; glowing faces keep their colour.
void BakeLight(Scenery& scenery, const Light& light);

/// Lays the kit's pieces over the floor of area model `model`.
Scenery BuildScenery(const Level& level, int model, const Kit& kit);

/// One figure of the model's scenery, ready for the model writer: a root named `name` with a node per part.
figures::Figure SceneryFigure(const std::string& name, const Scenery& scenery);

}  // namespace zenth::levels
