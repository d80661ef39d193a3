#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zenth {

/// One element of an XML file, with the place it came from so that errors can name it.
struct XmlElement {
  /// Throws `ContentError` for malformed text; `file` is the name used in messages.
  static XmlElement Parse(std::string_view text, std::string_view file);
  /// Parses the asset of that name, extension included. Throws `ContentError` when it is missing or malformed.
  static XmlElement Load(std::string_view asset);

  std::optional<std::string_view> Find(std::string_view attribute) const;
  std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
  /// Fails when the attribute is missing.
  std::string Require(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);

  /// Throws a `ContentError` that points at this element.
  [[noreturn]] void Fail(std::string_view what) const;

  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;
  /// "UI/Panel/TipPanel.xml:12".
  std::string where;
};

}  // namespace zenth
