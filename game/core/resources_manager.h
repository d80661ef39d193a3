#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "game/core/singleton.h"

namespace zenth {

/// Where the table texts come from: the game's own assets, or the downloaded bundles of a completed hot update.
ENUM(ResType, Resources = 0, Assets = 1);

/// Builds objects from the game's templates by folder, and reads the table texts.
class ResourcesManager final : public MonoSingletonBase<ResourcesManager> {
 public:
  static constexpr std::string_view csvPath = "Data/CSV/";

  ResType curResType = ResType::Resources;

  void Init() override {}

  /// A new node built from the template at `path`, named `name`; null, with the error "<path> load fail", when there
  /// is no such template.
  Node* Load(std::string_view path, std::string_view name);

  /// Persistent and battle objects ("PublicSceneObj", battle managers, effect pools).
  Node* LoadGamePrefab(std::string_view name) { return Load(Folder("Game/", name), name); }
  /// Models: the templates of these three folders hold them through the Model tag.
  Node* LoadMecha(std::string_view mechaName) { return Load(Folder("Mecha/", mechaName), mechaName); }
  Node* LoadCharacter(std::string_view characterName) {
    return Load(Folder("Character/", characterName), characterName);
  }
  Node* LoadBoss(std::string_view bossName) { return Load(Folder("Boss/", bossName), bossName); }
  /// `name` is the panel type's name.
  Node* LoadUIPanel(std::string_view name) { return Load(Folder("UI/Panel/", name), name); }
  Node* LoadUIItem(std::string_view name) { return Load(Folder("UI/Item/", name), name); }

  /// The text of the table `fileName`; nothing when it is missing.
  std::optional<std::string> LoadCsv(std::string_view fileName) const;

 private:
  static std::string Folder(std::string_view folder, std::string_view name) { return std::string(folder).append(name); }

  REFLECT(ResourcesManager, Component);
};

}  // namespace zenth
