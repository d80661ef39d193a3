#include "game/screens/shop/awards/advert_award_data.h"

namespace zenth {

std::vector<PropItemParam> PairAwardItems(const std::vector<int>& ids, const std::vector<int>& counts) {
  std::vector<PropItemParam> items;
  items.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) items.push_back({ids[i], i < counts.size() ? counts[i] : 0});
  return items;
}

int AdvertAwardRow(int cursor, int rowCount) { return cursor > rowCount || cursor < 1 ? 1 : cursor; }

}  // namespace zenth
