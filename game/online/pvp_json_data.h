#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/data/json_data.h"
#include "game/online/pvp_records.h"

namespace zenth {

PROFILE_NULLABLE(OpponentMatchParam);

/// The last opponent list the server offered, kept in the data folder so that the lobby has one at once while it
/// is fresh; otherwise it is fetched, and asked again while an answer is unusable.
class PvpJsonData final : public IJsonData<PvpJsonData> {
 public:
  static constexpr const char* kFileName = "PvpJsonData";
  using OpponentList = std::shared_ptr<OpponentMatchParam>;

  struct FileDataParam {
    Nullable<OpponentMatchParam> matchData;
    /// Device time at which the fetch that gave the list began; 0 after clearing.
    int refreshTimeStamp = 0;

    RECORD(FileDataParam, FIELDS(matchData, refreshTimeStamp));
  };

  PvpJsonData();

  /// The list to the callback, from the cache or after a fetch; none when no usable list came.
  void GetOpponent(bool isForeceRefresh, std::function<void(OpponentList)> callback);
  /// Every round is fought against a fresh list.
  void ClearMatchData();
  void SaveData();
  /// Sends one opponent request.
  void Match();
  /// A list the battle can use.
  static bool CheckOpData(const OpponentMatchParam* opData);
  /// One answer of the fetch in progress.
  void OnMatchAnswer(OpponentList list);

  FileDataParam fileData;
  int matchTimes = 0;

 private:
  void Deliver(OpponentList list);

  std::function<void(OpponentList)> matchCallback;
  std::int64_t fetchStartedAt = 0;
};

}  // namespace zenth
