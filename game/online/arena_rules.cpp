/*
 * Decides what happens in the arena, as free functions over records that the caller owns; the time
 * comes in as an argument. A run goes through `Enter`, `PayEntry` when a ticket is due, then
 * `StartRound` and `SettleRound` for each round until `RunIsOver`, and `ResetRun` clears it.
 * `PvpDataParam` carries the state between these calls, with `isFight` marking a round that was
 * started but not settled.
 */
#include "game/online/arena_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/clock.h"
#include "game/core/util.h"

namespace zenth::arena_rules {

// One bad entry rejects the whole list. Without an `isKnownMecha` function the id check is skipped
// and the other checks still hold.
bool CheckOpData(const OpponentMatchParam* opData, const std::function<bool(int)>& isKnownMecha) {
  if (!opData || opData->opList.empty()) return false;
  for (const auto& entry : opData->opList) {
    if (!entry || !entry->selCharacter || !entry->selMecha || !entry->totalProperty) return false;
    if (isKnownMecha && !isKnownMecha(entry->selMecha->id)) return false;
  }
  return true;
}

bool IsOpponentCacheFresh(std::int64_t refreshTimeStamp, std::int64_t now) {
  return std::llabs(refreshTimeStamp - now) <= kOpponentCacheSeconds;
}

int DayCount(int count, std::int64_t stamp, std::int64_t now) {
  return Util::IsSameDay(DateTime::FromUnix(stamp), DateTime::FromUnix(now)) ? count : 0;
}

EntryOutcome Enter(PvpDataParam& data, std::int64_t serverNow) {
  if (data.isFight) {
    // A zero stamp makes the abandoned run count as unpaid, so with Unix time the check below asks
    // for a ticket.
    data.enterTS = 0;
    data.addScore = data.addToken = data.addVitality = 0;
    data.round = data.winRound = 0;
    data.isFight = false;
  }
  // With `enterTS` 10000, entering at 17199 is free and entering at 17200 needs a ticket.
  return serverNow - data.enterTS >= kRunSeconds ? EntryOutcome::NeedTicket : EntryOutcome::Free;
}

void PayEntry(PvpDataParam& data, std::int64_t serverNow) { data.enterTS = static_cast<int>(serverNow); }

bool TicketStep(int& pvpTicket, int& tickReTS, std::int64_t& targetTimeStamp, double now) {
  if (now < static_cast<double>(targetTimeStamp)) return true;
  // With 4 tickets the next one fills the stock: the count becomes 5, the stamp is cleared and the
  // countdown stops.
  if (pvpTicket + 1 >= kMaxTickets) {
    pvpTicket = kMaxTickets;
    tickReTS = 0;
    return false;
  }
  pvpTicket += 1;
  tickReTS = static_cast<int>(targetTimeStamp);
  // Counted on from the old target, not from `now`, so time spent away is not lost: three periods
  // overdue are made up over successive calls.
  targetTimeStamp += kRunSeconds;
  return true;
}

int ShownRound(int round) { return std::min(round, 5); }

void StartRound(PvpDataParam& data) {
  data.round += 1;
  data.isFight = true;
}

// `round` is left alone, as `StartRound` has already counted it. A loss brings `failScore` only
// and breaks the streak in `winCount`, while `winRound` and `winTotalCount` keep their values.
RoundAward SettleRound(PvpDataParam& data, bool isWin, const AwardRow& row) {
  data.isFight = false;
  data.fightCount += 1;
  RoundAward award;
  if (isWin) {
    data.winCount += 1;
    data.winTotalCount += 1;
    data.winRound += 1;
    award = {row.token, row.strengh, row.winScore};
  } else {
    data.winCount = 0;
    award.score = row.failScore;
  }
  data.addScore += award.score;
  data.addToken += award.token;
  data.addVitality += award.vitality;
  return award;
}

bool RunIsOver(const PvpDataParam& data, bool isWin) { return !isWin || data.round > 4; }

// The score cannot fall below zero: 10 with a change of -25 gives 0.
int NewWeeklyScore(int oldScore, int scoreChange) { return std::max(oldScore + scoreChange, 0); }

void ResetRun(PvpDataParam& data) {
  data.addScore = data.addToken = data.addVitality = 0;
  data.enterTS = 0;
  data.round = data.winRound = 0;
  data.isFight = false;
}

std::string FinalTitleSprite(int winRound) { return winRound >= 5 ? "wls" : "js"; }

std::string SettlementLevelName(int scoreLevel) {
  switch (scoreLevel) {
    case 2:
      return "银级";
    case 3:
      return "金级";
    case 4:
      return "大师";
    default:
      return "铜级";
  }
}

MechaTotalProperty OpponentProperty(const OpponentMatchItemParam& op, float pvpHPMulti) {
  MechaTotalProperty property = op.totalProperty ? *op.totalProperty : MechaTotalProperty{};
  property.Hp *= pvpHPMulti;
  return property;
}

int OpponentStarGrade(const OpponentMatchItemParam& op) {
  const int star = op.selMecha ? op.selMecha->starGrade : 0;
  return star == 0 ? 1 : star;
}

std::string OpponentSkillLockStr(const OpponentMatchItemParam& op) {
  if (!op.selMecha) return "";
  return fmt::format("{}", fmt::join(op.selMecha->skillGradeArr, "|"));
}

std::string SelfPlaceText(const SelfScoreRankDataParam& self, bool percentFirst) {
  if (self.scoreLevel < 4) return std::to_string(self.selfRank);
  // Rounded down, so a share of 0.129 shows as 12%.
  const int percent = static_cast<int>(std::floor(self.percent * 100));
  return percentFirst ? fmt::format("{}%\n{}", percent, self.selfRank) : fmt::format("{}\n{}%", self.selfRank, percent);
}

std::string RankRowSprite(int rank) { return fmt::format("paiwei-{}", std::clamp(rank, 1, 4)); }

// 1234567 is written in full, while 12345678 becomes "1.234568e+07".
std::string GeneralNumber(double value) { return fmt::format("{:.7g}", value); }

}  // namespace zenth::arena_rules
