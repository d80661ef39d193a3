/*
 * Maps bare file names to paths under the save folder and does the reading, writing, removing and
 * setting aside there. Every file operation builds its path through FilePath, which asks RootPath
 * again, so a new data folder counts from the next call. Failures differ by operation: a write
 * lets the exception out, a read logs and answers nothing, and the existence check and removal
 * drop the error code.
 */
#include "game/core/save/file_tool.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/host/prefs.h"

namespace zenth {
namespace {

/// The preference that remembers a phone's save folder.
constexpr std::string_view kDataPathKey = "DataPath";

Path FilePath(std::string_view fileName) { return Path(FileTool::RootPath()) / fileName; }

}  // namespace

std::string FileTool::RootPath() {
  std::string root;
  // An engaged optional means the platform has a persistent folder, even if its path is empty;
  // only a disengaged one leads to the data folder.
  if (const std::optional<Path>& persistent = Device::PersistentDataFolder()) {
    root = persistent->string();
    if (root.empty()) {
      Log::Warning("Persistent data folder is null.");
      root = Prefs::GetString(kDataPathKey);
    } else if (Prefs::GetString(kDataPathKey).empty()) {
      // Written only while nothing is remembered, so later runs leave the first reported folder in
      // the preference.
      Prefs::SetString(kDataPathKey, root);
    }
  } else {
    root = Device::DataFolder().string();
  }
  if (!root.ends_with('/')) root += '/';
  return root;
}

void FileTool::SetRootPath(const Path& folder) { Device::SetDataFolder(folder); }

void FileTool::createORwriteFile(std::string_view fileName, std::string_view info) {
  std::string text(info);
  text += '\n';
  WriteFileSafely(FilePath(fileName), text);
}

std::optional<std::string> FileTool::ReadFile(std::string_view fileName) {
  // The qualifier is needed: inside this member the plain name would find FileTool::ReadFile
  // itself.
  std::optional<std::string> text = zenth::ReadFile(FilePath(fileName));
  if (!text) {
    Log::Info("cannot read {}", fileName);
    return std::nullopt;
  }
  // Cuts at either line-end character, so "{}\r\n" gives "{}". A file holding just a line end
  // gives an empty string, which callers must tell apart from nothing.
  const size_t end = text->find_first_of("\r\n");
  if (end != std::string::npos) text->resize(end);
  return text;
}

std::optional<std::string> FileTool::ReadAllFile(std::string_view fileName) {
  std::optional<std::string> text = zenth::ReadFile(FilePath(fileName));
  if (!text) {
    Log::Info("cannot read {}", fileName);
    return std::nullopt;
  }
  return std::string(Trim(*text));
}

bool FileTool::IsFileExists(std::string_view fileName) {
  std::error_code error;
  // The error_code overload answers false for a path that cannot be examined, where the other
  // overload would throw.
  return std::filesystem::is_regular_file(FilePath(fileName), error);
}

void FileTool::DelectFile(std::string_view fileName) {
  std::error_code error;
  std::filesystem::remove(FilePath(fileName), error);
}

bool FileTool::KeepAside(std::string_view fileName) { return SetAside(FilePath(fileName)); }

}  // namespace zenth
