#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace zenth::bake {

/// One release of downloadable content: the bundles by name, each its assets by name.
struct UpdateRelease {
  int versionCode = 0;
  /// major.minor...; a device of another major version never takes it.
  std::string versionName;
  std::map<std::string, std::map<std::string, std::string>> bundles;
  /// The bundles each bundle needs, for the manifest bundle.
  std::map<std::string, std::vector<std::string>> dependencies;
};

/// A zip bundle holding `assets`.
std::string ZipBundle(const std::map<std::string, std::string>& assets);
/// `bytes` in the LZMA-alone layout that the game unpacks.
std::string PackLzmaAlone(std::string_view bytes);

/// Writes what an update server serves into `folder`: "resVer.txt", "ResourceInfoData.csv", and for each bundle
/// and the manifest bundle "Bundle" its packed file, name + ".7z". A bundle whose assets are those that the list
/// already in the folder records keeps its version; any other gets the next one. Returns the bundles whose version
/// changed. Throws `std::runtime_error`.
std::vector<std::string> WriteUpdateFolder(const Path& folder, const UpdateRelease& release);

}  // namespace zenth::bake
