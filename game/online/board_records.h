#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "game/data/profile_json.h"

namespace zenth {

/// The leaderboards; the value is the routes' "typeIndex" and the index into the cache's lists.
ENUM(RankType, pvpRank = 0, fightTotal = 1, fightMecha = 2, jewelTotal = 3, jewelWeakly = 4, End = 5);

/// One leaderboard entry.
struct RankItemDataParam {
  std::string userId;
  int iconId = 1;
  std::string nickName;
  float score = 0;
  int vipLevel = 0;

  RECORD(RankItemDataParam, FIELDS(userId, iconId, nickName, score, vipLevel));
};
PROFILE_LIST(RankItemDataParam);

/// One leaderboard, best first, as the server computed it.
struct RankTypeDataParam {
  /// Server time of the list.
  int refreshTimeStamp = 0;
  RecordList<RankItemDataParam> dataList;

  RECORD(RankTypeDataParam, FIELDS(refreshTimeStamp, dataList));
};
PROFILE_NULLABLE(RankTypeDataParam);

/// The leaderboards' local cache: a list per rank type (or none yet) and the last worship of each.
struct RankJsonDataParam {
  std::vector<Nullable<RankTypeDataParam>> rankData = std::vector<Nullable<RankTypeDataParam>>(5);
  std::vector<int> worshipTimeStamp = std::vector<int>(5, 0);

  RECORD(RankJsonDataParam, FIELDS(rankData, worshipTimeStamp));
};

/// A mail's kind, sent and compared by name.
ENUM(MesType, reward = 0, info = 1, info_reward = 2);

/// One mail.
struct MessageItemDataParam {
  std::string id;
  std::string title;
  std::string content;
  /// The rewards: prop id '*' count, joined by '|'.
  std::string configure;
  std::string mesType;
  /// Shown as the server wrote it.
  std::string time;

  RECORD(MessageItemDataParam, FIELDS(id, title, content, configure, mesType, time));
};
PROFILE_LIST(MessageItemDataParam);

struct MessageListParam {
  RecordList<MessageItemDataParam> messageList;

  RECORD(MessageListParam, FIELDS(messageList));
};

}  // namespace zenth
