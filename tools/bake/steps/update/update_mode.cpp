/*
 * Gathers the CSV tables of a repository into one bundle and has WriteUpdateFolder publish it,
 * printing each bundle that got a new version. The exit code is 2 for wrong arguments, 1 for a
 * failure and 0 otherwise.
 */
#include "tools/bake/steps/update/update_mode.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/base/strings.h"
#include "tools/bake/steps/update/kit/update_folder.h"

namespace zenth::bake {

int RunUpdateMode(int argc, char** argv) {
  // The count includes the program and the word "update". It is tested first, so `argv[4]` is read
  // only when it exists.
  const std::optional<int> code = argc == 6 ? ParseNumber<int>(argv[4]) : std::nullopt;
  if (!code) {
    std::fputs("Usage: bake update REPOSITORY FOLDER VERSION_CODE VERSION_NAME\n", stderr);
    return 2;
  }
  try {
    const Path tables = std::filesystem::absolute(argv[2]) / "content/tables";
    UpdateRelease release{*code, argv[5], {}, {}};
    std::map<std::string, std::string>& csv = release.bundles["resources.data.csv.n"];
    // The key is the bare file name, so tables of the same name in different subfolders would
    // share one entry.
    for (const Path& file : FilesBelow(tables, ".csv")) csv[file.filename().string()] = ReadFile(file).value();
    const Path folder = std::filesystem::absolute(argv[3]);
    for (const std::string& bundle : WriteUpdateFolder(folder, release)) {
      std::printf("%s: a new version\n", bundle.c_str());
    }
    std::printf("%s: version %d (%s)\n", folder.c_str(), *code, argv[5]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake update: %s\n", error.what());
    return 1;
  }
}

}  // namespace zenth::bake
