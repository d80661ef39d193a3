/*
 * Turns glTF binaries, or pieces made in code, into shared models, and poses and draws instances
 * of them. Parsing mirrors the file's right-handed data into left-handed space, orders the nodes
 * parents first, sorts triangles into pieces by how they must be drawn, and hands these to the
 * build step, which cuts them into batches and measures each at rest. Clips are read last, because
 * their tracks take node names from the finished model. A pose holds local transforms for one
 * instance and resolves them to world matrices in a single forward pass, which works only while
 * parents precede children. Drawing then picks, for each batch, the matrices of the nodes that its
 * vertices refer to by slot.
 */
#include "engine/render/model.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace zenth {

namespace {

void SetColor(gpu::ModelVertex& vertex, Color color) {
  const uint32_t packed = gpu::PackColor(color);
  std::memcpy(vertex.color, &packed, 4);
}

// Scale acts first, then rotation, then translation. With scale 2, a quarter turn about z and
// translation (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and at last (5, 2, 0).
Mat4 Compose(Vec3 translation, const Quat& rotation, Vec3 scale) {
  return glm::translate(Mat4(1), translation) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
}

}  // namespace

// Builds six faces, then, when there is a bevel, twelve edge strips and eight corner triangles. No
// vertex is shared between faces, since each needs its own flat normal: a plain box adds 24
// vertices and 36 indices, a bevelled one 96 and 132.
void MeshData::AddBox(const Mat4& transform, Vec3 size, Color color, int node, float bevel) {
  const Vec3 half = size * 0.5f;
  // The bevel stays below the smallest half extent, so the inner box keeps some size on each axis.
  // A box of (2, 1, 4) has halves (1, 0.5, 2), which limits the bevel to 0.475. A negative size
  // would break the clamp, whose upper bound must not lie under 0.
  bevel = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}) * 0.95f);
  // The inverse transpose keeps normals perpendicular to their faces under uneven scale. The
  // transform therefore needs an inverse: no axis may be scaled to 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // Appends one flat convex polygon. The corners must already be in front-face order, as nothing
  // here checks the winding.
  const auto face = [&](std::span<const Vec3> corners, Vec3 normal, Color shade) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const Vec3& corner : corners) {
      gpu::ModelVertex& vertex = vertices.emplace_back();
      vertex.position = Vec3(transform * Vec4(corner, 1));
      vertex.normal = Normalized(normalMatrix * normal);
      vertex.node = static_cast<float>(node);
      SetColor(vertex, shade);
    }
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), three give a single
    // triangle.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
      indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
  };
  // The inner box: each face of the full box shrunk by the bevel; the cut edges and corners join them.
  const Vec3 in = half - Vec3(bevel);
  for (int axis = 0; axis < 3; ++axis) {
    for (int side : {-1, 1}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vec3 normal{}, corners[4];
      normal[axis] = static_cast<float>(side);
      const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int c = 0; c < 4; ++c) {
        // Going through the signs backwards on the negative side gives both sides the same winding
        // as seen from outside, so that one swap below serves both.
        Vec3& p = corners[side > 0 ? c : 3 - c];
        p[axis] = side * half[axis];
        p[u] = signs[c][0] * in[u];
        p[v] = signs[c][1] * in[v];
      }
      // In left-handed space a front face winds so that cross(b - a, c - a) points inwards.
      std::swap(corners[1], corners[3]);
      face(corners, normal, color);
    }
  }
  // With no bevel the strips and corner triangles would have no area, and the six faces already
  // close the box.
  if (bevel <= 0) return;
  // Edges: for each pair of axes and each pair of signs, a strip between two faces.
  const Color edgeShade = color;
  // Axes a and b choose the edge and c runs along it. Three axis pairs with four sign pairs make
  // the twelve edges.
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    for (int sa : {-1, 1}) {
      for (int sb : {-1, 1}) {
        Vec3 p0{}, p1{}, p2{}, p3{};
        p0[a] = sa * half[a], p0[b] = sb * in[b], p0[c] = -in[c];
        p1[a] = sa * half[a], p1[b] = sb * in[b], p1[c] = in[c];
        p2[a] = sa * in[a], p2[b] = sb * half[b], p2[c] = in[c];
        p3[a] = sa * in[a], p3[b] = sb * half[b], p3[c] = -in[c];
        Vec3 normal{};
        normal[a] = static_cast<float>(sa);
        normal[b] = static_cast<float>(sb);
        normal = Normalized(normal);
        Vec3 quad[4] = {p0, p1, p2, p3};
        // The order of the four points is right for some sign pairs and reversed for others, so it
        // is tested: the cross product must point inwards, against the normal, for the strip to
        // face out.
        const Vec3 faceNormal = glm::cross(p1 - p0, p3 - p0);
        if (glm::dot(faceNormal, normal) > 0) std::swap(quad[1], quad[3]);
        face(quad, normal, edgeShade);
      }
    }
  }
  // Corners: a triangle at each.
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      for (int sz : {-1, 1}) {
        Vec3 t[3] = {{sx * half.x, sy * in.y, sz * in.z},
                     {sx * in.x, sy * half.y, sz * in.z},
                     {sx * in.x, sy * in.y, sz * half.z}};
        // The bevel cuts the same length off each axis, so the corner's plane leans equally to all
        // three and this diagonal is its exact normal.
        const Vec3 normal = Normalized(Vec3(sx, sy, sz));
        // The same winding test as for the strips; swapping two points turns a triangle over.
        if (glm::dot(glm::cross(t[1] - t[0], t[2] - t[0]), normal) > 0) std::swap(t[1], t[2]);
        face(t, normal, edgeShade);
      }
    }
  }
}

// `other` must be a different mesh, because its vectors are read while this one's grow. The order
// of the triangles' corners is kept as it is, so a mirroring `transform` would turn fronts into
// backs.
void MeshData::Append(const MeshData& other, const Mat4& transform, int node) {
  // Taken before anything is added: the incoming indices count from 0 and must be moved past the
  // vertices already here. With 24 present, index 3 becomes 27.
  const auto base = static_cast<uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (gpu::ModelVertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    vertex.normal = Normalized(normalMatrix * vertex.normal);
    if (node >= 0) vertex.node = static_cast<float>(node);
    vertices.push_back(vertex);
  }
  for (uint32_t index : other.indices) indices.push_back(base + index);
}

// Finds the box round the placed vertices, then the farthest vertex from its middle. Points at x =
// -1 and x = 3 give centre 1 and radius 2. The sphere holds the vertices but need not be the
// smallest one. An empty mesh gives radius 0 at the origin.
std::pair<Vec3, float> MeshData::Bounds(std::span<const Mat4> nodeMatrices) const {
  if (vertices.empty()) return {Vec3(0), 0.f};
  const auto place = [&](const gpu::ModelVertex& vertex) {
    const auto node = static_cast<size_t>(vertex.node);
    // A node without a matrix leaves its vertex where it is, which is how the default empty span
    // measures the bare mesh.
    return node < nodeMatrices.size() ? Vec3(nodeMatrices[node] * Vec4(vertex.position, 1)) : vertex.position;
  };
  Vec3 low(place(vertices[0])), high(low);
  for (const gpu::ModelVertex& vertex : vertices) {
    const Vec3 p = place(vertex);
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const Vec3 center = (low + high) * 0.5f;
  float radius = 0;
  for (const gpu::ModelVertex& vertex : vertices) radius = std::max(radius, Distance(place(vertex), center));
  return {center, radius};
}

MeshData CombineMeshes(std::span<const std::pair<const MeshData*, Mat4>> parts) {
  MeshData combined;
  // The sizes are summed first so that the vectors are allocated once, not again and again as
  // parts are appended. The mesh pointers must not be null.
  size_t vertexCount = 0, indexCount = 0;
  for (const auto& [mesh, transform] : parts) {
    vertexCount += mesh->vertices.size();
    indexCount += mesh->indices.size();
  }
  combined.vertices.reserve(vertexCount);
  combined.indices.reserve(indexCount);
  // Node 0 replaces whatever nodes the parts named, since their transforms are now worked into the
  // positions.
  for (const auto& [mesh, transform] : parts) combined.Append(*mesh, transform, 0);
  return combined;
}

const gpu::Mesh& ModelBatch::mesh() const {
  // `data` must be complete before the first call, as later changes to it are not uploaded. A
  // batch copied after that call shares the same GPU mesh.
  if (!uploaded) uploaded = std::make_shared<gpu::Mesh>(data.vertices, data.indices);
  return *uploaded;
}

// A linear search in which the first node wins if two share a name. Clip tracks and poses address
// nodes through it, so a later namesake cannot be reached by them.
int ModelAsset::FindNode(std::string_view nodeName) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == nodeName) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Material> ModelAsset::FindMaterial(std::string_view materialName) const {
  for (const auto& material : materials) {
    if (material->name == materialName) return material;
  }
  return nullptr;
}

// The pointer leads into `clips` and holds only until that vector is changed or the model is
// destroyed.
const AnimationClip* ModelAsset::FindClip(std::string_view clipName) const {
  for (const AnimationClip& clip : clips) {
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

// Works out rest matrices, deals each piece's triangles into batches with a limited number of node
// slots, then measures the batches. Pieces keep their order, and one without a whole triangle
// produces no batch.
std::shared_ptr<ModelAsset> ModelAsset::Build(std::string modelName, std::vector<ModelNode> modelNodes,
                                              std::vector<std::pair<std::shared_ptr<Material>, MeshData>> pieces) {
  auto model = std::make_shared<ModelAsset>();
  model->name = std::move(modelName);
  model->nodes = std::move(modelNodes);
  std::vector<Mat4> rest(model->nodes.size());
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const ModelNode& node = model->nodes[i];
    const Mat4 local = Compose(node.translation, node.rotation, node.scale);
    // One pass is enough because a parent's matrix is ready before its children ask for it. A
    // parent that does not come earlier in the list is not followed, and the node counts as a
    // root.
    rest[i] = node.parent >= 0 && node.parent < static_cast<int>(i) ? rest[node.parent] * local : local;
  }
  for (auto& [material, data] : pieces) {
    // Vertices name model nodes; the batch names slots, at most kMaxNodes of them.
    std::vector<int> slotOf(model->nodes.size(), -1);
    ModelBatch* batch = nullptr;
    std::vector<uint32_t> remap;
    // A triangle is rigid and belongs to the node of its first corner. Triangles of different
    // nodes must not share a vertex, since a vertex keeps the slot of the first triangle that
    // brings it into a batch. Leftover indices short of a triangle are dropped.
    for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
      const int node = static_cast<int>(data.vertices[data.indices[t]].node);
      if (node < 0 || node >= static_cast<int>(model->nodes.size())) {
        throw ContentError(model->name, fmt::format("a vertex names node {} of {}", node, model->nodes.size()));
      }
      // A full batch still takes triangles whose node already has a slot; only a new node forces
      // the next batch. The pointer is renewed on each growth of `batches`, which may move the
      // earlier elements.
      if (!batch || (slotOf[node] < 0 && batch->nodes.size() == DrawList::kMaxNodes)) {
        batch = &model->batches.emplace_back();
        batch->material = material;
        // Slot numbers and vertex indices are local to a batch, so both tables start afresh. A
        // vertex used on both sides of a split is copied into both batches.
        std::fill(slotOf.begin(), slotOf.end(), -1);
        remap.assign(data.vertices.size(), UINT32_MAX);
      }
      // Slots are given in order of first use: triangles on nodes 7, 2 and 7 get slots 0, 1 and 0,
      // and `nodes` becomes {7, 2}.
      if (slotOf[node] < 0) {
        slotOf[node] = static_cast<int>(batch->nodes.size());
        batch->nodes.push_back(node);
      }
      for (int corner = 0; corner < 3; ++corner) {
        const uint32_t index = data.indices[t + corner];
        // UINT32_MAX marks a vertex not yet copied into this batch. Copying on demand leaves out
        // vertices that no triangle uses.
        if (remap[index] == UINT32_MAX) {
          remap[index] = static_cast<uint32_t>(batch->data.vertices.size());
          gpu::ModelVertex vertex = data.vertices[index];
          vertex.node = static_cast<float>(slotOf[node]);
          batch->data.vertices.push_back(vertex);
        }
        batch->data.indices.push_back(remap[index]);
      }
    }
  }
  for (ModelBatch& batch : model->batches) {
    std::vector<Mat4> slots;
    // The vertices now name slots instead of model nodes, so the rest matrices must be laid out in
    // slot order before Bounds looks them up.
    for (int node : batch.nodes) slots.push_back(rest[node]);
    std::tie(batch.boundsCenter, batch.boundsRadius) = batch.data.Bounds(slots);
  }
  return model;
}

// glTF

namespace {

/// glTF space is right-handed; ours is left-handed with +z forward, so x is mirrored.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about y that
// took +z to +x now takes it to -x. Scales need no such change, as they act along the axes in
// either direction.
Quat Mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }

/// The accessor's elements as floats, `components` of them each; integers count as normalised when marked so.
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int index, int& components, std::string_view where) {
  // The index is -1 when a file leaves out an optional accessor, so callers test for that first if
  // absence is allowed.
  if (index < 0 || index >= static_cast<int>(gltf.accessors.size())) throw ContentError(where, "missing accessor");
  const tinygltf::Accessor& accessor = gltf.accessors[index];
  components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
  std::vector<float> values(accessor.count * components);
  // In glTF an accessor without a buffer view stands for zeros, which the vector already holds.
  if (accessor.bufferView < 0) return values;
  const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
  const tinygltf::Buffer& buffer = gltf.buffers.at(view.buffer);
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
  // A stride of 0 means tightly packed elements: three floats then lie 12 bytes apart.
  const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(componentSize) * components;
  const size_t start = view.byteOffset + accessor.byteOffset;
  // The last element needs only its own bytes, not a whole stride. Ten elements of 12 bytes at
  // stride 24 end 24 * 9 + 12 = 228 bytes after the start; asking for 240 would refuse valid
  // interleaved data.
  if (accessor.count && start + stride * (accessor.count - 1) + componentSize * components > buffer.data.size()) {
    throw ContentError(where, "an accessor reaches past its buffer");
  }
  for (size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* element = buffer.data.data() + start + stride * i;
    for (int c = 0; c < components; ++c) {
      const unsigned char* at = element + c * componentSize;
      float value = 0;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          // Values are copied out by memcpy because an element may lie at an address not aligned
          // for its type.
          std::memcpy(&value, at, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          value = accessor.normalized ? *at / 255.f : *at;
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t raw;
          std::memcpy(&raw, at, 2);
          value = accessor.normalized ? raw / 65535.f : raw;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          uint32_t raw;
          std::memcpy(&raw, at, 4);
          value = static_cast<float>(raw);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
          const auto raw = static_cast<int8_t>(*at);
          // Signed bytes reach -128, and -128 / 127 is a little below -1, hence the limit. Shorts
          // have the same case at -32768.
          value = accessor.normalized ? std::max(raw / 127.f, -1.f) : raw;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          int16_t raw;
          std::memcpy(&raw, at, 2);
          value = accessor.normalized ? std::max(raw / 32767.f, -1.f) : raw;
          break;
        }
        default:
          throw ContentError(where, "an accessor has an unknown component type");
      }
      values[i * components + c] = value;
    }
  }
  return values;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& gltf, int index, std::string_view where) {
  int components = 0;
  const std::vector<float> values = ReadFloats(gltf, index, components, where);
  std::vector<uint32_t> indices(values.size());
  // Index accessors are integers; 32-bit ones above 2^24 lose nothing that a mesh of ours could hold.
  for (size_t i = 0; i < values.size(); ++i) indices[i] = static_cast<uint32_t>(values[i]);
  return indices;
}

/// The picture of a material's base colour, if it has one.
std::shared_ptr<gpu::Texture> BaseTexture(const tinygltf::Model& gltf, const tinygltf::Material& material) {
  // The material names a texture, and the texture names an image; either link may be absent, which
  // means no picture.
  const int index = material.pbrMetallicRoughness.baseColorTexture.index;
  if (index < 0 || index >= static_cast<int>(gltf.textures.size())) return nullptr;
  const int source = gltf.textures[index].source;
  if (source < 0 || source >= static_cast<int>(gltf.images.size())) return nullptr;
  const tinygltf::Image& image = gltf.images[source];
  if (image.image.empty() || image.component != 4) return nullptr;
  // The pixels are copied, so the texture does not depend on `gltf`, which is local to Parse.
  return gpu::Texture::Later(image.width, image.height, std::string(image.image.begin(), image.image.end()));
}

/// What a material's extras say of its blend: `"additive"`, light added over what lies behind, as effects glow;
/// `"shade"`, an effect's colour laid over the ground under the glows; empty for anything else.
std::string EffectBlend(const tinygltf::Material& source) {
  if (!source.extras.IsObject() || !source.extras.Has("blend")) return {};
  const tinygltf::Value& blend = source.extras.Get("blend");
  return blend.IsString() ? blend.Get<std::string>() : std::string();
}

std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& gltf, int index) {
  auto material = materials::Lit();
  if (index < 0 || index >= static_cast<int>(gltf.materials.size())) return material;
  const tinygltf::Material& source = gltf.materials[index];
  const auto& base = source.pbrMetallicRoughness.baseColorFactor;
  // Effect materials return early: their emission, picture, alpha mode, sidedness and unlit mark
  // are not read.
  if (const std::string blend = EffectBlend(source); blend == "additive" || blend == "shade") {
    const Color color = base.size() == 4 ? Color(base[0], base[1], base[2], base[3]) : kWhite;
    material = blend == "shade" ? materials::Shade(color) : materials::Glow(color);
    material->name = source.name;
    return material;
  }
  material->name = source.name;
  if (base.size() == 4) material->SetColor("_Color", Color(base[0], base[1], base[2], base[3]));
  const auto& emissive = source.emissiveFactor;
  // A black emissive factor sets no `_EmissionColor`. This matters because Parse decides what
  // glows by the presence of that colour, not by its value.
  if (emissive.size() == 3 && (emissive[0] > 0 || emissive[1] > 0 || emissive[2] > 0)) {
    float strength = 1;
    if (const auto found = source.extensions.find("KHR_materials_emissive_strength");
        found != source.extensions.end() && found->second.Has("emissiveStrength")) {
      strength = static_cast<float>(found->second.Get("emissiveStrength").GetNumberAsDouble());
    }
    // The strength travels in the alpha: a factor of (1, 0.5, 0) with strength 4 is stored as (1,
    // 0.5, 0, 4). Parse takes only the first three when it works the colour into vertices.
    material->SetColor("_EmissionColor", Color(emissive[0], emissive[1], emissive[2], strength));
  }
  if (source.alphaMode == "BLEND") material->SetBlend(gpu::Blend::Alpha);
  if (std::shared_ptr<gpu::Texture> texture = BaseTexture(gltf, source)) material->SetTexture("_MainTex", texture);
  if (source.doubleSided) material->state.cullBack = false;
  // Colours that carry their light already (the scenery's, baked with the level) are drawn as they are.
  if (source.extensions.contains("KHR_materials_unlit")) material->shader = "Baked";
  return material;
}

// `modelIndexOf` turns glTF node numbers into model ones, and `model.nodes` must already be
// filled, since tracks store names. Channels for nodes outside the scene, and for targets other
// than translation, rotation and scale, are passed over.
void ReadClips(const tinygltf::Model& gltf, const std::vector<int>& modelIndexOf, ModelAsset& model,
               std::string_view where) {
  for (const tinygltf::Animation& animation : gltf.animations) {
    AnimationClip& clip = model.clips.emplace_back();
    clip.name = animation.name;
    const std::string clipWhere = fmt::format("{}: clip \"{}\"", where, clip.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      if (channel.target_node < 0 || channel.target_node >= static_cast<int>(modelIndexOf.size())) continue;
      const int node = modelIndexOf[channel.target_node];
      if (node < 0) continue;
      const std::optional<TrackPath> path = channel.target_path == "translation" ? TrackPath::Translation
                                            : channel.target_path == "rotation"  ? TrackPath::Rotation
                                            : channel.target_path == "scale"     ? std::optional(TrackPath::Scale)
                                                                                 : std::nullopt;
      if (!path) continue;
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
      int timeComponents = 0, valueComponents = 0;
      const std::vector<float> times = ReadFloats(gltf, sampler.input, timeComponents, clipWhere);
      const std::vector<float> values = ReadFloats(gltf, sampler.output, valueComponents, clipWhere);
      // Cubic splines keep an in-tangent, the value and an out-tangent for each key; the value alone is used.
      const bool cubic = sampler.interpolation == "CUBICSPLINE";
      const size_t perKey = cubic ? 3 : 1;
      // Checked before the values are indexed below. Ten cubic keys of a translation need 10 * 3 *
      // 3 = 90 floats.
      if (valueComponents < 3 || values.size() < times.size() * perKey * valueComponents) {
        throw ContentError(clipWhere, "a channel has too few values");
      }
      Track& track = clip.tracks.emplace_back();
      track.node = model.nodes[node].name;
      track.path = *path;
      // Cubic tracks are played as linear ones between their key values, as the tangents are not
      // kept.
      track.interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
      track.times = times;
      for (size_t k = 0; k < times.size(); ++k) {
        // For cubic data the middle one of each three entries is the value: key 2 with three
        // components starts at (2 * 3 + 1) * 3 = 21.
        const float* v = &values[(k * perKey + (cubic ? 1 : 0)) * valueComponents];
        if (*path == TrackPath::Rotation) {
          // glTF stores x, y, z, w, while the constructor takes w first. The track keeps the
          // file's order, with w last.
          const Quat q = Mirror(Quat(v[3], v[0], v[1], v[2]));
          track.values.emplace_back(q.x, q.y, q.z, q.w);
        } else if (*path == TrackPath::Translation) {
          track.values.emplace_back(Mirror(Vec3(v[0], v[1], v[2])), 0);
        } else {
          track.values.emplace_back(v[0], v[1], v[2], 0);
        }
      }
    }
    // The loader fills this string only because Parse asks it to keep the original JSON of extras.
    if (!animation.extras_json_string.empty()) clip.events = ParseClipEvents(animation.extras_json_string);
    clip.Finish();
  }
}

// Decodes through SDL_image in place of the loader's own decoder and always delivers four 8-bit
// channels, the only layout that BaseTexture accepts. The signature is the one tinygltf expects,
// and the size hints are ignored.
bool DecodeImage(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // The 1 makes SDL_image close the stream itself, also on failure, so there is no stream to free
  // here.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes, size), 1);
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  // The conversion makes a new surface, so the first one is freed whether or not the conversion
  // worked.
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = fmt::format("image {}: {}", image->name, IMG_GetError());
    return false;
  }
  image->width = rgba->w;
  image->height = rgba->h;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row because a surface's pitch may exceed width * 4, while the target has no
  // padding.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image->image[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

std::shared_ptr<ModelAsset> ModelAsset::Load(const Path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw ContentError(path.string(), "cannot be read");
  return Parse(*bytes, path.string());
}

// The steps depend on each other: nodes give `modelIndexOf`, materials decide where triangles go,
// Build takes over nodes and pieces, and clips come last.
std::shared_ptr<ModelAsset> ModelAsset::Parse(std::string_view bytes, std::string_view where) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(DecodeImage, nullptr);
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model gltf;
  std::string error, warning;
  if (!loader.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw ContentError(where, error.empty() ? std::string_view("not a glTF binary") : Trim(error));
  }

  // Nodes, parents before children, from the default scene (or every root).
  std::vector<ModelNode> nodes;
  std::vector<int> modelIndexOf(gltf.nodes.size(), -1);
  std::vector<std::pair<int, int>> pending;  // (glTF node, model parent)
  std::vector<int> roots;
  if (!gltf.scenes.empty()) {
    // A file that names no default scene has -1 here, and its first scene is used.
    roots = gltf.scenes[std::max(gltf.defaultScene, 0)].nodes;
  } else {
    // Without scenes, the roots are the nodes that no other node lists as a child.
    std::vector<bool> isChild(gltf.nodes.size());
    for (const tinygltf::Node& node : gltf.nodes) {
      for (int child : node.children) isChild.at(child) = true;
    }
    for (size_t i = 0; i < gltf.nodes.size(); ++i) {
      if (!isChild[i]) roots.push_back(static_cast<int>(i));
    }
  }
  for (int root : roots) pending.push_back({root, -1});
  // A breadth-first walk that puts each parent ahead of its children. If node 0 has children 1 and
  // 2, and 1 has child 3, the order is 0, 1, 2, 3. It counts by index and copies the pair, because
  // the pushes below may move the vector's storage.
  for (size_t next = 0; next < pending.size(); ++next) {
    const auto [index, parent] = pending[next];
    // A node reached twice is refused, which also ends the walk if the hierarchy loops back on
    // itself.
    if (index < 0 || index >= static_cast<int>(gltf.nodes.size()) || modelIndexOf[index] >= 0) {
      throw ContentError(where, fmt::format("node {} is missing or has two parents", index));
    }
    const tinygltf::Node& source = gltf.nodes[index];
    ModelNode& node = nodes.emplace_back();
    modelIndexOf[index] = static_cast<int>(nodes.size() - 1);
    // Tracks and poses find nodes by name, so an unnamed one gets a name from its glTF number,
    // such as node5.
    node.name = source.name.empty() ? fmt::format("node{}", index) : source.name;
    node.parent = parent;
    // A matrix is split into parts because clips replace translation, rotation and scale
    // separately. Both sides store columns first, so the numbers are copied straight; skew and
    // perspective are dropped.
    if (source.matrix.size() == 16) {
      Mat4 matrix;
      for (int i = 0; i < 16; ++i) glm::value_ptr(matrix)[i] = static_cast<float>(source.matrix[i]);
      Vec3 skew;
      Vec4 perspective;
      glm::decompose(matrix, node.scale, node.rotation, node.translation, skew, perspective);
      node.translation = Mirror(node.translation);
      node.rotation = Mirror(node.rotation);
    } else {
      if (source.translation.size() == 3) {
        node.translation = Mirror(Vec3(source.translation[0], source.translation[1], source.translation[2]));
      }
      if (source.rotation.size() == 4) {
        node.rotation = Mirror(Quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                                    static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
      }
      if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
    }
    for (int child : source.children) pending.push_back({child, modelIndexOf[index]});
  }

  // Pieces, gathered into one solid and one glowing batch: each material's colour goes into its vertices, so that a
  // figure draws in two calls whatever the number of its materials.
  std::vector<std::shared_ptr<Material>> named;
  // Kept in file order, so that a glTF material number is also an index into `named`.
  for (size_t m = 0; m < gltf.materials.size(); ++m) named.push_back(ReadMaterial(gltf, static_cast<int>(m)));
  const auto glows = [&](int material) {
    return material >= 0 && material < static_cast<int>(named.size()) && named[material]->HasColor("_EmissionColor");
  };
  MeshData solid, glowing;
  int solidMaterial = -1, glowMaterial = -1;
  // A material with a picture keeps a batch of its own: its vertices' uvs point into that picture alone. So does an
  // added glow, which draws after the solid world and writes no depth.
  std::map<int, MeshData> textured;
  const auto pictured = [&](int material) {
    return material >= 0 && material < static_cast<int>(named.size()) &&
           (named[material]->GetTexture("_MainTex") || named[material]->state.blend == gpu::Blend::Additive);
  };
  // Vertices carry their node, so a mesh used by two nodes is written twice, once for each. Nodes
  // that the scene does not reach have no model index and add nothing.
  for (size_t g = 0; g < gltf.nodes.size(); ++g) {
    const int node = modelIndexOf[g];
    const int meshIndex = gltf.nodes[g].mesh;
    if (node < 0 || meshIndex < 0) continue;
    const tinygltf::Mesh& mesh = gltf.meshes.at(meshIndex);
    const std::string meshWhere = fmt::format("{}: mesh \"{}\"", where, mesh.name);
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      // A mode of -1 is one that the file did not give, for which glTF's default is triangles.
      // Other modes, such as lines and strips, are left out.
      if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
      const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
      };
      if (attribute("POSITION") < 0) throw ContentError(meshWhere, "a primitive has no POSITION");
      int positionSize = 0, normalSize = 0, colorSize = 0, uvSize = 0;
      const std::vector<float> positions = ReadFloats(gltf, attribute("POSITION"), positionSize, meshWhere);
      const size_t count = positions.size() / 3;
      std::vector<float> normals, colors, uvs;
      if (attribute("NORMAL") >= 0) normals = ReadFloats(gltf, attribute("NORMAL"), normalSize, meshWhere);
      if (attribute("COLOR_0") >= 0) colors = ReadFloats(gltf, attribute("COLOR_0"), colorSize, meshWhere);
      if (attribute("TEXCOORD_0") >= 0) uvs = ReadFloats(gltf, attribute("TEXCOORD_0"), uvSize, meshWhere);
      std::vector<uint32_t> indices;
      if (primitive.indices >= 0) {
        indices = ReadIndices(gltf, primitive.indices, meshWhere);
      } else {
        for (uint32_t i = 0; i < count; ++i) indices.push_back(i);
      }
      const bool picture = pictured(primitive.material);
      // A picture takes precedence: a material with both a picture and an emission goes to its own
      // batch and keeps its emission there.
      const bool glow = !picture && glows(primitive.material);
      MeshData& data = picture ? textured[primitive.material] : glow ? glowing : solid;
      int& batchMaterial = glow ? glowMaterial : solidMaterial;
      // The first material to reach a shared batch lends it the settings that vertices cannot
      // carry. Pictured pieces must not do so, as `batchMaterial` refers to the solid batch for
      // them.
      if (batchMaterial < 0 && !picture) batchMaterial = primitive.material;
      Color tint = kWhite;
      // Pictured pieces stay untinted here because they keep a material with its own `_Color`,
      // which would otherwise count twice.
      if (!picture && primitive.material >= 0 && primitive.material < static_cast<int>(named.size())) {
        const Material& material = *named[primitive.material];
        tint = glow ? Color(Vec3(material.GetColor("_EmissionColor")), material.GetColor("_Color").a)
                    : material.GetColor("_Color");
      }
      const auto base = static_cast<uint32_t>(data.vertices.size());
      for (size_t i = 0; i < count; ++i) {
        gpu::ModelVertex& vertex = data.vertices.emplace_back();
        vertex.position = Mirror(Vec3(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]));
        if (normals.size() >= (i + 1) * 3) {
          vertex.normal = Mirror(Vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]));
        }
        Color color = tint;
        if (colorSize >= 3 && colors.size() >= (i + 1) * colorSize) {
          const float* c = &colors[i * colorSize];
          // The vertex colour multiplies the material's: a tint of (0.5, 0, 0, 1) with a vertex
          // colour of (0.5, 1, 1) gives (0.25, 0, 0, 1).
          color *= Color(c[0], c[1], c[2], colorSize == 4 ? c[3] : 1.f);
        }
        SetColor(vertex, color);
        if (uvSize == 2 && uvs.size() >= (i + 1) * 2) vertex.uv = Vec2(uvs[i * 2], uvs[i * 2 + 1]);
        vertex.node = static_cast<float>(node);
      }
      // Mirroring also turns the handedness of the winding, so counter-clockwise fronts stay fronts in our space.
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (uint32_t index : {indices[i], indices[i + 1], indices[i + 2]}) {
          // Refused here, before the face normals below use the same indices to reach into
          // `data.vertices`.
          if (index >= count) throw ContentError(meshWhere, "an index points past the vertices");
          data.indices.push_back(base + index);
        }
      }
      // Without normals, each triangle gets its face's.
      if (normals.empty()) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
          gpu::ModelVertex* v[3] = {&data.vertices[base + indices[i]], &data.vertices[base + indices[i + 1]],
                                    &data.vertices[base + indices[i + 2]]};
          // The operands are in the opposite order to the winding rule in AddBox, where the cross
          // product points inwards, so this one points out. A vertex shared by several triangles
          // ends with the last one's normal.
          const Vec3 normal = Normalized(glm::cross(v[2]->position - v[0]->position, v[1]->position - v[0]->position));
          for (auto* vertex : v) vertex->normal = normal;
        }
      }
    }
  }

  std::vector<std::pair<std::shared_ptr<Material>, MeshData>> pieces;
  if (!solid.indices.empty()) {
    // A copy, so that the entry in `named` keeps its own colour when white is set below. White is
    // needed because the vertices already hold the tint.
    auto material = solidMaterial >= 0 ? std::make_shared<Material>(*named[solidMaterial]) : materials::Lit();
    material->SetColor("_Color", kWhite);
    pieces.emplace_back(std::move(material), std::move(solid));
  }
  if (!glowing.indices.empty()) {
    auto material = materials::Emissive(kWhite, 1.6f);
    // `glowMaterial` is a valid index here, since only a primitive with a valid material can be
    // counted as glowing.
    material->name = named[glowMaterial]->name;
    if (solidMaterial >= 0 && named[solidMaterial]->shader == "Baked") material->shader = "Baked";
    pieces.emplace_back(std::move(material), std::move(glowing));
  }
  // The order of the pieces, solid, glowing, then pictured by material number, becomes the order
  // of the batches, which is also how Draw matches its replacement materials.
  for (auto& [materialIndex, data] : textured) {
    pieces.emplace_back(std::make_shared<Material>(*named[materialIndex]), std::move(data));
  }
  // The model is named after the file without folder and extension: models/crate.glb gives crate.
  Path name(where);
  auto model = Build(name.stem().string(), std::move(nodes), std::move(pieces));
  model->materials = std::move(named);
  ReadClips(gltf, modelIndexOf, *model, where);
  return model;
}

// Pose

ModelPose::ModelPose(std::shared_ptr<const ModelAsset> model) : asset(std::move(model)) { Reset(); }

// Leaves the three vectors as long as the asset's node list, which Apply and WorldMatrices rely on
// when they index them.
void ModelPose::Reset() {
  translations.clear();
  rotations.clear();
  scales.clear();
  for (const ModelNode& node : asset->nodes) {
    translations.push_back(node.translation);
    rotations.push_back(node.rotation);
    scales.push_back(node.scale);
  }
}

// Parts that the pose leaves out keep their present values, so poses can be laid over one another.
// Call Reset first to start from rest.
void ModelPose::Apply(const Pose& pose) {
  for (const NodePose& node : pose) {
    const int index = asset->FindNode(node.node);
    if (index < 0) continue;
    if (node.translation) translations[index] = *node.translation;
    if (node.rotation) rotations[index] = *node.rotation;
    if (node.scale) scales[index] = *node.scale;
  }
}

// The result is a member that the next call, or a Draw, overwrites; copy it if it must last
// longer.
const std::vector<Mat4>& ModelPose::WorldMatrices(const Mat4& root) {
  world.resize(asset->nodes.size());
  for (size_t i = 0; i < asset->nodes.size(); ++i) {
    const Mat4 local = Compose(translations[i], rotations[i], scales[i]);
    const int parent = asset->nodes[i].parent;
    // The parent's matrix must be of this pass and not the last one, which holds because parents
    // come first. Roots hang from `root`.
    world[i] = (parent >= 0 ? world[parent] : root) * local;
  }
  return world;
}

void ModelPose::Draw(DrawList& list, const Mat4& root, int layer, int sortingOrder,
                     std::span<const Material* const> materials) {
  WorldMatrices(root);
  for (size_t b = 0; b < asset->batches.size(); ++b) {
    const ModelBatch& batch = asset->batches[b];
    // Replacements match batches by position. A short span or a null entry falls back to the
    // batch's own material.
    const Material* material = b < materials.size() && materials[b] ? materials[b] : batch.material.get();
    if (!material || batch.data.indices.empty()) continue;
    slots.clear();
    // Must follow the order of `batch.nodes`, since the vertices hold positions in that list.
    for (int node : batch.nodes) slots.push_back(world[node]);
    // Poses move pieces about; the sphere is grown to hold them.
    const float scale = std::max({glm::length(Vec3(root[0])), glm::length(Vec3(root[1])), glm::length(Vec3(root[2]))});
    // The centre moves with `root` only, and the radius grows by its longest axis, then by half
    // again as room for the pose. A radius of 3 under a root scaled (1, 2, 1) becomes 3 * 2 * 1.5
    // = 9.
    list.AddMesh(*material, batch.mesh(), slots, layer, sortingOrder)
        .Bound(Vec3(root * Vec4(batch.boundsCenter, 1)), batch.boundsRadius * scale * 1.5f);
  }
}

}  // namespace zenth
