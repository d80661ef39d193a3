/*
 * Sends the arena requests to the game server and turns their replies into typed records. A
 * request passes through Send with a small lambda that hands the reply to the matching handler,
 * which checks the code, parses, stores what is to be kept and then calls back. The run record and
 * the weekly standing go into PvpRecords, the player's own standing stays here as a cache, and
 * opponents and the leaderboard are just passed on to the caller.
 */
#include "game/online/pvp_net_client.h"

#include <exception>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/data/profile_json.h"
#include "game/online/network_client.h"
#include "game/online/route_request.h"

namespace zenth {
namespace {

/// A value that may come as JSON text or as an object.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Turns a parse failure into a log line and an empty optional, so that handlers can branch on the
// result instead of catching. TextOf runs inside the try as well.
template <class T>
std::optional<T> Read(const Json& value) {
  try {
    return ProfileFromText<T>(TextOf(value));
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

/// The reply without its code, read as a `T`; none after an error or for a reply that does not read.
template <class T>
std::shared_ptr<T> ReadWithoutCode(const Json& reply, std::string_view logAs = {}) {
  // Null stands for both a refused reply and an unreadable one; callers cannot tell the two apart.
  if (!ReplyIsOk(reply)) return nullptr;
  // The reply is const, so the code is erased from a copy. Neither of the records read through
  // here has a field for it.
  Json rest = reply;
  rest.erase("code");
  if (!logAs.empty()) Log::Info("{} {}", logAs, rest.dump());
  std::optional<T> read = Read<T>(rest);
  return read ? std::make_shared<T>(std::move(*read)) : nullptr;
}

}  // namespace

void PvpNetClient::Init() {
  NetworkClient& network = NetworkClient::Instance();
  node()->name = "PvpNetClient";
  node()->SetParent(network.node(), false);
}

void PvpNetClient::Send(std::string_view route, Json body, std::function<void(const Json&)> onReply) {
  SendRoute(std::string(route), body, std::move(onReply));
}

void PvpNetClient::GetPvpData(Callback callback) {
  // The handle is tested when the reply arrives: if the client is gone by then, the reply is
  // dropped and the callback does not run. The other requests here follow the same pattern.
  Send("logic.pvpHandler.getPvpData", Json::object(), [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
    if (self) self->OnPvpData(reply, callback);
  });
}

// After an accepted reply PvpRecords always holds a run record, either the server's or a blank
// one, before the callback runs. A refused reply leaves the held record untouched.
void PvpNetClient::OnPvpData(const Json& reply, const Callback& callback) {
  if (!ReplyIsOk(reply)) return;
  PvpRecords& records = PvpRecords::Instance();
  std::optional<PvpDataParam> data;
  if (const auto found = reply.find("pvpData"); found != reply.end() && !found->is_null())
    data = Read<PvpDataParam>(*found);
  if (data) {
    records.pvpData = std::make_shared<PvpDataParam>(*data);
  } else {
    records.pvpData = std::make_shared<PvpDataParam>();
    // The blank record has to be in place first, because SetPvpData uploads whatever PvpRecords
    // holds. The caller's own callback runs below without waiting for this upload to be confirmed.
    SetPvpData(nullptr);
  }
  if (callback) callback();
}

void PvpNetClient::SetPvpData(Callback callback) {
  const std::shared_ptr<PvpDataParam>& data = PvpRecords::Instance().pvpData;
  if (!data) {
    Log::Info("pvp data is nul");
    return;
  }
  // The record travels as text within the JSON body, and TextOf accepts that form on the way back.
  // It is serialised at this moment, so later changes to the record need another upload.
  Send("logic.pvpHandler.savePvpData", Json{{"pvpData", ProfileText(*data)}},
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnCode(reply, callback);
       });
}

// Shared by the requests whose reply carries no data to read. A refused reply ends here, so a
// caller waiting for its callback gets no sign of the failure.
void PvpNetClient::OnCode(const Json& reply, const Callback& callback) {
  if (ReplyIsOk(reply) && callback) callback();
}

void PvpNetClient::GetPvpWeeklyData(Callback callback) {
  Send("logic.pvpHandler.getPvpWeeklyData", Json::object(),
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnPvpWeeklyData(reply, callback);
       });
}

// Three outcomes: a readable standing is stored, an absent or null one is stored as a default
// (score 0, level 1), and an unreadable one keeps the previous standing and skips the callback.
// After the default is stored, HasWeeklyData reports true.
void PvpNetClient::OnPvpWeeklyData(const Json& reply, const Callback& callback) {
  if (!ReplyIsOk(reply)) return;
  const auto found = reply.find("pvpWeeklyData");
  if (found == reply.end() || found->is_null()) {
    PvpRecords::Instance().SetWeeklyData(PvpWeeklyDataParam{});
  } else if (std::optional<PvpWeeklyDataParam> weekly = Read<PvpWeeklyDataParam>(*found)) {
    PvpRecords::Instance().SetWeeklyData(*weekly);
  } else {
    return;
  }
  if (callback) callback();
}

void PvpNetClient::GetOpponent(std::function<void(std::shared_ptr<OpponentMatchParam>)> callback) {
  Send("logic.pvpHandler.getOpponent", Json::object(), [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
    if (self) self->OnOpponent(reply, callback);
  });
}

// The callback also runs with null after a refused or unreadable reply. PvpJsonData depends on
// this: it counts such a reply as an unusable answer and decides whether to ask again.
void PvpNetClient::OnOpponent(const Json& reply,
                              const std::function<void(std::shared_ptr<OpponentMatchParam>)>& callback) {
  std::shared_ptr<OpponentMatchParam> list = ReadWithoutCode<OpponentMatchParam>(reply, "GetOpponent");
  if (callback) callback(std::move(list));
}

void PvpNetClient::AddScore(float score, Callback callback) {
  Send("logic.pvpHandler.addScore", Json{{"score", score}},
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnCode(reply, callback);
       });
}

void PvpNetClient::SetFightValue(float fight, Callback callback) {
  Send("logic.pvpHandler.setFightValue", Json{{"fight", fight}},
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnCode(reply, callback);
       });
}

void PvpNetClient::GetOpponentDataById(std::string_view userId,
                                       std::function<void(std::shared_ptr<OpponentMatchItemParam>)> callback) {
  Send("logic.pvpHandler.getOpponentDataById", Json{{"userId", userId}},
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnOpponentData(reply, callback);
       });
}

// As with the opponent list, failure reaches the callback as null, so the callback must test the
// pointer before using it.
void PvpNetClient::OnOpponentData(const Json& reply,
                                  const std::function<void(std::shared_ptr<OpponentMatchItemParam>)>& callback) {
  std::shared_ptr<OpponentMatchItemParam> op = ReadWithoutCode<OpponentMatchItemParam>(reply);
  if (callback) callback(std::move(op));
}

void PvpNetClient::GetScoreTopRank(std::function<void(const ScoreRankParam&)> callback) {
  Send("logic.pvpHandler.getScoreTopRank", Json::object(),
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnScoreTopRank(reply, callback);
       });
}

void PvpNetClient::OnScoreTopRank(const Json& reply, const std::function<void(const ScoreRankParam&)>& callback) {
  if (!ReplyIsOk(reply)) return;
  // The whole reply is parsed, code included, since ScoreRankParam declares a field for it. An
  // unreadable list is logged by Read and not called back.
  if (std::optional<ScoreRankParam> rank = Read<ScoreRankParam>(reply); rank && callback) callback(*rank);
}

void PvpNetClient::GetSelfScoreRank(std::function<void(const SelfScoreRankDataParam&)> callback) {
  Send("logic.pvpHandler.getSelfScoreRank", Json::object(),
       [self = Ref<PvpNetClient>(this), callback](const Json& reply) {
         if (self) self->OnSelfScoreRank(reply, callback);
       });
}

void PvpNetClient::OnSelfScoreRank(const Json& reply,
                                   const std::function<void(const SelfScoreRankDataParam&)>& callback) {
  if (!ReplyIsOk(reply)) return;
  std::optional<SelfScoreRankDataParam> self = Read<SelfScoreRankDataParam>(reply);
  if (!self) return;
  // Stored before the callback, so that code run from it already sees this standing through
  // CachedStanding. A failed reply returns earlier and keeps the old one.
  cachedStanding = *self;
  if (callback) callback(*self);
}

void PvpNetClient::GetScoreCache(std::function<void(int)> callback) {
  const auto now = static_cast<std::int64_t>(Clock::UnixSeconds());
  // With a timeStamp of 1000, the cached score is used up to a clock reading of 1008, and 1009
  // sends a request.
  if (cachedStanding && now - cachedStanding->timeStamp <= 8) {
    if (callback) callback(cachedStanding->score);
    return;
  }
  // The fresh answer also renews the cache, because it passes through OnSelfScoreRank. If that
  // request fails, the callback does not run.
  GetSelfScoreRank([callback](const SelfScoreRankDataParam& self) {
    if (callback) callback(self.score);
  });
}

}  // namespace zenth
