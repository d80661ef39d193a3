#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gpu.h"

namespace zenth {

class Material;

/// One thing to draw in a frame: a model mesh placed by node matrices, or a run of flat vertices (sprites, text,
/// particles, trails) kept in the list itself.
struct DrawItem {
  const Material* material = nullptr;
  /// 0-31, tested against each camera's culling mask.
  int layer = 0;
  /// Shared by sprites, texts, particles and models: lower orders draw first, in every camera.
  int sortingOrder = 0;
  /// -1 for every camera that shows the layer, else only the camera with that id.
  int camera = -1;
  /// Where it is, for ordering blended items far to near, and with `radius` the sphere that holds it.
  Vec3 center;
  /// Items outside every camera's view are skipped; 0 draws it always.
  float radius = 0;
  /// Draws in this queue when it is later than the material's: a figure's own pieces after its mask passes.
  int queue = 0;

  DrawItem& Bound(Vec3 sphereCenter, float sphereRadius) {
    center = sphereCenter;
    radius = sphereRadius;
    return *this;
  }

  /// Null for flat vertices.
  const gpu::Mesh* mesh = nullptr;
  /// The range of indices: of the mesh, or of the list's flat indices.
  uint32_t indexFirst = 0, indexCount = 0;
  /// The world matrices in the list that the vertices' node numbers index.
  uint32_t matrixFirst = 0, matrixCount = 0;
};

/// What a frame draws, gathered by the Draw phase and drawn by `Renderer` through each camera.
/// Items keep pointers to their materials and meshes: those must outlive the frame.
class DrawList {
 public:
  /// The most node matrices that one mesh draw may use.
  static constexpr uint32_t kMaxNodes = 128;

  void Clear();

  /// A mesh of model vertices whose node numbers index `nodeMatrices` (world matrices, at most `kMaxNodes`).
  /// `indexCount` 0 draws all the indices from `indexFirst` on.
  DrawItem& AddMesh(const Material& material, const gpu::Mesh& mesh, std::span<const Mat4> nodeMatrices, int layer,
                    int sortingOrder = 0, int camera = -1, uint32_t indexFirst = 0, uint32_t indexCount = 0);

  /// Flat vertices, already placed in world or UI space; `indices` count from the first of `vertices`.
  void AddFlat(const Material& material, std::span<const gpu::FlatVertex> vertices, std::span<const uint32_t> indices,
               int layer, int sortingOrder = 0, int camera = -1);

  /// A quad from four corners counter-clockwise from the one at uv (0, 1), tinted, with a part of the texture.
  void AddQuad(const Material& material, const Vec3 (&corners)[4], Color color, int layer, int sortingOrder = 0,
               int camera = -1, Rect uv = {0, 0, 1, 1});

  /// A soft dark disc on the ground under a figure; `radius` in world units.
  void AddBlobShadow(const Material& material, Vec3 ground, float radius, int layer, float strength = 0.6f);

  const std::vector<DrawItem>& items() const { return drawItems; }
  const std::vector<gpu::FlatVertex>& vertices() const { return flatVertices; }
  const std::vector<uint32_t>& indices() const { return flatIndices; }
  const std::vector<Mat4>& matrices() const { return nodeMatrices; }

 private:
  std::vector<DrawItem> drawItems;
  std::vector<gpu::FlatVertex> flatVertices;
  std::vector<uint32_t> flatIndices;
  std::vector<Mat4> nodeMatrices;
};

}  // namespace zenth
