/*
 * Follows a figure from text to model: shape builders make closed meshes, ReadFigure turns XML
 * into joints, poses and clips, Worlds and Locals pose them at a given time, and WriteGlb and
 * Render turn the result into a model file or a picture. Several tests share the small figure in
 * kLegs, so a change to it reaches the node lists, channel counts, star lists and line number they
 * expect. SignedVolume and IsClosed judge a mesh together, since a closed surface may still face
 * inward.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/model.h"
#include "tools/bake/steps/figures/kit/figure.h"
#include "tools/bake/steps/figures/kit/gltf.h"
#include "tools/bake/steps/figures/kit/mesh.h"
#include "tools/bake/steps/figures/kit/raster.h"

namespace zenth::figures {
namespace {

/// Six times the enclosed volume: positive only when every face points outward.
float SignedVolume(const Mesh& mesh) {
  float sum = 0;
  // Each triangle spans a tetrahedron with the origin, signed by its winding, and what lies
  // outside the surface cancels out. Faces turned inward give a negative sum.
  for (const Mesh::Triangle& t : mesh.triangles) sum += glm::dot(t.corners[0], glm::cross(t.corners[1], t.corners[2]));
  return sum / 6;
}

/// Each directed edge must meet its reverse exactly once: the surface is closed and consistently wound.
bool IsClosed(const Mesh& mesh) {
  auto key = [](glm::vec3 a, glm::vec3 b) {
    // Corners worked out along different paths can differ slightly, so they are compared in units
    // of 0.0001.
    auto round = [](glm::vec3 p) { return glm::ivec3(glm::round(p * 1e4f)); };
    const glm::ivec3 x = round(a), y = round(b);
    return std::array{x.x, x.y, x.z, y.x, y.y, y.z};
  };
  std::map<std::array<int, 6>, int> edges;
  for (const Mesh::Triangle& t : mesh.triangles)
    for (int k = 0; k < 3; ++k) ++edges[key(t.corners[k], t.corners[(k + 1) % 3])];
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge[3], edge[4], edge[5], edge[0], edge[1], edge[2]});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  // An empty mesh has no edges and counts as closed, so the tests check the volume as well.
  return true;
}

TEST(FigureKit, BevelBoxHasItsSizeAndAClosedOutwardSurface) {
  const glm::vec3 size(4, 2, 6);
  for (float bevel : {0.0f, 0.3f}) {
    const Mesh box = BevelBox(size, bevel);
    EXPECT_EQ(glm::vec3(-2, -1, -3), box.Min());
    EXPECT_EQ(glm::vec3(2, 1, 3), box.Max());
    EXPECT_TRUE(IsClosed(box)) << bevel;
    // The cut edges take a little of the volume, never more than their prisms.
    const float full = size.x * size.y * size.z;
    // The edges measure 4 * (4 + 2 + 6) = 48 in all. A bevel of 0.3 cuts a prism of section 0.045
    // from them, 2.16 together, so the volume lies between 45.84 and 48.
    const float edges = 4 * (size.x + size.y + size.z) * bevel * bevel * 0.5f;
    EXPECT_LE(SignedVolume(box), full + 1e-3f);
    EXPECT_GE(SignedVolume(box), full - edges - 1e-3f);
    // A plain box has 6 * 2 triangles. Bevels add two for each of 12 edges and one for each of 8
    // corners: 12 + 24 + 8 = 44.
    EXPECT_EQ(bevel > 0 ? 44u : 12u, box.triangles.size());
  }
}

TEST(FigureKit, EveryShapeIsClosedAndOutward) {
  // Pairs of radius and height. This profile starts on the axis and ends at radius 0.5, so its top
  // needs a cap; the tube below needs one at both ends.
  const glm::vec2 profile[] = {{0, -1}, {1, -0.8f}, {1.2f, 0.5f}, {0.5f, 1}};
  const glm::vec2 tube[] = {{1, -1}, {0.6f, 1}};
  const glm::vec2 notch[] = {{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}};  // not convex
  const std::vector<std::pair<const char*, Mesh>> shapes = {
      {"tapered box", BevelBox({3, 4, 2}, 0.4f, {{0.5f, 0.7f}, {0.3f, -0.2f}})},
      {"lathe", Lathe(profile, 8)},
      {"open-ended lathe, capped", Lathe(tube, 6)},
      {"capsule", Capsule(0.5f, 3, 8)},
      {"fin", Fin(notch, 0.6f, 0.15f)},
  };
  for (const auto& [name, mesh] : shapes) {
    EXPECT_TRUE(IsClosed(mesh)) << name;
    EXPECT_GT(SignedVolume(mesh), 0) << name;
  }
}

TEST(FigureKit, MirroringKeepsFacesOutward) {
  const Mesh fin = Fin(std::vector<glm::vec2>{{0, 0}, {3, 1}, {1, 2}}, 0.5f, 0.1f);
  // Scaling by -1 on one axis reverses the winding, so Transformed has to turn each triangle round
  // again; otherwise the volume would change its sign.
  const Mesh mirrored = fin.Transformed(glm::scale(glm::mat4(1), {-1, 1, 1}));
  EXPECT_NEAR(SignedVolume(fin), SignedVolume(mirrored), 1e-4f);
  EXPECT_TRUE(IsClosed(mirrored));
  EXPECT_FLOAT_EQ(-fin.Max().x, mirrored.Min().x);
}

const char* kLegs = R"(
<figure name="T" kind="mecha" holds="2">
  <palette main="#ff0000" glow="#ffff00"/>
  <joint name="Bip001" at="0 10 0">
    <box size="4 2 2"/>
    <pair>
      <joint name="Bip001_L_Thigh" at="1 0 0">
        <box size="1 5 1" at="0 -2.5 0"/>
        <joint name="Bip001_L_Calf" at="0 -5 0">
          <joint name="Bip001_L_Foot" at="0 -5 0"><box size="1 1 2" colour="glow" star="3"/></joint>
        </joint>
      </joint>
    </pair>
  </joint>
  <pose name="crouch"><j n="Bip001" d="0 -3 1" r="0 20 0"/></pose>
  <pose name="step"><foot side="L" d="0 2 3"/></pose>
  <clip name="idle" length="1" loop="1"><key t="0" pose="crouch"/><key t="1" pose="step"/></clip>
  <clip name="attack1" length="0.5"><key t="0" pose="crouch"/>
    <event t="0.2" f="AttackOneCB" p="1"/><event t="0.5" f="AttackOneEndCB"/></clip>
  <clip name="hold_start" length="0.3"><key t="0" pose="crouch"/><event t="0.3" f="Skill#CB"/></clip>
  <clip name="hold_loop" length="0.3" loop="1"><key t="0" pose="crouch"/></clip>
  <clip name="hold_next" length="0.3"><key t="0" pose="crouch"/><event t="0.3" f="Skill#EndCB"/></clip>
</figure>)";

Figure Legs() {
  // Throws if a clip is asked for from outside, which shows that this figure needs none.
  return ReadFigure(kLegs, [](const std::string&) -> std::string { throw std::runtime_error("no library"); });
}

TEST(FigureKit, LegsReachForTheirFeet) {
  const Figure figure = Legs();
  const int left = figure.Find("Bip001_L_Foot"), right = figure.Find("Bip001_R_Foot");
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  const auto rest = figure.Worlds(nullptr, 0);
  // At time 0 the idle clip is in the crouch pose: hips 3 down, 1 along z and turned by 20
  // degrees.
  const auto crouched = figure.Worlds(figure.FindClip("idle"), 0);
  // The hips drop, move and turn, yet both feet stay where they stood, flat.
  for (int foot : {left, right}) {
    // Column 3 of a matrix is the joint's position and column 1 its y axis, which keeps its
    // direction only if the foot stays flat.
    EXPECT_LT(glm::distance(glm::vec3(rest[foot][3]), glm::vec3(crouched[foot][3])), 1e-3f);
    EXPECT_LT(glm::distance(glm::vec3(rest[foot][1]), glm::vec3(crouched[foot][1])), 1e-3f);
  }
  // The clip loops, but time 1 must still give its last key, not the first. The goal is within
  // reach: 8 below the thigh and 3 along z is about 8.5 away, and the leg is 10 long.
  const auto stepped = figure.Worlds(figure.FindClip("idle"), 1);
  EXPECT_LT(glm::distance(glm::vec3(rest[left][3]) + glm::vec3(0, 2, 3), glm::vec3(stepped[left][3])), 1e-3f);
}

TEST(FigureKit, RingsTurnInEveryClipAndComeRoundInALoop) {
  const char* text = R"(
<figure name="R" kind="mecha">
  <palette main="#ff0000"/>
  <joint name="Bip001" at="0 10 0">
    <pair><joint name="Bip001_L_Ring" at="2 0 0" spin="0 100 0" symmetry="3"><box size="3 0.5 1" at="1 0 0"/></joint></pair>
  </joint>
  <pose name="still"/>
  <clip name="idle" length="1" loop="1"><key t="0" pose="still"/></clip>
  <clip name="attack1" length="0.5"><key t="0" pose="still"/></clip>
</figure>)";
  const Figure figure = ReadFigure(text, [](const std::string&) { return std::string(); });
  const int left = figure.Find("Bip001_L_Ring"), right = figure.Find("Bip001_R_Ring");
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  auto yaw = [&](const char* clip, float time, int node) {
    const glm::mat4 local = figure.Locals(figure.FindClip(clip), time)[node];
    // The x axis turned by an angle about y gets z = -sin, so a positive spin reads as a negative
    // yaw. atan2 covers half a turn either way, and the angles tested stay within it.
    return glm::degrees(std::atan2(local[0][2], local[0][0]));
  };
  // 100 degrees a second rounds to one 120-degree step of a three-fold ring over the one-second loop.
  EXPECT_NEAR(yaw("idle", 0, left), 0, 1e-3f);
  EXPECT_NEAR(yaw("idle", 0.5f, left), -60, 1e-2f);
  EXPECT_NEAR(yaw("idle", 1, left), -120, 1e-2f);
  EXPECT_NEAR(yaw("idle", 0.5f, right), 60, 1e-2f);
  // A clip that does not loop turns at the ring's own speed.
  EXPECT_NEAR(yaw("attack1", 0.5f, left), -50, 1e-2f);
  EXPECT_NEAR(yaw("attack1", 0.5f, right), 50, 1e-2f);
}

TEST(FigureKit, ReadingNamesTheLineOfAMistake) {
  std::string text = kLegs;
  // 13 is the length of the replaced text. The palette defines main and glow, so gold is unknown,
  // and the line breaks stay where they were.
  text.replace(text.find("colour=\"glow\""), 13, "colour=\"gold\"");
  try {
    ReadFigure(text, [](const std::string&) { return std::string(); });
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("line 10"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("gold"), std::string::npos) << error.what();
  }
}

TEST(FigureKit, GlbLoadsWithItsNodesClipsEventsAndStars) {
  const Figure figure = Legs();
  const std::string glb = WriteGlb(figure);
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(glb.data()),
                                          unsigned(glb.size())))
      << error;
  std::vector<std::string> nodes;
  for (const tinygltf::Node& node : model.nodes) nodes.push_back(node.name);
  // Joints come depth first, and a box with a star gets a node of its own, named after its joint
  // and the star.
  EXPECT_EQ((std::vector<std::string>{"T", "Bip001", "Bip001_L_Thigh", "Bip001_L_Calf", "Bip001_L_Foot",
                                      "Bip001_L_Foot_Star3", "Bip001_R_Thigh", "Bip001_R_Calf", "Bip001_R_Foot",
                                      "Bip001_R_Foot_Star3"}),
            nodes);

  // Sorted by name, so the order in the file doesn't matter. The pointers refer into
  // model.animations, which must stay unchanged while they are used.
  std::map<std::string, const tinygltf::Animation*> clips;
  for (const tinygltf::Animation& animation : model.animations) clips[animation.name] = &animation;
  // The hold clips take their number from the figure's holds value, 2: hold_start becomes skill2,
  // hold_loop skill2_hold and hold_next skill2_next.
  EXPECT_EQ((std::vector<std::string>{"attack1", "idle", "skill2", "skill2_hold", "skill2_next"}), [&] {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips) names.push_back(name);
    return names;
  }());
  const tinygltf::Value& events = clips.at("attack1")->extras.Get("events");
  ASSERT_EQ(2u, events.ArrayLen());
  EXPECT_NEAR(0.2, events.Get(0).Get("time").GetNumberAsDouble(), 1e-6);
  EXPECT_EQ("AttackOneCB", events.Get(0).Get("function").Get<std::string>());
  EXPECT_EQ("1", events.Get(0).Get("parameter").Get<std::string>());
  // The # in an event's name becomes that same number.
  EXPECT_EQ("Skill2EndCB", clips.at("skill2_next")->extras.Get("events").Get(0).Get("function").Get<std::string>());
  EXPECT_TRUE(clips.at("skill2_hold")->extras.Get("loop").Get<bool>());

  // Every joint turns in every clip; the hips, which the pose moves, also travel.
  const tinygltf::Animation& idle = *clips.at("idle");
  int rotations = 0, translations = 0;
  for (const tinygltf::AnimationChannel& channel : idle.channels) {
    rotations += channel.target_path == "rotation";
    translations += channel.target_path == "translation";
  }
  // The hips and three joints on each side make seven; the root and the two star nodes get no
  // rotation.
  EXPECT_EQ(7, rotations);
  EXPECT_EQ(1, translations);

  const tinygltf::Value& stars = model.scenes[0].extras.Get("starParts");
  ASSERT_EQ(5u, stars.ArrayLen());
  // An entry gives the star, then the nodes with boxes that show at it. The calves hold no box and
  // are missing; the feet's parts join at star 3.
  EXPECT_EQ("1*Bip001&Bip001_L_Thigh&Bip001_R_Thigh", stars.Get(0).Get<std::string>());
  EXPECT_EQ("3*Bip001&Bip001_L_Thigh&Bip001_L_Foot_Star3&Bip001_R_Thigh&Bip001_R_Foot_Star3",
            stars.Get(2).Get<std::string>());

  // The boss and not-owned looks are material variants of every primitive.
  for (const tinygltf::Mesh& mesh : model.meshes)
    for (const tinygltf::Primitive& primitive : mesh.primitives)
      EXPECT_EQ(3u, primitive.extensions.at("KHR_materials_variants").Get("mappings").ArrayLen());
  bool hasBoss = false;
  for (const tinygltf::Material& material : model.materials) hasBoss |= material.name == "T_Body_Boss";
  EXPECT_TRUE(hasBoss);
}

}  // namespace
}  // namespace zenth::figures

namespace zenth::figures {
namespace {

TEST(FigureKit, PortraitShowsTheFigureLitOnAClearGround) {
  const Figure figure = Legs();
  const View view = Framing(figure, -30, 12);
  const Image image = Render(figure, figure.Worlds(nullptr, 0), 5, "normal", view, 64, false);
  ASSERT_EQ(64u * 64u * 4u, image.rgba.size());
  auto pixel = [&](int x, int y) { return &image.rgba[(size_t(y) * 64 + x) * 4]; };
  EXPECT_EQ(0, pixel(1, 1)[3]);  // nothing drawn in the corner
  int covered = 0, reddest = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      covered += pixel(x, y)[3] == 255;
      // Neither palette colour has any blue, so red minus blue is large where the colour survives
      // and 0 on grey.
      reddest = std::max(reddest, int(pixel(x, y)[0]) - int(pixel(x, y)[2]));
    }
  }
  EXPECT_GT(covered, 64 * 64 / 20);  // the figure fills a fair part of the frame
  EXPECT_GT(reddest, 100);           // and keeps its colour under the lights
}

}  // namespace
}  // namespace zenth::figures

namespace zenth::figures {
namespace {

// The kit writes the file and the engine's own parser reads it, so the two have to agree on node
// names, clip lengths, events and batches.
TEST(FigureKit, TheGamesReaderTakesTheModel) {
  const std::shared_ptr<ModelAsset> model = ModelAsset::Parse(WriteGlb(Legs()), "T.glb");
  EXPECT_GE(model->FindNode("Bip001_R_Foot_Star3"), 0);
  const AnimationClip* attack = model->FindClip("attack1");
  ASSERT_NE(nullptr, attack);
  EXPECT_FLOAT_EQ(0.5f, attack->length);
  ASSERT_EQ(2u, attack->events.size());
  EXPECT_EQ("AttackOneEndCB", attack->events[1].function);
  // One batch for the body and one for the glow: a figure draws in two calls.
  EXPECT_EQ(2u, model->batches.size());
}

}  // namespace
}  // namespace zenth::figures
