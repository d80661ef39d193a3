/*
 * Cross-checks the tables behind the recharge, activity, sign-in and gift pages against PropData,
 * the pay table and the item templates. CheckOffers takes one table after another, and Rows calls
 * a reader lambda for each row number, turning a ContentError into a fault at that row. The
 * helpers Prop, Paid and Count log what they find and return, so one run can list many problems
 * instead of stopping at the first. The outcome is the set of faults left in Log, which main
 * counts after the last check.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/data/ids.h"
#include "game/data/offer_tables.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/pay_data.h"
#include "game/screens/shop/sign/sign_rules.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

std::string Where(const CsvTable& table, int id) {
  return fmt::format("{}{}.csv:{}", CsvTable::path, table.Name(), table.LineOf(std::to_string(id)));
}

std::set<int> PropIds() {
  std::set<int> ids;
  // Ids are listed as text; one that does not parse enters the set as 0.
  for (const std::string& id : PropData::Instance().GetIDList()) ids.insert(ParseNumber<int>(id).value_or(0));
  return ids;
}

/// Runs the readers of a table's rows 1 to N; a row that is missing or malformed is reported where it is.
template <class T, class Read>
void Rows(const Read& read) {
  const T& table = T::Instance();
  // Counting up, rather than walking the ids that are present, makes a gap in the numbering show.
  // If the table counts three rows and id 2 is absent, 2 is reported and 3 is still read.
  for (int id = 1; id <= table.GetDataRow(); ++id) {
    if (table.LineOf(std::to_string(id)) == 0) {
      Log::Fault(fmt::format("{}{}.csv", CsvTable::path, table.Name()), fmt::format("row {} is missing", id));
      continue;
    }
    try {
      // A ContentError skips the rest of this row's tests but not the next row. Other standard
      // exceptions leave the loop and end the whole check in main's handler.
      read(table, id);
    } catch (const ContentError& error) {
      Log::Fault(Where(table, id), error.what());
    }
  }
}

void Prop(const CsvTable& table, int id, int prop, const std::set<int>& known) {
  if (!known.contains(prop)) Log::Fault(Where(table, id), fmt::format("names item {}, which PropData lacks", prop));
}

/// The pay table books the pay id for this row and charges the price the row shows.
void Paid(const CsvTable& table, int id, int payId, PayKind kind, float shownPrice) {
  const PayData& pay = PayData::Instance();
  if (!pay.HasRow(payId)) {
    Log::Fault(Where(table, id), fmt::format("pay id {} has no row in PayData", payId));
    // Without a pay row there is no content id or cost to compare.
    return;
  }
  // The content id of a pay row is the row number in the table that sells it, so a pay id used by
  // row 3 must have content id 3. The kind is compared as well, because several tables have a row
  // 3.
  if (PayData::KindOf(payId) != kind || pay.GetContentId(payId) != id) {
    Log::Fault(Where(table, id), fmt::format("PayData books pay id {} for row {}", payId, pay.GetContentId(payId)));
  }
  // The comparison is exact. PriceOf gives whole numbers, so for activity offers a pay cost with a
  // fraction is a mismatch.
  if (pay.GetCost(payId) != shownPrice) {
    Log::Fault(Where(table, id),
               fmt::format("shows the price {} but pay id {} charges {}", shownPrice, payId, pay.GetCost(payId)));
  }
}

/// The leading number of a button text such as "30元购买".
float PriceOf(std::string_view text) {
  // Stops at the first byte that is not an ASCII digit, so "30元购买" gives 30 and digits after other
  // text are ignored.
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // A text with no usable number becomes -1, which Paid then reports against any ordinary price.
  return static_cast<float>(ParseNumber<int>(text.substr(0, digits)).value_or(-1));
}

void Count(const CsvTable& table, int id, const char* name, int rows, int least, int most) {
  // Both bounds are inclusive; passing the same value twice demands an exact row count.
  if (rows < least || rows > most) {
    Log::Fault(fmt::format("{}{}.csv", CsvTable::path, table.Name()),
               fmt::format("has {} rows; {} takes {} to {}", rows, name, least, most));
  }
  (void)id;
}

/// The recharge packs, the activity offers and the daily rewards: every row reads, names items that exist, fits the
/// cells of its page and carries the pay id that the pay table gives its kind of offer.
void CheckOffers() {
  const std::set<int> props = PropIds();
  const ReChargeJewelData& jewels = ReChargeJewelData::Instance();
  Count(jewels, 0, "the jewel page", jewels.GetDataRow(), 6, 6);
  Rows<ReChargeJewelData>([&](const ReChargeJewelData& t, int id) {
    // The results of these two calls are dropped because reading is itself the test: a malformed
    // cell throws and Rows logs it.
    t.GetJewelCount(id);
    t.GetRMBCost(id);
    // A jewel pack's pay id equals its row number, so the six rows take 1 to 6 and the coin packs
    // go on from 7.
    if (t.GetPayId(id) != id) Log::Fault(Where(t, id), fmt::format("jewel pack {} has pay id {}", id, t.GetPayId(id)));
    Paid(t, id, t.GetPayId(id), PayKind::JewelPack, static_cast<float>(t.GetRMBCost(id)));
  });
  const RechargeCoinData& coins = RechargeCoinData::Instance();
  Count(coins, 0, "the coin page", coins.GetDataRow(), 1, PlayerData::kRechargeCoinPackCount);
  // The pay id expected of the next money-priced pack. It advances on those rows only, in row
  // order: if rows 1 and 2 cost jewels, row 3 must have 7 and row 4 must have 8.
  int coinPay = 7;
  Rows<RechargeCoinData>([&](const RechargeCoinData& t, int id) {
    t.GetCoinCount(id);
    // Row 1 counts as a jewel pack even with a daily limit of 0. Jewel packs return before the pay
    // tests and leave coinPay unchanged.
    if (id == 1 || t.GetDailyLimit(id) != 0) {
      if (t.GetJewelCost(id) <= 0) Log::Fault(Where(t, id), "a pack with a daily limit is sold for jewels");
      return;
    }
    if (t.GetRMBCost(id) <= 0) Log::Fault(Where(t, id), "a pack without a daily limit is sold for money");
    if (t.GetPayId(id) != coinPay) {
      Log::Fault(Where(t, id), fmt::format("money-priced coin pack has pay id {}, not {}", t.GetPayId(id), coinPay));
    }
    Paid(t, id, t.GetPayId(id), PayKind::CoinPack, static_cast<float>(t.GetRMBCost(id)));
    ++coinPay;
  });

  const ActivityMonthCardData& offers = ActivityMonthCardData::Instance();
  // Lowest and highest pay id for each box type, both inclusive. The ranges do not overlap, so a
  // new offer needs its range widened here without running into the next one.
  const std::map<ActivityBoxType, std::pair<int, int>> payRange = {{ActivityBoxType::MonthCard, {19, 20}},
                                                                   {ActivityBoxType::UpgradeGift, {21, 21}},
                                                                   {ActivityBoxType::BigGift, {22, 24}},
                                                                   {ActivityBoxType::OneByOneGift, {25, 29}},
                                                                   {ActivityBoxType::TuPoGift, {30, 30}}};
  const std::map<ActivityBoxType, size_t> most = {{ActivityBoxType::MonthCard, 2},
                                                  {ActivityBoxType::UpgradeGift, 1},
                                                  {ActivityBoxType::BigGift, PlayerData::kBigGiftCount},
                                                  {ActivityBoxType::TuPoGift, 1},
                                                  {ActivityBoxType::OneByOneGift, PlayerData::kOneByOneGiftCount}};
  for (const auto& [type, limit] : most) {
    // Fewer rows than cells is accepted; only a surplus is reported.
    if (offers.GetIdListByBoxType(type).size() > limit) {
      Log::Fault(fmt::format("{}ActivityMonthCardData.csv", CsvTable::path),
                 fmt::format("more {} rows than the page has cells", EnumName(type)));
    }
  }
  Rows<ActivityMonthCardData>([&](const ActivityMonthCardData& t, int id) {
    const std::optional<ActivityBoxType> type = ParseEnum<ActivityBoxType>(Trim(t.GetBoxType(id)));
    // End is turned away together with unknown names, because payRange has no entry for it.
    if (!type || *type == ActivityBoxType::End) {
      Log::Fault(Where(t, id), fmt::format("BoxType \"{}\" is no page", t.GetBoxType(id)));
      return;
    }
    // Compares two conditions for equality, so it works both ways: a month card in row 3 is
    // reported, and so is a BigGift in row 2.
    if ((id <= 2) != (*type == ActivityBoxType::MonthCard))
      Log::Fault(Where(t, id), "rows 1 and 2 are the month cards");
    // A box type without an entry makes at() throw std::out_of_range, which is no ContentError and
    // so ends the whole check. A new type has to be added to payRange and to kinds.
    const auto [low, high] = payRange.at(*type);
    if (t.GetPayId(id) < low || t.GetPayId(id) > high) {
      Log::Fault(Where(t, id),
                 fmt::format("a {} has pay id {}, not {} to {}", EnumName(*type), t.GetPayId(id), low, high));
    }
    const std::map<ActivityBoxType, PayKind> kinds = {{ActivityBoxType::UpgradeGift, PayKind::UpgradeGift},
                                                      {ActivityBoxType::BigGift, PayKind::BigGift},
                                                      {ActivityBoxType::TuPoGift, PayKind::BreakthroughGift},
                                                      {ActivityBoxType::OneByOneGift, PayKind::OneByOneGift}};
    // Both month cards share one box type but have separate pay kinds, so the row number decides
    // and kinds has no entry for them.
    const PayKind kind = *type == ActivityBoxType::MonthCard
                             ? (id == 1 ? PayKind::PlanMonthCard : PayKind::JewelMonthCard)
                             : kinds.at(*type);
    // The shown price comes from the button text, so a change to that text must be matched in
    // PayData.
    Paid(t, id, t.GetPayId(id), kind, PriceOf(t.GetBtnText(id)));
    if (*type == ActivityBoxType::MonthCard) {
      Prop(t, id, t.GetProp(id).propId, props);
      Prop(t, id, t.GetNowProp(id).propId, props);
      // A month card holds two single items instead of a list, so the content tests below apply to
      // gifts alone.
      return;
    }
    const std::vector<PropItemParam> items = t.GetPropList(id);
    if (items.empty()) Log::Fault(Where(t, id), "a gift without contents");
    if (items.size() > 4) Log::Fault(Where(t, id), "more props than the gift's cells");
    for (const PropItemParam& item : items) Prop(t, id, item.propId, props);
  });

  const DailySignData& daily = DailySignData::Instance();
  Rows<DailySignData>([&](const DailySignData& t, int id) {
    Prop(t, id, t.GetAwardPropID(id), props);
    if (!Templates::Exists("UI/Item/" + t.GetPrefabName(id))) {
      Log::Fault(Where(t, id), fmt::format("no item template \"{}\"", t.GetPrefabName(id)));
    }
  });
  Count(daily, 0, "the daily sign-in", daily.GetDataRow(), 1, 7);
  const MonthSignData& month = MonthSignData::Instance();
  Count(month, 0, "the longest month", month.GetDataRow(), 31, 31);
  Rows<MonthSignData>([&](const MonthSignData& t, int id) { Prop(t, id, t.GetAwardPropID(id), props); });
  Rows<MonthSignBoxData>([&](const MonthSignBoxData& t, int id) {
    Prop(t, id, t.GetAwardPropID(id), props);
    // The shortest month has 28 days, so a box set at 29 could not be opened in such a February.
    if (t.GetSignIndex(id) < 1 || t.GetSignIndex(id) > 28) {
      Log::Fault(Where(t, id), "a box opens at a sign count that every month reaches");
    }
  });
  Rows<RepairSignData>([&](const RepairSignData& t, int id) {
    Prop(t, id, t.GetPropID(id), props);
    t.GetConsumeCount(id);
  });
  Rows<OnlineGiftData>([&](const OnlineGiftData& t, int id) {
    Prop(t, id, t.GetAwardPropID(id), props);
    if (t.GetGetAwardTime(id) <= 0) Log::Fault(Where(t, id), "a gift waits some minutes");
  });
  Rows<DailyGiftData>([&](const DailyGiftData& t, int id) {
    Prop(t, id, t.GetAwardPropID(id), props);
    // Both times must parse before they are dereferenced, which the order of the conditions
    // ensures. Equal times are reported, and so is a window that runs past midnight, since its end
    // comes earlier in the day than its start.
    const auto start = sign_rules::SecondOfDay(t.GetStartTime(id)), end = sign_rules::SecondOfDay(t.GetEndTime(id));
    if (!start || !end || *start >= *end) Log::Fault(Where(t, id), "the window is two times of one day, in order");
  });
  const VitalityRecoverData& drinks = VitalityRecoverData::Instance();
  Count(drinks, 0, "the three stamina drinks", drinks.GetDataRow(), 3, 3);
  Rows<VitalityRecoverData>([&](const VitalityRecoverData& t, int id) {
    // The table has no item column in use here; the item id is derived as 1000 times the Recover
    // type's number plus the row, so drink 2 must be the item ending in 002.
    Prop(t, id, ToInt(PropType::Recover) * 1000 + id, props);
    if (t.GetAddVitalityValue(id) <= 0) Log::Fault(Where(t, id), "a drink adds stamina");
  });
}

// Constructing this global registers the function before main starts looping; nothing else calls
// it.
const Check offers("offers", CheckOffers);

}  // namespace
}  // namespace zenth::bake
