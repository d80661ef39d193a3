/*
 * Keeps a single table of actor and skill tuning and answers lookups by id from it. RefreshData
 * and Use both fill a fresh table, run Rebuild on it and swap it in last, so a lookup never meets
 * half-built indexes. Rebuild turns the text lists into numbers and stores positions in
 * actorDataList, which the getters then follow. Pointers and references handed out point into the
 * held table and end when it is replaced.
 */
#include "game/battle/actors/actor_scriptable_data.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

// Null until the first load, which is how Instance knows that it has to read the asset.
std::unique_ptr<ActorScriptableData>& Held() {
  static std::unique_ptr<ActorScriptableData> held;
  return held;
}

void MissingActor(std::string_view id) { Log::Error("没有这个 {} 键值！", id); }
void MissingSkill(std::string_view key) { Log::Error("此键值{}的技能数据不存在！", key); }

}  // namespace

ActorScriptableData& ActorScriptableData::Instance() {
  if (!Held()) RefreshData();
  return *Held();
}

void ActorScriptableData::RefreshData() {
  // The record's FIELDS name only actorDataList, so the lookups have to be built after each read.
  auto fresh = std::make_unique<ActorScriptableData>(ConfigAsset<ActorScriptableData>::Reload(kPath));
  fresh->Rebuild();
  Held() = std::move(fresh);
}

// Once this has run, Instance finds a table and does not load the asset; a later RefreshData
// replaces these records.
void ActorScriptableData::Use(std::vector<ActorConfigData> actors) {
  auto fresh = std::make_unique<ActorScriptableData>();
  fresh->actorDataList = std::move(actors);
  fresh->Rebuild();
  Held() = std::move(fresh);
}

std::vector<float> ActorScriptableData::ParseList(std::string_view text) {
  std::vector<float> values;
  // A bad piece keeps its place as 0, so the values behind it do not shift: "1.5*x*80" gives 1.5,
  // 0, 80.
  for (std::string_view piece : Split(text, '*')) values.push_back(ParseNumber<float>(Trim(piece)).value_or(0.f));
  return values;
}

// Must run again after any change to the order or size of actorDataList or a skillList, because
// the maps hold positions. When two records share an actorID, the later one takes the actor entry
// and the id list.
void ActorScriptableData::Rebuild() {
  actorDataDict.clear();
  skillDataDict.clear();
  skillIdListDict.clear();
  for (size_t a = 0; a < actorDataList.size(); ++a) {
    ActorConfigData& actor = actorDataList[a];
    actorDataDict[actor.actorID] = a;
    std::vector<int> ids;
    for (size_t s = 0; s < actor.skillList.size(); ++s) {
      SkillConfigData& skill = actor.skillList[s];
      // Parsed from the texts each time, so the 0.01 applies once however often this runs.
      if (!skill.skillDamgeString.empty()) {
        // "80*120" becomes 0.8 and 1.2 after the scaling below.
        skill.skillDamageArray = ParseList(skill.skillDamgeString);
        for (float& value : skill.skillDamageArray) value *= 0.01f;
      }
      // An empty text leaves its array untouched, so arrays filled in directly by a caller of Use
      // survive.
      if (!skill.skillTimeString.empty()) skill.skillTimesArray = ParseList(skill.skillTimeString);
      if (!skill.skillSpeedString.empty()) skill.skillSpeedsArray = ParseList(skill.skillSpeedString);
      skillDataDict[actor.actorID + std::to_string(skill.skillID)] = {a, s};
      ids.push_back(skill.skillID);
    }
    skillIdListDict[actor.actorID] = std::move(ids);
  }
}

// Gives null without logging; the public getters that call it write the error themselves.
const ActorConfigData* ActorScriptableData::FindActor(std::string_view actorid) const {
  auto found = actorDataDict.find(actorid);
  return found == actorDataDict.end() ? nullptr : &actorDataList[found->second];
}

std::string ActorScriptableData::GetActorName(int actorid) const {
  const ActorConfigData* actor = FindActor(std::to_string(actorid));
  if (!actor) {
    MissingActor(std::to_string(actorid));
    return {};
  }
  return actor->actorName;
}

const std::vector<int>* ActorScriptableData::GetActorSkillIdList(std::string_view actorid) const {
  auto found = skillIdListDict.find(actorid);
  if (found == skillIdListDict.end()) {
    MissingSkill(actorid);
    return nullptr;
  }
  return &found->second;
}

void ActorScriptableData::GetActorFollowRange(int actorid, float& followRange) const {
  // Set before the lookup, so a missing actor gives 0 and not the caller's old value.
  followRange = 0;
  if (const ActorConfigData* actor = FindActor(std::to_string(actorid))) {
    followRange = actor->followRange;
  } else {
    MissingActor(std::to_string(actorid));
  }
}

void ActorScriptableData::GetActorDodgeData(int actorid, float& dodgeTime, float& dodgeSpeed) const {
  // The same fallbacks as the defaults in ActorConfigData.
  dodgeTime = 1;
  dodgeSpeed = 2;
  if (const ActorConfigData* actor = FindActor(std::to_string(actorid))) {
    dodgeTime = actor->dodgeTime;
    dodgeSpeed = actor->dodgeSpeed;
  } else {
    MissingActor(std::to_string(actorid));
  }
}

void ActorScriptableData::GetActorAttackData(std::string_view actorid, int attackindex, float& damage, float& range,
                                             float& angle) const {
  damage = range = angle = 0;
  const ActorConfigData* actor = FindActor(actorid);
  if (!actor) {
    MissingActor(actorid);
    return;
  }
  // An index outside 1..3 leaves all three outputs at 0 and logs nothing, unlike a missing actor.
  switch (attackindex) {
    case 1:
      // Basic attack damages stay percents in the record and are scaled on each call, so 150 comes
      // out as 1.5. Skill damages are already fractions after Rebuild.
      damage = actor->attack1Damage * 0.01f, range = actor->attack1Range, angle = actor->attack1Angle;
      break;
    case 2:
      damage = actor->attack2Damage * 0.01f, range = actor->attack2Range, angle = actor->attack2Angle;
      break;
    case 3:
      damage = actor->attack3Damage * 0.01f, range = actor->attack3Range, angle = actor->attack3Angle;
      break;
    default:
      break;
  }
}

const SkillConfigData* ActorScriptableData::GetActorSkillConfigData(std::string_view actorid, int skillid) const {
  const std::string key = std::string(actorid) + std::to_string(skillid);
  auto found = skillDataDict.find(key);
  if (found == skillDataDict.end()) {
    MissingSkill(key);
    return nullptr;
  }
  return &actorDataList[found->second.first].skillList[found->second.second];
}

}  // namespace zenth
