/*
 * Turns cells of the CSV files into typed values: a getter hands a column name and a row id to the
 * readers inherited from ICSVData and gets back text, a number, an enum value or a list. Each
 * final table passes itself to its base as the template argument, and the tables of fighting
 * values go through PropertyData, which shares their column reads. Those tables use composite text
 * keys, so a caller builds the key with the table's GetId and then passes it to the getters. Some
 * lookups also depend on the player's profile, such as the current chapter, a saved skill grade or
 * the VIP level. LevelData alone declares an index of its own, which has to be rebuilt whenever
 * its rows are reloaded.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/csv_data.h"
#include "game/data/ids.h"
#include "game/data/mecha_total_property.h"
#include "game/data/profile.h"

// The configuration tables: one class per file "Data/CSV/<Class>.csv", with a getter per column that the game reads.

namespace zenth {

/// The base of the tables whose rows are the fifteen fighting values.
template <class T>
class PropertyData : public ICSVData<T> {
 public:
  // Fills the whole record from one row, with fourteen separate column lookups for fifteen fields.
  // A caller that needs a single value can use the getters below and avoid the other thirteen
  // reads.
  MechaTotalProperty GetPropertyBase(std::string_view id) const {
    MechaTotalProperty p;
    // The explicit this-> is required: the readers live in a base that depends on T, and an
    // unqualified name would not be looked up there when the template is parsed.
    p.Hp = this->GetPropertyToFloat("Hp", id);
    p.Atk = this->GetPropertyToFloat("Damage", id);
    // The file's column names differ from the field names from here on, for example PhysicsInjury
    // feeds PhysicalDefence and PowerInjury feeds EnergyDefence. The literals are plain strings,
    // so the compiler does not notice when one no longer matches the file.
    p.PhysicalDefence = this->GetPropertyToFloat("PhysicsInjury", id);
    p.EnergyDefence = this->GetPropertyToFloat("PowerInjury", id);
    p.PhysicalPenetrate = this->GetPropertyToFloat("PhysicsPenetration", id);
    p.EnergyPenetrate = this->GetPropertyToFloat("PowerPenetration", id);
    p.Crit = this->GetPropertyToFloat("Crit", id);
    p.CritDefence = this->GetPropertyToFloat("CritResist", id);
    p.CritDamage = this->GetPropertyToFloat("CritDamage", id);
    p.HitRate = this->GetPropertyToFloat("Hit", id);
    p.Dodge = this->GetPropertyToFloat("Dodge", id);
    p.Cooling = this->GetPropertyToFloat("CoolTime", id);
    // AttackSpeed has no column read of its own and mirrors the cooldown, so a CoolTime of 1.5
    // puts 1.5 in both fields. The line must stay after the read of CoolTime, or it would copy a
    // value not yet loaded.
    p.AttackSpeed = p.Cooling;
    p.MoveSpeed = this->GetPropertyToFloat("MoveSpeed", id);
    p.CoinCount = this->GetPropertyToFloat("CoinCount", id);
    return p;
  }
  // These single-value getters name the same columns as GetPropertyBase, so a renamed column has
  // to be changed in both places. CoolTime has one getter, although it fills two fields of the
  // record.
  float GetHp(std::string_view id) const { return this->GetPropertyToFloat("Hp", id); }
  float GetAtk(std::string_view id) const { return this->GetPropertyToFloat("Damage", id); }
  float GetPhysicalDefence(std::string_view id) const { return this->GetPropertyToFloat("PhysicsInjury", id); }
  float GetEnergyDefence(std::string_view id) const { return this->GetPropertyToFloat("PowerInjury", id); }
  float GetPhysicalPenetrate(std::string_view id) const { return this->GetPropertyToFloat("PhysicsPenetration", id); }
  float GetEnergyPenetrate(std::string_view id) const { return this->GetPropertyToFloat("PowerPenetration", id); }
  float GetCrit(std::string_view id) const { return this->GetPropertyToFloat("Crit", id); }
  float GetCritDefence(std::string_view id) const { return this->GetPropertyToFloat("CritResist", id); }
  float GetCritDamage(std::string_view id) const { return this->GetPropertyToFloat("CritDamage", id); }
  float GetHitRate(std::string_view id) const { return this->GetPropertyToFloat("Hit", id); }
  float GetDodge(std::string_view id) const { return this->GetPropertyToFloat("Dodge", id); }
  float GetCoolTime(std::string_view id) const { return this->GetPropertyToFloat("CoolTime", id); }
  float GetMoveSpeed(std::string_view id) const { return this->GetPropertyToFloat("MoveSpeed", id); }
  float GetCoinCount(std::string_view id) const { return this->GetPropertyToFloat("CoinCount", id); }
  // Exp is not part of the record that GetPropertyBase returns; this getter is the way to read it.
  float GetExp(std::string_view id) const { return this->GetPropertyToFloat("Exp", id); }

 protected:
  using ICSVData<T>::ICSVData;
};

class MechaPartLevelData final : public PropertyData<MechaPartLevelData> {
  // CSV_TABLE_OF is given the direct base as well as the class, because this table reaches
  // ICSVData through PropertyData. Tables that derive from ICSVData directly and need no extra
  // setup use CSV_TABLE.
  CSV_TABLE_OF(MechaPartLevelData, PropertyData);
  // Packs mecha and part type into one number before the level: mecha 12, type 3, level 5 gives 12
  // * 10 + 3 = 123 and the key "123*5". The type must stay within 0 to 9, since mecha 12 with type
  // 13 would give 133, the same as mecha 13 with type 3.
  static std::string GetId(int mechaId, int type, int lv) { return fmt::format("{}*{}", type + mechaId * 10, lv); }
};
// Its keys have the same shape as those of MechaPartLevelData: "123*5" means level 5 there and
// star 5 here. The text does not show which table it belongs to, so take the key from the GetId of
// the class being queried.
class MechaPartStarData final : public PropertyData<MechaPartStarData> {
  CSV_TABLE_OF(MechaPartStarData, PropertyData);
  static std::string GetId(int mechaId, int type, int star) { return fmt::format("{}*{}", type + mechaId * 10, star); }
};
class CharacterLevelData final : public PropertyData<CharacterLevelData> {
  CSV_TABLE_OF(CharacterLevelData, PropertyData);
  // Character 7 at level 20 gives "7*20". The separator keeps the numbers apart; without it,
  // character 7 at level 20 and character 72 at level 0 would both read "720".
  static std::string GetId(int characterId, int lv) { return fmt::format("{}*{}", characterId, lv); }
};
class CharacterStarData final : public PropertyData<CharacterStarData> {
  CSV_TABLE_OF(CharacterStarData, PropertyData);
  // Same form as the level key, with the star in second place: character 7 at star 3 gives "7*3".
  static std::string GetId(int characterId, int star) { return fmt::format("{}*{}", characterId, star); }
};
class CharacterRelateMechaData final : public PropertyData<CharacterRelateMechaData> {
  CSV_TABLE_OF(CharacterRelateMechaData, PropertyData);
  // The key holds both pairs, character first: character 7 at star 3 with mecha 12 at star 4 gives
  // "7*3*12*4". All four parameters are int, so swapped arguments still compile and simply name
  // another row.
  static std::string GetId(int characterId, int characterStar, int mechaId, int mechaStar) {
    return fmt::format("{}*{}*{}*{}", characterId, characterStar, mechaId, mechaStar);
  }
  // Tests whether this exact combination has a row, counting a line number of 0 or below as none.
  // It lets a caller find out whether a pairing gives a bonus before it reads the values.
  bool CheckRelate(std::string_view id) const { return LineOf(id) > 0; }
};

class PropData final : public ICSVData<PropData> {
  CSV_TABLE(PropData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetPropQualityType(int id) const { return GetProperty("PropQualityType", id); }
  std::string GetPropType(int id) const { return GetProperty("PropType", id); }
  int GetMapIndex(int id) const { return GetStrictInt("MapIndex", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  std::string GetPropDesc(int id) const { return GetProperty("PropDesc", id); }
  // The id is converted to text to match the string form of the reader. The temporary string lives
  // until the end of the full expression, so a view of it stays valid for the whole call.
  float GetEffectValuePercent(int id) const { return GetStrictFloat("EffectValuePercent", std::to_string(id)); }
  int GetSellPrice(int id) const { return GetStrictInt("SellPrice", id); }
  std::string GetItemPrefabName(int id) const { return GetProperty("ItemPrefabName", id); }
  std::string GetEvent(int id) const { return GetProperty("Event", id); }
  /// The kinds of one ticket type: ids that start with the type digit, "0" and the ticket type.
  int GetPropIDListCount(PropType propType, TicketType ticketType) const;
};

class ExpCoreData final : public ICSVData<ExpCoreData> {
  CSV_TABLE(ExpCoreData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetAddExpValue(int id) const { return GetStrictInt("AddExpValue", id); }
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
  std::string GetQualityType(int id) const { return GetProperty("QualityType", id); }
};

class MechaData final : public ICSVData<MechaData> {
  CSV_TABLE(MechaData);
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetMechaDesc(int id) const { return GetProperty("MechaDesc", id); }
  std::string GetMechaProperty(int id) const { return GetProperty("MechaProperty", id); }
  // Reads the same MechaProperty column as GetMechaProperty but converts the cell to an enum
  // value, so the text in the file has to fit MechaKindType.
  MechaKindType GetMechaKindType(int id) const { return GetEnum<MechaKindType>("MechaProperty", id); }
  QualityType GetQualityType(int id) const { return GetEnum<QualityType>("QualityType", id); }
  std::string GetMechaPrefabName(int id) const { return GetProperty("MechaPrefabName", id); }
  /// By the row id as the boss tables write it.
  std::string GetMechaPrefabName(std::string_view id) const { return GetProperty("MechaPrefabName", id); }
  float GetBaseCritDamage(int id) const { return GetPropertyToFloat("BaseCritDamage", id); }
  float GetBaseCoolTime(int id) const { return GetPropertyToFloat("BaseCoolTime", id); }
  float GetBaseAttackSpeed(int id) const { return GetPropertyToFloat("BaseAttackSpeed", id); }
  float GetBaseMoveSpeed(int id) const { return GetPropertyToFloat("BaseMoveSpeed", id); }
  std::string GetMechaMaterialType(int id) const { return GetProperty("MechaMaterialType", id); }
};

class MechaPartsData final : public ICSVData<MechaPartsData> {
  CSV_TABLE(MechaPartsData);
  /// Blueprints from `starGrade` to the next star; star 0 builds the part. 0 above star 4.
  int GetStarUpgradeNeedPropCount(int id, int starGrade) const;
  int GetMaxGrade(int id) const { return GetPropertyToInt("MaxGrade", id); }
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetMechaDesc(int id) const { return GetProperty("MechaDesc", id); }
  std::string GetMechaPlanIconName(int id) const { return GetProperty("MechaPlanIconName", id); }
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
  std::string GetUnEquipIconName(int id) const { return GetProperty("UnEquipUIIconName", id); }
  // Returns an optional, so the caller has to handle the case without a list before using the
  // elements. The list getters of UILevelData turn that case into an empty vector instead.
  std::optional<std::vector<int>> GetUpgradeNeedPropCountArr(int id) const {
    return GetIntList("UpgradeNeedPropCountArr", id);
  }
  std::string GetType(int id) const { return GetProperty("Type", id); }
  // Gives the cell as text, whereas MechaData::GetQualityType converts its column of the same name
  // to an enum. The two results cannot be compared directly.
  std::string GetQualityType(int id) const { return GetProperty("QualityType", id); }
  // Says which blueprint the star steps use, while GetStarUpgradeNeedPropCount says how many a
  // step takes.
  int GetStarUpgradeMechaPlanID(int id) const { return GetStrictInt("StarUpgradeMechaPlanID", id); }
  /// The coin cost of the part's next grade: one price per band of ten grades, times the grade.
  int GetGradeUpgradeConsumeCoin(int id) const;
  // Integer division drops the last digit: grades 0 to 9 give band 0, grade 37 gives 3 and grade
  // 40 starts band 4. It needs no row, so it is static and can be called without the table.
  static int GetGradeLevel(int grade) { return grade / 10; }
  /// Blueprints that the mecha named by a blueprint id needs for its next star.
  int GetCurNeedMechaPlanCount(int propID) const;
};

class MechaUpgradeMaterialData final : public ICSVData<MechaUpgradeMaterialData> {
  CSV_TABLE(MechaUpgradeMaterialData);
  int GetBaseExpValue(int id) const { return GetStrictInt("BaseExpValue", id); }
  // The column is named MechaKindType, but the cell is returned as text and not as the enum of
  // that name.
  std::string GetMaterialType(int id) const { return GetProperty("MechaKindType", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  std::string GetName(int id) const { return GetProperty("Name", id); }
};

class MechaSkillData final : public ICSVData<MechaSkillData> {
  CSV_TABLE(MechaSkillData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetSkillName(int id) const { return GetProperty("SkillName", id); }
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
  std::string GetSkillDesc(int id) const { return GetProperty("SkillDesc", id); }
  std::string GetSkillType(int id) const { return GetProperty("Type", id); }
  int GetBaseSkillConsumeCoinCount(int id) const { return GetPropertyToInt("BaseSkillConsumeCoinCount", id); }
  // The figure is passed on without any scaling here, so the caller has to apply it in the unit
  // the file uses.
  float GetSkillConsumeCoinGrowthPrecent(int id) const {
    return GetPropertyToFloat("SkillConsumeCoinGrowthPrecent", id);
  }
  int GetMechaSkillMaxGrade(int id) const { return GetPropertyToInt("SkillMaxGrade", id); }
  std::string GetSkillDamageDesc(int id) const { return GetProperty("SkillDamageDesc", id); }
};

// A matrix of mecha kinds: the row ids and the column headers are both enumerator names. A new
// MechaKindType value therefore needs a row and a column in the file.
class MechaTypeDamageData final : public ICSVData<MechaTypeDamageData> {
  CSV_TABLE(MechaTypeDamageData);
  // The first kind selects the row and the second the column, so the arguments appear in reverse
  // order in the call below. Swapping them reads the mirrored cell, which may hold a different
  // value.
  float GetDamageAddition(MechaKindType one, MechaKindType two) const {
    return GetPropertyToFloat(EnumName(two), EnumName(one));
  }
  // Takes mecha ids, unlike GetDamageAddition, which takes kinds.
  bool IsDamageAdd(int oneMechaId, int twoMechaId) const;
};

class CharacterData final : public ICSVData<CharacterData> {
  CSV_TABLE(CharacterData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  // Keyed by text, while the other getters of this table take the number; a caller with an int id
  // has to convert it first.
  std::string GetModelPrefabName(std::string_view id) const { return GetProperty("ModelPrefabName", id); }
  int GetBaseStarGrade(int id) const { return GetStrictInt("StarGrade", id); }
  int GetMaxStarGrade(int id) const { return GetStrictInt("MaxStarGrade", id); }
  int GetBaseGrade(int id) const { return GetStrictInt("Grade", id); }
  int GetMaxGrade(int id) const { return GetStrictInt("MaxGrade", id); }
  float GetBaseUpgradeExp(int id) const { return GetStrictFloat("BaseUpgradeExp", id); }
  float GetUpgradeExpGrowthPercent(int id) const { return GetStrictFloat("UpgradeExpGrowthPercent", id); }
  int GetCharacterUnLockPrice(int id) const { return GetPropertyToInt("UnLockPrice", id); }
};

class CharacterUpgradeData final : public ICSVData<CharacterUpgradeData> {
  CSV_TABLE(CharacterUpgradeData);
  /// The material that takes a hero from star 1..4 to the next; 0 for other stars.
  int GetStarUpgradeMaterialId(int id, int starGrade) const;
  /// Star s reads the step numbered s + 1; 0 outside stars 0..4.
  int GetStarUpgradeMaterialCount(int id, int starGrade) const;
  int GetStarUpgradeConsumeCoin(int id, int starGrade) const;
};

class CharacterSkillData final : public ICSVData<CharacterSkillData> {
  CSV_TABLE(CharacterSkillData);
  std::string GetSkillIcon(int id) const { return GetProperty("SkillIcon", id); }
  std::string GetSkillName(int id) const { return GetProperty("SkillName", id); }
  std::string GetSkillType(int id) const { return GetProperty("SkillType", id); }
  std::string GetSkillDesc(int id) const { return GetProperty("SkillDesc", id); }
  int GetBaseSkillMaxGrade(int id) const { return GetStrictInt("BaseSkillMaxGrade", id); }
  /// The materials that take the skill from its saved grade to the next.
  std::optional<std::vector<int>> GetUpgradeSkillMaterialArr(int skillID) const;
  // Takes only the skill id, so a caller cannot ask for a grade of its own choosing. As with the
  // material list, the optional has to be checked before use.
  std::optional<std::vector<int>> GetUpgradeSkillMaterialCount(int skillID) const;
};

class AINameData final : public ICSVData<AINameData> {
  CSV_TABLE(AINameData);
  std::string GetCNName(int id) const { return GetProperty("cn", id); }
  std::string GetENName(int id) const { return GetProperty("es", id); }
  std::string GetRandomNickName() const;
  /// A name not in the list where 30 draws find one; else the last drawn.
  std::string GetRandomName(const std::vector<std::string>& nameList) const;
};

class PlayerIconData final : public ICSVData<PlayerIconData> {
  CSV_TABLE(PlayerIconData);
  /// Row 1 for an id outside the table.
  std::string GetUIIconName(int id) const;
};

class ChipData final : public ICSVData<ChipData> {
  CSV_TABLE(ChipData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  ChipPropertyType GetAttributeType(int id) const { return GetEnum<ChipPropertyType>("AttributeType", id); }
  ChipQualityType GetQualityType(int id) const { return GetEnum<ChipQualityType>("QualityType", id); }
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
  float GetBaseAttrVal(int id) const { return GetStrictFloat("BaseAttrVal", id); }
  float GetAddAttrVal(int id) const { return GetStrictFloat("AddAttrVal", id); }
  // Returns a whole number although BaseAttrVal and AddAttrVal are read as floats, so a fractional
  // part does not reach the caller.
  int GetCurAttrVal(int id, int level) const;
};

class ChipExpData final : public ICSVData<ChipExpData> {
  CSV_TABLE(ChipExpData);
  // A compile-time constant of the class and not a value from the file, so adding levels to the
  // table does not raise it.
  static constexpr int maxLevel = 9;
  int GetOfferExp(int level, ChipQualityType qualityType) const;
  int GetLevle(int exp, ChipQualityType qualityType) const;
  // Quality comes first and level second, the reverse of GetOfferExp.
  int GetUpgradeNeedExp(ChipQualityType chipQualityType, int chipLevel) const;
};

class ChipExploreData final : public ICSVData<ChipExploreData> {
  CSV_TABLE(ChipExploreData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  // The total comes back through the reference beside the returned list, so the caller has to pass
  // an int variable of its own and not a literal.
  std::vector<int> GetWeightList(int& totalWeight) const;
  std::vector<ChipQualityType> GetProductTypeList(int id) const;
  std::vector<int> GetProductWightList(int id, int& totalWight) const;
  int GetCostCoin(int id) const { return GetStrictInt("CostCoin", id); }
  int GetCostJewel(int id) const { return GetStrictInt("CostJewel", id); }
};

class UILevelData final : public ICSVData<UILevelData> {
  CSV_TABLE(UILevelData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetIconName(int id) const { return GetProperty("LevelIcon", id); }
  /// Empty for a level without rewards.
  std::vector<int> GetRewardPropId(int id) const { return GetIntList("RewardPropID", id).value_or(std::vector<int>{}); }
  // The counts stay text while the ids are ints, so the caller has to interpret each entry before
  // calculating with it.
  std::vector<std::string> GetRewardPropCount(int id) const {
    return GetTextList("RewardPropCount", id).value_or(std::vector<std::string>{});
  }
  int GetMechaPlanDailyCount(int id) const { return GetStrictInt("MechaPlanDailyCount", id); }
  int GetMechaPlanID(int id) const { return GetStrictInt("MechaPlanID", id); }
  int GetMechaPlanProbility(int id) const { return GetStrictInt("MechaPlanProbility", id); }
  int GetCharacterExp(int id) const { return GetStrictInt("PlayerExp", id); }
  int GetAccountExp(int id) const { return GetStrictInt("AccountExp", id); }
  int GetCostStength(int id) const { return GetStrictInt("CostStength", id); }
  int GetBaseChallengeTime(int id) const { return GetPropertyToInt("BaseChallengeTime", id); }
  // Only a cell value of exactly 1 allows a revival; 0, 2 or a negative number all give false.
  bool IsCanReborn(int id) const { return GetPropertyToInt("IsCanReborn", id) == 1; }
  int GetRebornGem(int id) const { return GetPropertyToInt("RebornGem", id); }
  bool IsShowFit(int id) const { return GetBool("IsShowFit", id); }

  /// The levels of the profile's current chapter, difficulty and type.
  int GetLevelCount() const;
  // Counts for the values passed in, where the overload above takes them from the profile. All
  // three parameters are int, so a wrong order compiles and quietly counts something else.
  int GetLevelCount(int levelType, int difficulty, int chapterID) const;
  /// The rewards of one win, rolled. Empty for a level without rewards.
  std::vector<PropItemParam> GetAward(int levelId) const;
  // An empty optional means that this call yields no blueprint, so test it before reading the
  // item.
  std::optional<PropItemParam> GetMechaPlane(int levelId) const;

 private:
  std::vector<PropItemParam> GetChapterAward(int levelId) const;
  std::vector<PropItemParam> GetTranscriptAward(int levelId, bool wholeCounts) const;
};

// Declares its constructors and name by hand instead of using CSV_TABLE, because loading also has
// to build the map from level id to row. The column getters take a row, so a caller that holds a
// level id calls GetId first and passes its result on.
class LevelData final : public ICSVData<LevelData> {
 public:
  static constexpr const char* kName = "LevelData";
  LevelData();
  int GetLevelId(int row) const { return GetStrictInt("LevelId", row); }
  std::string GetLevelNote(int row) const { return GetProperty("LevelNote", row); }
  std::string GetLevelContent(int row) const { return GetProperty("LevelContent", row); }
  LevelSceneType GetSceneType(int row) const { return GetEnum<LevelSceneType>("LevelType", row); }
  /// The row of a level id; an error when it has none.
  int GetId(int levelId) const;
  /// Reads the file again and indexes its rows anew, so that `GetId` answers for the rows now loaded.
  void RefreshData() {
    // The qualified name calls the base version; a plain RefreshData() here would call this method
    // again without end. It has to run before Index, which would otherwise map the old rows.
    ICSVData::RefreshData();
    Index();
  }

 private:
  // The base needs this friendship to reach the private constructor below.
  friend class ICSVData<LevelData>;
  // Only forwards the tag to the base and leaves the map empty, so GetId finds no level on such an
  // object until Index has run, for example through RefreshData.
  explicit LevelData(Unloaded u) : ICSVData(u) {}
  void Index();
  // Maps a level id to its row. It mirrors the loaded data, so whatever changes the rows has to be
  // followed by Index.
  std::unordered_map<int, int> rows;
};

/// The layouts of levels kept for tools; nothing in the game loads it.
class LocalLevelData final : public ICSVData<LocalLevelData> {
  // Unlike LevelData, this table keeps no map from level id, so its getters need the row id
  // itself.
  CSV_TABLE(LocalLevelData);
  int GetLevelId(int id) const { return GetStrictInt("LevelId", id); }
  std::string GetLevelNote(int id) const { return GetProperty("LevelNote", id); }
  std::string GetLevelContent(int id) const { return GetProperty("LevelContent", id); }
};

class LevelDialogData final : public ICSVData<LevelDialogData> {
  CSV_TABLE(LevelDialogData);
  // A missing list becomes an empty vector, so callers can loop without a check but cannot tell a
  // level without dialog from one that has no list at all.
  std::vector<std::string> GetLevelStartDialog(std::string_view levelid) const {
    return GetTextList("LevelStartDialog", levelid).value_or(std::vector<std::string>{});
  }
  std::vector<std::string> GetLevelStartDialog(int levelid) const {
    // Forwards to the text overload, so both forms read the same cell. The temporary id string
    // outlives the call, and the result holds its own strings.
    return GetLevelStartDialog(std::to_string(levelid));
  }
  std::vector<std::string> GetLevelEndDialog(std::string_view levelid) const {
    return GetTextList("LevelEndDialog", levelid).value_or(std::vector<std::string>{});
  }
  std::vector<std::string> GetLevelEndDialog(int levelid) const { return GetLevelEndDialog(std::to_string(levelid)); }
  std::string GetNote(int levelid) const { return GetProperty("Note", levelid); }
};

class ChallengeLevelData final : public ICSVData<ChallengeLevelData> {
  CSV_TABLE(ChallengeLevelData);
  std::string GetBossName(std::string_view id) const { return GetProperty("BossName", id); }
  // The boss id stays text, the form that MechaData::GetMechaPrefabName also accepts.
  std::string GetLevelBossId(std::string_view id) const { return GetProperty("LevelBossId", id); }
  std::string GetSpriteName(std::string_view id) const { return GetProperty("SpriteName", id); }
  std::string GetBossGrade(std::string_view id) const { return GetProperty("BossGrade", id); }
  // The lists of this table are keyed by a number, while its single cells above are keyed by text.
  std::vector<int> GetCommendMechaIdList(int id) const {
    return GetIntList("CommendMecha", id).value_or(std::vector<int>{});
  }
  std::vector<int> GetCommendPropIdList(int id) const {
    return GetIntList("CommendRewardProp", id).value_or(std::vector<int>{});
  }
};

class InstanceData final : public ICSVData<InstanceData> {
  CSV_TABLE(InstanceData);
  std::string GetName(int id) const { return GetProperty("InstanceName", id); }
  std::string GetSpriteName(int id) const { return GetProperty("SpriteName", id); }
};

class StoryChapterData final : public ICSVData<StoryChapterData> {
  CSV_TABLE(StoryChapterData);
  std::string GetName(int id) const { return GetProperty("ChapterName", id); }
  std::string GetSpriteName(int id) const { return GetProperty("SpriteName", id); }
};

class VipData final : public ICSVData<VipData> {
  CSV_TABLE(VipData);
  // The top level follows the loaded table and not a constant, which relies on the levels being
  // numbered from 1 without gaps.
  int GetMaxVipLevel() const { return GetDataRow(); }
  // Tests for equality, so a level above the top one also gives false.
  bool IsMaxVipLevel(int lv) const { return lv == GetMaxVipLevel(); }
  int GetVipLevelByMoney(float money) const;
  float GetVipProgress(float money) const;
  /// The extra daily entries of instance chapter 1, 2 or 3 at the player's VIP level.
  int GetAddTranscriptTime(int chapterID) const;

  std::string GetVipLevel(int id) const { return GetProperty("VipLevel", id); }
  std::string GetVipDesc(int id) const { return GetProperty("VipDesc", id); }
  int GetMoney(int id) const { return GetStrictInt("Money", id); }
  // Ids and counts sit in two separate columns, which Pairs joins into items.
  std::vector<PropItemParam> GetAddProp(int id) const { return Pairs("AddPropId", "AddPropCount", id); }
  std::string GetAddName(int id) const { return GetProperty("AddName", id); }
  std::string GetAddDesc(int id) const { return GetProperty("AddDesc", id); }
  std::vector<PropItemParam> GetGiftProp(int id) const { return Pairs("GiftPropId", "GiftPropCount", id); }
  std::string GetGiftName(int id) const { return GetProperty("GiftName", id); }
  std::string GetGiftDesc(int id) const { return GetProperty("GiftDesc", id); }
  float GetGiftDiscount(int id) const { return GetStrictFloat("GiftDiscount", id); }
  int GetGiftCost(int id) const { return GetStrictInt("GiftCost", id); }
  // This getter and the next two take a VIP level and read one column each, whereas
  // GetAddTranscriptTime takes a chapter and uses the player's own level.
  int GetAddTranscriptCoinTimes(int id) const { return GetStrictInt("AddTranscriptCoinTimes", id); }
  int GetAddTranscriptCharTimes(int id) const { return GetStrictInt("AddTranscriptCharTimes", id); }
  int GetAddTranscriptMechaTimes(int id) const { return GetStrictInt("AddTranscriptMechaTimes", id); }
  /// 0 at VIP level 0, without reading the table.
  int GetAddStrengh(int id) const { return id == 0 ? 0 : GetStrictInt("AddStrengh", id); }
  // Level 0 is answered before the lookup here and in the two neighbouring getters for coins and
  // daily strength, so a player without a VIP level gets no bonus and needs no row.
  float GetAddLevelExp(int id) const { return id == 0 ? 0 : GetStrictFloat("AddLevelExp", id); }
  float GetAddLevelCoin(int id) const { return id == 0 ? 0 : GetStrictFloat("AddLevelCoin", id); }
  int GetAddDailyStrenRe(int id) const { return id == 0 ? 0 : GetStrictInt("AddDailyStrenRe", id); }
  /// Row 1 for any level of 0 or below.
  int GetAddDailCoinExchange(int id) const { return GetStrictInt("AddDailCoinExchange", id <= 0 ? 1 : id); }
  int GetAddPvpTimes(int id) const { return GetStrictInt("AddPvpTimes", id); }
  float GetAddOnlineEarn(int id) const { return GetStrictFloat("AddOnlineEarn", id); }
  float GetAddSignDouble(int id) const { return GetStrictFloat("AddSignDouble", id); }
  bool GetAutoFight(int id) const { return GetBool("AutoFight", id); }
  bool GetLevelFight(int id) const { return GetBool("LevelFight", id); }

 private:
  // Both column names are string views, with ids first, so the compiler does not catch a swapped
  // pair.
  std::vector<PropItemParam> Pairs(std::string_view ids, std::string_view counts, int id) const;
};

/// The text of a reward list "1001*500|1002*20"; parsing stops at the first malformed pair, with an error logged.
std::vector<PropItemParam> String2PropItemList(std::string_view configureStr);

}  // namespace zenth
