#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/mecha_total_property.h"
#include "game/data/profile.h"
#include "game/data/profile_json.h"

namespace zenth {

PROFILE_NULLABLE(CharacterGradeInfo);
PROFILE_NULLABLE(MechaGradeInfo);

/// The player's arena run record. The server's copy is the lasting one; the game holds it in memory only.
struct PvpDataParam {
  /// Server time at which the current run was paid for with a ticket; 0 = no paid run.
  int enterTS = 0;
  /// Rounds started in the current run.
  int round = 0;
  int winRound = 0;
  /// A round has been started and its result not yet settled.
  bool isFight = false;
  /// The winning streak: reset by a loss, not by the end of a run.
  int winCount = 0;
  int winTotalCount = 0;
  int fightCount = 0;
  int selChaIndex = 0;
  int selMechaIndex = 0;
  int chCoinCount = 0;
  /// Device time of the last coin change.
  int chCoinTS = 0;
  int chADCount = 0;
  int chADTS = 0;
  int addScore = 0;
  int addToken = 0;
  int addVitality = 0;

  RECORD(PvpDataParam,
         FIELDS(enterTS, round, winRound, isFight, winCount, winTotalCount, fightCount, selChaIndex, selMechaIndex,
                chCoinCount, chCoinTS, chADCount, chADTS, addScore, addToken, addVitality));
};

/// The weekly standing as the server computes it.
struct PvpWeeklyDataParam {
  int score = 0;
  /// A row of the score-level table, 1 to 4.
  int scoreLevel = 1;
  int index = 0;
  float per = 0;

  RECORD(PvpWeeklyDataParam, FIELDS(score, scoreLevel, index, per));
};

/// One stored player the server offers as an opponent.
struct OpponentMatchItemParam {
  std::string userId;
  std::string nickName;
  int scoreLevel = 1;
  float score = 0;
  float fight = 0;
  Nullable<MechaTotalProperty> totalProperty;
  Nullable<CharacterGradeInfo> selCharacter;
  Nullable<MechaGradeInfo> selMecha;

  RECORD(OpponentMatchItemParam,
         FIELDS(userId, nickName, scoreLevel, score, fight, totalProperty, selCharacter, selMecha));
};
PROFILE_LIST(OpponentMatchItemParam);

/// The opponents offered at once, in the server's order.
struct OpponentMatchParam {
  RecordList<OpponentMatchItemParam> opList;

  RECORD(OpponentMatchParam, FIELDS(opList));
};

/// The round being started: the player's choice and the chosen opponent. Never saved or sent.
struct PvpFightDataParam {
  int selfCharacterId = 0;
  int selfMechaId = 0;
  std::shared_ptr<OpponentMatchItemParam> opData;
};

/// One place of the arena leaderboard.
struct ScoreRankItemParam {
  std::string userId;
  int iconId = 1;
  std::string nickName;
  float score = 0;
  int scoreLevel = 1;
  int winCount = 0;
  /// The place, 1 = first.
  int index = 0;

  RECORD(ScoreRankItemParam, FIELDS(userId, iconId, nickName, score, scoreLevel, winCount, index));
};
PROFILE_LIST(ScoreRankItemParam);

struct ScoreRankParam {
  RecordList<ScoreRankItemParam> dataList;
  /// Server time of the list.
  int refreshTimeStamp = 0;
  int code = 0;

  RECORD(ScoreRankParam, FIELDS(dataList, refreshTimeStamp, code));
};

/// The player's own arena standing.
struct SelfScoreRankDataParam {
  int code = 0;
  int selfRank = 0;
  int scoreLevel = 1;
  int score = 0;
  /// Shown as a whole percentage at the top score level.
  float percent = 0;
  int award = 0;
  /// Server time of the answer.
  int timeStamp = 0;

  RECORD(SelfScoreRankDataParam, FIELDS(code, selfRank, scoreLevel, score, percent, award, timeStamp));
};

/// The arena records the game holds while it runs: the run record (none before the first answer after a login),
/// the weekly standing and the fight being started.
class PvpRecords {
 public:
  static PvpRecords& Instance();

  /// None until the server has answered after a login.
  std::shared_ptr<PvpDataParam> pvpData;
  /// Until a standing has arrived this reads as a new record.
  PvpWeeklyDataParam& pvpWeeklyData() { return weekly ? *weekly : (blank = PvpWeeklyDataParam{}); }
  bool HasWeeklyData() const { return weekly.has_value(); }
  void SetWeeklyData(const PvpWeeklyDataParam& value) { weekly = value; }
  PvpFightDataParam pvpFightData;

  /// Forgets everything, as a fresh start of the game.
  void Reset();

 private:
  std::optional<PvpWeeklyDataParam> weekly;
  PvpWeeklyDataParam blank;
};

}  // namespace zenth
