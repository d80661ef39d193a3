#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace zenth {

/// The preference store: small values by key that outlive the game, in "prefs.json" in the data folder.
/// A key holds one type; reading it as another gives the default. Changes are written at the next `Save`, which the
/// host calls every frame and on quitting.
class Prefs {
 public:
  /// Reads the store from `file`; a missing one starts empty, and so does one that cannot be read, which is set aside
  /// under its name with ".broken" added. Throws nothing.
  static void Load(const Path& file);

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view otherwise = {});
  static int GetInt(std::string_view key, int otherwise = 0);
  static float GetFloat(std::string_view key, float otherwise = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the store safely when it has changed since it was read or last written. Logs when it cannot.
  static void Save();
};

}  // namespace zenth
