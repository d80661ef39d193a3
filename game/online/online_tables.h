#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/csv_data.h"
#include "game/data/profile.h"

// The tables of the leaderboards and the arena.

namespace zenth {

/// The arena's score levels; row id = level, 1 to `MaxScoreLevel`.
class PvpScoreLevelData final : public ICSVData<PvpScoreLevelData> {
  CSV_TABLE(PvpScoreLevelData);
  static constexpr int MaxScoreLevel = 4;
  /// The weekly score at which the level begins; 0 for a level the table lacks.
  int GetMaxScore(int id) const { return GetPropertyToInt("MaxScore", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  std::string GetLevelName(int id) const { return GetProperty("LevelName", id); }
  int GetNextLevelScore(int id) const { return GetMaxScore(std::min(id + 1, MaxScoreLevel)); }
  /// The last level whose threshold the score reaches; 1 below the first.
  int GetLevelByScore(float score) const;
};

/// The award and score of an arena round, per score level and round.
class PvpAwardData final : public ICSVData<PvpAwardData> {
  CSV_TABLE(PvpAwardData);
  int GetToken(int id) const { return GetPropertyToInt("Token", id); }
  int GetStrengh(int id) const { return GetPropertyToInt("Strengh", id); }
  int GetWinScore(int id) const { return GetPropertyToInt("WinScore", id); }
  int GetFailScore(int id) const { return GetPropertyToInt("FailScore", id); }
  /// The first row of that level and round; row 1, logged, when none is.
  int GetIDByLevelRound(int level, int round) const;
};

/// The weekly awards of the arena leaderboard, shown only: the server hands them out.
class PvpRankAwardData final : public ICSVData<PvpRankAwardData> {
  CSV_TABLE(PvpRankAwardData);
  /// The band of places the row covers.
  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::vector<int> GetPropId(int id) const { return GetIntList("PropId", id).value_or(std::vector<int>{}); }
  std::vector<int> GetCount(int id) const { return GetIntList("Count", id).value_or(std::vector<int>{}); }
};

/// The daily worship reward of each leaderboard; row id = rank type + 1.
class RankAwardData final : public ICSVData<RankAwardData> {
  CSV_TABLE(RankAwardData);
  std::string GetName(int id) const { return GetProperty("Name", id); }
  /// "PropId" and "PropCount" paired by position.
  std::vector<PropItemParam> GetAwardItemList(int id) const;
};

}  // namespace zenth
