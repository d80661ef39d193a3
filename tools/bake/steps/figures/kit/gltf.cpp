/*
 * Turns a figure into the bytes of one binary glTF file, held in a string. WriteGlb fills a single
 * JSON tree in order: materials, then meshes and nodes, then sampled clips. Buffers shares that
 * tree by reference: each Add puts floats in the binary chunk, describes them in the tree and
 * hands back the accessor index to refer to. Materials, nodes and accessors are referred to by
 * position, so the order in which they are pushed is part of the format. The tree is turned into
 * text only after the last Add, when the size of the binary chunk is final.
 */
#include "tools/bake/steps/figures/kit/gltf.h"

#include <cmath>
#include <cstring>

#include "engine/base/json.h"

namespace zenth::figures {
namespace {

using nlohmann::json;

/// Gathers the binary chunk and the views and accessors that describe it.
class Buffers {
 public:
  // Keeps a reference, so the JSON tree has to outlive this object.
  explicit Buffers(json& root) : root(root) {}

  // Appends the floats as one tightly packed block and returns the index of its accessor. `values`
  // holds whole elements one after another, so its size should be a multiple of `components`: 12
  // floats with 3 components make a count of 4.
  int Add(const std::vector<float>& values, int components, const char* type, bool bounds, int target) {
    while (bin.size() % 4) bin.push_back('\0');
    const size_t offset = bin.size();
    bin.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
    json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(float)}};
    // A target of 0 leaves the field out, as is done for animation data, which is not vertex data.
    if (target) view["target"] = target;
    root["bufferViews"].push_back(view);
    json accessor = {{"bufferView", root["bufferViews"].size() - 1},
                     {"componentType", 5126},
                     {"count", values.size() / components},
                     {"type", type}};
    // glTF requires bounds on vertex positions and on animation key times, so those callers ask
    // for them.
    if (bounds) {
      std::vector<float> low(components, INFINITY), high(components, -INFINITY);
      for (size_t i = 0; i < values.size(); ++i) {
        // The remainder picks the component: with 3 components, value 4 is the y of the second
        // element.
        low[i % components] = std::min(low[i % components], values[i]);
        high[i % components] = std::max(high[i % components], values[i]);
      }
      accessor["min"] = low;
      accessor["max"] = high;
    }
    root["accessors"].push_back(accessor);
    return int(root["accessors"].size()) - 1;
  }

  // WriteGlb pads this and copies it into the file once all accessors are added.
  std::string bin;

 private:
  json& root;
};

json Material(const std::string& name, glm::vec3 base, glm::vec3 emissive) {
  json material = {
      {"name", name},
      {"pbrMetallicRoughness",
       {{"baseColorFactor", {base.r, base.g, base.b, 1}}, {"metallicFactor", 0.3}, {"roughnessFactor", 0.55}}}};
  // A black emissive colour is left out, since glTF takes a missing factor as zero.
  if (emissive != glm::vec3(0)) material["emissiveFactor"] = {emissive.r, emissive.g, emissive.b};
  return material;
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = char(std::toupper(text[0]));
  return text;
}

}  // namespace

std::string WriteGlb(const Figure& figure) {
  json root;
  root["asset"] = {{"version", "2.0"}, {"generator", "zenth bake"}};
  Buffers buffers(root);

  // Materials: the body, one glow per glow colour, and a twin of each per variant.
  std::vector<glm::vec3> glows;
  // Glow colours are told apart by exact equality. The position of a colour in `glows` fixes its
  // material: colour g becomes material 1 + g, and 0 is the body.
  for (const Node& node : figure.nodes)
    for (const Mesh::Triangle& triangle : node.mesh.triangles)
      if (triangle.glows && std::ranges::find(glows, triangle.colour) == glows.end()) glows.push_back(triangle.colour);
  std::vector<std::string> variantNames = {"normal"};
  for (const auto& [name, variant] : figure.variants) variantNames.push_back(name);
  root["materials"].push_back(Material(figure.name + "_Body", glm::vec3(1), glm::vec3(0)));
  if (figure.baked) root["materials"].back()["extensions"]["KHR_materials_unlit"] = json::object();
  for (size_t g = 0; g < glows.size(); ++g)
    root["materials"].push_back(Material(fmt::format("{}_Glow{}", figure.name, g), glows[g], glows[g]));
  // The size of one block of materials, body plus glows. Each variant below adds a block of the
  // same size in the same order, which variantMaterial relies on.
  const size_t plain = root["materials"].size();
  for (const auto& [name, variant] : figure.variants) {
    root["materials"].push_back(Material(figure.name + "_Body_" + Capitalised(name), variant.tint, glm::vec3(0)));
    for (size_t g = 0; g < glows.size(); ++g) {
      // Without keepGlow, all glow materials of the variant take its one glow colour, but they
      // stay separate materials so that the block keeps its size.
      const glm::vec3 light = variant.keepGlow ? glows[g] : variant.glow;
      root["materials"].push_back(
          Material(fmt::format("{}_Glow{}_{}", figure.name, g, Capitalised(name)), light, light));
    }
  }
  // With two glows a block is 3 long: the first variant holds materials 3 to 5, and glow 1
  // (material 2) of the second variant is 3 + 1 * 3 + 2 = 8.
  auto variantMaterial = [&](size_t variant, size_t material) { return plain + variant * plain + material; };

  // Meshes and nodes.
  std::vector<std::vector<int>> children(figure.nodes.size());
  // Node 0 is the root. Every later node needs a valid parent index, as it is used here directly.
  for (size_t i = 1; i < figure.nodes.size(); ++i) children[figure.nodes[i].parent].push_back(int(i));
  for (size_t i = 0; i < figure.nodes.size(); ++i) {
    const Node& node = figure.nodes[i];
    const glm::quat& q = node.rotation;
    // glTF stores a quaternion with w last, while glm's constructor takes it first.
    json out = {{"name", node.name},
                {"translation", {node.translation.x, node.translation.y, node.translation.z}},
                {"rotation", {q.x, q.y, q.z, q.w}}};
    if (!children[i].empty()) out["children"] = children[i];
    if (!node.mesh.triangles.empty()) {
      json mesh = {{"name", node.name}};
      // One primitive per material, because a glTF primitive can have only one. Triangles are
      // picked out by the material they want.
      for (size_t material = 0; material <= glows.size(); ++material) {
        std::vector<float> positions, normals, colours;
        for (const Mesh::Triangle& triangle : node.mesh.triangles) {
          const size_t wants =
              triangle.glows ? 1 + size_t(std::ranges::find(glows, triangle.colour) - glows.begin()) : 0;
          if (wants != material) continue;
          // All three corners get the face's own normal and no vertex is shared, which gives the
          // flat shading.
          const glm::vec3 normal = Mesh::Normal(triangle);
          for (const glm::vec3& corner : triangle.corners) {
            positions.insert(positions.end(), {corner.x, corner.y, corner.z});
            normals.insert(normals.end(), {normal.x, normal.y, normal.z});
            colours.insert(colours.end(), {triangle.colour.r, triangle.colour.g, triangle.colour.b});
          }
        }
        // A node seldom uses every glow, and an accessor without elements is not valid glTF.
        if (positions.empty()) continue;
        json primitive = {{"attributes",
                           {{"POSITION", buffers.Add(positions, 3, "VEC3", true, 34962)},
                            {"NORMAL", buffers.Add(normals, 3, "VEC3", false, 34962)},
                            {"COLOR_0", buffers.Add(colours, 3, "VEC3", false, 34962)}}},
                          {"material", material}};
        json mappings = json::array();
        // Variant 0 is "normal" and keeps the plain material. The others are shifted by one, since
        // variantMaterial counts from the first entry of `figure.variants`; both lists follow the
        // order of that map.
        for (size_t v = 0; v < variantNames.size(); ++v)
          mappings.push_back({{"material", v == 0 ? material : variantMaterial(v - 1, material)}, {"variants", {v}}});
        primitive["extensions"]["KHR_materials_variants"]["mappings"] = mappings;
        mesh["primitives"].push_back(primitive);
      }
      root["meshes"].push_back(mesh);
      out["mesh"] = root["meshes"].size() - 1;
    }
    // Pushed for every node, with or without a mesh, so that indices in the file equal those in
    // `figure.nodes`. Children, animation targets and the scene's root depend on it.
    root["nodes"].push_back(out);
  }
  json variants = json::array();
  for (const std::string& name : variantNames) variants.push_back({{"name", name}});
  root["extensions"]["KHR_materials_variants"]["variants"] = variants;
  root["extensionsUsed"] = {"KHR_materials_variants"};
  if (figure.baked) root["extensionsUsed"].push_back("KHR_materials_unlit");

  // The star parts in the text form the game reads: grade, "*", the renderers joined by "&".
  json stars = json::array();
  if (figure.kind == "mecha") {
    for (int star = 1; star <= 5; ++star) {
      std::string line = std::to_string(star) + "*";
      const std::vector<std::string> parts = figure.PartsOfStar(star);
      // Parts A and B at grade 2 give "2*A&B"; a grade without parts still gives its line, "2*".
      for (size_t p = 0; p < parts.size(); ++p) line += (p ? "&" : "") + parts[p];
      stars.push_back(line);
    }
  }
  root["scenes"] = {{{"name", figure.name}, {"nodes", {0}}, {"extras", {{"kind", figure.kind}, {"starParts", stars}}}}};
  root["scene"] = 0;

  // Clips, sampled. Every joint has a rotation channel in every clip, so that no clip inherits another's pose.
  std::vector<bool> moves(figure.nodes.size(), false);
  // All clips are sampled before any is written: a joint that leaves its rest position in one clip
  // needs a translation channel in all of them, or another clip would leave it displaced.
  std::vector<std::vector<std::vector<glm::mat4>>> samples;
  for (const Clip& clip : figure.clips) {
    // Rounded up, so that the last key falls on the clip's end: 0.5 s gives 15 + 1 = 16 frames. At
    // least two frames keep the division by frames - 1 from dividing by zero.
    const int frames = std::max(2, int(std::ceil(clip.length * kSampleRate)) + 1);
    auto& frameLocals = samples.emplace_back();
    for (int f = 0; f < frames; ++f) {
      frameLocals.push_back(figure.Locals(&clip, clip.length * float(f) / float(frames - 1)));
      for (size_t i = 1; i < figure.nodes.size(); ++i)
        if (glm::length(glm::vec3(frameLocals.back()[i][3]) - figure.nodes[i].translation) > 1e-5f) moves[i] = true;
    }
  }
  for (size_t c = 0; c < figure.clips.size(); ++c) {
    const Clip& clip = figure.clips[c];
    const auto& frameLocals = samples[c];
    std::vector<float> times;
    for (size_t f = 0; f < frameLocals.size(); ++f)
      times.push_back(clip.length * float(f) / float(frameLocals.size() - 1));
    // One accessor of key times serves all the channels of the clip.
    const int input = buffers.Add(times, 1, "SCALAR", true, 0);
    json animation = {{"name", clip.name}};
    for (size_t i = 1; i < figure.nodes.size(); ++i) {
      // Pieces above star 1 get no channels: they keep their rest transform and are carried along
      // by their parent.
      if (figure.nodes[i].star > 1) continue;
      std::vector<float> rotations, translations;
      glm::quat previous(1, 0, 0, 0);
      for (const auto& locals : frameLocals) {
        // Only rotation and translation are written, so the local matrices are expected to hold no
        // scale.
        glm::quat q = glm::normalize(glm::quat_cast(glm::mat3(locals[i])));
        // The first key is compared with the identity, so it gets a w that is not negative.
        if (glm::dot(q, previous) < 0) q = -q;  // the short way between keys
        previous = q;
        rotations.insert(rotations.end(), {q.x, q.y, q.z, q.w});
        const glm::vec3 t(locals[i][3]);
        translations.insert(translations.end(), {t.x, t.y, t.z});
      }
      for (const auto& [path, values, type] :
           {std::tuple{"rotation", &rotations, "VEC4"}, std::tuple{"translation", &translations, "VEC3"}}) {
        if (std::string(path) == "translation" && !moves[i]) continue;
        const int output = buffers.Add(*values, std::string(type) == "VEC4" ? 4 : 3, type, false, 0);
        animation["samplers"].push_back({{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
        animation["channels"].push_back(
            {{"sampler", animation["samplers"].size() - 1}, {"target", {{"node", i}, {"path", path}}}});
      }
    }
    json events = json::array();
    for (const ClipEvent& event : clip.events)
      events.push_back({{"time", event.time}, {"function", event.function}, {"parameter", event.parameter}});
    animation["extras"] = {{"events", events}, {"loop", clip.loop}};
    root["animations"].push_back(animation);
  }

  while (buffers.bin.size() % 4) buffers.bin.push_back('\0');
  // Taken after the padding, so that the length matches the binary chunk written below.
  root["buffers"] = {{{"byteLength", buffers.bin.size()}}};
  std::string text = root.dump();
  while (text.size() % 4) text.push_back(' ');
  std::string glb;
  // Copies the value in the machine's byte order. GLB is little-endian, so this expects a
  // little-endian host.
  auto word = [&glb](uint32_t value) { glb.append(reinterpret_cast<const char*>(&value), 4); };
  word(0x46546C67);
  word(2);
  // The total counts the three header words (12 bytes) and two words (8 bytes) ahead of each
  // chunk: 100 bytes of text and 40 of binary give 12 + 8 + 100 + 8 + 40 = 168. Both chunks must
  // already be padded to 4.
  word(uint32_t(12 + 8 + text.size() + 8 + buffers.bin.size()));
  word(uint32_t(text.size()));
  word(0x4E4F534A);
  glb += text;
  word(uint32_t(buffers.bin.size()));
  word(0x004E4942);
  glb += buffers.bin;
  return glb;
}

}  // namespace zenth::figures
