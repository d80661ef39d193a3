#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_GLYPH_H

#include <cstring>
#include <map>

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

std::uint64_t Key(char32_t character, int pixels, int outline = 0) {
  return std::uint64_t(character) | std::uint64_t(pixels) << 32 | std::uint64_t(outline) << 48;
}

int Pixels(float size) { return std::max(1, RoundToInt(size)); }

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : picture{size, size, 1, std::vector<std::uint8_t>(std::size_t(size) * size, 0)} {}

std::optional<Rect> GlyphAtlas::Reserve(int width, int height) {
  const int side = picture.width;
  if (width + 2 > side || height + 2 > side) return std::nullopt;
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

void GlyphAtlas::Write(const Rect& place, const std::uint8_t* pixels, int pitch) {
  for (int row = 0; row < int(place.height); ++row) {
    std::memcpy(&picture.pixels[std::size_t(place.y + row) * picture.width + std::size_t(place.x)],
                pixels + std::ptrdiff_t(row) * pitch, std::size_t(place.width));
  }
  ++picture.version;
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

const GlyphImage& Font::Bitmap(char32_t character, float size, float outline) {
  Font* font = For(character);
  if (font != this) return font->Bitmap(character, size, outline);
  const int pixels = Pixels(size), stroke = std::max(0, RoundToInt(outline * 4));
  auto [entry, added] = images.try_emplace(Key(character, pixels, stroke));
  if (!added) return entry->second;

  face->Size(pixels);
  if (FT_Load_Char(face->face, character, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP)) return entry->second;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->face->glyph, &glyph)) return entry->second;
  if (stroke > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker_Set(face->stroker, FT_Fixed(stroke) * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
  }
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* image = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = image->bitmap;
    GlyphImage& made = entry->second;
    if (bitmap.width > 0 && bitmap.rows > 0) {
      if (std::optional<Rect> place = Atlas().Reserve(int(bitmap.width), int(bitmap.rows))) {
        Atlas().Write(*place, bitmap.buffer, bitmap.pitch);
        made.atlas = *place;
        made.size = {float(bitmap.width), float(bitmap.rows)};
        made.offset = {float(image->left), float(image->top) - float(bitmap.rows)};
      } else {
        Log::Warning("the glyph atlas is full; U+{:04X} is not drawn", unsigned(character));
      }
    }
  }
  FT_Done_Glyph(glyph);
  return entry->second;
}

}  // namespace zenth
