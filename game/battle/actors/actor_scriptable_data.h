#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/reflect.h"

namespace zenth {

/// The battle tuning of one skill. Damages are percents in the text and fractions in the array.
struct SkillConfigData {
  int skillID = 0;
  std::string skillName;
  float skillGradeDamageDelta = 0.01f;
  int skillPriority = 0;
  float releaseRange = 0;
  float skillRange = 0;
  float skillAngle = 0;
  float skillCdTime = 0;
  /// Seconds a skill object lives; -1 when the object ends itself.
  float skillRecycleTime = -1;
  float skillDizzyTime = 1;
  float skillSlowDownTime = 1;
  std::string skillDamgeString;
  std::string skillTimeString;
  std::string skillSpeedString;
  bool isCanRotateActor = false;
  bool isCanMoveActor = false;
  bool isCanBeControl = true;
  std::vector<float> skillDamageArray;
  std::vector<float> skillTimesArray;
  std::vector<float> skillSpeedsArray;

  RECORD(SkillConfigData,
         FIELDS(skillID, skillName, skillGradeDamageDelta, skillPriority, releaseRange, skillRange, skillAngle,
                skillCdTime, skillRecycleTime, skillDizzyTime, skillSlowDownTime, skillDamgeString, skillTimeString,
                skillSpeedString, isCanRotateActor, isCanMoveActor, isCanBeControl));
};

/// The battle tuning of one mecha: follow range, roll, the three basic attacks and its skills in slot order.
struct ActorConfigData {
  std::string actorID;
  std::string actorName;
  float followRange = 0.37f;
  float dodgeTime = 1;
  float dodgeSpeed = 2;
  float attack1Damage = 100, attack1Range = 0.5f, attack1Angle = 55;
  float attack2Damage = 150, attack2Range = 0.5f, attack2Angle = 55;
  float attack3Damage = 200, attack3Range = 0.5f, attack3Angle = 55;
  std::vector<SkillConfigData> skillList;

  RECORD(ActorConfigData,
         FIELDS(actorID, actorName, followRange, dodgeTime, dodgeSpeed, attack1Damage, attack1Range, attack1Angle,
                attack2Damage, attack2Range, attack2Angle, attack3Damage, attack3Range, attack3Angle, skillList));
};

/// The asset "Config/ActorScriptableData" and its lookups by actor id and by actor id + skill id ("1" and 11 give
/// "111"). Missing keys go to the error log and give empty answers.
class ActorScriptableData {
 public:
  static constexpr std::string_view kPath = "Config/ActorScriptableData";

  /// Loads the asset on first use.
  static ActorScriptableData& Instance();
  /// Reads the asset again and rebuilds the lookups.
  static void RefreshData();
  /// Uses these records instead of the asset; for tests.
  static void Use(std::vector<ActorConfigData> actors);

  std::vector<ActorConfigData> actorDataList;

  std::string GetActorName(int actorid) const;
  /// None, with the error log, for a missing id.
  const std::vector<int>* GetActorSkillIdList(std::string_view actorid) const;
  void GetActorFollowRange(int actorid, float& followRange) const;
  void GetActorDodgeData(int actorid, float& dodgeTime, float& dodgeSpeed) const;
  void GetActorAttackData(std::string_view actorid, int attackindex, float& damage, float& range, float& angle) const;
  /// None, with the error log, for a missing key.
  const SkillConfigData* GetActorSkillConfigData(std::string_view actorid, int skillid) const;

  /// "1.5*80" as numbers; an unreadable element is 0.
  static std::vector<float> ParseList(std::string_view text);

  RECORD(ActorScriptableData, FIELDS(actorDataList));

 private:
  void Rebuild();
  const ActorConfigData* FindActor(std::string_view actorid) const;

  std::map<std::string, size_t, std::less<>> actorDataDict;
  std::map<std::string, std::pair<size_t, size_t>, std::less<>> skillDataDict;
  std::map<std::string, std::vector<int>, std::less<>> skillIdListDict;
};

}  // namespace zenth
