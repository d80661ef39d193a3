/*
 * Draws the card of one instance chapter and leads a click on it to that chapter's levels. Init
 * stores which chapter the card stands for, and RefreshInformation redraws it from the player's
 * record, the VIP extras and the tables whenever one of them may have changed. A click passes the
 * choice on through PlayerData and then through InstanceLevelPanel::InitData.
 */
#include "game/screens/levels/instance_item.h"

#include <fmt/format.h>

#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/screens/levels/instance_rules.h"
#include "game/screens/levels/level_rules.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {

// chapterID must start with a number, since std::stoi throws otherwise.
void InstanceItem::Init(int type, int difficult, const std::string& chapterID) {
  levelType = type;
  difficulty = difficult;
  chapterId = std::stoi(chapterID);
  RefreshInformation();
}

bool InstanceItem::HaveLeftCount() const {
  return instance_rules::RemainingAttempts(PlayerData::Instance().GetInstanceLevelInfo(chapterId)->getRewardTimes,
                                           VipData::Instance().GetAddTranscriptTime(chapterId)) > 0;
}

void InstanceItem::RefreshInformation() {
  if (!PlayerData::Instance().IsLoaded()) return;
  // The VIP extra goes into both numbers, so the text stays consistent: a base of 2 with 1 extra
  // gives a total of 3.
  const int extra = VipData::Instance().GetAddTranscriptTime(chapterId);
  const int left =
      instance_rules::RemainingAttempts(PlayerData::Instance().GetInstanceLevelInfo(chapterId)->getRewardTimes, extra);
  // The base count is read from the row of the chapter's level 1 and stands for the whole chapter.
  const int total =
      UILevelData::Instance().GetBaseChallengeTime(level_rules::FullLevelId(levelType, difficulty, chapterId, 1)) +
      extra;
  if (challengeCount) challengeCount->SetText(fmt::format("{}/{}", left, total));
  if (instanceIcon) instanceIcon->SetSprite(InstanceData::Instance().GetSpriteName(chapterId));
  if (instanceName) instanceName->SetText(InstanceData::Instance().GetName(chapterId));
  const bool unlocked = ChapterPanel::IsUnLock(ChapterPanelType::Instance);
  if (enterClickGo) enterClickGo->SetActive(unlocked);
  if (lockGO) lockGO->SetActive(!unlocked);
}

void InstanceItem::VipLevelChangeEvent(int) { RefreshInformation(); }

void InstanceItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (!ChapterPanel::IsUnLock(ChapterPanelType::Instance)) {
    if (TipPanel::Instance && UIManager::Instance) {
      TipPanel::Instance->SetTipText("通关简单难度第一章第九关后开启");
      UIManager::Instance->ShowPanel(PanelType::TipPanel, PanelPopUpState::PopUp);
    }
    return;
  }
  PlayerData& data = PlayerData::Instance();
  data.SetCurLevelType(levelType);
  data.SetCurDifficulty(difficulty);
  data.SetCurChapterId(chapterId);
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::InstanceLevelPanel, PanelPopUpState::UnPopUp);
  // Instance is null until the panel's Init has run, so the fill follows ShowPanel and is skipped
  // while there is no panel.
  if (InstanceLevelPanel::Instance) InstanceLevelPanel::Instance->InitData(levelType, difficulty, chapterId);
}

}  // namespace zenth
