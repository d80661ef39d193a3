#pragma once

#include <optional>
#include <string>

#include "engine/base/enum.h"
#include "game/data/csv_data.h"

namespace zenth {

/// The kinds of gift pack that the pay configuration describes; the number doubles as a pay id.
ENUM(PayType, ZhiZunYueKa = 1, ZhongJiYouHui = 2, A2JiJia = 3, B2JiJia = 4, C2JiJia = 5, ShengJi = 6, JueXing = 7);

/// What a pay id buys; the ids are fixed, one space for every paid pack.
ENUM(PayKind, None = 0, JewelPack, CoinPack, SuperGift, PlanMonthCard, JewelMonthCard, UpgradeGift, BigGift,
     OneByOneGift, BreakthroughGift, MechaGift);

/// The paid packs, one row a pay id 1..32: the billing code, the goods row (`ContentId`) and the price.
class PayData final : public ICSVData<PayData> {
  CSV_TABLE(PayData);
  static constexpr int kMaxPayId = 32;

  int GetPayCode(int id) const { return GetStrictInt("PayCode", id); }
  std::string GetIOSPayCode(int id) const { return GetProperty("IOSPayCode", id); }
  int GetContentId(int id) const { return GetStrictInt("ContentId", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetDesc(PayType type) const { return GetDesc(ToInt(type)); }
  float GetCost(int id) const { return GetStrictFloat("Cost", id); }
  float GetCost(PayType type) const { return GetCost(ToInt(type)); }
  const std::string& GetCostStr(int id) const { return GetProperty("Cost", id); }
  std::string GetIconSpritName(int id) const { return GetProperty("SpriteName", id); }
  /// Nothing for a pack of no gift kind.
  std::optional<PayType> GetPayType(int id) const;
  std::optional<PayType> GetPayType(PayType type) const { return GetPayType(ToInt(type)); }
  std::string GetPayBtName(int id) const { return GetProperty("BuyBtName", id); }
  std::string GetPayBtName(PayType type) const { return GetPayBtName(ToInt(type)); }
  /// 0 for an empty cell.
  int GetVipExp(int id) const { return GetPropertyToInt("VipExp", id); }
  bool HasRow(int id) const { return LineOf(std::to_string(id)) > 0; }

  /// By the fixed ranges of the ids.
  static PayKind KindOf(int payId);
};

/// Reduced prices of some paid packs, by billing code. No screen reads it.
class PayDiscountData final : public ICSVData<PayDiscountData> {
  CSV_TABLE(PayDiscountData);

  std::string GetName(int id) const { return GetProperty("Name", id); }
  /// A `PayData` row's billing code.
  int GetPayCode(int id) const { return GetStrictInt("PayCode", id); }
  float GetNewCost(int id) const { return GetStrictFloat("NewCost", id); }
};

}  // namespace zenth
