/*
 * Reads the baked levels back and reports where they break the rules of the battle. CheckLevels
 * gathers what is known of the monster kinds once and hands it to CheckLevel for each level. That
 * parses the content string into areas, then tests their counts, the walkable ground, the boxes
 * and, on a Plan grid, whether walls and doors close each room. An exception there ends only that
 * level's check. CheckLevelTable goes the other way, from the level list to the records and the
 * monster and boss rows.
 */
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/nav/nav_mesh.h"
#include "game/battle/level/monster_data.h"
#include "game/data/tables.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// A level content string read again from the baked text, independently of the bake that wrote it.
struct Slot {
  // The monster's kind; 0 marks the boss slot.
  int id = 0;
  Vec3 at{0, 0, 0};
};
struct Area {
  Vec3 player{0, 0, 0};
  // Tells how the area is left. With a gate, the next area uses the next model of the scene;
  // without one, a door leads on within the same model, unless this is the last area.
  bool gate = false;
  Vec3 gateAt{0, 0, 0};
  std::vector<std::vector<Slot>> waves;
  // Has to equal the number of slots over all waves of the area.
  int killTarget = 0;
};

// Keeps empty pieces and returns at least one: "a||b" gives "a", "" and "b", and an empty text
// gives one empty piece. Callers may therefore read the first piece without a test.
std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

// Reads "1*0*2.5" as (1, 0, 2.5), and throws on any other count of parts or on a part that is not
// a number.
Vec3 ReadVector(const std::string& text) {
  const std::vector<std::string> xyz = Pieces(text, '*');
  if (xyz.size() != 3) throw ContentError("a vector has three numbers: " + text);
  Vec3 v{0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const std::optional<float> number = ParseNumber<float>(xyz[k]);
    if (!number) throw ContentError("not a number: " + xyz[k]);
    v[k] = *number;
  }
  return v;
}

int ReadInt(const std::string& text) {
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number) throw ContentError("not a whole number: " + text);
  return *number;
}

// The separators nest: '|' between areas, '%' between an area's fields, '#' between waves, ':'
// between a wave's fields, '&' between slots, '^' within a slot and '*' within a vector. The slot
// "3^1*0*2^0*90*0" is kind 3 at (1, 0, 2). An empty content throws, because its single empty piece
// has too few fields, so a returned list holds at least one area.
std::vector<Area> ReadContent(const std::string& content) {
  std::vector<Area> areas;
  for (const std::string& piece : Pieces(content, '|')) {
    const std::vector<std::string> fields = Pieces(piece, '%');
    // Only too few fields are refused; any beyond the seventh are ignored.
    if (fields.size() < 7) throw ContentError("an area has seven fields: " + piece);
    Area& area = areas.emplace_back();
    // Some fields are read without being kept, here and below, so that a malformed one still
    // throws.
    ReadVector(fields[0]);
    area.player = ReadVector(fields[1]);
    ReadVector(fields[2]);
    area.gate = fields[3] == "True";
    // The gate's text must match exactly, capitals included.
    if (!area.gate && fields[3] != "False") throw ContentError("an area's gate is True or False: " + fields[3]);
    area.gateAt = ReadVector(fields[4]);
    for (const std::string& wavePiece : Pieces(fields[5], '#')) {
      const std::vector<std::string> wave = Pieces(wavePiece, ':');
      if (wave.size() < 3) throw ContentError("a wave has three fields: " + wavePiece);
      ReadInt(wave[0]);
      if (!ParseNumber<float>(wave[1])) throw ContentError("a wave's time is a number: " + wave[1]);
      auto& slots = area.waves.emplace_back();
      for (const std::string& slotPiece : Pieces(wave[2], '&')) {
        const std::vector<std::string> slot = Pieces(slotPiece, '^');
        if (slot.size() < 3) throw ContentError("a monster slot has three fields: " + slotPiece);
        slots.push_back({ReadInt(slot[0]), ReadVector(slot[1])});
        ReadVector(slot[2]);
      }
    }
    area.killTarget = ReadInt(fields[6]);
  }
  return areas;
}

struct Block {
  // The size is the full extent, not half of it.
  Vec3 centre, size;
};

// Lenient where ReadVector is strict: an absent attribute, a short list or an unreadable word
// leaves zeros and does not throw.
Vec3 Words3(const XmlElement& element, std::string_view attribute) {
  const std::string text = element.Get(attribute, "0 0 0");
  const std::vector<std::string_view> words = Words(text);
  Vec3 v{0, 0, 0};
  for (size_t k = 0; k < 3 && k < words.size(); ++k) v[int(k)] = ParseNumber<float>(words[k]).value_or(0);
  return v;
}

// Looks at direct children only and returns the first match or null. The pointer leads into the
// given element's tree, so that tree must outlive it.
const XmlElement* Child(const XmlElement& element, std::string_view name) {
  for (const XmlElement& child : element.children)
    if (child.Get("name") == name) return &child;
  return nullptr;
}

/// The floor seen from above on a fine grid, with the colliders as walls: what a body can reach from a point.
class Plan {
 public:
  // The side of one grid cell, in world units.
  static constexpr float kStep = 0.05f;

  // The grid covers 20 units to each side of `around`, which is 800 by 800 cells. A room that
  // reaches further than that from its start runs into the edge and counts as open.
  Plan(const std::vector<Block>& walls, Vec3 around) {
    // Plan vectors carry the world's z in their y.
    low = Vec2(around.x, around.z) - Vec2(20, 20);
    size = int(40 / kStep);
    blocked.assign(size_t(size) * size, false);
    for (const Block& block : walls) Close(block);
  }

  // Blocks every cell that the rectangle touches, so even a very thin wall leaves no gap. Measured
  // from the grid's corner, a wall from 1.02 to 1.08 takes cells 20 and 21.
  void Close(const Block& block) {
    const Vec2 from = Vec2(block.centre.x, block.centre.z) - Vec2(block.size.x, block.size.z) * 0.5f;
    const Vec2 to = from + Vec2(block.size.x, block.size.z);
    // The indices can fall outside the grid for walls that are far off, hence the bounds test
    // before each write.
    for (int z = Index(from.y, 1); z <= Index(to.y, 1); ++z)
      for (int x = Index(from.x, 0); x <= Index(to.x, 0); ++x)
        if (x >= 0 && z >= 0 && x < size && z < size) blocked[size_t(z) * size + x] = true;
  }

  /// The cells reached from `start`, or none when the fill runs out to the edge of the plan (the walls are open).
  std::optional<std::vector<Vec2>> Fill(Vec3 start) const {
    // The start must lie within the grid, as its cell is marked without a bounds test. The callers
    // pass the point that the plan was centred on.
    const int sx = Index(start.x, 0), sz = Index(start.z, 1);
    std::vector<bool> seen(blocked.size(), false);
    std::deque<std::pair<int, int>> queue{{sx, sz}};
    std::vector<Vec2> reached;
    seen[size_t(sz) * size + sx] = true;
    while (!queue.empty()) {
      const auto [x, z] = queue.front();
      queue.pop_front();
      // The world position of the cell's centre, hence the added half.
      reached.push_back(low + (Vec2(float(x), float(z)) + 0.5f) * kStep);
      // Only the four straight neighbours, so the fill cannot slip diagonally between two wall
      // cells that touch at a corner.
      for (const auto& [dx, dz] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, nz = z + dz;
        if (nx < 0 || nz < 0 || nx >= size || nz >= size) return std::nullopt;
        const size_t at = size_t(nz) * size + nx;
        if (seen[at] || blocked[at]) continue;
        // Marked when queued and not when taken out, so that no cell enters the queue twice.
        seen[at] = true;
        queue.push_back({nx, nz});
      }
    }
    return reached;
  }

 private:
  // Rounds down and does not cut toward zero: an offset of -0.02 gives cell -1, which is skipped,
  // where a plain cast would give 0 and block a cell inside the grid.
  int Index(float value, int axis) const { return int(std::floor((value - low[axis]) / kStep)); }

  Vec2 low{0, 0};
  int size = 0;
  std::vector<bool> blocked;
};

std::vector<Block> Colliders(const XmlElement& parent) {
  std::vector<Block> blocks;
  for (const XmlElement& child : parent.children) {
    if (child.Get("component") != "BoxCollider") continue;
    // The centre is the node's position plus the collider's own offset; rotation is not applied.
    blocks.push_back({Words3(child, "pos") + Words3(child, "center"), Words3(child, "size")});
  }
  return blocks;
}

/// The colliders of a door: on the nodes below it, placed by the door.
std::vector<Block> Colliders(const XmlElement& door, bool) {
  // The unnamed bool has no meaning beyond selecting this overload. The centres are relative to
  // the door, and the caller moves them into place.
  std::vector<Block> blocks;
  for (const XmlElement& part : door.children) {
    if (part.Get("component") != "BoxCollider") continue;
    blocks.push_back({Words3(part, "center"), Words3(part, "size")});
  }
  return blocks;
}

std::string Lower(std::string text) {
  // The cast matters because std::tolower is undefined for negative values, which a plain char may
  // hold.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

/// Every baked level keeps the rules that the battle code relies on without checking them.
void CheckLevel(const std::string& name, const std::map<int, float>& follow, const std::set<int>& guides) {
  // "Levels/Level1111" leaves "1111", which also names the scene to load further down.
  const std::string id = name.substr(std::string("Levels/Level").size());
  const XmlElement record = XmlElement::Load(name + ".xml");
  const std::vector<Area> areas = ReadContent(record.Require("content"));
  const int levelId = ParseNumber<int>(id).value_or(0);
  const bool oneArea = levelId >= 3000;
  const std::string where = name + ".xml";
  auto fault = [&](const std::string& what) { Log::Fault(where, what); };

  if (oneArea && areas.size() != 1) fault("a challenge or arena level has one area");
  if (oneArea && record.Get("fit") == "True") fault("a challenge or arena level shows no fusion");
  int bosses = 0;
  for (size_t a = 0; a < areas.size(); ++a) {
    const Area& area = areas[a];
    int slots = 0;
    for (size_t w = 0; w < area.waves.size(); ++w) {
      slots += int(area.waves[w].size());
      for (const Slot& slot : area.waves[w]) {
        if (slot.id != 0) continue;
        ++bosses;
        // The boss belongs in the first wave of the last area. The indices count from 0, and the
        // messages from 1.
        if (a + 1 != areas.size() || w != 0) fault(fmt::format("the boss stands in area {} wave {}", a + 1, w + 1));
      }
    }
    if (area.killTarget < 1) fault(fmt::format("area {} has a kill target of {}", a + 1, area.killTarget));
    if (area.killTarget != slots)
      fault(fmt::format("area {} has a kill target of {} for {} slots", a + 1, area.killTarget, slots));
  }
  if (bosses != 1) fault(fmt::format("a level has one boss slot, not {}", bosses));
  if (levelId == 1111) {
    // Taking the front is sound because ReadContent never returns an empty list.
    const bool guided = std::ranges::any_of(areas.front().waves, [&](const auto& wave) {
      return std::ranges::any_of(wave, [&](const Slot& slot) { return guides.contains(slot.id); });
    });
    if (!guided) fault("the first level has guide points in its first area");
    // The size test comes first, so the second and third areas are read only when they exist.
    if (areas.size() != 4 || areas[1].waves.size() < 2 || areas[2].waves.size() < 2)
      fault("the first level has four areas, with two or more waves in the second and third");
  }
  const bool fusion = levelId == 1111 || levelId == 1114 || levelId == 1116 || levelId == 1118;
  if (fusion && record.Get("fit") != "True") fault("this level shows the fusion");

  // Ground: every point on it and reachable from where its area starts.
  const std::optional<std::string> bytes = Assets::Read(name + ".nav");
  // Without the ground, the tests of reach, boxes, doors and walls that follow are all left out
  // for this level.
  if (!bytes) return fault("no walkable ground " + name + ".nav");
  const NavMesh nav = NavMesh::Load(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  auto onGround = [&](Vec3 point, const std::string& what, Vec3 from) {
    // Looks for ground in a small box round the point, then allows a sideways gap of 0.08: a point
    // 0.05 off the ground passes, one 0.1 off does not. The point found, not the given one, is the
    // goal of the path.
    const std::optional<Vec3> ground = nav.NearestPoint(point, {0.2f, 0.3f, 0.2f});
    if (!ground || Flat(*ground, point) > 0.08f) return fault(what + " does not stand on walkable ground");
    const NavPath path = nav.FindPath(from, *ground);
    if (!path.complete) fault(what + " cannot be reached from where its area starts");
  };

  // Walls, from the scene: each area model's colliders, and the doors'.
  const XmlElement scene = XmlElement::Load("Scenes/Scene" + id + ".xml");
  const XmlElement* models = Child(scene, "ModelManager");
  const XmlElement* doorManager = Child(scene, "DoorManager");
  // A scene without a door container is taken as having no doors, which the count at the end still
  // compares with the areas.
  const XmlElement* doorContainer = doorManager ? Child(*doorManager, "DoorContainer") : nullptr;
  if (!models) return fault("the scene has no ModelManager");
  std::vector<Vec3> doors;
  std::vector<Block> doorBlocks;
  if (doorContainer) {
    for (size_t d = 0; d < doorContainer->children.size(); ++d) {
      const XmlElement& door = doorContainer->children[d];
      // Doors are used by position, so each name has to carry its own index.
      if (door.Get("name") != fmt::format("cj_door{}", d)) fault("doors are named cj_door0, cj_door1, ...");
      doors.push_back(Words3(door, "pos"));
      for (Block block : Colliders(door, true)) {
        // The door's collider turns with the door.
        const float yaw = Words3(door, "rot").y;
        // Only quarter turns matter to an upright rectangle. A yaw of 90 or 270 leaves 90 and
        // swaps width and depth; 180 leaves 0 and keeps them.
        if (std::abs(std::fmod(yaw, 180.f)) > 45) std::swap(block.size.x, block.size.z);
        block.centre = doors.back() + Vec3(0, block.centre.y, 0);
        doorBlocks.push_back(block);
      }
    }
  }

  // Boxes stand clear of everything that spawns or is walked to, so that none starts inside one.
  std::vector<Vec3> boxes;
  // Both nodes are optional; without them the list stays empty and every point is clear.
  if (const XmlElement* manager = Child(scene, "BoxManager"))
    if (const XmlElement* container = Child(*manager, "BoxContainer"))
      for (const XmlElement& box : container->children) boxes.push_back(Words3(box, "pos"));
  auto clear = [&](Vec3 point, const std::string& what) {
    for (const Vec3& box : boxes)
      if (Flat(box, point) < 0.3f) fault(fmt::format("{} stands in the box at {:.2f} {:.2f}", what, box.x, box.z));
  };
  for (size_t a = 0; a < areas.size(); ++a) {
    clear(areas[a].player, fmt::format("area {}'s start", a + 1));
    if (areas[a].gate) clear(areas[a].gateAt, fmt::format("area {}'s gate", a + 1));
    for (const auto& wave : areas[a].waves)
      for (const Slot& slot : wave) clear(slot.at, fmt::format("area {}'s monster {}", a + 1, slot.id));
  }
  for (size_t d = 0; d < doors.size(); ++d) clear(doors[d], fmt::format("door {}", d));

  // The two counters advance on different exits: a door uses up a door, a gate moves on to the
  // next model. With three areas that end in a door, a gate and nothing, the models are Area1,
  // Area1 and Area2.
  int model = 0, nextDoor = 0;
  for (size_t a = 0; a < areas.size(); ++a) {
    const Area& area = areas[a];
    const std::string label = fmt::format("area {}", a + 1);
    // The start is also the origin here, so this mainly tests that it stands on ground.
    onGround(area.player, label + "'s start", area.player);
    for (size_t w = 0; w < area.waves.size(); ++w)
      for (const Slot& slot : area.waves[w])
        onGround(slot.at, fmt::format("{} wave {} slot of {}", label, w + 1, slot.id), area.player);
    if (area.gate) onGround(area.gateAt, label + "'s gate", area.player);
    // The last area opens no door even when it has no gate.
    const bool hasDoor = !area.gate && a + 1 < areas.size();
    if (hasDoor) {
      if (nextDoor >= int(doors.size())) {
        fault(label + " opens a door that the scene lacks");
      } else {
        onGround(doors[nextDoor], fmt::format("door {}", nextDoor), area.player);
      }
    }

    const XmlElement* areaModel = Child(*models, fmt::format("Area{}", model + 1));
    const XmlElement* walls = areaModel ? Child(*areaModel, "Walls") : nullptr;
    if (!walls) {
      fault(fmt::format("the scene has no Area{}/Walls", model + 1));
    } else {
      // With its doors closed, the area is a room of its own: closed, and small enough for its monsters to see across.
      Plan closed(Colliders(*walls), area.player);
      // Every door of the scene is shut, not only this area's own, so the fill is also kept from
      // going back through the door behind.
      for (const Block& door : doorBlocks) closed.Close(door);
      const std::optional<std::vector<Vec2>> room = closed.Fill(area.player);
      if (!room) {
        fault(label + "'s walls are open: a body walks out of the level");
      } else {
        for (const auto& wave : area.waves) {
          for (const Slot& slot : wave) {
            const auto range = follow.find(slot.id);
            // Kinds whose range is not known are passed over.
            if (range == follow.end()) continue;
            // Measured from the monster's slot to the centre of each reachable cell. With a range
            // of 8, a cell 8.3 away is a fault.
            float farthest = 0;
            for (const Vec2& cell : *room)
              farthest = std::max(farthest, glm::length(cell - Vec2(slot.at.x, slot.at.z)));
            if (farthest > range->second)
              fault(fmt::format("{}: monster {} notices the player at {} but the room reaches {:.1f} away", label,
                                slot.id, range->second, farthest));
          }
        }
        if (hasDoor && a + 1 < areas.size()) {
          const Vec3 next = areas[a + 1].player;
          const Vec2 flatNext(next.x, next.z);
          // A cell's centre is at most about 0.035 from any point in the cell, so one step of 0.05
          // is enough to notice that the next start was reached.
          if (std::ranges::any_of(*room, [&](const Vec2& cell) { return glm::length(cell - flatNext) < Plan::kStep; }))
            fault(label + "'s door does not close the way to the next area");
        }
      }
      // With every door open, the model is still closed.
      Plan open(Colliders(*walls), area.player);
      // This fill passes through the doorways into every room that shares the model, so it tests
      // the outer walls that the closed fill did not reach.
      if (!open.Fill(area.player)) fault(label + ": with the doors open, a body walks out of the level");
    }
    // Moved on only after the area's own tests, which still need the index of its door.
    if (hasDoor) ++nextDoor;
    if (area.gate) ++model;
  }
  // By now this is the number of doors that the areas open, so a spare door is reported as well as
  // a lacking one.
  if (nextDoor != int(doors.size()))
    fault(fmt::format("the scene has {} doors for {} areas that open one", doors.size(), nextDoor));
}

/// A column of a baked table by row id, when the table is there; cells split plainly at commas outside quotes.
std::map<int, std::string> TableColumn(const std::string& table, const std::string& column) {
  std::map<int, std::string> cells;
  const std::optional<std::string> text = Assets::Read("Data/CSV/" + table + ".csv");
  // An absent table and an absent column both give an empty map, so callers treat either as
  // nothing known.
  if (!text) return cells;
  // Quotes switch the comma rule off and on and are themselves dropped: 1,"a,b",c becomes 1, then
  // a,b, then c. Carriage returns are dropped so that the last column compares cleanly.
  auto split = [](const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
      if (c == '"')
        quoted = !quoted;
      else if (c == ',' && !quoted)
        fields.emplace_back();
      else if (c != '\r')
        fields.back() += c;
    }
    return fields;
  };
  const std::vector<std::string> lines = Pieces(*text, '\n');
  if (lines.empty()) return cells;
  const std::vector<std::string> header = split(lines[0]);
  const auto at = std::ranges::find(header, column);
  if (at == header.end()) return cells;
  const size_t index = size_t(at - header.begin());
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = split(lines[i]);
    // The first field always exists, even for a blank line. Rows whose id is not a whole number
    // are skipped, and of two rows with one id the later wins.
    const std::optional<int> id = ParseNumber<int>(fields[0]);
    if (id && index < fields.size()) cells[*id] = fields[index];
  }
  return cells;
}

void CheckLevels() {
  // How far each kind notices the player, and which kinds are guide points: from the monster table, or from the
  // levels' own list of kinds where the table is not there.
  std::map<int, float> follow;
  std::set<int> guides;
  for (const auto& [id, range] : TableColumn("MonsterData", "FollowRange"))
    follow[id] = ParseNumber<float>(range).value_or(0);
  for (const auto& [id, prefab] : TableColumn("MonsterData", "PrefabName"))
    if (prefab == "GuidePoint") guides.insert(id);
  // Used only when the table gave no ranges at all; the two sources are not mixed otherwise.
  if (follow.empty() && Assets::Find("Levels/MonsterKinds.xml")) {
    for (const XmlElement& kind : XmlElement::Load("Levels/MonsterKinds.xml").children) {
      const int id = ParseNumber<int>(kind.Get("id")).value_or(0);
      follow[id] = ParseNumber<float>(kind.Get("follow")).value_or(0);
      if (kind.Get("guide") == "true") guides.insert(id);
    }
  }
  const std::map<int, std::string> fits = TableColumn("UILevelData", "IsShowFit");
  for (const std::string& name : Assets::List("Levels", ".xml")) {
    // The folder also holds records that are not levels, such as MonsterKinds.
    if (!name.starts_with("Levels/Level")) continue;
    const int id = ParseNumber<int>(name.substr(std::string("Levels/Level").size())).value_or(0);
    if (const auto fit = fits.find(id); fit != fits.end()) {
      const std::string wanted = XmlElement::Load(name + ".xml").Get("fit");
      // Compared without regard to case, so "TRUE" in the table agrees with "True" in the record.
      if (Lower(fit->second) != Lower(wanted))
        Log::Fault(name, fmt::format("UILevelData says IsShowFit {} where the level's description says {}",
                                     fit->second, wanted));
    }
    try {
      CheckLevel(name, follow, guides);
    } catch (const std::exception& error) {
      Log::Fault(name, error.what());
    }
  }
}

/// Every level that the level list offers has its row in the level table, and the row says what the scene's
/// description says: the table is baked from the same description, so that they cannot disagree.
void CheckLevelTable() {
  // Both tables are needed; without either one the check ends with nothing reported.
  if (!Assets::Find("Data/CSV/LevelData.csv") || !Assets::Find("Data/CSV/UILevelData.csv")) return;
  const LevelData& table = LevelData::Instance();
  for (const std::string& text : UILevelData::Instance().GetIDList()) {
    const int id = ParseNumber<int>(text).value_or(0);
    // The difficulties of a story level play one scene.
    const int scene = id / 1000 == 1 ? id - (id / 100 % 10 - 1) * 100 : id;
    const std::string where = fmt::format("Data/CSV/LevelData.csv: level {}", id);
    // One try for each level, so that a row that throws does not stop the rest of the list.
    try {
      const int row = table.GetId(id);
      const std::optional<std::string> record = Assets::Read(fmt::format("Levels/Level{}.xml", scene));
      if (!record) {
        Log::Fault(where, fmt::format("no scene Scene{} for it", scene));
        continue;
      }
      const XmlElement level = XmlElement::Parse(*record, fmt::format("Levels/Level{}.xml", scene));
      if (table.GetLevelContent(row) != level.Require("content"))
        Log::Fault(where, "the content differs from its scene's description");
      if (EnumName(table.GetSceneType(row)) != level.Require("look"))
        Log::Fault(where, "the look differs from its scene's description");
      // Its monsters' strength and its enemy mecha.
      if (LevelMonsterData::Instance().GetProperty("Hp", id).empty())
        Log::Fault(where, "LevelMonsterData has no row for it");
      if (LevelBossData::Instance().GetActorId(id) <= 0) Log::Fault(where, "LevelBossData names no mecha for it");
    } catch (const std::exception& error) {
      Log::Fault(where, error.what());
    }
  }
  // The boss challenge screen shows each challenge's boss from its own row.
  for (const std::string& id : ChallengeLevelData::Instance().GetIDList()) {
    const std::string boss = ChallengeLevelData::Instance().GetLevelBossId(id);
    if (LevelBossData::Instance().GetActorId(std::string_view(boss)).empty())
      Log::Fault("Data/CSV/ChallengeLevelData.csv", fmt::format("challenge {}: LevelBossData has no row {}", id, boss));
  }
}

const Check levels("levels", CheckLevels);
const Check levelTable("level table", CheckLevelTable);

}  // namespace
}  // namespace zenth::bake
