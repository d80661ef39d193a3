/*
 * Serves the arena opponent list from a saved document while it is fresh, and otherwise fetches it
 * through PvpNetClient. A fetch alternates between Match and OnMatchAnswer until Deliver ends it,
 * and a usable list is saved before the callback hears of it. The callback, the answer count and
 * the start time are members shared by all steps of the fetch.
 */
#include "game/online/pvp_json_data.h"

#include <exception>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/data/tables.h"
#include "game/online/arena_rules.h"
#include "game/online/pvp_net_client.h"

namespace zenth {
namespace {

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

}  // namespace

PvpJsonData::PvpJsonData() {
  ReadDocument(kFileName, false, [this](const std::string& text) { fileData = ProfileFromText<FileDataParam>(text); });
}

void PvpJsonData::SaveData() { JsonDocument::SaveData(ProfileText(fileData)); }

bool PvpJsonData::CheckOpData(const OpponentMatchParam* opData) {
  const MechaData& mechas = MechaData::Instance();
  return arena_rules::CheckOpData(opData, [&mechas](int id) { return mechas.LineOf(std::to_string(id)) > 0; });
}

void PvpJsonData::GetOpponent(bool isForeceRefresh, std::function<void(OpponentList)> callback) {
  const std::int64_t now = Now();
  if (isForeceRefresh || !fileData.matchData || !arena_rules::IsOpponentCacheFresh(fileData.refreshTimeStamp, now)) {
    // These fields must be set before Match, because OnMatchAnswer and Deliver read them and the
    // request itself carries none of them.
    matchCallback = std::move(callback);
    matchTimes = 0;
    fetchStartedAt = now;
    Match();
    return;
  }
  if (callback) callback(fileData.matchData.shared());
}

void PvpJsonData::Match() {
  PvpNetClient::Instance().GetOpponent([](OpponentList list) { PvpJsonData::Instance().OnMatchAnswer(list); });
}

void PvpJsonData::OnMatchAnswer(OpponentList list) {
  matchTimes += 1;
  const bool usable = CheckOpData(list.get());
  // The count already includes this answer, so the last permitted unusable one ends the fetch with
  // null instead of asking again.
  if (usable || matchTimes >= arena_rules::kMaxMatchAnswers) {
    Deliver(usable ? list : nullptr);
    return;
  }
  Log::Error("Match error");
  Match();
}

void PvpJsonData::Deliver(OpponentList list) {
  // A null list leaves the stored one and its time as they were.
  if (list) {
    Log::Info(" GetOpponent success");
    fileData.matchData = Nullable<OpponentMatchParam>(*list);
    // Age counts from the start of the fetch: begun at 1000 and answered at 1012, the list is
    // already 12 seconds old.
    fileData.refreshTimeStamp = static_cast<int>(fetchStartedAt);
    SaveData();
  }
  if (matchCallback) matchCallback(list);
}

void PvpJsonData::ClearMatchData() {
  fileData.matchData.Reset();
  fileData.refreshTimeStamp = 0;
  SaveData();
}

}  // namespace zenth
