/*
 * Renders a figure half hidden by a wall and checks the extra mask passes that can be drawn for
 * it. Set-up builds the scene from nodes and components; Draw runs one frame with drawing on and
 * samples three fixed points. Each test takes a plain picture first and compares later ones with
 * it, so the scene must not change in between except for the masks.
 */
#include <gtest/gtest.h>

#include "engine/assets/xml.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

/// The red mecha face on, with a grey wall in front of its right-hand side (the left of the picture).
class MaskRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Node* eye = Node::Create("Eye");
    eye->SetPosition({0, 0.2f, -1});
    eye->tag = "MainCamera";
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 30;
    camera->clearFlags = ClearFlags::SolidColor;
    camera->background = kBlack;
    Node::Create("Light")->AddComponent<LightSettings>();
    Node* figure = Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/A1" rot="0 180 0"/>)", "test.xml"));
    mecha = figure->GetComponent<ModelRenderer>();
    mecha->shadowRadius = 0;
    Node* wall = Node::Create("Wall");
    // One unit wide and centred at x = -0.5, the wall ends at x = 0. At z = -0.3 it stands between
    // the eye at -1 and the figure at 0, so it hides just the half with negative x.
    wall->SetPosition({-0.5f, 0.2f, -0.3f});
    MeshData box;
    box.AddBox(Mat4(1), {1, 1, 0.02f}, Rgb(0x808080));
    MeshRenderer* renderer = wall->AddComponent<MeshRenderer>();
    renderer->SetMesh(box);
    renderer->material = MaterialSlot(materials::Lit());
  }

  struct Picture {
    // Colours with channels from 0 to 255, kept as vectors so that a difference has a length to
    // compare.
    Vec3 inView, hidden, wallOnly;
  };

  // The chest is sampled at x = 0.045 and -0.045. Seen from the eye, the second line of sight
  // meets the wall at about x = -0.03, while the first passes beside it. The third point lies on
  // the wall, far from the figure.
  Picture Draw() {
    runtime.Frame(1 / 30.0, true);
    const PixelImage image = display->ReadPixels();
    const auto at = [&](Vec3 world) {
      const Vec3 screen = camera->WorldToScreenPoint(world);
      const uint32_t value = image.At(int(screen.x), image.height - 1 - int(screen.y));
      return Vec3(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF);
    };
    // Both sides of the chest, and the wall where nothing is behind it.
    return {at({0.045f, 0.245f, -0.036f}), at({-0.045f, 0.245f, -0.036f}), at({-0.25f, 0.2f, -0.3f})};
  }

  Runtime runtime;
  Camera* camera = nullptr;
  ModelRenderer* mecha = nullptr;
};

TEST_F(MaskRenderTest, ASilhouetteShowsTheFigureOnlyWhereTheWallHidesIt) {
  const Picture plain = Draw();
  EXPECT_GT(plain.inView.x, 2 * plain.inView.y) << "the red chest";
  EXPECT_NEAR(plain.hidden.x, plain.hidden.y, 10) << "the grey wall hides the other side";

  mecha->AddMaskPass(materials::Silhouette(Rgb(0x00FF00, 0.8f)));
  const Picture masked = Draw();
  display->ReadPixels().SavePng("build/render_mask.png");
  // The wall is grey, with red and green about equal, so a green outline must raise one and lower
  // the other.
  EXPECT_GT(masked.hidden.y, plain.hidden.y + 60) << "its outline shows through the wall";
  EXPECT_LT(masked.hidden.x, plain.hidden.x) << "in the mask's colour";
  EXPECT_LT(glm::length(masked.inView - plain.inView), 3) << "the chest in view keeps its own look";
  EXPECT_LT(glm::length(masked.wallOnly - plain.wallOnly), 3) << "no outline where nothing is behind the wall";
}

TEST_F(MaskRenderTest, AMaskDrawsBeforeTheFiguresOwnMaterials) {
  // A mask that passes everywhere: whatever draws after it covers it.
  auto everywhere = materials::Silhouette(Rgb(0xFF00FF));
  // SetBlend can also change the queue and depth writing, so those are set after it. Without a
  // depth test the mask paints over the wall, and without depth writes it leaves the armour free
  // to cover it.
  everywhere->SetBlend(gpu::Blend::Opaque);
  everywhere->state.depthTest = gpu::DepthTest::Always;
  everywhere->state.depthWrite = false;
  everywhere->queue = materials::kSilhouetteQueue;
  const Picture plain = Draw();
  mecha->AddMaskPass(everywhere);
  // A repeated mask and a null one are both ignored, so the list stays at one.
  mecha->AddMaskPass(everywhere);
  mecha->AddMaskPass(nullptr);
  EXPECT_EQ(mecha->maskPasses().size(), 1u) << "the same mask once";
  const Picture masked = Draw();
  EXPECT_LT(glm::length(masked.inView - plain.inView), 3) << "the armour draws over its mask";
  // Here the armour fails the depth test against the wall, so nothing covers the magenta mask:
  // high blue and hardly any green.
  EXPECT_GT(masked.hidden.z, 150) << "behind the wall only the mask is left";
  EXPECT_LT(masked.hidden.y, 30);

  mecha->ClearMaskPasses();
  const Picture cleared = Draw();
  EXPECT_LT(glm::length(cleared.hidden - plain.hidden), 3);
}

}  // namespace
}  // namespace zenth::testing
