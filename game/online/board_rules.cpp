/*
 * Holds the decisions behind the leaderboards, the mailbox and the activity page: reading an
 * answer, judging the age of a cached copy and choosing what is shown. Nothing is remembered
 * between calls; lists, stamps and the current time come from the caller.
 */
#include "game/online/board_rules.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/core/util.h"

namespace zenth::board_rules {

RecordList<RankItemDataParam> DedupByNickName(const RecordList<RankItemDataParam>& list) {
  RecordList<RankItemDataParam> kept;
  std::set<std::string> seen;
  for (const auto& entry : list) {
    if (!entry) continue;
    if (seen.insert(entry->nickName).second) kept.push_back(entry);
  }
  return kept;
}

RankTypeDataParam ReadRankList(const Json& reply) {
  RankTypeDataParam list;
  Json head = reply;
  // The rows are taken out of the copy so that a bad one cannot fail the read of the head. An
  // error in the head itself still reaches the caller.
  head.erase("dataList");
  ReadProfileJson(RankTypeDataParam::StaticType(), &list, head);
  const auto rows = reply.find("dataList");
  // A missing or null list reads as an empty leaderboard; any other value that is no array is an
  // error.
  if (rows == reply.end() || rows->is_null()) return list;
  if (!rows->is_array()) throw ContentError("dataList: is no list");
  for (size_t i = 0; i < rows->size(); ++i) {
    auto entry = std::make_shared<RankItemDataParam>();
    try {
      ReadProfileJson(RankItemDataParam::StaticType(), entry.get(), (*rows)[i]);
    } catch (const std::exception& error) {
      Log::Warning("leaderboard row {} is dropped: {}", i + 1, error.what());
      continue;
    }
    list.dataList.push_back(std::move(entry));
  }
  return list;
}

bool IsRankListFresh(std::int64_t refreshTimeStamp, std::int64_t now) { return now - refreshTimeStamp <= 60; }

// No cached list counts as stale. One aged 300 s is still good, one aged 301 s is not.
bool IsRankFileStale(const RankTypeDataParam* cached, std::int64_t now) {
  return !cached || now - cached->refreshTimeStamp > 300;
}

std::string SelfRankText(int rank) { return rank > 100 ? "未上榜" : std::to_string(rank); }

bool WorshipOpen(std::int64_t stamp, std::int64_t now) {
  return !Util::IsSameDay(DateTime::FromUnix(stamp), DateTime::FromUnix(now));
}

// A stamp of 0, the cache's default, lies in 1970, so a leaderboard never worshipped counts as
// open.
bool CanWorship(const std::vector<int>& stamps, std::int64_t now) {
  return std::ranges::any_of(stamps, [now](int stamp) { return WorshipOpen(stamp, now); });
}

RankJsonDataParam DefaultRankDocument() { return {}; }

bool IsMailCacheFresh(std::int64_t lastRefresh, std::int64_t now) { return std::llabs(now - lastRefresh) <= 20; }

std::string MailIcon(MesType type, const std::vector<PropItemParam>& rewards,
                     const std::function<std::string(int propId)>& iconOf) {
  // `iconOf` is not called for these mails. Otherwise the first reward alone decides, and an empty
  // icon name falls back to the same picture.
  if (type == MesType::info || rewards.empty()) return "choujiang_2";
  const std::string icon = iconOf(rewards.front().propId);
  return icon.empty() ? "choujiang_2" : icon;
}

std::string MailButtonText(MesType type) { return type == MesType::reward ? "领取" : "打开"; }

bool RemoveMessage(MessageListParam& list, const std::string& messageId) {
  // Null entries are passed over and stay in the list.
  auto found = std::ranges::find_if(list.messageList, [&](const auto& m) { return m && m->id == messageId; });
  if (found == list.messageList.end()) return false;
  list.messageList.erase(found);
  return true;
}

std::string WebActivityUrl(const std::string& host, int port, const std::string& userId) {
  return fmt::format("http://{}:{}/#/?userId={}", host, port, userId);
}

}  // namespace zenth::board_rules
