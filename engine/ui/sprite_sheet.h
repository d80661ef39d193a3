#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/font.h"

namespace zenth {

class SpriteSheet;

/// A named picture on a baked atlas page.
struct SpriteFrame {
  std::string name;
  SpriteSheet* sheet = nullptr;
  /// Pixels on the page, from its top left corner.
  Rect rect;
  /// Slice borders in pixels: left, bottom, right, top. All zero for a sprite that is not sliced.
  Vec4 border{0};

  Vec2 size() const { return {rect.width, rect.height}; }
  bool sliced() const { return border != Vec4(0); }
  /// Texture coordinates of a point given in pixels from the sprite's lower left corner.
  Vec2 Uv(Vec2 pixel) const;
};

/// One atlas page and its sprites, as baked from a folder of SVG files.
class SpriteSheet {
 public:
  /// Reads the table "UI/Sprites/<name>.xml". Throws `ContentError`.
  explicit SpriteSheet(std::string_view name);

  /// Every baked sheet's sprites, found by name across all sheets; null for an unknown name.
  static const SpriteFrame* Find(std::string_view sprite);
  /// Like `Find`, but an unknown name is a content fault naming `where`.
  static const SpriteFrame* Require(std::string_view sprite, std::string_view where);
  static std::vector<std::string> Names();

  const std::string& name() const { return label; }
  const std::vector<SpriteFrame>& frames() const { return sprites; }
  int width() const { return pageWidth; }
  int height() const { return pageHeight; }
  /// The page for the GPU. It keeps no pixels: they are decoded from the baked file for each upload (once a
  /// context), as the pages in memory beside their textures would add some 100 MB to the process.
  const Bitmap& image();
  /// The page's pixels, premultiplied RGBA rows from the top; transparent where the file is missing or wrong.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  std::string label, imageAsset;
  int pageWidth = 0, pageHeight = 0;
  std::vector<SpriteFrame> sprites;
  Bitmap page;
};

}  // namespace zenth
