/*
 * Builds a small room of boxes and one triangle under a node that carries CombineMesh, combines it
 * once and inspects what is left one frame later. Meshes are expected to be merged per pair of
 * material and vertex count, with their vertices moved into world space, and the nodes they came
 * from to be gone. A mesh without a material must survive untouched and be reported in the log.
 */
#include "game/battle/level/scene_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {
namespace {

std::shared_ptr<Material> Named(const char* name) {
  auto material = std::make_shared<Material>();
  material->name = name;
  return material;
}

// A null material leaves the renderer's slot as the component made it, which is how the "Bare"
// case is set up.
Node* Prop(const char* name, Node* parent, Vec3 at, const MeshData& mesh, std::shared_ptr<Material> material) {
  Node* prop = Node::Create(name, parent);
  prop->SetLocalPosition(at);
  MeshRenderer* renderer = prop->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh);
  if (material) renderer->material = MaterialSlot(std::move(material));
  return prop;
}

TEST(CombineMeshTest, MergesByMaterialAndVertexCountInWorldSpaceAndKeepsWhatHasNoMaterial) {
  Runtime runtime;
  std::vector<std::string> lines;
  // The listener writes into the local vector by reference, so it is removed again before the
  // first ASSERT, which could leave the test early.
  Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });

  MeshData box, triangle;
  box.AddBox(Mat4(1), {1, 1, 1}, kWhite);
  // Three vertices keep the triangle out of the crates' group although it shares their metal.
  triangle.vertices.resize(3);
  triangle.indices = {0, 1, 2};
  const auto metal = Named("Metal"), glass = Named("Glass");

  Node* room = Node::Create("Room");
  room->SetPosition({10, 0, 0});
  room->AddComponent<CombineMesh>();
  Node* shelf = Node::Create("Shelf", room);
  shelf->SetLocalPosition({0, 2, 0});
  Prop("Crate", room, {1, 0, 0}, box, metal);
  Prop("Window", shelf, {0, 0, 0}, box, glass);
  Prop("Crate2", shelf, {3, 0, 0}, box, metal);
  Prop("Chip", room, {0, 0, 0}, triangle, metal);
  Prop("Bare", room, {0, 0, 0}, box, nullptr);

  room->GetComponent<CombineMesh>()->Combine();
  runtime.Frame(1 / 30.0, false);
  Log::SetListener({});

  Node* combined = room->Find("Combine");
  ASSERT_NE(combined, nullptr);
  // The parent room stands at x 10, yet the combined node must sit at the world origin, or its
  // world-space vertices would be shifted a second time.
  EXPECT_EQ(combined->Position(), Vec3(0, 0, 0));
  const std::string boxKey = fmt::format("-{}", box.vertices.size());
  std::vector<std::string> names;
  for (int i = 0; i < combined->ChildCount(); ++i) names.push_back(combined->Child(i)->name);
  // In the order first seen, depth first: the shelf and its window come before the crate.
  EXPECT_EQ(names, (std::vector<std::string>{"Glass" + boxKey, "Metal" + boxKey, "Metal-10"}));

  const MeshData* crates = combined->Find("Metal" + boxKey)->GetComponent<MeshRenderer>()->data();
  EXPECT_EQ(crates->vertices.size(), box.vertices.size() * 2);
  // Crate reaches x 10 + 1 + 0.5 = 11.5 and y 0.5, Crate2 x 13.5 and y 2 + 0.5 = 2.5, so both
  // maxima come from the crate nested under the shelf and prove that every parent's offset was
  // applied.
  float right = -1e9f, top = -1e9f;
  for (const auto& vertex : crates->vertices) {
    right = std::max(right, vertex.position.x);
    top = std::max(top, vertex.position.y);
  }
  EXPECT_NEAR(right, 13.5f, 1e-4f) << "world space: room 10 + shelf crate 3 + half a box";
  EXPECT_NEAR(top, 2.5f, 1e-4f);
  EXPECT_EQ(combined->Find("Glass" + boxKey)->GetComponent<MeshRenderer>()->material.shared(), glass);

  for (const char* gone : {"Crate", "Shelf/Window", "Shelf/Crate2", "Chip"})
    EXPECT_EQ(room->Find(gone), nullptr) << gone;
  EXPECT_NE(room->Find("Shelf"), nullptr) << "a node without a mesh stays";
  ASSERT_NE(room->Find("Bare"), nullptr);
  EXPECT_NE(room->Find("Bare")->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "loss mat Bare"), lines.end());
}

}  // namespace
}  // namespace zenth
