#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace zenth {

struct Bitmap;

/// How the fragment reads its texture.
enum class Ink : std::uint8_t {
  /// Premultiplied colour, tinted.
  Picture,
  /// One channel of coverage (glyphs), tinted.
  Coverage,
  /// Premultiplied colour turned to its brightness: the look of locked things.
  Grey,
};

/// One corner of a UI triangle, in canvas units (UI space). The colour is straight RGBA.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  float ink = 0;
};

/// What the interface draws in one frame: sprites, texts and particles add triangles under a sorting order, and the
/// canvas hands them to the GPU sorted and merged into as few draws as their textures allow.
class UiCanvas {
 public:
  /// A run of indices that one draw call covers: one texture, one ink and one sorting order.
  struct Batch {
    const Bitmap* texture = nullptr;
    Ink ink = Ink::Picture;
    int sortingOrder = 0;
    std::uint32_t first = 0, count = 0;
  };

  /// Starts a drawable: the triangles added until the next `Begin` share its texture and place in the order. Lower
  /// sorting orders are drawn first; within one order a larger z is further back; ties keep the order of `Begin`.
  void Begin(int sortingOrder, float z, const Bitmap* texture);
  /// Triangles outside the rectangle are cut away, until `Unclip`. Clips nest as an intersection.
  void Clip(const Rect& rectangle);
  void Unclip();
  void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  /// Corners counter-clockwise from the lower left.
  void Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);

  /// Sorts what was added and returns the draws in order; the index list then holds them one after another.
  const std::vector<Batch>& Finish();
  void Clear();

  const std::vector<UiVertex>& vertices() const { return corners; }
  const std::vector<std::uint32_t>& indices() const { return sortedIndices; }
  const std::vector<Batch>& batches() const { return runs; }

  /// Screen pixels to a canvas unit, so that text is rasterised at the size it is seen.
  float pixelScale = 1;

 private:
  struct Item {
    int order;
    float z;
    std::uint32_t sequence;
    const Bitmap* texture;
    std::uint32_t first, count;
  };
  std::vector<UiVertex> corners;
  std::vector<std::uint32_t> unsortedIndices, sortedIndices;
  std::vector<Item> items;
  std::vector<Batch> runs;
  std::vector<Rect> clips;
};

/// Draws a finished canvas; the renderer's GPU layer provides the real one.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  /// `projection` takes canvas units to clip space.
  virtual void Paint(const UiCanvas& canvas, const Mat4& projection) = 0;

  /// The OpenGL ES 3 painter; needs a current context.
  static std::unique_ptr<UiPainter> CreateGles();
};

}  // namespace zenth
