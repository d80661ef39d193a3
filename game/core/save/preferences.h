#pragma once

#include <string>
#include <string_view>

namespace zenth {

/// The platform's preference store: "prefs.json" in the save folder, one JSON object of keys and values.
class Preferences {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace zenth
