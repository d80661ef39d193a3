/*
 * Loads the monsters' extra numbers from XML into one shared instance and answers lookups by
 * template name and key; it also assembles a boss's stats from its level row. Instance() loads on
 * first use and Init() replaces what is loaded. Build() must follow every change of the list,
 * since GetExtraData reads only the lookups.
 */
#include "game/battle/level/monster_data.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {
std::unique_ptr<MonsterScriptableData>& Loaded() {
  static std::unique_ptr<MonsterScriptableData> loaded;
  return loaded;
}

// Template "wolf" with key "runSpeed" gives "wolf_runSpeed"; Build and GetExtraData must compose
// it alike.
std::string ComposedKey(std::string_view prefabName, std::string_view extraKey) {
  return std::string(prefabName).append("_").append(extraKey);
}
}  // namespace

MechaTotalProperty LevelBossData::GetBossProperty(int levelId) const {
  MechaTotalProperty p = GetPropertyBase(std::to_string(levelId));
  p.Cooling = GetCoolTime(levelId);
  p.AttackSpeed = GetAttackSpeed(levelId);
  p.MoveSpeed = GetMoveSpeed(levelId);
  p.CoinCount = static_cast<float>(GetCoinCount(levelId));
  return p;
}

MonsterScriptableData& MonsterScriptableData::Instance() {
  if (!Loaded()) Init();
  return *Loaded();
}

void MonsterScriptableData::Init() {
  auto fresh = std::make_unique<MonsterScriptableData>();
  ReadXml(MonsterScriptableData::StaticType(), fresh.get(), XmlElement::Load("Config/MonsterScriptableData.xml"));
  fresh->Build();
  // Only the owning pointer moves, so the entries of monsterDataDict stay valid; references from
  // an earlier Instance() call do not.
  Loaded() = std::move(fresh);
}

void MonsterScriptableData::Build() {
  monsterDataDict.clear();
  extraDataDict.clear();
  for (const MonsterConfigData& monster : monsterDataList) {
    monsterDataDict.emplace(monster.prefabName, &monster);
    for (const ExtraConfigData& extra : monster.extraDataList) {
      std::string key = ComposedKey(monster.prefabName, extra.extraKey);
      if (extraDataDict.contains(key)) {
        Log::Error("{}重复", key);
        return;
      }
      extraDataDict.emplace(std::move(key), extra.extraValue);
    }
  }
}

float MonsterScriptableData::GetExtraData(std::string_view prefabName, std::string_view extraKey) const {
  const std::string key = ComposedKey(prefabName, extraKey);
  if (auto found = extraDataDict.find(key); found != extraDataDict.end()) return found->second;
  Log::Error("{}不存在！", key);
  return 0;
}

}  // namespace zenth
