// The five leaderboards: each account's reported values, shown among generated players around the account's own.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/base/json.h"
#include "tools/server/lineups.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

// The pair of account and type is the key, so an account has at most one value on each
// leaderboard; `Store` needs that key for its ON CONFLICT clause.
const ServerSchema kRankTable{
    "CREATE TABLE IF NOT EXISTS rank_value (user_id TEXT NOT NULL, type_index INTEGER NOT NULL, value REAL NOT NULL,"
    " PRIMARY KEY (user_id, type_index))"};

// Valid types run from 0 to 4.
constexpr int kRankTypes = 5;
constexpr int kGenerated = 18;
// Limits only the list that is sent out; getSelfRank searches the whole board, so a place can be
// beyond 50.
constexpr int kListSize = 50;

// Takes the type as a number or as text, so 3 and "3" mean the same board. A missing field,
// another kind of value or text without a leading number all leave -1, which the range test turns
// into 400.
int TypeIndex(const ServerCall& call) {
  const auto found = call.body.find("typeIndex");
  int type = -1;
  if (found != call.body.end() && found->is_string()) {
    // `stoi` throws both for text that is no number and for one too large for an int.
    try {
      type = std::stoi(found->get<std::string>());
    } catch (const std::exception&) {
      type = -1;
    }
  } else if (found != call.body.end() && found->is_number_integer()) {
    type = found->get<int>();
  }
  if (type < 0 || type >= kRankTypes) throw RouteError{400, "no such leaderboard"};
  return type;
}

// The game keeps every score as a float: a value beyond one would blank the list for every player who reads it.
double Value(const Json& value) {
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    throw RouteError{400, "the value is out of range"};
  }
  return number;
}

// The latest report wins, even when it is lower than the one before.
void Store(ServerCall& call, int type, double value) {
  call.store
      .Prepare(
          "INSERT INTO rank_value (user_id, type_index, value) VALUES (?, ?, ?)"
          " ON CONFLICT (user_id, type_index) DO UPDATE SET value = excluded.value")
      .Bind(1, call.session.userId)
      .Bind(2, static_cast<int64_t>(type))
      .Bind(3, value)
      .Run();
}

// Gives 0 both for no row and for a stored 0; the callers treat the two alike, as nothing
// reported.
double OwnValue(ServerCall& call, int type) {
  auto statement = call.store.Prepare("SELECT value FROM rank_value WHERE user_id = ? AND type_index = ?");
  statement.Bind(1, call.session.userId).Bind(2, static_cast<int64_t>(type));
  return statement.Step() ? statement.Real(0) : 0;
}

// The score stands beside the item so that sorting does not have to look it up in the JSON.
struct Entry {
  Json item;
  double score;
};

/// The accounts that reported the type, and the day's generated players around the asking account.
std::vector<Entry> Board(ServerCall& call, int type) {
  std::vector<Entry> entries;
  // The LEFT JOIN keeps a value whose account row is not found; its name is then null and shown as
  // empty, as for an account without a nickname.
  auto accounts = call.store.Prepare(
      "SELECT r.user_id, r.value, a.nick_name FROM rank_value r LEFT JOIN account a ON a.id = r.user_id"
      " WHERE r.type_index = ? AND r.value > 0");
  accounts.Bind(1, static_cast<int64_t>(type));
  while (accounts.Step()) {
    entries.push_back({{{"userId", accounts.Text(0)},
                        {"iconId", 1},
                        {"nickName", accounts.IsNull(2) ? "" : accounts.Text(2)},
                        {"score", accounts.Real(1)},
                        {"vipLevel", 0}},
                       accounts.Real(1)});
  }
  const double own = OwnValue(call, type);
  // Generated scores are scaled to the asking account. One that has reported nothing gets a fixed
  // base: 20000 on boards 1 and 2, 300 on the others.
  const double base = own > 0 ? own : (type == 1 || type == 2 ? 20000 : 300);
  // Seeded by the UTC day and the type, so both routes that build a board get the same generated
  // players all day long. Day 20000 with type 3 gives 620003; since types stay below 31, no two
  // pairs of day and type share a sum. Only the scores differ between accounts, through the base.
  std::mt19937 random(static_cast<std::mt19937::result_type>((call.nowMs / 86'400'000) * 31 + type));
  // Each turn draws score, icon, name and level in this order; changing it reshuffles the day's
  // players. A base of 1000 gives scores from 400 to 1899.
  for (int i = 0; i < kGenerated; ++i) {
    // Near an account of the highest score that a float holds, the generated ones stay below it too.
    const double score = std::min(std::floor(base * std::uniform_real_distribution<double>(0.4, 1.9)(random)),
                                  static_cast<double>(std::numeric_limits<float>::max()));
    entries.push_back({{{"userId", "npc-" + std::to_string(i)},
                        {"iconId", std::uniform_int_distribution<int>(1, 5)(random)},
                        {"nickName", GeneratedName(random)},
                        {"score", score},
                        {"vipLevel", std::uniform_int_distribution<int>(0, 8)(random)}},
                       score});
  }
  // Highest first. Being stable, the sort keeps accounts ahead of generated players with an equal
  // score, since they were added first.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.score > b.score; });
  return entries;
}

const ServerRoute kTopRankUsers{"logic.rankHandler.getTopRankUsers", RouteAccess::AfterLogin, [](ServerCall& call) {
                                  std::vector<Entry> entries = Board(call, TypeIndex(call));
                                  Json list = Json::array();
                                  for (size_t i = 0; i < entries.size() && i < kListSize; ++i)
                                    list.push_back(std::move(entries[i].item));
                                  call.reply["refreshTimeStamp"] = call.nowMs / 1000;
                                  call.reply["dataList"] = std::move(list);
                                }};

// Builds the same board as getTopRankUsers and counts generated players too: with two of them
// above the account, its place is 3.
const ServerRoute kSelfRank{"logic.rankHandler.getSelfRank", RouteAccess::AfterLogin, [](ServerCall& call) {
                              const std::vector<Entry> entries = Board(call, TypeIndex(call));
                              int place = static_cast<int>(entries.size()) + 1;
                              for (size_t i = 0; i < entries.size(); ++i) {
                                if (entries[i].item["userId"] == call.session.userId) {
                                  place = static_cast<int>(i) + 1;
                                  break;
                                }
                              }
                              // An account that has reported nothing is not on the board.
                              call.reply["selfRank"] = OwnValue(call, TypeIndex(call)) > 0 ? place : 999;
                            }};

const ServerRoute kUpdateRankValue{
    "logic.rankHandler.updateRankValue", RouteAccess::AfterLogin, [](ServerCall& call) {
      // Board 0 has no field here; it is filled through setRankValue.
      const std::pair<const char*, int> fields[] = {
          {"rankFightTotal", 1}, {"rankFightMecha", 2}, {"jewel", 3}, {"rankJewelWeakly", 4}};
      // All of them or none: each is read before any is stored.
      std::vector<std::pair<int, double>> values;
      for (const auto& [key, type] : fields) {
        const auto found = call.body.find(key);
        // A field that is missing or no number is skipped, but a number out of range throws and so
        // drops the whole report.
        if (found != call.body.end() && found->is_number()) values.emplace_back(type, Value(*found));
      }
      for (const auto& [type, value] : values) Store(call, type, value);
    }};

// Sets one board, any of the five, and unlike updateRankValue refuses a request without a numeric
// value.
const ServerRoute kSetRankValue{"logic.rankHandler.setRankValue", RouteAccess::AfterLogin, [](ServerCall& call) {
                                  const int type = TypeIndex(call);
                                  const auto found = call.body.find("rankValue");
                                  if (found == call.body.end() || !found->is_number())
                                    throw RouteError{400, "no value"};
                                  Store(call, type, Value(*found));
                                }};

}  // namespace
}  // namespace zenth::server
