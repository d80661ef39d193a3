#pragma once

#include <string>
#include <vector>

#include "game/data/csv_data.h"
#include "game/data/profile.h"

// The shop's and the paid offers' tables: one class per file "Data/CSV/<Class>.csv".

namespace zenth {

/// The cost text of a pack paid with real money; any other text is paid with jewels.
inline constexpr const char* kRmbCostType = "RMB";

/// The summon boxes of the shop's first page, one row a box.
class SummonBoxData final : public ICSVData<SummonBoxData> {
  CSV_TABLE(SummonBoxData);
  static constexpr const char* kNormalCost = "normalSummonProp";
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetCostType(int id) const { return GetProperty("CostType", id); }
  int GetCostCount(int id) const { return GetStrictInt("CostCount", id); }
  std::string GetSpriteName(int id) const { return GetProperty("SpriteName", id); }
  std::string GetBtnText(int id) const { return GetProperty("BtnText", id); }
  int GetSummonTimes(int id) const { return GetStrictInt("SummonTimes", id); }
  std::string GetSummonType(int id) const { return GetProperty("SummonType", id); }
  /// 0 for an empty cell.
  int GetAdvertTimes(int id) const { return GetPropertyToInt("AdvertTimes", id); }
  std::string GetCostIconName(int id) const { return GetProperty("CostIconName", id); }
};

/// The fixed cycle the summons walk: per summon kind K the cells "<K>Id" and "<K>Num", one entry per first-mecha
/// column.
class MechaPlanSummonData final : public ICSVData<MechaPlanSummonData> {
  CSV_TABLE(MechaPlanSummonData);
  std::vector<int> GetIds(int id, std::string_view type) const;
  std::vector<int> GetNums(int id, std::string_view type) const;
};

/// The super gifts: the shop's fourth page, the per-mecha and cheapest gift offers and their re-issue.
class SuperGiftData final : public ICSVData<SuperGiftData> {
  CSV_TABLE(SuperGiftData);
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetCostType(int id) const { return GetProperty("CostType", id); }
  int GetCostCount(int id) const { return GetStrictInt("CostCount", id); }
  std::string GetSpriteName(int id) const { return GetProperty("SpriteName", id); }
  int GetPayId(int id) const { return GetStrictInt("PayId", id); }
  /// 0 = unlimited.
  int GetLimitTimes(int id) const { return GetStrictInt("LimitTimes", id); }
  std::vector<PropItemParam> GetPropList(int id) const;
  /// Bought fewer times than the limit, or without one.
  bool IsCanBuyGift(int id) const;
};

/// The packs of the first mecha choice; row 1 is the mecha pack, whose ids are mecha ids.
class GiftData final : public ICSVData<GiftData> {
  CSV_TABLE(GiftData);
  static constexpr int kMechaPack = 1;
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetSpriteName(int id) const { return GetProperty("SpriteName", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetCostType(int id) const { return GetProperty("CostType", id); }
  int GetCostCount(int id) const { return GetStrictInt("CostCount", id); }
  int GetIOSCostCount(int id) const { return GetPropertyToInt("IOSCostCount", id); }
  int GetPayId(int id) const { return GetStrictInt("PayId", id); }
  int GetLimitTimes(int id) const { return GetPropertyToInt("LimitTimes", id); }
  std::vector<PropItemParam> GetPropList(int id) const;
};

/// The offers of the limit-time page, six of which are drawn each day.
class LimitTimeGiftData final : public ICSVData<LimitTimeGiftData> {
  CSV_TABLE(LimitTimeGiftData);
  static constexpr int kDailyCount = 6;
  static constexpr const char* kCoinCost = "Coin";
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetPropId(int id) const { return GetStrictInt("PropId", id); }
  int GetPropCount(int id) const { return GetStrictInt("PropCount", id); }
  int GetCostCount(int id) const { return GetStrictInt("CostCount", id); }
  std::string GetCostType(int id) const { return GetProperty("CostType", id); }
  /// 0 = unlimited.
  int GetLimitTimes(int id) const { return GetPropertyToInt("LimitTimes", id); }
};

/// The token shop's entries, paid with franchise tokens.
class TranscriptGiftData final : public ICSVData<TranscriptGiftData> {
  CSV_TABLE(TranscriptGiftData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetPropId(int id) const { return GetStrictInt("PropId", id); }
  int GetPropCount(int id) const { return GetStrictInt("PropCount", id); }
  int GetCostCount(int id) const { return GetStrictInt("CostCount", id); }
};

/// Pairs two '|' lists of one row position by position; a count list that is shorter ends the pairs.
std::vector<PropItemParam> PairLists(const CsvTable& table, std::string_view ids, std::string_view counts, int id);

}  // namespace zenth
