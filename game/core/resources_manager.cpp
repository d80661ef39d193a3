/*
 * Turns a template path into a named node, and a table name into its text from whichever source is
 * currently chosen.
 */
#include "game/core/resources_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/platform/bundles/load_assets_manager.h"

namespace zenth {

Node* ResourcesManager::Load(std::string_view path, std::string_view name) {
  if (!Templates::Exists(path)) {
    Log::Error("{} load fail", path);
    return nullptr;
  }
  Node* node = Templates::Instantiate(path);
  node->name = name;
  return node;
}

std::optional<std::string> ResourcesManager::LoadCsv(std::string_view fileName) const {
  switch (curResType) {
    case ResType::Assets:
      // `Assets` means the bundles of a hot update; the game's own files are under `Resources`.
      return LoadAssetsManager::Instance().GetCSVData(fileName);
    case ResType::Resources:
      return Assets::Read(std::string(csvPath).append(fileName).append(".csv"));
  }
  // Reached only by a value outside the enum.
  return std::nullopt;
}

}  // namespace zenth
