/*
 * Turns skill scripts into units pooled by skill id and fires each unit's triggers as time passes.
 * A unit is taken with GetSkillUnit, started with Begin, advanced with UpdateTriggers until that
 * returns true, and handed back with RecycleSkillUnit. Init must run before a script with trigger
 * lines is parsed, because ParseScript builds triggers from the factories registered there.
 */
#include "game/battle/skills/skill_system.h"

#include <exception>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/skills/skill_event.h"

namespace zenth {
namespace SkillCore {

// The use flag, begin time and executed count keep their defaults, but a cloned trigger carries
// its executed flag along, so a copy also needs Begin before it runs.
SkillUnit::SkillUnit(const SkillUnit& other) : m_SkillID(other.m_SkillID) {
  for (const auto& trigger : other.m_SkillTriggers) m_SkillTriggers.push_back(trigger->Clone());
}

// The count and the triggers' flags must be cleared together: CheckEnd compares the count with the
// number of triggers, and Reset alone leaves it as it was.
void SkillUnit::Begin(float skillBeginTime) {
  m_SkillBeginTime = skillBeginTime;
  m_IsUsed = true;
  m_ExecutedCount = 0;
  Reset();
}

void SkillUnit::Reset() {
  for (auto& trigger : m_SkillTriggers) trigger->Reset();
}

// Triggers fire in script order, not by start time. With begin time 10 and start times 0.5 and
// 0.2, an update at 10.6 fires both, the 0.5 one first.
bool SkillUnit::UpdateTriggers(float time, SkillTriggerBaseParam& data) {
  const size_t count = m_SkillTriggers.size();
  for (size_t i = 0; i < count; ++i) {
    ISkillTrigger& trigger = *m_SkillTriggers[i];
    if (time - m_SkillBeginTime >= trigger.GetStartTime() && !trigger.IsExecuted()) {
      // The configuration is looked up by the part of the mark before '#', so "A1#3" gives "A1"; a
      // mark without '#' is used whole.
      const std::string_view mark = data.m_ActorMarkID;
      const std::string actorId(mark.substr(0, mark.find('#')));
      data.skillConfigData = ActorScriptableData::Instance().GetActorSkillConfigData(actorId, m_SkillID);
      trigger.Execute(data, time);
      ++m_ExecutedCount;
    }
  }
  return CheckEnd();
}

// A unit without triggers ends at its first update, since 0 equals 0.
bool SkillUnit::CheckEnd() {
  if (m_ExecutedCount != static_cast<int>(m_SkillTriggers.size())) return false;
  End();
  return true;
}

void SkillUnit::End() { m_IsUsed = false; }

int SkillUnit::GetTriggerCount(std::string_view typeName) const {
  int count = 0;
  for (const auto& trigger : m_SkillTriggers) count += trigger->GetTypeName() == typeName;
  return count;
}

}  // namespace SkillCore

using SkillCore::SkillUnit;

SkillSystem& SkillSystem::Instance() {
  static SkillSystem system;
  return system;
}

void SkillSystem::Init() {
  auto& triggers = SkillCore::SkillTriggerManager::Instance();
  // Registration keeps the first factory of a name, so the table is emptied before it is filled
  // again.
  triggers.Clear();
  triggers.Register<SkillCore::PlayAnimationTrigger>("PlayAnimation");
  triggers.Register<SkillCore::ParticleSystemTrigger>("ParticleSystem");
  triggers.Register<SkillCore::RecycleParticleSystemTrigger>("RecycleParticleSystem");
  triggers.Register<SkillCore::SkillObjTrigger>("SkillObj");
  triggers.Register<SkillCore::CameraTrigger>("Camera");
  triggers.Register<SkillCore::SkillSoundTrigger>("Sound");
  SkillEventHandler::Init();
}

bool SkillSystem::LoadSkill(std::string_view filename) {
  const std::string name = "Data/Skill/" + std::string(filename);
  std::optional<std::string> text = Assets::Read(name + ".txt");
  if (!text || text->empty()) return false;
  ParseScript(*text, name + ".txt");
  return true;
}

// Braces count only at the start of a line, and other lines outside them or before the first skill
// header are skipped.
void SkillSystem::ParseScript(std::string_view text, std::string_view where) {
  SkillUnit* current = nullptr;
  bool inBraces = false;
  int lineNumber = 0;
  for (std::string_view raw : Split(text, '\n')) {
    ++lineNumber;
    const std::string line(Trim(raw));
    const auto fail = [&](const std::string& what) {
      throw ContentError(fmt::format("{}:{}", where, lineNumber), what);
    };
    if (line.empty() || line.starts_with("//")) continue;
    const auto arguments = [&](bool header) -> std::pair<size_t, std::string> {
      const size_t start = line.find('(');
      const size_t end = line.find(')');
      if (start == std::string::npos || end == std::string::npos) {
        fail("ParseScript Error, start == -1 || end == -1  " + line);
      }
      // Catches "()" as well as a ')' that stands before the '('.
      if (end <= start + 1) fail("ParseScript Error, length <= 1, " + line);
      std::string inside = line.substr(start + 1, end - start - 1);
      // Spaces are dropped everywhere in trigger arguments, even inside names; a header keeps
      // them, and its id is trimmed instead.
      if (!header) std::erase(inside, ' ');
      return {start, inside};
    };
    if (line.starts_with("skill")) {
      const auto [start, inside] = arguments(true);
      const std::optional<int> id = ParseNumber<int>(Trim(inside));
      if (!id) fail("the skill id is not a number: " + inside);
      auto unit = std::make_unique<SkillUnit>(*id);
      current = unit.get();
      // The pool takes ownership here, while `current` still points to the same unit and goes on
      // collecting its triggers.
      AddSkillUnitToPool(*id, std::move(unit));
    } else if (line.starts_with("{")) {
      inBraces = true;
    } else if (line.starts_with("}")) {
      inBraces = false;
    } else if (current && inBraces) {
      const auto [start, inside] = arguments(false);
      // The type is all the text before '(' and must match a registered name exactly, including
      // case.
      const std::string type = line.substr(0, start);
      std::unique_ptr<SkillCore::ISkillTrigger> trigger;
      try {
        trigger = SkillCore::SkillTriggerManager::Instance().CreateTrigger(type, inside);
      } catch (const std::invalid_argument& error) {
        fail(error.what());
      }
      if (!trigger) fail("create trigger failed,type = " + type);
      current->m_SkillTriggers.push_back(std::move(trigger));
    }
  }
}

void SkillSystem::AddSkillUnitToPool(int skillID, std::unique_ptr<SkillUnit> skill) {
  m_SkillUnits[skillID].push_back(std::move(skill));
}

// With two units pooled, the first call moves one out and the second gets a clone of the other;
// once both come back, the pool holds three.
std::unique_ptr<SkillUnit> SkillSystem::GetSkillUnit(int skillID) {
  auto found = m_SkillUnits.find(skillID);
  if (found == m_SkillUnits.end() || found->second.empty()) return nullptr;
  auto& list = found->second;
  if (list.size() == 1) return std::make_unique<SkillUnit>(*list.front());
  std::unique_ptr<SkillUnit> unit = std::move(list.front());
  list.erase(list.begin());
  return unit;
}

void SkillSystem::RecycleSkillUnit(std::unique_ptr<SkillUnit> skill) {
  // The id is read before the move, which leaves `skill` empty. `skill` must not be null.
  const int id = skill->m_SkillID;
  AddSkillUnitToPool(id, std::move(skill));
}

size_t SkillSystem::PooledCount(int skillID) const {
  auto found = m_SkillUnits.find(skillID);
  return found == m_SkillUnits.end() ? 0 : found->second.size();
}

}  // namespace zenth
