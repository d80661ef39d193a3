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

  /// For a picture that changes a band of rows at a time (a glyph page): the version at which each row last changed,
  /// so that an upload takes only the rows changed since the one before. Empty when any version may change it all.
  std::vector<std::uint64_t> rowVersions;

  /// The pixels to upload: those kept, or else those read, which live in `scratch`.
  const std::vector<std::uint8_t>& Pixels(std::vector<std::uint8_t>& scratch) const {
    if (!pixels.empty() || !read) return pixels;
    scratch = read();
    return scratch;
  }
  /// Moves the version on, for rows [top, top + count) of a picture whose rows are kept track of.
  void Changed(int top, int count);
  /// The rows [first, end) changed after `since`: every row unless rows are kept track of.
  std::pair<int, int> ChangedSince(std::uint64_t since) const;
};

/// Where a glyph's picture lies: its page of the atlas and its place there, in pixels, and where it stands against
/// the pen, in pixels with y up. A glyph without pixels (a space) has no page.
struct GlyphImage {
  const Bitmap* page = nullptr;
  Rect atlas;
  /// The picture's lower left corner from the pen on the baseline.
  Vec2 offset;
  Vec2 size;
};

/// One-channel pages into which glyphs are packed in rows as they are first drawn. Once the last page that may be
/// made is full, the page drawn from least recently is emptied and filled again; a page that a glyph of this frame
/// or the last was drawn from is kept while another can go, and one of this frame always, so that what is on the
/// screen stays. It never holds more than `maxPages` pages of `pageSize` x `pageSize` bytes.
class GlyphAtlas {
 public:
  /// Which glyph: the font's serial number, the character, its size in pixels and its stroke in quarter pixels.
  struct Key {
    std::uint32_t font = 0;
    char32_t character = 0;
    std::int32_t pixels = 0, stroke = 0;
    bool operator==(const Key&) const = default;
  };

  explicit GlyphAtlas(int pageSize = 1024, int maxPages = 8);
  ~GlyphAtlas();

  /// The glyph kept under `key`, counted as drawn in this frame; null when it is not kept.
  const GlyphImage* Find(const Key& key);
  /// Keeps a glyph of `width` x `height` coverage whose rows lie `pitch` bytes apart, making room for it. Null when
  /// the glyphs of this frame alone fill every page: then nothing is kept, and the start of the next frame empties a
  /// page (all of them when this frame's glyphs would fill less than half), so that the glyph is drawn then.
  const GlyphImage* Add(const Key& key, int width, int height, const std::uint8_t* pixels, int pitch, Vec2 offset);
  /// Starts a frame of drawing: the glyphs found or added from now on are this frame's.
  void NextFrame();

  int pageSize() const { return side; }
  int maxPages() const { return limit; }
  std::size_t pageCount() const { return pages.size(); }
  /// Glyphs that found no room in the frame they were asked for, since the start.
  std::uint64_t lost() const { return missed; }
  /// Pages emptied to make room, since the start.
  std::uint64_t evictions() const { return emptied; }
  /// Times that all pages were emptied at once, as a frame's few glyphs lay spread over every one of them.
  std::uint64_t compactions() const { return compacted; }

 private:
  struct Page;
  struct Entry {
    GlyphImage image;
    Page* page = nullptr;
    std::uint64_t drawn = 0;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };

  Page* Open();
  /// A page that holds nothing, other than the open one.
  Page* Blank();
  Page* Emptiest(std::uint64_t drawnBefore);
  void Empty(Page& page);

  int side, limit;
  std::vector<std::unique_ptr<Page>> pages;
  Page* open = nullptr;
  std::unordered_map<Key, Entry, Hash> glyphs;
  // Frames are counted from 2, so that "this frame or the last" never reaches below the first.
  std::uint64_t frame = 2;
  bool emptyNext = false;
  std::uint64_t missed = 0, emptied = 0, compacted = 0;
};

/// A typeface file. It measures characters at any pixel size and rasterises them, plain or outlined, into the
/// shared atlas when they are not there.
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
  /// The rasterised glyph, counted as drawn in this frame; `outline` is the width of a stroke around it, 0 for the
  /// glyph itself. Sizes are rounded to whole pixels. The place holds until the atlas moves to its next frame. A
  /// glyph that the atlas has no room for in this frame comes back without a page.
  GlyphImage Bitmap(char32_t character, float size, float outline = 0);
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
  /// Tells this font's glyphs in the atlas apart from those of any other font, one that lived at the same address
  /// before included.
  std::uint32_t serial;
};

}  // namespace zenth
