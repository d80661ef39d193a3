#include "tools/bake/steps/levels/kit/scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <stdexcept>

namespace zenth::levels {
namespace {

using figures::Mesh;

constexpr glm::ivec2 kSides[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
/// Cells of land beyond the rooms that the kit dresses; the base carries the rest to the horizon.
constexpr int kApron = 10;
/// Cells from the rooms beyond which the ground is laid in wider blocks.
constexpr int kWideGround = 4;
constexpr float kWallThickness = 0.2f;
/// Rows between the channels that cross a room, in looks that have them.
constexpr int kChannelEvery = 5;
constexpr float kNavInset = 0.05f;
/// Plain faces narrower than this are not drawn on flat pieces: at the battle camera's distance they are a pixel.
constexpr float kDetail = 0.012f;
/// Plain faces of flat pieces smaller than this, in square units (a triangle of a stud 4 cm across), are not drawn.
constexpr float kSpeck = 0.0008f;
/// How near the end of its cell a wall's corner must lie to be stretched to it: the widest bevel of the kits.
constexpr float kEndBand = 0.026f;

uint32_t Hash(int x, int z, int salt) {
  uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(z) * 19349663u ^ uint32_t(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float Unit(uint32_t h) { return float(h % 10007) / 10007.0f; }

/// The piece turned by `yaw` degrees about y, moved to `at`, its plain colours scaled by `shade`.
void Put(Mesh& into, const Mesh& piece, glm::vec3 at, float yaw, float shade = 1) {
  const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(yaw), glm::vec3(0, 1, 0));
  for (const Mesh::Triangle& source : piece.triangles) {
    Mesh::Triangle triangle = source;
    for (glm::vec3& corner : triangle.corners) corner = glm::vec3(place * glm::vec4(corner, 1));
    // The camera is always above and looks down: faces that look down, and the slivers of bevels cut to nothing,
    // are never seen.
    const glm::vec3 cross =
        glm::cross(triangle.corners[1] - triangle.corners[0], triangle.corners[2] - triangle.corners[0]);
    const float area = glm::length(cross);
    if (area < 1e-7f || cross.y < -0.3f * area) continue;
    if (!triangle.glows && shade != 1) triangle.colour = glm::clamp(triangle.colour * shade, 0.0f, 1.0f);
    into.triangles.push_back(triangle);
  }
}

/// The shortest height of a triangle: how wide it shows at its narrowest.
float Narrowest(const Mesh::Triangle& triangle) {
  const glm::vec3* c = triangle.corners;
  const float doubled = glm::length(glm::cross(c[1] - c[0], c[2] - c[0]));
  const float longest = std::max({glm::length(c[1] - c[0]), glm::length(c[2] - c[1]), glm::length(c[0] - c[2])});
  return longest > 0 ? doubled / longest : 0;
}

/// Upper faces first. The ground is layers of plates seen from above, and the renderer shades a pixel only when
/// it lies nearer than what is drawn there already: drawn from the top down, each pixel of the ground is shaded
/// once, where from the bottom up it was shaded once a layer.
void TopFirst(Mesh& mesh) {
  std::ranges::stable_sort(mesh.triangles, std::greater<>(), [](const Mesh::Triangle& triangle) {
    return std::max({triangle.corners[0].y, triangle.corners[1].y, triangle.corners[2].y});
  });
}

/// A piece laid flat by the hundred (floor cells, the ground beyond) as the battle camera sees it: only its upward
/// faces. The sides of its steps are a few centimetres tall, shared with the next cell or hidden under it, and plain
/// bevels narrower than `kDetail` and studs smaller than `kSpeck` are lost at the camera's distance; glowing lines
/// stay, as they read at any size.
Mesh Flat(const Mesh& piece) {
  Mesh flat;
  for (const Mesh::Triangle& triangle : piece.triangles) {
    const glm::vec3* c = triangle.corners;
    const float area = glm::length(glm::cross(c[1] - c[0], c[2] - c[0])) * 0.5f;
    if (Mesh::Normal(triangle).y > 0.3f && (triangle.glows || (Narrowest(triangle) >= kDetail && area >= kSpeck)))
      flat.triangles.push_back(triangle);
  }
  return flat;
}

/// A piece of wall laid in a row along its x, in two parts: what spans its cell from end to end, which a run of
/// walls draws once, stretched over the run, and the rest, drawn at every cell. The faces at its ends, hidden by the
/// next piece, go, and what runs out nearly to the ends of the cell is stretched to them, so that neighbours meet
/// without their end bevels.
struct Row {
  Mesh spanning, single;

  explicit Row(const Mesh& piece) {
    constexpr float kHalf = kCell * 0.5f, kEnd = kHalf - kEndBand;
    for (Mesh::Triangle triangle : piece.triangles) {
      const float across = std::abs(Mesh::Normal(triangle).x);
      const bool atEnd =
          std::ranges::all_of(triangle.corners, [](const glm::vec3& c) { return std::abs(c.x) >= kEnd; });
      if (across > 0.95f || (atEnd && across > 0.3f)) continue;
      for (glm::vec3& corner : triangle.corners)
        if (std::abs(corner.x) >= kEnd) corner.x = std::copysign(kHalf, corner.x);
      const glm::vec3* c = triangle.corners;
      if (glm::length(glm::cross(c[1] - c[0], c[2] - c[0])) < 1e-7f) continue;
      const bool low = std::ranges::any_of(triangle.corners, [](const glm::vec3& c) { return c.x == -kHalf; });
      const bool high = std::ranges::any_of(triangle.corners, [](const glm::vec3& c) { return c.x == kHalf; });
      (low && high ? spanning : single).triangles.push_back(triangle);
    }
  }

  /// The spanning part over `cells` cells, centred where the row's middle is.
  Mesh Spanning(int cells) const {
    return spanning.Transformed(glm::scale(glm::mat4(1), glm::vec3(float(cells), 1, 1)));
  }
};

/// Degrees of yaw that turn +z towards `direction`.
float YawTo(glm::ivec2 direction) { return glm::degrees(std::atan2(float(direction.x), float(direction.y))); }

/// The pieces named `stem1`, `stem2`, ... of a kit, none if it has none.
std::vector<const Mesh*> Pieces(const Kit& kit, const std::string& stem) {
  return kit.Has(stem + "1") ? kit.Family(stem) : std::vector<const Mesh*>{};
}

/// The camera looks along (-x, +z): a wall on a cell's +z or -x side stands behind what happens in the room, one on
/// its +x or -z side between the camera and the room.
bool BehindTheFight(int side) { return side == 1 || side == 2; }

/// A piece of dressing to lay, in the order of what the battle camera most needs to see.
struct Placing {
  const Mesh* piece;
  glm::vec3 at;
  float yaw;
  /// Lower first: what stands inside the rooms, then the walls' tops, then what stands outside them.
  int rank;
};

/// How far from where anything starts or stands (the player, monsters, boxes, gates) a prop in a room keeps.
constexpr float kPropClearance = 0.45f;
/// Cells round a door's opening that carry no prop, so that the door reads from across the room.
constexpr int kDoorClearance = 1;

/// The look's props where the battle camera sees them while fighting: inside the rooms against the walls behind the
/// fight (`stand1`..) and in the corners behind it (`corner1`..), on the tops of those walls (`top1`..), and low
/// ones on the tops of the walls on the camera's side (`ledge1`..), where anything in the room or taller would hide
/// the fight. A piece stands with its back on the wall's line and the room on its +z side, no deeper into the room
/// than the band that the walls' colliders keep bodies out of; a corner piece has the room on +x and +z. Nothing
/// stands within `kDoorClearance` cells of a door, nothing in a room within `kPropClearance` of a start or a spawn
/// point, and nothing has a collider: the walkable ground stays the rooms' own.
void DressRooms(const Level& level, int model, const Floor& floor, const Kit& kit,
                const std::set<std::pair<int, int>>& doorCells, std::vector<Placing>& into) {
  const auto stands = Pieces(kit, "stand"), corners = Pieces(kit, "corner"), tops = Pieces(kit, "top"),
             ledges = Pieces(kit, "ledge");
  if (stands.empty() && corners.empty() && tops.empty() && ledges.empty()) return;
  std::vector<glm::vec2> keepClear;
  for (const Area& area : level.areas) {
    if (area.model != model) continue;
    keepClear.push_back(area.player);
    for (const Wave& wave : area.waves)
      for (const Slot& slot : wave.slots) keepClear.push_back(slot.at);
    for (const Box& box : area.boxes) keepClear.push_back(box.at);
    if (area.gate) keepClear.push_back(*area.gate);
    if (area.door) keepClear.push_back(*area.door);
  }
  auto clear = [&](glm::vec2 at) {
    return std::ranges::none_of(keepClear, [&](glm::vec2 point) { return glm::distance(point, at) < kPropClearance; });
  };
  auto nearDoor = [&](glm::ivec2 cell) {
    for (int dz = -kDoorClearance; dz <= kDoorClearance; ++dz)
      for (int dx = -kDoorClearance; dx <= kDoorClearance; ++dx)
        if (doorCells.contains({cell.x + dx, cell.y + dz})) return true;
    return false;
  };
  // A wall's side of a cell, when it is a wall with the open land beyond it.
  auto outerWall = [&](glm::ivec2 cell, int side) {
    for (const Floor::Edge& edge : floor.Edges())
      if (edge.cell == cell && edge.side == side) return edge.door < 0 && edge.outer;
    return false;
  };

  // Corners first: the inside corners of the rooms where a wall behind the fight meets another.
  std::set<std::pair<int, int>> cornered;
  if (!corners.empty()) {
    for (int z = 0; z < floor.Depth(); ++z) {
      for (int x = 0; x < floor.Width(); ++x) {
        const glm::ivec2 cell(x, z);
        if (floor.At(x, z) < 0 || nearDoor(cell)) continue;
        for (int a = 0; a < 4; ++a) {
          const int b = (a + 1) % 4;
          if (!BehindTheFight(a) && !BehindTheFight(b)) continue;
          if (!outerWall(cell, a) || !outerWall(cell, b)) continue;
          const glm::ivec2 out = kSides[a] + kSides[b];
          const glm::vec2 corner = floor.Centre(cell) + glm::vec2(out) * (kCell * 0.5f);
          const uint32_t h = Hash(x * 4 + a, z, model + 53);
          if (h % 4 == 3 || !clear(corner - glm::vec2(out) * 0.15f)) continue;
          into.push_back({corners[(h >> 5) % corners.size()], glm::vec3(corner.x, 0, corner.y), YawTo(-out) - 45, 0});
          cornered.insert({x, z});
        }
      }
    }
  }

  for (const Floor::Edge& edge : floor.Edges()) {
    if (edge.door >= 0 || !edge.outer || nearDoor(edge.cell)) continue;
    const glm::vec2 side = glm::vec2(kSides[edge.side]);
    const glm::vec2 middle = floor.Centre(edge.cell) + side * (kCell * 0.5f);
    const glm::vec3 at(middle.x, 0, middle.y);
    const float yaw = YawTo(-kSides[edge.side]);
    const uint32_t h = Hash(edge.cell.x * 4 + edge.side, edge.cell.y, model + 47);
    if (!BehindTheFight(edge.side)) {
      if (!ledges.empty() && h % 4 == 0) into.push_back({ledges[(h >> 4) % ledges.size()], at, yaw, 2});
      continue;
    }
    if (!tops.empty() && (h >> 9) % 2 == 0) into.push_back({tops[(h >> 13) % tops.size()], at, yaw, 1});
    if (!stands.empty() && h % 5 < 4 && !cornered.contains({edge.cell.x, edge.cell.y}) && clear(middle - side * 0.1f))
      into.push_back({stands[(h >> 4) % stands.size()], at, yaw, 0});
  }
}

}  // namespace

Kit::Kit(const std::string& text) {
  kit = figures::ReadFigure(text, [](const std::string& name) -> std::string {
    throw std::runtime_error("a look's kit shares no clips, yet names " + name);
  });
  if (kit.kind != "world") throw std::runtime_error("line 1: a look's kit is a <figure kind=\"world\">");
}

bool Kit::Has(const std::string& name) const { return kit.Find(name) > 0; }

const figures::Mesh& Kit::Piece(const std::string& name) const {
  const int found = kit.Find(name);
  if (found <= 0) throw std::runtime_error(fmt::format("the kit {} has no piece {}", kit.name, name));
  return kit.nodes[found].mesh;
}

std::vector<const figures::Mesh*> Kit::Family(const std::string& stem) const {
  std::vector<const figures::Mesh*> family;
  if (Has(stem)) family.push_back(&Piece(stem));
  for (int i = 1; i < 10; ++i)
    if (Has(stem + std::to_string(i))) family.push_back(&Piece(stem + std::to_string(i)));
  if (family.empty()) throw std::runtime_error(fmt::format("the kit {} has no piece {}", kit.name, stem));
  return family;
}

Scenery BuildScenery(const Level& level, int model, const Kit& kit) {
  const Floor floor(level, model);
  Scenery scenery;
  std::vector<Mesh> tiles;
  for (const Mesh* tile : kit.Family("tile")) tiles.push_back(Flat(*tile));
  const Mesh mark = kit.Has("mark") ? Flat(kit.Piece("mark")) : Mesh{};
  const Mesh channel = kit.Has("channel") ? Flat(kit.Piece("channel")) : Mesh{};
  const Mesh edge = kit.Has("edge") ? Flat(kit.Piece("edge")) : Mesh{};
  const auto props = kit.Family("prop");
  const auto fars = kit.Family("far");
  const auto lows = kit.Family("low");

  // Cells that a door opening touches carry the door's marking.
  std::set<std::pair<int, int>> doorCells;
  std::map<std::pair<int, int>, int> doorFacing;
  for (const Floor::Edge& edge : floor.Edges()) {
    if (edge.door < 0) continue;
    for (const glm::ivec2& cell : {edge.cell, edge.cell + kSides[edge.side]}) {
      doorCells.insert({cell.x, cell.y});
      doorFacing[{cell.x, cell.y}] = edge.side;
    }
  }

  // Floor: panels by room, the marking at doors, wear, and shade where the walls stand.
  for (int z = 0; z < floor.Depth(); ++z) {
    for (int x = 0; x < floor.Width(); ++x) {
      const int owner = floor.At(x, z);
      if (owner < 0) continue;
      const glm::vec2 centre = floor.Centre({x, z});
      const uint32_t h = Hash(x, z, model);
      const bool border = floor.WallSides({x, z}) > 0;
      // Plain plates, with larger panels of the second kind in the open and a rare grate.
      const Mesh* piece = &tiles[0];
      if (!border && tiles.size() > 1 && ((x / 2 + z / 2 + owner) % 3 == 0)) piece = &tiles[1];
      if (h % 13 == 0 && tiles.size() > 2) piece = &tiles[2];
      float yaw = float(h % 4) * 90;
      // Channels (lava, coolant) run straight across the rooms along every few rows and columns.
      if (!channel.triangles.empty() && !border) {
        const bool alongX = (z + model) % kChannelEvery == kChannelEvery / 2;
        const bool alongZ = (x + level.id) % (kChannelEvery + 2) == kChannelEvery / 2;
        if (alongX != alongZ) {
          piece = &channel;
          yaw = alongX ? 0 : 90;
        }
      }
      if (doorCells.contains({x, z}) && kit.Has("mark")) {
        piece = &mark;
        yaw = YawTo(kSides[doorFacing[{x, z}]]);
      }
      // Shade gathers where walls meet the floor, most in corners; wear lightens and darkens panels a little.
      int diagonal = 0;
      for (int dz : {-1, 1})
        for (int dx : {-1, 1}) diagonal += floor.At(x + dx, z + dz) < 0;
      const float shade =
          (1 - 0.2f * float(floor.WallSides({x, z}))) * (1 - 0.07f * float(diagonal)) * (0.93f + 0.12f * Unit(h >> 3));
      Put(scenery.floor, *piece, glm::vec3(centre.x, 0, centre.y), yaw, std::max(shade, 0.35f));
      // What gathers against the walls (drifts of sand or snow, cable troughs, ash), on most cells along them, one
      // lift apart at a corner so that two of them never share a plane.
      if (!edge.triangles.empty() && !doorCells.contains({x, z})) {
        float lift = 0;
        for (int side = 0; side < 4; ++side) {
          const glm::ivec2 next = glm::ivec2(x, z) + kSides[side];
          if (floor.At(next.x, next.y) == owner || Hash(x, z, side + 31) % 4 == 0) continue;
          Put(scenery.floor, edge, glm::vec3(centre.x, lift, centre.y), YawTo(-kSides[side]), std::max(shade, 0.35f));
          lift += 0.0015f;
        }
      }

      // The walkable ground stops short of walls, so that rooms that touch are joined only at their doors.
      glm::vec2 low = centre - kCell * 0.5f, high = centre + kCell * 0.5f;
      for (int side = 0; side < 4; ++side) {
        const glm::ivec2 next = glm::ivec2(x, z) + kSides[side];
        bool open = floor.At(next.x, next.y) == owner;
        for (const Floor::Edge& edge : floor.Edges())
          if (edge.door >= 0 && ((edge.cell == glm::ivec2(x, z) && edge.side == side) ||
                                 (edge.cell == next && edge.side == (side + 2) % 4)))
            open = true;
        if (open) continue;
        if (side == 0) high.x -= kNavInset;
        if (side == 1) high.y -= kNavInset;
        if (side == 2) low.x += kNavInset;
        if (side == 3) low.y += kNavInset;
      }
      const glm::vec3 a(low.x, 0, low.y), b(high.x, 0, low.y), c(high.x, 0, high.y), d(low.x, 0, high.y);
      scenery.ground.insert(scenery.ground.end(), {a, c, b, a, d, c});
    }
  }

  // A painted marking in the middle of each room that is large enough for one, of its own kind and turn in each
  // level, so that the levels of a chapter are told apart.
  if (kit.Has("emblem")) {
    std::vector<Mesh> emblems;
    for (const Mesh* emblem : kit.Family("emblem")) emblems.push_back(Flat(*emblem));
    int room = 0;
    for (const Area& area : level.areas) {
      if (area.model != model) continue;
      const Rect& floorRect = area.floor.front();
      const glm::vec2 size = floorRect.max - floorRect.min, centre = (floorRect.min + floorRect.max) * 0.5f;
      const uint32_t h = Hash(level.id, room++, model + 7);
      if (std::min(size.x, size.y) >= 3)
        Put(scenery.floor, emblems[(level.id + room) % emblems.size()], glm::vec3(centre.x, 0, centre.y),
            float(h % 8) * 45);
    }
  }

  std::vector<Placing> dressing;
  // Walls on every closed side, posts where they turn, and runs of them as collider blocks.
  const Row outerWall(kit.Piece("wall")), innerWall(kit.Has("inner") ? kit.Piece("inner") : kit.Piece("wall"));
  // (side, line across, outer) -> the positions along it of its cells of wall, and each one's middle.
  std::map<std::tuple<int, int, bool>, std::map<int, glm::vec2>> rows;
  std::map<std::pair<int, int>, int> corners;             // grid corner -> bit 1: a wall along x, bit 2: along z
  std::map<std::tuple<int, int>, std::vector<int>> runs;  // (side, line) -> positions along
  for (const Floor::Edge& edge : floor.Edges()) {
    const glm::vec2 centre = floor.Centre(edge.cell);
    const glm::vec2 side = glm::vec2(kSides[edge.side]);
    const glm::vec2 middle = centre + side * (kCell * 0.5f);
    const bool alongX = edge.side % 2 == 1;
    const glm::ivec2 c = edge.cell;
    const glm::ivec2 ends[2] = {c + glm::ivec2(edge.side == 0, edge.side == 1),
                                c + glm::ivec2(edge.side != 2, edge.side != 3)};
    // Bit 8: the corner stands on the camera's side of the room, between it and the fight.
    if (edge.side == 0 || edge.side == 3)
      for (const glm::ivec2& end : ends) corners[{end.x, end.y}] |= 8;
    if (edge.door >= 0) {
      for (const glm::ivec2& end : ends) corners[{end.x, end.y}] |= 4;
      continue;
    }
    const float yaw = YawTo(-kSides[edge.side]);
    Put(scenery.walls, (edge.outer ? outerWall : innerWall).single, glm::vec3(middle.x, 0, middle.y), yaw);
    rows[{edge.side, alongX ? c.y : c.x, edge.outer}][alongX ? c.x : c.y] = middle;
    for (const glm::ivec2& end : ends) corners[{end.x, end.y}] |= alongX ? 1 : 2;
    const int line = alongX ? ends[0].y : ends[0].x;
    runs[{edge.side % 2, line}].push_back(alongX ? ends[0].x : ends[0].y);
    // A prop against the outside of an outer wall behind the fight, unless another room lies close beyond it. On the
    // camera's side one would stand between the camera and the fight.
    const uint32_t h = Hash(edge.cell.x * 4 + edge.side, edge.cell.y, model + 17);
    const glm::ivec2 beyond1 = edge.cell + kSides[edge.side] * 2, beyond2 = edge.cell + kSides[edge.side] * 3;
    if (edge.outer && BehindTheFight(edge.side) && h % 3 == 0 && floor.At(beyond1.x, beyond1.y) < 0 &&
        floor.At(beyond2.x, beyond2.y) < 0) {
      const glm::vec2 at = middle + side * (kWallThickness + 0.22f);
      dressing.push_back({props[(h >> 4) % props.size()], glm::vec3(at.x, 0, at.y), yaw, 3});
    }
  }
  for (const auto& [key, cells] : rows) {
    const auto& [side, line, outer] = key;
    const Row& row = outer ? outerWall : innerWall;
    for (auto first = cells.begin(); first != cells.end();) {
      auto last = first;
      while (std::next(last) != cells.end() && std::next(last)->first == last->first + 1) ++last;
      const glm::vec2 middle = (first->second + last->second) * 0.5f;
      Put(scenery.walls, row.Spanning(last->first - first->first + 1), glm::vec3(middle.x, 0, middle.y),
          YawTo(-kSides[side]));
      first = std::next(last);
    }
  }
  DressRooms(level, model, floor, kit, doorCells, dressing);
  const glm::vec2 origin = floor.Centre({0, 0}) - kCell * 0.5f;
  // On the camera's side a post as tall as the far ones would hide a player who stands beside it: there it is
  // squashed to the height of the wall.
  const Mesh& post = kit.Piece("post");
  Mesh lowPost = post;
  {
    auto top = [](const Mesh& mesh) {
      float high = 0;
      for (const Mesh::Triangle& triangle : mesh.triangles)
        for (const glm::vec3& corner : triangle.corners) high = std::max(high, corner.y);
      return high;
    };
    const float postTop = top(post), wallTop = top(kit.Piece("wall"));
    const float squash = postTop > wallTop && postTop > 0 ? wallTop / postTop : 1;
    for (Mesh::Triangle& triangle : lowPost.triangles)
      for (glm::vec3& corner : triangle.corners) corner.y *= squash;
  }
  for (const auto& [corner, kinds] : corners) {
    const bool turn = (kinds & 3) == 3, door = (kinds & 4) != 0;
    if (!turn && !door && (corner.first + corner.second) % 6 != 0) continue;
    if ((kinds & 3) == 0) continue;
    const glm::vec2 at = origin + glm::vec2(corner.first, corner.second) * kCell;
    Put(scenery.walls, (kinds & 8) ? lowPost : post, glm::vec3(at.x, 0, at.y), 0);
  }
  for (auto& [key, positions] : runs) {
    const auto [axis, line] = key;
    std::ranges::sort(positions);
    for (size_t i = 0; i < positions.size();) {
      size_t j = i + 1;
      while (j < positions.size() && positions[j] == positions[j - 1] + 1) ++j;
      const float from = float(positions[i]) * kCell, to = float(positions[j - 1] + 1) * kCell;
      const float across = float(line) * kCell;
      // Blocks are a little thicker than the walls and stand on the line, so that nothing slips between.
      if (axis == 1) {
        scenery.blocks.push_back({glm::vec3(origin.x + (from + to) * 0.5f, 0.3f, origin.y + across),
                                  glm::vec3(to - from + kWallThickness, 0.6f, kWallThickness * 1.5f)});
      } else {
        scenery.blocks.push_back({glm::vec3(origin.x + across, 0.3f, origin.y + (from + to) * 0.5f),
                                  glm::vec3(kWallThickness * 1.5f, 0.6f, to - from + kWallThickness)});
      }
      i = j;
    }
  }

  // The land beyond: ground round the rooms, things standing on it (low ones on the camera's side), and the base.
  const int w = floor.Width(), d = floor.Depth();
  std::vector<int> distance(size_t(w + 2 * kApron) * (d + 2 * kApron), 1 << 20);
  auto index = [&](int x, int z) { return size_t(z + kApron) * (w + 2 * kApron) + (x + kApron); };
  for (int z = -kApron; z < d + kApron; ++z)
    for (int x = -kApron; x < w + kApron; ++x)
      if (floor.At(x, z) >= 0) distance[index(x, z)] = 0;
  // Two passes of a chamfer distance: near enough for where to put things.
  for (int pass = 0; pass < 2; ++pass) {
    for (int zz = -kApron; zz < d + kApron; ++zz) {
      for (int xx = -kApron; xx < w + kApron; ++xx) {
        const int z = pass == 0 ? zz : d + kApron - 1 - (zz + kApron);
        const int x = pass == 0 ? xx : w + kApron - 1 - (xx + kApron);
        int& here = distance[index(x, z)];
        for (int dz = -1; dz <= 1; ++dz)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, nz = z + dz;
            if (nx < -kApron || nz < -kApron || nx >= w + kApron || nz >= d + kApron) continue;
            here = std::min(here, distance[index(nx, nz)] + 1);
          }
      }
    }
  }
  // Blocks of ground are two cells wide near the rooms and four further out, where the fog takes their detail.
  const Mesh ground = Flat(kit.Piece("ground"));
  const Mesh wideGround = ground.Transformed(glm::scale(glm::mat4(1), glm::vec3(2, 1, 2)));
  auto nearestIn = [&](int x, int z, int size) {
    int nearest = 1 << 20;
    for (int dz = 0; dz < size; ++dz)
      for (int dx = 0; dx < size; ++dx)
        if (x + dx < w + kApron && z + dz < d + kApron) nearest = std::min(nearest, distance[index(x + dx, z + dz)]);
    return nearest;
  };
  for (int zz = -kApron; zz < d + kApron; zz += 4) {
    for (int xx = -kApron; xx < w + kApron; xx += 4) {
      const int wideNearest = nearestIn(xx, zz, 4);
      if (wideNearest > kApron) continue;
      const bool wide = wideNearest > kWideGround;
      if (wide) {
        const glm::vec2 at = origin + glm::vec2(float(xx) + 2, float(zz) + 2) * kCell;
        const uint32_t h = Hash(xx, zz, model + 103);
        Put(scenery.beyond, wideGround, glm::vec3(at.x, 0, at.y), float(h % 4) * 90, 0.9f + 0.15f * Unit(h >> 5));
      }
      for (int z = zz; z < zz + 4 && z < d + kApron; z += 2) {
        for (int x = xx; x < xx + 4 && x < w + kApron; x += 2) {
          const int nearest = nearestIn(x, z, 2);
          if (nearest == 0 || nearest > kApron) continue;
          const glm::vec2 at = origin + glm::vec2(float(x) + 1, float(z) + 1) * kCell;
          const uint32_t h = Hash(x, z, model + 101);
          if (!wide)
            Put(scenery.beyond, ground, glm::vec3(at.x, 0, at.y), float(h % 4) * 90, 0.9f + 0.15f * Unit(h >> 5));
          // Things stand on one block in five near the rooms, and on half as many in the fog further out.
          if (nearest < 3 || h % (wide ? 10 : 5) != 0) continue;
          // The camera looks along (-x, +z): what stands on its side of a room must stay low.
          bool south = false;
          for (int ahead = 1; ahead < 10 && !south; ++ahead)
            for (int lateral = -3; lateral <= 3 && !south; ++lateral)
              south = floor.At(x - ahead + lateral, z + ahead + lateral) >= 0;
          const auto& family = south ? lows : fars;
          Put(scenery.beyond, *family[(h >> 7) % family.size()], glm::vec3(at.x, 0, at.y), float((h >> 11) % 8) * 45);
        }
      }
    }
  }
  const glm::vec2 middle = origin + glm::vec2(w, d) * (kCell * 0.5f);
  Put(scenery.beyond, kit.Piece("base"), glm::vec3(middle.x, 0, middle.y), 0);
  // The dressing, most needed first, as far as the area's budget of triangles goes.
  const auto count = [](const Mesh& mesh) { return mesh.triangles.size(); };
  size_t drawn = count(scenery.floor) + count(scenery.walls) + count(scenery.beyond);
  std::ranges::stable_sort(dressing, {}, &Placing::rank);
  for (const Placing& placing : dressing) {
    Mesh laid;
    Put(laid, *placing.piece, placing.at, placing.yaw);
    if (drawn + count(laid) > size_t(kAreaTriangles)) continue;
    drawn += count(laid);
    scenery.dressing.triangles.insert(scenery.dressing.triangles.end(), laid.triangles.begin(), laid.triangles.end());
  }
  TopFirst(scenery.floor);
  TopFirst(scenery.beyond);
  return scenery;
}

void BakeLight(Scenery& scenery, const Light& light) {
  const glm::vec3 halfway = glm::normalize(light.toLight + light.toEye);
  for (Mesh* mesh : {&scenery.floor, &scenery.walls, &scenery.dressing, &scenery.beyond}) {
    for (Mesh::Triangle& triangle : mesh->triangles) {
      if (triangle.glows) continue;
      const glm::vec3 n = Mesh::Normal(triangle);
      const float facing = glm::dot(n, light.toLight);
      const float key = glm::smoothstep(-0.02f, 0.18f, facing) * 0.8f + std::max(facing, 0.0f) * 0.2f;
      const glm::vec3 fill = glm::mix(light.ground, light.sky, n.y * 0.5f + 0.5f);
      const float shine = std::pow(std::max(glm::dot(n, halfway), 0.0f), 40.0f) * light.specular * key;
      const float rim = std::pow(1 - std::max(glm::dot(n, light.toEye), 0.0f), light.rimPower) *
                        (0.35f + 0.65f * std::max(n.y * 0.5f + 0.5f, 0.0f));
      const float bounce = light.bounce * (1 - std::abs(n.y));
      triangle.colour = glm::clamp(
          triangle.colour * (light.key * (key + bounce) + fill) + light.key * shine + light.rim * rim, 0.0f, 1.0f);
    }
  }
}

figures::Figure SceneryFigure(const std::string& name, const Scenery& scenery) {
  figures::Figure figure;
  figure.name = name;
  figure.kind = "world";
  figure.baked = true;
  figure.nodes.push_back({name, -1, glm::vec3(0), glm::quat(1, 0, 0, 0), {}, 0});
  for (const auto& [part, mesh] : {std::pair{"Floor", &scenery.floor}, std::pair{"Walls", &scenery.walls},
                                   std::pair{"Dressing", &scenery.dressing}, std::pair{"Beyond", &scenery.beyond}}) {
    if (mesh->triangles.empty()) continue;
    figure.nodes.push_back({name + "_" + part, 0, glm::vec3(0), glm::quat(1, 0, 0, 0), *mesh, 0});
  }
  return figure;
}

}  // namespace zenth::levels
