#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/render/components.h"
#include "engine/render/model.h"
#include "engine/scene/templates.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

/// The battle rig's place behind the player and its angle.
constexpr Vec3 kRigOffset{0.7f, 1.1f, -0.7f};
constexpr Vec3 kRigAngles{45, -45, 0};
constexpr uint32_t kVoid = 0xFF00FFFF;

Color Hex(const std::string& text) { return Rgb(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16))); }

const XmlElement* Named(const XmlElement& parent, std::string_view name) {
  for (const XmlElement& child : parent.children)
    if (child.Get("name") == name) return &child;
  return nullptr;
}

/// The first story level of each look, drawn by the game's renderer from the battle camera at every area's start,
/// with the scene's light and the level's fog. Nothing may be left unpainted: the background is a colour that
/// no look uses.
class LevelRenderTest : public RenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelRenderTest, BattleViewsShowNoVoid) {
  const int id = GetParam();
  ASSERT_TRUE(Assets::Find(fmt::format("Levels/Level{}.xml", id))) << "the content bake makes the levels";
  const XmlElement record = XmlElement::Load(fmt::format("Levels/Level{}.xml", id));
  const XmlElement scene = XmlElement::Load(fmt::format("Scenes/Scene{}.xml", id));
  const XmlElement* light = Named(scene, "SceneLight");
  ASSERT_NE(light, nullptr);
  XmlElement fields = *light;
  std::erase_if(fields.attributes, [](const auto& attribute) { return attribute.first == "name"; });
  LightSettings settings;
  ReadXml(LightSettings::StaticType(), &settings, fields);

  // Each area's start, and the model it stands in: a gate leads into the next model.
  struct Start {
    Vec3 player;
    int model;
  };
  std::vector<Start> starts;
  const std::string content = record.Require("content");
  int model = 0;
  for (std::string_view area : Split(content, '|')) {
    const std::vector<std::string_view> fields = Split(area, '%');
    ASSERT_GE(fields.size(), 7u);
    const std::vector<std::string_view> xyz = Split(fields[1], '*');
    starts.push_back({{*ParseNumber<float>(xyz[0]), *ParseNumber<float>(xyz[1]), *ParseNumber<float>(xyz[2])}, model});
    if (fields[3] == "True") ++model;
  }

  for (size_t a = 0; a < starts.size(); ++a) {
    const std::shared_ptr<ModelAsset> area =
        ModelAsset::Load(*Assets::Find(fmt::format("Levels/Scene{}/Area{}.glb", id, starts[a].model + 1)));
    for (const ModelBatch& batch : area->batches) {
      batch.material->SetColor("_FogColor", Hex(record.Require("fogColor")));
      batch.material->SetFloat("_FogStart", *ParseNumber<float>(record.Require("fogStart")));
      batch.material->SetFloat("_FogEnd", *ParseNumber<float>(record.Require("fogEnd")));
    }
    ModelPose pose(area);
    DrawList list;
    // The area models stand apart along x; the scene places each where the level's places say.
    pose.Draw(list, glm::translate(Mat4(1), Vec3(120.f * float(starts[a].model), 0, 0)), 0);
    CameraView camera;
    camera.position = starts[a].player + kRigOffset;
    camera.rotation = Euler(kRigAngles);
    camera.clearFlags = ClearFlags::SolidColor;
    camera.background = Rgb(0xFF00FF);
    camera.lighting = settings.ToLighting();
    renderer->Render(std::span(&camera, 1), list, int(size().x), int(size().y));
    const PixelImage image = display->ReadPixels();
    image.SavePng(fmt::format("build/render_level_{}_area{}.png", id, a + 1));
    int empty = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) empty += image.At(x, y) == kVoid;
    EXPECT_EQ(empty, 0) << "area " << a + 1 << " shows the void";
    EXPECT_LE(renderer->stats().drawCalls, 1 + 12) << "an area model draws in a few calls, one per material";
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, LevelRenderTest, ::testing::Values(1111, 1121, 1131, 1141, 1151));

}  // namespace
}  // namespace zenth::testing
