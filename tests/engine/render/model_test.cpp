/*
 * Builds small glTF models in memory, parses them and checks the nodes, batches, materials, clips
 * and events that come out, as well as the reported error and the splitting of large models.
 * AddFloats and TwoPieceGlb make the input: every accessor reads from one shared buffer, and
 * nodes, meshes and materials refer to each other by index, so the order in which they are added
 * matters. No model file is needed, and the expected numbers follow from the values written here.
 */
#include "engine/render/model.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace zenth {
namespace {

/// Appends floats to the one buffer and returns an accessor over them.
int AddFloats(tinygltf::Model& gltf, const std::vector<float>& values, int type, int count) {
  // Everything goes into buffer 0, which must exist before the first call. The offset is taken
  // before the buffer grows, so the new view starts right where the old data ended.
  tinygltf::Buffer& buffer = gltf.buffers[0];
  const size_t offset = buffer.data.size();
  buffer.data.resize(offset + values.size() * 4);
  std::memcpy(buffer.data.data() + offset, values.data(), values.size() * 4);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = offset;
  view.byteLength = values.size() * 4;
  gltf.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = static_cast<int>(gltf.bufferViews.size() - 1);
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  accessor.type = type;
  // Counts elements, not floats: three VEC3 positions are nine floats.
  accessor.count = count;
  // glTF asks for the smallest and largest key time of an animation. For the keys 0, 0.5 and 1
  // that gives 0 and 1.
  if (type == TINYGLTF_TYPE_SCALAR) {
    accessor.minValues = {*std::min_element(values.begin(), values.end())};
    accessor.maxValues = {*std::max_element(values.begin(), values.end())};
  }
  gltf.accessors.push_back(accessor);
  return static_cast<int>(gltf.accessors.size() - 1);
}

/// A body with an arm: one triangle each, the arm in a glowing material, an animation that swings the arm with two
/// events in its extras.
std::string TwoPieceGlb(std::string png = {}) {
  tinygltf::Model gltf;
  gltf.asset.version = "2.0";
  gltf.buffers.resize(1);
  for (const char* name : {"Armour", "Glow"}) {
    tinygltf::Material material;
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = {0.8, 0.1, 0.1, 1};
    // Only this material gives off light, which is what sets the glowing batch apart from the
    // solid one.
    if (std::string(name) == "Glow") material.emissiveFactor = {0, 1, 1};
    gltf.materials.push_back(material);
  }
  // Both meshes use the same positions and colours, so they differ only in material and node.
  const int positions = AddFloats(gltf, {0, 0, 0, 1, 0, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC3, 3);
  const int colors = AddFloats(gltf, {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1}, TINYGLTF_TYPE_VEC4, 3);
  for (int m = 0; m < 2; ++m) {
    tinygltf::Mesh mesh;
    mesh.name = m ? "ArmMesh" : "BodyMesh";
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = positions;
    primitive.attributes["COLOR_0"] = colors;
    primitive.material = m;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    mesh.primitives.push_back(primitive);
    gltf.meshes.push_back(mesh);
  }
  tinygltf::Node body, arm;
  body.name = "Body";
  body.mesh = 0;
  body.translation = {1, 2, 3};
  // Children are indices into the node list filled below, where the arm comes second.
  body.children = {1};
  arm.name = "Arm";
  arm.mesh = 1;
  // A quarter turn about y: 0.7071 is both the sine and the cosine of half of 90 degrees.
  arm.rotation = {0, 0.7071068, 0, 0.7071068};
  gltf.nodes = {body, arm};
  // Without a picture the model has two pieces; with one it gets a third node, mesh and material,
  // each at index 2.
  if (!png.empty()) {
    // A third piece under the body, in a material with a picture.
    tinygltf::Buffer& buffer = gltf.buffers[0];
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.data.size();
    view.byteLength = png.size();
    buffer.data.insert(buffer.data.end(), png.begin(), png.end());
    gltf.bufferViews.push_back(view);
    tinygltf::Image image;
    image.name = "Decal";
    image.mimeType = "image/png";
    image.bufferView = static_cast<int>(gltf.bufferViews.size() - 1);
    gltf.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = 0;
    gltf.textures.push_back(texture);
    tinygltf::Material decal;
    decal.name = "Decal";
    decal.pbrMetallicRoughness.baseColorTexture.index = 0;
    gltf.materials.push_back(decal);
    tinygltf::Mesh mesh;
    mesh.name = "DecalMesh";
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = positions;
    primitive.attributes["TEXCOORD_0"] = AddFloats(gltf, {0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC2, 3);
    primitive.material = 2;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    mesh.primitives.push_back(primitive);
    gltf.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = "Decal";
    node.mesh = 2;
    gltf.nodes.push_back(node);
    // The list holds copies of body and arm, so the new child goes to the entry in the list.
    gltf.nodes[0].children.push_back(2);
  }
  tinygltf::Scene scene;
  scene.nodes = {0};
  gltf.scenes.push_back(scene);
  gltf.defaultScene = 0;

  tinygltf::Animation animation;
  animation.name = "Attack";
  tinygltf::AnimationSampler sampler;
  sampler.input = AddFloats(gltf, {0, 0.5f, 1}, TINYGLTF_TYPE_SCALAR, 3);
  // Between the first two keys y rises from 0 to 2 in half a second, so at 0.25 s it is 1.
  sampler.output = AddFloats(gltf, {0, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0}, TINYGLTF_TYPE_VEC3, 3);
  sampler.interpolation = "LINEAR";
  animation.samplers.push_back(sampler);
  tinygltf::AnimationChannel channel;
  channel.sampler = 0;
  channel.target_node = 1;
  channel.target_path = "translation";
  animation.channels.push_back(channel);
  // The later event is written first, to show that parsing sorts them by time. The second one has
  // no parameter.
  tinygltf::Value::Object first, second;
  first["time"] = tinygltf::Value(0.7);
  first["function"] = tinygltf::Value(std::string("OnAttack"));
  first["parameter"] = tinygltf::Value(std::string("1"));
  second["time"] = tinygltf::Value(0.3);
  second["function"] = tinygltf::Value(std::string("OnWindUp"));
  tinygltf::Value::Object extras;
  extras["events"] = tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(first), tinygltf::Value(second)});
  animation.extras = tinygltf::Value(extras);
  gltf.animations.push_back(animation);

  tinygltf::TinyGLTF writer;
  std::stringstream out;
  // The last two arguments turn indented output off and the binary GLB form on.
  writer.WriteGltfSceneToStream(&gltf, out, false, true);
  return out.str();
}

TEST(ModelAssetTest, ReadsNodesPiecesByMaterialClipsAndEvents) {
  const std::shared_ptr<ModelAsset> model = ModelAsset::Parse(TwoPieceGlb(), "Mecha/Test.glb");
  // The name is the file name without folder and extension.
  EXPECT_EQ(model->name, "Test");
  ASSERT_EQ(model->nodes.size(), 2u);
  EXPECT_EQ(model->nodes[0].name, "Body");
  EXPECT_EQ(model->nodes[1].parent, 0);
  // glTF is right-handed: x is mirrored into our space.
  EXPECT_EQ(model->nodes[0].translation, Vec3(-1, 2, 3));

  ASSERT_EQ(model->batches.size(), 2u) << "a solid batch and a glowing one";
  EXPECT_EQ(model->batches[0].material->name, "Armour");
  EXPECT_EQ(model->batches[1].material->name, "Glow");
  EXPECT_EQ(model->batches[1].nodes, std::vector<int>{1});
  // Material colours go into the vertices: red times the armour's base colour, green times the glow's.
  const uint8_t* armour = model->batches[0].data.vertices[0].color;
  // The first vertex is pure red: 1 * 0.8 * 255 = 204, and its green is 0.
  EXPECT_EQ(armour[0], 204);
  EXPECT_EQ(armour[1], 0);
  const uint8_t* glow = model->batches[1].data.vertices[1].color;
  EXPECT_EQ(glow[0], 0);
  // The glow's base colour has only 0.1 green, which would give about 26. The full 255 fits its
  // emissive colour of (0, 1, 1).
  EXPECT_EQ(glow[1], 255);
  ASSERT_NE(model->FindMaterial("Glow"), nullptr);
  // The fallback is clear, so a missing colour couldn't pass for the expected one.
  EXPECT_EQ(model->FindMaterial("Glow")->GetColor("_EmissionColor", kClear), Color(0, 1, 1, 1));

  const AnimationClip* attack = model->FindClip("Attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->length, 1);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_EQ(attack->events[0].function, "OnWindUp") << "events are kept by time";
  EXPECT_FLOAT_EQ(attack->events[1].time, 0.7f);
  EXPECT_EQ(attack->events[1].parameter, "1");

  ModelPose pose(model);
  pose.Apply(*attack, 0.25f);
  // The clip replaces the arm's local translation, which is relative to the body.
  EXPECT_NEAR(pose.translations[1].y, 1, 1e-5f);
  const std::vector<Mat4>& world = pose.WorldMatrices(Mat4(1));
  // Index 1 is the arm and column 3 its translation. The body sits at (-1, 2, 3) without rotation,
  // so the arm's y of 1 is simply added: 2 + 1 = 3.
  EXPECT_NEAR(world[1][3].x, -1, 1e-5f);
  EXPECT_NEAR(world[1][3].y, 3, 1e-5f);
}

TEST(ModelAssetTest, AMaterialWithAPictureKeepsABatchOfItsOwn) {
  // Two by two pixels of four bytes make 16. The length is given because the data holds zero
  // bytes, at which a plain C string would end.
  PixelImage picture{2, 2, std::string("\xff\x00\x00\xff\x00\xff\x00\xff\x00\x00\xff\xff\xff\xff\xff\xff", 16)};
  const Path file = std::filesystem::temp_directory_path() / "zenth-model-test-decal.png";
  picture.SavePng(file);
  const std::shared_ptr<ModelAsset> model = ModelAsset::Parse(TwoPieceGlb(ReadFile(file).value()), "Test.glb");
  // Removed before the checks, so that a failing assertion can't leave the file behind.
  std::filesystem::remove(file);
  ASSERT_EQ(model->batches.size(), 3u);
  const ModelBatch& decal = model->batches[2];
  EXPECT_EQ(decal.material->name, "Decal");
  const std::shared_ptr<gpu::Texture> texture = decal.material->GetTexture("_MainTex");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  // Positions are mirrored in x on reading, but texture coordinates stay as written.
  EXPECT_EQ(decal.data.vertices[1].uv, Vec2(1, 0));
  EXPECT_EQ(model->batches[0].material->GetTexture("_MainTex"), nullptr);
}

TEST(ModelAssetTest, ReportsTheFileOfABrokenModel) {
  try {
    // The text opens with the four letters that mark a binary glTF file, so what fails is the
    // content after them.
    ModelAsset::Parse("glTF but not really", "Mecha/Broken.glb");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("Mecha/Broken.glb"), std::string::npos) << error.what();
  }
}

TEST(ModelAssetTest, SplitsPiecesOverTheNodeLimitIntoMoreBatches) {
  // Ten nodes more than one batch can hold, with one box on each, so the pieces can't stay
  // together.
  std::vector<ModelNode> nodes(DrawList::kMaxNodes + 10);
  MeshData pieces;
  for (size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].name = fmt::format("n{}", i);
    pieces.AddBox(Mat4(1), {1, 1, 1}, kWhite, static_cast<int>(i));
  }
  auto model = ModelAsset::Build("Many", nodes, {{std::make_shared<Material>(), pieces}});
  ASSERT_EQ(model->batches.size(), 2u);
  EXPECT_EQ(model->batches[0].nodes.size(), DrawList::kMaxNodes);
  EXPECT_EQ(model->batches[1].nodes.size(), 10u);
  // Vertices count nodes from 0 within their own batch. With indices into the whole model, the
  // second batch would start at kMaxNodes.
  for (const gpu::ModelVertex& vertex : model->batches[1].data.vertices) EXPECT_LT(vertex.node, 10);
}

TEST(CombineMeshesTest, PlacesEachPartAndKeepsItsTriangles) {
  MeshData box;
  // The box is put on node 3 so that the 0 expected at the end can only come from combining.
  box.AddBox(Mat4(1), {1, 1, 1}, kWhite, 3, 0.1f);
  const std::pair<const MeshData*, Mat4> parts[] = {{&box, Mat4(1)}, {&box, glm::translate(Mat4(1), Vec3(5, 0, 0))}};
  const MeshData combined = CombineMeshes(parts);
  EXPECT_EQ(combined.vertices.size(), box.vertices.size() * 2);
  EXPECT_EQ(combined.indices.size(), box.indices.size() * 2);
  // Indices of the second part are moved up by the vertex count of the first. Otherwise its
  // triangles would draw the first box again.
  EXPECT_EQ(combined.indices[box.indices.size()], box.indices[0] + box.vertices.size());
  EXPECT_NEAR(combined.vertices[box.vertices.size()].position.x, box.vertices[0].position.x + 5, 1e-5f);
  EXPECT_EQ(combined.vertices.back().node, 0) << "scenery hangs under one node";
}

}  // namespace
}  // namespace zenth
