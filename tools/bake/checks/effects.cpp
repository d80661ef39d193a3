/*
 * Loads each effect pool of the game, builds every effect it lists, and reports names that the
 * battle, the interface or the mechas' skill scripts use but their pool lacks. CheckPool yields
 * the names that really built, Expect compares them with a wanted list, and ScriptEffects supplies
 * the wanted list of a skill script. CheckEffects runs the common pool first, because its names
 * are needed again for each mecha's script.
 */
#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/pool/pool.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

// Each name here becomes part of a pool path, of effect names and of a script path, and needs its
// own key in kMechaExtras, since the lookup there uses at(), which throws on an unknown key.
const std::vector<std::string> kMechas = {"A1", "A2", "B1", "B2", "C1", "C2"};

/// The effects that the battle plays from its common pool by name.
const std::vector<std::string> kCommon = {
    "FX_monster01_Gethit001",
    "FX_monster01_Arc",
    "FX_Coin_Fallen",
    "FX_Dizzy",
    "FX_SlowDown",
    "FX_Fit_role",
    "FX_Fit_role_BD",
    "FX_Fit_jijia",
    "FX_dodge_Power_before",
    "FX_dodge_Power_after",
    "FX_dodge_agile_before",
    "FX_dodge_energy_before",
    "FX_dodge_energy_after",
    "FX_door",
    "FX_door_two",
    "FX_door_three",
    "FX_door_Four",
    "FX_door_Five",
    "FX_Box_BD",
    "FX_box_BZ",
    "FX_ChuanSongMen",
    "FX_ChuanSongMen_two",
    "FX_SiJiaoJiXieGuai_attack",
    "FX_monster03_Attack",
    "FX_BuJiaGuai_attack_one",
    "FX_BuJiaoGuai_attack_two",
    "FX_monster08_Attack",
    "FX_SiJiaoXiaoGuai_ZiDan",
    "FX_monster01_ZiDan",
    "FX_monster08_Attack_ZiDan",
    "FX_Snow",
    "FX_BtnAttack",
    "FX_bg_Skills_UI",
    "Tip",
    "PopupHP",
};

/// What each mecha's pool holds besides its combo and its five skills: named blasts, beams and boss entrances.
const std::map<std::string, std::vector<std::string>> kMechaExtras = {
    {"A1", {"FX_A1_03_BaoZha", "FX_A1Boos02", "FX_A1Boss"}},
    {"A2", {"FX_A2_02_BD", "FX_A2_05_Four", "FX_A2Boos"}},
    {"B1", {"FX_B1Boos_one", "FX_B1Boos_two"}},
    {"B2", {"FX_B2Boos"}},
    {"C1", {"FX_C1_03_two", "FX_C1_04_two", "FX_C1Boos"}},
    {"C2", {"FX_C2_01_attack", "FX_C2_02_BD", "FX_C2_04_three", "FX_C2Boos_two", "FX_C2Boos_R_one", "FX_C2Boos_L_one"}},
};

const std::vector<std::string> kInterface = {
    "FX_LingJiang_09_UI", "FX_JiJia_Upgrade_one", "FX_LingJiang_38_UI", "FX_LingJiang_39_UI",
    "FX_LingJiang_40_UI", "FX_LingJiang_42_UI",   "FX_30_UI",           "FX_UI_01_admission",
    "FX_upgrade_UI_02",   "FX_UI_13_upgrade",     "FX_Mask_UI_21",      "FX_UI_anim",
    "FX_UI_58",           "FX_Skill_Upgrade",     "FX_UI_31_Admission", "FX_TreasureBox",
};

/// Builds the pool object and every effect it lists; says which names it holds.
std::set<std::string> CheckPool(const std::string& object, const std::string& poolName) {
  std::set<std::string> held;
  // Without the pool object the result is empty, so the caller's Expect goes on to report each
  // wanted name as well.
  if (!Assets::Find(object + ".xml")) {
    Log::Fault(object, "no effect pool " + poolName);
    return held;
  }
  try {
    std::unique_ptr<Node> root = Templates::BuildLoose(XmlElement::Load(object + ".xml"));
    Pool* pool = root->GetComponentInChildren<Pool>(true);
    if (!pool || pool->poolName != poolName) {
      Log::Fault(object, "holds no pool named " + poolName);
      return held;
    }
    for (const PoolEntry& entry : pool->entries) {
      // A template name is taken as the whole asset path. Otherwise folder and entry name are
      // joined with nothing between them, so the folder has to bring its own closing slash.
      const std::string asset = entry.templateName.empty() ? pool->folder + entry.name : entry.templateName;
      // Each entry has its own try, so that one broken effect does not hide the state of those
      // after it.
      try {
        Templates::BuildLoose(XmlElement::Load(asset + ".xml"));
        // Reached only when the build did not throw: an effect that is listed but broken counts as
        // not held.
        held.insert(entry.name);
      } catch (const ContentError& error) {
        Log::Fault(asset, error.what());
      }
    }
  } catch (const ContentError& error) {
    Log::Fault(object, error.what());
  }
  return held;
}

void Expect(const std::set<std::string>& held, const std::vector<std::string>& names, const std::string& pool) {
  for (const std::string& name : names) {
    if (!held.contains(name)) Log::Fault(pool, "no effect " + name);
  }
}

/// The effects that a mecha's skill script plays or hands to its skill objects.
std::vector<std::string> ScriptEffects(const std::string& script) {
  std::vector<std::string> names;
  const std::optional<std::string> text = Assets::Read(script + ".txt");
  if (!text) return names;
  for (const std::string_view raw : Split(*text, '\n')) {
    const std::string_view line = Trim(raw);
    // Both searches take the first bracket in the line, so text after the first closing bracket is
    // ignored.
    const size_t open = line.find('('), close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) continue;
    const std::string_view type = line.substr(0, open);
    // Kept in a named string because the parts below are views into it.
    const std::string arguments = ReplaceAll(line.substr(open + 1, close - open - 1), " ", "");
    const std::vector<std::string_view> parts = Split(arguments, ',');
    // Position of the effect's name among the arguments, with 0 for calls of no interest.
    // "ParticleSystem(0.5, FX_A1_01)" splits into "0.5" and "FX_A1_01", and index 1 gives the
    // effect.
    const size_t at = type == "ParticleSystem" ? 1 : type == "SkillObj" ? 2 : 0;
    if (at > 0 && parts.size() > at && !parts[at].empty()) names.emplace_back(parts[at]);
  }
  return names;
}

/// Every effect that code or scripts name is in the pool they take it from, and each builds.
void CheckEffects() {
  Runtime runtime;
  const std::set<std::string> common = CheckPool("Game/PSPool", "GamePSPool");
  Expect(common, kCommon, "GamePSPool");
  Expect(CheckPool("Game/UIParticlePool", "UIParticlePool"), kInterface, "UIParticlePool");
  for (const std::string& mecha : kMechas) {
    const std::string pool = mecha + "PSPool";
    std::vector<std::string> names = kMechaExtras.at(mecha);
    for (const char* blow : {"attackone", "attacktwo", "attackthree"})
      names.push_back(fmt::format("FX_{}_{}", mecha, blow));
    // For A1 this adds FX_A1_01 to FX_A1_05, after FX_A1_attackone and its two fellows.
    for (int skill = 1; skill <= 5; ++skill) names.push_back(fmt::format("FX_{}_0{}", mecha, skill));
    std::set<std::string> held = CheckPool("Game/ActorPSPool/" + pool, pool);
    // This has to run before the common names are merged in, or a common effect could stand in for
    // one that the mecha's own pool lacks.
    Expect(held, names, pool);
    // A script's effect may come from the common pool as well, which is searched first.
    held.insert(common.begin(), common.end());
    Expect(held, ScriptEffects("Data/Skill/" + mecha), "Data/Skill/" + mecha + ".txt");
  }
}

const Check effects("effects", CheckEffects);

}  // namespace
}  // namespace zenth::bake
