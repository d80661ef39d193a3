#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "game/data/csv_data.h"
#include "game/data/profile.h"

namespace zenth {

// The tables of the recharge packs, the activity offers and the daily rewards: one class per file
// "Data/CSV/<Class>.csv", with a getter per column that the game reads.

/// The pages of the activity window; the value names are written in the offers table's BoxType column.
ENUM(ActivityBoxType, MonthCard = 0, UpgradeGift = 1, BigGift = 2, TuPoGift = 3, OneByOneGift = 4, End = 5);

/// The jewel packs, sold for money; row 6 is also the first-recharge pack.
class ReChargeJewelData final : public ICSVData<ReChargeJewelData> {
  CSV_TABLE(ReChargeJewelData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetJewelCount(int id) const { return GetStrictInt("JewelCount", id); }
  int GetGiveCount(int id) const { return GetPropertyToInt("GiveCount", id); }
  int GetRMBCost(int id) const { return GetStrictInt("RMBCost", id); }
  std::string GetIconSprite(int id) const { return GetProperty("IconSprite", id); }
  int GetPayId(int id) const { return GetStrictInt("PayId", id); }
  int GetIOSCost(int id) const { return GetPropertyToInt("IOSCost", id); }
};

/// The coin packs: a row with a daily limit is sold for jewels, one without for money.
class RechargeCoinData final : public ICSVData<RechargeCoinData> {
  CSV_TABLE(RechargeCoinData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetCoinCount(int id) const { return GetStrictInt("CoinCount", id); }
  int GetGiveCount(int id) const { return GetPropertyToInt("GiveCount", id); }
  int GetRMBCost(int id) const { return GetPropertyToInt("RMBCost", id); }
  int GetJewelCost(int id) const { return GetPropertyToInt("JewelCost", id); }
  /// 0 = no limit.
  int GetDailyLimit(int id) const { return GetPropertyToInt("DailyLimit", id); }
  std::string GetIconSprite(int id) const { return GetProperty("IconSprite", id); }
  int GetPayId(int id) const { return GetPropertyToInt("PayId", id); }
  int GetIOSCost(int id) const { return GetPropertyToInt("IOSCost", id); }
};

/// Every offer of the activity window; rows 1 and 2 are the month cards.
class ActivityMonthCardData final : public ICSVData<ActivityMonthCardData> {
  CSV_TABLE(ActivityMonthCardData);
  std::string GetBoxType(int id) const { return GetProperty("BoxType", id); }
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetBtnText(int id) const { return GetProperty("BtnText", id); }
  std::string GetIOSBtnText(int id) const { return GetProperty("IOSBtnText", id); }
  int GetPayId(int id) const { return GetStrictInt("PayId", id); }
  /// The contents of a gift; the n-th id goes with the n-th count.
  std::vector<PropItemParam> GetPropList(int id) const;
  /// The daily claim of a month card.
  PropItemParam GetProp(int id) const;
  /// What a month card gives at purchase.
  PropItemParam GetNowProp(int id) const;
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  /// Ascending.
  std::vector<int> GetIdListByBoxType(ActivityBoxType boxType) const;
};

/// The daily sign-in: one row a day, taken once in order.
class DailySignData final : public ICSVData<DailySignData> {
  CSV_TABLE(DailySignData);
  std::string GetAwardName(int id) const { return GetProperty("AwardName", id); }
  std::string GetAwardIconName(int id) const { return GetProperty("AwardIconName", id); }
  std::string GetPrefabName(int id) const { return GetProperty("PrefabName", id); }
  int GetAwardPropID(int id) const { return GetPropertyToInt("AwardPropID", id); }
  int GetAwardPropCount(int id) const { return GetPropertyToInt("AwardPropCount", id); }
};

/// The monthly sign-in: the n-th sign of a month takes row n.
class MonthSignData final : public ICSVData<MonthSignData> {
  CSV_TABLE(MonthSignData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetAwardPropID(int id) const { return GetStrictInt("AwardPropID", id); }
  int GetAwardPropCount(int id) const { return GetPropertyToInt("AwardPropCount", id); }
};

/// The four boxes that a month's sign count opens.
class MonthSignBoxData final : public ICSVData<MonthSignBoxData> {
  CSV_TABLE(MonthSignBoxData);
  std::string GetBoxName(int id) const { return GetProperty("Name", id); }
  int GetAwardPropID(int id) const { return GetStrictInt("AwardPropID", id); }
  int GetAwardPropCount(int id) const { return GetPropertyToInt("AwardPropCount", id); }
  int GetSignIndex(int id) const { return GetPropertyToInt("SignIndex", id); }
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
};

/// What a repair sign of a missed day would cost; no window uses it yet.
class RepairSignData final : public ICSVData<RepairSignData> {
  CSV_TABLE(RepairSignData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetIconSprite(int id) const { return GetProperty("IconSprite", id); }
  int GetConsumeCount(int id) const { return GetStrictInt("ConsumeCount", id); }
  int GetPropID(int id) const { return GetStrictInt("PropID", id); }
};

/// The gifts of a day's online time, in claim order; each waits its minutes after the previous claim.
class OnlineGiftData final : public ICSVData<OnlineGiftData> {
  CSV_TABLE(OnlineGiftData);
  std::string GetAwardName(int id) const { return GetProperty("AwardName", id); }
  std::string GetAwardIconName(int id) const { return GetProperty("AwardIconName", id); }
  int GetGetAwardTime(int id) const { return GetPropertyToInt("GetAwardTime", id); }
  int GetAwardPropID(int id) const { return GetPropertyToInt("AwardPropID", id); }
  int GetAwardPropCount(int id) const { return GetPropertyToInt("AwardPropCount", id); }
};

/// The gifts claimable once a day inside a window of the day ("12:00" to "14:00").
class DailyGiftData final : public ICSVData<DailyGiftData> {
  CSV_TABLE(DailyGiftData);
  std::string GetAwardName(int id) const { return GetProperty("AwardName", id); }
  std::string GetAwardIconName(int id) const { return GetProperty("AwardIconName", id); }
  std::string GeTitle(int id) const { return GetProperty("Title", id); }
  int GetAwardPropID(int id) const { return GetPropertyToInt("AwardPropID", id); }
  int GetAwardPropCount(int id) const { return GetPropertyToInt("AwardPropCount", id); }
  std::string GetStartTime(int id) const { return GetProperty("StartTime", id); }
  std::string GetEndTime(int id) const { return GetProperty("EndTime", id); }
};

/// The stamina drinks 8001 to 8003 by their last digit.
class VitalityRecoverData final : public ICSVData<VitalityRecoverData> {
  CSV_TABLE(VitalityRecoverData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  int GetAddVitalityValue(int id) const { return GetStrictInt("AddValue", id); }
  std::string GetUIIconName(int id) const { return GetProperty("UIIconName", id); }
  std::string GetQualityType(int id) const { return GetProperty("QualityType", id); }
};

}  // namespace zenth
