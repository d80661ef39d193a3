#pragma once

#include <functional>

#include "engine/base/json_fwd.h"
#include "game/core/action.h"
#include "game/core/singleton.h"
#include "game/data/json_data.h"
#include "game/online/board_records.h"

namespace zenth {

/// The leaderboards' routes: the top lists, the own rank, and the push of the player's own values, which waits
/// for ten quiet seconds after a change.
class RankNetClient final : public MonoSingletonBase<RankNetClient> {
 public:
  Action updateRankValueCallback;

  /// Keeps the client under the connection's object, and follows the profile's leaderboard values.
  void Init() override;
  void OnDestroy() override;

  void GetTopRankUsers(RankType rankType, std::function<void(const RankTypeDataParam&)> callback);
  void GetSelfRank(RankType rankType, std::function<void(int)> callback);
  void UpdateRankValue();
  void SetRankValue(RankType rankType, float rankValue, Action callback);
  /// Pushes the values ten seconds after the last call; the last caller's callback is the one kept.
  void DelayUpdateRankValue(Action callback);

  // ---- The answers, on the main thread.
  void OnTopRankUsers(const Json& reply, const std::function<void(const RankTypeDataParam&)>& callback);
  void OnSelfRank(const Json& reply, const std::function<void(int)>& callback);

  REFLECT(RankNetClient, Component, METHODS(UpdateRankValue));
};

/// The leaderboards' local cache "RankJsonData": the last list of each kind and the day of each worship. A file
/// that is missing or does not read is replaced by an empty document.
class RankJsonData final : public IJsonData<RankJsonData> {
 public:
  static constexpr const char* kFileName = "RankJsonData";
  using ListCallback = std::function<void(const RecordList<RankItemDataParam>&)>;

  RankJsonData();

  /// For the leaderboard panel: a list at most a minute old at once, else a fresh one with names for the nameless.
  void GetTopRankData(RankType rankType, ListCallback callback);
  /// For other screens: what is cached, at once; a list over five minutes old is fetched for the next time.
  void GetFileTopRankData(RankType rankType, const ListCallback& callback);
  void SaveData();
  /// Takes a fresh list for the kind and saves it.
  void Replace(RankType rankType, const RankTypeDataParam& list);

  RankJsonDataParam rankJsonData;

 private:
  void Load();
};

}  // namespace zenth
