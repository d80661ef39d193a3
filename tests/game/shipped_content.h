#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/scene/templates.h"

namespace zenth::testing_support {

/// The game's own scenes, configuration and templates, laid out as the bake lays them out and mounted before every
/// other asset folder, with room for fixtures of a test's own.
class ShippedContent {
 public:
  ShippedContent() {
    folder = std::filesystem::temp_directory_path() / ("zenth-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Copy("content/scenes", "Scenes");
    Copy("content/config", "Config");
    Copy("content/resources", "");
    Assets::Mount(folder);
    Templates::Reload();
  }
  ~ShippedContent() {
    Assets::Unmount(folder);
    std::filesystem::remove_all(folder);
  }

  void Write(std::string_view name, std::string_view text) { WriteFileSafely(folder / name, text); }

  Path folder;

 private:
  void Copy(const Path& source, const Path& target) {
    for (const Path& file : FilesBelow(source)) {
      WriteFileSafely(folder / target / file.lexically_relative(source), ReadFile(file).value());
    }
  }
};

}  // namespace zenth::testing_support
