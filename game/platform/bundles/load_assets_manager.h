#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/reflect.h"
#include "game/core/singleton.h"
#include "game/platform/bundles/asset_bundle.h"

namespace zenth {

/// Loads the downloaded bundles with the bundles they need, keeps each loaded one once, and hands out their text
/// assets; the tables of a completed hot update come from here. Main thread only.
class LoadAssetsManager final : public SingletonBase<LoadAssetsManager> {
 public:
  static constexpr const char* kManifestBundle = "Bundle";
  static constexpr const char* kTableBundle = "resources.data.csv.n";
  static constexpr const char* kConfigBundle = "configdata.normal";

  static inline bool isLoadFromBundle = true;

  /// Read from the manifest bundle on first use; nothing, logged, when it cannot be had.
  const AssetBundleManifest* BundleManifest();
  /// Nothing when loading from bundles is off or the bundle cannot be had.
  AssetBundle* GetAssetBundleByName(std::string_view name);
  std::optional<std::string> LoadAsset(std::string_view bundleName, std::string_view assetName);
  /// The table's text from the table bundle; nothing, with the error "not found <fileName> in
  /// resources.data.csv.n", when the bundle or the table is missing.
  std::optional<std::string> GetCSVData(std::string_view fileName);
  /// The asset named after the part of `dataName` behind its last "/", or the built-in asset at `dataName` when
  /// the configuration bundle cannot be had.
  std::optional<std::string> GetConfigData(std::string_view dataName);
  /// The bundle's asset names without folders and template extension; nothing when it cannot be had.
  std::optional<std::vector<std::string>> GetAllPrefabNameInBundle(std::string_view name);

  void UnLoadAssetBundle(std::string_view name);
  void UnLoadWithDependen(std::string_view name);
  void UnLoadAllBundle();

  bool IsLoaded(std::string_view name) const { return bundleDic.contains(std::string(name)); }

  /// The bundle folder of the platform the game was built for: "Android", "iOS", "OSX" or "Windows"; nothing for
  /// the others, this desktop among them. Nothing asks for it: the hot update downloads one folder for all.
  static std::optional<std::string> GetPlatformFolderForAssetBundles();

 private:
  AssetBundle* GetAssetBundle(std::string_view name);

  std::unordered_map<std::string, std::unique_ptr<AssetBundle>> bundleDic;
  std::unordered_set<std::string> bundleTag;
  std::optional<AssetBundleManifest> manifest;
  std::unique_ptr<AssetBundle> manifestBundle;
};

/// A configuration asset that names the asset folders going into one bundle. Nothing in the game reads it.
struct AssetPathConfig {
  std::vector<std::string> assetDirectoryList;
  /// The bundle, by name.
  std::string bundle;

  RECORD(AssetPathConfig, FIELDS(assetDirectoryList, bundle));
};

}  // namespace zenth
