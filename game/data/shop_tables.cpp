/*
 * Reads the list cells of the shop tables and joins item ids to their counts. Only the purchase
 * limit looks beyond the tables, at the buy counts kept in PlayerData.
 */
#include "game/data/shop_tables.h"

#include "game/data/player_data.h"

namespace zenth {

std::vector<PropItemParam> PairLists(const CsvTable& table, std::string_view ids, std::string_view counts, int id) {
  const std::vector<int> propIds = table.GetIntList(ids, id).value_or(std::vector<int>{});
  const std::vector<int> propCounts = table.GetIntList(counts, id).value_or(std::vector<int>{});
  std::vector<PropItemParam> list;
  for (std::size_t i = 0; i < propIds.size() && i < propCounts.size(); ++i) list.push_back({propIds[i], propCounts[i]});
  return list;
}

// The column name is made from the summon kind, so the text must match the table's header; a
// missing list comes back empty.
std::vector<int> MechaPlanSummonData::GetIds(int id, std::string_view type) const {
  return GetIntList(fmt::format("{}Id", type), id).value_or(std::vector<int>{});
}

std::vector<int> MechaPlanSummonData::GetNums(int id, std::string_view type) const {
  return GetIntList(fmt::format("{}Num", type), id).value_or(std::vector<int>{});
}

std::vector<PropItemParam> SuperGiftData::GetPropList(int id) const {
  return PairLists(*this, "PropIds", "PropCount", id);
}

// A limit of 0 is tested first, as no buy count is below 0. With a limit of 3, the third purchase
// is the last.
bool SuperGiftData::IsCanBuyGift(int id) const {
  const int limit = GetLimitTimes(id);
  return limit == 0 || PlayerData::Instance().GetShopSuperGiftBuyTimes(id) < limit;
}

std::vector<PropItemParam> GiftData::GetPropList(int id) const { return PairLists(*this, "PropIds", "PropCount", id); }

}  // namespace zenth
