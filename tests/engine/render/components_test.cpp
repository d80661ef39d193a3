/*
 * Runs scene components through a real runtime and checks what they leave behind, without reading
 * pixels. The fixture steps time with drawing off, so effects advance by simulated time alone.
 * Model figures are built from template XML, then inspected through their nodes, their materials
 * and the matrices that they put into a draw list. The last test covers the error text for a model
 * that can't be found.
 */
#include "engine/render/components.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

class RenderComponentsTest : public ::testing::Test {
 protected:
  // Each frame is 1/30 s with drawing off, so Frames(2) is about 0.07 s and Frames(20) about 0.67
  // s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(1 / 30.0, false);
  }

  Runtime runtime;
};

TEST_F(RenderComponentsTest, ParticlesRunWithoutDrawingAndStopWhenSpent) {
  Node* effect = Node::Create("Spark");
  Node* inner = Node::Create("Inner", effect);
  ParticleSystem* outer = effect->AddComponent<ParticleSystem>();
  outer->looping = false;
  outer->duration = 0.2f;
  // With no rate and a burst of 6, the particle count is exactly 6 while the burst lives.
  outer->rate = 0;
  outer->burst = 6;
  outer->lifetime = {0.3f, 0.3f};
  outer->Play();
  ParticleSystem* second = inner->AddComponent<ParticleSystem>();
  second->looping = false;
  second->duration = 0.1f;
  second->lifetime = {0.1f, 0.1f};
  second->Play();
  EXPECT_FALSE(ParticleSystem::AllStopped(*effect)) << "false right after play";
  Frames(2);
  EXPECT_EQ(outer->state().count(), 6);
  EXPECT_FALSE(ParticleSystem::AllStopped(*effect));
  // This brings the total to 22 frames, about 0.73 s. The outer system is spent by 0.2 + 0.3 = 0.5
  // s and the inner one by 0.1 + 0.1 = 0.2 s.
  Frames(20);
  EXPECT_TRUE(ParticleSystem::AllStopped(*effect));

  outer->Play();
  // Pausing before a frame has run shows that the burst comes from the first step and not from
  // Play itself.
  outer->Pause();
  Frames(5);
  EXPECT_EQ(outer->state().count(), 0) << "paused before its first step";
  outer->Resume();
  Frames(1);
  EXPECT_EQ(outer->state().count(), 6);
  // No frame runs between these calls and the check, so the stopped state must show at once,
  // although six particles were just alive.
  outer->Stop();
  outer->Clear();
  EXPECT_TRUE(outer->IsAllStopped());
}

TEST_F(RenderComponentsTest, TheCameraComponentProjectsFromItsNode) {
  Node* eye = Node::Create("Eye");
  eye->SetPosition({0, 1, -2});
  // Pitched 30 degrees down from a height of 1, the eye has the target, about 22 degrees below its
  // level, in view.
  eye->SetLocalEulerAngles({30, 0, 0});
  Camera* camera = eye->AddComponent<Camera>();
  eye->tag = "MainCamera";
  // The tag decides which camera is the main one; the second camera is there to show this and to
  // test the order by depth.
  Node::Create("Other")->AddComponent<Camera>()->depth = -1;
  EXPECT_EQ(Camera::Main(), camera);

  const Vec3 target{0.2f, 0, 0.5f};
  const Vec3 screen = camera->WorldToScreenPoint(target);
  // The z of the screen point carries the depth, which lets the way back find the same point. The
  // ray below gets only x and y, so just its direction can be compared.
  const Vec3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(Distance(back, target), 0, 1e-3f);
  const Ray ray = camera->ScreenPointToRay(Vec2(screen));
  EXPECT_NEAR(glm::dot(Normalized(target - ray.origin), ray.direction), 1, 1e-5f);

  eye->AddComponent<PostEffect>()->sampleStrength = 3;
  const CameraView view = camera->View();
  ASSERT_EQ(view.postEffects.size(), 1u);
  EXPECT_EQ(view.postEffects[0]->GetFloat("_SampleStrength"), 3);
  EXPECT_EQ(RenderSystem::Instance().Cameras().front()->depth, -1) << "by depth";
}

TEST_F(RenderComponentsTest, TheModelTagBuildsTheFiguresNodeTree) {
  const XmlElement element =
      XmlElement::Parse(R"(<Model src="Mecha/A1" name="Hero" pos="1 0 2" sortingOrder="3"/>)", "test.xml");
  Node* figure = Templates::Build(element);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->name, "Hero");
  EXPECT_EQ(figure->Position(), Vec3(1, 0, 2));
  ModelRenderer* renderer = figure->GetComponent<ModelRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sortingOrder, 3);
  const ModelAsset& model = renderer->model();
  // Every node of the model is a scene node, so that an animator can move it by name.
  for (const ModelNode& node : model.nodes) {
    // Nodes without a parent are skipped; the figure itself goes by the name given in the
    // template.
    if (node.parent >= 0) {
      EXPECT_NE(figure->FindDeep(node.name), nullptr) << node.name;
    }
  }

  // Material copies on write: one figure's dissolve leaves the other's shared material alone.
  ModelRenderer* other = Templates::Build(element)->GetComponent<ModelRenderer>();
  renderer->MaterialAt(0).SetFloat("_DissolveProcess", 0.5f);
  EXPECT_EQ(other->Materials()[0]->GetFloat("_DissolveProcess"), 0);
  // Comparing pointers shows that the other figure still uses the shared object, not a copy with
  // equal values.
  EXPECT_EQ(other->Materials()[0], other->SharedMaterial(0).get());
}

TEST_F(RenderComponentsTest, APieceWhoseNodeIsSwitchedOffIsNotDrawn) {
  const XmlElement element = XmlElement::Parse(R"(<Model src="Mecha/A1"/>)", "test.xml");
  Node* figure = Templates::Build(element);
  ASSERT_NE(figure, nullptr);
  ModelRenderer* renderer = figure->GetComponent<ModelRenderer>();
  Node* armour = nullptr;
  figure->Walk([&](Node& part) {
    // Walk goes on after a match, so the test on armour keeps the first one.
    if (!armour && part.name.ends_with("_Star3")) armour = &part;
  });
  ASSERT_NE(armour, nullptr);
  // Counts the all-zero matrices. Such a matrix sends all vertices of its node to one point, so
  // the triangles cover no area while the node keeps its place in the list. Each call fills a new
  // list, so counts don't add up.
  const auto folded = [&] {
    DrawList list;
    renderer->Draw(list, Quat(1, 0, 0, 0), Vec3(0));
    return std::ranges::count(list.matrices(), Mat4(0));
  };
  EXPECT_EQ(folded(), 0);
  armour->SetActive(false);
  EXPECT_EQ(folded(), 1) << "the switched-off armour folds to a point";
  armour->SetActive(true);
  EXPECT_EQ(folded(), 0);
}

TEST_F(RenderComponentsTest, AMissingModelNamesTheTemplateLine) {
  // The line breaks put the Model tag on the second line, which is where the 2 in the expected
  // "test.xml:2" comes from.
  const XmlElement element = XmlElement::Parse("<Node>\n  <Model src=\"Mecha/Nope\"/>\n</Node>", "test.xml");
  try {
    Templates::Build(element);
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("test.xml:2"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("Mecha/Nope"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace zenth
