#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/assets/xml.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

class RenderSystemTest : public RenderTest {
 protected:
  Runtime runtime;
};

TEST_F(RenderSystemTest, AFrameDrawsTheScenesCamerasModelsAndEffects) {
  Node* eye = Node::Create("Eye");
  eye->SetPosition({0, 0.9f, -0.85f});
  eye->SetLocalEulerAngles({45, 0, 0});
  eye->tag = "MainCamera";
  Camera* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->cullingMask = 1;
  Node::Create("Light")->AddComponent<LightSettings>();
  Node* figure = Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/A1" rot="0 180 0"/>)", "test.xml"));
  Node* hidden = Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/A1" layer="3"/>)", "test.xml"));
  ParticleSystem* sparks = Node::Create("Sparks", figure)->AddComponent<ParticleSystem>();
  sparks->node()->SetLocalPosition({0, 0.2f, 0});
  sparks->rate = 100;
  sparks->Play();
  for (int i = 0; i < 5; ++i) runtime.Frame(1 / 30.0, true);
  (void)hidden;

  const DrawList& list = RenderSystem::Instance().lastList();
  int modelItems = 0, flatItems = 0;
  for (const DrawItem& item : list.items()) (item.mesh ? modelItems : flatItems) += 1;
  EXPECT_EQ(modelItems, 2) << "one figure, two calls; the one on layer 3 is not shown by the camera";
  EXPECT_GE(flatItems, 2) << "its blob shadow and the sparks";
  EXPECT_GT(sparks->state().count(), 5);

  const PixelImage image = display->ReadPixels();
  image.SavePng("build/render_system.png");
  const Vec3 chest = camera->WorldToScreenPoint({0, 0.2f, 0});
  const uint32_t pixel = image.At(static_cast<int>(chest.x), image.height - 1 - static_cast<int>(chest.y));
  EXPECT_GT(pixel >> 24, 120u) << "the red mecha stands in the middle";
}

}  // namespace
}  // namespace zenth::testing
