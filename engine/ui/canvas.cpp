/*
 * Collects coloured, textured triangles for a UI, cuts them to nested clip rectangles and orders
 * them into batches. `Begin` opens an item, and the triangles and quads that follow append corners
 * and indices to it until the next `Begin`. `Finish` sorts the items and copies their indices into
 * runs; the corners stay where they are, so indices hold throughout. Sorting also changes which
 * item is last, so drawing resumes only after `Clear`.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>

namespace zenth {
namespace {

/// A triangle cut by up to four edges has at most seven corners.
struct Polygon {
  std::array<UiVertex, 8> corners;
  std::size_t size = 0;
};

// The ink is taken from `a`, not blended, because it selects a batch in `Finish`.
UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t,
          a.ink};
}

/// Keeps the part of the polygon where `distance` is not negative.
Polygon Cut(const Polygon& polygon, auto distance) {
  // Walks the edges in order, so the winding survives. A corner exactly on the line counts as
  // inside.
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size; ++i) {
    const UiVertex& from = polygon.corners[i];
    const UiVertex& to = polygon.corners[(i + 1) % polygon.size];
    const float a = distance(from.position), b = distance(to.position);
    if (a >= 0) kept.corners[kept.size++] = from;
    // The signs differ here, so the divisor is never zero. With a = 3 and b = -1 the new corner
    // lies 3 / 4 of the way along.
    if ((a < 0) != (b < 0)) kept.corners[kept.size++] = Mix(from, to, a / (a - b));
  }
  return kept;
}

}  // namespace

void UiCanvas::Begin(int sortingOrder, float z, const Bitmap* texture) {
  // The item's indices start at the current end of the list, and its count grows as shapes arrive.
  items.push_back({sortingOrder, z, std::uint32_t(items.size()), texture, std::uint32_t(unsortedIndices.size()), 0});
}

void UiCanvas::Clip(const Rect& rectangle) {
  Rect clip = rectangle;
  if (!clips.empty()) {
    const Rect& outer = clips.back();
    const float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
    const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
    const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
    // Nested clips only shrink: x 80..130 inside 0..100 leaves 80..100. Rectangles that don't meet
    // give size zero, not a negative one.
    clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips.push_back(clip);
}

void UiCanvas::Unclip() {
  if (!clips.empty()) clips.pop_back();
}

void UiCanvas::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  if (items.empty()) Begin(0, 0, nullptr);
  const auto base = std::uint32_t(corners.size());
  if (!clips.empty()) {
    const Rect& r = clips.back();
    const float right = r.x + r.width, top = r.y + r.height;
    const Vec2 lo = glm::min(a.position, glm::min(b.position, c.position));
    const Vec2 hi = glm::max(a.position, glm::max(b.position, c.position));
    if (hi.x < r.x || hi.y < r.y || lo.x > right || lo.y > top) return;
    if (lo.x < r.x || lo.y < r.y || hi.x > right || hi.y > top) {
      Polygon polygon{{a, b, c}, 3};
      polygon = Cut(polygon, [&](Vec2 p) { return p.x - r.x; });
      polygon = Cut(polygon, [&](Vec2 p) { return right - p.x; });
      polygon = Cut(polygon, [&](Vec2 p) { return p.y - r.y; });
      polygon = Cut(polygon, [&](Vec2 p) { return top - p.y; });
      if (polygon.size < 3) return;
      corners.insert(corners.end(), polygon.corners.begin(), polygon.corners.begin() + std::ptrdiff_t(polygon.size));
      // The cut polygon is convex, so a fan from its first corner covers it: five corners give
      // three triangles.
      for (std::uint32_t i = 1; i + 1 < polygon.size; ++i) {
        unsortedIndices.insert(unsortedIndices.end(), {base, base + i, base + i + 1});
      }
      items.back().count = std::uint32_t(unsortedIndices.size()) - items.back().first;
      return;
    }
  }
  corners.insert(corners.end(), {a, b, c});
  unsortedIndices.insert(unsortedIndices.end(), {base, base + 1, base + 2});
  items.back().count = std::uint32_t(unsortedIndices.size()) - items.back().first;
}

void UiCanvas::Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  const auto before = corners.size();
  bool inside = clips.empty();
  if (!inside) {
    const Rect& r = clips.back();
    const Vec2 lo = glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position));
    const Vec2 hi = glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position));
    if (hi.x < r.x || hi.y < r.y || lo.x > r.x + r.width || lo.y > r.y + r.height) return;
    // A quad wholly inside shares its four corners between two triangles; one that crosses an edge
    // goes through `Triangle` twice, split along a-c.
    inside = lo.x >= r.x && lo.y >= r.y && hi.x <= r.x + r.width && hi.y <= r.y + r.height;
  }
  if (inside) {
    if (items.empty()) Begin(0, 0, nullptr);
    const auto base = std::uint32_t(before);
    corners.insert(corners.end(), {a, b, c, d});
    unsortedIndices.insert(unsortedIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    items.back().count = std::uint32_t(unsortedIndices.size()) - items.back().first;
    return;
  }
  Triangle(a, b, c);
  Triangle(a, c, d);
}

const std::vector<UiCanvas::Batch>& UiCanvas::Finish() {
  // Lower orders come first, then greater z, then the earlier `Begin`.
  std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  sortedIndices.clear();
  runs.clear();
  for (const Item& item : items) {
    if (item.count == 0) continue;
    // The first corner's ink stands for the whole item, so an item should hold a single ink.
    const auto ink = Ink(RoundToInt(corners[unsortedIndices[item.first]].ink));
    // Only neighbours in sorted order merge, which keeps the drawing order: textures A, B, A give
    // three runs.
    if (runs.empty() || runs.back().texture != item.texture || runs.back().ink != ink ||
        runs.back().sortingOrder != item.order) {
      runs.push_back({item.texture, ink, item.order, std::uint32_t(sortedIndices.size()), 0});
    }
    sortedIndices.insert(sortedIndices.end(), unsortedIndices.begin() + item.first,
                         unsortedIndices.begin() + item.first + item.count);
    runs.back().count += item.count;
  }
  return runs;
}

// Open clips are dropped too, so an unmatched `Clip` doesn't reach the next round.
void UiCanvas::Clear() {
  corners.clear();
  unsortedIndices.clear();
  sortedIndices.clear();
  items.clear();
  runs.clear();
  clips.clear();
}

}  // namespace zenth
