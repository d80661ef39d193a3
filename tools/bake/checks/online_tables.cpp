/*
 * Checks the reward tables of the online modes for item lists that match PropData and for rows
 * that must exist. The work is done in a lambda registered by the global, which first passes the
 * rows of two tables to Items and then looks for gaps by leaderboard, by level and round, and by
 * level. Nothing here catches exceptions, so a reader that throws ends this check and main logs a
 * single fault under its name.
 */
#include <set>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/data/tables.h"
#include "game/online/online_tables.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

std::string Where(const CsvTable& table, const std::string& id) {
  return fmt::format("{}{}.csv:{}", CsvTable::path, table.Name(), table.LineOf(id));
}

/// Each prop id of a row names an item, and each has its count.
void Items(const CsvTable& table, const std::string& id, const char* props, const char* counts,
           const std::set<int>& known) {
  // A column that gives no list counts as empty. A row with neither items nor counts therefore
  // passes, while three items with two counts are reported.
  const std::vector<int> ids = table.GetIntList(props, id).value_or(std::vector<int>{});
  const std::vector<int> amounts = table.GetIntList(counts, id).value_or(std::vector<int>{});
  if (ids.size() != amounts.size())
    Log::Fault(Where(table, id), fmt::format("columns {} and {} differ in length", props, counts));
  for (int prop : ids)
    if (!known.contains(prop))
      Log::Fault(Where(table, id), fmt::format("column {} names item {}, which PropData lacks", props, prop));
}

const Check onlineTables("online tables", [] {
  std::set<int> known;
  for (const std::string& id : PropData::Instance().GetIDList()) known.insert(ParseNumber<int>(id).value_or(0));
  const RankAwardData& rank = RankAwardData::Instance();
  for (const std::string& id : rank.GetIDList()) Items(rank, id, "PropId", "PropCount", known);
  const PvpRankAwardData& places = PvpRankAwardData::Instance();
  for (const std::string& id : places.GetIDList()) Items(places, id, "PropId", "Count", known);
  // One reward row per leaderboard.
  for (int type = 1; type <= 5; ++type)
    if (rank.LineOf(std::to_string(type)) <= 0)
      Log::Fault(std::string(CsvTable::path) + "RankAwardData.csv", fmt::format("has no row {}", type));
  // Every score level and round of a run has its award.
  const PvpAwardData& awards = PvpAwardData::Instance();
  // Tries each pair of level and round, five rounds to a level, so an absent pair is named in its
  // own fault.
  for (int level = 1; level <= PvpScoreLevelData::MaxScoreLevel; ++level) {
    for (int round = 1; round <= 5; ++round) {
      bool found = false;
      // The search ends at the first matching row, so a second row for the same pair goes
      // unreported.
      for (int row = 1; row <= awards.GetDataRow() && !found; ++row)
        found = awards.GetStrictInt("ScoreLevel", row) == level && awards.GetStrictInt("Round", row) == round;
      if (!found)
        Log::Fault(std::string(CsvTable::path) + "PvpAwardData.csv",
                   fmt::format("has no row for level {} and round {}", level, round));
    }
  }
  const PvpScoreLevelData& levels = PvpScoreLevelData::Instance();
  for (int level = 1; level <= PvpScoreLevelData::MaxScoreLevel; ++level)
    if (levels.LineOf(std::to_string(level)) <= 0)
      Log::Fault(std::string(CsvTable::path) + "PvpScoreLevelData.csv", fmt::format("has no level {}", level));
});

}  // namespace
}  // namespace zenth::bake
