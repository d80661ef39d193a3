#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/json_fwd.h"
#include "game/core/singleton.h"
#include "game/online/pvp_records.h"

namespace zenth {

/// The arena's routes on the game server: the run record, the weekly standing, the opponents, the score and the
/// leaderboard. Every answer is applied and called back on the main thread; an answer without code 200 is logged
/// and calls nothing back (only `GetOpponent` then answers with none).
class PvpNetClient final : public MonoSingletonBase<PvpNetClient> {
 public:
  using OpponentMatchParam = zenth::OpponentMatchParam;
  using OpponentMatchItemParam = zenth::OpponentMatchItemParam;
  using PvpFightDataParam = zenth::PvpFightDataParam;
  using ScoreRankParam = zenth::ScoreRankParam;
  using SelfScoreRankDataParam = zenth::SelfScoreRankDataParam;
  using Callback = std::function<void()>;

  /// Keeps the client across scene loads.
  void Init() override;

  void GetPvpData(Callback callback);
  /// Uploads the run record; nothing without one.
  void SetPvpData(Callback callback);
  void GetPvpWeeklyData(Callback callback);
  void GetOpponent(std::function<void(std::shared_ptr<OpponentMatchParam>)> callback);
  void AddScore(float score, Callback callback);
  void GetScoreTopRank(std::function<void(const ScoreRankParam&)> callback);
  void GetSelfScoreRank(std::function<void(const SelfScoreRankDataParam&)> callback);
  /// The weekly score: the cached standing while it is at most 8 s old, else a fresh one.
  void GetScoreCache(std::function<void(int)> callback);
  /// Tells the server the fight value that others meet in the arena. Nothing in the game sends it.
  void SetFightValue(float fight, Callback callback);
  /// One stored player as an opponent; none when it cannot be read. Nothing in the game asks for it.
  void GetOpponentDataById(std::string_view userId,
                           std::function<void(std::shared_ptr<OpponentMatchItemParam>)> callback);

  /// The standing of the last answer.
  const std::optional<SelfScoreRankDataParam>& CachedStanding() const { return cachedStanding; }

  // ---- The answers, on the main thread.
  void OnPvpData(const Json& reply, const Callback& callback);
  void OnPvpWeeklyData(const Json& reply, const Callback& callback);
  void OnOpponent(const Json& reply, const std::function<void(std::shared_ptr<OpponentMatchParam>)>& callback);
  void OnScoreTopRank(const Json& reply, const std::function<void(const ScoreRankParam&)>& callback);
  void OnSelfScoreRank(const Json& reply, const std::function<void(const SelfScoreRankDataParam&)>& callback);
  void OnOpponentData(const Json& reply, const std::function<void(std::shared_ptr<OpponentMatchItemParam>)>& callback);
  /// Answers that only confirm.
  void OnCode(const Json& reply, const Callback& callback);

 private:
  void Send(std::string_view route, Json body, std::function<void(const Json&)> onReply);

  std::optional<SelfScoreRankDataParam> cachedStanding;

  REFLECT(PvpNetClient, Component);
};

}  // namespace zenth
