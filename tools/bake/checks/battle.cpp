/*
 * Compares the skill configuration with the skill scripts and the skill objects they name, once a
 * bake is done. The configuration leads: for each actor with a script, the script is loaded, then
 * each configured skill is looked up in it and its object triggers are checked against what those
 * objects read. Problems are logged and the walk goes on, so one run can report many. Places come
 * from a separate pass over the XML, since a fault in a value should point at the line that holds
 * it.
 */
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/skills/skill_obj_needs.h"
#include "game/battle/skills/skill_system.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// Where each skill of the configuration is written, for the messages.
std::map<int, std::string> SkillLines() {
  std::map<int, std::string> lines;
  const XmlElement root = XmlElement::Load(fmt::format("{}.xml", ActorScriptableData::kPath));
  for (const XmlElement& list : root.children) {
    for (const XmlElement& actor : list.children) {
      for (const XmlElement& skills : actor.children) {
        for (const XmlElement& skill : skills.children) {
          // If an id is written twice, the later place wins.
          if (auto id = skill.Find("skillID")) lines[std::atoi(std::string(*id).c_str())] = skill.where;
        }
      }
    }
  }
  return lines;
}

/// Every mecha's skill script parses, every scripted skill has its configuration, and every skill object finds the
/// damage, time and speed values it reads and, unless it ends itself, a positive recycle time.
void CheckSkills() {
  Runtime runtime;
  // The data must be loaded before the reference below is read.
  ActorScriptableData::RefreshData();
  const ActorScriptableData& data = ActorScriptableData::Instance();
  const std::map<int, std::string> lines = SkillLines();
  SkillSystem& system = SkillSystem::Instance();
  system.Reset();
  system.Init();
  for (const ActorConfigData& actor : data.actorDataList) {
    const std::string script = fmt::format("Data/Skill/{}.txt", actor.actorName);
    // An actor without a script is skipped, not reported.
    if (!Assets::Find(script)) continue;
    try {
      system.LoadSkill(actor.actorName);
    } catch (const ContentError& error) {
      // The text is split at the first colon followed by a space: "a.txt:12: bad word" gives the
      // place "a.txt:12" and the message "bad word". Without such a colon the whole text serves as
      // both.
      const std::string what = error.what();
      const size_t colon = what.find(": ");
      Log::Fault(what.substr(0, colon), colon == std::string::npos ? what : what.substr(colon + 2));
      continue;
    }
    for (const SkillConfigData& skill : actor.skillList) {
      // Falls back to the script when the XML pass found no line for this id.
      const std::string where = lines.contains(skill.skillID) ? lines.at(skill.skillID) : script;
      // The unit is owned here for this one pass; the trigger and name references below point into
      // it.
      std::unique_ptr<SkillCore::SkillUnit> unit = system.GetSkillUnit(skill.skillID);
      if (!unit) {
        Log::Fault(script, fmt::format("no skill({}) for {}", skill.skillID, skill.skillName));
        continue;
      }
      for (const auto& trigger : unit->m_SkillTriggers) {
        // Only triggers that create a skill object have needs to check.
        const auto* objects = dynamic_cast<const SkillCore::SkillObjTrigger*>(trigger.get());
        if (!objects) continue;
        const std::string& name = objects->param->skillobjName;
        const std::optional<SkillObjNeeds> needs = NeedsOf(name);
        if (!needs) {
          Log::Fault(script, fmt::format("skill({}) names no skill object: {}", skill.skillID, name));
          continue;
        }
        // Extra values are fine, only too few are a fault: with 3 wanted, 2 are reported and 4 are
        // not.
        const auto need = [&](const char* list, size_t have, int wanted) {
          if (static_cast<int>(have) < wanted) {
            Log::Fault(where, fmt::format("{} of skill {} needs {} values, has {}", list, skill.skillID, wanted, have));
          }
        };
        need("skillDamgeString", skill.skillDamageArray.size(), needs->damages);
        need("skillTimeString", skill.skillTimesArray.size(), needs->times);
        need("skillSpeedString", skill.skillSpeedsArray.size(), needs->speeds);
        // Written as a negated comparison so that a NaN is reported as well as zero and negative
        // times.
        if (!needs->endsItself && !(skill.skillRecycleTime > 0)) {
          Log::Fault(where, fmt::format("{} of skill {} never ends itself: skillRecycleTime must be positive", name,
                                        skill.skillID));
        }
        if (!Templates::Exists(fmt::format("SkillObj/{}", name))) {
          Log::Fault(script, fmt::format("no skill-object template SkillObj/{}", name));
        }
      }
    }
  }
}

// Constructing this static object is what registers the check; nothing else refers to it.
const Check skills("skill scripts", CheckSkills);

}  // namespace
}  // namespace zenth::bake
