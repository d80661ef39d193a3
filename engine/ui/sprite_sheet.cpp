/*
 * Loads baked sprite tables and serves their frames by name and their pages as bitmaps. The first
 * lookup builds a catalogue of all sheets; page images are decoded only when a bitmap asks
 * ReadPixels for them. Frames, catalogue entries and the page's reader hold raw pointers to a
 * sheet, so sheets must keep their address.
 */
#include "engine/ui/sprite_sheet.h"

#include <SDL_image.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

struct Catalogue {
  // Held by pointer so that growing the vector does not move a sheet its frames point to.
  std::vector<std::unique_ptr<SpriteSheet>> sheets;
  std::map<std::string, const SpriteFrame*, std::less<>> frames;
};

Catalogue& Sheets() {
  // Built once, on first use. If a table throws, the static stays uninitialised and the next call
  // tries again.
  static Catalogue catalogue = [] {
    Catalogue made;
    for (const std::string& table : Assets::List("UI/Sprites", ".xml")) {
      made.sheets.push_back(std::make_unique<SpriteSheet>(std::string_view(table).substr(table.rfind('/') + 1)));
      // With a duplicate name, emplace keeps the frame from the sheet listed first.
      for (const SpriteFrame& frame : made.sheets.back()->frames()) made.frames.emplace(frame.name, &frame);
    }
    return made;
  }();
  return catalogue;
}

float Number(const XmlElement& element, std::string_view attribute) {
  const std::optional<float> value = ParseNumber<float>(element.Require(attribute));
  if (!value) element.Fail(std::string(attribute) + " is not a number");
  return *value;
}

}  // namespace

Vec2 SpriteFrame::Uv(Vec2 pixel) const {
  // The pixel's y counts up from the sprite's foot but v runs down the page: for y 10 and height
  // 20 on a page 100 high, the foot is at 0.3 and the top at 0.1.
  return {(rect.x + pixel.x) / float(sheet->width()), (rect.y + rect.height - pixel.y) / float(sheet->height())};
}

SpriteSheet::SpriteSheet(std::string_view name) : label(name) {
  const XmlElement table = XmlElement::Load("UI/Sprites/" + label + ".xml");
  imageAsset = table.Require("image");
  pageWidth = int(Number(table, "width"));
  pageHeight = int(Number(table, "height"));
  for (const XmlElement& entry : table.children) {
    SpriteFrame& frame = sprites.emplace_back();
    frame.name = entry.Require("name");
    frame.sheet = this;
    frame.rect = {Number(entry, "x"), Number(entry, "y"), Number(entry, "width"), Number(entry, "height")};
    if (auto border = entry.Find("border")) {
      const std::vector<std::string_view> sides = Words(*border);
      if (sides.size() != 4) entry.Fail("a border has four numbers");
      for (int i = 0; i < 4; ++i) frame.border[i] = ParseNumber<float>(sides[i]).value_or(0);
    }
  }
}

const SpriteFrame* SpriteSheet::Find(std::string_view sprite) {
  const Catalogue& catalogue = Sheets();
  auto found = catalogue.frames.find(sprite);
  return found == catalogue.frames.end() ? nullptr : found->second;
}

const SpriteFrame* SpriteSheet::Require(std::string_view sprite, std::string_view where) {
  const SpriteFrame* frame = Find(sprite);
  // An empty name means no picture and gives null without a report.
  if (!frame && !sprite.empty()) Log::Fault(where, fmt::format("no sprite named \"{}\"", sprite));
  return frame;
}

std::vector<std::string> SpriteSheet::Names() {
  std::vector<std::string> names;
  for (const auto& [name, frame] : Sheets().frames) names.push_back(name);
  return names;
}

const Bitmap& SpriteSheet::image() {
  // The page is set up once; version 1 stops later calls from replacing it.
  if (page.version == 0) page = {pageWidth, pageHeight, 4, {}, 1, [this] { return ReadPixels(); }};
  return page;
}

std::vector<std::uint8_t> SpriteSheet::ReadPixels() const {
  const std::optional<Path> file = Assets::Find(imageAsset);
  SDL_Surface* loaded = file ? IMG_Load(file->c_str()) : nullptr;
  // On a little-endian machine this format lies in memory as R, G, B, A, the order the loop below
  // expects.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  // No more than two copies of a page at once: for the largest they would set the process's peak.
  if (loaded) SDL_FreeSurface(loaded);
  // Zeroed at the table's size, so a missing or mismatched image still yields a full, transparent
  // page.
  std::vector<std::uint8_t> pixels(std::size_t(pageWidth) * pageHeight * 4, 0);
  if (!rgba || rgba->w != pageWidth || rgba->h != pageHeight) {
    Log::Fault(imageAsset, "the atlas page is missing or does not match its table");
  } else {
    for (int row = 0; row < pageHeight; ++row) {
      // The pitch may include padding after a row, so rows are stepped by it and not by the width.
      const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(row) * rgba->pitch;
      std::uint8_t* target = &pixels[std::size_t(row) * pageWidth * 4];
      for (int x = 0; x < pageWidth * 4; x += 4) {
        const unsigned alpha = source[x + 3];
        // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 101, where plain
        // division would give 100.
        for (int c = 0; c < 3; ++c) target[x + c] = std::uint8_t((source[x + c] * alpha + 127) / 255);
        target[x + 3] = std::uint8_t(alpha);
      }
    }
  }
  if (rgba) SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace zenth
