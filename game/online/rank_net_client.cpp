/*
 * Exchanges leaderboard data with the game server and caches the lists in a saved document.
 * Changes to the profile's rank values start a delayed push, which restarts with each further
 * change so that a burst ends in one upload. On the reading side, RankJsonData answers from its
 * document when it can and otherwise goes through RankNetClient, whose parsed and deduplicated
 * answer is written back to the document. The cache is indexed by rank type, with one slot for
 * each.
 */
#include "game/online/rank_net_client.h"

#include <exception>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/data/player_data.h"
#include "game/data/profile_json.h"
#include "game/data/tables.h"
#include "game/online/board_rules.h"
#include "game/online/loom.h"
#include "game/online/network_client.h"
#include "game/online/route_request.h"

namespace zenth {
namespace {

constexpr float kPushDelay = 10;

// The type goes out as text, so a type of value 2 is sent as "2".
Json TypeBody(RankType type) { return Json{{"typeIndex", std::to_string(ToInt(type))}}; }

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

}  // namespace

// ---- The client

void RankNetClient::Init() {
  NetworkClient& network = NetworkClient::Instance();
  node()->name = "RankNetClient";
  node()->SetParent(network.node(), false);
  // Clearing this object's handlers first keeps a repeated Init from subscribing twice.
  PlayerData::Instance().RankValueChangeEvent.RemoveAll(this);
  PlayerData::Instance().RankValueChangeEvent.Add(this, [this] { DelayUpdateRankValue({}); });
}

// The handler captures a bare this, so it must be removed before the object goes away.
void RankNetClient::OnDestroy() { PlayerData::Instance().RankValueChangeEvent.RemoveAll(this); }

void RankNetClient::GetTopRankUsers(RankType rankType, std::function<void(const RankTypeDataParam&)> callback) {
  SendRoute("logic.rankHandler.getTopRankUsers", TypeBody(rankType),
            [self = Ref<RankNetClient>(this), callback = std::move(callback)](const Json& reply) {
              if (self) self->OnTopRankUsers(reply, callback);
            });
}

void RankNetClient::OnTopRankUsers(const Json& reply, const std::function<void(const RankTypeDataParam&)>& callback) {
  if (!ReplyIsOk(reply)) return;
  RankTypeDataParam list;
  try {
    list = ProfileFromText<RankTypeDataParam>(reply.dump());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return;
  }
  // Deduplication happens before the callback, so lists written to the cache have been through it
  // too.
  list.dataList = board_rules::DedupByNickName(list.dataList);
  if (callback) callback(list);
}

void RankNetClient::GetSelfRank(RankType rankType, std::function<void(int)> callback) {
  SendRoute("logic.rankHandler.getSelfRank", TypeBody(rankType),
            [self = Ref<RankNetClient>(this), callback = std::move(callback)](const Json& reply) {
              if (self) self->OnSelfRank(reply, callback);
            });
}

void RankNetClient::OnSelfRank(const Json& reply, const std::function<void(int)>& callback) {
  if (!ReplyIsOk(reply)) return;
  const auto rank = reply.find("selfRank");
  // A missing or non-numeric rank is logged with the whole reply, and the callback does not run.
  if (rank == reply.end() || !rank->is_number()) {
    Log::Error("{}", reply.dump());
    return;
  }
  if (callback) callback(rank->get<int>());
}

// Reads the profile when the delay has run out, not when the change was reported, so the push
// carries the latest values. Without a connection it is dropped, not queued.
void RankNetClient::UpdateRankValue() {
  Ref<NetworkClient> network = NetworkClient::Existing();
  if (!network || !network->socketClient()) {
    Log::Info("not connect");
    return;
  }
  const PlayerData& profile = PlayerData::Instance();
  const PlayerInfoParam& info = profile.playerInfo();
  const Json body{{"rankFightTotal", info.rankFightTotal},
                  {"rankFightMecha", info.rankFightMecha},
                  {"jewel", profile.Jewel()},
                  {"rankJewelWeakly", info.rankJewelWeakly}};
  SendRoute("logic.rankHandler.updateRankValue", body, [self = Ref<RankNetClient>(this)](const Json& reply) {
    // The callback is read from the member when the reply arrives, so the one that runs is the one
    // held at that time.
    if (self && ReplyIsOk(reply) && self->updateRankValueCallback) self->updateRankValueCallback();
  });
}

void RankNetClient::SetRankValue(RankType rankType, float rankValue, Action callback) {
  Ref<NetworkClient> network = NetworkClient::Existing();
  if (!network || !network->socketClient()) {
    Log::Info("not connect");
    return;
  }
  Json body = TypeBody(rankType);
  body["rankValue"] = rankValue;
  // No handle to the client is needed here, as the reply touches nothing but the captured
  // callback.
  SendRoute("logic.rankHandler.setRankValue", body, [callback = std::move(callback)](const Json& reply) {
    if (ReplyIsOk(reply) && callback) callback();
  });
}

// Restarts the wait: a second call 4 into a delay of 10 moves the push to 14 after the first. A
// single callback is held, and each call replaces it, even with an empty one.
void RankNetClient::DelayUpdateRankValue(Action callback) {
  updateRankValueCallback = std::move(callback);
  CancelInvoke("UpdateRankValue");
  Invoke("UpdateRankValue", kPushDelay);
}

// ---- The cache

RankJsonData::RankJsonData() { Load(); }

void RankJsonData::Load() {
  const bool read = ReadDocument(kFileName, false, [this](const std::string& text) {
    rankJsonData = ProfileFromText<RankJsonDataParam>(text);
    // Brings both lists to one slot per rank type, so that a document with fewer entries can still
    // be indexed by type. Added slots hold no list and a worship time of 0.
    rankJsonData.rankData.resize(ToInt(RankType::End));
    rankJsonData.worshipTimeStamp.resize(ToInt(RankType::End), 0);
  });
  if (read) return;
  // Reached when no document could be read; the default is saved at once so that the next start
  // finds one.
  rankJsonData = board_rules::DefaultRankDocument();
  SaveData();
}

void RankJsonData::SaveData() { JsonDocument::SaveData(ProfileText(rankJsonData)); }

// Replaces the whole list of one type and saves the entire document. The type must lie below
// RankType::End, as the index is not checked.
void RankJsonData::Replace(RankType rankType, const RankTypeDataParam& list) {
  rankJsonData.rankData[static_cast<size_t>(ToInt(rankType))] = Nullable<RankTypeDataParam>(list);
  SaveData();
}

void RankJsonData::GetTopRankData(RankType rankType, ListCallback callback) {
  const auto& cached = rankJsonData.rankData[static_cast<size_t>(ToInt(rankType))];
  if (cached && board_rules::IsRankListFresh(cached->refreshTimeStamp, Now())) {
    if (callback) callback(cached->dataList);
    return;
  }
  RankNetClient::Instance().GetTopRankUsers(rankType, [rankType, callback](const RankTypeDataParam& answer) {
    RankTypeDataParam list = answer;
    // Names are filled in before the list is stored, so a player without a nickname keeps the same
    // random name for as long as this list is cached.
    for (const auto& entry : list.dataList)
      if (entry && entry->nickName.empty()) entry->nickName = AINameData::Instance().GetRandomName({});
    RankJsonData& cache = RankJsonData::Instance();
    cache.Replace(rankType, list);
    // The panel hears of it a frame later, as of every answer.
    Loom::QueueOnMainThread([callback, rows = list.dataList] {
      if (callback) callback(rows);
    });
  });
}

// Answers at once with the rows already held, stale or not, and with an empty list when there are
// none. A refresh started here benefits a later call, not this one.
void RankJsonData::GetFileTopRankData(RankType rankType, const ListCallback& callback) {
  const auto& cached = rankJsonData.rankData[static_cast<size_t>(ToInt(rankType))];
  // Copied before the request, so the callback gets the rows held at the time of the call even if
  // Replace changes the slot.
  const RecordList<RankItemDataParam> rows = cached ? cached->dataList : RecordList<RankItemDataParam>{};
  if (board_rules::IsRankFileStale(cached.get(), Now())) {
    RankNetClient::Instance().GetTopRankUsers(
        rankType, [rankType](const RankTypeDataParam& answer) { RankJsonData::Instance().Replace(rankType, answer); });
  }
  if (callback) callback(rows);
}

}  // namespace zenth
