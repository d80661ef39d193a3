#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/data/ids.h"
#include "game/data/mecha_total_property.h"
#include "game/data/profile.h"

namespace zenth {

ENUM(MechaPropertyType, GetHp = 0, GetAtk = 1, GetHitRate = 2, GetDodge = 3, GetPhysicalDefence = 4,
     GetEnergyDefence = 5, GetPhysicalPenetrate = 6, GetEnergyPenetrate = 7, GetCrit = 8, GetCritDefence = 9,
     GetCooling = 10, GetCritDamage = 11, GetAttackSpeed = 12, GetMoveSpeed = 13, GetExp = 14);
ENUM(CharacterPropertyType, GetHp = 0, GetAtk = 1, GetHitRate = 2, GetDodge = 3, GetPhysicalDefence = 4,
     GetPhysicalPenetrate = 5, GetEnergyPenetrate = 6, GetEnergyDefence = 7, GetCrit = 8, GetCritDefence = 9,
     GetCritDamage = 10, GetMoveSpeed = 11, GetExp = 12);

/// A mecha's stats from its five parts.
class MechaPropertyData {
 public:
  static MechaTotalProperty GetPartsProperty(int id, int grade, int starGrade, int mechaPartsType);
  static MechaTotalProperty GetCurLevelProperty(int id);
  static MechaTotalProperty GetMaxProperty(int id);
  /// One stat of a part at a grade and star.
  static float GetValue(MechaPropertyType type, int id, int grade, int starGrade, int mechaPartsType);
  static float GetExp(int id, int grade, int mechaPartsType);
};

/// A hero's stats from level and star.
class CharacterPropertyData {
 public:
  static MechaTotalProperty GetProperty(int id, int grade, int starGrade);
  static float GetValue(CharacterPropertyType type, int id, int grade, int starGrade);
  static float GetExp(int id, int grade);
};

/// Builds the stat records the game asks for, rolls each hit, and answers the cost and hint questions of the
/// development screens.
class DataManager {
 public:
  static DataManager& Instance();

  MechaTotalProperty GetCharacterProperty(int characterID) const;
  int GetCharacterFightValue(int characterID) const;
  MechaTotalProperty GetOtherCharacterProperty(int characterID) const;
  std::map<ChipPropertyType, int> GetChipPropertyList(int mechaID) const;
  MechaTotalProperty GetMechaProperty(int mechaID) const;
  MechaTotalProperty GetMaxGradeMechaProperty(int mechaID) const;
  MechaTotalProperty GetOtherMechaProperty(int mechaID) const;
  /// The sum over every owned mecha and hero; the stored record itself while the test switch is on.
  std::shared_ptr<MechaTotalProperty> GetTotalProperty() const;
  std::shared_ptr<MechaTotalProperty> GetMaxGradeMechaTotalProperty(int mechaID) const;
  void SaveTotalProperty() const;
  // The monster, level-multiplier and boss stat tables belong to the battle, which hands in their rows.
  /// One shared record per monster id for the level being played: its row times the level's multipliers.
  std::shared_ptr<MechaTotalProperty> GetMonsterTotalProperty(int monsterID, const MechaTotalProperty& monsterRow,
                                                              const MechaTotalProperty& levelRow);
  void ClearPropertyDict() { monsterMechaTotalPropertyDict.clear(); }
  /// The boss of the current level from its stat row; in a boss challenge the row multiplies the player's total of
  /// the day.
  MechaTotalProperty GetBossTotalProperty(const MechaTotalProperty& bossRow) const;

  float GetMechaPartsPropertyValue(int mechaID, MechaPropertyType type, int mechaPartsType, bool nextGrade,
                                   bool nextStarGrade) const;
  float GetMechaPartsPropertyValue(int mechaID, MechaPropertyType type, int mechaPartsType, int grade,
                                   int starGrade) const;
  static std::vector<MechaPropertyType> GetMechaPartsPropertyArr(int mechaPartsType);
  float GetCharacterUpgradeExpValue(int characterID, int grade, CharacterPropertyType propertyType) const;
  float GetCharacterTotalExpBetweenLevel(int characterID, int startLevel, int endLevel) const;

  /// One hit of `attacker` on `defender`, with the one random source.
  RealityProperty GetRealityProperty(const MechaTotalProperty& attacker, const MechaTotalProperty& defender,
                                     AttackType attackType, float damagePrecent) const;
  static bool JudgeProbability(float probability);
  static int GetPlayerExpByLevel(int lv);
  int GetMaxVitality() const;

  int GetSkillCost(int skillID, int mechaID, int skillItemID) const;
  int GetMaterialCount() const;
  static int GetCharacterNewSkillID(int curCharacterID, int curStarGrade) {
    return curCharacterID * 10 + curStarGrade + 1;
  }
  bool CanMecharPartUpGrade(int mechaPartsID) const;
  bool CanStarUpgrade(int mechaPartsID) const;
  bool IsSkillTip(int mechaId) const;
  int CanUnLockMecha() const;

  static std::string GetPropertyChinese(MechaPropertyType type);
  static std::string GetPropertyChinese(MechaKindType type);
  static std::string GetQualityTypeChinese(QualityType type);
  static std::string GetQualityTypeSpriteName(QualityType type);
  static std::string GetQualityTypeSpriteName(ChipQualityType type);
  static std::string GetQualityTypeSpriteNameToHaveChinese(ChipQualityType type);
  static Color GetQualityColor(ChipQualityType type);
  static Color GetQualityColor(QualityType type);

 private:
  std::map<int, std::shared_ptr<MechaTotalProperty>> monsterMechaTotalPropertyDict;
};

}  // namespace zenth
