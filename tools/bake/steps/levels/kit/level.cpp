/*
 * Turns a level's XML description into a checked Level, writes that Level out as one content
 * string, and lays the rooms of one area model on a cell grid. ReadKinds comes first, because
 * ReadLevel looks monster names up in its map. ReadLevel fills the areas through Reader, then
 * checks how they lead on and turns the monsters. ContentString and Floor rely on those checks: a
 * room has at least one rectangle, and a door has a following area. Floor then answers questions
 * about cells, walls and doors from what its constructor stored.
 */
#include "tools/bake/steps/levels/kit/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace zenth::levels {
namespace {

// Steps to the neighbouring cell by side number; the second component is z. Opposite sides lie two
// apart, so (side + 2) % 4 turns a side round. The keys of doorSides and the outward numbers in
// the Floor constructor depend on this order.
constexpr glm::ivec2 kSides[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Reads "3,4" and "3 4" alike. An absent attribute arrives as an empty text and gives no numbers,
// which Vec2 then rejects by the count.
std::vector<float> Numbers(std::string_view text) {
  std::string clean(text);
  std::ranges::replace(clean, ',', ' ');
  std::istringstream in(clean);
  std::vector<float> numbers;
  for (float value; in >> value;) numbers.push_back(value);
  return numbers;
}

// Keeps references only, so the text and the kinds must outlive it. The text must be the very one
// the document was parsed from, or the offsets of nodes would give wrong line numbers.
class Reader {
 public:
  Reader(const std::string& text, const std::map<std::string, MonsterKind>& kinds) : text(text), kinds(kinds) {}

  int Line(const pugi::xml_node& node) const {
    // pugixml gives -1 where it has no offset; as a size_t that is huge, and the min below cuts it
    // to the end of the text.
    const auto offset = size_t(node.offset_debug());
    return 1 + int(std::count(text.begin(), text.begin() + long(std::min(offset, text.size())), '\n'));
  }

  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& what) const {
    throw std::runtime_error(fmt::format("line {}: <{}> {}", Line(node), node.name(), what));
  }

  glm::vec2 Vec2(const pugi::xml_node& node, const char* name) const {
    const std::vector<float> n = Numbers(node.attribute(name).as_string());
    if (n.size() != 2) Fail(node, fmt::format("needs two numbers in {}", name));
    return {n[0], n[1]};
  }

  void ReadArea(const pugi::xml_node& element, Level& level, int model) {
    // This reference holds only while nothing else is appended to level.areas, so the reading of
    // an area must not add another.
    Area& area = level.areas.emplace_back();
    area.line = Line(element);
    area.model = model;
    area.player = Vec2(element, "player");
    area.playerYaw = element.attribute("yaw").as_float(0);
    for (const pugi::xml_node& child : element.children()) {
      const std::string kind = child.name();
      if (kind == "floor") {
        const glm::vec2 at = Vec2(child, "at"), size = Vec2(child, "size");
        if (size.x <= 0 || size.y <= 0) Fail(child, "needs a positive size");
        // Position and size must be whole numbers of cells, within a small tolerance: 1.5 / 0.5 =
        // 3 passes, 1.3 / 0.5 = 2.6 fails. The Floor constructor counts on this when it turns
        // rectangles into cells.
        for (float v : {at.x, at.y, size.x, size.y})
          if (std::abs(v / kCell - std::round(v / kCell)) > 1e-4f) Fail(child, "lies off the half-unit grid");
        area.floor.push_back({at, at + size});
      } else if (kind == "wave") {
        Wave& wave = area.waves.emplace_back();
        const std::string start = child.attribute("start").as_string("kill");
        // For "kill" nothing is set here: the wave keeps its defaults of type 1 and time 0.
        if (start == "time") {
          wave.startType = 0;
          wave.startTime = child.attribute("after").as_float(0);
          // A missing "after" reads as 0 and so fails here too.
          if (wave.startTime <= 0) Fail(child, "waits a positive time: after=\"seconds\"");
        } else if (start != "kill") {
          Fail(child, "starts the next wave at \"kill\" or \"time\"");
        }
        for (const pugi::xml_node& slot : child.children()) ReadSlots(slot, wave);
        if (wave.slots.empty()) Fail(child, "has no monster");
      } else if (kind == "box") {
        area.boxes.push_back({Vec2(child, "at"), child.attribute("buff").as_int(1)});
      } else if (kind == "door" || kind == "gate") {
        // Door and gate exclude each other, so an area has at most one way out; ReadLevel checks
        // later that it has one where it needs it.
        if (area.door || area.gate) Fail(child, "is a second way out of the area");
        (kind == "door" ? area.door : area.gate) = Vec2(child, "at");
      } else {
        Fail(child, "is not part of an area");
      }
    }
    // ContentString takes the first rectangle without looking whether there is one.
    if (area.floor.empty()) Fail(element, "has no floor");
    if (area.waves.empty()) Fail(element, "has no wave");
  }

  void ReadSlots(const pugi::xml_node& element, Wave& wave) {
    const std::string kind = element.name();
    const glm::vec2 at = Vec2(element, "at");
    // The boss takes id 0 and skips the lookup below, so it needs no entry among the kinds.
    if (kind == "boss") {
      wave.slots.push_back({0, "boss", at, 0});
      return;
    }
    // A guide is looked up like a monster, under the fixed name "guide", so the kinds must hold an
    // entry of that name.
    std::string name = kind == "guide" ? "guide" : element.attribute("kind").as_string();
    if (kind != "guide" && kind != "monster") Fail(element, "is not part of a wave");
    const auto found = kinds.find(name);
    if (found == kinds.end()) Fail(element, "names an unknown monster kind " + name);
    const int count = element.attribute("count").as_int(1);
    if (count < 1) Fail(element, "needs a count of one or more");
    // A group stands in a ring round its point, so that none spawns inside another.
    const float radius = count == 1 ? 0 : element.attribute("spread").as_float(0.3f);
    for (int i = 0; i < count; ++i) {
      // The ring is divided evenly: four monsters with a spread of 0.3 stand at 0, 90, 180 and 270
      // degrees, the first at +0.3 in x. A single one has radius 0 and stands on the point itself.
      // The yaw of 0 is filled in by ReadLevel.
      const float angle = float(i) * 6.2831853f / float(count);
      wave.slots.push_back({found->second.id, name, at + radius * glm::vec2(std::cos(angle), std::sin(angle)), 0});
    }
  }

  const std::string& text;
  const std::map<std::string, MonsterKind>& kinds;
};

std::string Vector(glm::vec3 v) {
  auto number = [](float value) {
    // Rounding comes before the test for zero, so that -0.004 becomes 0 and prints as "0.00", not
    // "-0.00".
    const float rounded = std::round(value * 100) / 100;
    return fmt::format("{:.2f}", rounded == 0 ? 0.f : rounded);
  };
  return number(v.x) + "*" + number(v.y) + "*" + number(v.z);
}

}  // namespace

int Area::SlotCount() const {
  int count = 0;
  for (const Wave& wave : waves) count += int(wave.slots.size());
  return count;
}

// The second component of a floor point becomes world z. The point (3, 4) of model 2 lies at x = 3
// + 2 * 120 = 243, z = 4.
glm::vec3 Level::World(const Area& area, glm::vec2 at, float height) {
  return {at.x + float(area.model) * kModelSpacing, height, at.y};
}

std::map<std::string, MonsterKind> ReadKinds(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_string(text.c_str())) throw std::runtime_error("the monster kinds are not XML");
  std::map<std::string, MonsterKind> kinds;
  for (const pugi::xml_node& kind : document.child("kinds").children("kind")) {
    MonsterKind entry{kind.attribute("id").as_int(), kind.attribute("prefab").as_string(),
                      kind.attribute("follow").as_float(), kind.attribute("guide").as_bool(false)};
    // A name that occurs twice keeps the later entry.
    kinds[kind.attribute("name").as_string()] = entry;
  }
  return kinds;
}

Level ReadLevel(const std::string& text, const std::map<std::string, MonsterKind>& kinds) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
    // No node exists to ask for a line when parsing fails, so the line is counted from the
    // parser's own offset.
    const long line = 1 + std::count(text.begin(), text.begin() + long(result.offset), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  const pugi::xml_node root = document.child("level");
  if (!root) throw std::runtime_error("line 1: the root element must be <level>");
  Reader reader(text, kinds);
  Level level;
  level.id = root.attribute("id").as_int();
  level.look = root.attribute("look").as_string();
  level.name = root.attribute("name").as_string();
  level.fit = root.attribute("fit").as_bool(false);
  static const std::vector<std::string> looks = {"Blue", "White", "Sand", "Ice", "Fire"};
  if (std::ranges::find(looks, level.look) == looks.end()) reader.Fail(root, "has no look of " + level.look);
  int model = 0;
  for (const pugi::xml_node& child : root.children()) {
    const std::string kind = child.name();
    if (kind == "boss") {
      level.boss = {child.attribute("actor").as_int(1), child.attribute("star").as_int(1),
                    child.attribute("name").as_string(), child.attribute("skills").as_string("1|1|1|0|0")};
    } else if (kind == "area") {
      reader.ReadArea(child, level, model);
      // The number rises after the area with the gate, so rooms joined by doors share a model.
      // Areas that end in a door, a gate and nothing get models 0, 0 and 1. As it never falls,
      // ModelCount can read it from the last area.
      if (level.areas.back().gate) ++model;
    } else {
      reader.Fail(child, "is not part of a level");
    }
  }
  if (level.areas.empty()) reader.Fail(root, "has no area");
  const Area& last = level.areas.back();
  if (last.door || last.gate) throw std::runtime_error(fmt::format("line {}: the last area leads nowhere", last.line));
  // With the check on the last area, this ensures that a door in area i has an area i + 1 to open
  // into, which the Floor constructor takes for granted.
  for (size_t i = 0; i + 1 < level.areas.size(); ++i) {
    const Area& area = level.areas[i];
    if (!area.door && !area.gate)
      throw std::runtime_error(fmt::format("line {}: an area needs a door or a gate to the next", area.line));
  }
  // Every monster faces the place where the player comes in.
  for (Area& area : level.areas) {
    for (Wave& wave : area.waves) {
      for (Slot& slot : wave.slots) {
        const glm::vec2 to = area.player - slot.at;
        // With x before z, atan2 measures from +z towards +x: a player straight along +x gives 90,
        // one along -z gives 180. A monster on the player's point has no direction and gets 0.
        slot.yaw = glm::length(to) > 1e-4f ? glm::degrees(std::atan2(to.x, to.y)) : 0;
      }
    }
  }
  return level;
}

// Separators nest from the outside in: "|" between areas, "%" between an area's fields, "#"
// between waves, ":" inside a wave, "&" between slots, "^" inside a slot and "*" inside a vector.
// A kill wave with monster 7 at (1, 2) of model 0, facing 180, reads
// "1:0.0:7^1.00*0.00*2.00^0.00*180.00*0.00".
std::string ContentString(const Level& level) {
  std::string content;
  for (size_t a = 0; a < level.areas.size(); ++a) {
    const Area& area = level.areas[a];
    // The area's position is the centre of its first rectangle alone, so the order of the floor
    // elements matters.
    const Rect& first = area.floor.front();
    std::string waves;
    for (size_t w = 0; w < area.waves.size(); ++w) {
      const Wave& wave = area.waves[w];
      std::string slots;
      for (size_t s = 0; s < wave.slots.size(); ++s) {
        const Slot& slot = wave.slots[s];
        slots += fmt::format("{}{}^{}^{}", s ? "&" : "", slot.monsterId, Vector(Level::World(area, slot.at)),
                             Vector({0, slot.yaw, 0}));
      }
      waves += fmt::format("{}{}:{:.1f}:{}", w ? "#" : "", wave.startType, wave.startTime, slots);
    }
    // An area without a gate writes zeros here, and the "False" before them tells the two cases
    // apart.
    const glm::vec3 gate = area.gate ? Level::World(area, *area.gate) : glm::vec3(0);
    content +=
        fmt::format("{}{}%{}%{}%{}%{}%{}%{}", a ? "|" : "", Vector(Level::World(area, (first.min + first.max) * 0.5f)),
                    Vector(Level::World(area, area.player)), Vector({0, area.playerYaw, 0}),
                    area.gate ? "True" : "False", Vector(gate), waves, area.SlotCount());
  }
  return content;
}

// The position in this list is the door's number wherever Floor stores one. It counts over the
// whole level, not per model: with doors in areas 0 and 2, door 1 leads out of area 2.
std::vector<int> DoorAreas(const Level& level) {
  std::vector<int> areas;
  for (size_t a = 0; a < level.areas.size(); ++a)
    if (level.areas[a].door) areas.push_back(int(a));
  return areas;
}

// The order matters: cells get their owners first, as placing doors reads them through At, and
// doors come before edges, which look them up in doorSides.
Floor::Floor(const Level& level, int model) {
  glm::vec2 low(INFINITY), high(-INFINITY);
  for (const Area& area : level.areas) {
    if (area.model != model) continue;
    for (const Rect& rect : area.floor) low = glm::min(low, rect.min), high = glm::max(high, rect.max);
  }
  // No area uses this model, so the bounds are still inverted; the grid stays empty and At answers
  // -1 everywhere.
  if (low.x > high.x) return;
  origin = low;
  // Rounds rather than truncates, since a quotient a hair under a whole number would lose a row of
  // cells.
  width = int(std::lround((high.x - low.x) / kCell));
  depth = int(std::lround((high.y - low.y) / kCell));
  cells.assign(size_t(width) * depth, -1);
  // Areas are laid in order and a taken cell is kept, so where rooms overlap the lower index owns
  // the floor.
  for (size_t a = 0; a < level.areas.size(); ++a) {
    const Area& area = level.areas[a];
    if (area.model != model) continue;
    for (const Rect& rect : area.floor) {
      // Half a cell inwards hits the centres of the first and last cells, clear of rounding at the
      // borders. A side from 0 to 2 with the origin at 0 gives cells 0 to 3; the bare maximum
      // would give 4, one too many.
      const glm::ivec2 from = CellOf(rect.min + kCell * 0.5f), to = CellOf(rect.max - kCell * 0.5f);
      for (int z = from.y; z <= to.y; ++z)
        for (int x = from.x; x <= to.x; ++x)
          if (cells[size_t(z) * width + x] < 0) cells[size_t(z) * width + x] = int(a);
    }
  }
  // A door is an opening two cells wide centred on its point, between its area and the next one.
  const std::vector<int> doors = DoorAreas(level);
  for (size_t d = 0; d < doors.size(); ++d) {
    const Area& area = level.areas[doors[d]];
    if (area.model != model) continue;
    // A corner of the grid, not a cell: corner n lies between cells n - 1 and n.
    const glm::ivec2 corner = glm::ivec2(glm::round((*area.door - origin) / kCell));
    const int from = doors[d], to = doors[d] + 1;
    bool placed = false;
    // Across a line of constant x (the door faces x) or of constant z.
    for (int axis = 0; axis < 2 && !placed; ++axis) {
      const glm::ivec2 along = axis == 0 ? glm::ivec2(0, 1) : glm::ivec2(1, 0);
      const glm::ivec2 across = axis == 0 ? glm::ivec2(1, 0) : glm::ivec2(0, 1);
      for (int sign : {1, -1}) {
        bool fits = true;
        for (int k : {-1, 0}) {
          // For corner (6, 3) and a door facing +x, the inside cells are (5, 2) and (5, 3) and the
          // outside ones (6, 2) and (6, 3). Facing the other way, the inside cells begin at the
          // corner itself.
          const glm::ivec2 inside = corner + along * k - (sign > 0 ? across : glm::ivec2(0));
          const glm::ivec2 outside = inside + across * sign;
          if (At(inside.x, inside.y) != from || At(outside.x, outside.y) != to) fits = false;
        }
        if (!fits) continue;
        for (int k : {-1, 0}) {
          const glm::ivec2 inside = corner + along * k - (sign > 0 ? across : glm::ivec2(0));
          const glm::ivec2 outside = inside + across * sign;
          const int outward = axis == 0 ? (sign > 0 ? 0 : 2) : (sign > 0 ? 1 : 3);
          doorSides[(inside.y * width + inside.x) * 4 + outward] = int(d);
          // The opening is stored from both cells, so that Open gives the same answer whichever
          // way it is crossed.
          doorSides[(outside.y * width + outside.x) * 4 + (outward + 2) % 4] = int(d);
        }
        placed = true;
        break;
      }
    }
    if (!placed)
      throw std::runtime_error(
          fmt::format("line {}: the door does not stand on the edge between its room and the next", area.line));
  }
  for (int z = 0; z < depth; ++z) {
    for (int x = 0; x < width; ++x) {
      const int owner = At(x, z);
      if (owner < 0) continue;
      for (int side = 0; side < 4; ++side) {
        const glm::ivec2 next = glm::ivec2(x, z) + kSides[side];
        const int other = At(next.x, next.y);
        if (other == owner) continue;
        // A side between two rooms is written once, from the room of the lower index.
        if (other >= 0 && other < owner) continue;
        const auto door = doorSides.find((z * width + x) * 4 + side);
        edges.push_back({{x, z}, side, other < 0, door != doorSides.end() ? door->second : -1});
      }
    }
  }
}

int Floor::At(int x, int z) const {
  // Callers probe neighbours past the border freely and rely on getting -1 for them.
  if (x < 0 || z < 0 || x >= width || z >= depth) return -1;
  return cells[size_t(z) * width + x];
}

// Floor, not truncation: a point 0.2 before the origin must fall in cell -1, where truncation
// would put it in cell 0.
glm::ivec2 Floor::CellOf(glm::vec2 at) const { return glm::ivec2(glm::floor((at - origin) / kCell)); }

glm::vec2 Floor::Centre(glm::ivec2 cell) const { return origin + (glm::vec2(cell) + 0.5f) * kCell; }

bool Floor::Open(glm::ivec2 cell, int side) const {
  const glm::ivec2 next = cell + kSides[side];
  const int owner = At(cell.x, cell.y), other = At(next.x, next.y);
  // Must stay ahead of the other tests: Reachable indexes its list with the neighbour only after
  // this has shown that it lies on the grid.
  if (other < 0) return false;
  return other == owner || doorSides.contains((cell.y * width + cell.x) * 4 + side);
}

// Searches breadth first, so nearer cells come earlier in the result, the start itself first. A
// start outside the rooms gives an empty list.
std::vector<glm::ivec2> Floor::Reachable(glm::ivec2 start) const {
  std::vector<glm::ivec2> found;
  if (At(start.x, start.y) < 0) return found;
  std::vector<bool> seen(cells.size(), false);
  std::deque<glm::ivec2> queue{start};
  seen[size_t(start.y) * width + start.x] = true;
  while (!queue.empty()) {
    const glm::ivec2 cell = queue.front();
    queue.pop_front();
    found.push_back(cell);
    for (int side = 0; side < 4; ++side) {
      const glm::ivec2 next = cell + kSides[side];
      if (!Open(cell, side) || seen[size_t(next.y) * width + next.x]) continue;
      // Marked when queued, not when taken out, so that a cell with several open neighbours is
      // queued once.
      seen[size_t(next.y) * width + next.x] = true;
      queue.push_back(next);
    }
  }
  return found;
}

// Gives the number of closed sides, 0 to 4. Door sides count as open, and a cell outside the rooms
// gives 0.
int Floor::WallSides(glm::ivec2 cell) const {
  int count = 0;
  for (int side = 0; side < 4; ++side) count += At(cell.x, cell.y) >= 0 && !Open(cell, side);
  return count;
}

}  // namespace zenth::levels
