/*
 * Draws armour, sky, particles and a dial with different material values and judges each by the
 * colour of a few pixels. Most armour tests go through ChestWith, which applies a change to a
 * private copy of the material, renders a close-up and returns one chest pixel. The shared model
 * therefore stays as it was, and the pictures of one test can be compared with each other. Global
 * values are the exception: they outlive a call and have to be taken back by hand.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/box_figures.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

// Held as int so that a test can add, double or subtract channels without wrapping.
struct Rgb8 {
  int r, g, b;
};

/// The red mecha, close up on its chest, with one named value set on its armour.
class MaterialRenderTest : public RenderTest {
 protected:
  Rgb8 ChestWith(const std::function<void(Material&)>& set) {
    ModelPose pose(model);
    // Own gives the slot a copy before the change is written. Writing the batch's material
    // directly would carry one call's values into the next, as the model is shared.
    MaterialSlot armour(model->batches[0].material);
    set(armour.Own());
    const Material* materials[] = {armour.get(), nullptr};
    DrawList list;
    pose.Draw(list, At({0, 0, 0}, {0, 180, 0}), 0, 0, materials);
    CameraView camera;
    // The eye is about 0.31 in front of the chest, close enough for the sampled point to lie well
    // inside the armour.
    camera.position = {0, 0.2f, -0.35f};
    camera.fieldOfView = 30;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.background = kBlack;
    renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
    const PixelImage image = display->ReadPixels();
    const Vec3 chest = camera.WorldToScreen({0.045f, 0.245f, -0.036f}, size());
    // Screen y counts from the bottom and image rows from the top, hence the flip.
    const uint32_t pixel = image.At(static_cast<int>(chest.x), image.height - 1 - static_cast<int>(chest.y));
    return {int(pixel >> 24), int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF)};
  }

  /// The chest drawn by `shader` in a green fog that starts at the camera.
  Rgb8 FullyFogged(const std::string& shader) {
    // The fog is complete at 0.01, far nearer than the chest at about 0.31, so the pixel should be
    // all fog: green near 255 and red near 0.
    return ChestWith([&](Material& m) {
      m.shader = shader;
      m.SetColor("_FogColor", Rgb(0x00FF00));
      m.SetFloat("_FogStart", 0);
      m.SetFloat("_FogEnd", 0.01f);
    });
  }

  std::shared_ptr<ModelAsset> model = BoxMecha(kRedGold);
};

TEST_F(MaterialRenderTest, BakedArmourIgnoresTheLightButKeepsTheFog) {
  // The camera's light is the default; a baked colour is the same in any light, the lit one is not.
  const Rgb8 lit = ChestWith([](Material&) {});
  const Rgb8 baked = ChestWith([](Material& m) { m.shader = "Baked"; });
  EXPECT_GT(baked.r, 2 * baked.g) << "red armour";
  // The same chest in the same light must differ between the two shaders, or the baked one would
  // still be lit.
  EXPECT_NE(lit.r, baked.r);
  const Rgb8 fogged = FullyFogged("Baked");
  EXPECT_GT(fogged.g, 250);
  EXPECT_LT(fogged.r, 5);
}

TEST_F(MaterialRenderTest, TheSkyFillsWhatTheModelsLeaveAndNothingElse) {
  ModelPose pose(model);
  DrawList list;
  pose.Draw(list, At({0, 0, 0}, {0, 180, 0}), 0, 0);
  CameraView camera;
  camera.position = {0, 0.2f, -0.35f};
  camera.fieldOfView = 30;
  camera.clearFlags = ClearFlags::Skybox;
  // Background and sky are both pure green, so a bare pixel must read exactly 0 red and 255 green,
  // and sky drawn over the armour would show at once.
  camera.background = Rgb(0x00FF00);
  camera.lighting.skyColor = Rgb(0x00FF00);
  renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
  const PixelImage image = display->ReadPixels();
  const Vec3 chest = camera.WorldToScreen({0.045f, 0.245f, -0.036f}, size());
  const uint32_t armour = image.At(static_cast<int>(chest.x), image.height - 1 - static_cast<int>(chest.y));
  EXPECT_GT(int(armour >> 24), 2 * int(armour >> 16 & 0xFF)) << "the armour, drawn before the sky, stays";
  // Two opposite corners, which the figure doesn't reach.
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{image.width - 3, image.height - 3}}) {
    const uint32_t sky = image.At(x, y);
    EXPECT_EQ(int(sky >> 16 & 0xFF), 255) << x << "," << y;
    EXPECT_EQ(int(sky >> 24), 0) << x << "," << y;
  }
}

TEST_F(MaterialRenderTest, NamedValuesChangeHowTheArmourLooks) {
  // The plain chest is the reference for the changes below. Each call starts from the shared
  // material again, so the effects don't add up.
  const Rgb8 plain = ChestWith([](Material&) {});
  EXPECT_GT(plain.r, 2 * plain.g) << "red armour";

  const Rgb8 flash = ChestWith([](Material& m) { m.SetFloat("_HitFlash", 1); });
  EXPECT_GT(std::min({flash.r, flash.g, flash.b}), 240) << "a hit flashes white";

  const Rgb8 bright = ChestWith([](Material& m) { m.SetFloat("_MainTexStrenght", 10); });
  EXPECT_GT(bright.g, plain.g + 60) << "a strength of 10 washes the colour out";

  // Zero is the value that turns the armour grey; a material without this value keeps its colours.
  const Rgb8 grey = ChestWith([](Material& m) { m.SetFloat("_GrayTriggle", 0); });
  EXPECT_NEAR(grey.r, grey.g, 2);
  EXPECT_NEAR(grey.g, grey.b, 2);

  const Rgb8 gone = ChestWith([](Material& m) { m.SetFloat("_DissolveProcess", 1); });
  EXPECT_EQ(gone.r + gone.g + gone.b, 0) << "fully dissolved shows the background";

  const Rgb8 fogged = FullyFogged("Lit");
  EXPECT_GT(fogged.g, 250);
  EXPECT_LT(fogged.r, 5);
}

TEST_F(MaterialRenderTest, GlobalValuesReachEveryMaterialUnderItsOwn) {
  // This is one object for the whole process, so what is set here reaches later renders until it
  // is changed.
  Material& globals = Material::Globals();
  globals.SetColor("_FogColor", Rgb(0x0000FF));
  globals.SetFloat("_FogStart", 0);
  globals.SetFloat("_FogEnd", 0.01f);
  const Rgb8 fogged = ChestWith([](Material&) {});
  // Only the colour is set on the material. Start and end still come from the globals, so the
  // lookup goes value by value and not material by material.
  const Rgb8 own = ChestWith([](Material& m) { m.SetColor("_FogColor", Rgb(0x00FF00)); });
  // An end of 0 switches the fog off, even though the global colour stays blue. Both fogged
  // pictures have to be drawn before this.
  globals.SetFloat("_FogEnd", 0);
  const Rgb8 clear = ChestWith([](Material&) {});
  EXPECT_GT(fogged.b, 250) << "the scene's fog";
  EXPECT_GT(own.g, 250) << "the material's own colour wins";
  EXPECT_GT(clear.r, 2 * clear.b) << "taken back, on the same material";
}

TEST_F(MaterialRenderTest, ParticlesTakeTheirMaterialsFog) {
  // A white dot two units away, on black, with fog that is whole from one unit on.
  const auto dot = [&](bool additive, bool fogged) {
    // Renders one quad on the view axis and returns the middle pixel. The quad is 2 units from the
    // eye and the fog is complete at 1, so a fogged dot has none of its white left.
    std::shared_ptr<Material> material = materials::Particle(additive);
    if (fogged) {
      material->SetColor("_FogColor", Rgb(0x0000FF));
      material->SetFloat("_FogStart", 0);
      material->SetFloat("_FogEnd", 1);
    }
    // The quad then shows whichever way its corners wind.
    material->state.cullBack = false;
    DrawList list;
    const Vec3 corners[4] = {{-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, {0.3f, -0.3f, 0}, {-0.3f, -0.3f, 0}};
    list.AddQuad(*material, corners, kWhite, 0);
    CameraView camera;
    camera.position = {0, 0, -2};
    camera.clearFlags = ClearFlags::SolidColor;
    camera.background = kBlack;
    renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
    const PixelImage image = display->ReadPixels();
    const uint32_t pixel = image.At(image.width / 2, image.height / 2);
    return Rgb8{int(pixel >> 24), int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF)};
  };
  EXPECT_GT(dot(false, false).r, 240) << "no fog by default";
  const Rgb8 blended = dot(false, true);
  EXPECT_LT(blended.r, 10);
  EXPECT_GT(blended.b, 240) << "a blended particle takes the fog's colour";
  // Additive colour is summed with what lies behind it. Mixing in the fog's blue would make the
  // dot shine blue, so it has to fade to black instead.
  const Rgb8 added = dot(true, true);
  EXPECT_LT(added.r + added.g + added.b, 10) << "added light fades out in the fog";
}

TEST_F(MaterialRenderTest, WhatLiesUnderTheGlowsIsDrawnBeforeThemEvenWhenNearerTheEye) {
  // An area's shade and a shot's dark rim blend in the queue under the glows.
  const std::shared_ptr<Material> shade = materials::Shade();
  EXPECT_EQ(shade->queue, RenderQueue::UnderGlow);
  EXPECT_EQ(shade->state.blend, gpu::Blend::Alpha);
  // On black, a half-covering red square nearer the camera than a green glow, listed after it.
  const auto pixel = [&](bool withShade) {
    std::shared_ptr<Material> glow = materials::Particle(true), under = materials::Particle(false);
    // The queue is the only thing that puts the shade first: both its distance and its place in
    // the list would put it last.
    under->queue = RenderQueue::UnderGlow;
    for (Material* material : {glow.get(), under.get()}) material->state.cullBack = false;
    DrawList list;
    const auto square = [&](const Material& material, float z, Color color) {
      const Vec3 corners[4] = {{-0.3f, 0.3f, z}, {0.3f, 0.3f, z}, {0.3f, -0.3f, z}, {-0.3f, -0.3f, z}};
      list.AddQuad(material, corners, color, 0);
    };
    // The glow lies at z = 0.1, farther from the eye at -2 than the shade at -0.1.
    square(*glow, 0.1f, Rgb(0x00FF00));
    if (withShade) square(*under, -0.1f, Color(1, 0, 0, 0.5f));
    CameraView camera;
    camera.position = {0, 0, -2};
    camera.clearFlags = ClearFlags::SolidColor;
    camera.background = kBlack;
    renderer->Render(std::span(&camera, 1), list, display->width(), display->height());
    const uint32_t value = display->ReadPixels().At(display->width() / 2, display->height() / 2);
    return Rgb8{int(value >> 24), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF)};
  };
  // Shade first gives about half red with the full green added on top. Glow first would let the
  // half-covering shade cut green from 255 to about 128, far more than the 30 allowed below.
  const Rgb8 glowOnly = pixel(false), both = pixel(true);
  EXPECT_GT(both.r, glowOnly.r + 60) << "the shade tints the ground";
  EXPECT_GT(both.g, glowOnly.g - 30) << "and the glow is added over it, not dimmed by it";
}

TEST_F(MaterialRenderTest, TheDialShadesUpToItsAngleClockwiseFromTheTop) {
  const UiFit fit = UiFit::For(size());
  // The mask's layer 5 has to match the layer given to AddQuad, or nothing is drawn.
  CameraView ui = fit.Camera(LayerMask({5}), 0);
  ui.clearFlags = ClearFlags::SolidColor;
  ui.background = kBlack;
  auto dial = std::make_shared<Material>("Dial");
  dial->SetBlend(gpu::Blend::Alpha);
  dial->state.depthTest = gpu::DepthTest::Off;
  dial->state.cullBack = false;
  // Opaque black shade on a white quad, so the red channel alone tells shaded from unshaded.
  dial->SetColor("_ShadeColor", Color(0, 0, 0, 1));
  dial->SetFloat("_Angle", kPi);  // Half a turn: the right half.
  DrawList list;
  const Vec3 corners[4] = {{-300, 300, 0}, {300, 300, 0}, {300, -300, 0}, {-300, -300, 0}};
  list.AddQuad(*dial, corners, kWhite, 5);
  renderer->Render(std::span(&ui, 1), list, display->width(), display->height());
  const PixelImage image = display->ReadPixels();
  const auto red = [&](Vec2 point) {
    const Vec2 pixel = fit.ToScreen(point, size());
    return static_cast<int>(image.At(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y)) >> 24);
  };
  // One point in each quarter. Turning the other way would darken the left half, and starting from
  // the side would darken the top or bottom half.
  EXPECT_LT(red({150, 100}), 10);
  EXPECT_LT(red({150, -100}), 10);
  EXPECT_GT(red({-150, 100}), 245);
  EXPECT_GT(red({-150, -100}), 245);
}

}  // namespace
}  // namespace zenth::testing
