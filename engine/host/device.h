#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace zenth {

/// What the game may know of the machine it runs on.
struct DeviceFacts {
  /// "Desktop", as opposed to "Handheld" or "Console".
  std::string type = "Desktop";
  std::string model;
  /// The machine's own name.
  std::string name;
  /// "Linux 6.1.0".
  std::string system;
  std::string graphicsName = "Unknown";
  int memoryMegabytes = 0;
  int screenWidth = 0;
  int screenHeight = 0;
};

/// The machine: its facts, an id for it, and the folder where the game keeps its files.
class Device {
 public:
  /// Read once; the screen comes from the display when there is one.
  static const DeviceFacts& Facts();
  /// The renderer and a host without a window fill in what only they know.
  static void SetGraphicsName(std::string_view name);
  static void SetScreen(int width, int height);

  /// The same on every run on this machine, and never the machine's own id: a salted hash of it, or of a random
  /// value kept in the data folder where the machine has no id.
  static const std::string& Id();
  /// Replaces it, as `--device-id` does.
  static void SetId(std::string_view id);

  /// $XDG_DATA_HOME/zenth, or ~/.local/share/zenth, unless one was set. It exists once this returns.
  static const Path& DataFolder();
  static void SetDataFolder(const Path& folder);
  /// The folder that a phone's platform keeps for the app, which it may fail to report (an empty path). Nothing on a
  /// desktop, where the game's files go to `DataFolder`.
  static const std::optional<Path>& PersistentDataFolder();
  /// A phone's host gives it; tests give an empty one.
  static void SetPersistentDataFolder(std::optional<Path> folder);

  /// The id that would be made from this machine id; for tests.
  static std::string HashId(std::string_view machineId);
};

}  // namespace zenth
