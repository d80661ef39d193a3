#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/online/pvp_records.h"

/// The arena's rules over its plain records: what the lobby, the round's end, the final screen, the opponent change
/// and the entry decide. The screens call them and show the outcome.
namespace zenth::arena_rules {

/// A list the battle can use: every entry has a hero, a mecha the game knows and a stat record.
bool CheckOpData(const OpponentMatchParam* opData, const std::function<bool(int mechaId)>& isKnownMecha);

/// A cached list older (or younger) than this is fetched again.
constexpr std::int64_t kOpponentCacheSeconds = 18000;
bool IsOpponentCacheFresh(std::int64_t refreshTimeStamp, std::int64_t now);
/// A fetch gives up after this many unusable answers and delivers the last.
constexpr int kMaxMatchAnswers = 4;

// ---- The opponent change.
constexpr int kCoinCostCount = 100;
constexpr int kMaxCoinChgTime = 10;
constexpr int kMaxAdChgTimes = 10;
/// The changes spent today: the stored count only when its stamp is today.
int DayCount(int count, std::int64_t stamp, std::int64_t now);

// ---- The entry.
/// The arena ticket that pays for a run.
constexpr int kPvpTicketPropId = 7011;
/// A paid run lasts this long; entering again within it costs nothing.
constexpr std::int64_t kRunSeconds = 7200;
enum class EntryOutcome { NeedTicket, Free };
/// Drops a run whose round was never settled, then says whether this entry costs a ticket.
EntryOutcome Enter(PvpDataParam& data, std::int64_t serverNow);
/// A ticket was spent for the run starting now.
void PayEntry(PvpDataParam& data, std::int64_t serverNow);

/// The arena tickets grow back one per run's length up to this many.
constexpr int kMaxTickets = 5;
/// One frame of the ticket countdown: at most one ticket comes back. False once the tickets are full.
bool TicketStep(int& pvpTicket, int& tickReTS, std::int64_t& targetTimeStamp, double now);

// ---- A round.
/// What one round brings.
struct RoundAward {
  int token = 0;
  int vitality = 0;
  int score = 0;
};
struct AwardRow {
  int token = 0, strengh = 0, winScore = 0, failScore = 0;
};
/// The round shown and looked up: never past the fifth.
int ShownRound(int round);
void StartRound(PvpDataParam& data);
/// Settles the record for a won or lost round and adds the award to the run's totals.
RoundAward SettleRound(PvpDataParam& data, bool isWin, const AwardRow& row);
/// After a loss or the fifth round the run ends on the final screen.
bool RunIsOver(const PvpDataParam& data, bool isWin);
int NewWeeklyScore(int oldScore, int scoreChange);
/// Ends the run: its totals, entry stamp and rounds go back to 0.
void ResetRun(PvpDataParam& data);
/// The final screen's title sprite: "wls" for five rounds won, else "js".
std::string FinalTitleSprite(int winRound);
/// The name of a weekly level in the settlement's event.
std::string SettlementLevelName(int scoreLevel);

/// The enemy's stats: the stored record with its hit points scaled for the arena.
MechaTotalProperty OpponentProperty(const OpponentMatchItemParam& op, float pvpHPMulti);
/// A stored star grade of 0 counts as 1.
int OpponentStarGrade(const OpponentMatchItemParam& op);
std::string OpponentSkillLockStr(const OpponentMatchItemParam& op);

/// The own place on the arena leaderboard: at the top level the percentage as well, worded as the page wants.
std::string SelfPlaceText(const SelfScoreRankDataParam& self, bool percentFirst);
/// The background of a leaderboard row: the first three have their own, every later one shares the fourth.
std::string RankRowSprite(int rank);
/// A number as general text, up to seven significant digits.
std::string GeneralNumber(double value);

}  // namespace zenth::arena_rules
