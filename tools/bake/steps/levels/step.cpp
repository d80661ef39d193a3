#include <cairo.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/nav/nav_mesh.h"
#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/figures/kit/gltf.h"
#include "tools/bake/steps/figures/kit/raster.h"
#include "tools/bake/steps/levels/kit/level.h"
#include "tools/bake/steps/levels/kit/scenery.h"

namespace zenth::bake {
namespace {

using levels::Level;

/// The light, fog and door of a look, from content/worlds/looks.xml.
struct Look {
  std::string fog = "#000000", key, sky, ground, rim, door;
  float fogStart = 4, fogEnd = 16, keyIntensity = 1.2f;
  std::string keyRotation = "40 30 0";
};

Look ReadLook(const Path& file, const std::string& name) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) throw std::runtime_error("cannot read " + file.string());
  const pugi::xml_node look = document.child("looks").find_child_by_attribute("look", "name", name.c_str());
  if (!look) throw std::runtime_error(file.filename().string() + " has no look " + name);
  Look out;
  out.fog = look.attribute("fog").as_string();
  out.fogStart = look.attribute("fogStart").as_float(4);
  out.fogEnd = look.attribute("fogEnd").as_float(16);
  out.key = look.attribute("key").as_string();
  out.keyIntensity = look.attribute("keyIntensity").as_float(1.2f);
  out.keyRotation = look.attribute("keyRotation").as_string("40 30 0");
  out.sky = look.attribute("sky").as_string();
  out.ground = look.attribute("ground").as_string();
  out.rim = look.attribute("rim").as_string();
  out.door = look.attribute("door").as_string();
  return out;
}

glm::vec3 Hex(const std::string& text) {
  const unsigned hex = text.size() > 1 ? unsigned(std::stoul(text.substr(1), nullptr, 16)) : 0;
  return glm::vec3(float(hex >> 16 & 255), float(hex >> 8 & 255), float(hex & 255)) / 255.0f;
}

/// The look's light as the battle's lit models take it, with the engine's own fill and rim strengths.
levels::Light BakedLight(const Look& look) {
  const Lighting defaults;
  float pitch = 40, yaw = 30, roll = 0;
  std::sscanf(look.keyRotation.c_str(), "%f %f %f", &pitch, &yaw, &roll);
  levels::Light light;
  light.toLight = -glm::vec3(Euler(pitch, yaw, roll) * kForward);
  light.key = Hex(look.key) * look.keyIntensity;
  light.sky = Hex(look.sky) * defaults.fillIntensity;
  light.ground = Hex(look.ground) * defaults.fillIntensity;
  light.rim = Hex(look.rim) * defaults.rimIntensity;
  light.rimPower = defaults.rimPower;
  light.specular = defaults.specular;
  return light;
}

/// A number as short as it can be written, to the millimetre.
std::string Number(float value) {
  std::string text = fmt::format("{:.3f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string V3(glm::vec3 v) { return Number(v.x) + " " + Number(v.y) + " " + Number(v.z); }

/// The picture as a cairo surface over `under`. The preview renderer draws a right-handed picture; the game's
/// space is left-handed, so it is mirrored.
cairo_surface_t* Surface(const figures::Image& image, const glm::vec3& under) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      const uint8_t* p = &image.rgba[(size_t(py) * image.width + (image.width - 1 - px)) * 4];
      const float a = float(p[3]) / 255;
      auto channel = [&](int k) { return uint32_t(std::lround(float(p[k]) * a + under[k] * 255 * (1 - a))); };
      const uint32_t pixel = channel(0) << 16 | channel(1) << 8 | channel(2);
      std::memcpy(data + py * stride + px * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

struct Tile {
  figures::Image image;
  std::string label;
};

/// Rows of pictures with a label on each; void shows magenta.
void WriteSheet(const std::vector<std::vector<Tile>>& rows, const std::string& title, const Path& path) {
  int width = 0, height = 36;
  for (const auto& row : rows) {
    int w = 0, h = 0;
    for (const Tile& tile : row) w += tile.image.width, h = std::max(h, tile.image.height);
    width = std::max(width, w), height += h;
  }
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 200), height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.04, 0.07, 0.14);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 20);
  cairo_set_source_rgb(cr, 0.95, 0.97, 1);
  cairo_move_to(cr, 10, 25);
  cairo_show_text(cr, title.c_str());
  int y = 36;
  for (const auto& row : rows) {
    int x = 0, h = 0;
    for (const Tile& tile : row) {
      cairo_surface_t* picture = Surface(tile.image, glm::vec3(1, 0, 1));
      cairo_set_source_surface(cr, picture, x, y);
      cairo_paint(cr);
      cairo_surface_destroy(picture);
      cairo_set_font_size(cr, 14);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, x + 7, y + 17);
      cairo_show_text(cr, tile.label.c_str());
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, x + 6, y + 16);
      cairo_show_text(cr, tile.label.c_str());
      x += tile.image.width, h = std::max(h, tile.image.height);
    }
    y += h;
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

/// The share of a picture where nothing was drawn: the void that no battle view may show.
float VoidShare(const figures::Image& image) {
  size_t empty = 0;
  for (size_t i = 3; i < image.rgba.size(); i += 4) empty += image.rgba[i] < 250;
  return float(empty) / float(image.width * image.height);
}

/// Scene text: one element a line, indented.
class SceneText {
 public:
  void Open(const std::string& element) { Line("<" + element + ">"), ++depth; }
  void Close(const std::string& tag) { --depth, Line("</" + tag + ">"); }
  void Line(const std::string& text) { out += std::string(size_t(depth) * 2, ' ') + text + "\n"; }
  std::string out;

 private:
  int depth = 0;
};

/// The model file of scenery laid out in the game's space. glTF is right-handed and the game's model reader mirrors
/// x, so the scenery is mirrored here once and lands where its level says.
std::string SceneryGlb(figures::Figure figure) {
  for (figures::Node& node : figure.nodes) {
    node.mesh = node.mesh.Transformed(glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
    node.translation.x = -node.translation.x;
  }
  return figures::WriteGlb(figure);
}

figures::Figure Preview(const std::vector<figures::Figure>& parts) {
  figures::Figure all;
  all.name = "preview";
  all.nodes.push_back({"preview", -1, glm::vec3(0), glm::quat(1, 0, 0, 0), {}, 0});
  for (const figures::Figure& part : parts)
    for (const figures::Node& node : part.nodes)
      if (!node.mesh.triangles.empty()) all.nodes.push_back({node.name, 0, glm::vec3(0), {1, 0, 0, 0}, node.mesh, 0});
  return all;
}

std::string Csv(std::string text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

/// Full level ids that play a scene: the five difficulties of a story level, else the scene's own id.
std::vector<int> FullIds(const Level& level) {
  if (level.Type() != 1) return {level.id};
  std::vector<int> ids;
  for (int difficulty = 0; difficulty < 5; ++difficulty) ids.push_back(level.id + 100 * difficulty);
  return ids;
}

void BakeLevel(const Path& source, const Path& worlds, const Path& kindsFile, Output& out) {
  const auto kinds = levels::ReadKinds(ReadFile(kindsFile).value());
  Level level;
  try {
    level = levels::ReadLevel(ReadFile(source).value(), kinds);
  } catch (const std::exception& error) {
    throw std::runtime_error(source.filename().string() + " " + error.what());
  }
  const std::string scene = fmt::format("Scene{}", level.id);
  const levels::Kit kit(ReadFile(worlds / (level.look + ".xml")).value());
  const Look look = ReadLook(worlds / "looks.xml", level.look);

  // Area models, their walls, and the walkable ground of them all.
  std::vector<levels::Scenery> sceneries;
  std::vector<figures::Figure> models;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  for (int model = 0; model < level.ModelCount(); ++model) {
    levels::Scenery& scenery = sceneries.emplace_back(levels::BuildScenery(level, model, kit));
    // The sheet's preview lights the scenery itself; the game draws it with its light baked in.
    figures::Figure figure = levels::SceneryFigure(fmt::format("Area{}", model + 1), scenery);
    levels::BakeLight(scenery, BakedLight(look));
    out.WriteAsset(fmt::format("Levels/{}/Area{}.glb", scene, model + 1),
                   SceneryGlb(levels::SceneryFigure(fmt::format("Area{}", model + 1), scenery)));
    const glm::vec3 offset(float(model) * levels::kModelSpacing, 0, 0);
    for (const glm::vec3& corner : scenery.ground) {
      indices.push_back(int(vertices.size()));
      vertices.push_back(Vec3(corner.x + offset.x, corner.y, corner.z));
    }
    // The preview is drawn where the model stands in the world.
    for (figures::Node& node : figure.nodes) node.mesh = node.mesh.Transformed(glm::translate(glm::mat4(1), offset));
    models.push_back(std::move(figure));
  }
  const NavMesh nav = NavMesh::Build(vertices, indices);
  const auto& bytes = nav.Data();
  out.WriteAsset(fmt::format("Levels/Level{}.nav", level.id),
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  // The scene.
  SceneText text;
  text.Line(fmt::format("<!-- Baked from the level's description: {} ({}), {} areas. -->", level.name, level.look,
                        level.areas.size()));
  text.Open("Scene");
  // The battle's controller, which builds the rest of the battle when the scene starts.
  text.Line(R"(<GameManager name="GameManager"/>)");
  text.Line(fmt::format(R"(<LightSettings name="SceneLight" keyRotation="{}" keyColor="{}" keyIntensity="{}" )"
                        R"(skyColor="{}" groundColor="{}" rimColor="{}"/>)",
                        look.keyRotation, look.key, look.keyIntensity, look.sky, look.ground, look.rim));
  // The area models, one shown at a time by the gates, with the fog that their materials take.
  std::string fogged;
  for (int model = 0; model < level.ModelCount(); ++model)
    fogged += fmt::format("{}Area{}", model ? " " : "", model + 1);
  text.Open(
      fmt::format(R"(ModelManager name="ModelManager" component="FogMaterialManager" objMaterialList="{}")", fogged));
  text.Line(fmt::format(R"(<fog fogColor="{}" fogStart="{}" fogEnd="{}"/>)", look.fog, look.fogStart, look.fogEnd));
  for (int model = 0; model < level.ModelCount(); ++model) {
    text.Open(fmt::format(R"(Node name="Area{}" active="{}")", model + 1, model == 0 ? "true" : "false"));
    text.Line(fmt::format(R"(<Model src="Levels/{}/Area{}" pos="{}"/>)", scene, model + 1,
                          V3({float(model) * levels::kModelSpacing, 0, 0})));
    text.Open(R"(Node name="Walls")");
    for (size_t b = 0; b < sceneries[model].blocks.size(); ++b) {
      const auto& block = sceneries[model].blocks[b];
      text.Line(fmt::format(R"(<Node name="Wall{}" pos="{}" tag="Wall" component="BoxCollider" size="{}"/>)", b,
                            V3(block.centre + glm::vec3(float(model) * levels::kModelSpacing, 0, 0)), V3(block.size)));
    }
    text.Close("Node");
    text.Close("Node");
  }
  text.Close("ModelManager");
  // Doors in the order the areas open them; each hides its "hideGO" (the model and the collider) when it opens.
  const std::vector<int> doorAreas = levels::DoorAreas(level);
  text.Open(R"(DoorManager name="DoorManager")");
  text.Open(R"(Node name="DoorContainer")");
  for (size_t d = 0; d < doorAreas.size(); ++d) {
    const levels::Area& area = level.areas[doorAreas[d]];
    const levels::Floor floor(level, area.model);
    // The door turns to lie along its opening.
    float yaw = 0;
    for (const auto& edge : floor.Edges())
      if (edge.door == int(d)) yaw = edge.side % 2 == 0 ? 90 : 0;
    text.Open(fmt::format(R"({} name="cj_door{}" pos="{}" rot="0 {} 0")", look.door, d,
                          V3(Level::World(area, *area.door)), yaw));
    text.Open(R"(Node name="hideGO" component="BoxCollider" center="0 0.3 0" size="1.1 0.6 0.3")");
    text.Line(fmt::format(R"(<Model src="Levels/Kit/{}_door"/>)", level.look));
    text.Close("Node");
    text.Close(look.door);
  }
  text.Close("Node");
  text.Close("DoorManager");
  // Boxes in child order, with the buff and the area of each.
  std::vector<std::string> boxes;
  std::string buffs, boxAreas;
  for (size_t a = 0; a < level.areas.size(); ++a) {
    for (const levels::Box& box : level.areas[a].boxes) {
      const size_t index = boxes.size();
      boxes.push_back(fmt::format(
          R"(<Node name="box{}" pos="{}" layer="21" tag="Monster" component="BoxBase BoxCollider" center="0 0.12 0" size="0.26 0.26 0.26">)"
          R"(<Model src="Levels/Kit/{}_box"/></Node>)",
          index, V3(Level::World(level.areas[a], box.at)), level.look));
      buffs += fmt::format("{}{}", index ? " " : "", box.buffId);
      boxAreas += fmt::format("{}{}", index ? " " : "", a);
    }
  }
  text.Open(fmt::format(R"(BoxManager name="BoxManager" buffIdList="{}" areaIndexList="{}")", buffs, boxAreas));
  text.Open(R"(Node name="BoxContainer")");
  for (const std::string& box : boxes) text.Line(box);
  text.Close("Node");
  text.Close("BoxManager");
  // Where each area starts, for the camera's intro and for a look at the level.
  text.Open(R"(Node name="PlayerPoints")");
  for (size_t a = 0; a < level.areas.size(); ++a) {
    const levels::Area& area = level.areas[a];
    text.Line(fmt::format(R"(<Node name="Player{}" pos="{}" rot="0 {} 0"/>)", a + 1,
                          V3(Level::World(area, area.player)), area.playerYaw));
  }
  text.Close("Node");
  text.Close("Scene");
  out.WriteAsset("Scenes/" + scene + ".xml", text.out);

  // The level's record, for the bake check and for a look at the level.
  out.WriteAsset(fmt::format("Levels/Level{}.xml", level.id),
                 fmt::format(R"(<LevelLook look="{}" fit="{}" door="{}" fogColor="{}" fogStart="{}" fogEnd="{}" )"
                             R"(boxBuffs="{}" boxAreas="{}" content="{}"/>)"
                             "\n",
                             level.look, level.fit ? "True" : "False", look.door, look.fog, look.fogStart, look.fogEnd,
                             buffs, boxAreas, levels::ContentString(level)));

  // Rows for the tables, joined into whole tables once every level is baked; the level check compares the tables
  // with each scene's description.
  const std::string content = levels::ContentString(level);
  const int chapter = level.id / 10 % 10, number = level.id % 10;
  std::string levelRows, monsterRows, bossRows, uiRows;
  for (int full : FullIds(level)) {
    const int difficulty = level.Type() == 1 ? full / 100 % 10 : 1;
    levelRows += fmt::format("{},{},{},{}\n", full, Csv(level.name), Csv(content), level.look);
    // Monsters and the boss grow over the chapters, the levels and the difficulties. The boss's blow grows at half
    // the pace of the rest: it is met last, after rooms full of monsters have worn the player down.
    const float grow =
        (1 + 0.35f * float(chapter - 1) + 0.04f * float(number - 1)) * (1 + 0.6f * float(difficulty - 1));
    // The first story chapter teaches: its enemies start at 40 % of their strength and reach full strength at its
    // end, so that a new mecha wins the first levels without an upgrade, however it fights.
    const float ease = level.Type() == 1 && chapter == 1 ? 0.4f + 0.075f * float(number - 1) : 1.0f;
    monsterRows +=
        fmt::format("{},{:.2f},{:.2f},1,1,1,1,1,1,1,1,1,1,1,1\n", full, grow * ease, (0.8f + 0.2f * grow) * ease);
    std::string boss =
        fmt::format("{},{},{},{},{},{},{},{},{},{},{:.1f},{:.2f},{:.2f},{},{}", level.boss.actorId,
                    level.boss.starGrade, Csv(level.boss.skillLock), Csv(level.boss.name),
                    int(std::round(2400 * grow * ease)), int(std::round(54 * (0.5f + 0.5f * grow) * ease)),
                    int(10 * grow), int(10 * grow), 5, 5, 2.0, 0.55, 0.45, int(std::round(40 * grow)), 0);
    // A challenge boss's row is a set of factors on the player's stats frozen for the day, so that it keeps pace
    // with the player. Those stats hold the pause, swing and walk of the player's best mecha (about 1.2, 1.3 and
    // 0.6), so the boss's come out near a story boss's. The dodge is no factor: the challenge reads it as the
    // percent of the player's skills that the boss rolls away from.
    if (level.Type() == 3) {
      const float step = float(level.id % 100 - 1);
      boss = fmt::format("{},{},{},{},{:.2f},{:.2f},0.8,0.8,0.8,0.8,1.7,0.42,0.75,{},8", level.boss.actorId,
                         level.boss.starGrade, Csv(level.boss.skillLock), Csv(level.boss.name), 3 + 0.35f * step,
                         0.3f + 0.03f * step, int(std::round(40 * grow)));
    }
    bossRows += fmt::format("{},{}\n", full, boss);
    // The boss challenge screen shows each challenge's boss by its own row, "Boss1" to "Boss10".
    if (level.Type() == 3) bossRows += fmt::format("Boss{},{}\n", level.id % 100, boss);
    uiRows += fmt::format("{},{}\n", full, level.fit ? "True" : "False");
  }
  const auto fragment = [&](const char* table, const std::string& header, const std::string& body) {
    WriteFileSafely(out.Intermediate(fmt::format("tables/{}/{}.csv", table, level.id)), header + "\n" + body);
  };
  fragment("LevelData", "LevelId,LevelNote,LevelContent,LevelType", levelRows);
  fragment("LevelMonsterData",
           "Id,Hp,Damage,PhysicsInjury,PowerInjury,PhysicsPenetration,PowerPenetration,Crit,CritResist,CritDamage,Hit,"
           "Dodge,CoolTime,MoveSpeed,CoinCount",
           monsterRows);
  fragment("LevelBossData",
           "Id,ActorId,StarGrade,SkillLockStr,ActorName,Hp,Damage,PhysicsInjury,PowerInjury,PhysicsPenetration,"
           "PowerPenetration,CoolTime,AttackSpeed,MoveSpeed,CoinCount,Dodge",
           bossRows);
  fragment("UILevelData", "Id,IsShowFit", uiRows);

  // A sheet: every area from the battle camera where it starts, and each model from above. No void may show.
  const figures::Figure all = Preview(models);
  const std::vector<glm::mat4> placed(all.nodes.size(), glm::mat4(1));
  std::vector<std::vector<Tile>> rows(1);
  for (size_t a = 0; a < level.areas.size(); ++a) {
    const levels::Area& area = level.areas[a];
    const glm::vec3 spawn = Level::World(area, area.player);
    // The battle camera stands above and behind the player, 45 degrees down, looking along (-x, +z). The near
    // picture is what a player sees round the mecha; the wide one holds everything the top of the screen reaches.
    const glm::vec3 ahead = glm::normalize(glm::vec3(-1, 0, 1));
    const std::pair<const char*, figures::View> views[] = {{"near", {135, 45, spawn + ahead * 0.4f, 1.2f}},
                                                           {"wide", {135, 40, spawn + ahead * 1.6f, 2.6f}}};
    if (rows.back().size() >= 4) rows.emplace_back();
    for (const auto& [label, view] : views) {
      figures::Image image = figures::Render(all, placed, 0, "normal", view, 300, false);
      const float share = VoidShare(image);
      if (share > 0.001f)
        Log::Warning("{}: the {} view of area {} shows {:.1f}% void", scene, label, a + 1, share * 100);
      rows.back().push_back({std::move(image), fmt::format("area {} {}", a + 1, label)});
    }
  }
  rows.emplace_back();
  for (int model = 0; model < level.ModelCount(); ++model) {
    const levels::Floor floor(level, model);
    const glm::vec2 middle = floor.Centre({floor.Width() / 2, floor.Depth() / 2});
    figures::View view{180, 89, glm::vec3(middle.x + float(model) * levels::kModelSpacing, 0, middle.y),
                       float(std::max(floor.Width(), floor.Depth())) * levels::kCell * 0.62f};
    rows.back().push_back(
        {figures::Render(all, placed, 0, "normal", view, 400, false), fmt::format("Area{}", model + 1)});
  }
  WriteSheet(rows, fmt::format("{} ({}): {} areas", scene, level.look, level.areas.size()),
             out.Intermediate(fmt::format("sheets/levels/{}.png", scene)));
}

/// A look's door and box as models of their own.
void BakeKit(const Path& file, Output& out) {
  const levels::Kit kit(ReadFile(file).value());
  const std::string look = file.stem().string();
  for (const char* piece : {"door", "box"}) {
    figures::Figure figure;
    figure.name = look + "_" + piece;
    figure.kind = "world";
    figure.nodes.push_back({figure.name, -1, glm::vec3(0), glm::quat(1, 0, 0, 0), kit.Piece(piece), 0});
    out.WriteAsset(fmt::format("Levels/Kit/{}_{}.glb", look, piece), SceneryGlb(figure));
  }
  // A sheet of the kit: every piece from the battle camera's side.
  std::vector<std::vector<Tile>> rows(1);
  for (size_t i = 1; i < kit.figure().nodes.size(); ++i) {
    const figures::Node& node = kit.figure().nodes[i];
    if (node.name == "base") continue;
    figures::Figure one;
    one.name = node.name;
    one.nodes.push_back({node.name, -1, glm::vec3(0), glm::quat(1, 0, 0, 0), node.mesh, 0});
    if (rows.back().size() >= 8) rows.emplace_back();
    rows.back().push_back(
        {figures::Render(one, {glm::mat4(1)}, 0, "normal", figures::Framing(one, 135, 40), 180), node.name});
  }
  WriteSheet(rows, look + " kit", out.Intermediate(fmt::format("sheets/worlds/{}.png", look)));
}

void PlanLevels(Bakery& bakery) {
  const Path worlds = bakery.content / "worlds", folder = bakery.content / "levels";
  const Path kinds = folder / "monsters.xml";
  for (const Path& file : FilesBelow(worlds, ".xml")) {
    if (file.stem() == "looks") continue;
    bakery.jobs.push_back({"worlds/" + file.stem().string(),
                           {file, bakery.code / "levels", bakery.code / "figures/kit"},
                           [=](Output& out) { BakeKit(file, out); }});
  }
  // The kinds go along for the bake check, which prefers the monster table when it is there.
  bakery.jobs.push_back({"levels/kinds", {kinds}, [=](Output& out) {
                           out.WriteAsset("Levels/MonsterKinds.xml", ReadFile(kinds).value());
                         }});
  for (const Path& file : FilesBelow(folder, ".xml")) {
    if (file == kinds) continue;
    bakery.jobs.push_back({"levels/" + file.stem().string(),
                           {file, worlds, kinds, bakery.code / "levels", bakery.code / "figures/kit"},
                           [=](Output& out) { BakeLevel(file, worlds, kinds, out); }});
  }
}

/// The level tables, put together from every level's rows once all levels are baked. The level table numbers its
/// rows; the others are keyed by the full level id.
void PlanTables(Bakery& bakery) {
  for (const char* table : {"LevelData", "LevelMonsterData", "LevelBossData"}) {
    // A table written by hand among the content's tables wins over the rows baked from the levels.
    if (exists(bakery.content / "tables" / (std::string(table) + ".csv"))) continue;
    const Path folder = bakery.intermediate / "tables" / table;
    bakery.jobs.push_back({std::string("levels/tables/") + table, {folder}, [=](Output& out) {
                             std::string header;
                             // Level ids in order, then named rows.
                             std::map<std::pair<long, std::string>, std::string> rows;
                             for (const Path& file : FilesBelow(folder, ".csv")) {
                               const std::string text = ReadFile(file).value();
                               size_t start = text.find('\n') + 1;
                               header = text.substr(0, start - 1);
                               for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
                                 const std::string line = text.substr(start, end - start);
                                 const std::string id = line.substr(0, line.find(','));
                                 const bool number = id.find_first_not_of("0123456789") == std::string::npos;
                                 rows[{number ? std::stol(id) : std::numeric_limits<long>::max(), id}] = line;
                               }
                             }
                             const bool numbered = std::string(table) == "LevelData";
                             std::string csv = (numbered ? "Id," : "") + header + "\n";
                             int row = 0;
                             for (const auto& [id, line] : rows)
                               csv += (numbered ? std::to_string(++row) + "," : "") + line + "\n";
                             out.WriteAsset(fmt::format("Data/CSV/{}.csv", table), csv);
                           }});
  }
}

const Step step(Stage::Sources, PlanLevels);
const Step tables(Stage::Derived, PlanTables);

}  // namespace
}  // namespace zenth::bake
