/*
 * Reads assets out of zip files through libzip, and the bundle dependency lists out of JSON text.
 * A bundle keeps its archive open for as long as it lives, and each lookup walks the entries and
 * unpacks the one that matches. The manifest is parsed once into a map and then only answers
 * lookups.
 */
#include "game/platform/bundles/asset_bundle.h"

#include <zip.h>

#include "engine/assets/assets.h"
#include "engine/base/json.h"

namespace zenth {

struct AssetBundle::Zip {
  zip_t* archive = nullptr;
  ~Zip() {
    // The archive is only read, so it is closed by discarding, which writes nothing back.
    if (archive) zip_discard(archive);
  }
};

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const Path& file, std::string* error) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    if (error) {
      zip_error_t reason;
      zip_error_init_with_code(&reason, code);
      *error = zip_error_strerror(&reason);
      // The message belongs to `reason`, so it is copied into `error` before this releases it.
      zip_error_fini(&reason);
    }
    return nullptr;
  }
  // The constructor is private, which rules out `make_unique` here.
  std::unique_ptr<AssetBundle> bundle(new AssetBundle);
  bundle->zip = std::make_unique<Zip>();
  bundle->zip->archive = archive;
  return bundle;
}

// Defined here because `Zip` is complete only in this source file, and the `unique_ptr` needs the
// whole type to delete it.
AssetBundle::~AssetBundle() = default;

std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  const zip_int64_t count = zip_get_num_entries(zip->archive, 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const std::string_view entry = zip_get_name(zip->archive, static_cast<zip_uint64_t>(index), 0);
    // For the name "icon.png", the entry "ui/icon.png" matches because the character before the
    // ending, at 11 - 8 - 1 = 2, is '/'; "ui/bigicon.png" does not. Testing equality first keeps
    // that index from falling below zero. The first match in archive order wins.
    if (entry != name && !(entry.ends_with(name) && entry[entry.size() - name.size() - 1] == '/')) continue;
    zip_stat_t stat;
    if (zip_stat_index(zip->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) return std::nullopt;
    zip_file_t* file = zip_fopen_index(zip->archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // A short read or a read error (-1) gives nothing rather than a partly filled asset.
    if (read != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(zip->archive, 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const std::string entry = zip_get_name(zip->archive, static_cast<zip_uint64_t>(index), 0);
    if (!entry.ends_with('/')) names.push_back(entry);
  }
  return names;
}

AssetBundleManifest AssetBundleManifest::FromJson(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // it ends in the same `ContentError` as a wrong type.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) throw ContentError(AssetBundle::kManifestAsset, "not a JSON object");
  AssetBundleManifest manifest;
  for (const auto& [bundle, needs] : json.items()) {
    if (!needs.is_array()) throw ContentError(AssetBundle::kManifestAsset, bundle + ": not a list of bundles");
    std::vector<std::string>& list = manifest.dependencies[bundle];
    for (const nlohmann::json& need : needs) {
      if (!need.is_string()) throw ContentError(AssetBundle::kManifestAsset, bundle + ": not a bundle name");
      list.push_back(need.get<std::string>());
    }
  }
  return manifest;
}

const std::vector<std::string>& AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  // Static, so that the reference returned for an unlisted bundle stays valid after the call.
  static const std::vector<std::string> none;
  const auto found = dependencies.find(std::string(bundle));
  return found == dependencies.end() ? none : found->second;
}

}  // namespace zenth
