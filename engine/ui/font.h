#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/math.h"

namespace zenth {

/// Pixels for the GPU: the renderer uploads them again whenever `version` has moved. Colour pictures are RGBA with
/// premultiplied alpha; one channel is coverage.
struct Bitmap {
  int width = 0, height = 0, channels = 4;
  std::vector<std::uint8_t> pixels;
  std::uint64_t version = 0;
  /// Set on a bitmap that keeps no pixels of its own, as the GPU holds them: reads them afresh for an upload.
  std::function<std::vector<std::uint8_t>()> read;

  /// The pixels to upload: those kept, or else those read, which live in `scratch`.
  const std::vector<std::uint8_t>& Pixels(std::vector<std::uint8_t>& scratch) const {
    if (!pixels.empty() || !read) return pixels;
    scratch = read();
    return scratch;
  }
};

/// A one-channel picture into which glyphs are packed in rows as they are first drawn.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 2048);

  /// Reserves a free place with a pixel of gap around it; none when the atlas is full.
  std::optional<Rect> Reserve(int width, int height);
  /// Copies rows of `width` bytes into a reserved place.
  void Write(const Rect& place, const std::uint8_t* pixels, int pitch);

  int size() const { return picture.width; }
  const Bitmap& image() const { return picture; }
  std::uint64_t version() const { return picture.version; }

 private:
  Bitmap picture;
  int rowX = 1, rowY = 1, rowHeight = 0;
};

/// Where a glyph's picture lies in the atlas, and where it stands against the pen, in pixels with y up.
struct GlyphImage {
  Rect atlas;
  /// The picture's lower left corner from the pen on the baseline.
  Vec2 offset;
  Vec2 size;
};

/// A typeface file. It measures characters at any pixel size and rasterises them, plain or outlined, into the
/// shared atlas on first use.
class Font {
 public:
  /// A face of a font file (a collection holds several: `index` picks one). Throws `ContentError`.
  Font(const Path& file, int index = 0);
  ~Font();

  /// The configured fonts: "body" (running text) and "title" (titles and numbers), read from the asset
  /// "UI/fonts.xml". Throws `ContentError` for a name it does not know.
  static Font& Named(std::string_view name);
  static GlyphAtlas& Atlas();

  /// How far the pen moves after the character, kerning aside.
  float Advance(char32_t character, float size);
  float Kerning(char32_t left, char32_t right, float size);
  /// The rasterised glyph; `outline` is the width of a stroke around it, 0 for the glyph itself. Sizes are rounded
  /// to whole pixels. A glyph that the atlas has no room for comes back without size.
  const GlyphImage& Bitmap(char32_t character, float size, float outline = 0);
  bool Has(char32_t character) const;

  const std::string& name() const { return label; }
  /// Draws the characters that this font lacks.
  Font* fallback = nullptr;

 private:
  Font* For(char32_t character);

  struct Face;
  std::unique_ptr<Face> face;
  std::string label;
  std::unordered_map<std::uint64_t, float> advances;
  std::unordered_map<std::uint64_t, GlyphImage> images;
};

}  // namespace zenth
