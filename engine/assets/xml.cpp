/*
 * Parses XML into a tree of XmlElement values that own their strings and know their file and line.
 * Parse has pugixml read the text, then Convert copies the nodes depth first while Places turns
 * their offsets into line numbers. Errors from parsing, loading and lookups all leave as
 * ContentError.
 */
#include "engine/assets/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/assets.h"

namespace zenth {
namespace {

/// Turns offsets, asked for in rising order, into "file:line".
class Places {
 public:
  Places(std::string_view text, std::string_view file) : text(text), file(file) {}

  std::string At(size_t offset) {
    // An offset before the last one asked for is raised to it, so the count cannot run backwards.
    offset = std::clamp(offset, counted, text.size());
    // Counting resumes where the last call stopped, so the whole text is scanned at most once.
    line += std::count(text.begin() + counted, text.begin() + offset, '\n');
    counted = offset;
    return fmt::format("{}:{}", file, line);
  }

 private:
  std::string_view text, file;
  size_t counted = 0, line = 1;
};

XmlElement Convert(const pugi::xml_node& node, Places& places) {
  // The place is taken before the children are visited, which gives Places its rising offsets. The
  // text is that of the first text child alone.
  XmlElement element{.tag = node.name(), .text = node.child_value(), .where = places.At(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    // Comments and text nodes are left out of the children.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, places));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view file) {
  Places places(text, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  // pugixml also reports a text without a root element as an error, so the root exists below.
  if (!result) throw ContentError(places.At(result.offset), result.description());
  return Convert(document.document_element(), places);
}

XmlElement XmlElement::Load(std::string_view asset) {
  const std::optional<std::string> text = Assets::Read(asset);
  if (!text) throw ContentError(fmt::format("there is no \"{}\"", asset));
  return Parse(*text, asset);
}

// The view points into this element's own string, so changing that attribute or destroying the
// element ends its use.
std::optional<std::string_view> XmlElement::Find(std::string_view attribute) const {
  for (const auto& [name, value] : attributes) {
    if (name == attribute) return value;
  }
  return std::nullopt;
}

std::string XmlElement::Get(std::string_view attribute, std::string_view fallback) const {
  return std::string(Find(attribute).value_or(fallback));
}

// An attribute that is present but empty passes.
std::string XmlElement::Require(std::string_view attribute) const {
  if (!Find(attribute)) Fail(fmt::format("<{}> needs \"{}\"", tag, attribute));
  return Get(attribute);
}

void XmlElement::Set(std::string_view attribute, std::string value) {
  for (auto& [name, old] : attributes) {
    if (name == attribute) {
      old = std::move(value);
      return;
    }
  }
  attributes.emplace_back(attribute, std::move(value));
}

void XmlElement::Fail(std::string_view what) const { throw ContentError(where, what); }

}  // namespace zenth
