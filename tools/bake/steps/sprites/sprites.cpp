#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/strings.h"
#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/icons/kit/kit.h"

namespace zenth::bake {
namespace {

/// Transparent pixels between sprites; the outermost ring of each sprite is copied into it so that filtering at the
/// edge of a sliced sprite never reads its neighbour.
constexpr int kGap = 2;
constexpr int kLargest = 4096;

struct Picture {
  std::string name;
  std::string file;
  int width = 0, height = 0;
  /// Left, bottom, right, top, in pixels.
  std::array<int, 4> border{};
  std::vector<std::uint32_t> pixels;  // cairo's premultiplied ARGB
  int x = 0, y = 0;
};

/// "12" for all four sides, "12 20" for sides and ends, or "left bottom right top".
std::array<int, 4> ParseBorder(std::string_view text, std::string_view where) {
  std::vector<int> numbers;
  for (std::string_view word : Words(text)) {
    std::optional<int> number = ParseNumber<int>(word);
    if (!number || *number < 0)
      throw ContentError(where, "a slice border is whole pixels: \"" + std::string(text) + '"');
    numbers.push_back(*number);
  }
  if (numbers.size() == 1) return {numbers[0], numbers[0], numbers[0], numbers[0]};
  if (numbers.size() == 2) return {numbers[0], numbers[1], numbers[0], numbers[1]};
  if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
  throw ContentError(where, "a slice border has 1, 2 or 4 numbers: \"" + std::string(text) + '"');
}

/// A picture that an earlier step has drawn, such as a figure's portrait.
Picture Load(const Path& file, const std::string& where) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw ContentError(where, "not a readable PNG file");
  }
  Picture picture{file.stem().string(), where};
  picture.width = cairo_image_surface_get_width(surface);
  picture.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto* data = cairo_image_surface_get_data(surface);
  picture.pixels.resize(std::size_t(picture.width) * picture.height);
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(&picture.pixels[std::size_t(row) * picture.width], data + std::ptrdiff_t(row) * stride,
                std::size_t(picture.width) * 4);
  }
  cairo_surface_destroy(surface);
  return picture;
}

Picture Render(const Path& file, const std::string& where) {
  if (file.extension() == ".png") return Load(file, where);
  const std::string bytes = ReadFile(file).value();
  Picture picture{file.stem().string(), where};
  const XmlElement root = XmlElement::Parse(bytes, where);
  if (root.tag != "svg") root.Fail("an SVG file has <svg> at its root");

  GError* error = nullptr;
  // From the file, so that an SVG may show pictures beside it (a portrait in a frame).
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) {
    const std::string message = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    throw ContentError(where, message);
  }
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width < 1 || height < 1) {
    g_object_unref(handle);
    root.Fail("the SVG needs a width and a height in pixels");
  }
  picture.width = int(std::ceil(width));
  picture.height = int(std::ceil(height));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(picture.width), double(picture.height)};
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto* data = cairo_image_surface_get_data(surface);
  picture.pixels.resize(std::size_t(picture.width) * picture.height);
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(&picture.pixels[std::size_t(row) * picture.width], data + std::ptrdiff_t(row) * stride,
                std::size_t(picture.width) * 4);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  if (!drawn) {
    const std::string message = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    throw ContentError(where, message);
  }

  if (auto border = root.Find("data-slice")) picture.border = ParseBorder(*border, root.where);
  const Path side = Path(file).replace_extension(".slice");
  if (exists(side)) picture.border = ParseBorder(ReadFile(side).value(), side.filename().string());
  const auto [left, bottom, right, top] = picture.border;
  if (left + right > picture.width || bottom + top > picture.height) {
    throw ContentError(where, "the slice borders are wider than the picture");
  }
  return picture;
}

/// Shelves, tallest first, in the narrowest square-ish page that holds them all.
int Pack(std::vector<Picture>& pictures, int& pageHeight) {
  std::vector<Picture*> order;
  for (Picture& picture : pictures) order.push_back(&picture);
  std::ranges::stable_sort(order, [](Picture* a, Picture* b) { return a->height > b->height; });
  for (int width = 64; width <= kLargest; width *= 2) {
    int x = 0, y = 0, shelf = 0;
    bool fits = true;
    for (Picture* picture : order) {
      const int w = picture->width + 2 * kGap, h = picture->height + 2 * kGap;
      if (w > width) {
        fits = false;
        break;
      }
      if (x + w > width) {
        y += shelf;
        x = shelf = 0;
      }
      picture->x = x + kGap;
      picture->y = y + kGap;
      x += w;
      shelf = std::max(shelf, h);
    }
    int height = 4;
    while (height < y + shelf) height *= 2;
    if (fits && height <= width) {
      pageHeight = height;
      return width;
    }
  }
  throw ContentError(pictures.front().file, "the atlas does not fit a 4096 x 4096 page");
}

void BakeAtlas(const std::string& atlas, const std::vector<Path>& files, const Path& root, Output& out) {
  std::vector<Picture> pictures;
  std::map<std::string, std::string> seen;
  for (const Path& file : files) {
    pictures.push_back(Render(file, file.lexically_relative(root).string()));
    auto [known, added] = seen.emplace(pictures.back().name, pictures.back().file);
    if (!added) throw ContentError(pictures.back().file, "a sprite of this name is also " + known->second);
  }
  if (pictures.empty()) return;
  int height = 0;
  const int width = Pack(pictures, height);

  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(page);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(page));
  const int stride = cairo_image_surface_get_stride(page) / 4;
  std::string table =
      fmt::format("<Atlas image=\"UI/Sprites/{}.png\" width=\"{}\" height=\"{}\">\n", atlas, width, height);
  for (const Picture& picture : pictures) {
    for (int row = -kGap / 2; row < picture.height + kGap / 2; ++row) {
      for (int column = -kGap / 2; column < picture.width + kGap / 2; ++column) {
        const int sx = std::clamp(column, 0, picture.width - 1), sy = std::clamp(row, 0, picture.height - 1);
        data[std::size_t(picture.y + row) * stride + std::size_t(picture.x + column)] =
            picture.pixels[std::size_t(sy) * picture.width + sx];
      }
    }
    const auto [left, bottom, right, top] = picture.border;
    table += fmt::format("  <Sprite name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"", picture.name, picture.x,
                         picture.y, picture.width, picture.height);
    if (left || bottom || right || top) table += fmt::format(" border=\"{} {} {} {}\"", left, bottom, right, top);
    table += "/>\n";
  }
  table += "</Atlas>\n";
  cairo_surface_mark_dirty(page);
  const Path image = out.Asset("UI/Sprites/" + atlas + ".png");
  const cairo_status_t status = cairo_surface_write_to_png(page, image.c_str());
  cairo_surface_destroy(page);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + image.string());
  out.WriteAsset("UI/Sprites/" + atlas + ".xml", table);
}

/// The pictures of the atlas folders below `root`, each name in one atlas only.
std::map<std::string, std::vector<Path>> AtlasFiles(const Path& root, const Path& shown) {
  std::map<std::string, std::vector<Path>> atlases;
  std::map<std::string, Path> names;
  if (!is_directory(root)) return atlases;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    if (!entry.is_directory()) continue;
    std::vector<Path>& files = atlases[entry.path().filename().string()];
    for (const Path& file : FilesBelow(entry.path())) {
      if (file.extension() != ".svg" && file.extension() != ".png") continue;
      auto [known, added] = names.emplace(file.stem().string(), file);
      if (!added) {
        throw ContentError(file.lexically_relative(shown).string(),
                           "a sprite of this name is also in " + known->second.parent_path().filename().string());
      }
      files.push_back(file);
    }
  }
  return atlases;
}

/// Each folder below content/ui/sprites is an atlas: its SVG files become one PNG page and a table of the sprites
/// on it ("UI/Sprites/common.png", "UI/Sprites/common.xml"). The file name is the sprite's name. An atlas folder
/// that holds an icon set (an .xml file) is first drawn by the icon kit, and packed with the baked atlases.
void PlanSprites(Bakery& bakery) {
  const Path root = bakery.content / "ui/sprites";
  const Path shown = bakery.content.parent_path();
  for (auto& [atlas, files] : AtlasFiles(root, shown)) {
    const Path folder = root / atlas;
    if (!FilesBelow(folder, ".xml").empty()) {
      const Path kitFolder = bakery.intermediate / "sprites" / atlas;
      bakery.jobs.push_back(
          {"icons/" + atlas, {folder, bakery.code / "sprites", bakery.code / "icons"}, [=, atlas = atlas](Output& out) {
             // The kit's own files: what it drew last time and no longer draws must not stay in the atlas.
             for (const Path& old : FilesBelow(kitFolder, ".svg")) std::filesystem::remove(old);
             icons::DrawAtlas(folder, shown, [&](const std::string& name, std::string_view svg) {
               std::ofstream file(out.Intermediate("sprites/" + atlas + "/" + name + ".svg"));
               if (!file.write(svg.data(), std::streamsize(svg.size())).flush())
                 throw std::runtime_error("cannot write the icon " + name);
             });
           }});
      continue;
    }
    bakery.jobs.push_back({"sprites/" + atlas,
                           {folder, bakery.code / "sprites"},
                           [=, atlas = atlas, files = files](Output& out) { BakeAtlas(atlas, files, shown, out); }});
  }
}

/// The atlases of pictures that earlier jobs drew into the intermediate folder "sprites/<atlas>" (the icon kit's
/// SVG files, the figures' portraits: "sprites/portraits/A1.png"), with the .svg and .png files of the content
/// folder of the same name.
void PlanBakedSprites(Bakery& bakery) {
  const Path root = bakery.intermediate / "sprites";
  for (auto& [atlas, drawn] : AtlasFiles(root, root)) {
    std::vector<Path> files = drawn;
    const Path own = bakery.content / "ui/sprites" / atlas;
    for (const Path& file : is_directory(own) ? FilesBelow(own) : std::vector<Path>{}) {
      if (file.extension() == ".svg" || file.extension() == ".png") files.push_back(file);
    }
    bakery.jobs.push_back({"sprites/" + atlas,
                           {root / atlas, own, bakery.code / "sprites"},
                           [=, atlas = atlas](Output& out) { BakeAtlas(atlas, files, root.parent_path(), out); }});
  }
}

const Step step(Stage::Sources, PlanSprites);
const Step baked(Stage::Derived, PlanBakedSprites);

}  // namespace
}  // namespace zenth::bake
