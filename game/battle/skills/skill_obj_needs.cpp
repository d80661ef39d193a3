/*
 * Answers from a fixed table, keyed by template name, how many configuration values a skill object
 * reads and whether it ends itself.
 */
#include "game/battle/skills/skill_obj_needs.h"

#include <map>
#include <string>

namespace zenth {

std::optional<SkillObjNeeds> NeedsOf(std::string_view skillobjName) {
  // The numbers stand in the order damages, times, speeds: C2Skill4Obj reads two damages, two
  // times and no speed, and ends itself. The table is built on the first call and then shared. The
  // transparent comparator lets find take the string_view without building a string, and names
  // must match exactly, including case.
  static const std::map<std::string, SkillObjNeeds, std::less<>> kNeeds = {
      {"A1Skill1Obj", {1, 0, 1, false}}, {"A1Skill2Obj", {3, 0, 0, true}},  {"A1Skill3Obj", {1, 0, 0, true}},
      {"A1Skill4Obj", {1, 1, 0, false}}, {"A1Skill5Obj", {2, 1, 0, false}}, {"A2Skill1Obj", {1, 0, 0, false}},
      {"A2Skill2Obj", {1, 1, 1, true}},  {"A2Skill3Obj", {1, 2, 0, false}}, {"A2Skill4Obj", {1, 2, 0, false}},
      {"A2Skill5Obj", {2, 1, 1, false}}, {"B1Skill1Obj", {1, 0, 0, true}},  {"B1Skill2Obj", {1, 0, 1, false}},
      {"B1Skill3Obj", {1, 0, 0, true}},  {"B1Skill4Obj", {1, 1, 0, false}}, {"B1Skill5Obj", {2, 0, 0, true}},
      {"B2Skill1Obj", {2, 0, 0, true}},  {"B2Skill2Obj", {1, 1, 1, false}}, {"B2Skill3Obj", {2, 0, 0, true}},
      {"B2Skill4Obj", {4, 0, 0, true}},  {"B2Skill5Obj", {1, 0, 0, false}}, {"C1Skill1Obj", {1, 1, 0, false}},
      {"C1Skill2Obj", {1, 0, 1, false}}, {"C1Skill3Obj", {2, 2, 1, true}},  {"C1Skill4Obj", {1, 1, 0, false}},
      {"C1Skill5Obj", {1, 0, 0, false}}, {"C2Skill1Obj", {1, 1, 0, false}}, {"C2Skill2Obj", {1, 0, 0, true}},
      {"C2Skill3Obj", {1, 0, 0, true}},  {"C2Skill4Obj", {2, 2, 0, true}},  {"C2Skill5Obj", {1, 1, 0, false}},
  };
  auto found = kNeeds.find(skillobjName);
  if (found == kNeeds.end()) return std::nullopt;
  return found->second;
}

}  // namespace zenth
