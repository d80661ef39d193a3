/*
 * Bakes content/effects: pool files become templates, and the shape names found in them become
 * glowing GLB meshes. PlanEffects reads the pool texts while planning, because the mesh names in
 * them decide which mesh jobs exist; the jobs it queues do the baking. BakePool turns a pool into
 * XML through ToText. BakeMesh takes the geometry from effects::Shape and hands it to GlowGlb,
 * which packs the buffers with AddFloats. What a mesh looks like is told by its name, so the two
 * kinds of job share no data.
 */
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <glm/glm.hpp>
#include <regex>
#include <set>

#include "engine/assets/xml.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/effects/kit/shapes.h"

namespace zenth::bake {
namespace {

/// A shape's name ending so is laid over the ground rather than added; its strongest parts cover this much of it,
/// and its faint fill more than its glow's share, so that the whole area is tinted.
constexpr std::string_view kShadeSuffix = "_shade";
// A full strength of 1 ends at an opacity of 0.7; a faint 0.14 ends at sqrt(0.14) * 0.7, about
// 0.26.
constexpr float kShadeCover = 0.7f;

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Recurses with depth + 1 for the children, two spaces a level. What is written is the tag, the
// attributes and the children, nothing more.
void WriteXml(const XmlElement& element, std::string& out, int depth) {
  out.append(size_t(depth) * 2, ' ');
  out += "<" + element.tag;
  for (const auto& [name, value] : element.attributes) out += fmt::format(" {}=\"{}\"", name, Escaped(value));
  if (element.children.empty()) {
    out += "/>\n";
    return;
  }
  out += ">\n";
  for (const XmlElement& child : element.children) WriteXml(child, out, depth + 1);
  out.append(size_t(depth) * 2, ' ');
  out += "</" + element.tag + ">\n";
}

std::string ToText(const XmlElement& element) {
  std::string out;
  WriteXml(element, out, 0);
  return out;
}

/// A pool's file holds its effects: each `<Effect name>` becomes a template of its own in the pool's folder, and the
/// pool's object lists them all, with the `<Entry name>` templates that are made elsewhere. The object's root is the
/// pool; `component` on the file's root adds the components that manage it.
void BakePool(const Path& file, Output& out) {
  const XmlElement root = XmlElement::Parse(ReadFile(file).value(), file.string());
  if (root.tag != "Effects") root.Fail("an effects file has the root <Effects>");
  const std::string pool = root.Require("pool"), object = root.Require("object"), folder = root.Require("folder");
  // The node takes the last part of the object's path: "A/B/Pool1" gives "Pool1", and a path
  // without a slash is used whole.
  const size_t slash = object.rfind('/');
  XmlElement poolNode{.tag = "Node"};
  poolNode.attributes = {{"name", slash == std::string::npos ? object : object.substr(slash + 1)},
                         {"component", "Pool " + root.Get("component")},
                         {"poolName", pool},
                         {"folder", folder}};
  XmlElement entries{.tag = "entries"};
  std::set<std::string> names;
  for (const XmlElement& effect : root.children) {
    if (effect.tag != "Effect" && effect.tag != "Entry") effect.Fail("an effects file holds <Effect> and <Entry>");
    const std::string name = effect.Require("name");
    if (!names.insert(name).second) effect.Fail("\"" + name + "\" is listed twice");
    if (effect.tag == "Effect") {
      // Copied because the parsed tree is const. prewarm is dropped from the template, as it
      // belongs to the pool's entry and is written there below.
      XmlElement made = effect;
      made.tag = "Node";
      std::erase_if(made.attributes, [](const auto& a) { return a.first == "prewarm"; });
      // Folder and name are joined as they stand, so the folder has to bring its own closing
      // slash: "Fx/" and "Hit" give Fx/Hit.xml.
      out.WriteAsset(Path(folder + name + ".xml"), ToText(made));
    }
    XmlElement entry{.tag = "PoolEntry"};
    entry.attributes = {{"name", name}};
    if (auto prewarm = effect.Find("prewarm")) entry.attributes.emplace_back("prewarm", std::string(*prewarm));
    entries.children.push_back(std::move(entry));
  }
  poolNode.children.push_back(std::move(entries));
  out.WriteAsset(Path(object + ".xml"), ToText(poolNode));
}

/// Appends floats to the binary chunk, with the view and accessor that describe them.
int AddFloats(nlohmann::json& root, std::string& bin, const std::vector<float>& values, int components,
              const char* type, bool bounds) {
  // Taken before the append, since the new view starts where the chunk ended until now. Floats
  // take four bytes, so the offsets stay multiples of four, as glTF asks.
  const size_t offset = bin.size();
  bin.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
  root["bufferViews"].push_back(
      {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(float)}, {"target", 34962}});
  nlohmann::json accessor = {{"bufferView", root["bufferViews"].size() - 1},
                             {"componentType", 5126},
                             {"count", values.size() / size_t(components)},
                             {"type", type}};
  // glTF demands min and max for positions. The components lie interleaved, so i % components
  // picks the axis: with three components, value 4 is the second vertex's y.
  if (bounds) {
    std::vector<float> low(size_t(components), INFINITY), high(size_t(components), -INFINITY);
    for (size_t i = 0; i < values.size(); ++i) {
      low[i % components] = std::min(low[i % components], values[i]);
      high[i % components] = std::max(high[i % components], values[i]);
    }
    accessor["min"] = low;
    accessor["max"] = high;
  }
  root["accessors"].push_back(accessor);
  return int(root["accessors"].size()) - 1;
}

/// "ring_FFC23A": a shape of the kit glowing in that colour, white where it is hot, added over what lies behind.
/// "ring_8A1A10_shade": the same shape laid over the ground in that colour, not added, so that it keeps its colour on
/// a pale floor and takes the floor's own tint out from under the glow drawn over it.
std::string GlowGlb(const std::string& name, const effects::GlowMesh& mesh, glm::vec3 colour, bool shade) {
  nlohmann::json root;
  root["asset"] = {{"version", "2.0"}, {"generator", "zenth bake"}};
  std::string bin;
  std::vector<float> positions, normals, colours;
  for (const effects::GlowMesh::Vertex& vertex : mesh.vertices) {
    // Heat 0.2 on pure red gives (1, 0.2, 0.2); a shade keeps its plain colour whatever the heat.
    const glm::vec3 hot = shade ? colour : glm::mix(colour, glm::vec3(1), vertex.heat);
    positions.insert(positions.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
    normals.insert(normals.end(), {vertex.normal.x, vertex.normal.y, vertex.normal.z});
    colours.insert(colours.end(),
                   {hot.r, hot.g, hot.b, shade ? std::sqrt(vertex.strength) * kShadeCover : vertex.strength});
  }
  // Braced lists are evaluated from left to right, so the chunk holds positions, normals and
  // colours in that order, and the index accessor added afterwards is the fourth.
  nlohmann::json attributes = {{"POSITION", AddFloats(root, bin, positions, 3, "VEC3", true)},
                               {"NORMAL", AddFloats(root, bin, normals, 3, "VEC3", false)},
                               {"COLOR_0", AddFloats(root, bin, colours, 4, "VEC4", false)}};
  const size_t offset = bin.size();
  bin.append(reinterpret_cast<const char*>(mesh.indices.data()), mesh.indices.size() * sizeof(uint32_t));
  root["bufferViews"].push_back({{"buffer", 0},
                                 {"byteOffset", offset},
                                 {"byteLength", mesh.indices.size() * sizeof(uint32_t)},
                                 {"target", 34963}});
  root["accessors"].push_back({{"bufferView", root["bufferViews"].size() - 1},
                               {"componentType", 5125},
                               {"count", mesh.indices.size()},
                               {"type", "SCALAR"}});
  root["materials"] = {{{"name", name},
                        {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 1}}}},
                        {"doubleSided", true},
                        {"extras", {{"blend", shade ? "shade" : "additive"}}}}};
  nlohmann::json primitive = {{"attributes", attributes}, {"indices", root["accessors"].size() - 1}, {"material", 0}};
  root["meshes"] = nlohmann::json::array({{{"name", name}, {"primitives", nlohmann::json::array({primitive})}}});
  root["nodes"] = {{{"name", name}, {"mesh", 0}}};
  root["scenes"] = {{{"name", name}, {"nodes", {0}}, {"extras", {{"kind", "effect"}}}}};
  root["scene"] = 0;
  while (bin.size() % 4) bin.push_back('\0');
  // The order matters from here on: the chunk is padded first, then its length goes into the JSON,
  // and the JSON is dumped after that and padded with spaces, which leave it valid.
  root["buffers"] = {{{"byteLength", bin.size()}}};
  std::string text = root.dump();
  while (text.size() % 4) text.push_back(' ');
  std::string glb;
  const auto word = [&](uint32_t value) { glb.append(reinterpret_cast<const char*>(&value), 4); };
  word(0x46546C67);  // "glTF"
  word(2);
  // The whole file: 12 bytes of header and two chunks with 8 bytes of header each. 400 bytes of
  // JSON and 1000 of data make 1428.
  word(uint32_t(12 + 8 + text.size() + 8 + bin.size()));
  word(uint32_t(text.size()));
  word(0x4E4F534A);  // "JSON"
  glb += text;
  word(uint32_t(bin.size()));
  word(0x004E4942);  // "BIN"
  glb += bin;
  return glb;
}

// Undoes the naming scheme: "ring_8A1A10_shade" loses its suffix, is cut at the last underscore
// into "ring" and "8A1A10", and the hex becomes (138, 26, 16) / 255. The suffix has to go first,
// or the cut would fall before "shade". An unknown shape throws here, when the job runs, not while
// planning.
void BakeMesh(const std::string& name, Output& out) {
  const bool shade = name.ends_with(kShadeSuffix);
  const std::string shapeAndColour = shade ? name.substr(0, name.size() - kShadeSuffix.size()) : name;
  const size_t cut = shapeAndColour.rfind('_');
  const unsigned rgb = std::stoul(shapeAndColour.substr(cut + 1), nullptr, 16);
  const glm::vec3 colour(float(rgb >> 16 & 0xFF) / 255.f, float(rgb >> 8 & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f);
  out.WriteAsset(Path("Effects/Mesh/" + name + ".glb"),
                 GlowGlb(name, effects::Shape(shapeAndColour.substr(0, cut)), colour, shade));
}

void PlanEffects(Bakery& bakery) {
  const Path folder = bakery.content / "effects";
  if (!std::filesystem::is_directory(folder)) return;
  const Path code = bakery.code / "effects";
  const Path kit = folder / "kit.xml";
  bakery.jobs.push_back(
      {"effects/kit", {kit}, [=](Output& out) { out.WriteAsset("Templates/Effects.xml", ReadFile(kit).value()); }});
  // A set, so that a mesh used by several pools gets one job. Spelling counts: ring_ffc23a and
  // ring_FFC23A are two meshes.
  std::set<std::string> meshes;
  // Two spellings count as a use: a path below Effects/Mesh/, caught by group 1, and a mesh
  // attribute, caught by group 2. Six hex digits are required, so BakeMesh can read the colour of
  // what matches.
  const std::regex used(
      R"(Effects/Mesh/([a-z0-9]+_[0-9A-Fa-f]{6}(?:_shade)?)|mesh="([a-z0-9]+_[0-9A-Fa-f]{6}(?:_shade)?)\")");
  for (const Path& file : FilesBelow(folder / "pools", ".xml")) {
    bakery.jobs.push_back({"effects/" + file.stem().string(), {file}, [=](Output& out) { BakePool(file, out); }});
    const std::string text = ReadFile(file).value();
    for (std::sregex_iterator it(text.begin(), text.end(), used), end; it != end; ++it) {
      meshes.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
  }
  for (const std::string& mesh : meshes) {
    // No content file goes into a mesh, so the job names the effects code folder instead. The
    // lambda copies the name, because the job is kept after this loop has ended.
    bakery.jobs.push_back({"effects/mesh/" + mesh, {code}, [=](Output& out) { BakeMesh(mesh, out); }});
  }
}

const Step step(Stage::Sources, PlanEffects);

}  // namespace
}  // namespace zenth::bake
