/*
 * Checks the shop, gift and summon tables against PropData, MechaData and the pay table.
 * CheckShopTables gathers the known ids first and then goes through the tables, with EachRow
 * running a lambda per row and logging a ContentError at that row's line. Problems are reported in
 * two ways: a direct Log::Fault lets the row's other tests go on, while the table's Fail is used
 * where the row should be given up. PayData is checked before the tables that refer to it, so its
 * own faults come first in the log.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"
#include "game/platform/pay_data.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

std::string Where(const CsvTable& table, std::string_view id) {
  return fmt::format("{}{}.csv:{}", CsvTable::path, table.Name(), table.LineOf(id));
}

/// Runs the readers of every row; a malformed cell is reported with its table and line.
template <class T>
void EachRow(const std::function<void(const T&, const std::string&, int)>& read) {
  const T& table = T::Instance();
  // Walks the ids that are present, so gaps are not noticed here; Consecutive looks for those
  // where the numbering matters.
  for (const std::string& id : table.GetIDList()) {
    try {
      // The reader gets the id as text for messages and as a number for the getters; an id that
      // does not parse arrives as 0.
      read(table, id, ParseNumber<int>(id).value_or(0));
    } catch (const ContentError& error) {
      Log::Fault(Where(table, id), error.what());
    }
  }
}

std::set<int> IdsOf(const CsvTable& table) {
  std::set<int> ids;
  for (const std::string& id : table.GetIDList()) ids.insert(ParseNumber<int>(id).value_or(0));
  return ids;
}

void Consecutive(const CsvTable& table) {
  int expected = 1;
  for (const std::string& id : table.GetIDList()) {
    // An id that does not parse equals no number and is reported too. The expected value advances
    // regardless, so the ids 1, 2, 4, 5 give two faults, at 4 and at 5.
    if (ParseNumber<int>(id) != expected)
      Log::Fault(Where(table, id), fmt::format("the rows run 1 to N: {} expected", expected));
    ++expected;
  }
}

void KnownProps(const CsvTable& table, const std::string& id, const std::vector<PropItemParam>& list,
                const std::set<int>& props) {
  for (const PropItemParam& item : list) {
    if (!props.contains(item.propId))
      Log::Fault(Where(table, id), fmt::format("item {} is not in PropData", item.propId));
    // A count of zero or less is reported even when the item itself is known.
    if (item.count <= 0) Log::Fault(Where(table, id), fmt::format("item {} has no count", item.propId));
  }
}

/// An offer's pay id is of the offer's kind, its goods row is the offer's row, and the prices agree.
void AgreesWithPay(const CsvTable& table, const std::string& id, int payId, PayKind kind, int row, int price) {
  const PayData& pay = PayData::Instance();
  if (!pay.HasRow(payId)) {
    Log::Fault(Where(table, id), fmt::format("pay id {} is not in PayData", payId));
    return;
  }
  // Kind, row and price are tested independently, so one wrong pay id can give up to three faults.
  if (PayData::KindOf(payId) != kind)
    Log::Fault(Where(table, id), fmt::format("pay id {} does not sell a {}", payId, EnumName(kind)));
  if (pay.GetContentId(payId) != row)
    Log::Fault(Where(table, id), fmt::format("pay id {} grants row {}, not this one", payId, pay.GetContentId(payId)));
  // The pay cost is rounded to the nearest whole number before comparing, so a cost of 29.6 agrees
  // with a price of 30.
  if (std::lround(pay.GetCost(payId)) != price)
    Log::Fault(Where(table, id),
               fmt::format("the price {} is not pay id {}'s {}", price, payId, pay.GetCostStr(payId)));
}

void CheckShopTables() {
  const std::set<int> props = IdsOf(PropData::Instance());
  const std::set<int> mechas = IdsOf(MechaData::Instance());

  const PayData& pay = PayData::Instance();
  Consecutive(pay);
  // Together with the consecutive ids, this fixes the valid pay ids to exactly 1 to kMaxPayId.
  // Adding a pack means raising that constant as well.
  if (pay.GetDataRow() != PayData::kMaxPayId)
    Log::Fault(fmt::format("{}PayData.csv", CsvTable::path),
               fmt::format("the pay ids are 1 to {}", PayData::kMaxPayId));
  EachRow<PayData>([](const PayData& t, const std::string& id, int n) {
    // The values are not used; the calls make a malformed cell throw.
    t.GetPayCode(n);
    t.GetContentId(n);
    t.GetCost(n);
    t.GetPayType(n);
    t.GetVipExp(n);
    if (PayData::KindOf(n) == PayKind::None) t.Fail("Id", id, "a pay id of no kind of pack");
  });
  // A discount names a pack by its billing code and sells it for less.
  EachRow<PayDiscountData>([&](const PayDiscountData& t, const std::string& id, int n) {
    const std::vector<std::string>& payIds = pay.GetIDList();
    // Takes the first pay row with this code, and that row's cost is the one the discount has to
    // undercut.
    const auto paid = std::ranges::find_if(
        payIds, [&](const std::string& payId) { return pay.GetPropertyToInt("PayCode", payId) == t.GetPayCode(n); });
    // Fail has to leave the lambda here, because the next line dereferences paid.
    if (paid == payIds.end()) t.Fail("PayCode", id, "no pack of PayData has this code");
    const int payId = ParseNumber<int>(*paid).value_or(0);
    // The new cost must lie strictly between zero and the normal cost: for a pack at 30, 18 passes
    // while 0 and 30 fail.
    if (!(t.GetNewCost(n) > 0 && t.GetNewCost(n) < pay.GetCost(payId)))
      t.Fail("NewCost", id, fmt::format("not below pay id {}'s price {}", payId, pay.GetCostStr(payId)));
  });

  const SuperGiftData& gifts = SuperGiftData::Instance();
  Consecutive(gifts);
  EachRow<SuperGiftData>([&](const SuperGiftData& t, const std::string& id, int n) {
    KnownProps(t, id, t.GetPropList(n), props);
    // Compares the two raw columns, so three items with two counts fail.
    if (t.GetIntList("PropIds", n).value_or(std::vector<int>{}).size() !=
        t.GetIntList("PropCount", n).value_or(std::vector<int>{}).size())
      t.Fail("PropCount", id, "a count for every item");
    t.GetLimitTimes(n);
    // A pack sold for money must agree with the pay table in kind, row and price. Any other cost
    // type must leave the pay id at 0.
    if (t.GetCostType(n) == kRmbCostType) {
      AgreesWithPay(t, id, t.GetPayId(n), PayKind::SuperGift, n, t.GetCostCount(n));
    } else if (t.GetPayId(n) != 0) {
      t.Fail("PayId", id, "a pack paid with jewels has no pay id");
    }
  });
  for (int n : {3, 4, 5}) {
    if (gifts.LineOf(std::to_string(n)) <= 0)
      Log::Fault(fmt::format("{}SuperGiftData.csv", CsvTable::path), fmt::format("row {} is a mecha's gift", n));
  }
  // Every paid super gift of the pay table is a row that names it back.
  for (int n = 1; n <= pay.GetDataRow(); ++n) {
    if (PayData::KindOf(n) != PayKind::SuperGift) continue;
    const int row = pay.GetContentId(n);
    // The line is tested first so that GetPayId is not called for an absent row.
    if (gifts.LineOf(std::to_string(row)) <= 0 || gifts.GetPayId(row) != n)
      Log::Fault(Where(pay, std::to_string(n)), fmt::format("super gift {} is not sold under pay id {}", row, n));
  }

  EachRow<GiftData>([&](const GiftData& t, const std::string& id, int n) {
    // The item ids in this table are mecha ids, so they are looked up in MechaData and not in
    // PropData.
    for (const PropItemParam& mecha : t.GetPropList(n)) {
      if (!mechas.contains(mecha.propId))
        t.Fail("PropIds", id, fmt::format("mecha {} is not in MechaData", mecha.propId));
    }
    if (t.GetCostType(n) == kRmbCostType) AgreesWithPay(t, id, t.GetPayId(n), PayKind::MechaGift, n, t.GetCostCount(n));
  });

  const MechaPlanSummonData& cycle = MechaPlanSummonData::Instance();
  Consecutive(cycle);
  EachRow<SummonBoxData>([&](const SummonBoxData& t, const std::string& id, int n) {
    t.GetCostCount(n);
    t.GetSummonTimes(n);
    t.GetAdvertTimes(n);
    // The summon type is the prefix of two column names: "Normal" requires NormalId and NormalNum
    // in MechaPlanSummonData.
    const std::string kind = t.GetSummonType(n);
    for (const std::string& column : {kind + "Id", kind + "Num"}) {
      if (std::find(cycle.Columns().begin(), cycle.Columns().end(), column) == cycle.Columns().end())
        t.Fail("SummonType", id, fmt::format("MechaPlanSummonData has no column {}", column));
    }
  });
  if (SummonBoxData::Instance().GetDataRow() != 4)
    Log::Fault(fmt::format("{}SummonBoxData.csv", CsvTable::path), "the summon page has four boxes");
  EachRow<MechaPlanSummonData>([&](const MechaPlanSummonData& t, const std::string& id, int n) {
    for (const std::string_view kind : {"Normal", "Legend"}) {
      const std::vector<int> ids = t.GetIds(n, kind), nums = t.GetNums(n, kind);
      // At least three items are required and the counts must pair up, so four items with four
      // counts pass while two with two fail.
      if (ids.size() < 3 || nums.size() != ids.size())
        t.Fail(fmt::format("{}Id", kind), id, "an item and a count for each of the three first mechas");
      for (int prop : ids) {
        if (!props.contains(prop))
          t.Fail(fmt::format("{}Id", kind), id, fmt::format("item {} is not in PropData", prop));
      }
    }
  });

  if (LimitTimeGiftData::Instance().GetDataRow() < LimitTimeGiftData::kDailyCount)
    Log::Fault(fmt::format("{}LimitTimeGiftData.csv", CsvTable::path), "at least six offers");
  EachRow<LimitTimeGiftData>([&](const LimitTimeGiftData& t, const std::string& id, int n) {
    // The single item is wrapped in a list of one so that KnownProps can test both its id and its
    // count.
    KnownProps(t, id, {{t.GetPropId(n), t.GetPropCount(n)}}, props);
    t.GetCostCount(n);
    t.GetLimitTimes(n);
  });
  EachRow<TranscriptGiftData>([&](const TranscriptGiftData& t, const std::string& id, int n) {
    KnownProps(t, id, {{t.GetPropId(n), t.GetPropCount(n)}}, props);
    t.GetCostCount(n);
  });
}

const Check shop("shop tables", CheckShopTables);

}  // namespace
}  // namespace zenth::bake
