#include <fmt/format.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/assets/xml.h"
#include "engine/base/files.h"
#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/effects/kit/shapes.h"
#include "tools/bake/steps/figures/kit/gltf.h"

namespace zenth::bake {
namespace {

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
      XmlElement made = effect;
      made.tag = "Node";
      std::erase_if(made.attributes, [](const auto& a) { return a.first == "prewarm"; });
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

/// "ring_FFC23A": a shape of the kit in a glowing colour.
void BakeMesh(const std::string& name, Output& out) {
  const size_t cut = name.rfind('_');
  const std::string shape = name.substr(0, cut);
  const unsigned rgb = std::stoul(name.substr(cut + 1), nullptr, 16);
  const glm::vec3 colour(float(rgb >> 16 & 0xFF) / 255.f, float(rgb >> 8 & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f);
  figures::Figure figure;
  figure.name = name;
  figure.kind = "effect";
  figures::Node& node = figure.nodes.emplace_back();
  node.name = name;
  node.mesh = effects::Shape(shape);
  node.mesh.Paint(colour, true);
  out.WriteAsset(Path("Effects/Mesh/" + name + ".glb"), figures::WriteGlb(figure));
}

void PlanEffects(Bakery& bakery) {
  const Path folder = bakery.content / "effects";
  if (!std::filesystem::is_directory(folder)) return;
  const Path code = bakery.code / "effects";
  const Path kit = folder / "kit.xml";
  bakery.jobs.push_back(
      {"effects/kit", {kit}, [=](Output& out) { out.WriteAsset("Templates/Effects.xml", ReadFile(kit).value()); }});
  std::set<std::string> meshes;
  const std::regex used(R"(Effects/Mesh/([a-z0-9]+_[0-9A-Fa-f]{6})|mesh="([a-z0-9]+_[0-9A-Fa-f]{6})\")");
  for (const Path& file : FilesBelow(folder / "pools", ".xml")) {
    bakery.jobs.push_back({"effects/" + file.stem().string(), {file}, [=](Output& out) { BakePool(file, out); }});
    const std::string text = ReadFile(file).value();
    for (std::sregex_iterator it(text.begin(), text.end(), used), end; it != end; ++it) {
      meshes.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
  }
  for (const std::string& mesh : meshes) {
    bakery.jobs.push_back({"effects/mesh/" + mesh, {code}, [=](Output& out) { BakeMesh(mesh, out); }});
  }
}

const Step step(Stage::Sources, PlanEffects);

}  // namespace
}  // namespace zenth::bake
