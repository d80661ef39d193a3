/*
 * Maps pay ids to what they buy. KindOf needs no table, while GetPayType reads the row's PayType
 * cell.
 */
#include "game/platform/pay_data.h"

namespace zenth {

std::optional<PayType> PayData::GetPayType(int id) const {
  // A blank cell, spaces included, ends here and never reaches the enum reader.
  if (Trim(GetProperty("PayType", id)).empty()) return std::nullopt;
  return GetEnum<PayType>("PayType", id);
}

PayKind PayData::KindOf(int payId) {
  // Ranges are inclusive: 6 is a JewelPack, 7 a CoinPack. Ids below 1 or above 32 fall through to
  // None.
  if (payId >= 1 && payId <= 6) return PayKind::JewelPack;
  if (payId >= 7 && payId <= 11) return PayKind::CoinPack;
  if ((payId >= 12 && payId <= 18) || payId == 32) return PayKind::SuperGift;
  switch (payId) {
    case 19:
      return PayKind::PlanMonthCard;
    case 20:
      return PayKind::JewelMonthCard;
    case 21:
      return PayKind::UpgradeGift;
    case 30:
      return PayKind::BreakthroughGift;
    case 31:
      return PayKind::MechaGift;
    default:
      break;
  }
  if (payId >= 22 && payId <= 24) return PayKind::BigGift;
  if (payId >= 25 && payId <= 29) return PayKind::OneByOneGift;
  return PayKind::None;
}

}  // namespace zenth
