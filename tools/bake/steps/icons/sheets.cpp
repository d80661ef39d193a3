#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/xml.h"
#include "engine/base/strings.h"
#include "tools/bake/steps/bakery.h"

namespace zenth::bake {
namespace {

struct Cut {
  std::string name;
  double x, y, width, height;
};

/// A contact sheet of one baked atlas: every sprite at 1:1 on the screens' surface colour, small ones also at the
/// 88 pixels of an item cell, each with its name.
void WriteAtlasSheet(const Path& table, const Path& image, const Path& sheet, Output& out) {
  const XmlElement atlas = XmlElement::Parse(ReadFile(table).value(), table.filename().string());
  std::vector<Cut> cuts;
  for (const XmlElement& sprite : atlas.children) {
    const auto number = [&](std::string_view name) { return ParseNumber<double>(sprite.Require(name)).value_or(0); };
    cuts.push_back({sprite.Require("name"), number("x"), number("y"), number("width"), number("height")});
  }
  // Largest first, so that each page holds sprites of about one size.
  std::ranges::stable_sort(cuts, [](const Cut& a, const Cut& b) { return a.width * a.height > b.width * b.height; });
  const double cellSize = 88, label = 20, head = 40, pad = 10;
  cairo_surface_t* page = cairo_image_surface_create_from_png(image.c_str());
  if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + image.string());
  size_t perPage = 1;
  for (size_t first = 0, number = 1; first < cuts.size(); first += perPage, ++number) {
    // A page holds sprites of about one size, and small ones (shown also at a cell's size) only with their like.
    const auto isSmall = [](const Cut& cut) { return cut.width <= 160 && cut.height <= 160; };
    const bool small = isSmall(cuts[first]);
    size_t last = first;
    double widest = 0, tallest = 0;
    const double area = cuts[first].width * cuts[first].height;
    while (last < cuts.size() && last < first + 40 && isSmall(cuts[last]) == small &&
           cuts[last].width * cuts[last].height * 3 > area) {
      widest = std::max(widest, cuts[last].width);
      tallest = std::max(tallest, cuts[last].height);
      ++last;
    }
    const double tileWidth = std::max(widest + (small ? cellSize + pad : 0), 150.0) + pad * 2;
    const double tileHeight = tallest + label + pad * 2;
    const int columns = std::max(1, int(1400 / tileWidth));
    // Pages small enough to be looked at whole, at 1:1.
    const int rowsPerPage = std::max(1, int(1000 / tileHeight));
    perPage = std::min(last - first, size_t(columns * rowsPerPage));
    const size_t count = std::min(perPage, cuts.size() - first);
    const int rows = int((count + columns - 1) / columns);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(columns * tileWidth), int(head + rows * tileHeight));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.04, 0.07, 0.14);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    cairo_set_source_rgb(cr, 0.95, 0.97, 1);
    cairo_move_to(cr, 10, 29);
    cairo_show_text(
        cr, fmt::format("{} ({} to {} of {})", table.stem().string(), first + 1, first + count, cuts.size()).c_str());
    cairo_set_font_size(cr, 13);
    for (size_t i = 0; i < count; ++i) {
      const Cut& cut = cuts[first + i];
      const double x = double(i % columns) * tileWidth + pad, y = head + double(i / columns) * tileHeight + pad;
      // The surface of a window, as the sprite will sit on it.
      cairo_set_source_rgb(cr, 0.07, 0.14, 0.25);
      cairo_rectangle(cr, x - 4, y - 4, tileWidth - pad * 2 + 8, tallest + 8);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_rectangle(cr, x, y, cut.width, cut.height);
      cairo_clip(cr);
      cairo_set_source_surface(cr, page, x - cut.x, y - cut.y);
      cairo_paint(cr);
      cairo_restore(cr);
      if (small) {
        const double scale = cellSize / std::max(cut.width, cut.height), cx = x + widest + pad;
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, cut.width, cut.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, page, -cut.x, -cut.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      cairo_set_source_rgb(cr, 0.58, 0.66, 0.78);
      cairo_move_to(cr, x, y + tallest + 16);
      cairo_show_text(cr, cut.name.c_str());
    }
    cairo_destroy(cr);
    const Path file = out.Intermediate(sheet / fmt::format("{}_{}.png", table.stem().string(), number));
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
  }
  cairo_surface_destroy(page);
}

/// Contact sheets of every baked atlas ("sheets/sprites/icons.png"), to look at the sprites as a player meets them.
void PlanSheets(Bakery& bakery) {
  const Path folder = bakery.assets / "UI/Sprites";
  for (const Path& table : FilesBelow(folder, ".xml")) {
    const Path image = Path(table).replace_extension(".png");
    if (!exists(image)) continue;
    const std::string atlas = table.stem().string();
    bakery.jobs.push_back({"sheets/sprites/" + atlas, {table, image, bakery.code / "icons"}, [=](Output& out) {
                             WriteAtlasSheet(table, image, "sheets/sprites", out);
                           }});
  }
}

const Step step(Stage::Packed, PlanSheets);

}  // namespace
}  // namespace zenth::bake
