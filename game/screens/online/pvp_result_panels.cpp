/*
 * Settles an arena round after the fight and closes the run when it is over.
 * PvpGameEndPanel::SetData books the result into the run record, pays the awards and sends the
 * score, and ContinueClick then goes back to the lobby or on to PvpFinalPanel. The final panel
 * shows the run's totals and resets the record. Both panels share that record through PvpRecords,
 * so the order of settling, showing and resetting matters.
 */
#include "game/screens/online/pvp_result_panels.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/online/arena_rules.h"
#include "game/online/online_tables.h"
#include "game/online/pvp_net_client.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/online/online_screens.h"

namespace zenth {
namespace {

using namespace online_screens;

/// The arena's tab of the chapter panel.
constexpr int kArenaTab = 3;

void ReturnToMenu(PanelType panel, int tab) {
  if (!PublicSceneObj::Instance) return;
  // The scene load comes last, so that the panel and tab to return to are already set when it
  // begins.
  PublicSceneObj::Instance->ReturnShowPanel = panel;
  PublicSceneObj::Instance->ReturnShowPanelTabIndex = tab;
  PublicSceneObj::Instance->LoadUIScene();
}

}  // namespace

void PvpGameEndPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void PvpGameEndPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// To be called once for a fight: each call settles a round, pays its awards and adds its score
// again.
void PvpGameEndPanel::SetData(bool win) {
  isWin = win;
  SetActive(winTitleGo.get(), win);
  SetActive(failTitleGO.get(), !win);
  SetActive(winCountGo.get(), win);
  PvpRecords& records = PvpRecords::Instance();
  // Settling needs a record to write to, so a blank one is made if none has come.
  if (!records.pvpData) records.pvpData = std::make_shared<PvpDataParam>();
  PvpDataParam& run = *records.pvpData;
  // A copy, because the weekly record is reloaded once the score is added, while the texts and
  // icons below need the standing from before this fight.
  const PvpWeeklyDataParam weekly = records.pvpWeeklyData();
  const int level = weekly.scoreLevel;
  // Taken before SettleRound is given the record, so the round shown and the award row belong to
  // the fight just ended.
  const int round = arena_rules::ShownRound(run.round);
  SetText(roundText.get(), std::to_string(round));

  const PvpAwardData& awards = PvpAwardData::Instance();
  const int row = awards.GetIDByLevelRound(level, round);
  const arena_rules::RoundAward award = arena_rules::SettleRound(
      run, win, {awards.GetToken(row), awards.GetStrengh(row), awards.GetWinScore(row), awards.GetFailScore(row)});
  SetText(winCountText.get(), std::to_string(run.round));

  PlayerData& profile = PlayerData::Instance();
  // The flag is static and so shared by the whole profile code; it is raised for this one call and
  // lowered at once.
  PlayerData::cancelMaxVatility = true;
  profile.SetPropCount(PropId::Vitality, award.vitality);
  PlayerData::cancelMaxVatility = false;
  profile.SetPropCount(PropId::ZentharToken, award.token);
  // The award is already in the profile, so the earlier amount is found by subtracting it: 45 now
  // with an award of 10 reads from 35 to 45.
  SetText(strenghFromText.get(), std::to_string(profile.Vitality() - award.vitality));
  SetText(strenghToText.get(), std::to_string(profile.Vitality()));
  SetText(zentharTokenFromText.get(), std::to_string(profile.ZentharToken() - award.token));
  SetText(zentharTokenToText.get(), std::to_string(profile.ZentharToken()));

  PvpNetClient& client = PvpNetClient::Instance();
  // The weekly record is requested only after the score has been added, so that it can include it.
  // The callback captures nothing and does not need the panel to be alive.
  client.AddScore(static_cast<float>(award.score), [] { PvpNetClient::Instance().GetPvpWeeklyData(nullptr); });
  client.SetPvpData(nullptr);

  const PvpScoreLevelData& levels = PvpScoreLevelData::Instance();
  const int target = std::min(level + 1, PvpScoreLevelData::MaxScoreLevel);
  SetSprite(fromLevelIcon.get(), levels.GetIconName(level));
  SetSprite(targetLevelIcon.get(), levels.GetIconName(target));
  // Worked out here from the old score, without waiting for the server, so the icon can already
  // show a changed level.
  const int newScore = arena_rules::NewWeeklyScore(weekly.score, award.score);
  SetSprite(curLevelIcon.get(), levels.GetIconName(levels.GetLevelByScore(static_cast<float>(newScore))));
  if (fxContainer) {
    // The effects start at level 2: level 2 lights child 0 and level 3 child 1, while level 1
    // gives -1 and lights none.
    for (int i = 0; i < fxContainer->ChildCount(); ++i) fxContainer->Child(i)->SetActive(i == level - 2);
  }
  const int targetScore = levels.GetMaxScore(target);
  // Measured against the target level's maximum: 150 of 600 gives 0.25. A maximum of 0 gives a
  // full bar instead of a division by zero.
  const float ratio = targetScore > 0 ? static_cast<float>(newScore) / static_cast<float>(targetScore) : 1.f;
  SetFill(scoreProgress.get(), ratio, false);
  SetText(progressText.get(), fmt::format("{}/{}", newScore, targetScore));
  Log::Info("scoreProgressVal {}", ratio);
  CollectInfoEvent::SendEvent(CollectEventType::Level_End, {"State", std::to_string(profile.FullLevelId())});
}

void PvpGameEndPanel::ContinueClick() {
  const std::shared_ptr<PvpDataParam>& run = PvpRecords::Instance().pvpData;
  // Depends on SetData having settled the round and stored isWin. Without a record there is no run
  // to go on with, so the final panel follows.
  if (!run || arena_rules::RunIsOver(*run, isWin)) {
    ShowScenePanel(PanelType::PvpFinalPanel, PanelPopUpState::PopUp);
    return;
  }
  ReturnToMenu(PanelType::PvpPanel, -1);
}

void PvpFinalPanel::Show() {
  BasePanel::Show();
  // The totals must be shown before the reset clears the run they are read from.
  SetData();
  ResetPvpData();
}

void PvpFinalPanel::SetData() {
  PvpRecords& records = PvpRecords::Instance();
  const PvpDataParam run = records.pvpData ? *records.pvpData : PvpDataParam{};
  const PvpWeeklyDataParam& weekly = records.pvpWeeklyData();
  SetSprite(titleSprite.get(), arena_rules::FinalTitleSprite(run.winRound));
  SetText(titleText.get(), run.winRound >= 5 ? "五轮全胜" : "挑战结束");
  SetSprite(scoreLevelIcon.get(), PvpScoreLevelData::Instance().GetIconName(weekly.scoreLevel));
  SetText(addScoreText.get(), std::to_string(run.addScore));
  SetText(addVitalityText.get(), std::to_string(run.addVitality));
  SetText(addTokenText.get(), std::to_string(run.addToken));
  const PlayerData& profile = PlayerData::Instance();
  SetText(tarScoreText.get(), std::to_string(weekly.score));
  // The awards were paid round by round, so these are the totals the player already has, and
  // nothing is granted here.
  SetText(tarVitalityText.get(), std::to_string(profile.Vitality()));
  SetText(tarTokenText.get(), std::to_string(profile.ZentharToken()));
  CollectInfoEvent::SendEvent(
      CollectEventType::Level_PvpSettlement,
      {"State", fmt::format("{}*{}", arena_rules::SettlementLevelName(weekly.scoreLevel), run.winRound)});
}

void PvpFinalPanel::ResetPvpData() {
  PvpRecords& records = PvpRecords::Instance();
  if (records.pvpData) arena_rules::ResetRun(*records.pvpData);
  PvpNetClient::Instance().SetPvpData(nullptr);
}

void PvpFinalPanel::GoHomePageClick() { ReturnToMenu(PanelType::HomePanel, -1); }

void PvpFinalPanel::GoPvpClick() { ReturnToMenu(PanelType::ChapterPanel, kArenaTab); }

}  // namespace zenth
