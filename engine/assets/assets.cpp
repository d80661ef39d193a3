/*
 * Resolves asset names against a shared, ordered list of root folders, where the first root that
 * has the file wins. Mounting or unmounting changes what later lookups find.
 */
#include "engine/assets/assets.h"

#include <set>

namespace zenth {
namespace {

std::vector<Path>& Roots() {
  // The path of the running program is used, so the working directory does not matter.
  static std::vector<Path> roots{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"};
  return roots;
}

}  // namespace

std::optional<Path> Assets::Find(std::string_view name) {
  for (const Path& root : Roots()) {
    std::error_code ignored;
    if (Path path = root / name; std::filesystem::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view name) {
  const std::optional<Path> path = Find(name);
  return path ? ReadFile(*path) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  // The set sorts the names and lists a file once when several roots have it.
  std::set<std::string> names;
  for (const Path& root : Roots()) {
    for (const Path& file : FilesBelow(root / folder, extension)) {
      names.insert(file.lexically_relative(root).replace_extension().string());
    }
  }
  return {names.begin(), names.end()};
}

void Assets::Mount(const Path& folder) {
  // Mounting a folder again moves it to the front instead of listing it twice.
  std::erase(Roots(), folder);
  Roots().insert(Roots().begin(), folder);
}

void Assets::Unmount(const Path& folder) { std::erase(Roots(), folder); }

}  // namespace zenth
