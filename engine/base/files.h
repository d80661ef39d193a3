#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenth {

using Path = std::filesystem::path;

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Writes a temporary file, syncs it and renames it over `path`, so that a crash leaves the old bytes or the new.
/// Makes the folder when it is missing. Throws `std::system_error`.
void WriteFileSafely(const Path& path, std::string_view bytes);

/// Moves a file that cannot be used out of the way, to its name with ".broken" added (replacing an older one), so
/// that what it held is not written over. Says whether it moved a file.
bool SetAside(const Path& path);

/// The files below `folder`, sorted; only those with the extension (".xml") when one is given.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

}  // namespace zenth
