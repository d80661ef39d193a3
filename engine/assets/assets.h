#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace zenth {

/// Content that is malformed or names something missing. The message starts with the file and line where known.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& what) : runtime_error(what) {}
  ContentError(std::string_view where, std::string_view what)
      : runtime_error(std::string(where).append(": ").append(what)) {}
};

/// The baked, read-only files of the game: the folder "assets" beside the program.
class Assets {
 public:
  /// The file of that name ("Data/CSV/PropData.csv"), if it exists.
  static std::optional<Path> Find(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);

  /// The names of the files below a folder ("UI/Item") that have the extension, sorted and without the extension.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// Looks in `folder` before all others; for fixtures.
  static void Mount(const Path& folder);
  static void Unmount(const Path& folder);

  /// Mounts a folder for as long as it lives.
  class Mounted {
   public:
    explicit Mounted(Path folder) : folder(std::move(folder)) { Mount(this->folder); }
    ~Mounted() { Unmount(folder); }
    Mounted(const Mounted&) = delete;
    Mounted& operator=(const Mounted&) = delete;

   private:
    Path folder;
  };
};

}  // namespace zenth
