#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/files.h"

namespace zenth {

/// A bundle of downloaded assets: a zip file whose entries are the assets, by their path inside it. The bundle
/// "Bundle" holds the manifest, "manifest.json": each bundle's name with the names of the bundles it needs.
class AssetBundle {
 public:
  static constexpr const char* kManifestAsset = "manifest.json";

  /// Nothing, with the reason in `error`, when the file is not a readable zip file.
  static std::unique_ptr<AssetBundle> LoadFromFile(const Path& file, std::string* error = nullptr);
  ~AssetBundle();

  /// The entry whose path is `name` or ends in "/" + `name`; nothing when there is none.
  std::optional<std::string> LoadAsset(std::string_view name) const;
  std::vector<std::string> GetAllAssetNames() const;

 private:
  AssetBundle() = default;

  struct Zip;
  std::unique_ptr<Zip> zip;
};

/// The dependencies of every bundle, read from the manifest bundle.
class AssetBundleManifest {
 public:
  /// Throws `ContentError` for a manifest that does not read.
  static AssetBundleManifest FromJson(std::string_view text);
  /// In the manifest's order; empty for a bundle it does not list.
  const std::vector<std::string>& GetAllDependencies(std::string_view bundle) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> dependencies;
};

}  // namespace zenth
