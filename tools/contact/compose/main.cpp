// Lays screenshots out on contact sheets: a grid of thumbnails, each with its file's name under it, so that every
// screen of the game can be looked over on a few pages.
//   contact-sheet OUTPUT_FOLDER TITLE IMAGE.png...
// Writes OUTPUT_FOLDER/sheet-1.png and on, in the order given, and prints their paths.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr int kColumns = 4, kRows = 4;
constexpr double kThumbWidth = 400, kThumbHeight = 225, kPad = 14, kCaption = 26, kHead = 56;

struct Page {
  cairo_surface_t* surface;
  cairo_t* cr;
};

Page StartPage(const std::string& title, int number, int pages, int count) {
  const int rows = (count + kColumns - 1) / kColumns;
  const int width = int(kColumns * (kThumbWidth + kPad) + kPad);
  const int height = int(kHead + rows * (kThumbHeight + kCaption + kPad) + kPad);
  Page page{cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), nullptr};
  page.cr = cairo_create(page.surface);
  // The screens' own ground, so that a panel's edge shows against it as it does in the game.
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(ground, 0, 0x0A / 255.0, 0x12 / 255.0, 0x24 / 255.0);
  cairo_pattern_add_color_stop_rgb(ground, 1, 0x16 / 255.0, 0x29 / 255.0, 0x4A / 255.0);
  cairo_set_source(page.cr, ground);
  cairo_paint(page.cr);
  cairo_pattern_destroy(ground);
  cairo_select_font_face(page.cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(page.cr, 28);
  cairo_set_source_rgb(page.cr, 0xF2 / 255.0, 0xF7 / 255.0, 1);
  cairo_move_to(page.cr, kPad, 38);
  const std::string head = title + "  (" + std::to_string(number) + " / " + std::to_string(pages) + ")";
  cairo_show_text(page.cr, head.c_str());
  return page;
}

void PlaceShot(cairo_t* cr, const std::filesystem::path& file, int slot) {
  const double x = kPad + (slot % kColumns) * (kThumbWidth + kPad);
  const double y = kHead + (slot / kColumns) * (kThumbHeight + kCaption + kPad);
  cairo_surface_t* shot = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
    const double width = cairo_image_surface_get_width(shot), height = cairo_image_surface_get_height(shot);
    const double scale = std::min(kThumbWidth / width, kThumbHeight / height);
    cairo_save(cr);
    cairo_translate(cr, x + (kThumbWidth - width * scale) / 2, y + (kThumbHeight - height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, shot, 0, 0);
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
  if (argc < 4) {
    std::fprintf(stderr, "usage: contact-sheet OUTPUT_FOLDER TITLE IMAGE.png...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string title = argv[2];
  std::filesystem::create_directories(folder);
  const int shots = argc - 3, perPage = kColumns * kRows, pages = (shots + perPage - 1) / perPage;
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
