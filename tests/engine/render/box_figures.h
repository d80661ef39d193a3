/*
 * Builds simple models in code: a jointed mecha with an idle clip, a tiled deck floor and strips
 * of lamps. The mecha's boxes are placed relative to its nodes, gathered into one mesh for each
 * material, and joined with the node tree into a model. The floor and the lamps place copies of a
 * few small meshes and merge them into one, centred on the origin.
 */
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model.h"
#include "engine/render/renderer.h"

// Figures and a floor made of boxes, for tests and benchmarks that need something to draw before baked models exist.
namespace zenth::testing {

// The colour sets at the end of the file fill these by position, so changing the order here would
// swap their colours.
struct MechaColors {
  Color main, frame, accent, glow;
};

// Turns first and moves second, so a box rotates about its own centre and position is where that
// centre ends up.
inline Mat4 At(Vec3 position, Vec3 degrees = {}) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(degrees));
}

/// A mecha about 0.35 units tall: armour, a dark frame, accents and glowing eyes and core, with a short idle clip.
inline std::shared_ptr<ModelAsset> BoxMecha(const MechaColors& colors) {
  // Each entry holds a name, the index of its parent and an offset from that parent. The head is
  // at 0.16 + 0.07 + 0.085 = 0.315. The boxes below refer to nodes by index and the clip by name,
  // so a new node in the middle would shift the boxes.
  std::vector<ModelNode> nodes = {
      {"Root", -1, {}},
      {"Hips", 0, {0, 0.16f, 0}},
      {"Chest", 1, {0, 0.07f, 0}},
      {"Head", 2, {0, 0.085f, 0}},
      {"ArmL", 2, {-0.075f, 0.04f, 0}},
      {"ArmR", 2, {0.075f, 0.04f, 0}},
      {"LegL", 1, {-0.035f, -0.01f, 0}},
      {"LegR", 1, {0.035f, -0.01f, 0}},
  };
  // Kept apart because each mesh gets its own material. The armour's colours are set box by box
  // and share one material.
  MeshData armour, glow;
  const float b = 0.006f;
  // Hips and skirt.
  armour.AddBox(At({0, 0, 0}), {0.09f, 0.04f, 0.06f}, colors.frame, 1, b);
  armour.AddBox(At({0, -0.02f, 0.03f}, {-15, 0, 0}), {0.07f, 0.04f, 0.012f}, colors.main, 1, b);
  // Chest, chest plate, backpack and thrusters.
  armour.AddBox(At({0, 0.03f, 0}), {0.11f, 0.08f, 0.07f}, colors.main, 2, b);
  // The mecha faces +z: the plate is on this side and the backpack on the other.
  armour.AddBox(At({0, 0.035f, 0.037f}), {0.07f, 0.05f, 0.012f}, colors.accent, 2, b);
  armour.AddBox(At({0, 0.035f, -0.045f}), {0.08f, 0.06f, 0.03f}, colors.frame, 2, b);
  armour.AddBox(At({-0.025f, 0.0f, -0.06f}), {0.02f, 0.03f, 0.02f}, colors.frame, 2, b);
  armour.AddBox(At({0.025f, 0.0f, -0.06f}), {0.02f, 0.03f, 0.02f}, colors.frame, 2, b);
  // Its front is at 0.045 + 0.003 = 0.048 and the plate's at 0.037 + 0.006 = 0.043, so the glowing
  // core stands out by 0.005 and is not buried.
  glow.AddBox(At({0, 0.035f, 0.045f}), {0.025f, 0.025f, 0.006f}, colors.glow, 2, 0.002f);
  // Head, crest and visor.
  armour.AddBox(At({0, 0.02f, 0}), {0.05f, 0.045f, 0.05f}, colors.main, 3, b);
  armour.AddBox(At({0, 0.05f, 0.005f}, {0, 0, 0}), {0.012f, 0.03f, 0.045f}, colors.accent, 3, 0.003f);
  armour.AddBox(At({-0.02f, 0.045f, 0.0f}, {0, 0, 30}), {0.008f, 0.03f, 0.02f}, colors.accent, 3, 0.002f);
  armour.AddBox(At({0.02f, 0.045f, 0.0f}, {0, 0, -30}), {0.008f, 0.03f, 0.02f}, colors.accent, 3, 0.002f);
  glow.AddBox(At({0, 0.022f, 0.026f}), {0.036f, 0.01f, 0.006f}, colors.glow, 3, 0.002f);
  // Arms: pauldron, upper arm, forearm, fist.
  for (int side : {-1, 1}) {
    const int node = side < 0 ? 4 : 5;
    armour.AddBox(At({side * 0.02f, 0.005f, 0}, {0, 0, side * -12.f}), {0.06f, 0.035f, 0.065f}, colors.main, node, b);
    armour.AddBox(At({side * 0.018f, -0.015f, 0}, {0, 0, side * -12.f}), {0.052f, 0.01f, 0.06f}, colors.accent, node,
                  0.003f);
    armour.AddBox(At({side * 0.025f, -0.045f, 0}), {0.026f, 0.05f, 0.03f}, colors.frame, node, b);
    armour.AddBox(At({side * 0.027f, -0.09f, 0.005f}), {0.036f, 0.05f, 0.04f}, colors.main, node, b);
    armour.AddBox(At({side * 0.027f, -0.125f, 0.008f}), {0.03f, 0.026f, 0.03f}, colors.frame, node, b);
  }
  // Legs: thigh, knee, shin, foot.
  for (int side : {-1, 1}) {
    const int node = side < 0 ? 6 : 7;
    armour.AddBox(At({0, -0.035f, 0}), {0.034f, 0.055f, 0.04f}, colors.frame, node, b);
    armour.AddBox(At({0, -0.07f, 0.022f}), {0.028f, 0.022f, 0.014f}, colors.accent, node, 0.003f);
    armour.AddBox(At({0, -0.105f, 0}), {0.042f, 0.065f, 0.048f}, colors.main, node, b);
    armour.AddBox(At({0, -0.145f, 0.01f}), {0.044f, 0.016f, 0.07f}, colors.frame, node, 0.004f);
  }
  auto armourMaterial = materials::Lit();
  armourMaterial->name = "Armour";
  auto glowMaterial = materials::Emissive(colors.glow, 2.2f);
  glowMaterial->name = "Glow";
  // The nodes are moved into the model, so the list must not be used after this.
  auto model = ModelAsset::Build("BoxMecha", std::move(nodes), {{armourMaterial, armour}, {glowMaterial, glow}});

  AnimationClip idle;
  idle.name = "Idle";
  // Makes a rotation track with one key a second: three angles give the times 0, 1 and 2. The name
  // has to match a node of the model.
  const auto turn = [](std::string node, std::initializer_list<Vec3> degrees) {
    Track track{std::move(node), TrackPath::Rotation};
    float time = 0;
    for (Vec3 angles : degrees) {
      const Quat q = Euler(angles);
      track.times.push_back(time++);
      // Stored as x, y, z, w, while the Quat constructor takes w first.
      track.values.emplace_back(q.x, q.y, q.z, q.w);
    }
    return track;
  };
  // Each track ends at the angles it began with, so the clip can repeat without a jump.
  idle.tracks = {turn("Chest", {{0, 0, 0}, {4, 6, 0}, {0, 0, 0}}), turn("ArmL", {{10, 0, 0}, {-20, 0, 10}, {10, 0, 0}}),
                 turn("ArmR", {{-35, 0, 0}, {-60, 0, -10}, {-35, 0, 0}})};
  idle.events = {{0.5f, "OnStep", "1"}};
  // Comes after the tracks and events are filled in. The clip is then copied into the model, so
  // later changes to idle would not reach it.
  idle.Finish();
  model->clips.push_back(idle);
  return model;
}

/// Deck plates with seams and raised edges, combined into one mesh.
inline MeshData DeckFloor(int tiles, float size) {
  MeshData plate, seam, combined;
  plate.AddBox(Mat4(1), {size * 0.96f, 0.02f, size * 0.96f}, Rgb(0x2B3F63), 0, 0.004f);
  seam.AddBox(Mat4(1), {size * 0.5f, 0.006f, 0.008f}, Rgb(0x101A2E), 0, 0);
  std::vector<std::pair<const MeshData*, Mat4>> parts;
  for (int x = 0; x < tiles; ++x) {
    for (int z = 0; z < tiles; ++z) {
      // Dividing by 2.f keeps the halves, so odd counts are centred too: 3 tiles of size 1 lie at
      // -1, 0 and 1, and 4 at -1.5, -0.5, 0.5 and 1.5. With its centre at -0.01 and a thickness of
      // 0.02, a plate has its top at y = 0.
      const Vec3 centre{(x - tiles / 2.f + 0.5f) * size, -0.01f, (z - tiles / 2.f + 0.5f) * size};
      // Only a pointer to the mesh is stored, so plate and seam have to live until CombineMeshes
      // has run.
      parts.emplace_back(&plate, At(centre));
      // The bar stands 0.004 above the plate: 0.001 plus half its height of 0.006. It is turned by
      // 90 degrees on every second tile, like the colours of a chessboard.
      parts.emplace_back(&seam, At(centre + Vec3(0, 0.011f, 0), {0, float((x + z) % 2) * 90, 0}));
    }
  }
  return CombineMeshes(parts);
}

/// Glowing strips along the seams between every other row of plates, for the cyan lamps of a dock.
inline MeshData LampStrips(int tiles, float size) {
  MeshData strip, combined;
  strip.AddBox(Mat4(1), {size * tiles, 0.008f, 0.012f}, kWhite, 0, 0);
  std::vector<std::pair<const MeshData*, Mat4>> parts;
  // Strips lie on every third line between rows, counted from the edge. Six tiles of size 1 give z
  // = -3, 0 and 3; the far edge has one because the count divides by 3.
  for (int z = 0; z <= tiles; z += 3) parts.emplace_back(&strip, At({0, 0.001f, (z - tiles / 2.f) * size}));
  return CombineMeshes(parts);
}

inline const MechaColors kRedGold{Rgb(0xD8322E), Rgb(0x23252E), Rgb(0xF2B93B), Rgb(0xFFD25A)};
inline const MechaColors kBlueWhite{Rgb(0xE9EEF5), Rgb(0x243049), Rgb(0x2F7BFF), Rgb(0x4FE3FF)};
inline const MechaColors kGreenWhite{Rgb(0x3FBF6A), Rgb(0x1E2A2A), Rgb(0xEDF2EE), Rgb(0x9CFF7A)};

}  // namespace zenth::testing
