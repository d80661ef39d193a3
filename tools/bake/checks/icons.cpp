/*
 * Checks that every sprite named in the data tables and in the level dialogues exists in some
 * atlas. SpriteNames gathers the names from all atlases and reports duplicates on the way.
 * CheckIcons then passes each cell of the listed columns, and each speaker's picture, through one
 * shared test that reports the table and line of an unknown name.
 */
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/sprite_sheet.h"
#include "game/data/csv_data.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// The tables' columns that name a sprite.
const std::map<std::string, std::vector<std::string>> kIconColumns = {
    {"PropData", {"IconName"}},
    {"ChipData", {"UIIconName"}},
    {"ExpCoreData", {"UIIconName"}},
    {"MechaUpgradeMaterialData", {"IconName"}},
    {"MechaPartsData", {"MechaPlanIconName", "UIIconName", "UnEquipUIIconName"}},
    {"MechaSkillData", {"UIIconName"}},
    {"CharacterSkillData", {"SkillIcon"}},
    {"MechaData", {"UIIconName"}},
    {"CharacterData", {"IconName"}},
    {"PlayerIconData", {"UIIconName"}},
    {"StoryChapterData", {"SpriteName"}},
    {"InstanceData", {"SpriteName"}},
    {"ChallengeLevelData", {"SpriteName"}},
    {"UILevelData", {"LevelIcon"}},
    {"BuffData", {"BuffIcon"}},
    {"SummonBoxData", {"SpriteName", "CostIconName"}},
    {"SuperGiftData", {"SpriteName"}},
    {"GiftData", {"SpriteName"}},
    {"PayData", {"SpriteName"}},
    {"ReChargeJewelData", {"IconSprite"}},
    {"RechargeCoinData", {"IconSprite"}},
    {"ActivityMonthCardData", {"IconName"}},
    {"DailySignData", {"AwardIconName"}},
    {"MonthSignBoxData", {"UIIconName"}},
    {"RepairSignData", {"IconSprite"}},
    {"OnlineGiftData", {"AwardIconName"}},
    {"DailyGiftData", {"AwardIconName"}},
    {"VitalityRecoverData", {"UIIconName"}},
    {"PvpScoreLevelData", {"IconName"}},
};

/// Every sprite name of every baked atlas; a name in two atlases is a fault, since the game finds sprites by name.
std::set<std::string, std::less<>> SpriteNames() {
  // Sprite name to the first atlas that was seen to hold it, kept so that a duplicate can be
  // reported with both atlases.
  std::map<std::string, std::string> atlasOf;
  for (const std::string& table : Assets::List("UI/Sprites", ".xml")) {
    // Takes what follows the last slash, so "UI/Sprites/Common" opens the sheet "Common".
    const SpriteSheet sheet(std::string_view(table).substr(table.rfind('/') + 1));
    for (const SpriteFrame& frame : sheet.frames()) {
      // An emplace on a known name changes nothing and returns the existing entry, so `known`
      // tells the earlier atlas.
      auto [known, added] = atlasOf.emplace(frame.name, sheet.name());
      if (!added) {
        Log::Fault("content/ui/sprites/" + sheet.name(),
                   fmt::format("the sprite \"{}\" is also in the atlas {}", frame.name, known->second));
      }
    }
  }
  // The transparent comparison lets a string_view be looked up without building a string from it.
  std::set<std::string, std::less<>> names;
  for (const auto& [name, atlas] : atlasOf) names.insert(name);
  return names;
}

void CheckIcons() {
  const std::set<std::string, std::less<>> sprites = SpriteNames();
  const auto need = [&](const CsvTable& table, const std::string& id, std::string_view column, std::string_view name) {
    // An empty cell means that the row shows no sprite, which is allowed.
    if (name.empty() || sprites.contains(name)) return;
    Log::Fault(fmt::format("content/tables/{}.csv:{}", table.Name(), table.LineOf(id)),
               fmt::format("column {} names the sprite \"{}\", which no atlas holds", column, name));
  };
  for (const auto& [file, columns] : kIconColumns) {
    // A table that is not written yet has nothing to show; the tables' own check wants it.
    if (!Assets::Find(std::string(CsvTable::path) + file + ".csv")) continue;
    CsvTable table;
    table.InitData(file);
    for (const std::string& column : columns) {
      if (std::ranges::find(table.Columns(), column) == table.Columns().end())
        Log::Fault("content/tables/" + file + ".csv", "has no column " + column);
      // Trimmed before the test, so a cell of blanks counts as empty and stray spaces around a
      // name do no harm.
      for (const std::string& id : table.GetIDList()) need(table, id, column, Trim(table.GetProperty(column, id)));
    }
  }
  // A dialogue line is "head_1&Left&text", several joined by "|": the speaker's picture comes first.
  CsvTable dialogues;
  dialogues.InitData("LevelDialogData");
  for (const std::string& id : dialogues.GetIDList()) {
    for (const char* column : {"LevelStartDialog", "LevelEndDialog"}) {
      // Has to outlive the loop below, whose lines and parts are views into it.
      const std::string text = dialogues.GetProperty(column, id);
      for (std::string_view line : Split(text, '|')) {
        const std::vector<std::string_view> parts = Split(line, '&');
        // A piece without '&' names no speaker and is passed over, as is an empty cell.
        // "head_1&Left&Hi|head_2&Right&Yes" asks for head_1 and head_2.
        if (parts.size() >= 2) need(dialogues, id, column, Trim(parts[0]));
      }
    }
  }
}

const Check check("icons", CheckIcons);

}  // namespace
}  // namespace zenth::bake
