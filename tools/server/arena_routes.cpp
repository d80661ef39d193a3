// The arena: each account's run record and weekly score, offered opponents near its strength, and the weekly
// leaderboard, filled out with generated players around the account.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "tools/server/lineups.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

// The weekly score is keyed by account and week, so a new week starts from nothing without any row
// being cleared. The other two tables hold one row per account, which each save replaces.
const ServerSchema kArenaTables{
    "CREATE TABLE IF NOT EXISTS pvp_record (user_id TEXT PRIMARY KEY, record TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS pvp_weekly (user_id TEXT NOT NULL, week INTEGER NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY (user_id, week));"
    "CREATE TABLE IF NOT EXISTS pvp_fight (user_id TEXT PRIMARY KEY, fight REAL NOT NULL)"};

/// A fight value above this is none that the game makes, and far inside what its records hold.
constexpr double kMaxFight = 1e9;
/// A record of this size or more is no run record.
constexpr size_t kMaxRecord = 4096;
constexpr int kOfferedOpponents = 3;
// Counts the account itself: 19 generated players and one place for it.
constexpr int kBoardSize = 20;
/// The weekly score at which each level begins, as the game's table has it.
constexpr std::array kLevelScores = {0, 300, 900, 2000};

// The last threshold reached wins, so the table must stay in rising order: 899 gives level 2 and
// 900 gives level 3. A score below every threshold would still be level 1.
int LevelOf(int64_t score) {
  int level = 1;
  for (size_t k = 0; k < kLevelScores.size(); ++k)
    if (score >= kLevelScores[k]) level = static_cast<int>(k) + 1;
  return level;
}

int64_t WeeklyScore(ServerCall& call, const std::string& userId) {
  auto statement = call.store.Prepare("SELECT score FROM pvp_weekly WHERE user_id = ? AND week = ?");
  statement.Bind(1, userId).Bind(2, WeekOf(call.nowMs / 1000));
  // No row means that the account has not scored this week, which counts as 0.
  return statement.Step() ? statement.Integer(0) : 0;
}
int64_t WeeklyScore(ServerCall& call) { return WeeklyScore(call, call.session.userId); }

/// The body's number, refused when it is missing or outside `low` to `high`.
double NumberIn(ServerCall& call, const char* key, double low, double high) {
  const auto found = call.body.find(key);
  if (found == call.body.end() || !found->is_number()) throw RouteError{400, fmt::format("no {}", key)};
  const double value = found->get<double>();
  // NaN is neither below `low` nor above `high`, so the two comparisons alone would let it
  // through.
  if (!std::isfinite(value) || value < low || value > high)
    throw RouteError{400, fmt::format("the {} is out of range", key)};
  return value;
}

// With a seed set, each call gets its own repeatable generator: for seed 5, draws 0, 1 and 2 start
// from 5, 7924 and 15843. A seed of 0 means none, and the time and the account then decide.
std::mt19937 RandomFor(ServerCall& call) {
  if (call.seed) return std::mt19937(call.seed + 7919 * call.session.draws++);
  return std::mt19937(
      static_cast<std::mt19937::result_type>(call.nowMs ^ std::hash<std::string>{}(call.session.userId)));
}

/// The week's board: the account among generated players whose scores spread around its own.
Json WeeklyBoard(ServerCall& call, int& selfPlace) {
  const int64_t own = WeeklyScore(call);
  // Seeded by the week alone, so every account meets the same generated players all week, and the
  // routes that build the board separately agree on the account's place.
  std::mt19937 random(static_cast<std::mt19937::result_type>(WeekOf(call.nowMs / 1000) * 7919));
  struct Entry {
    Json item;
    double score;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < kBoardSize - 1; ++i) {
    // Whole scores from 0 up to 2599, drawn without regard to the account's own score.
    const double score = std::floor(std::uniform_real_distribution<double>(0, 2600)(random));
    // Braced lists are evaluated in the order written, so the draws come in a fixed sequence.
    // Adding, removing or moving one changes every generated player after it.
    entries.push_back({{{"userId", "npc-" + std::to_string(i)},
                        {"iconId", std::uniform_int_distribution<int>(1, 5)(random)},
                        {"nickName", GeneratedName(random)},
                        {"score", score},
                        {"scoreLevel", LevelOf(static_cast<int64_t>(score))},
                        {"winCount", std::uniform_int_distribution<int>(0, 60)(random)}},
                       score});
  }
  // An account without a score is left off the board, which then has 19 entries, and its place
  // stays 0.
  if (own > 0) {
    const std::string name = NickNameOf(call.store, call.session.userId);
    entries.push_back({{{"userId", call.session.userId},
                        {"iconId", 1},
                        {"nickName", name},
                        {"score", own},
                        {"scoreLevel", LevelOf(own)},
                        {"winCount", 0}},
                       static_cast<double>(own)});
  }
  // The account was added last and the sort is stable, so on a tie it stands below the generated
  // players with its score.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.score > b.score; });
  Json list = Json::array();
  selfPlace = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Places count from 1, which leaves 0 free to mean "not on the board".
    entries[i].item["index"] = static_cast<int>(i) + 1;
    if (entries[i].item["userId"] == call.session.userId) selfPlace = static_cast<int>(i) + 1;
    list.push_back(entries[i].item);
  }
  return list;
}

const ServerRoute kGetPvpData{"logic.pvpHandler.getPvpData", RouteAccess::AfterLogin, [](ServerCall& call) {
                                auto statement = call.store.Prepare("SELECT record FROM pvp_record WHERE user_id = ?");
                                statement.Bind(1, call.session.userId);
                                // A new account has no record yet: the game then makes one of zeros.
                                if (statement.Step()) call.reply["pvpData"] = statement.Text(0);
                              }};

const ServerRoute kSavePvpData{"logic.pvpHandler.savePvpData", RouteAccess::AfterLogin, [](ServerCall& call) {
                                 const std::string record = call.Text("pvpData");
                                 // Checked before parsing, so that an oversized record costs no
                                 // parse. A record of 4095 bytes passes, one of 4096 does not.
                                 if (record.size() >= kMaxRecord) throw RouteError{413, "the record is too large"};
                                 // With exceptions off, unreadable text gives a discarded value,
                                 // which is no object either, so the one test below refuses both
                                 // cases.
                                 Json parsed = Json::parse(record, nullptr, false);
                                 if (!parsed.is_object()) throw RouteError{400, "the record cannot be read"};
                                 // The text is stored as it was sent, not written anew from the
                                 // parsed value, so getPvpData returns it byte for byte.
                                 call.store
                                     .Prepare(
                                         "INSERT INTO pvp_record (user_id, record) VALUES (?, ?)"
                                         " ON CONFLICT (user_id) DO UPDATE SET record = excluded.record")
                                     .Bind(1, call.session.userId)
                                     .Bind(2, record)
                                     .Run();
                               }};

const ServerRoute kGetPvpWeeklyData{
    "logic.pvpHandler.getPvpWeeklyData", RouteAccess::AfterLogin, [](ServerCall& call) {
      const int64_t score = WeeklyScore(call);
      int place = 0;
      // Built only for the place; the list is dropped.
      WeeklyBoard(call, place);
      // Sent as a string of JSON inside the reply, not as a nested object, just as pvpData is.
      call.reply["pvpWeeklyData"] =
          Json{{"score", score}, {"scoreLevel", LevelOf(score)}, {"index", place}, {"per", 0.f}}.dump();
    }};

const ServerRoute kGetOpponent{
    "logic.pvpHandler.getOpponent", RouteAccess::AfterLogin, [](ServerCall& call) {
      std::mt19937 random = RandomFor(call);
      const float strength = PlayerStrength(call.store, call.session.userId);
      const int level = LevelOf(WeeklyScore(call));
      Json list = Json::array();
      for (int i = 0; i < kOfferedOpponents; ++i) {
        // Near the player's strength: a little weaker, even, a little stronger.
        const float share = 0.8f + 0.12f * static_cast<float>(i);
        // The shares are 0.8, 0.92 and 1.04, each moved by up to 3 percent. A strength of 1000
        // gives about 776 to 824, 892 to 948 and 1009 to 1071.
        const float fight = std::round(strength * share * std::uniform_real_distribution<float>(0.97f, 1.03f)(random));
        Json entry = GeneratedLineUp(random, fight, i);
        // One level below the account's, its own, and one above, kept within 1 to 4: level 1 is
        // offered 1, 1, 2 and level 4 is offered 3, 4, 4.
        entry["scoreLevel"] = std::clamp(level + i - 1, 1, 4);
        // The start of that level plus 0, 40 or 80, which stays inside the level, as the narrowest
        // is 300 wide. An account at level 2 sees 0, 340 and 980.
        entry["score"] = static_cast<float>(kLevelScores[std::clamp(level + i - 1, 1, 4) - 1] + 40 * i);
        list.push_back(std::move(entry));
      }
      call.reply["opList"] = std::move(list);
    }};

const ServerRoute kAddScore{"logic.pvpHandler.addScore", RouteAccess::AfterLogin, [](ServerCall& call) {
                              // The client sends a change, not a total, and one call can move the
                              // score by 1000 at most.
                              const double change = NumberIn(call, "score", -1000, 1000);
                              const int64_t week = WeekOf(call.nowMs / 1000);
                              // The score does not fall below zero: 50 with a change of -80
                              // becomes 0. The old score is read for the same `nowMs` as `week`,
                              // so a call at the turn of the week cannot carry points across.
                              const int64_t score =
                                  std::max<int64_t>(0, WeeklyScore(call) + static_cast<int64_t>(std::lround(change)));
                              call.store
                                  .Prepare(
                                      "INSERT INTO pvp_weekly (user_id, week, score) VALUES (?, ?, ?)"
                                      " ON CONFLICT (user_id, week) DO UPDATE SET score = excluded.score")
                                  .Bind(1, call.session.userId)
                                  .Bind(2, week)
                                  .Bind(3, score)
                                  .Run();
                            }};

const ServerRoute kGetScoreTopRank{"logic.pvpHandler.getScoreTopRank", RouteAccess::AfterLogin, [](ServerCall& call) {
                                     int place = 0;
                                     // The place is not sent here, since each entry carries its
                                     // own index.
                                     call.reply["dataList"] = WeeklyBoard(call, place);
                                     call.reply["refreshTimeStamp"] = call.nowMs / 1000;
                                   }};

const ServerRoute kGetSelfScoreRank{"logic.pvpHandler.getSelfScoreRank", RouteAccess::AfterLogin, [](ServerCall& call) {
                                      int place = 0;
                                      WeeklyBoard(call, place);
                                      const int64_t score = WeeklyScore(call);
                                      call.reply["selfRank"] = place;
                                      call.reply["scoreLevel"] = LevelOf(score);
                                      call.reply["score"] = score;
                                      // The share of the board down to the account's place: place
                                      // 5 gives 0.25. An account off the board gets 1, the same as
                                      // the last place.
                                      call.reply["percent"] =
                                          place > 0 ? static_cast<float>(place) / static_cast<float>(kBoardSize) : 1.f;
                                      call.reply["award"] = 0;
                                      call.reply["timeStamp"] = call.nowMs / 1000;
                                    }};

const ServerRoute kSetFightValue{"logic.pvpHandler.setFightValue", RouteAccess::AfterLogin, [](ServerCall& call) {
                                   // The value is the client's own claim, bounded here and later
                                   // shown to others by getOpponentDataById.
                                   const double fight = NumberIn(call, "fight", 0, kMaxFight);
                                   call.store
                                       .Prepare(
                                           "INSERT INTO pvp_fight (user_id, fight) VALUES (?, ?)"
                                           " ON CONFLICT (user_id) DO UPDATE SET fight = excluded.fight")
                                       .Bind(1, call.session.userId)
                                       .Bind(2, fight)
                                       .Run();
                                 }};

/// Another account as an opponent: its backed-up line-up with the fight value it told (or its strength) and its
/// weekly standing.
const ServerRoute kGetOpponentDataById{
    "logic.pvpHandler.getOpponentDataById", RouteAccess::AfterLogin, [](ServerCall& call) {
      const std::string userId = call.Text("userId");
      std::optional<Json> lineUp = StoredLineUp(call.store, userId);
      // This also refuses an account that exists but has no stored line-up.
      if (!lineUp) throw RouteError{404, "no such player"};
      auto told = call.store.Prepare("SELECT fight FROM pvp_fight WHERE user_id = ?");
      told.Bind(1, userId);
      // PlayerStrength is asked only when the account has told no fight value; a told 0 counts as
      // told.
      const double fight = told.Step() ? told.Real(0) : PlayerStrength(call.store, userId);
      const int64_t score = WeeklyScore(call, userId);
      (*lineUp)["scoreLevel"] = LevelOf(score);
      (*lineUp)["score"] = static_cast<float>(score);
      (*lineUp)["fight"] = static_cast<float>(fight);
      // The fields go into the top level of the reply one by one, so whatever else it already
      // holds stays.
      for (auto& [key, value] : lineUp->items()) call.reply[key] = value;
    }};

}  // namespace
}  // namespace zenth::server
