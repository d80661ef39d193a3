/*
 * Fills the level entries of a story chapter at one difficulty, keeps one of them selected and
 * shows that one's rewards below. The panel's InitData drives it: it works out locks and frontier
 * from the player's record, fills the entries, then selects a level, which in turn fills the info
 * part. Taps on entries and difficulty buttons come back to the panel through its static Instance.
 * The current difficulty and level live in the player data, which the buttons and the enter
 * handler write.
 */
#include "game/screens/levels/story_level_panel.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/levels/level_information_panel.h"
#include "game/screens/levels/level_rules.h"
#include "game/screens/shop/awards/advert_award_data.h"
#include "game/screens/shop/awards/advert_offer.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

constexpr Vec3 kBottomHidePos{0, -500, 0};
const Color kSelectedText{0.91f, 0.67f, 0.35f, 1};

// A chapter without a record gets the starting one, {chapter, 1, 1}, so callers have no missing
// case to handle.
StoryLevelInfo RecordOf(int chapterId) {
  const auto record = PlayerData::Instance().GetStoryLevelInfo(chapterId);
  return record ? *record : StoryLevelInfo{chapterId, 1, 1};
}

}  // namespace

void StoryLevelItem::SetIsLock(bool value) {
  isLock = value;
  if (lockInformationTrans) lockInformationTrans->SetActive(isLock);
  if (unlockInformationTrans) unlockInformationTrans->SetActive(!isLock);
}

// Puts the entry in its unselected look without going through UnSelect, so a refill also resets an
// entry that was selected; the caller has to select one again afterwards.
void StoryLevelItem::Init(int type, int difficult, int chapterId, int levelID, bool locked, bool unFinish) {
  levelType = type;
  difficulty = difficult;
  chapterID = chapterId;
  LevelID = levelID;
  isUnFinish = unFinish;
  SetIsLock(locked);
  uiLevelID = level_rules::FullLevelId(type, difficult, chapterId, levelID);
  const UILevelData& table = UILevelData::Instance();
  if (levelText) levelText->SetText(table.GetName(uiLevelID));
  if (levelIndexText) levelIndexText->SetText(fmt::format("{}-{}", chapterID, LevelID));
  // What is left of today's allowance: 3 allowed and 1 taken leaves 2. The floor at 0 covers a
  // taken count above the allowance.
  challengeCount =
      std::max(table.GetMechaPlanDailyCount(uiLevelID) - PlayerData::Instance().GetLevelMechaPlanToday(uiLevelID), 0);
  if (challengeCountText) challengeCountText->SetText(std::to_string(challengeCount));
  // Without this reset, Select would return early when the refilled panel selects the same entry
  // again.
  isSelect = false;
  if (namePart) namePart->SetLocalPosition(Vec3(0, 160, 0));
  // The frontier and locked levels show one mark, cleared levels the other.
  if (unFinishSprite) unFinishSprite->SetActive(!isLock && !isUnFinish);
  if (finishSprite) finishSprite->SetActive(isLock || isUnFinish);
}

void StoryLevelItem::Select(Node* selectEffect) {
  if (isSelect) return;
  isSelect = true;
  if (unFinishSprite) unFinishSprite->SetActive(false);
  if (finishSprite) finishSprite->SetActive(false);
  // One highlight node serves the whole list, so selecting an entry takes it over from the entry
  // that had it.
  if (selectEffect) {
    selectEffect->SetParent(node(), false);
    selectEffect->SetLocalScale(Vec3(1));
    selectEffect->SetLocalPosition(unFinishSprite ? unFinishSprite->LocalPosition() : Vec3(0));
    selectEffect->SetActive(true);
  }
  if (namePart) namePart->SetLocalPosition(Vec3(0, 205, 0));
}

// Leaves the shared highlight where it is; the entry selected next moves it to itself.
void StoryLevelItem::UnSelect() {
  if (!isSelect) return;
  isSelect = false;
  if (unFinishSprite) unFinishSprite->SetActive(!isUnFinish);
  if (finishSprite) finishSprite->SetActive(isUnFinish);
  if (namePart) namePart->SetLocalPosition(Vec3(0, 160, 0));
}

// Locked and already selected entries get only the base class's reaction. The selection goes
// through the panel, which also deselects the other entries, refills the info part and scrolls.
void StoryLevelItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (isSelect || isLock) return;
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->SelectLevel(LevelID);
  UIParticleController::Instance().PlayEffect(UIParticleType::SelectLevel, node(), true, false);
}

void StoryLevelInfoPart::InitData(int type, int difficult, int chapterId, int levelID) {
  // Claimed on the first fill, so Instance stays null until a level has been shown here.
  if (!Instance) Instance = this;
  levelType = type;
  difficulty = difficult;
  chapterID = chapterId;
  LevelID = levelID;
  uiLevelID = level_rules::FullLevelId(type, difficult, chapterId, levelID);
  Refresh();
}

void StoryLevelInfoPart::OnDestroy() {
  // Only the registered object clears the pointer, so destroying another copy leaves it intact.
  if (Instance.get() == this) Instance = nullptr;
}

// Works from the stored ids alone, so it can run again without InitData to pick up a changed daily
// count.
void StoryLevelInfoPart::Refresh() {
  const UILevelData& table = UILevelData::Instance();
  if (levelNameText) levelNameText->SetText(fmt::format("{}-{}  {}", chapterID, LevelID, table.GetName(uiLevelID)));
  if (mechaCanGetItem) mechaCanGetItem->SetSprite(PropData::Instance().GetIconName(table.GetMechaPlanID(uiLevelID)));
  const int daily = table.GetMechaPlanDailyCount(uiLevelID);
  const int today = PlayerData::Instance().GetLevelMechaPlanToday(uiLevelID);
  if (mechaCanGetCountText) mechaCanGetCountText->SetText(std::to_string(daily));
  if (mechaGetProgressText) mechaGetProgressText->SetText(fmt::format("{}/{}", today, daily));
  // A level with no daily allowance shows an empty bar instead of dividing by zero; 1 of 4 fills a
  // quarter, and a count above the allowance stays at full.
  if (mechaGetProgress) mechaGetProgress->fillAmount = daily > 0 ? std::min(1.0f, float(today) / float(daily)) : 0;
  const std::vector<int> rewards = table.GetRewardPropId(uiLevelID);
  // The number of cells is fixed: 3 rewards in 5 cells fill the first three and hide the last two,
  // while rewards beyond the last cell are not shown.
  for (size_t i = 0; i < mayDropPropList.size(); ++i) {
    Node* cell = mayDropPropList[i].get();
    if (!cell) continue;
    cell->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    // Pressed and held, a reward tells what it is.
    if (auto* item = cell->GetComponent<PropShowItem>()) {
      item->SetProp(rewards[i]);
    } else if (Node* icon = cell->Find("Icon")) {
      if (auto* sprite = icon->GetComponent<Sprite>()) sprite->SetSprite(PropData::Instance().GetIconName(rewards[i]));
    }
  }
}

// Makes difficulty and level the current ones, then fills the information panel before showing it.
// The chapter is not written here; MissionPanel::EnterStoryLevelPanel, one way to this list, sets
// it beforehand.
void StoryLevelInfoPart::EnterLevelOnClick() {
  PlayerData& data = PlayerData::Instance();
  data.SetCurDifficulty(difficulty);
  data.SetCurLevelId(LevelID);
  if (StoryLevelInformationPanel::Instance)
    StoryLevelInformationPanel::Instance->InitData(levelType, difficulty, chapterID, LevelID);
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::LevelInformationPanel, PanelPopUpState::UnPopUp);
}

// Renaming a button's node changes its difficulty; atoi gives 0 for a name that does not start
// with a number.
int DifficultItem::Difficulty() const { return std::atoi(node()->name.c_str()); }

// Marking a button is more than a look: it also makes its difficulty the current one in the player
// data.
void DifficultItem::SetSelectState(bool isselect) {
  if (select) select->SetActive(isselect);
  if (text) text->color = isselect ? kSelectedText : kWhite;
  if (isselect) PlayerData::Instance().SetCurDifficulty(Difficulty());
}

// Both calls are needed, because the panel's InitData refills the entries but does not touch the
// difficulty buttons.
void DifficultItem::SelectDifficult() {
  const int d = Difficulty();
  if (difficultSelect) difficultSelect->Select(d);
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->SelectDifficult(d);
}

void DifficultSelect::Init(int marked) {
  const StoryLevelInfo record = RecordOf(PlayerData::Instance().CurChapterId());
  // With a single difficulty reached there is nothing to choose, so the whole part is hidden and
  // the current difficulty is left unwritten.
  if (record.difficultType < 2) {
    node()->SetActive(false);
    return;
  }
  node()->SetActive(true);
  for (size_t i = 0; i < itemList.size(); ++i) {
    DifficultItem* item = itemList[i].get();
    if (!item) continue;
    item->difficultSelect = this;
    // Difficulty here is list position plus 1: a record at 2 shows items 0 and 1. SetSelectState
    // writes the number from the node's name instead, so names and list order must agree.
    const bool reached = static_cast<int>(i) < record.difficultType;
    item->node()->SetActive(reached);
    if (reached) item->SetSelectState(static_cast<int>(i) + 1 == marked);
  }
}

void DifficultSelect::Select(int difficultType) {
  for (size_t i = 0; i < itemList.size(); ++i) {
    // Hidden buttons are difficulties not reached; skipping them keeps such a difficulty from
    // being written to the player data.
    if (itemList[i] && itemList[i]->node()->activeSelf())
      itemList[i]->SetSelectState(difficultType == static_cast<int>(i) + 1);
  }
}

void StoryLevelPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  // The resting position is taken before Show first slides the part in from below, and is the
  // target of each later slide.
  if (infoPart) infoPartPos = infoPart->node()->LocalPosition();
}

void StoryLevelPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void StoryLevelPanel::InitData(int type, int difficult, int chapterId) {
  levelType = type;
  difficulty = difficult;
  chapterID = chapterId;
  // Show compares this with the current chapter to decide whether the chosen difficulty is kept.
  filledChapter = chapterId;
  const StoryLevelInfo record = RecordOf(chapterId);
  unlockLevelId = level_rules::OpenStoryLevels(difficulty, record);
  for (size_t i = 0; i < levelItemList.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const level_rules::StoryLevelState state = level_rules::StoryLevelEntry(difficulty, record, level);
    levelItemList[i]->Init(levelType, difficulty, chapterID, level, state.locked, state.frontier);
  }
  if (chapterTitle)
    chapterTitle->SetText(fmt::format("第{}章  {}", chapterID, StoryChapterData::Instance().GetName(chapterID)));
  // Has to follow the loop, since SelectLevel finds its entry by the LevelID that Init has just
  // set.
  SelectLevel(unlockLevelId);
}

// Refills the whole panel, so the selection also moves to unlockLevelId of the new difficulty.
void StoryLevelPanel::SelectDifficult(int d) { InitData(levelType, d, chapterID); }

void StoryLevelPanel::SelectLevel(int levelId) {
  // A chapter ends at level 9, so a larger number, such as 10, selects the ninth.
  const int level = std::min(levelId, 9);
  LevelID = level;
  if (infoPart) infoPart->InitData(levelType, difficulty, chapterID, level);
  for (const Ref<StoryLevelItem>& item : levelItemList) {
    if (item->LevelID == level) {
      item->Select(selectEffect.get());
    } else {
      item->UnSelect();
    }
  }
  if (!scrollArea) return;
  // A new choice replaces a scroll still running, so two tweens never set the same bar; the new
  // one starts from wherever the bar is.
  Tweens::Kill("SelectLevelAnim");
  // The tween outlives this call by half a second, so the callback holds its own reference and
  // tests it at each step.
  Ref<ScrollArea> scroll = scrollArea;
  Tween::Value(this, scroll->Value(), level_rules::StoryLevelScroll(level), 0.5f, [scroll](float value) {
    if (scroll) scroll->SetValue(value);
  }).SetId("SelectLevelAnim");
}

// Does not fill the entries; whoever opens the panel calls InitData first.
void StoryLevelPanel::Show() {
  BasePanel::Show();
  // Nothing to show before the profile is there.
  if (!PlayerData::Instance().IsLoaded()) return;
  if (advertButton) advertButton->SetActive(BuildSetting::Instance().IsAdVersion);
  if (infoPart) Util::MoveFromAnimation(infoPart->node(), kBottomHidePos, infoPartPos);
  // Coming back to a chapter already shown keeps the difficulty chosen on it.
  const int current = PlayerData::Instance().CurChapterId();
  // Filled for chapter 3 at difficulty 1 with chapter 3 still current, this marks 1; with chapter
  // 4 current it takes the difficulty from chapter 4's record.
  const int marked = filledChapter == current ? difficulty : RecordOf(current).difficultType;
  if (difficultySelectPart) difficultySelectPart->Init(marked);
}

void StoryLevelPanel::OnAdvertButtonClick() {
  OfferAdvertAward(this, ADSpot::LevelRedPackage, StoryLevelAdvertAwardData::Instance(),
                   &AdvertDataParam::storyLevelPropAwardIndex, CollectEventType::AD_RedPacket);
}

void StoryLevelPanel::AnimPlay() {
  constexpr float kBigScale = 1.5f, kEntryDelay = 0.05f;
  for (size_t i = 0; i < levelItemList.size(); ++i) {
    StoryLevelItem* item = levelItemList[i].get();
    if (item->LevelID == unlockLevelId) continue;
    Node* entry = item->node();
    // A pop-in still running ends first, so that the entry's own scale is what it returns to.
    Tweens::Kill(entry, true);
    // Each entry shrinks from 1.5 to its own scale, starting 0.05 s after the one before: the
    // third waits 0.1 s. The frontier's skipped turn still leaves its gap.
    Tween::Scale(entry, entry->LocalScale(), Util::kUIAnimTime)
        .From(Vec3(kBigScale))
        .SetEase(Ease::Linear)
        .SetDelay(kEntryDelay * static_cast<float>(i));
  }
}

void StoryLevelPanel::OnCloseButtonClick() {
  if (!UIManager::Instance) return;
  // Back from a battle this list may be the only panel left (the way back replaced the home screen): closing it
  // then goes home, as the top bar's back button does.
  UIManager::Instance->HidePanel();
  UIManager::Instance->CheckStack();
}

}  // namespace zenth
