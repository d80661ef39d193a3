#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zenth::levels {

/// The edge of a floor cell, in world units: rooms are laid out on this grid.
inline constexpr float kCell = 0.5f;
/// Area models stand this far apart along x, so that one never shows in another's picture.
inline constexpr float kModelSpacing = 120;
/// A battle holds 30 frames a second on a software renderer with some 40,000 triangles in view; the area model
/// the camera stands in may take this much of them, leaving the rest to the figures and effects.
inline constexpr int kAreaTriangles = 27000;

/// A monster kind as the levels know it: its row of the monster table and how far it notices the player.
struct MonsterKind {
  int id = 0;
  std::string prefab;
  float followRange = 0;
  /// A guide point of the tutorial: walked to, not fought.
  bool guide = false;
};

/// A rectangle of floor, x and z, in the coordinates of its area model.
struct Rect {
  glm::vec2 min{0}, max{0};
};

struct Slot {
  /// 0 for the level's enemy mecha.
  int monsterId = 0;
  std::string kind;
  glm::vec2 at{0};
  float yaw = 0;
};

struct Wave {
  /// 0: the next wave starts `startTime` seconds later (or when all are dead); 1: when all are dead.
  int startType = 1;
  float startTime = 0;
  std::vector<Slot> slots;
};

struct Box {
  glm::vec2 at{0};
  int buffId = 0;
};

/// One area of a level: its room, where the player stands, its waves, and how it leads on.
struct Area {
  std::vector<Rect> floor;
  glm::vec2 player{0};
  float playerYaw = 0;
  std::vector<Wave> waves;
  std::vector<Box> boxes;
  /// The teleport gate that ends the area, or the door to the next area (the opening's centre on the shared edge).
  std::optional<glm::vec2> gate, door;
  /// Which area model holds the room: a gate leads into the next model.
  int model = 0;
  int line = 0;

  int SlotCount() const;
};

/// The enemy mecha of a level and the strength of its monsters.
struct Boss {
  int actorId = 1;
  int starGrade = 1;
  std::string name;
  std::string skillLock = "1|1|1|0|0";
};

/// One level as its description says it.
struct Level {
  int id = 0;
  /// "Blue", "White", "Sand", "Ice", "Fire".
  std::string look;
  std::string name;
  bool fit = false;
  Boss boss;
  std::vector<Area> areas;

  int Type() const { return id >= 4000 ? 4 : id >= 3000 ? 3 : id / 1000; }
  int ModelCount() const { return areas.empty() ? 0 : areas.back().model + 1; }
  /// Where a point of an area's model lies in the world.
  static glm::vec3 World(const Area& area, glm::vec2 at, float height = 0);
};

/// Reads a level's description. `kinds` gives the monster kinds by name. Throws `std::runtime_error`, naming the line.
Level ReadLevel(const std::string& text, const std::map<std::string, MonsterKind>& kinds);
/// Reads the list of monster kinds.
std::map<std::string, MonsterKind> ReadKinds(const std::string& text);

/// The level content string that the level table holds: areas, waves and slots in world coordinates.
std::string ContentString(const Level& level);

/// The floor of one area model on the grid: which area owns each cell, and where the walls and doors stand.
class Floor {
 public:
  Floor(const Level& level, int model);

  /// -1 outside every room.
  int At(int x, int z) const;
  int Width() const { return width; }
  int Depth() const { return depth; }
  /// The cell under a point of the model.
  glm::ivec2 CellOf(glm::vec2 at) const;
  /// The centre of a cell in the model's coordinates.
  glm::vec2 Centre(glm::ivec2 cell) const;

  /// A side of a cell that is not open: to the outside, or to another area's room.
  struct Edge {
    glm::ivec2 cell;
    /// The side: 0 +x, 1 +z, 2 -x, 3 -z.
    int side = 0;
    bool outer = false;
    /// The door (its index in the level's door order) that fills this side, or -1 for a wall.
    int door = -1;
  };
  const std::vector<Edge>& Edges() const { return edges; }

  /// Cells reachable from `start` with every door open, walking between cells that share an open side.
  std::vector<glm::ivec2> Reachable(glm::ivec2 start) const;
  /// Whether a cell borders a wall (for baked shade).
  int WallSides(glm::ivec2 cell) const;

 private:
  bool Open(glm::ivec2 cell, int side) const;

  glm::vec2 origin{0};
  int width = 0, depth = 0;
  std::vector<int> cells;
  std::vector<Edge> edges;
  std::map<int, int> doorSides;  // cell index * 4 + side -> door
};

/// The doors of a level in opening order, with the area each one leads out of.
std::vector<int> DoorAreas(const Level& level);

}  // namespace zenth::levels
