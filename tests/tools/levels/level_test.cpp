#include <gtest/gtest.h>

#include <set>

#include "tools/bake/steps/levels/kit/level.h"
#include "tools/bake/steps/levels/kit/scenery.h"

namespace zenth::levels {
namespace {

const std::map<std::string, MonsterKind> kKinds = {{"imp", {101, "xiaoguai6", 7, false}},
                                                   {"guide", {901, "GuidePoint", 7, true}}};

/// Two rooms joined by a door, then a gate into a third room in a model of its own.
constexpr const char* kLevel = R"(<level id="1999" look="Blue" name="test" fit="true">
  <area player="1 0.5">
    <floor at="0 0" size="2 2"/>
    <wave start="kill"><guide at="1 1.5"/></wave>
    <door at="1 2"/>
  </area>
  <area player="1 2.5">
    <floor at="0 2" size="2 2"/>
    <wave start="time" after="5"><monster kind="imp" at="1 3" count="2"/></wave>
    <wave start="kill"><monster kind="imp" at="0.5 3.5"/></wave>
    <gate at="1.5 3.5"/>
  </area>
  <area player="1 0.5">
    <floor at="0 0" size="2 2"/>
    <wave start="kill"><boss at="1 1.5"/></wave>
  </area>
</level>)";

TEST(LevelTest, ContentStringHoldsAreasWavesAndSlotsInWorldPlaces) {
  const Level level = ReadLevel(kLevel, kKinds);
  ASSERT_EQ(level.areas.size(), 3u);
  EXPECT_EQ(level.ModelCount(), 2);
  const std::string content = ContentString(level);
  EXPECT_EQ(
      content.substr(0, content.find('|')),
      "1.00*0.00*1.00%1.00*0.00*0.50%0.00*0.00*0.00%False%0.00*0.00*0.00%1:0.0:901^1.00*0.00*1.50^0.00*180.00*0.00%1");
  // The second area: a timed wave of two and a wave of one, a gate, a kill target of three.
  const std::string second = content.substr(content.find('|') + 1);
  EXPECT_NE(second.find("%True%1.50*0.00*3.50%0:5.0:101^"), std::string::npos);
  EXPECT_EQ(second.substr(second.find('|') - 2, 2), "%3");
  // The boss's room lies in the next area model, far along x.
  EXPECT_NE(content.find(fmt::format("0^{:.2f}*0.00*1.50", 1 + kModelSpacing)), std::string::npos);
}

TEST(LevelTest, DoorsAloneJoinRoomsAndWallsCloseThem) {
  const Level level = ReadLevel(kLevel, kKinds);
  const Floor floor(level, 0);
  const glm::ivec2 first = floor.CellOf({1, 0.5f});
  // Both rooms, 16 cells each: the door joins them.
  EXPECT_EQ(floor.Reachable(first).size(), 32u);
  int doorSides = 0, outer = 0, inner = 0;
  for (const Floor::Edge& edge : floor.Edges()) {
    if (edge.door >= 0)
      ++doorSides;
    else if (edge.outer)
      ++outer;
    else
      ++inner;
  }
  EXPECT_EQ(doorSides, 2);
  EXPECT_EQ(outer, 24);  // the outline of a 2 x 4 block of cells of half a unit
  EXPECT_EQ(inner, 2);   // the shared edge of four cells less the door
}

TEST(LevelTest, DescriptionsThatCannotPlayFail) {
  struct Case {
    const char* what;
    std::string from, to;
  };
  const Case cases[] = {
      {"an area leads nowhere", R"(<door at="1 2"/>)", ""},
      {"the last area has a door", R"(<wave start="kill"><boss at="1 1.5"/></wave>)",
       R"(<wave start="kill"><boss at="1 1.5"/></wave><door at="1 2"/>)"},
      {"an unknown kind", R"(kind="imp" at="0.5 3.5")", R"(kind="ghost" at="0.5 3.5")"},
      {"a door off the shared edge", R"(<door at="1 2"/>)", R"(<door at="1 1"/>)"},
      {"a floor off the grid", R"(<floor at="0 2" size="2 2"/>)", R"(<floor at="0 2.2" size="2 2"/>)"},
      {"an empty wave", R"(<wave start="kill"><monster kind="imp" at="0.5 3.5"/></wave>)", R"(<wave start="kill"/>)"},
  };
  for (const Case& c : cases) {
    std::string text = kLevel;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    EXPECT_THROW(
        {
          const Level level = ReadLevel(text, kKinds);
          for (int model = 0; model < level.ModelCount(); ++model) Floor(level, model);
        },
        std::runtime_error)
        << c.what;
  }
}

}  // namespace
}  // namespace zenth::levels

namespace zenth::levels {
namespace {

/// A kit of one small box a piece: enough to lay out a level.
std::string TinyKit() {
  std::string text = R"(<figure name="Test" kind="world" unit="0.01"><palette main="#808080" glow="#00FFFF"/>)";
  for (const char* piece : {"tile", "tile2", "tile3", "mark", "wall", "inner", "post", "prop1", "ground", "far1",
                            "low1", "base", "door", "box"})
    text += fmt::format(R"(<joint name="{}"><box size="10 10 10"/></joint>)", piece);
  return text + "</figure>";
}

TEST(SceneryTest, BlocksStandOnEveryWallAndLeaveTheDoorsOpen) {
  const Level level = ReadLevel(kLevel, kKinds);
  const Kit kit(TinyKit());
  const Scenery scenery = BuildScenery(level, 0, kit);
  const Floor floor(level, 0);
  const glm::ivec2 sides[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  auto blocked = [&](glm::vec2 point) {
    return std::ranges::any_of(scenery.blocks, [&](const Scenery::Block& block) {
      return std::abs(point.x - block.centre.x) <= block.size.x / 2 &&
             std::abs(point.y - block.centre.z) <= block.size.z / 2;
    });
  };
  for (const Floor::Edge& edge : floor.Edges()) {
    const glm::vec2 middle = floor.Centre(edge.cell) + glm::vec2(sides[edge.side]) * (kCell * 0.5f);
    EXPECT_EQ(blocked(middle), edge.door < 0)
        << "the side " << edge.side << " of cell " << edge.cell.x << "," << edge.cell.y;
  }
  // The walkable ground: two triangles a cell.
  EXPECT_EQ(scenery.ground.size(), 32u * 6);
}

/// A kit whose floor cell has a seam, a bevelled plate and a stud, and whose wall is a bevelled block with a bracket.
std::string ShapedKit() {
  std::string text = R"(<figure name="Test" kind="world" unit="0.01"><palette main="#808080" glow="#00FFFF"/>)";
  text += R"(<joint name="tile"><box size="50 6 50" bevel="0" colour="main" at="0 -3.4 0"/>
    <box size="47 4 47" bevel="0.8" colour="main" at="0 -2 0"/><box size="3 0.8 3" bevel="0" colour="main" at="19 0.2 19"/>
    </joint>)";
  for (const char* piece : {"wall", "inner"})
    text += fmt::format(R"(<joint name="{}"><box size="50 34 20" bevel="2" colour="main" at="0 17 -10"/>
      <box size="4 28 2" bevel="0" colour="main" at="-10 14 0.4"/></joint>)",
                        piece);
  for (const char* piece : {"post", "prop1", "ground", "far1", "low1", "base", "door", "box"})
    text += fmt::format(R"(<joint name="{}"><box size="10 10 10"/></joint>)", piece);
  return text + "</figure>";
}

float Area(const figures::Mesh::Triangle& triangle) {
  const glm::vec3* c = triangle.corners;
  return glm::length(glm::cross(c[1] - c[0], c[2] - c[0])) * 0.5f;
}

TEST(SceneryTest, FloorCellsShowTheirTopsAndWallsMeetAlongTheirRuns) {
  const Level level = ReadLevel(kLevel, kKinds);
  const Scenery scenery = BuildScenery(level, 0, Kit(ShapedKit()));
  const Floor floor(level, 0);
  int cells = 0, walls = 0;
  for (int z = 0; z < floor.Depth(); ++z)
    for (int x = 0; x < floor.Width(); ++x) cells += floor.At(x, z) >= 0;
  for (const Floor::Edge& edge : floor.Edges()) walls += edge.door < 0;

  // The floor keeps its plate and the seam between plates; the sides of its steps and the stud go.
  float plates = 0, seams = 0;
  for (const figures::Mesh::Triangle& triangle : scenery.floor.triangles) {
    EXPECT_GT(figures::Mesh::Normal(triangle).y, 0.99f);
    (triangle.corners[0].y > -0.002f ? plates : seams) += Area(triangle);
  }
  EXPECT_NEAR(plates, float(cells) * 0.454f * 0.454f, 1e-3f);
  EXPECT_NEAR(seams, float(cells) * kCell * kCell, 1e-3f);
  // Listed from the top down, so that a plate hides the seam under it before the seam is shaded.
  const auto top = [](const figures::Mesh::Triangle& triangle) {
    return std::max({triangle.corners[0].y, triangle.corners[1].y, triangle.corners[2].y});
  };
  EXPECT_TRUE(std::ranges::is_sorted(scenery.floor.triangles, std::greater<>(), top));
  EXPECT_TRUE(std::ranges::is_sorted(scenery.beyond.triangles, std::greater<>(), top));

  // The top of the walls runs on from cell to cell with no gap at their joints, drawn once a run.
  float tops = 0;
  int topTriangles = 0;
  for (const figures::Mesh::Triangle& triangle : scenery.walls.triangles) {
    if (figures::Mesh::Normal(triangle).y < 0.99f || std::abs(triangle.corners[0].y - 0.34f) > 1e-4f) continue;
    tops += Area(triangle);
    ++topTriangles;
  }
  EXPECT_NEAR(tops, float(walls) * kCell * 0.16f, 1e-3f);
  EXPECT_LT(topTriangles, walls);
}

}  // namespace
}  // namespace zenth::levels

namespace zenth::levels {
namespace {

float Luma(glm::vec3 colour) { return 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b; }

/// One triangle facing `normal` (up or sideways), of the colour given.
figures::Mesh::Triangle Facing(glm::vec3 normal, glm::vec3 colour, bool glows = false) {
  const glm::vec3 side = std::abs(normal.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  const glm::vec3 other = glm::cross(normal, side);
  figures::Mesh::Triangle triangle;
  triangle.corners[0] = glm::vec3(0);
  triangle.corners[1] = side;
  triangle.corners[2] = other;
  if (glm::dot(figures::Mesh::Normal(triangle), normal) < 0) std::swap(triangle.corners[1], triangle.corners[2]);
  triangle.colour = colour;
  triangle.glows = glows;
  return triangle;
}

TEST(SceneryTest, BakedLightKeepsWallsTurnedFromTheKeyOutOfTheDark) {
  // The dock's light: a key from above and behind, a navy fill. Its bulkheads are dark blue-grey.
  Light light;
  light.toLight = glm::normalize(glm::vec3(-0.38f, 0.74f, -0.55f));
  light.key = glm::vec3(0.85f, 0.93f, 1) * 1.2f;
  light.sky = glm::vec3(0.31f, 0.5f, 0.77f) * 0.55f;
  light.ground = glm::vec3(0.08f, 0.11f, 0.2f) * 0.55f;
  const glm::vec3 bulkhead(0.15f, 0.2f, 0.29f), glow(0.27f, 0.9f, 1);
  Scenery scenery;
  scenery.walls.triangles = {Facing({0, 0, 1}, bulkhead), Facing({0, 0, -1}, bulkhead)};
  scenery.floor.triangles = {Facing({0, 1, 0}, bulkhead), Facing({0, 1, 0}, glow, true)};
  BakeLight(scenery, light);
  const glm::vec3 away = scenery.walls.triangles[0].colour, toward = scenery.walls.triangles[1].colour;
  // The face the key misses still reads as a wall, not a black band across the top of the picture.
  EXPECT_GT(Luma(away), 0.08f);
  EXPECT_GT(Luma(toward), Luma(away) + 0.05f);
  EXPECT_GT(Luma(scenery.floor.triangles[0].colour), Luma(bulkhead));
  EXPECT_EQ(scenery.floor.triangles[1].colour, glow);
}

TEST(SceneryTest, LevelsOfOneLookPaintTheirRoomsApart) {
  std::string kit = TinyKit();
  kit.insert(kit.size() - std::string("</figure>").size(),
             R"(<joint name="emblem"><box size="60 1 60" colour="glow" at="0 1 0"/></joint>)"
             R"(<joint name="emblem2"><box size="60 1 20" colour="main" at="0 1 0"/></joint>)");
  std::vector<std::vector<figures::Mesh::Triangle>> emblems;
  for (const char* id : {"1111", "1112"}) {
    std::string text = R"(<level id="ID" look="Blue" name="test" fit="true"><area player="1 0.5">
      <floor at="0 0" size="4 4"/><wave start="kill"><guide at="1 1.5"/></wave></area></level>)";
    text.replace(text.find("ID"), 2, id);
    const Scenery scenery = BuildScenery(ReadLevel(text, kKinds), 0, Kit(kit));
    auto& painted = emblems.emplace_back();
    for (const figures::Mesh::Triangle& triangle : scenery.floor.triangles)
      if (triangle.corners[0].y > 0.005f) painted.push_back(triangle);
    EXPECT_FALSE(painted.empty()) << id;
  }
  EXPECT_NE(emblems[0].size(), emblems[1].size());
}

TEST(SceneryTest, PropsStandAgainstTheWallsBehindTheFightClearOfDoorsAndSpawns) {
  // A long room with a door in its +z wall to a second room, a monster by its -x wall and the player by its +x
  // wall. Each piece is one box: 0.14 deep into the room, on the wall's top, or in a corner's first 0.15.
  std::string kit = TinyKit();
  kit.insert(kit.size() - std::string("</figure>").size(),
             R"(<joint name="stand1"><box size="40 30 14" at="0 15 7"/></joint>)"
             R"(<joint name="corner1"><box size="10 30 10" at="10 15 10"/></joint>)"
             R"(<joint name="top1"><box size="10 20 10" at="0 60 -10"/></joint>)"
             R"(<joint name="ledge1"><box size="40 4 10" at="0 42 -10"/></joint>)");
  const Level level = ReadLevel(R"(<level id="1999" look="Blue" name="test" fit="true">
    <area player="5.6 1"><floor at="0 0" size="6 3"/>
      <wave start="kill"><monster kind="imp" at="0.3 1.5"/></wave><door at="3 3"/></area>
    <area player="3 3.5"><floor at="2 3" size="2 2"/><wave start="kill"><boss at="3 4"/></wave></area>
  </level>)",
                                kKinds);
  const Scenery scenery = BuildScenery(level, 0, Kit(kit));
  const Floor floor(level, 0);
  std::set<std::pair<int, int>> doorCells;
  for (const Floor::Edge& edge : floor.Edges())
    if (edge.door >= 0) doorCells.insert({edge.cell.x, edge.cell.y});
  const glm::vec2 origin = floor.Centre({0, 0}) - kCell * 0.5f;

  int inRooms = 0, onTops = 0, onCameraSide = 0;
  for (const figures::Mesh::Triangle& triangle : scenery.dressing.triangles) {
    const glm::vec3 centre = (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) / 3.0f;
    const glm::ivec2 cell = floor.CellOf({centre.x, centre.z});
    if (floor.At(cell.x, cell.y) < 0) {
      // On a wall's top: ledges low over the walls on the camera's side (the rooms' +x and -z edges), tall tops on
      // the others.
      if (centre.y < 0.35f) continue;
      ++onTops;
      const glm::vec2 at = glm::vec2(centre.x, centre.z) - origin;
      const bool cameraSide = at.x > 6 || at.y < 0 || (at.x > 4 && at.x < 4.3f && at.y > 3.3f);
      onCameraSide += cameraSide;
      EXPECT_EQ(cameraSide, centre.y < 0.45f) << centre.x << " " << centre.z << " " << centre.y;
      continue;
    }
    ++inRooms;
    // Within the band the walls' colliders keep, along a wall on the cell's +z or -x side.
    const glm::vec2 low = origin + glm::vec2(cell) * kCell, high = low + kCell;
    for (const glm::vec3& c : triangle.corners) {
      const bool behind = (high.y - c.z <= 0.151f && floor.At(cell.x, cell.y + 1) < 0) ||
                          (c.x - low.x <= 0.151f && floor.At(cell.x - 1, cell.y) < 0);
      EXPECT_TRUE(behind) << c.x << " " << c.z;
      for (const glm::vec2& point : {glm::vec2(0.3f, 1.5f), glm::vec2(5.6f, 1), glm::vec2(3, 3)})
        EXPECT_GT(glm::distance(glm::vec2(c.x, c.z), point), 0.2f);
    }
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) EXPECT_FALSE(doorCells.contains({cell.x + dx, cell.y + dz}));
  }
  EXPECT_GT(inRooms, 0);
  EXPECT_GT(onTops - onCameraSide, 0);
  EXPECT_GT(onCameraSide, 0);
}

}  // namespace
}  // namespace zenth::levels
