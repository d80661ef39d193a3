#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zenth {

std::string_view Trim(std::string_view text);

/// Every piece between separators, empty ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of characters between white space. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Reads a whole text as a number, whatever the locale. White space around it and a leading "+" are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The shortest text that reads back as the same float: "2.5", "3".
std::string FloatText(float value);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
inline int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

/// A type's name as it is written in the code, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace zenth
