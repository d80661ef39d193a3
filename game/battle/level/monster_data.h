#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/reflect.h"
#include "game/data/tables.h"

namespace zenth {

ENUM(MonsterType, Common = 0, Remote = 1, SelfBomb = 2, Boss = 3);

/// The monster kinds and strengths: the row id is the monster id that level content places.
class MonsterData final : public PropertyData<MonsterData> {
  CSV_TABLE_OF(MonsterData, PropertyData);
  MechaTotalProperty GetMonsterProperty(int id) const { return GetPropertyBase(std::to_string(id)); }
  std::string GetName(int id) const { return GetProperty("Name", id); }
  /// The template of the pool "ItemPool", and the key into the monster configuration asset.
  std::string GetPrefabName(int id) const { return GetProperty("PrefabName", id); }
  MonsterType GetMonsterType(int id) const { return GetEnum<MonsterType>("MonsterType", id); }
  float GetFollowRange(int id) const { return GetStrictFloat("FollowRange", id); }
  float GetAttackRange(int id) const { return GetPropertyToFloat("AttackRange", id); }
  bool GetHasBornAnimation(int id) const { return GetBool("HasBornAnimation", id); }
  int GetScore(int id) const { return GetPropertyToInt("Score", id); }
};

/// The multipliers of every monster of a level, by full level id.
class LevelMonsterData final : public PropertyData<LevelMonsterData> {
  CSV_TABLE_OF(LevelMonsterData, PropertyData);
  MechaTotalProperty GetLevelMonsterProperty(int levelId) const { return GetPropertyBase(std::to_string(levelId)); }
};

/// The enemy mecha of a level, by full level id.
class LevelBossData final : public PropertyData<LevelBossData> {
  CSV_TABLE_OF(LevelBossData, PropertyData);
  /// The stat row, with the attack speed of its own column.
  MechaTotalProperty GetBossProperty(int levelId) const;
  float GetCoolTime(int levelId) const { return GetPropertyToFloat("CoolTime", levelId); }
  float GetAttackSpeed(int levelId) const { return GetPropertyToFloat("AttackSpeed", levelId); }
  float GetMoveSpeed(int levelId) const { return GetPropertyToFloat("MoveSpeed", levelId); }
  /// Whole coins: a fraction is a content error, an empty cell none.
  int GetCoinCount(int levelId) const { return GetPropertyToInt("CoinCount", levelId); }
  int GetActorId(int levelId) const { return GetStrictInt("ActorId", levelId); }
  std::string GetActorId(std::string_view levelId) const { return GetProperty("ActorId", levelId); }
  int GetStarGrade(int levelId) const { return GetStarGrade(std::to_string(levelId)); }
  int GetStarGrade(std::string_view levelId) const { return GetStrictInt("StarGrade", levelId); }
  std::string GetSkillLockStr(int levelId) const { return GetProperty("SkillLockStr", levelId); }
  std::string GetBossName(std::string_view levelId) const { return GetProperty("ActorName", levelId); }
  float GetDodge(std::string_view levelId) const { return GetPropertyToFloat("Dodge", levelId); }
};

/// A named extra number of one monster template.
struct ExtraConfigData {
  /// For the designer only.
  std::string extraName;
  std::string extraKey;
  float extraValue = 0;
  RECORD(ExtraConfigData, FIELDS(extraName, extraKey, extraValue));
};

struct MonsterConfigData {
  /// For the designer only.
  std::string monsterName;
  std::string prefabName;
  std::vector<ExtraConfigData> extraDataList;
  RECORD(MonsterConfigData, FIELDS(monsterName, prefabName, extraDataList));
};

/// The configuration asset "Config/MonsterScriptableData": extra numbers per monster template that only some kinds
/// read ("runSpeed", "bulletSpeed", "slowDownTime").
class MonsterScriptableData {
 public:
  static constexpr const char* path = "Config/MonsterScriptableData";
  std::vector<MonsterConfigData> monsterDataList;

  /// Loads the asset when none is loaded yet.
  static MonsterScriptableData& Instance();
  /// Loads the asset again and rebuilds the lookups; a repeated key is logged and ends the building there.
  static void Init();
  /// Builds the lookups from `monsterDataList`.
  void Build();
  /// 0, with a log line, for a pair that is not stored.
  float GetExtraData(std::string_view prefabName, std::string_view extraKey) const;

  std::map<std::string, const MonsterConfigData*, std::less<>> monsterDataDict;
  std::map<std::string, float, std::less<>> extraDataDict;

  RECORD(MonsterScriptableData, FIELDS(monsterDataList));
};

}  // namespace zenth
