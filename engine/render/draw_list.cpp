/*
 * Gathers a frame's draw items and the data they refer to by first index and count. AddMesh copies
 * the node matrices but only points to the mesh, while AddQuad and AddBlobShadow both end in
 * AddFlat, which copies vertices and indices into the list. Clear empties all four arrays
 * together, since an item left behind would refer to ranges that are gone.
 */
#include "engine/render/draw_list.h"

#include <cstring>
#include <stdexcept>

namespace zenth {

void DrawList::Clear() {
  drawItems.clear();
  flatVertices.clear();
  flatIndices.clear();
  nodeMatrices.clear();
}

DrawItem& DrawList::AddMesh(const Material& material, const gpu::Mesh& mesh, std::span<const Mat4> matrices, int layer,
                            int sortingOrder, int camera, uint32_t indexFirst, uint32_t indexCount) {
  if (matrices.empty() || matrices.size() > kMaxNodes) {
    throw std::out_of_range(fmt::format("A mesh draw takes 1 to {} node matrices, not {}", kMaxNodes, matrices.size()));
  }
  // The reference returned holds only until the next item is added, when the vector may move its
  // items.
  DrawItem& item = drawItems.emplace_back();
  item.material = &material;
  item.layer = layer;
  item.sortingOrder = sortingOrder;
  item.camera = camera;
  item.center = Vec3(matrices[0][3]);
  item.mesh = &mesh;
  item.indexFirst = indexFirst;
  // The subtraction cannot go below zero: of a mesh with 300 indices, starting at 60 leaves 240,
  // and starting at 400 leaves 0 instead of wrapping round.
  item.indexCount = indexCount ? indexCount : mesh.indexCount() - std::min(indexFirst, mesh.indexCount());
  item.matrixFirst = static_cast<uint32_t>(nodeMatrices.size());
  item.matrixCount = static_cast<uint32_t>(matrices.size());
  nodeMatrices.insert(nodeMatrices.end(), matrices.begin(), matrices.end());
  return item;
}

void DrawList::AddFlat(const Material& material, std::span<const gpu::FlatVertex> vertices,
                       std::span<const uint32_t> indices, int layer, int sortingOrder, int camera) {
  if (vertices.empty() || indices.empty()) return;
  const auto base = static_cast<uint32_t>(flatVertices.size());
  Vec3 center{};
  for (const gpu::FlatVertex& vertex : vertices) center += vertex.position;
  DrawItem& item = drawItems.emplace_back();
  item.material = &material;
  item.layer = layer;
  item.sortingOrder = sortingOrder;
  item.camera = camera;
  item.center = center / static_cast<float>(vertices.size());
  item.indexFirst = static_cast<uint32_t>(flatIndices.size());
  item.indexCount = static_cast<uint32_t>(indices.size());
  flatVertices.insert(flatVertices.end(), vertices.begin(), vertices.end());
  for (uint32_t index : indices) {
    if (index >= vertices.size()) throw std::out_of_range("A flat index points past its vertices");
    // Shifted to count from the start of the shared array: with 8 vertices already there, index 2
    // becomes 10.
    flatIndices.push_back(base + index);
  }
}

void DrawList::AddQuad(const Material& material, const Vec3 (&corners)[4], Color color, int layer, int sortingOrder,
                       int camera, Rect uv) {
  const uint32_t packed = gpu::PackColor(color);
  gpu::FlatVertex vertices[4];
  const Vec2 uvs[4] = {
      {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = corners[i];
    vertices[i].uv = uvs[i];
    std::memcpy(vertices[i].color, &packed, 4);
  }
  // Both triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
  // quad in order.
  static constexpr uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  AddFlat(material, vertices, indices, layer, sortingOrder, camera);
}

void DrawList::AddBlobShadow(const Material& material, Vec3 ground, float radius, int layer, float strength) {
  // Lifted a little, in proportion, so that it shows over the floor at any scale.
  const float y = ground.y + radius * 0.02f;
  const Vec3 corners[4] = {{ground.x - radius, y, ground.z - radius},
                           {ground.x - radius, y, ground.z + radius},
                           {ground.x + radius, y, ground.z + radius},
                           {ground.x + radius, y, ground.z - radius}};
  AddQuad(material, corners, {0, 0, 0, strength}, layer, 0, -1);
}

}  // namespace zenth
