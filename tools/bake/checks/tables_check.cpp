/*
 * Checks the game's CSV tables by running the game's own readers over them and by looking up the
 * ids that one table uses in another. EachRow walks a table and hands each id to a lambda, while
 * Row turns a ContentError into a logged fault, so a bad row does not end the walk. Names, Ints
 * and Counts serve the checks of item and count lists. The checks share state only through the
 * game's singletons: the profile has to be loaded before the level checks, because awards depend
 * on it.
 */
#include <filesystem>
#include <functional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "engine/scene/reflect.h"
#include "game/battle/level/monster_data.h"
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

// Gives the place of a row as path, table name and line. The checks below take a line of 0 to mean
// that the table has no such row.
std::string Where(const CsvTable& table, std::string_view id) {
  return fmt::format("{}{}.csv:{}", CsvTable::path, table.Name(), table.LineOf(id));
}

/// Runs the readers of one row; a malformed cell is reported with its table, line and column.
void Row(const CsvTable& table, const std::string& id, const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& error) {
    // A message that starts with the table path already carries its own place, perhaps in another
    // table than the one being walked. It is cut at the first colon followed by a space, so
    // "X.csv:7: bad cell" splits into "X.csv:7" and "bad cell"; the colon before the line number
    // has no space after it and stays.
    const std::string what = error.what();
    const size_t colon = what.find(": ");
    if (what.starts_with(CsvTable::path) && colon != std::string::npos) {
      Log::Fault(what.substr(0, colon), what.substr(colon + 2));
    } else {
      // Other messages carry no place, so the row being read supplies it.
      Log::Fault(Where(table, id), what);
    }
  }
}

// T has to be named at the call, since it cannot be deduced from a lambda through std::function.
// The id is passed as text and as a number; an id that is not a number arrives as 0, so tables
// keyed by names or by joined ids must use the text. An error ends the reading of its own row, and
// the next row still runs.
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

// Logs instead of throwing, so one call reports each bad item in the list and the row's later
// checks still run. `isReward` adds the ban on chips and treasure boxes; costs and blueprints pass
// false. Dividing an id by 1000 leaves its type: 7012 gives 7.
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

// Where GetIntList gives no value the result is an empty list, so a caller that compares sizes
// sees 0 entries and reports a list that has no partner.
std::vector<int> Ints(const CsvTable& table, std::string_view column, const std::string& id, char separator = '|') {
  return table.GetIntList(column, id, separator).value_or(std::vector<int>{});
}

void CheckItems() {
  const std::set<int> props = PropIds();
  // The inventory's manage button calls the item's use route by name on the route object.
  const TypeInfo* routes = TypeInfo::Find("PropEvent");
  // The inventory's pages build each item's cell from the item template the table names.
  const std::vector<std::string> itemList = Assets::List("UI/Item", ".xml");
  const std::set<std::string> items(itemList.begin(), itemList.end());
  EachRow<PropData>([routes, &items](const PropData& t, const std::string& id, int n) {
    // An empty route passes. If the route type is not registered at all, each route that is named
    // counts as a fault.
    if (const std::string route = t.GetEvent(n); !route.empty() && (!routes || !routes->FindMethod(route)))
      Log::Fault(Where(t, id), fmt::format("Event names \"{}\", which no use route of the inventory is", route));
    if (const std::string cell = t.GetItemPrefabName(n); !cell.empty() && !items.contains("UI/Item/" + cell))
      Log::Fault(Where(t, id), fmt::format("ItemPrefabName names \"{}\", which is no item template", cell));
    // The results are dropped on purpose here and in the other checks: a reader is called so that
    // a malformed cell throws and Row reports it.
    t.GetMapIndex(n);
    t.GetSellPrice(n);
    t.GetEffectValuePercent(n);
    // The pieces of the id lead to rows in other tables. A blueprint with middle 2 and last 3
    // belongs to part 23, which is slot 3 of mecha 2.
    const auto [last, middle, type] = PropertyTool::ResolvePropID(n);
    if (type == ToInt(PropType::Chip)) ChipData::Instance().GetAttributeType(n);
    if (type == ToInt(PropType::ExpCore)) ExpCoreData::Instance().GetAddExpValue(last);
    // Blueprints are of a part that exists, so a mecha without rows (3, 6, 9, 10) has none to drop.
    if (type == ToInt(PropType::MechaPlan) && middle <= kMechaTypeCount &&
        MechaPartsData::Instance().LineOf(std::to_string(middle * 10 + last)) == 0) {
      Log::Fault(Where(t, id),
                 fmt::format("blueprint {} is of part {}, which MechaPartsData lacks", n, middle * 10 + last));
    }
    // The part upgrade page reads each mecha exp material's row.
    if (type == ToInt(PropType::Material) && middle <= ToInt(MaterialType::MechaExpMaterial_AllPowerful) &&
        MechaUpgradeMaterialData::Instance().LineOf(std::to_string(middle * 10 + last)) == 0) {
      Log::Fault(Where(t, id),
                 fmt::format("material {} has no MechaUpgradeMaterialData row {}", n, middle * 10 + last));
    }
  });
  EachRow<ExpCoreData>([](const ExpCoreData& t, const std::string&, int n) { t.GetAddExpValue(n); });
  EachRow<ChipData>([&](const ChipData& t, const std::string& id, int n) {
    t.GetAttributeType(n);
    t.GetQualityType(n);
    // Reads the value at the highest chip level, the far end of the range.
    t.GetCurAttrVal(n, ChipExpData::maxLevel);
    // The item pass above goes from chip items to ChipData; this looks the other way, from
    // ChipData back to the items.
    if (!props.contains(n)) Log::Fault(Where(t, id), fmt::format("chip {} has no row in PropData", n));
  });
  EachRow<ChipExpData>([](const ChipExpData& t, const std::string&, int n) {
    // The columns are named after the enum values, so a quality added to ChipQualityType needs a
    // column here with a whole number in each row.
    for (ChipQualityType q : EnumValues<ChipQualityType>()) t.GetStrictInt(EnumName(q), n);
  });
  // The jewel exploration always explores stage 4.
  if (const ChipExploreData& stages = ChipExploreData::Instance(); stages.GetDataRow() < 4)
    Log::Fault(fmt::format("{}{}.csv", CsvTable::path, stages.Name()),
               "fewer than the 4 stages of the jewel exploration");
  EachRow<ChipExploreData>([](const ChipExploreData& t, const std::string&, int n) {
    t.GetStrictInt("Weight", n);
    // `total` is there for the call; only the sizes of the two lists are compared.
    int total = 0;
    if (t.GetProductTypeList(n).size() != t.GetProductWightList(n, total).size()) {
      t.Fail("ProductWeight", std::to_string(n), "not one weight for each quality");
    }
    t.GetCostCoin(n);
    t.GetCostJewel(n);
  });
  EachRow<MechaUpgradeMaterialData>([](const MechaUpgradeMaterialData& t, const std::string& id, int n) {
    t.GetBaseExpValue(n);
    const std::optional<MaterialType> kind = ParseEnum<MaterialType>(t.GetMaterialType(n));
    // The id carries the material type in front of its last digit: row 23 must name the type whose
    // number is 2.
    if (!kind || ToInt(*kind) != n / 10) t.Fail("MechaKindType", id, "not the material type of the row's id");
  });
}

// The order of the passes matters. The MechaData pass fills `mechas` and the CharacterData pass
// fills `heroes`; the tables of parts, skills, upgrades and bonds are then checked against these
// sets, and would report each row as an orphan if they ran earlier.
void CheckUnits() {
  const std::set<int> props = PropIds();
  std::set<int> mechas;
  std::vector<int> order;
  EachRow<MechaData>([&](const MechaData& t, const std::string& id, int n) {
    // Noted before any cell is read, so a mecha with a malformed cell still counts as present and
    // its parts and skills are not reported as well.
    mechas.insert(n);
    order.push_back(n);
    t.GetMechaKindType(n);
    t.GetQualityType(n);
    // Parts and skills share one numbering, mecha times 10 plus slot: slot 3 of mecha 2 is row 23
    // in both tables.
    for (int slot = 1; slot <= kMechaPartsCount; ++slot) {
      if (MechaPartsData::Instance().LineOf(std::to_string(n * 10 + slot)) == 0)
        Log::Fault(Where(t, id), fmt::format("mecha {} has no part {} in MechaPartsData", n, n * 10 + slot));
      if (MechaSkillData::Instance().LineOf(std::to_string(n * 10 + slot)) == 0)
        Log::Fault(Where(t, id), fmt::format("mecha {} has no skill {} in MechaSkillData", n, n * 10 + slot));
    }
    // The part upgrade page sorts its materials by this one.
    if (!ParseEnum<MaterialType>(t.GetMechaMaterialType(n))) {
      t.Fail("MechaMaterialType", id, fmt::format("\"{}\" is not a material type", t.GetMechaMaterialType(n)));
    }
  });
  // The mechas that are built, in their order; the other types stay in the enum and the count lists only.
  std::vector<int> built;
  for (MechaType m : kBuiltMechas) built.push_back(ToInt(m));
  // Comparing whole lists catches a missing, extra, repeated or misplaced row at once. The numbers
  // in the message are plain text and do not follow kBuiltMechas.
  if (order != built) Log::Fault("Data/CSV/MechaData.csv", "the rows are not the mechas 1, 2, 4, 5, 7, 8 in order");
  EachRow<MechaPartsData>([&](const MechaPartsData& t, const std::string& id, int n) {
    if (!mechas.contains(n / 10)) Log::Fault(Where(t, id), fmt::format("part {} of a mecha without a row", n));
    for (int star = 0; star <= 4; ++star) t.GetStarUpgradeNeedPropCount(n, star);
    // The band is part of the column name, from Grade0UpgradeConsumeCoin to
    // Grade4UpgradeConsumeCoin.
    for (int band = 0; band <= 4; ++band) t.GetStrictInt(fmt::format("Grade{}UpgradeConsumeCoin", band), n);
    t.GetIntList("UpgradeNeedPropCountArr", id);
    // The costs, the largest stats and the part screens all stop at grade 50.
    if (t.GetMaxGrade(n) != kMaxPartGrade) t.Fail("MaxGrade", id, fmt::format("a part has {} grades", kMaxPartGrade));
    // The braces make a list of one, the form Names takes. A blueprint spent on a star upgrade is
    // a cost, so the reward ban is off.
    Names(t, id, "StarUpgradeMechaPlanID", {t.GetStarUpgradeMechaPlanID(n)}, props, false);
    // Both ends count: a part with 50 grades needs 51 rows, 0 to 50. Part 23 is split into mecha 2
    // and slot 3 to build each row's id.
    for (int grade = 0; grade <= t.GetMaxGrade(n); ++grade) {
      if (MechaPartLevelData::Instance().LineOf(MechaPartLevelData::GetId(n / 10, n % 10, grade)) == 0) {
        Log::Fault(Where(t, id), fmt::format("part {} has no MechaPartLevelData row at grade {}", n, grade));
      }
    }
    // Star 0 needs a row too, and so does kMaxPartStar itself, while the upgrade counts above are
    // read for stars 0 to 4.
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
  EachRow<CharacterData>([&](const CharacterData& t, const std::string& id, int n) {
    if (t.GetMaxStarGrade(n) < 1 || t.GetMaxStarGrade(n) > kMaxPartStar)
      t.Fail("MaxStarGrade", id, "a hero has one to five stars");
    t.GetMaxGrade(n);
    t.GetBaseGrade(n);
    t.GetBaseStarGrade(n);
    t.GetBaseUpgradeExp(n);
    t.GetUpgradeExpGrowthPercent(n);
    // Reached only when the cells above could be read. A hero whose row fails earlier is not in
    // the set, so its upgrade, skill and bond rows are reported too.
    heroes.insert(n);
    // Level 0 and the hero's own highest level are both included, so a hero with a higher MaxGrade
    // needs more rows in CharacterLevelData.
    for (int lv = 0; lv <= t.GetMaxGrade(n); ++lv) {
      if (CharacterLevelData::Instance().LineOf(CharacterLevelData::GetId(n, lv)) == 0) {
        Log::Fault(Where(t, std::to_string(n)), fmt::format("hero {} has no CharacterLevelData row {}", n, lv));
      }
    }
    for (int star = 0; star <= t.GetMaxStarGrade(n); ++star) {
      if (CharacterStarData::Instance().LineOf(CharacterStarData::GetId(n, star)) == 0) {
        Log::Fault(Where(t, std::to_string(n)), fmt::format("hero {} has no CharacterStarData row {}", n, star));
      }
    }
    if (CharacterUpgradeData::Instance().LineOf(std::to_string(n)) == 0)
      Log::Fault(Where(t, std::to_string(n)), fmt::format("hero {} has no CharacterUpgradeData row", n));
    // Hero skills are numbered like mecha skills: slot 3 of hero 2 is row 23.
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
      if (CharacterSkillData::Instance().LineOf(std::to_string(n * 10 + slot)) == 0)
        Log::Fault(Where(t, std::to_string(n)), fmt::format("hero {} has no skill {}", n, n * 10 + slot));
    }
  });
  EachRow<CharacterUpgradeData>([&](const CharacterUpgradeData& t, const std::string& id, int n) {
    if (!heroes.contains(n)) Log::Fault(Where(t, id), fmt::format("hero {} has no CharacterData row", n));
    t.GetStrictInt("BaseUpgradeExp", id);
    t.GetStrictFloat("UpgradeExpGrowthPercent", id);
    for (int star = 0; star <= 4; ++star) {
      // The material is looked up from star 1 on, while its count and the coins are read for star
      // 0 as well.
      if (star >= 1) Names(t, id, "StarUpgradeMaterialID", {t.GetStarUpgradeMaterialId(n, star)}, props, false);
      t.GetStarUpgradeMaterialCount(n, star);
      t.GetStarUpgradeConsumeCoin(n, star);
    }
  });
  EachRow<CharacterSkillData>([&](const CharacterSkillData& t, const std::string& id, int n) {
    if (!heroes.contains(n / 10)) Log::Fault(Where(t, id), fmt::format("skill {} of a hero without a row", n));
    t.GetBaseSkillMaxGrade(n);
    // Each grade has its own pair of columns, such as UpgradeSkill1MaterialArr and
    // UpgradeSkill1MaterialCount. Items and counts belong together by position, so the lists must
    // be equally long.
    for (int grade = 1; grade <= t.GetBaseSkillMaxGrade(n); ++grade) {
      const auto items = Ints(t, fmt::format("UpgradeSkill{}MaterialArr", grade), id);
      const auto counts = Ints(t, fmt::format("UpgradeSkill{}MaterialCount", grade), id);
      Names(t, id, "UpgradeSkillMaterialArr", items, props, false);
      if (items.size() != counts.size()) t.Fail("UpgradeSkillMaterialCount", id, "not one count for each item");
    }
  });
  EachRow<CharacterRelateMechaData>([&](const CharacterRelateMechaData& t, const std::string& id, int) {
    // A bond's id joins four fields with '*', the first being the hero and the third the mecha:
    // "3*1*2*1" ties hero 3 to mecha 2. The size is tested first, so that the fields are indexed
    // only when all four are there.
    const std::vector<std::string_view> parts = Split(id, '*');
    if (parts.size() != 4 || !heroes.contains(ParseNumber<int>(parts[0]).value_or(0)) ||
        !mechas.contains(ParseNumber<int>(parts[2]).value_or(0))) {
      Log::Fault(Where(t, id), "a bond must name a hero and a mecha that have rows");
    }
  });
  // Rows and columns both carry the names of mecha kinds, so each row needs a factor for each
  // MechaKindType. A new kind needs a column at once, or the existing rows fail.
  EachRow<MechaTypeDamageData>([](const MechaTypeDamageData& t, const std::string& id, int) {
    if (!ParseEnum<MechaKindType>(id)) t.Fail("Id", id, "not a mecha kind");
    for (MechaKindType kind : EnumValues<MechaKindType>()) t.GetPropertyToFloat(EnumName(kind), id);
  });
}

/// Every chance and range of a story level's rewards, whether or not a roll would reach it.
void StoryRewards(const UILevelData& t, const std::string& id, int n) {
  const std::vector<int> rewards = t.GetRewardPropId(n);
  const std::vector<int> chances = Ints(t, "RewardProbality", id);
  const std::vector<std::string> counts = t.GetRewardPropCount(n);
  // The loop below indexes the chances and counts by the position of the reward, so it relies on
  // Fail ending the row when the sizes differ.
  if (chances.size() != rewards.size()) t.Fail("RewardProbality", id, "not one chance for each reward");
  if (counts.size() != rewards.size()) t.Fail("RewardPropCount", id, "not one count for each reward");
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (chances[i] < 0 || chances[i] > 100) t.Fail("RewardProbality", id, "a chance is not a percent");
    const std::vector<std::string_view> range = Split(counts[i], '-');
    // "1-3" gives low 1 and high 3, and "2-2" is allowed. "3-1", a lone "3" and text that is no
    // number are refused.
    const std::optional<int> low = range.size() == 2 ? ParseNumber<int>(range[0]) : std::nullopt;
    const std::optional<int> high = range.size() == 2 ? ParseNumber<int>(range[1]) : std::nullopt;
    if (!low || !high || *low > *high || *low < 0)
      t.Fail("RewardPropCount", id, fmt::format("\"{}\" is not a range such as 1-3", counts[i]));
  }
}

void CheckLevels() {
  const std::set<int> props = PropIds();
  const UILevelData& levels = UILevelData::Instance();
  // Five difficulties of five chapters with nine levels each make 225 story levels; a short
  // chapter is reported by its own numbers.
  for (int d = 1; d <= 5; ++d) {
    for (int c = 1; c <= 5; ++c) {
      if (levels.GetLevelCount(ToInt(LevelType::Story), d, c) != 9) {
        Log::Fault("Data/CSV/UILevelData.csv", fmt::format("chapter {} at difficulty {} has not nine levels", c, d));
      }
    }
  }
  EachRow<UILevelData>([&](const UILevelData& t, const std::string& id, int n) {
    const LevelType type = IDTool::GetLevelTypeById(n);
    const auto [kind, difficulty, chapter, level] = PropertyTool::ResolveLevelID(n);
    Names(t, id, "RewardPropID", t.GetRewardPropId(n), props, true);
    Names(t, id, "MechaPlanID", {t.GetMechaPlanID(n)}, props, false);
    // Names has only shown that the item exists; this also demands that its type is a blueprint.
    if (t.GetMechaPlanID(n) / 1000 != ToInt(PropType::MechaPlan)) t.Fail("MechaPlanID", id, "not a blueprint");
    if (type == LevelType::Story) {
      StoryRewards(t, id, n);
      if (StoryChapterData::Instance().LineOf(std::to_string(chapter)) == 0)
        Log::Fault(Where(t, id), fmt::format("chapter {} has no StoryChapterData row", chapter));
    }
    // For an instance level the chapter piece of the id holds the number of the instance.
    if (type == LevelType::Transcript && InstanceData::Instance().LineOf(std::to_string(chapter)) == 0)
      Log::Fault(Where(t, id), fmt::format("instance {} has no InstanceData row", chapter));
    (void)kind;
    (void)difficulty;
    (void)level;
    t.GetMechaPlanDailyCount(n);
    t.GetMechaPlanProbility(n);
    t.GetCharacterExp(n);
    t.GetAccountExp(n);
    t.GetCostStength(n);
    t.IsShowFit(n);
    // Rolls a real award through the game's code for all levels but PVP. StoryRewards has already
    // gone through the chances and ranges that one roll may not reach.
    if (type != LevelType::PVP) t.GetAward(n);
  });
  // The first battle's award always holds the blueprint that the part guide then builds.
  constexpr int kFirstLevel = 1111;
  // Both conditions are needed: a chance of 100 percent, and a daily limit that allows at least
  // one.
  if (levels.GetMechaPlanProbility(kFirstLevel) < 100 || levels.GetMechaPlanDailyCount(kFirstLevel) < 1)
    Log::Fault(Where(levels, std::to_string(kFirstLevel)), "the first level does not always drop its blueprint");
  EachRow<LevelDialogData>([&](const LevelDialogData& t, const std::string& id, int n) {
    if (levels.LineOf(id) == 0) Log::Fault(Where(t, id), fmt::format("level {} has no UILevelData row", n));
    // The dialogue takes only "left" for the left box; "Left" would put the speaker on the right.
    const auto lines = [&](const char* column, const std::vector<std::string>& dialog) {
      for (const std::string& line : dialog) {
        // "A1&left&Hello" gives three fields. A text that itself holds '&' gives more and is
        // refused, as the line could not be split back into icon, side and text.
        const auto fields = Split(line, '&');
        if (fields.size() != 3) t.Fail(column, id, "a line is not icon&side&text");
        if (fields[1] != "left" && fields[1] != "right") t.Fail(column, id, "a side is neither left nor right");
      }
    };
    lines("LevelStartDialog", t.GetLevelStartDialog(n));
    lines("LevelEndDialog", t.GetLevelEndDialog(n));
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

/// The reward lists of the missions pair each id with a count: a count that is missing or no number would be
/// dropped without a word when the reward is paid.
void Counts(const CsvTable& t, const std::string& id, size_t rewards) {
  if (Ints(t, "RewardCountArr", id).size() != rewards) t.Fail("RewardCountArr", id, "not one count for each reward");
}

/// A multiplier that is left empty reads as 0 and wipes out the stat it scales.
void CheckMultipliers() {
  // The names double as column names in both tables below, so they must match the headers letter
  // for letter.
  static const char* const kStats[] = {"Hp",
                                       "Damage",
                                       "PhysicsInjury",
                                       "PowerInjury",
                                       "PhysicsPenetration",
                                       "PowerPenetration",
                                       "Crit",
                                       "CritResist",
                                       "CritDamage",
                                       "Hit",
                                       "Dodge",
                                       "CoolTime",
                                       "MoveSpeed",
                                       "CoinCount"};
  const LevelMonsterData& monsters = LevelMonsterData::Instance();
  for (const std::string& id : monsters.GetIDList()) {
    for (const char* column : kStats) {
      // Looks at the raw text, because a number reader could not tell an empty cell from a written
      // 0. A written 0 passes, and a cell with only spaces counts as empty.
      if (Trim(monsters.GetProperty(column, id)).empty())
        Log::Fault(Where(monsters, id), fmt::format("the multiplier {} of level {} is empty", column, id));
    }
  }
  // In a boss challenge the boss's row multiplies the player's stats of the day.
  const LevelBossData& bosses = LevelBossData::Instance();
  for (const std::string& id : bosses.GetIDList()) {
    // The thousands of the id give the level type; boss rows of other types are passed over.
    if (ParseNumber<int>(id).value_or(0) / 1000 != ToInt(LevelType::Challenge)) continue;
    // Walks the columns the boss table has, so a stat without a column there is no fault. The
    // monster loop above asks for each stat in the list.
    for (const std::string& column : bosses.Columns()) {
      if (std::ranges::find(kStats, column) != std::end(kStats) && Trim(bosses.GetProperty(column, id)).empty())
        Log::Fault(Where(bosses, id), fmt::format("the multiplier {} of challenge {} is empty", column, id));
    }
  }
}

void CheckMissionsAndVip() {
  const std::set<int> props = PropIds();
  EachRow<MissionData>([&](const MissionData& t, const std::string& id, int n) {
    if (ToInt(t.GetMissionType(n)) != n) t.Fail("MissionType", id, "a daily mission's row is its type's number");
    t.GetTargetCount(n);
    Names(t, id, "RewardIdArr", Ints(t, "RewardIdArr", id), props, true);
    Counts(t, id, Ints(t, "RewardIdArr", id).size());
  });
  EachRow<GuideMissionData>([&](const GuideMissionData& t, const std::string& id, int n) {
    t.GetGuideMissionType(n);
    t.GetTargetCount(n);
    // Read as text because two separators are nested: "1|2*3|4" holds the groups 1, 2 and 3, 4.
    // There must be as many groups as there are starting mechas.
    const std::string groups = t.GetProperty("RewardIdArr", n);
    if (Split(groups, '*').size() != std::size(kStarterMechas))
      t.Fail("RewardIdArr", id, "not one reward group for each starting mecha");
    for (std::string_view group : Split(groups, '*')) {
      std::vector<int> ids;
      for (std::string_view piece : Split(group, '|')) {
        if (const auto prop = ParseNumber<int>(piece))
          ids.push_back(*prop);
        else
          t.Fail("RewardIdArr", id, fmt::format("\"{}\" is not an item", piece));
      }
      Names(t, id, "RewardIdArr", ids, props, true);
      // Each group is held against the same RewardCountArr, so all groups of a mission must have
      // equally many items.
      Counts(t, id, ids.size());
    }
  });
  EachRow<AchievementData>([&](const AchievementData& t, const std::string& id, int n) {
    t.GetAchievementType(n);
    t.GetMapIndex(n);
    t.GetIsCumulative(n);
    t.GetTargetCount(n);
    Names(t, id, "RewardIdArr", Ints(t, "RewardIdArr", id), props, true);
    Counts(t, id, Ints(t, "RewardIdArr", id).size());
  });
  EachRow<VipData>([&](const VipData& t, const std::string& id, int n) {
    if (n != static_cast<int>(t.LineOf(id)) - 1) t.Fail("Id", id, "VIP levels run 1 to N without gaps");
    Names(t, id, "AddPropId", Ints(t, "AddPropId", id), props, true);
    Names(t, id, "GiftPropId", Ints(t, "GiftPropId", id), props, true);
    t.GetMoney(n);
    // Prices must rise strictly, so equal ones fail too. Level 1 is left out since it has no row
    // before it.
    if (n > 1 && t.GetMoney(n) <= t.GetMoney(n - 1))
      t.Fail("Money", id, "a VIP level costs no more than the one before");
    t.GetAddProp(n);
    t.GetGiftProp(n);
    t.GetAddPvpTimes(n);
    t.GetAddOnlineEarn(n);
    t.GetAddSignDouble(n);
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
  // The process id keeps bakes that run at the same time apart. The folder is emptied first, as an
  // earlier process with the same id may have left one behind.
  const Path folder = std::filesystem::temp_directory_path() / ("zenth-bake-check-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // The root has to be set before the profile is initialised, so that its files go to the
  // temporary folder and not to a player's own saves.
  FileTool::SetRootPath(folder);
  Prefs::Load(folder / "prefs.json");
  DesCode::SetDeviceIdentifier("bakecheck");
  PlayerData& player = PlayerData::Instance();
  player.Init();
  if (!FileTool::IsFileExists("PlayerData") || FileTool::IsFileExists("PlayerData.broken")) {
    Log::Fault("Data/JSON/PlayerData", "the default profile cannot be read");
  }
  // The flag is static and outlives this function, so it is switched back after the loop, before
  // the level checks use the same profile.
  PlayerData::cancelMaxVatility = true;
  for (int prop : PropIds()) {
    if (prop / 1000 == ToInt(PropType::Property) || prop / 1000 == ToInt(PropType::Discount)) continue;
    // SetPropCount adds to the count here rather than replacing it: an item at 5 must read 6
    // afterwards. An item without an entry in the profile does not change and is reported.
    const int before = player.GetPropCount(prop);
    player.SetPropCount(prop, 1);
    if (player.GetPropCount(prop) != before + 1) {
      Log::Fault("Data/JSON/PlayerData", fmt::format("item {} has no count in the default profile", prop));
    }
  }
  PlayerData::cancelMaxVatility = false;
  // Only the files go; the PlayerData instance stays in memory for the checks that follow.
  std::filesystem::remove_all(folder);
  // The balances of every profile are kept under this password: one the cipher refuses would save them as nothing.
  if (!DesCode::EncryptDES("0", GameConfigData::Instance().currencyPassWord)) {
    Log::Fault("Config/GameConfigData", "currencyPassWord needs at least 8 characters");
  }
}

const Check tables("tables", [] {
  // The level rewards ask the profile for the player's fight value, so it is loaded first.
  CheckDefaultProfile();
  CheckItems();
  CheckUnits();
  CheckLevels();
  CheckMultipliers();
  CheckMissionsAndVip();
});

}  // namespace
}  // namespace zenth::bake
