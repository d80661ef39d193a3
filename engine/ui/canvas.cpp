#include "engine/ui/canvas.h"

#include <algorithm>

namespace zenth {
namespace {

using Polygon = std::vector<UiVertex>;

UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t,
          a.ink};
}

/// Keeps the part of the polygon where `distance` is not negative.
Polygon Cut(const Polygon& polygon, auto distance) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& from = polygon[i];
    const UiVertex& to = polygon[(i + 1) % polygon.size()];
    const float a = distance(from.position), b = distance(to.position);
    if (a >= 0) kept.push_back(from);
    if ((a < 0) != (b < 0)) kept.push_back(Mix(from, to, a / (a - b)));
  }
  return kept;
}

}  // namespace

void UiCanvas::Begin(int sortingOrder, float z, const Bitmap* texture) {
  items.push_back({sortingOrder, z, std::uint32_t(items.size()), texture, std::uint32_t(unsortedIndices.size()), 0});
}

void UiCanvas::Clip(const Rect& rectangle) {
  Rect clip = rectangle;
  if (!clips.empty()) {
    const Rect& outer = clips.back();
    const float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
    const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
    const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
    clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips.push_back(clip);
}

void UiCanvas::Unclip() {
  if (!clips.empty()) clips.pop_back();
}

void UiCanvas::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  if (items.empty()) Begin(0, 0, nullptr);
  Polygon polygon{a, b, c};
  if (!clips.empty()) {
    const Rect& r = clips.back();
    const bool inside = std::ranges::all_of(polygon, [&](const UiVertex& v) {
      return v.position.x >= r.x && v.position.y >= r.y && v.position.x <= r.x + r.width &&
             v.position.y <= r.y + r.height;
    });
    if (!inside) {
      polygon = Cut(polygon, [&](Vec2 p) { return p.x - r.x; });
      polygon = Cut(polygon, [&](Vec2 p) { return r.x + r.width - p.x; });
      polygon = Cut(polygon, [&](Vec2 p) { return p.y - r.y; });
      polygon = Cut(polygon, [&](Vec2 p) { return r.y + r.height - p.y; });
      if (polygon.size() < 3) return;
    }
  }
  const auto base = std::uint32_t(corners.size());
  corners.insert(corners.end(), polygon.begin(), polygon.end());
  for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
    unsortedIndices.insert(unsortedIndices.end(), {base, base + i, base + i + 1});
  }
  items.back().count = std::uint32_t(unsortedIndices.size()) - items.back().first;
}

void UiCanvas::Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  const auto before = corners.size();
  if (clips.empty()) {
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
  std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  sortedIndices.clear();
  runs.clear();
  for (const Item& item : items) {
    if (item.count == 0) continue;
    const auto ink = Ink(RoundToInt(corners[unsortedIndices[item.first]].ink));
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

void UiCanvas::Clear() {
  corners.clear();
  unsortedIndices.clear();
  sortedIndices.clear();
  items.clear();
  runs.clear();
  clips.clear();
}

}  // namespace zenth
