#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace zenth {

/// The small text files of the save folder. Every write goes to a temporary file that is synced and renamed, so a
/// crash or a full disk leaves the last good file in place.
class FileTool {
 public:
  /// The save folder, "/"-terminated: the data folder of the device. On a phone it is the platform's persistent
  /// folder, remembered under the preference "DataPath" for a run in which the platform does not report it.
  static std::string RootPath();
  static void SetRootPath(const Path& folder);

  /// Replaces the file with the text and one line end. Throws `std::system_error` when it cannot be written.
  static void createORwriteFile(std::string_view fileName, std::string_view info);
  /// The first line, or nothing when the file cannot be read.
  static std::optional<std::string> ReadFile(std::string_view fileName);
  /// The whole text trimmed of white space, or nothing when the file cannot be read.
  static std::optional<std::string> ReadAllFile(std::string_view fileName);
  static bool IsFileExists(std::string_view fileName);
  static void DelectFile(std::string_view fileName);

  /// Moves a file that cannot be used out of the way ("PlayerData" becomes "PlayerData.broken"), replacing an
  /// older one of that name, so that what it held is not overwritten. Says whether there was a file.
  static bool KeepAside(std::string_view fileName);
  static std::string KeptAsideName(std::string_view fileName) { return std::string(fileName) + ".broken"; }
};

}  // namespace zenth
