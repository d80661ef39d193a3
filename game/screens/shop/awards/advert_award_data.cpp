/*
 * Turns a table row into props and grants them, the last step of an advert table's PayAt.
 */
#include "game/screens/shop/awards/advert_award_data.h"

#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/platform/ad_interface.h"
#include "game/screens/shop/awards/award_panels.h"

namespace zenth {

std::vector<PropItemParam> PairAwardItems(const std::vector<int>& ids, const std::vector<int>& counts) {
  std::vector<PropItemParam> items;
  items.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) items.push_back({ids[i], i < counts.size() ? counts[i] : 0});
  return items;
}

// With 5 rows, paying row 5 leaves the cursor at 6, which reads as 1 next time.
int AdvertAwardRow(int cursor, int rowCount) { return cursor > rowCount || cursor < 1 ? 1 : cursor; }

void GrantAdvertAward(const std::vector<PropItemParam>& items) {
  if (items.empty()) {
    UDebug::LogError("免费道具广告奖励物品为空");
  } else {
    PlayerData::cancelMaxVatility = true;
    PlayerData::Instance().Grant(items);
    PlayerData::cancelMaxVatility = false;
    ShowRewards(items, PanelPopUpState::PopUp);
  }
  // PayAt has already moved the cursor, so this save keeps the move even for an empty list.
  AdvertData::Instance().SaveData();
}

}  // namespace zenth
