/*
 * Turns each figure source into a .glb model, together with the portraits and contact sheets that
 * let people judge it by eye. PlanFigures walks the content folder and queues one job for each
 * usable file; a ready .glb is copied, while an .xml goes through BakeFigure, which reads the
 * figure, writes the model and then renders it from several cameras. Rendered pictures reach cairo
 * through WriteSheet and WritePortrait, which both convert straight alpha to the premultiplied
 * kind cairo expects. The model is an asset, whereas the pictures are written as intermediates.
 */
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/base/files.h"
#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/figures/kit/figure.h"
#include "tools/bake/steps/figures/kit/gltf.h"
#include "tools/bake/steps/figures/kit/raster.h"

namespace zenth::bake {
namespace {

using figures::Figure;
using figures::Image;

/// Where the game looks for each kind of figure.
Path FolderOf(const std::string& kind) {
  // A kind that matches none of these names lands in the Mecha folder without an error.
  if (kind == "hero") return "Character";
  if (kind == "monster") return "Monster";
  if (kind == "prop") return "Props";
  return "Mecha";
}

struct Tile {
  Image image;
  std::string label;
};

/// Lays tiles out in rows with a label under each, and writes the PNG.
void WriteSheet(const std::vector<Tile>& tiles, int columns, const std::string& title, const Path& path) {
  // An empty list writes no file, which is how a figure without clips ends up without a clip
  // sheet.
  if (tiles.empty()) return;
  // The first tile's width sets the cell for the whole sheet, so the tiles must be square and of
  // one size.
  const int tile = tiles.front().image.width, label = 22, head = 40;
  // Rounds up: a mecha's 18 looks in 6 columns give (18 + 5) / 6 = 3 rows, and a 19th would open a
  // fourth.
  const int rows = (int(tiles.size()) + columns - 1) / columns;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * tile, head + rows * (tile + label));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.04, 0.07, 0.14);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 24);
  cairo_set_source_rgb(cr, 0.95, 0.97, 1);
  cairo_move_to(cr, 10, 29);
  cairo_show_text(cr, title.c_str());
  cairo_set_font_size(cr, 14);
  cairo_surface_flush(surface);
  for (size_t t = 0; t < tiles.size(); ++t) {
    const int x = int(t % columns) * tile, y = head + int(t / columns) * (tile + label);
    const Image& image = tiles[t].image;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int py = 0; py < image.height; ++py) {
      for (int px = 0; px < image.width; ++px) {
        const uint8_t* p = &image.rgba[(size_t(py) * image.width + px) * 4];
        const uint32_t a = p[3];
        // Cairo's ARGB32 is one native-endian 32-bit word with the colours multiplied by alpha. A
        // red of 200 at alpha 128 is stored as 100; left at 200 it would exceed its alpha, which
        // the format doesn't allow.
        const uint32_t pixel = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        std::memcpy(data + py * stride + px * 4, &pixel, 4);
      }
    }
    // Cairo must be told that its pixels were changed behind its back before the picture is used
    // as a source.
    cairo_surface_mark_dirty(picture);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
    cairo_set_source_rgb(cr, 0.58, 0.66, 0.78);
    cairo_move_to(cr, x + 6, y + tile + 16);
    cairo_show_text(cr, tiles[t].label.c_str());
  }
  cairo_destroy(cr);
  // The status is kept while the surface is freed, so a failed write throws without leaking it.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

/// A portrait alone: the picture on a clear ground.
void WritePortrait(const Image& image, const Path& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      const uint8_t* p = &image.rgba[(size_t(py) * image.width + px) * 4];
      const uint32_t a = p[3];
      const uint32_t pixel = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
      std::memcpy(data + py * stride + px * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

/// The corners of the box that holds the figure in a pose.
std::pair<glm::vec3, glm::vec3> Bounds(const Figure& figure, const std::vector<glm::mat4>& worlds) {
  // Unlike Framing, this measures the pose it is given, so the portrait follows the standing pose
  // and not the rest pose.
  glm::vec3 low(INFINITY), high(-INFINITY);
  for (size_t i = 0; i < figure.nodes.size(); ++i)
    for (const figures::Mesh::Triangle& triangle : figure.nodes[i].mesh.triangles)
      for (const glm::vec3& corner : triangle.corners) {
        const glm::vec3 p(worlds[i] * glm::vec4(corner, 1));
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
  if (low.x > high.x) low = high = glm::vec3(0);
  return {low, high};
}

/// The moments of a clip worth a look: its keys, at most five of them.
std::vector<float> KeyMoments(const figures::Clip& clip) {
  // Keys within 0.02 s of the last one kept are skipped, and the loop below then removes from the
  // middle, so the start and the end survive. Keys at 0 to 8 s in a clip that doesn't loop come
  // down to 0, 1, 2, 7 and 8.
  std::vector<float> times;
  for (const auto& key : clip.keys)
    if (times.empty() || key.time - times.back() > 0.02f) times.push_back(key.time);
  // A looping clip gives up its last moment, since it is where the clip joins its start again; a
  // lone key is kept.
  if (clip.loop && times.size() > 1) times.pop_back();
  while (times.size() > 5) times.erase(times.begin() + long(times.size() / 2));
  return times;
}

// Writes the model first and the pictures after it. A source that can't be read or parsed throws
// before anything is written.
void BakeFigure(const Path& source, const Path& library, Output& out) {
  const std::string text = ReadFile(source).value();
  Figure figure;
  try {
    figure = figures::ReadFigure(text, [&](const std::string& name) {
      // Lets a figure borrow clips by name from the library folder. A missing library throws
      // inside the try block, so its message also gets the source's file name in front.
      const std::optional<std::string> shared = ReadFile(library / (name + ".xml"));
      if (!shared) throw std::runtime_error("no shared clips named " + name);
      return *shared;
    });
  } catch (const std::exception& error) {
    throw std::runtime_error(source.filename().string() + " " + error.what());
  }
  const Path folder = FolderOf(figure.kind);
  out.WriteAsset(folder / (figure.name + ".glb"), figures::WriteGlb(figure));

  const std::vector<glm::mat4> rest = figure.Worlds(nullptr, 0);
  const figures::Clip* idle = figure.FindClip("idle");
  // The idle clip's first moment is the standing pose; a figure without that clip is drawn at
  // rest.
  const std::vector<glm::mat4> standing = idle ? figure.Worlds(idle, 0) : rest;
  const figures::View front = figures::Framing(figure, 0, 8), turned = figures::Framing(figure, -30, 12);
  // The battle camera looks from behind and 45 degrees down, so it shows a figure's back.
  figures::View battle = figures::Framing(figure, 180, 45);
  // Portraits show the head and shoulders, as the screens' frames want them.
  figures::View bust = turned;
  const int head = figure.Find("Bip001_Head");
  const auto [low, high] = Bounds(figure, standing);
  const glm::vec3 size = high - low;
  // Having a left thigh node is the test for walking on two legs, as opposed to a beast on all
  // fours.
  const bool standsUp = figure.Find("Bip001_L_Thigh") >= 0;
  if (figure.kind == "monster" && head >= 0 && !standsUp) {
    // A beast is as wide as it is tall and carries its head forward: frame the head and the front of the body,
    // filling the picture as a mecha's head and shoulders do.
    bust.centre = glm::mix((low + high) * 0.5f, glm::vec3(standing[head][3]), 0.5f);
    bust.halfHeight = 0.45f * std::max({size.x, size.y, size.z});
  } else if (figure.kind == "monster" && head >= 0) {
    // One on two legs: its head and shoulders, as for a mecha, whatever it holds out to the sides.
    const glm::vec3 at(standing[head][3]);
    // With the head at height 2 the centre is 1.8 and the half height 0.84, so the picture spans
    // 0.96 to 2.64. The body's width plays no part in it.
    bust.centre = glm::vec3(at.x, at.y * 0.9f, at.z);
    bust.halfHeight = at.y * 0.42f;
  } else {
    // The centre must be set before the half height shrinks, because it uses the full value. From
    // 1.24 the centre becomes 1.55 and the half height about 0.72, showing heights from 0.83 to
    // 2.27.
    bust.centre.y = bust.halfHeight * 1.25f;
    bust.halfHeight *= 0.58f;
  }
  // Props have no portrait: nothing on the screens shows one.
  if (figure.kind != "prop")
    WritePortrait(figures::Render(figure, standing, 5, "normal", bust, 256, false),
                  out.Intermediate("sprites/portraits/" + figure.name + ".png"));
  if (figure.kind == "mecha")
    WritePortrait(figures::Render(figure, standing, 5, "boss", bust, 256, false),
                  out.Intermediate("sprites/portraits/" + figure.name + "_Boss.png"));

  const int tile = 220;
  std::vector<Tile> looks = {
      {figures::Render(figure, standing, 5, "normal", front, tile), "front"},
      {figures::Render(figure, standing, 5, "normal", turned, tile), "three quarters"},
      {figures::Render(figure, standing, 5, "normal", figures::Framing(figure, 90, 8), tile), "side"},
      {figures::Render(figure, standing, 5, "normal", battle, tile), "battle camera"},
      {figures::Render(figure, standing, 5, "normal", figures::Framing(figure, 0, 45), tile), "enemy at battle camera"},
  };
  if (figure.kind == "mecha") {
    looks.push_back({figures::Render(figure, standing, 5, "boss", turned, tile), "boss"});
    // Star 0 leaves out every node that asks for a higher star, so the locked look shows the bare
    // figure.
    looks.push_back({figures::Render(figure, standing, 0, "locked", turned, tile), "not owned"});
    for (int star = 1; star <= 5; ++star)
      looks.push_back({figures::Render(figure, standing, star, "normal", turned, tile),
                       fmt::format("star {}: {} pcs, {} tris", star, figure.Pieces(star), figure.Triangles(star))});
    // Each star's armour must also tell at the battle camera, which sees the back and shoulders.
    looks.push_back({figures::Render(figure, standing, 0, "locked", battle, tile), "not owned, battle camera"});
    for (int star = 1; star <= 5; ++star)
      looks.push_back({figures::Render(figure, standing, star, "normal", battle, tile),
                       fmt::format("star {}, battle camera", star)});
  }
  WriteSheet(
      looks, 6,
      fmt::format("{} ({}) {} pieces on {} nodes, {} triangles", figure.name, figure.kind, figure.Pieces(5),
                  figure.nodes.size(), figure.Triangles(5)),
      out.Intermediate("sheets/figures/" + figure.name + ".png"));

  std::vector<Tile> poses;
  for (const figures::Clip& clip : figure.clips) {
    for (float time : KeyMoments(clip))
      poses.push_back({figures::Render(figure, figure.Worlds(&clip, time), 5, "normal", turned, 160),
                       fmt::format("{} {:.2f}", clip.name, time)});
  }
  WriteSheet(poses, 10, figure.name + " clips", out.Intermediate("sheets/figures/" + figure.name + "_clips.png"));

  // The swings frame by frame, as the battle camera sees them: wind-up, strike and follow-through must read there.
  std::vector<Tile> swings;
  // A monster faces the player, so the battle camera sees its front.
  const bool foe = figure.kind == "monster";
  const figures::View facing = figures::Framing(figure, 0, 45);
  for (const figures::Clip& clip : figure.clips) {
    if (!clip.name.starts_with("attack")) continue;
    constexpr int kFrames = 8;
    for (int f = 0; f < kFrames; ++f) {
      // Dividing by 7 and not 8 makes the last frame fall on the clip's end: a clip of 0.7 s is
      // shown at 0, 0.1 and so on up to 0.7.
      const float time = clip.length * float(f) / float(kFrames - 1);
      swings.push_back({figures::Render(figure, figure.Worlds(&clip, time), 5, "normal", foe ? facing : battle, 200),
                        fmt::format("{} {:.2f}", clip.name, time)});
    }
  }
  if (!swings.empty())
    WriteSheet(swings, 8, figure.name + " swings at the battle camera",
               out.Intermediate("sheets/figures/" + figure.name + "_swings.png"));
}

/// Each figure source, or an artist's .glb put in its place, becomes one model.
void PlanFigures(Bakery& bakery) {
  const Path folder = bakery.content / "figures";
  const Path library = folder / "clips";
  for (const Path& file : FilesBelow(folder)) {
    // Files directly in the clips folder are libraries shared by figures, not figures themselves.
    if (file.parent_path() == library) continue;
    const std::string stem = file.stem().string();
    if (file.extension() == ".glb") {
      const Path kind = file.parent_path().filename() == "hero"      ? "Character"
                        : file.parent_path().filename() == "monster" ? "Monster"
                                                                     : "Mecha";
      // The job captures by value, because `file`, `kind` and `stem` belong to this pass of the
      // loop and are gone by the time a stored job runs.
      bakery.jobs.push_back({"figures/" + stem, {file}, [=](Output& out) {
                               out.WriteAsset(kind / file.filename(), ReadFile(file).value());
                             }});
    } else if (file.extension() == ".xml") {
      // An .xml with a .glb of the same name beside it is passed over, so the two don't both queue
      // a job under one name.
      Path replaced = file;
      replaced.replace_extension(".glb");
      if (exists(replaced)) continue;
      // The clip library is listed beside the source because BakeFigure reads from it too.
      bakery.jobs.push_back({"figures/" + stem, {file, library, bakery.code / "figures"}, [=](Output& out) {
                               BakeFigure(file, library, out);
                             }});
    }
  }
}

// Nothing here calls PlanFigures; constructing this object hands it over, together with its stage.
const Step step(Stage::Sources, PlanFigures);

}  // namespace
}  // namespace zenth::bake
