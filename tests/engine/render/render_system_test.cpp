/*
 * Builds small scenes from nodes and components, runs frames through the Runtime and judges the
 * result by the render system's last draw list and by pixels read back from the display. The first
 * test covers a world camera with its layer mask, models and sparks. The other two cover interface
 * layers, where sorting order has to win over creation order and depth. Pixel checks come after
 * the frame, since they read what it drew.
 */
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

// The display and renderer are static and shared by the tests, while gtest makes a new fixture,
// and with it a new Runtime, for each one.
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
  // Bit 0 alone, so this camera takes layer 0. The second model, on layer 3, would need bit 3
  // (value 8).
  camera->cullingMask = 1;
  Node::Create("Light")->AddComponent<LightSettings>();
  Node* figure = Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/A1" rot="0 180 0"/>)", "test.xml"));
  Node* hidden = Templates::Build(XmlElement::Parse(R"(<Model src="Mecha/A1" layer="3"/>)", "test.xml"));
  ParticleSystem* sparks = Node::Create("Sparks", figure)->AddComponent<ParticleSystem>();
  sparks->node()->SetLocalPosition({0, 0.2f, 0});
  // Five frames of 1/30 s at 100 a second bear about 16 sparks, so the check for more than 5
  // leaves room for some to die.
  sparks->rate = 100;
  sparks->Play();
  for (int i = 0; i < 5; ++i) runtime.Frame(1 / 30.0, true);
  (void)hidden;

  const DrawList& list = RenderSystem::Instance().lastList();
  int modelItems = 0, flatItems = 0;
  // Items with a mesh are model parts; those without are flat quads such as shadows and particles.
  for (const DrawItem& item : list.items()) (item.mesh ? modelItems : flatItems) += 1;
  EXPECT_EQ(modelItems, 2) << "one figure, two calls; the one on layer 3 is not shown by the camera";
  EXPECT_GE(flatItems, 2) << "its blob shadow and the sparks";
  EXPECT_GT(sparks->state().count(), 5);

  const PixelImage image = display->ReadPixels();
  image.SavePng("build/render_system.png");
  const Vec3 chest = camera->WorldToScreenPoint({0, 0.2f, 0});
  // Screen points count from the bottom and image rows from the top, hence the flip. The top byte
  // of a pixel is its red.
  const uint32_t pixel = image.At(static_cast<int>(chest.x), image.height - 1 - static_cast<int>(chest.y));
  EXPECT_GT(pixel >> 24, 120u) << "the red mecha stands in the middle";
}

}  // namespace
}  // namespace zenth::testing

#include "engine/ui/sprite.h"

namespace zenth::testing {
namespace {

TEST_F(RenderSystemTest, AModelOnAUiLayerSitsBetweenTheBackdropAndThePanel) {
  constexpr int kUi = 5;
  UiSystem::Instance().SetWindowSize(display->width(), display->height());
  Node* canvas = Node::Create("Canvas");
  canvas->layer = kUi;
  UiCamera* camera = canvas->AddComponent<UiCamera>();
  // The mask holds one bit per layer: 1 << 5 is 32, so nodes have to carry layer 5 to be drawn by
  // this camera.
  camera->drawMask = 1 << kUi;
  const auto plate = [&](const char* name, Color color, int order, Vec2 centre, Vec2 size) {
    Node* node = Node::Create(name, canvas);
    node->layer = kUi;
    node->SetLocalPosition({centre, 0});
    Sprite* sprite = node->AddComponent<Sprite>();
    sprite->SetSprite("white");
    sprite->size = size;
    sprite->color = color;
    sprite->sortingOrder = order;
  };
  // Made in the wrong order on purpose: the sorting orders decide.
  plate("Panel", Rgb(0xD02020), 10, {1000, 0}, {2000, 2000});
  // Positions here are in design pixels, so the scale of 2500 enlarges a figure less than a unit
  // tall. With its foot at -450, design height 0 falls 450 / 2500 = 0.18 up the figure, which is
  // where the body is sampled below.
  Node* figure = Templates::Build(
      XmlElement::Parse(R"(<Model src="Mecha/A1" layer="5" pos="0 -450 0" rot="0 180 0" scale="2500 2500 2500"/>)",
                        "test.xml"),
      canvas);
  figure->SetLayerDeep(kUi);
  figure->GetComponent<ModelRenderer>()->shadowRadius = 0;
  plate("Backdrop", Rgb(0x1030A0), -10, {}, {4000, 2000});
  // A glow among the UI layers, in design pixels: over the backdrop, under the panel.
  for (float x : {-600.f, 600.f}) {
    Node* glow = Node::Create("Glow", canvas);
    glow->layer = kUi;
    glow->SetLocalPosition({x, 300, 0});
    ParticleSystem* particles = glow->AddComponent<ParticleSystem>();
    // Without speed the particles stay on their spot, so the samples at x = -600 and x = 600 hit
    // the middle of a glow.
    particles->speed = {0, 0};
    particles->size = {160, 160};
    particles->endSize = 1;
    particles->startColor = particles->endColor = Rgb(0xFFFFFF);
    particles->rate = 120;
    // Between the backdrop's -10 and the panel's 10.
    particles->sortingOrder = 5;
    particles->Play();
  }
  // One frame is enough: 120 a second over 1/30 s bears about 4 particles in each glow.
  runtime.Frame(1 / 30.0, true);

  const PixelImage image = display->ReadPixels();
  image.SavePng("build/render_ui_model.png");
  const UiFit fit = UiFit::For(size());
  // Takes a point in design pixels, with the origin in the middle, and gives its red, green and
  // blue from 0 to 255.
  const auto at = [&](Vec2 ui) {
    const Vec2 pixel = fit.ToScreen(ui, size());
    const uint32_t value = image.At(int(pixel.x), image.height - 1 - int(pixel.y));
    return Vec3(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF);
  };
  // Clear of the left glow, which reaches from x = -680 to -520 and from y = 220 to 380, so the
  // backdrop's own blue of 0xA0 (160) shows.
  EXPECT_GT(at({-800, 400}).z, 140) << "the backdrop";
  EXPECT_GT(at({-600, 300}).x, 200) << "the glow over the backdrop";
  // The panel covers x from 0 to 2000 with a blue of 0x20 (32). A white glow on top of it would
  // lift that far above 60.
  EXPECT_LT(at({600, 300}).z, 60) << "the panel over the glow";
  const Vec3 body = at({-60, 0});
  // The bare backdrop has red 16 against blue 160, so this can't pass unless the figure is drawn
  // there.
  EXPECT_GT(body.x, 1.5f * body.z) << "the red mecha over the blue backdrop";
  const Vec3 panel = at({60, 0});
  EXPECT_GT(panel.x, 180) << "the panel over the mecha";
  EXPECT_LT(panel.z, 60);
}

}  // namespace
}  // namespace zenth::testing

namespace zenth::testing {
namespace {

// A menu's effect played over a stage: the figure stands nearer in depth, yet the effect sorts over it. A battle's
// camera that shows every layer looks on at an angle.
TEST_F(RenderSystemTest, AnEffectOnAUiLayerShowsOverAFigureThatSortsBelowIt) {
  constexpr int kUi = 8;
  UiSystem::Instance().SetWindowSize(display->width(), display->height());
  Node* eye = Node::Create("Eye");
  eye->SetLocalEulerAngles({45, -45, 0});
  // -1 sets every bit, so the mask takes in layer 8 as well. Only the interface view may draw that
  // layer's effect all the same, which the loop over the draw items checks.
  eye->AddComponent<Camera>()->cullingMask = -1;
  Node* canvas = Node::Create("Canvas");
  canvas->layer = kUi;
  canvas->AddComponent<UiCamera>()->drawMask = 1 << kUi;
  Node* backdrop = Node::Create("Backdrop", canvas);
  backdrop->layer = kUi;
  Sprite* sprite = backdrop->AddComponent<Sprite>();
  sprite->SetSprite("white");
  sprite->size = {4000, 2000};
  sprite->color = Rgb(0x1030A0);
  sprite->sortingOrder = -10;
  Node* figure = Templates::Build(
      XmlElement::Parse(R"(<Model src="Mecha/A1" pos="0 -450 -1000" rot="0 180 0" scale="2500 2500 2500"/>)",
                        "test.xml"),
      canvas);
  // The XML names no layer, so this call puts the figure and its children on the layer the
  // interface camera draws.
  figure->SetLayerDeep(kUi);
  figure->GetComponent<ModelRenderer>()->shadowRadius = 0;
  Node* glow = Node::Create("Glow", canvas);
  glow->layer = kUi;
  ParticleSystem* particles = glow->AddComponent<ParticleSystem>();
  particles->speed = {0, 0};
  particles->size = {240, 240};
  particles->endSize = 1;
  particles->startColor = particles->endColor = Rgb(0x40FF40);
  // Blended rather than added, so the glow hides the red figure behind it. Its own red is 0x40
  // (64), under the limit of 120 checked below.
  particles->additive = false;
  particles->rate = 120;
  particles->sortingOrder = 100;
  particles->Play();
  runtime.Frame(1 / 30.0, true);

  for (const DrawItem& item : RenderSystem::Instance().lastList().items()) {
    if (item.sortingOrder == 100) {
      EXPECT_EQ(item.camera, RenderSystem::Instance().InterfaceView(kUi)) << "the world's camera draws none of it";
    }
  }
  // No interface camera draws layer 3, and -1 stands for no view.
  EXPECT_EQ(RenderSystem::Instance().InterfaceView(3), -1);
  const PixelImage image = display->ReadPixels();
  image.SavePng("build/render_ui_effect.png");
  const UiFit fit = UiFit::For(size());
  const auto at = [&](Vec2 ui) {
    const Vec2 pixel = fit.ToScreen(ui, size());
    const uint32_t value = image.At(int(pixel.x), image.height - 1 - int(pixel.y));
    return Vec3(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF);
  };
  const Vec3 centre = at({0, 0});
  EXPECT_GT(centre.y, 200) << "the glow over the figure";
  EXPECT_LT(centre.x, 120);
  // The glow is 240 wide, so 60 up is halfway from its middle to its edge. A quad turned towards
  // the tilted world camera would look flattened here.
  const Vec3 aside = at({0, 60});
  EXPECT_GT(aside.y, 150) << "a whole round glow, facing the interface's camera";
}

}  // namespace
}  // namespace zenth::testing
