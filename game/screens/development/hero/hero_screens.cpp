/*
 * Connects the pure hero rules to live data: it reads the upgrade table and the player's holdings
 * and shapes them into the inputs hero_rules expects. Nothing is cached, so each call reflects
 * what is owned at that moment.
 */
#include "game/screens/development/hero/hero_screens.h"

#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/ui/widgets.h"

namespace zenth::hero_screens {

hero_rules::StarStep StarStepOf(int characterID, int star) {
  const CharacterUpgradeData& table = CharacterUpgradeData::Instance();
  hero_rules::StarStep step;
  step.materialId = table.GetStarUpgradeMaterialId(characterID, star);
  step.materialNeed = table.GetStarUpgradeMaterialCount(characterID, star);
  step.coinNeed = table.GetStarUpgradeConsumeCoin(characterID, star);
  // Id 0 means there is no step, which CheckStarStep answers with TopStar, so no owned count is
  // looked up.
  step.materialHave = step.materialId ? PlayerData::Instance().GetPropCount(step.materialId) : 0;
  return step;
}

// Captures the id by value, so the returned function may outlive this call. The cast drops any
// fraction of the table value.
hero_rules::NeedOf NeedOf(int characterID) {
  return [characterID](int level) {
    return static_cast<int>(
        DataManager::Instance().GetCharacterUpgradeExpValue(characterID, level, CharacterPropertyType::GetExp));
  };
}

int ExpCoresOwned() {
  int owned = 0;
  for (int quality = 1; quality <= 5; ++quality) owned += PlayerData::Instance().GetExpCoreCount(quality);
  return owned;
}

}  // namespace zenth::hero_screens
