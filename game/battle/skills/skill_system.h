#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/skills/skill_trigger.h"

namespace zenth {
namespace SkillCore {

/// One parsed skill: its triggers in script order. A unit is either pooled or running for one actor.
class SkillUnit {
 public:
  explicit SkillUnit(int skillID) : m_SkillID(skillID) {}
  /// The same id and a clone of each trigger.
  SkillUnit(const SkillUnit& other);
  SkillUnit& operator=(const SkillUnit&) = delete;

  bool m_IsUsed = false;
  int m_SkillID = -1;
  float m_SkillBeginTime = 0;
  int m_ExecutedCount = 0;
  std::vector<std::unique_ptr<ISkillTrigger>> m_SkillTriggers;

  void Begin(float skillBeginTime);
  void Reset();
  /// Fires every trigger that is due; true when the last has fired: the owner then gives the unit back to the pool.
  bool UpdateTriggers(float time, SkillTriggerBaseParam& data);
  bool CheckEnd();
  /// Marks the unit unused; its owner hands it back with `SkillSystem::RecycleSkillUnit`.
  void End();
  /// Counts the triggers whose type name is `typeName` (the six types leave theirs empty).
  int GetTriggerCount(std::string_view typeName) const;
};

}  // namespace SkillCore

/// Reads the skill scripts "Data/Skill/<mecha>" and keeps their units in a pool by skill id, for the whole run.
///
/// A script line is "skill(id)", "{", "}", "// comment" or a trigger "Type(start, args...)" inside the braces.
class SkillSystem {
 public:
  static SkillSystem& Instance();

  /// At every battle start: registers the six trigger types and the event handlers. The pool stays.
  void Init();
  /// False when the script is missing or empty. Throws `ContentError` ("Data/Skill/A1:12: ...") at the first bad
  /// line; what came before stays pooled.
  bool LoadSkill(std::string_view filename);
  /// The same for a script's text; `where` names it in errors.
  void ParseScript(std::string_view text, std::string_view where);

  void AddSkillUnitToPool(int skillID, std::unique_ptr<SkillCore::SkillUnit> skill);
  /// None for an id that no loaded script declared. The last pooled unit of an id is copied, never handed out.
  std::unique_ptr<SkillCore::SkillUnit> GetSkillUnit(int skillID);
  void RecycleSkillUnit(std::unique_ptr<SkillCore::SkillUnit> skill);
  void Reset() { m_SkillUnits.clear(); }
  size_t PooledCount(int skillID) const;
  bool Declares(int skillID) const { return PooledCount(skillID) > 0; }

 private:
  std::map<int, std::vector<std::unique_ptr<SkillCore::SkillUnit>>> m_SkillUnits;
};

}  // namespace zenth
