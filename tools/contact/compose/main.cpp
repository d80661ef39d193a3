// Lays screenshots out on contact sheets: a grid of thumbnails, each with its file's name under it, so that every
// screen of the game can be looked over on a few pages.
//   contact-sheet [--columns N] [--crop X,Y,W,H] OUTPUT_FOLDER TITLE IMAGE.png...
// Writes OUTPUT_FOLDER/sheet-1.png and on, in the order given, and prints their paths. `--columns` lays out N a row,
// all on one page (16 a page otherwise, four a row); `--crop` shows only that part of each shot, in its pixels.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr double kThumbWidth = 400, kThumbHeight = 225, kPad = 14, kCaption = 26, kHead = 56;
int columns = 4, rows = 4;

/// The part of each shot that is shown; a width of 0 shows all of it.
struct Crop {
  double x = 0, y = 0, width = 0, height = 0;
} crop;

struct Page {
  cairo_surface_t* surface;
  cairo_t* cr;
};

Page StartPage(const std::string& title, int number, int pages, int count) {
  const int lines = (count + columns - 1) / columns;
  const int width = int(columns * (kThumbWidth + kPad) + kPad);
  const int height = int(kHead + lines * (kThumbHeight + kCaption + kPad) + kPad);
  Page page{cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), nullptr};
  page.cr = cairo_create(page.surface);
  // The screens' own ground, so that a panel's edge shows against it as it does in the game.
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(ground, 0, 0x0A / 255.0, 0x12 / 255.0, 0x24 / 255.0);
  cairo_pattern_add_color_stop_rgb(ground, 1, 0x16 / 255.0, 0x29 / 255.0, 0x4A / 255.0);
  cairo_set_source(page.cr, ground);
  cairo_paint(page.cr);
  cairo_pattern_destroy(ground);
  cairo_select_font_face(page.cr, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(page.cr, 28);
  cairo_set_source_rgb(page.cr, 0xF2 / 255.0, 0xF7 / 255.0, 1);
  cairo_move_to(page.cr, kPad, 38);
  const std::string head = title + "  (" + std::to_string(number) + " / " + std::to_string(pages) + ")";
  cairo_show_text(page.cr, head.c_str());
  return page;
}

void PlaceShot(cairo_t* cr, const std::filesystem::path& file, int slot) {
  const double x = kPad + (slot % columns) * (kThumbWidth + kPad);
  const double y = kHead + (slot / columns) * (kThumbHeight + kCaption + kPad);
  cairo_surface_t* shot = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
    const bool cropped = crop.width > 0;
    const double width = cropped ? crop.width : cairo_image_surface_get_width(shot);
    const double height = cropped ? crop.height : cairo_image_surface_get_height(shot);
    const double scale = std::min(kThumbWidth / width, kThumbHeight / height);
    cairo_save(cr);
    cairo_translate(cr, x + (kThumbWidth - width * scale) / 2, y + (kThumbHeight - height * scale) / 2);
    cairo_rectangle(cr, 0, 0, width * scale, height * scale);
    cairo_clip(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, shot, cropped ? -crop.x : 0, cropped ? -crop.y : 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  } else {
    // A shot that could not be read keeps its place, marked, so that the gap is seen.
    cairo_set_source_rgb(cr, 0.5, 0.1, 0.12);
    cairo_rectangle(cr, x, y, kThumbWidth, kThumbHeight);
    cairo_fill(cr);
  }
  cairo_surface_destroy(shot);
  cairo_set_source_rgb(cr, 0x3F / 255.0, 0xD4 / 255.0, 1);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x - 0.5, y - 0.5, kThumbWidth + 1, kThumbHeight + 1);
  cairo_stroke(cr);
  // A long name is set smaller rather than run into its neighbour's.
  const std::string caption = file.stem().string();
  cairo_set_font_size(cr, 17);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, caption.c_str(), &extents);
  if (extents.x_advance > kThumbWidth) cairo_set_font_size(cr, 17 * kThumbWidth / extents.x_advance);
  cairo_set_source_rgb(cr, 0xF2 / 255.0, 0xF7 / 255.0, 1);
  cairo_move_to(cr, x, y + kThumbHeight + 19);
  cairo_show_text(cr, caption.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  while (argc > 2 && std::string(argv[1]).starts_with("--")) {
    const std::string option = argv[1], value = argv[2];
    if (option == "--columns") {
      columns = std::max(1, std::atoi(value.c_str()));
      rows = 1 << 16;
    } else if (option != "--crop" ||
               std::sscanf(value.c_str(), "%lf,%lf,%lf,%lf", &crop.x, &crop.y, &crop.width, &crop.height) != 4) {
      argc = 0;
      break;
    }
    argc -= 2, argv += 2;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: contact-sheet [--columns N] [--crop X,Y,W,H] OUTPUT_FOLDER TITLE IMAGE.png...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string title = argv[2];
  std::filesystem::create_directories(folder);
  const int shots = argc - 3, perPage = columns * rows, pages = (shots + perPage - 1) / perPage;
  for (int number = 1, first = 0; first < shots; ++number, first += perPage) {
    const int count = std::min(perPage, shots - first);
    Page page = StartPage(title, number, pages, count);
    for (int i = 0; i < count; ++i) PlaceShot(page.cr, argv[3 + first + i], i);
    cairo_destroy(page.cr);
    const std::filesystem::path sheet = folder / ("sheet-" + std::to_string(number) + ".png");
    const cairo_status_t status = cairo_surface_write_to_png(page.surface, sheet.c_str());
    cairo_surface_destroy(page.surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "cannot write %s\n", sheet.c_str());
      return 1;
    }
    std::printf("%s\n", sheet.c_str());
  }
  return 0;
}
