#include "engine/base/strings.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace zenth {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string FloatText(float value) { return fmt::format("{}", value); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i++];
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int missing = length == 0 ? 0 : length - 1;
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    characters += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    const int leadMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
    text += static_cast<char>(leadMark | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "zenth::", ""), "(anonymous namespace)::", "");
}

}  // namespace zenth
