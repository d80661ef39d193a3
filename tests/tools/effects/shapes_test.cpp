#include "tools/bake/steps/effects/kit/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace zenth::effects {
namespace {

// Bounds in the model file's axes; the game mirrors x on loading, so the beam lies along -x here.
struct Expected {
  const char* shape;
  glm::vec3 min, max;
};

TEST(EffectShapes, EachLiesWhereItsNameSays) {
  const Expected cases[] = {
      {"ring", {-1, 0, -1}, {1, 0.02f, 1}},
      {"ring2", {-1, 0, -1}, {1, 0.02f, 1}},
      {"disc", {-1, 0, -1}, {1, 0.02f, 1}},
      {"sector", {-0.9f, 0, 0}, {0.9f, 0.02f, 1}},
      {"box", {-0.5f, 0, 0}, {0.5f, 0.02f, 1}},
      {"slash", {-1, 0, 0.2f}, {1, 0.01f, 1}},
      {"blade", {-0.1f, 0, 0}, {0.1f, 0.04f, 1}},
      {"beam", {-1, -0.03f, -0.03f}, {0, 0.03f, 0.03f}},
      {"missile", {-0.18f, -0.18f, 0}, {0.18f, 0.18f, 1}},
      {"orb", {-1, -1, -1}, {1, 1, 1}},
      {"shard", {-0.25f, 0, -0.25f}, {0.25f, 1, 0.25f}},
      {"star", {-1, -1, 0}, {1, 1, 0.08f}},
      {"pillar", {-1, 0, -1}, {1, 1, 1}},
  };
  ASSERT_EQ(std::size(cases), ShapeNames().size()) << "every shape has a case";
  for (const Expected& expected : cases) {
    SCOPED_TRACE(expected.shape);
    const GlowMesh mesh = Shape(expected.shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    const glm::vec3 low = mesh.Min(), high = mesh.Max();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(low[axis], expected.min[axis] - 0.01f) << "axis " << axis;
      EXPECT_LE(high[axis], expected.max[axis] + 0.01f) << "axis " << axis;
    }
    // It reaches its extent: a ring of radius 1 is not a ring of radius 0.5.
    EXPECT_NEAR(high.z - low.z, expected.max.z - expected.min.z, 0.12f);
    EXPECT_NEAR(high.x - low.x, expected.max.x - expected.min.x, 0.12f);
  }
}

// A mark on the ground has no hard outline: whatever lies at its outer edge glows with nothing.
TEST(EffectShapes, MarksFadeOutAtTheirEdge) {
  for (const char* shape : {"ring", "ring2", "disc", "sector", "sector60"}) {
    SCOPED_TRACE(shape);
    const GlowMesh mesh = Shape(shape);
    int edge = 0;
    for (const GlowMesh::Vertex& vertex : mesh.vertices) {
      if (glm::length(glm::vec2(vertex.position.x, vertex.position.z)) < 0.999f) continue;
      ++edge;
      EXPECT_EQ(vertex.strength, 0.f);
    }
    EXPECT_GT(edge, 8);
  }
}

TEST(EffectShapes, AFanOpensAsWideAsItsNameSays) {
  const auto width = [](const char* shape) {
    const GlowMesh mesh = Shape(shape);
    return mesh.Max().x - mesh.Min().x;
  };
  EXPECT_NEAR(width("sector"), 2 * std::sin(glm::radians(60.f)), 0.03f);
  EXPECT_NEAR(width("sector140"), 2 * std::sin(glm::radians(70.f)), 0.03f);
  EXPECT_NEAR(width("sector60"), 2 * std::sin(glm::radians(30.f)), 0.03f);
}

TEST(EffectShapes, AnUnknownNameFails) {
  for (const char* name : {"cube", "sector0", "sector400", "sectorx", "ring3"}) {
    EXPECT_THROW(Shape(name), std::runtime_error) << name;
  }
}

}  // namespace
}  // namespace zenth::effects
