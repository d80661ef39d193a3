/*
 * Builds and shows the boss models of the challenge screen. Init creates them hidden and switches
 * the whole stage off; Show then picks one by its model name, the key of bossDict. That name comes
 * from BossModelName, so callers of Show need the same name to find a model.
 */
#include "game/screens/levels/boss_show_area.h"

#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/level/monster_data.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/show/show_rules.h"
#include "game/screens/levels/challenge_rules.h"

namespace zenth {
namespace {

constexpr float kBossModelScale = 1700;
// The drag catcher is on engine layer 13, which the show areas' ray looks for.
constexpr int kShowTouchLayer = 13;

}  // namespace

// Follows the ladder row to its boss row, then to the actor and that mecha's prefab name. A
// missing link ends the search with an empty name, and LineOf rules out a boss row absent from the
// table before its actor is read.
std::string BossModelName(const std::string& rowId) {
  const std::string bossRow = ChallengeLevelData::Instance().GetLevelBossId(rowId);
  if (bossRow.empty() || LevelBossData::Instance().LineOf(bossRow) < 0) return {};
  const std::string actor = LevelBossData::Instance().GetActorId(std::string_view(bossRow));
  if (actor.empty()) return {};
  return MechaData::Instance().GetMechaPrefabName(std::string_view(actor));
}

void BossShowArea::Init() {
  Instance = this;
  if (touch) touch->layer = kShowTouchLayer;
  CreateBoss();
  node()->SetActive(false);
}

void BossShowArea::OnDestroy() {
  // Clears the pointer only while it is still this object's, so that a stage registered later is
  // not lost when an older one is destroyed.
  if (Instance.get() == this) Instance = nullptr;
}

void BossShowArea::CreateBoss() {
  bossDict.clear();
  const std::vector<std::string>& rows = ChallengeLevelData::Instance().GetIDList();
  std::vector<std::string> names;
  // Rows without a model keep an empty entry, so an index from BossModelRows fits both names and
  // rows.
  for (const std::string& row : rows) names.push_back(BossModelName(row));
  const int reached = PlayerData::Instance().levelJson().challengeLevelInfo.bossChallengeUnLockLevel;
  for (int i : challenge_rules::BossModelRows(names, reached)) {
    if (names[i].empty()) continue;
    Node* model = ResourcesManager::Instance().LoadMecha(names[i]);
    if (!model) continue;
    const auto [anim, parts] = StageMecha(*model, bossContainer ? bossContainer.get() : node(), kBossModelScale);
    const std::string bossRow = ChallengeLevelData::Instance().GetLevelBossId(rows[i]);
    parts->ShowStarGradePart(LevelBossData::Instance().GetStarGrade(std::string_view(bossRow)), true, true);
    model->SetActive(false);
    bossDict[names[i]] = anim;
  }
}

// Only the challenge screen switches the stage on and places it; for another panel type just the
// choice of model changes. A name that is not in bossDict leaves all the models hidden.
void BossShowArea::Show(PanelType paneltype, const std::string& name) {
  if (paneltype == PanelType::ChallengeLevelPanel) {
    node()->SetActive(true);
    if (bossContainer) {
      bossContainer->SetLocalPosition(Vec3(-550, -100, 500));
      bossContainer->SetLocalEulerAngles(Vec3(0, 165, 0));
    }
  }
  for (const auto& [modelName, anim] : bossDict) {
    if (!anim) continue;
    Node* model = anim->node();
    if (modelName != name) {
      model->SetActive(false);
      continue;
    }
    model->SetActive(true);
    anim->ShowBoss();
    curSelectTransform = model;
    // Drops the turn left from an earlier showing, so a boss chosen again faces the same way as
    // the first time.
    model->SetLocalEulerAngles(Vec3(0));
  }
}

void BossShowArea::Hide() {
  EndTouch();
  ShowArea::Hide();
}

}  // namespace zenth
