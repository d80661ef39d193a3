/*
 * Loads the area models under Levels and reports those that fail to load or whose triangle count
 * exceeds kAreaTriangles.
 */
#include <tiny_gltf.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "tools/bake/checks/check.h"
#include "tools/bake/steps/levels/kit/level.h"

namespace zenth::bake {
namespace {

using levels::kAreaTriangles;

int Triangles(const tinygltf::Model& model) {
  int triangles = 0;
  for (const tinygltf::Node& node : model.nodes) {
    // In glTF a node may carry no mesh, which the loader shows as -1. Counting by node means that
    // a 500-triangle mesh placed by three nodes adds 1500.
    if (node.mesh < 0) continue;
    for (const tinygltf::Primitive& primitive : model.meshes[node.mesh].primitives) {
      // An indexed primitive is measured by its indices, another by its vertices. Division by 3
      // assumes plain triangle lists: 36 indices make 12 triangles.
      const int counted = primitive.indices >= 0 ? primitive.indices : primitive.attributes.at("POSITION");
      triangles += int(model.accessors[counted].count / 3);
    }
  }
  return triangles;
}

void CheckAreaBudget() {
  for (const std::string& name : Assets::List("Levels", ".glb")) {
    if (name.find("/Area") == std::string::npos) continue;
    const std::optional<std::string> bytes = Assets::Read(name + ".glb");
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    // The test for bytes comes first because the load call dereferences it.
    if (!bytes ||
        !loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes->data()),
                                     unsigned(bytes->size()))) {
      Log::Fault(name + ".glb", "does not load: " + error);
      continue;
    }
    // A model exactly at the limit passes.
    if (const int triangles = Triangles(model); triangles > kAreaTriangles)
      Log::Fault(name + ".glb",
                 fmt::format("has {} triangles, over the {} an area may draw", triangles, kAreaTriangles));
  }
}

const Check areaBudget("area budget", CheckAreaBudget);

}  // namespace
}  // namespace zenth::bake
