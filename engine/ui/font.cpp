#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_GLYPH_H

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made)) throw std::runtime_error("FreeType does not start");
    return made;
  }();
  return library;
}

int Pixels(float size) { return std::max(1, RoundToInt(size)); }

}  // namespace

struct GlyphAtlas::Page {
  Bitmap picture;
  int rowX = 1, rowY = 1, rowHeight = 0;
  /// The last frame in which a glyph was drawn from it, and the pixels of the glyphs drawn in that frame: of pages
  /// drawn from equally lately, the one that the screen needs least is emptied.
  std::uint64_t drawn = 0;
  long drawnArea = 0;
  /// What it holds, to be forgotten when it is emptied.
  std::vector<Key> keys;

  /// A free place with a pixel of gap around it, the gap left clear for the filtering of its neighbours.
  std::optional<Rect> Reserve(int width, int height) {
    const int side = picture.width;
    if (rowX + width + 1 > side) {
      rowY += rowHeight + 1;
      rowX = 1;
      rowHeight = 0;
    }
    if (rowY + height + 1 > side) return std::nullopt;
    Rect place{float(rowX), float(rowY), float(width), float(height)};
    rowX += width + 1;
    rowHeight = std::max(rowHeight, height);
    return place;
  }

  void Draw(std::uint64_t frame, long area) {
    if (drawn != frame) drawnArea = 0;
    drawn = frame;
    drawnArea += area;
  }
};

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
  const std::uint64_t size = std::uint64_t(std::uint32_t(key.pixels)) << 16 ^ std::uint32_t(key.stroke);
  return std::hash<std::uint64_t>{}((std::uint64_t(key.font) << 32 | key.character) ^ size * 0x9E3779B97F4A7C15ull);
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : side(pageSize), limit(std::max(1, maxPages)) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphImage* GlyphAtlas::Find(const Key& key) {
  auto found = glyphs.find(key);
  if (found == glyphs.end()) return nullptr;
  Entry& entry = found->second;
  if (entry.drawn != frame && entry.image.page) {
    entry.page->Draw(frame, long(entry.image.size.x * entry.image.size.y));
  }
  entry.drawn = frame;
  return &entry.image;
}

const GlyphImage* GlyphAtlas::Add(const Key& key, int width, int height, const std::uint8_t* pixels, int pitch,
                                  Vec2 offset) {
  if (const GlyphImage* kept = Find(key)) return kept;
  const bool blank = width <= 0 || height <= 0;
  if (width + 2 > side || height + 2 > side) {
    // Told once: a text that is scaled so large asks again in every frame.
    static bool told = false;
    if (!std::exchange(told, true)) {
      Log::Warning("a glyph of {} x {} pixels is larger than a page of the glyph atlas and is not drawn", width,
                   height);
    }
    ++missed;
    return nullptr;
  }
  Page* page = Open();
  std::optional<Rect> place = blank ? Rect{} : page->Reserve(width, height);
  if (!place) {
    // The open page is full: a new one while there may be more, else the emptiest of those that the screen no
    // longer shows.
    if (pages.size() < std::size_t(limit)) {
      open = nullptr;
    } else if (Page* blank = Blank()) {
      open = blank;
    } else if (Page* emptiest = Emptiest(frame - 1); emptiest || (emptiest = Emptiest(frame))) {
      // After a long while every page holds some glyph that the screen shows, a digit or a common character, and
      // none is free of the last frame's: then the one that this frame has not drawn from yet is emptied, and what
      // of it the screen still needs is drawn again as it is asked for.
      Empty(*emptiest);
      open = emptiest;
    } else {
      ++missed;
      emptyNext = true;
      return nullptr;
    }
    page = Open();
    place = page->Reserve(width, height);
  }
  Entry& entry = glyphs[key];
  entry.page = page;
  entry.drawn = frame;
  page->keys.push_back(key);
  if (blank) return &entry.image;
  entry.image = {&page->picture, *place, offset, {float(width), float(height)}};
  Bitmap& picture = page->picture;
  for (int row = 0; row < height; ++row) {
    std::memcpy(&picture.pixels[std::size_t(place->y + row) * picture.width + std::size_t(place->x)],
                pixels + std::ptrdiff_t(row) * pitch, std::size_t(width));
  }
  picture.Changed(int(place->y), height);
  page->Draw(frame, long(width) * height);
  return &entry.image;
}

void Bitmap::Changed(int top, int count) {
  ++version;
  if (rowVersions.empty()) return;
  const auto first = rowVersions.begin() + std::clamp(top, 0, height);
  std::fill(first, rowVersions.begin() + std::clamp(top + count, 0, height), version);
}

std::pair<int, int> Bitmap::ChangedSince(std::uint64_t since) const {
  if (rowVersions.size() != std::size_t(height)) return {0, height};
  const auto changed = [since](std::uint64_t row) { return row > since; };
  const auto first = std::ranges::find_if(rowVersions, changed);
  if (first == rowVersions.end()) return {0, 0};
  const auto last = std::find_if(rowVersions.rbegin(), rowVersions.rend(), changed).base();
  return {int(first - rowVersions.begin()), int(last - rowVersions.begin())};
}

void GlyphAtlas::NextFrame() {
  ++frame;
  if (!emptyNext) return;
  // The last frame's glyphs filled every page: the one it needed least is emptied before anything is drawn from it
  // in this frame, and what of it is still on the screen is drawn again into it.
  emptyNext = false;
  long area = 0;
  for (const auto& page : pages) area += page->drawn == frame - 1 ? page->drawnArea : 0;
  if (area < long(side) * side * limit / 2) {
    // Its glyphs would have filled less than half of the pages: they lay spread over all of them, among many that
    // the screen no longer shows, as after a long while of play. Every page is emptied, and the screen's glyphs are
    // drawn again close together, so that this does not come back soon.
    Log::Info("the glyph atlas is drawn again from the glyphs on the screen");
    for (const auto& page : pages) Empty(*page);
    open = pages.front().get();
    ++compacted;
    return;
  }
  if (Page* page = Emptiest(frame)) {
    Log::Warning("the glyph atlas was full with one frame's glyphs; a page of it is drawn again");
    Empty(*page);
    open = page;
  }
}

GlyphAtlas::Page* GlyphAtlas::Open() {
  if (!open) {
    auto page = std::make_unique<Page>();
    page->picture = {side, side, 1, std::vector<std::uint8_t>(std::size_t(side) * side, 0), 1, {},
                     std::vector<std::uint64_t>(std::size_t(side), 1)};
    page->drawn = frame;
    open = pages.emplace_back(std::move(page)).get();
  }
  return open;
}

GlyphAtlas::Page* GlyphAtlas::Blank() {
  for (const auto& page : pages) {
    if (page.get() != open && page->keys.empty()) return page.get();
  }
  return nullptr;
}

GlyphAtlas::Page* GlyphAtlas::Emptiest(std::uint64_t drawnBefore) {
  Page* best = nullptr;
  for (const auto& page : pages) {
    if (page->drawn >= drawnBefore) continue;
    if (!best || page->drawn < best->drawn || (page->drawn == best->drawn && page->drawnArea < best->drawnArea)) {
      best = page.get();
    }
  }
  return best;
}

void GlyphAtlas::Empty(Page& page) {
  for (const Key& key : page.keys) glyphs.erase(key);
  page.keys.clear();
  std::ranges::fill(page.picture.pixels, std::uint8_t(0));
  page.picture.Changed(0, page.picture.height);
  page.rowX = page.rowY = 1;
  page.rowHeight = 0;
  page.drawn = frame;
  page.drawnArea = 0;
  ++emptied;
}

struct Font::Face {
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int pixels = 0;

  void Size(int wanted) {
    if (pixels == wanted) return;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(wanted));
    pixels = wanted;
  }
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
  }
};

Font::Font(const Path& file, int index) : face(std::make_unique<Face>()), label(file.stem().string()) {
  static std::uint32_t made = 0;
  serial = ++made;
  if (FT_New_Face(Library(), file.c_str(), index, &face->face)) {
    face->face = nullptr;
    throw ContentError(file.string(), "not a font that FreeType reads");
  }
  FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
  FT_Stroker_New(Library(), &face->stroker);
}

Font::~Font() = default;

GlyphAtlas& Font::Atlas() {
  static GlyphAtlas atlas;
  return atlas;
}

Font& Font::Named(std::string_view name) {
  static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts = [] {
    std::map<std::string, std::unique_ptr<Font>, std::less<>> loaded;
    const XmlElement config = XmlElement::Load("UI/fonts.xml");
    for (const XmlElement& entry : config.children) {
      const std::string asset = "UI/Fonts/" + entry.Require("name") + ".font";
      const std::optional<Path> file = Assets::Find(asset);
      if (!file) entry.Fail("the font " + asset + " was not baked");
      auto font = std::make_unique<Font>(*file, ParseNumber<int>(entry.Get("index", "0")).value_or(0));
      font->label = entry.Require("name");
      loaded[font->label] = std::move(font);
    }
    for (const XmlElement& entry : config.children) {
      if (auto fallback = entry.Find("fallback")) {
        auto found = loaded.find(*fallback);
        if (found == loaded.end()) entry.Fail("no font named " + std::string(*fallback));
        loaded[entry.Require("name")]->fallback = found->second.get();
      }
    }
    return loaded;
  }();
  auto found = fonts.find(name);
  if (found == fonts.end()) throw ContentError("UI/fonts.xml", "no font named " + std::string(name));
  return *found->second;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face->face, character) != 0; }

Font* Font::For(char32_t character) {
  Font* font = this;
  while (font->fallback && !font->Has(character)) font = font->fallback;
  return font;
}

float Font::Advance(char32_t character, float size) {
  Font* font = For(character);
  if (font != this) return font->Advance(character, size);
  // Advances scale with the size, so one is kept per character, measured at a large size.
  constexpr int kMeasure = 256;
  auto [entry, added] = advances.try_emplace(character, 0.f);
  if (added) {
    face->Size(kMeasure);
    if (!FT_Load_Char(face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
      entry->second = float(face->face->glyph->linearHoriAdvance) / 65536.f / kMeasure;
    }
  }
  return entry->second * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) {
  if (!FT_HAS_KERNING(face->face) || For(left) != this || For(right) != this) return 0;
  FT_Vector kern{};
  FT_Get_Kerning(face->face, FT_Get_Char_Index(face->face, left), FT_Get_Char_Index(face->face, right),
                 FT_KERNING_UNSCALED, &kern);
  return float(kern.x) / float(face->face->units_per_EM) * size;
}

GlyphImage Font::Bitmap(char32_t character, float size, float outline) {
  Font* font = For(character);
  if (font != this) return font->Bitmap(character, size, outline);
  const GlyphAtlas::Key key{serial, character, Pixels(size), std::max(0, RoundToInt(outline * 4))};
  GlyphAtlas& atlas = Atlas();
  if (const GlyphImage* kept = atlas.Find(key)) return *kept;

  // A character that does not load is kept without pixels, so that it is not tried again in every frame.
  const GlyphImage* made = nullptr;
  face->Size(key.pixels);
  FT_Glyph glyph = nullptr;
  if (FT_Load_Char(face->face, character, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->face->glyph, &glyph)) {
    made = atlas.Add(key, 0, 0, nullptr, 0, {});
  } else {
    if (key.stroke > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Stroker_Set(face->stroker, FT_Fixed(key.stroke) * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      auto* image = reinterpret_cast<FT_BitmapGlyph>(glyph);
      const FT_Bitmap& bitmap = image->bitmap;
      made = atlas.Add(key, int(bitmap.width), int(bitmap.rows), bitmap.buffer, bitmap.pitch,
                       {float(image->left), float(image->top) - float(bitmap.rows)});
    } else {
      made = atlas.Add(key, 0, 0, nullptr, 0, {});
    }
    FT_Done_Glyph(glyph);
  }
  return made ? *made : GlyphImage{};
}

}  // namespace zenth
