/*
 * Looks up rows in the arena and leaderboard tables by scanning ids from 1 up to the row count.
 */
#include "game/online/online_tables.h"

#include "engine/base/log.h"

namespace zenth {

// Stops at the first threshold above the score, so thresholds must rise with the row id: with 0,
// 100, 300 and 600, a score of 350 gives level 3.
int PvpScoreLevelData::GetLevelByScore(float score) const {
  int level = 1;
  for (int k = 1; k <= GetDataRow(); ++k) {
    if (static_cast<float>(GetMaxScore(k)) > score) break;
    level = k;
  }
  return level;
}

int PvpAwardData::GetIDByLevelRound(int level, int round) const {
  for (int id = 1; id <= GetDataRow(); ++id) {
    if (GetPropertyToInt("ScoreLevel", id) == level && GetPropertyToInt("Round", id) == round) return id;
  }
  Log::Error("can not find id");
  return 1;
}

std::vector<PropItemParam> RankAwardData::GetAwardItemList(int id) const {
  const std::vector<int> ids = GetIntList("PropId", id).value_or(std::vector<int>{});
  const std::vector<int> counts = GetIntList("PropCount", id).value_or(std::vector<int>{});
  std::vector<PropItemParam> items;
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) items.push_back({ids[i], counts[i]});
  return items;
}

}  // namespace zenth
