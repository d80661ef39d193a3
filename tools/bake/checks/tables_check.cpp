#include <filesystem>
#include <functional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/data/data_manager.h"
#include "game/data/game_config_data.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

std::string Where(const CsvTable& table, std::string_view id) {
  return fmt::format("{}{}.csv:{}", CsvTable::path, table.Name(), table.LineOf(id));
}

/// Runs the readers of one row; a malformed cell is reported with its table, line and column.
void Row(const CsvTable& table, const std::string& id, const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& error) {
    const std::string what = error.what();
    const size_t colon = what.find(": ");
    if (what.starts_with(CsvTable::path) && colon != std::string::npos) {
      Log::Fault(what.substr(0, colon), what.substr(colon + 2));
    } else {
      Log::Fault(Where(table, id), what);
    }
  }
}

template <class T>
void EachRow(const std::function<void(const T&, const std::string&, int)>& read) {
  const T& table = T::Instance();
  for (const std::string& id : table.GetIDList()) {
    Row(table, id, [&] { read(table, id, ParseNumber<int>(id).value_or(0)); });
  }
}

std::set<int> PropIds() {
  std::set<int> ids;
  for (const std::string& id : PropData::Instance().GetIDList()) ids.insert(ParseNumber<int>(id).value_or(0));
  return ids;
}

void Names(const CsvTable& table, const std::string& id, std::string_view column, const std::vector<int>& props,
           const std::set<int>& known, bool isReward) {
  for (int prop : props) {
    if (!known.contains(prop)) {
      Log::Fault(Where(table, id), fmt::format("column {} names item {}, which PropData lacks", column, prop));
    }
    if (isReward && (prop / 1000 == ToInt(PropType::Chip) ||
                     (prop >= PropId::FirstTreasureBox && prop <= PropId::LastTreasureBox))) {
      Log::Fault(Where(table, id), fmt::format("column {} gives item {}, which is never a reward", column, prop));
    }
  }
}

std::vector<int> Ints(const CsvTable& table, std::string_view column, const std::string& id, char separator = '|') {
  return table.GetIntList(column, id, separator).value_or(std::vector<int>{});
}

void CheckItems() {
  const std::set<int> props = PropIds();
  EachRow<PropData>([](const PropData& t, const std::string& id, int n) {
    t.GetMapIndex(n);
    t.GetSellPrice(n);
    t.GetEffectValuePercent(n);
    const auto [last, middle, type] = PropertyTool::ResolvePropID(n);
    if (type == ToInt(PropType::Chip)) ChipData::Instance().GetAttributeType(n);
    if (type == ToInt(PropType::ExpCore)) ExpCoreData::Instance().GetAddExpValue(last);
    (void)id;
  });
  EachRow<ExpCoreData>([](const ExpCoreData& t, const std::string&, int n) { t.GetAddExpValue(n); });
  EachRow<ChipData>([&](const ChipData& t, const std::string& id, int n) {
    t.GetAttributeType(n);
    t.GetQualityType(n);
    t.GetCurAttrVal(n, ChipExpData::maxLevel);
    if (!props.contains(n)) Log::Fault(Where(t, id), fmt::format("chip {} has no row in PropData", n));
  });
  EachRow<ChipExpData>([](const ChipExpData& t, const std::string&, int n) {
    for (ChipQualityType q : EnumValues<ChipQualityType>()) t.GetStrictInt(EnumName(q), n);
  });
  EachRow<ChipExploreData>([](const ChipExploreData& t, const std::string&, int n) {
    int total = 0;
    if (t.GetProductTypeList(n).size() != t.GetProductWightList(n, total).size()) {
      t.Fail("ProductWeight", std::to_string(n), "not one weight for each quality");
    }
    t.GetCostCoin(n);
    t.GetCostJewel(n);
  });
  EachRow<MechaUpgradeMaterialData>(
      [](const MechaUpgradeMaterialData& t, const std::string&, int n) { t.GetBaseExpValue(n); });
}

void CheckUnits() {
  const std::set<int> props = PropIds();
  std::set<int> mechas;
  EachRow<MechaData>([&](const MechaData& t, const std::string&, int n) {
    t.GetMechaKindType(n);
    t.GetQualityType(n);
    mechas.insert(n);
  });
  for (MechaType m : kBuiltMechas) {
    if (!mechas.contains(ToInt(m))) Log::Fault("Data/CSV/MechaData.csv", fmt::format("mecha {} has no row", m));
  }
  EachRow<MechaPartsData>([&](const MechaPartsData& t, const std::string& id, int n) {
    if (!mechas.contains(n / 10)) Log::Fault(Where(t, id), fmt::format("part {} of a mecha without a row", n));
    for (int star = 0; star <= 4; ++star) t.GetStarUpgradeNeedPropCount(n, star);
    for (int band = 0; band <= 4; ++band) t.GetStrictInt(fmt::format("Grade{}UpgradeConsumeCoin", band), n);
    Names(t, id, "StarUpgradeMechaPlanID", {t.GetStarUpgradeMechaPlanID(n)}, props, false);
    for (int grade = 0; grade <= t.GetMaxGrade(n); ++grade) {
      if (MechaPartLevelData::Instance().LineOf(MechaPartLevelData::GetId(n / 10, n % 10, grade)) == 0) {
        Log::Fault(Where(t, id), fmt::format("part {} has no MechaPartLevelData row at grade {}", n, grade));
      }
    }
    for (int star = 0; star <= kMaxPartStar; ++star) {
      if (MechaPartStarData::Instance().LineOf(MechaPartStarData::GetId(n / 10, n % 10, star)) == 0) {
        Log::Fault(Where(t, id), fmt::format("part {} has no MechaPartStarData row at star {}", n, star));
      }
    }
  });
  EachRow<MechaSkillData>([&](const MechaSkillData& t, const std::string& id, int n) {
    if (!mechas.contains(n / 10)) Log::Fault(Where(t, id), fmt::format("skill {} of a mecha without a row", n));
  });
  std::set<int> heroes;
  EachRow<CharacterData>([&](const CharacterData& t, const std::string&, int n) {
    t.GetMaxStarGrade(n);
    t.GetMaxGrade(n);
    t.GetBaseGrade(n);
    t.GetBaseStarGrade(n);
    t.GetBaseUpgradeExp(n);
    t.GetUpgradeExpGrowthPercent(n);
    heroes.insert(n);
    for (int lv = 0; lv <= t.GetMaxGrade(n); ++lv) {
      if (CharacterLevelData::Instance().LineOf(CharacterLevelData::GetId(n, lv)) == 0) {
        Log::Fault(Where(t, std::to_string(n)), fmt::format("hero {} has no CharacterLevelData row {}", n, lv));
      }
    }
  });
  EachRow<CharacterUpgradeData>([&](const CharacterUpgradeData& t, const std::string& id, int n) {
    if (!heroes.contains(n)) Log::Fault(Where(t, id), fmt::format("hero {} has no CharacterData row", n));
    for (int star = 0; star <= 4; ++star) {
      if (star >= 1) Names(t, id, "StarUpgradeMaterialID", {t.GetStarUpgradeMaterialId(n, star)}, props, false);
      t.GetStarUpgradeMaterialCount(n, star);
      t.GetStarUpgradeConsumeCoin(n, star);
    }
  });
  EachRow<CharacterSkillData>([&](const CharacterSkillData& t, const std::string& id, int n) {
    t.GetBaseSkillMaxGrade(n);
    for (int grade = 1; grade <= t.GetBaseSkillMaxGrade(n); ++grade) {
      const auto items = Ints(t, fmt::format("UpgradeSkill{}MaterialArr", grade), id);
      const auto counts = Ints(t, fmt::format("UpgradeSkill{}MaterialCount", grade), id);
      Names(t, id, "UpgradeSkillMaterialArr", items, props, false);
      if (items.size() != counts.size()) t.Fail("UpgradeSkillMaterialCount", id, "not one count for each item");
    }
  });
  EachRow<CharacterRelateMechaData>([&](const CharacterRelateMechaData& t, const std::string& id, int) {
    const std::vector<std::string_view> parts = Split(id, '*');
    if (parts.size() != 4 || !heroes.contains(ParseNumber<int>(parts[0]).value_or(0)) ||
        !mechas.contains(ParseNumber<int>(parts[2]).value_or(0))) {
      Log::Fault(Where(t, id), "a bond must name a hero and a mecha that have rows");
    }
  });
  EachRow<MechaTypeDamageData>([](const MechaTypeDamageData& t, const std::string& id, int) {
    if (!ParseEnum<MechaKindType>(id)) t.Fail("Id", id, "not a mecha kind");
    for (MechaKindType kind : EnumValues<MechaKindType>()) t.GetPropertyToFloat(EnumName(kind), id);
  });
}

void CheckLevels() {
  const std::set<int> props = PropIds();
  const UILevelData& levels = UILevelData::Instance();
  for (int d = 1; d <= 5; ++d) {
    for (int c = 1; c <= 5; ++c) {
      if (levels.GetLevelCount(ToInt(LevelType::Story), d, c) != 9) {
        Log::Fault("Data/CSV/UILevelData.csv", fmt::format("chapter {} at difficulty {} has not nine levels", c, d));
      }
    }
  }
  EachRow<UILevelData>([&](const UILevelData& t, const std::string& id, int n) {
    const LevelType type = IDTool::GetLevelTypeById(n);
    Names(t, id, "RewardPropID", t.GetRewardPropId(n), props, true);
    Names(t, id, "MechaPlanID", {t.GetMechaPlanID(n)}, props, false);
    t.GetMechaPlanDailyCount(n);
    t.GetMechaPlanProbility(n);
    t.GetCharacterExp(n);
    t.GetAccountExp(n);
    t.GetCostStength(n);
    t.IsShowFit(n);
    if (type != LevelType::PVP) t.GetAward(n);
  });
  EachRow<LevelDialogData>([&](const LevelDialogData& t, const std::string& id, int n) {
    if (levels.LineOf(id) == 0) Log::Fault(Where(t, id), fmt::format("level {} has no UILevelData row", n));
    for (const std::string& line : t.GetLevelStartDialog(n)) {
      if (Split(line, '&').size() != 3) t.Fail("LevelStartDialog", id, "a line is not icon&side&text");
    }
  });
  EachRow<ChallengeLevelData>([&](const ChallengeLevelData& t, const std::string& id, int n) {
    Names(t, id, "CommendRewardProp", t.GetCommendPropIdList(n), props, false);
    for (int mecha : t.GetCommendMechaIdList(n)) {
      if (MechaData::Instance().LineOf(std::to_string(mecha)) == 0) {
        Log::Fault(Where(t, id), fmt::format("recommends mecha {}, which has no row", mecha));
      }
    }
    // The boss levels are numbered by their place in the challenge, not by digits.
    if (levels.LineOf(std::to_string(IDTool::ConsituteLevelID(ToInt(LevelType::Challenge), 0, 0, n))) == 0)
      Log::Fault(Where(t, id), "boss level has no UILevelData row");
  });
}

void CheckMissionsAndVip() {
  const std::set<int> props = PropIds();
  EachRow<MissionData>([&](const MissionData& t, const std::string& id, int n) {
    if (ToInt(t.GetMissionType(n)) != n) t.Fail("MissionType", id, "a daily mission's row is its type's number");
    t.GetTargetCount(n);
    Names(t, id, "RewardIdArr", Ints(t, "RewardIdArr", id), props, true);
  });
  EachRow<GuideMissionData>([&](const GuideMissionData& t, const std::string& id, int n) {
    t.GetGuideMissionType(n);
    t.GetTargetCount(n);
    for (std::string_view group : Split(t.GetProperty("RewardIdArr", n), '*')) {
      std::vector<int> ids;
      for (std::string_view piece : Split(group, '|')) {
        if (const auto prop = ParseNumber<int>(piece))
          ids.push_back(*prop);
        else
          t.Fail("RewardIdArr", id, fmt::format("\"{}\" is not an item", piece));
      }
      Names(t, id, "RewardIdArr", ids, props, true);
    }
  });
  EachRow<AchievementData>([&](const AchievementData& t, const std::string& id, int n) {
    t.GetAchievementType(n);
    t.GetMapIndex(n);
    t.GetIsCumulative(n);
    t.GetTargetCount(n);
    Names(t, id, "RewardIdArr", Ints(t, "RewardIdArr", id), props, true);
  });
  EachRow<VipData>([&](const VipData& t, const std::string& id, int n) {
    if (n != static_cast<int>(t.LineOf(id)) - 1) t.Fail("Id", id, "VIP levels run 1 to N without gaps");
    Names(t, id, "AddPropId", Ints(t, "AddPropId", id), props, true);
    Names(t, id, "GiftPropId", Ints(t, "GiftPropId", id), props, true);
    t.GetAddProp(n);
    t.GetGiftProp(n);
    t.GetGiftDiscount(n);
    t.GetGiftCost(n);
    t.GetAddStrengh(n);
    t.GetAddLevelExp(n);
    t.GetAddLevelCoin(n);
    t.GetAddDailyStrenRe(n);
    t.GetAddDailCoinExchange(n);
    t.GetAddTranscriptCoinTimes(n);
    t.GetAddTranscriptCharTimes(n);
    t.GetAddTranscriptMechaTimes(n);
    t.GetAutoFight(n);
    t.GetLevelFight(n);
  });
}

/// Every item of the item table has a count in the default profile.
void CheckDefaultProfile() {
  const Path folder = std::filesystem::temp_directory_path() / ("zenth-bake-check-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  FileTool::SetRootPath(folder);
  Prefs::Load(folder / "prefs.json");
  DesCode::SetDeviceIdentifier("bakecheck");
  PlayerData& player = PlayerData::Instance();
  player.Init();
  if (!FileTool::IsFileExists("PlayerData") || FileTool::IsFileExists("PlayerData.broken")) {
    Log::Fault("Data/JSON/PlayerData", "the default profile cannot be read");
  }
  PlayerData::cancelMaxVatility = true;
  for (int prop : PropIds()) {
    if (prop / 1000 == ToInt(PropType::Property) || prop / 1000 == ToInt(PropType::Discount)) continue;
    const int before = player.GetPropCount(prop);
    player.SetPropCount(prop, 1);
    if (player.GetPropCount(prop) != before + 1) {
      Log::Fault("Data/JSON/PlayerData", fmt::format("item {} has no count in the default profile", prop));
    }
  }
  PlayerData::cancelMaxVatility = false;
  std::filesystem::remove_all(folder);
  GameConfigData::Instance();
}

const Check tables("tables", [] {
  // The level rewards ask the profile for the player's fight value, so it is loaded first.
  CheckDefaultProfile();
  CheckItems();
  CheckUnits();
  CheckLevels();
  CheckMissionsAndVip();
});

}  // namespace
}  // namespace zenth::bake
