#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/json_fwd.h"

#include "game/data/profile.h"
#include "game/online/board_records.h"

/// The rules of the leaderboards, the mailbox and the web activity page over their plain records.
namespace zenth::board_rules {

/// A leaderboard answer read row by row: a row that the records cannot hold is dropped and the rest kept. Throws
/// `ContentError` when the list itself cannot be read.
RankTypeDataParam ReadRankList(const Json& reply);
/// Keeps the first entry of each nickname, in list order; an empty nickname is one name too.
RecordList<RankItemDataParam> DedupByNickName(const RecordList<RankItemDataParam>& list);
/// The panel shows a cached list this young without asking.
bool IsRankListFresh(std::int64_t refreshTimeStamp, std::int64_t now);
/// Other screens ask again for a list older than five minutes.
bool IsRankFileStale(const RankTypeDataParam* cached, std::int64_t now);
/// The own rank as shown: past the hundredth place the player is not on the list.
std::string SelfRankText(int rank);
/// The worship of a leaderboard is open while its stamp is not of today.
bool WorshipOpen(std::int64_t stamp, std::int64_t now);
/// The home screen's dot: some leaderboard still has its worship open today.
bool CanWorship(const std::vector<int>& stamps, std::int64_t now);
/// The document a missing or unreadable cache file is replaced by.
RankJsonDataParam DefaultRankDocument();

/// The mailbox is asked again once its copy is 20 s away from now, either way.
bool IsMailCacheFresh(std::int64_t lastRefresh, std::int64_t now);
/// A row's icon: the first reward's picture, the letter for a text mail or for rewards that read as none.
std::string MailIcon(MesType type, const std::vector<PropItemParam>& rewards,
                     const std::function<std::string(int propId)>& iconOf);
std::string MailButtonText(MesType type);
/// Removes the first mail of that id; false when there was none.
bool RemoveMessage(MessageListParam& list, const std::string& messageId);

/// The page's address: the activity server's base, then the account.
std::string WebActivityUrl(const std::string& host, int port, const std::string& userId);

}  // namespace zenth::board_rules
