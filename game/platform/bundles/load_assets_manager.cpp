#include "game/platform/bundles/load_assets_manager.h"

#include <exception>
#include <filesystem>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "game/platform/bundles/asset_bundle_file_path.h"
#include "game/platform/bundles/csv_data_base.h"

namespace zenth {

std::optional<std::string> LoadAssetsManager::GetPlatformFolderForAssetBundles() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "iOS";
#elif defined(__APPLE__)
  return "OSX";
#elif defined(_WIN32)
  return "Windows";
#else
  return std::nullopt;
#endif
}

const AssetBundleManifest* LoadAssetsManager::BundleManifest() {
  if (manifest) return &*manifest;
  try {
    if (!manifestBundle) {
      std::string error;
      manifestBundle =
          AssetBundle::LoadFromFile(AssetBundleFilePath::ServerExtensionDataPath() + kManifestBundle, &error);
      if (!manifestBundle) throw ContentError(kManifestBundle, error);
    }
    const std::optional<std::string> text = manifestBundle->LoadAsset(AssetBundle::kManifestAsset);
    if (!text) throw ContentError(kManifestBundle, "it has no manifest");
    manifest = AssetBundleManifest::FromJson(*text);
    return &*manifest;
  } catch (const std::exception& error) {
    Log::Error("{}\nthe bundle manifest", error.what());
    return nullptr;
  }
}

AssetBundle* LoadAssetsManager::GetAssetBundleByName(std::string_view name) {
  if (!isLoadFromBundle) return nullptr;
  bundleTag.clear();
  return GetAssetBundle(name);
}

AssetBundle* LoadAssetsManager::GetAssetBundle(std::string_view name) {
  const std::string key(name);
  if (!bundleTag.insert(key).second) return nullptr;
  // The manifest comes from the update server: its names reach no file outside the downloaded-data folder.
  if (!ResourcesInfoData::IsPlainFileName(key)) {
    Log::Error("the bundle name \"{}\" is not a file name", key);
    return nullptr;
  }
  if (const auto found = bundleDic.find(key); found != bundleDic.end()) return found->second.get();
  const std::string file = AssetBundleFilePath::ServerExtensionDataPath() + key;
  if (!std::filesystem::exists(file)) return nullptr;
  try {
    const AssetBundleManifest* loaded = BundleManifest();
    if (!loaded) throw ContentError(key, "no manifest tells what it needs");
    for (const std::string& dependency : loaded->GetAllDependencies(key)) GetAssetBundle(dependency);
    std::string error;
    std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(file, &error);
    if (!bundle) throw ContentError(key, error);
    return bundleDic.emplace(key, std::move(bundle)).first->second.get();
  } catch (const std::exception& error) {
    Log::Error("{}\nloading the bundle {}", error.what(), key);
    return nullptr;
  }
}

std::optional<std::string> LoadAssetsManager::LoadAsset(std::string_view bundleName, std::string_view assetName) {
  AssetBundle* bundle = GetAssetBundleByName(bundleName);
  if (!bundle) return std::nullopt;
  return bundle->LoadAsset(assetName);
}

std::optional<std::string> LoadAssetsManager::GetCSVData(std::string_view fileName) {
  std::optional<std::string> text = LoadAsset(kTableBundle, std::string(fileName) + ".csv");
  if (!text) Log::Error("not found {} in {}", fileName, kTableBundle);
  return text;
}

std::optional<std::string> LoadAssetsManager::GetConfigData(std::string_view dataName) {
  AssetBundle* bundle = GetAssetBundleByName(kConfigBundle);
  if (!bundle) return Assets::Read(dataName);
  const size_t slash = dataName.rfind('/');
  return bundle->LoadAsset(slash == std::string_view::npos ? dataName : dataName.substr(slash + 1));
}

std::optional<std::vector<std::string>> LoadAssetsManager::GetAllPrefabNameInBundle(std::string_view name) {
  AssetBundle* bundle = GetAssetBundleByName(name);
  if (!bundle) return std::nullopt;
  std::vector<std::string> names;
  for (std::string asset : bundle->GetAllAssetNames()) {
    if (const size_t slash = asset.rfind('/'); slash != std::string::npos) asset.erase(0, slash + 1);
    if (asset.ends_with(".xml")) asset.resize(asset.size() - 4);
    names.push_back(std::move(asset));
  }
  return names;
}

void LoadAssetsManager::UnLoadAssetBundle(std::string_view name) { bundleDic.erase(std::string(name)); }

void LoadAssetsManager::UnLoadWithDependen(std::string_view name) {
  if (const AssetBundleManifest* loaded = BundleManifest()) {
    for (const std::string& dependency : loaded->GetAllDependencies(name)) UnLoadAssetBundle(dependency);
  }
  UnLoadAssetBundle(name);
}

void LoadAssetsManager::UnLoadAllBundle() {
  bundleDic.clear();
  manifestBundle.reset();
  manifest.reset();
}

}  // namespace zenth
