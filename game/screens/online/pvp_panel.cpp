/*
 * Runs the arena lobby, from choosing a hero and a mecha to loading the fight scene. Show fills
 * the pick lists from the player's profile, restores the saved choices and asks for opponents,
 * whose answer arrives in OnOpponentList. Clicks on items and rows come back through
 * PvpPanel::Instance, and the choices gather in pvpFightData. StartFightOnClick copies that into
 * PvpRecords before the scene changes. The chosen list positions are kept in the run record, so a
 * later Show can pick them again.
 */
#include "game/screens/online/pvp_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/public_scene_obj.h"
#include "game/core/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/arena_rules.h"
#include "game/online/online_tables.h"
#include "game/online/pvp_json_data.h"
#include "game/online/pvp_net_client.h"
#include "game/screens/online/online_screens.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

using namespace online_screens;

constexpr float kInfoItemStep = 170;

/// The run record, or a blank one while none has come from the server.
PvpDataParam& RunRecord() {
  PvpRecords& records = PvpRecords::Instance();
  if (!records.pvpData) {
    static PvpDataParam blank;
    // Cleared on each call, so that what ChoseCharacter or ChoseMecha writes into the blank record
    // does not reach the next caller. The static storage keeps the returned reference valid.
    blank = {};
    return blank;
  }
  return *records.pvpData;
}

// Fills the item already held at this index, or loads a new one and appends it to the list.
// Callers go through the indexes upwards from 0, which keeps an item's place in the list equal to
// its index; Show relies on that when it looks up the chosen item.
template <class Info>
PvpInfoItem* NewInfoItem(Node* panel, Node* container, int index, std::shared_ptr<Info> info,
                         std::vector<Ref<PvpInfoItem>>& list) {
  if (index < static_cast<int>(list.size()) && list[index]) {
    list[index]->Init(index, info);
    return list[index].get();
  }
  Node* node = ResourcesManager::Instance().LoadUIItem("PvpInfoItem");
  if (!node) return nullptr;
  if (container) {
    node->SetParent(container, false);
    node->SetLayerDeep(container->layer);
  }
  // Items stand in a row 170 apart, starting at -21: index 0 is at -21, index 1 at 149, index 2 at
  // 319.
  node->SetLocalPosition(Vec3(-21 + kInfoItemStep * static_cast<float>(index), 0, 0));
  // Drawn over the panel's frame, as the template's own parts are.
  if (auto* sorter = panel->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(node);
  auto* item = node->GetComponent<PvpInfoItem>();
  if (!item) return nullptr;
  item->Init(index, info);
  list.push_back(item);
  return item;
}

}  // namespace

// ---- A hero or a mecha

void PvpInfoItem::Init(int at, std::shared_ptr<CharacterGradeInfo> gradeInfo) {
  index = at;
  characterGradeInfo = std::move(gradeInfo);
  // Just one of the two records is held at a time. OnClick tells a hero from a mecha by which one
  // is set, so each Init clears the other.
  mechaGradeInfo = nullptr;
  const int id = characterGradeInfo ? characterGradeInfo->id : 0;
  SetText(gradeText.get(), fmt::format("{}级", characterGradeInfo ? characterGradeInfo->grade : 0));
  SetSprite(icon.get(), CharacterData::Instance().GetIconName(id));
  SetStars(stars.get(), characterGradeInfo ? characterGradeInfo->starGrade : 0);
  // Filling an item takes its mark away, so the choice must be marked after the lists are filled,
  // as Show does.
  SetActive(select.get(), false);
}

void PvpInfoItem::Init(int at, std::shared_ptr<MechaGradeInfo> gradeInfo) {
  index = at;
  mechaGradeInfo = std::move(gradeInfo);
  characterGradeInfo = nullptr;
  // A missing record is shown as id 0 with no stars.
  const int id = mechaGradeInfo ? mechaGradeInfo->id : 0;
  // The level is the player's own for that mecha id, whoever's record it is.
  SetText(gradeText.get(), fmt::format("{}级", PlayerData::Instance().GetMechaGrade(id, GradeType::Grade)));
  SetSprite(icon.get(), MechaData::Instance().GetUIIconName(id));
  SetStars(stars.get(), mechaGradeInfo ? mechaGradeInfo->starGrade : 0);
  SetActive(select.get(), false);
}

void PvpInfoItem::SetSelect(bool isSelect) { SetActive(select.get(), isSelect); }

void PvpInfoItem::OnClick() {
  if (!PvpPanel::Instance) return;
  if (characterGradeInfo) PvpPanel::Instance->ChoseCharacter(characterGradeInfo, this);
  if (mechaGradeInfo) PvpPanel::Instance->ChoseMecha(mechaGradeInfo, this);
}

// ---- An opponent row

void PvpPanelOpPlayerItem::SetData(std::shared_ptr<OpponentMatchItemParam> data) {
  item = std::move(data);
  // Empty data is still stored, which marks the row as having no opponent, but the texts and
  // pictures are left as they were.
  if (!item) return;
  SetSprite(scoreLevelIcon.get(), PvpScoreLevelData::Instance().GetIconName(item->scoreLevel));
  SetText(nickNameText.get(), item->nickName.empty() ? AINameData::Instance().GetRandomName({}) : item->nickName);
  SetText(fightText.get(), arena_rules::GeneralNumber(item->fight));
  // The label depends on the lobby's chosen mecha as well as on the opponent. An id of 0 means
  // none is chosen yet, and the label stays hidden.
  const int self = PvpPanel::Instance ? PvpPanel::Instance->pvpFightData.selfMechaId : 0;
  const bool restrain =
      self != 0 && item->selMecha && MechaTypeDamageData::Instance().IsDamageAdd(self, item->selMecha->id);
  SetActive(restrainLabelGO.get(), restrain);
}

void PvpPanelOpPlayerItem::SetSelect(bool value) {
  isSelect = value;
  // The two nodes are opposites: one offers the choice, the other shows that it has been made.
  SetActive(selectGo.get(), !value);
  SetActive(hasSelectGo.get(), value);
}

void PvpPanelOpPlayerItem::Refresh() {
  if (item) SetData(item);
}

void PvpPanelOpPlayerItem::SelectClick() {
  if (PvpPanel::Instance) PvpPanel::Instance->SetSelectOpPlayerItem(this);
}

void PvpPanelOpPlayerItem::RefreshClick() { ShowScenePanel(PanelType::PvpChangeOpponentPanel, PanelPopUpState::PopUp); }

// ---- The lobby

void PvpPanel::Init() {
  BasePanel::Init();
  Instance = this;
  // Starts with no opponent, which StartFightOnClick refuses until a row has been selected.
  pvpFightData = {};
}

void PvpPanel::OnDestroy() {
  // Cleared only while it still points here, so a newer lobby that has already taken the place is
  // not lost.
  if (Instance.get() == this) Instance = nullptr;
}

void PvpPanel::Show() {
  BasePanel::Show();
  PlayerData& profile = PlayerData::Instance();
  PvpDataParam& run = RunRecord();
  std::vector<std::shared_ptr<CharacterGradeInfo>> heroes;
  if (profile.playerData.characterInfo && profile.playerData.characterInfo->characterGradeInfoList)
    heroes = *profile.playerData.characterInfo->characterGradeInfoList;
  std::vector<std::shared_ptr<MechaGradeInfo>> mechas;
  if (profile.playerData.mechaInfo) mechas = profile.playerData.mechaInfo->mechaGradeInfoList;
  // The items are filled first, the surplus ones hidden next and the choice made last, because
  // filling an item also removes its mark.
  for (size_t i = 0; i < heroes.size(); ++i)
    NewInfoItem(node(), canChoseCharacterContainer.get(), static_cast<int>(i), heroes[i], choseCharacterInfoList);
  for (size_t i = 0; i < mechas.size(); ++i)
    NewInfoItem(node(), canChoseMechaContainer.get(), static_cast<int>(i), mechas[i], choseMechaInfoList);
  // Items are kept from one Show to the next. If an earlier one had five heroes and there are now
  // three, items 3 and 4 are hidden rather than destroyed.
  for (size_t i = 0; i < choseCharacterInfoList.size(); ++i)
    SetActive(choseCharacterInfoList[i] ? choseCharacterInfoList[i]->node() : nullptr, i < heroes.size());
  for (size_t i = 0; i < choseMechaInfoList.size(); ++i)
    SetActive(choseMechaInfoList[i] ? choseMechaInfoList[i]->node() : nullptr, i < mechas.size());

  if (!heroes.empty()) {
    // The saved position may lie past the end of a list that has become shorter. A saved 5 with
    // three heroes becomes 2, the last one.
    const int at = std::min(run.selChaIndex, static_cast<int>(heroes.size()) - 1);
    ChoseCharacter(heroes[at], choseCharacterInfoList[at].get());
  }
  if (!mechas.empty()) {
    const int at = std::min(run.selMechaIndex, static_cast<int>(mechas.size()) - 1);
    ChoseMecha(mechas[at], choseMechaInfoList[at].get());
  }

  const PvpWeeklyDataParam& weekly = PvpRecords::Instance().pvpWeeklyData();
  const PvpScoreLevelData& levels = PvpScoreLevelData::Instance();
  SetText(winCountText.get(), std::to_string(run.winCount));
  const int next = levels.GetNextLevelScore(weekly.scoreLevel);
  SetText(scoreProgressText.get(), fmt::format("{}/{}", weekly.score, next));
  // With no next score to reach, the bar is shown full, which also avoids dividing by zero. A
  // score of 150 towards 300 fills half of it.
  SetFill(scoreProgress.get(), next > 0 ? static_cast<float>(weekly.score) / static_cast<float>(next) : 1.f, true);
  SetText(scoreLevelText.get(), levels.GetLevelName(weekly.scoreLevel));
  SetSprite(scoreLevelIcon.get(), levels.GetIconName(weekly.scoreLevel));

  // This has to come before the request. Were the answer delivered before GetOpponent returned,
  // hiding the rows afterwards would cover the list just shown.
  ShowWaitForOpPlayer();
  PvpJsonData::Instance().GetOpponent(false, [self = Ref<PvpPanel>(this)](std::shared_ptr<OpponentMatchParam> list) {
    if (self) self->OnOpponentList(std::move(list));
  });

  // The record counts rounds from 0, the player from 1, so a stored 0 is shown as 1.
  SetText(roundCountText.get(), std::to_string(run.round + 1));
  if (auto* show = vitalityItem ? vitalityItem->GetComponent<PropShowItem>() : nullptr) show->SetProp(PropId::Vitality);
  if (auto* show = tokenItem ? tokenItem->GetComponent<PropShowItem>() : nullptr) show->SetProp(PropId::ZentharToken);
  SetText(getValityCountText.get(), fmt::format("X{}", run.addVitality));
  SetText(getTokenText.get(), fmt::format("X{}", run.addToken));

  // The player's own score comes through a callback, so its text is filled apart from the weekly
  // texts above.
  PvpNetClient::Instance().GetScoreCache([self = Ref<PvpPanel>(this)](int score) {
    if (self) SetText(self->myScoreText.get(), std::to_string(score));
  });
}

void PvpPanel::ChoseCharacter(std::shared_ptr<CharacterGradeInfo> gradeInfo, PvpInfoItem* item) {
  // The old mark goes before the new one is set, so choosing the same item again leaves it marked.
  if (selectCharacter) selectCharacter->SetSelect(false);
  selectCharacter = item;
  const int at = item ? item->index : 0;
  if (item) item->SetSelect(true);
  if (alreadyChoseCharacter) alreadyChoseCharacter->Init(at, gradeInfo);
  choseCharacterGradeInfo = gradeInfo;
  // This follows the assignment above because UpdateFightValue looks at both stored choices. When
  // the lobby first opens the hero is chosen before there is a mecha, so the text reads 0 until
  // ChoseMecha runs.
  UpdateFightValue();
  pvpFightData.selfCharacterId = gradeInfo ? gradeInfo->id : 0;
  // The position is saved rather than the id, for the next Show to restore. A choice made without
  // an item is saved as position 0.
  RunRecord().selChaIndex = at;
}

void PvpPanel::ChoseMecha(std::shared_ptr<MechaGradeInfo> gradeInfo, PvpInfoItem* item) {
  if (selectMecha) selectMecha->SetSelect(false);
  selectMecha = item;
  const int at = item ? item->index : 0;
  if (item) item->SetSelect(true);
  if (alreadyChoseMecha) alreadyChoseMecha->Init(at, gradeInfo);
  choseMechaGradeInfo = gradeInfo;
  UpdateFightValue();
  pvpFightData.selfMechaId = gradeInfo ? gradeInfo->id : 0;
  RunRecord().selMechaIndex = at;
  // The rows read selfMechaId for their type label, so they are refreshed only once the new id is
  // in place.
  for (const Ref<PvpPanelOpPlayerItem>& row : opItemList)
    if (row && row->item) row->Refresh();
}

void PvpPanel::UpdateFightValue() {
  // Until both choices are made, 0 is shown and the rank total in the profile is left alone.
  if (!choseCharacterGradeInfo || !choseMechaGradeInfo) {
    SetText(fightCountText.get(), "0");
    return;
  }
  // The account's whole fight value, as the leaderboard has it.
  const int fight = DataManager::Instance().GetTotalProperty()->GetFightValue();
  SetText(fightCountText.get(), std::to_string(fight));
  // Besides being shown, the value is stored in the profile as the rank total, so each choice of
  // hero or mecha updates that too.
  PlayerData::Instance().SetRankFightTotal(static_cast<float>(fight));
}

// Puts the opponent side into its waiting state, where a fight cannot be started. Either a list
// ends it through HideWaitForOpPlayer, or a failed request brings up the match button.
void PvpPanel::ShowWaitForOpPlayer() {
  for (const Ref<PvpPanelOpPlayerItem>& row : opItemList) SetActive(row ? row->node() : nullptr, false);
  SetText(opFightText.get(), "0000");
  SetActive(opCharacter ? opCharacter->node() : nullptr, false);
  SetActive(opMecha ? opMecha->node() : nullptr, false);
  SetActive(opLoadingText.get(), true);
  SetActive(startFightBtnGo.get(), false);
  SetActive(matchBtnGo.get(), false);
}

void PvpPanel::HideWaitForOpPlayer() {
  SetActive(opLoadingText.get(), false);
  // The match button is not touched here, as ShowWaitForOpPlayer has already hidden it.
  SetActive(startFightBtnGo.get(), true);
}

void PvpPanel::OnOpponentList(std::shared_ptr<OpponentMatchParam> list) {
  // No list means the request failed. The waiting text stays up and the start button stays hidden,
  // while the match button appears so that the player can ask again.
  if (!list) {
    SetActive(matchBtnGo.get(), true);
    return;
  }
  HideWaitForOpPlayer();
  matchData = std::move(list);
  for (size_t i = 0; i < opItemList.size(); ++i) {
    const Ref<PvpPanelOpPlayerItem>& row = opItemList[i];
    if (!row) continue;
    // A short list leaves the rows past its end hidden.
    const bool has = i < matchData->opList.size() && matchData->opList[i];
    SetActive(row->node(), has);
    row->SetSelect(false);
    if (has) row->SetData(matchData->opList[i]);
  }
  // The rows have all been unmarked above, so the old selection is dropped before the first row is
  // chosen by default.
  selectOpPlayer = nullptr;
  if (!opItemList.empty() && opItemList[0] && opItemList[0]->item) SetSelectOpPlayerItem(opItemList[0].get());
}

void PvpPanel::SetSelectOpPlayerItem(PvpPanelOpPlayerItem* item) {
  if (selectOpPlayer) selectOpPlayer->SetSelect(false);
  selectOpPlayer = item;
  if (!item || !item->item) return;
  item->SetSelect(true);
  const OpponentMatchItemParam& op = *item->item;
  if (opCharacter && op.selCharacter) {
    // ShowWaitForOpPlayer switched these pictures off, so they are switched on again before being
    // filled.
    opCharacter->node()->SetActive(true);
    opCharacter->Init(0, op.selCharacter.shared());
  }
  if (opMecha && op.selMecha) {
    opMecha->node()->SetActive(true);
    opMecha->Init(0, op.selMecha.shared());
  }
  SetText(opFightText.get(), arena_rules::GeneralNumber(op.fight));
  // This is the opponent that the fight will use; StartFightOnClick does not look at the rows
  // again.
  pvpFightData.opData = item->item;
}

void PvpPanel::RefreshOpponentData() {
  // The old opponents disappear at once, and the answer takes the same path as the one requested
  // by Show.
  ShowWaitForOpPlayer();
  PvpJsonData::Instance().GetOpponent(true, [self = Ref<PvpPanel>(this)](std::shared_ptr<OpponentMatchParam> list) {
    if (self) self->OnOpponentList(std::move(list));
  });
}

void PvpPanel::MatchOnClick() { RefreshOpponentData(); }

void PvpPanel::RankOnClick() { ShowScenePanel(PanelType::PvpRankPanel, PanelPopUpState::PopUp); }

void PvpPanel::OnCloseClick() { HideTopPanel(); }

void PvpPanel::StartFightOnClick() {
  if (!matchData || !pvpFightData.opData) {
    ShowTip("还没有找到对手");
    return;
  }
  MissionCheckManager::Instance().Check(MissionType::Pvp, 1);
  PvpRecords& records = PvpRecords::Instance();
  // The choices leave the panel here, copied whole into the shared records before the scene is
  // loaded.
  records.pvpFightData = pvpFightData;
  PlayerData& profile = PlayerData::Instance();
  profile.SetCurrentMechaID(pvpFightData.selfMechaId);
  profile.SetCurrentCharacterId(pvpFightData.selfCharacterId);
  if (records.pvpData) arena_rules::StartRound(*records.pvpData);
  // The run record is changed first and SetPvpData called after it, the same order as when a round
  // is settled or a run reset.
  PvpNetClient::Instance().SetPvpData(nullptr);
  PvpJsonData::Instance().ClearMatchData();
  // An arena fight belongs to no chapter, so the difficulty, chapter and level left from earlier
  // play are set to 0.
  profile.SetCurDifficulty(0);
  profile.SetCurChapterId(0);
  profile.SetCurLevelId(0);
  if (!PublicSceneObj::Instance) return;
  PublicSceneObj::Instance->CurrentSceneName = "Scene4000";
  PublicSceneObj::Instance->LoadGameScene("Scene4000");
}

}  // namespace zenth
