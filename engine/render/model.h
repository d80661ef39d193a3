#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/render/gpu.h"

namespace zenth {

class DrawList;
class Material;

/// Vertices and triangles in memory, before they go to the GPU.
struct MeshData {
  std::vector<gpu::ModelVertex> vertices;
  std::vector<uint32_t> indices;

  /// A box of that size centred on the transform's origin, its edges cut by `bevel` (in the box's units), with flat
  /// faces, tied to `node`.
  void AddBox(const Mat4& transform, Vec3 size, Color color, int node = 0, float bevel = 0);
  /// Appends another mesh moved by `transform`; its vertices are tied to `node`, or keep their own when it is -1.
  void Append(const MeshData& other, const Mat4& transform, int node = -1);

  /// A sphere round the vertices, each placed by the matrix of its node (none: as they are).
  std::pair<Vec3, float> Bounds(std::span<const Mat4> nodeMatrices = {}) const;
};

/// Static scenery merged into one mesh under one node, so that a room draws in a few calls.
MeshData CombineMeshes(std::span<const std::pair<const MeshData*, Mat4>> parts);

/// A node of a model's hierarchy at rest.
struct ModelNode {
  std::string name;
  int parent = -1;  // Parents come before their children.
  Vec3 translation;
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

/// The pieces of a model that share a material, merged into one mesh whose vertices name their node slot.
struct ModelBatch {
  std::shared_ptr<Material> material;
  MeshData data;
  /// The model node of each slot that the vertices name.
  std::vector<int> nodes;
  /// A sphere round its pieces at rest, in the model's space.
  Vec3 boundsCenter;
  float boundsRadius = 0;

  /// Uploaded on first use and shared by every instance of the model.
  const gpu::Mesh& mesh() const;

 private:
  mutable std::shared_ptr<gpu::Mesh> uploaded;
};

/// A figure or a prop: jointed rigid pieces under a node hierarchy, drawn in one call for each material, with its
/// clips. Loaded once and shared.
class ModelAsset {
 public:
  /// Reads a glTF 2.0 binary (.glb). Throws `ContentError` naming the file. Needs no display: meshes go to the GPU
  /// when first drawn.
  static std::shared_ptr<ModelAsset> Load(const Path& path);
  /// The same from the bytes of a .glb; `name` goes into messages.
  static std::shared_ptr<ModelAsset> Parse(std::string_view bytes, std::string_view name);

  /// A model made in code: `pieces` are (material, mesh whose vertices name model nodes).
  static std::shared_ptr<ModelAsset> Build(std::string name, std::vector<ModelNode> nodes,
                                           std::vector<std::pair<std::shared_ptr<Material>, MeshData>> pieces);

  std::string name;
  std::vector<ModelNode> nodes;
  /// A solid batch and a glowing one for a loaded model, one more for each material with a picture, and more past
  /// `DrawList::kMaxNodes` nodes.
  std::vector<ModelBatch> batches;
  std::vector<AnimationClip> clips;
  /// Every material that the file names (also alternates such as "A1_Body_Boss"), as it holds them; the batches
  /// carry their colours in the vertices.
  std::vector<std::shared_ptr<Material>> materials;

  std::shared_ptr<Material> FindMaterial(std::string_view materialName) const;

  /// -1 when there is none.
  int FindNode(std::string_view nodeName) const;
  const AnimationClip* FindClip(std::string_view clipName) const;
};

/// One instance's pose of a model: the local transforms of its nodes, their world matrices, and drawing.
class ModelPose {
 public:
  explicit ModelPose(std::shared_ptr<const ModelAsset> model);

  const ModelAsset& model() const { return *asset; }

  /// Back to the rest pose.
  void Reset();
  /// Sets the nodes that the clip moves to its pose at `time` (clamped to the clip).
  void Apply(const AnimationClip& clip, float time) { Apply(SampleClip(clip, time)); }
  /// Sets the nodes that the pose names; other names are ignored.
  void Apply(const Pose& pose);

  std::vector<Vec3> translations;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;

  /// Every node's world matrix under `root`.
  const std::vector<Mat4>& WorldMatrices(const Mat4& root);

  /// Adds one item for each batch; `materials` replaces the batches' own where it has a non-null entry.
  void Draw(DrawList& list, const Mat4& root, int layer, int sortingOrder = 0,
            std::span<const Material* const> materials = {});

 private:
  std::shared_ptr<const ModelAsset> asset;
  std::vector<Mat4> world;
  std::vector<Mat4> slots;
};

}  // namespace zenth
