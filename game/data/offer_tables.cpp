/*
 * Turns rows of the month card table into items, and finds the rows that belong to one kind of
 * box.
 */
#include "game/data/offer_tables.h"

#include <algorithm>

namespace zenth {

std::vector<PropItemParam> ActivityMonthCardData::GetPropList(int id) const {
  const std::vector<int> ids = GetIntList("PropId", id).value_or(std::vector<int>{});
  const std::vector<int> counts = GetIntList("PropCount", id).value_or(std::vector<int>{});
  // Checked before the loop, which reads a count for each item position. Surplus counts are
  // ignored.
  if (counts.size() < ids.size()) Fail("PropCount", std::to_string(id), "fewer counts than items");
  std::vector<PropItemParam> items;
  for (size_t i = 0; i < ids.size(); ++i) items.push_back({ids[i], counts[i]});
  return items;
}

PropItemParam ActivityMonthCardData::GetProp(int id) const {
  return {GetStrictInt("PropId", id), GetStrictInt("PropCount", id)};
}

PropItemParam ActivityMonthCardData::GetNowProp(int id) const {
  return {GetStrictInt("NowPropId", id), GetStrictInt("NowPropCount", id)};
}

std::vector<int> ActivityMonthCardData::GetIdListByBoxType(ActivityBoxType boxType) const {
  std::vector<int> ids;
  const std::string name(EnumName(boxType));
  for (const std::string& id : GetIDList()) {
    // The column holds the enum's name as text, so spaces around it are trimmed before comparing.
    if (Trim(GetProperty("BoxType", id)) != name) continue;
    if (const std::optional<int> number = ParseNumber<int>(id)) ids.push_back(*number);
  }
  // Sorted as numbers, which puts 9 before 10, where text order would not.
  std::ranges::sort(ids);
  return ids;
}

}  // namespace zenth
