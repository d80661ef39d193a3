#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose value names can be read and written: `ENUM(Side, Left = 1, Right);`.
/// Explicit values must be decimal literals.
#define ENUM(Name, ...) ZENTH_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NESTED_ENUM(Name, ...) ZENTH_ENUM(friend, Name, __VA_ARGS__)

#define ZENTH_ENUM(linkage, Name, ...)                               \
  enum class Name { __VA_ARGS__ };                                   \
  linkage const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace zenth {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

/// The names and numbers of one enum, read from the text of its declaration.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

  std::vector<Entry> entries;

 private:
  explicit EnumTable(std::string_view declaration);
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().entries) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

}  // namespace zenth

template <zenth::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(zenth::EnumName(value), context);
  }
};
