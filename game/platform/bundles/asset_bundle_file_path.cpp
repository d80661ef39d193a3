/*
 * Builds the folder paths of the hot update from one base path, falling back to the save folder
 * while that is empty.
 */
#include "game/platform/bundles/asset_bundle_file_path.h"

#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "game/core/save/file_tool.h"

namespace zenth {

void AssetBundleFilePath::Init() { applicationDataPath = FileTool::RootPath(); }

std::string AssetBundleFilePath::Root() {
  std::string root = applicationDataPath.empty() ? FileTool::RootPath() : applicationDataPath;
  if (!root.ends_with('/')) root += '/';
  return root;
}

std::string AssetBundleFilePath::ServerExtensionDataPath() {
  const std::string folder = Root() + "ServerExtensionData/";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A failure is only logged; the path is returned all the same, and the caller meets the error
  // when it uses the folder.
  if (error) Log::Error("cannot make {}: {}", folder, error.message());
  return folder;
}

// Trailing slashes go first, so "/data/app/" gives "/data/app!/assets/" and not
// "/data/app/!/assets/".
std::string AssetBundleFilePath::StreamingPath() {
  std::string path = applicationDataPath.empty() ? FileTool::RootPath() : applicationDataPath;
  while (path.ends_with('/')) path.pop_back();
  return path + "!/assets/";
}

}  // namespace zenth
