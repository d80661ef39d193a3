#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace zenth {

/// Typed lists in and out of texts with a separator, as the tables write them ("1|2|3", "0.5*1", "a&b").
class ConvertTool {
 public:
  /// Nothing for an empty text, which is not an empty list. Every piece counts, empty ones too; a piece that is not
  /// a T throws `ContentError`. Numbers are read without the locale, "." as the decimal point.
  template <class T>
  static std::optional<std::vector<T>> StringToAnyTypeList(std::string_view text, char split) {
    if (text.empty()) return std::nullopt;
    std::vector<T> list;
    for (std::string_view piece : Split(text, split)) list.push_back(Convert<T>(piece));
    return list;
  }
  template <class T>
  static std::optional<std::vector<T>> StringToAnyTypeArray(std::string_view text, char split) {
    return StringToAnyTypeList<T>(text, split);
  }

  /// The elements' texts with `split` between them; the empty text for an empty list.
  template <class T>
  static std::string AnyTypeListToString(const std::vector<T>& list, std::string_view split) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += split;
      text += ToText(list[i]);
    }
    return text;
  }
  /// Nothing for a missing list.
  template <class T>
  static std::optional<std::string> AnyTypeListToString(const std::optional<std::vector<T>>& list,
                                                        std::string_view split) {
    if (!list) return std::nullopt;
    return AnyTypeListToString(*list, split);
  }
  template <class T>
  static std::string AnyTypeArrayToString(const std::vector<T>& list, std::string_view split) {
    return AnyTypeListToString(list, split);
  }

 private:
  template <class T>
  static T Convert(std::string_view piece) {
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(piece);
    } else {
      const std::optional<T> value = ParseNumber<T>(piece);
      if (!value) throw ContentError("cannot read \"" + std::string(piece) + "\" as a number");
      return *value;
    }
  }

  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_floating_point_v<T>) {
      return FloatText(static_cast<float>(value));
    } else {
      return std::to_string(value);
    }
  }
};

}  // namespace zenth
