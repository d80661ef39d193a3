/*
 * Lets the player feed exp cores to a hero. Each core entry holds a chosen number, and its buttons
 * change that number and then ask the panel to recompute the preview, so the panel's totals follow
 * the entries. Confirming re-reads what is owned, checks the refusal rule, spends the cores,
 * writes the new exp and then reports, celebrates and refreshes. The entries find the panel
 * through its Instance, and the chosen number is also kept in the entry's text, from which Init
 * reads it back.
 */
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/development_ui.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/core/audio_manager.h"
#include "game/core/resources_manager.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/hero/hero_rules.h"
#include "game/screens/development/hero/hero_screens.h"
#include "game/screens/development/parts_upgrade_rules.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/screens/shop/activity/activity_panel.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

void SetText(const Ref<Text>& text, std::string_view value) {
  if (text) text->SetText(value);
}

}  // namespace

// ---- Core entries.

void ExpCoreItem::Init(int id) {
  // Ids count from 0, qualities from 1: id 2 is quality 3 and prop 2003. SaveExpCoreCount reaches
  // the same prop as 2000 + expCoreItemID, so the two formulas must change together. Init doubles
  // as the refresh of an existing entry and runs again on each panel refresh and on confirm.
  const int quality = id + 1;
  qualityType = static_cast<QualityType>(quality);
  expCoreItemID = quality;
  expCorePropID = 2001 + id;
  // The template's text is the first choice; later the last choice shown.
  selectCount = selectCountText ? ParseNumber<int>(Trim(selectCountText->text)).value_or(0) : 0;
  SetHaveCount(PlayerData::Instance().GetPropCount(expCorePropID));
  const ExpCoreData& table = ExpCoreData::Instance();
  addExpValue = table.GetAddExpValue(quality);
  SetText(addExpValueText, fmt::format("增加经验值:<color=#FCB318>{}</color>", addExpValue));
  SetText(expCoreNameText, table.GetName(quality));
  if (propIconItem) propIconItem->SetProp(expCorePropID);
  if (Node* frame = node()->Find("Cell/Quality")) {
    if (Sprite* sprite = frame->GetComponent<Sprite>()) sprite->SetSprite(fmt::format("quality_{}", quality));
  }
  // Cores sold since the choice was made cannot be fed.
  if (selectCount > haveCount || selectCount < 0) {
    // The upper bound is raised to 0 at least, so a negative owned count cannot turn into a
    // negative choice.
    SetSelectCount(parts_upgrade_rules::ClampChosen(selectCount, std::max(haveCount, 0)));
    SetHaveCount(haveCount);
    // The panel may already have computed its preview with the larger choice, as
    // RefreshInformation does before it re-reads the entries, so a corrected choice has to trigger
    // it again.
    if (CharacterUpgradePanel::Instance) CharacterUpgradePanel::Instance->SetProgressValue();
  } else {
    SetButtonState(selectCount > 0);
  }
  // Writes the number back, so text that could not be parsed becomes a plain 0 for the next Init.
  SetText(selectCountText, std::to_string(selectCount));
}

// Stores the choice and shows what would be left: 10 owned and 3 chosen reads 7. haveCount itself
// stays at 10 until the cores are spent. The panel's preview is not touched, so callers update it
// themselves.
void ExpCoreItem::SetSelectCount(int value) {
  selectCount = value;
  SetText(selectCountText, std::to_string(value));
  SetText(haveCountText, std::to_string(haveCount - value));
  SetButtonState(value > 0);
}

void ExpCoreItem::SetHaveCount(int value) {
  haveCount = value;
  SetText(haveCountText, std::to_string(value));
}

void ExpCoreItem::SetButtonState(bool isHaveCount) {
  // The max button changes place depending on whether the clear button beside it is visible.
  if (maxButton) maxButton->SetLocalPosition(isHaveCount ? maxButtonaftPos : maxButtonOriPos);
  if (clearButton) clearButton->SetActive(isHaveCount);
}

void ExpCoreItem::OnReduceButtonClick() {
  if (selectCount <= 0) return;
  SetSelectCount(selectCount - 1);
  if (CharacterUpgradePanel::Instance) CharacterUpgradePanel::Instance->SetProgressValue();
}

void ExpCoreItem::OnAddButtonClick() {
  // Only the owned number stops the press here; level and star limits are judged when the player
  // confirms.
  if (selectCount >= haveCount) return;
  SetSelectCount(selectCount + 1);
  if (CharacterUpgradePanel::Instance) CharacterUpgradePanel::Instance->SetProgressValue();
}

void ExpCoreItem::OnMaxButtonClick() {
  if (!CharacterUpgradePanel::Instance) return;
  // The room is worked out with the current choices of all entries counted in, so it is room for
  // further cores on top of selectCount.
  const int room = CharacterUpgradePanel::Instance->CalculateMaxExpCoreCapacity(*this);
  SetSelectCount(parts_upgrade_rules::MaxChosen(selectCount, room, haveCount));
  CharacterUpgradePanel::Instance->SetProgressValue();
}

void ExpCoreItem::OnClearButtonClick() {
  SetSelectCount(0);
  if (CharacterUpgradePanel::Instance) CharacterUpgradePanel::Instance->SetProgressValue();
}

// ---- The level-up pop-up.

void CharacterUpgradePanel::Init() {
  BasePanel::Init();
  // Set before the entries are made, because their Init may call back into the panel through
  // Instance.
  if (!Instance) Instance = this;
  if (Node* icon = node()->Find("BtnConfirm/SelectIcon")) {
    if (!changeToGrayMaterial) changeToGrayMaterial = icon->GetComponent<ChangeToGrayMaterial>();
  }
  // Nothing is chosen yet, so the confirm icon starts gray; CalculateTotalExpValue changes it from
  // then on.
  if (changeToGrayMaterial) changeToGrayMaterial->SetGray(true);
  curCharacterID = PlayerData::Instance().CurrentCharacterId();
  const int rows = ExpCoreData::Instance().GetDataRow();
  // One entry per table row, 350 units apart: x is -723, -373, -23 and so on. An entry that cannot
  // be loaded ends the loop.
  for (int i = 0; i < rows && itemContainer; ++i) {
    Node* entry = ResourcesManager::Instance().LoadUIItem("ExpCoreItem");
    if (!entry) break;
    entry->name = fmt::format("ExpCore{}", i + 1);
    entry->SetParent(itemContainer.get(), false);
    entry->SetLocalPosition(Vec3(350.f * static_cast<float>(i) - 723.f, 0, 0));
    cell_lists::SortWithPanel(node(), entry);
    ExpCoreItem* item = entry->GetComponent<ExpCoreItem>();
    if (!item) continue;
    // Added before its Init, so a preview triggered from there already counts this entry. Its
    // position in the list is later passed to Init as the id, so the list has to keep the table's
    // order.
    expCoreList.emplace_back(item);
    item->Init(i);
    if (i == 0) GuideEvent::Collect(entry->FindDeep("BtnAdd"), 505);
  }
  if (scrollableArea) scrollableArea->SetContentLength(static_cast<float>(rows) * 400.f);
  RefreshInformation(curCharacterID);
}

void CharacterUpgradePanel::InitData(int characterID) {
  curCharacterID = characterID;
  RefreshInformation(characterID);
}

// Takes a fresh copy of the hero's exp and level, which the preview and the confirm step work
// from. It has to run whenever the hero or its exp changes, or the new total would be built on an
// old value.
void CharacterUpgradePanel::RefreshInformation(int characterID) {
  PlayerData& data = PlayerData::Instance();
  curCharacterExp = data.GetCharacterGradeInfo(characterID)->exp;
  Log::Info("传进来的角色ID={}当前角色经验值={}", characterID, curCharacterExp);
  curCharacterID = characterID;
  curShowGrade = data.GetCharacterGrade(characterID, GradeType::Grade);
  const int star = data.GetCharacterGrade(characterID, GradeType::StarGrade);
  SetText(curGradeText, fmt::format("{}<color=#FCB318>{}</color>", "当前等级: ", curShowGrade));
  SetText(maxGradeText, fmt::format("{}<color=#FCB318>{}</color>", "最大等级: ", star * 10));
  SetProgressValue();
  for (size_t i = 0; i < expCoreList.size(); ++i) {
    if (expCoreList[i]) expCoreList[i]->Init(static_cast<int>(i));
  }
}

// Sums chosen number times exp over the entries: 3 cores of 100 and 1 of 500 give 800. It also
// grays the confirm icon when the sum is 0, so even a call made just for the number updates the
// icon.
int CharacterUpgradePanel::CalculateTotalExpValue() {
  int sum = 0;
  for (const Ref<ExpCoreItem>& item : expCoreList) {
    if (item) sum += item->SelectCount() * item->AddExpValue();
  }
  if (changeToGrayMaterial) changeToGrayMaterial->SetGray(sum == 0);
  return sum;
}

void CharacterUpgradePanel::SetProgressValue() {
  // Both fields start as the full sum, but totalExpValue is then replaced by the preview's
  // remainder. curSelectedExpValue keeps the full sum, and that is what confirming adds to the
  // hero.
  curSelectedExpValue = totalExpValue = CalculateTotalExpValue();
  const hero_rules::ExpPreview preview =
      hero_rules::PreviewExp(curCharacterExp, curSelectedExpValue, curShowGrade, hero_screens::NeedOf(curCharacterID));
  upgradeLevel = preview.levels;
  totalExpValue = preview.remaining;
  SetText(expPrecentText, fmt::format("{}%", preview.percent));
  if (expPreviewBar) expPreviewBar->SetProgress(static_cast<float>(preview.percent) / 100.f);
  SetText(upgradeLevelCountText, fmt::format("+{}", upgradeLevel));
}

int CharacterUpgradePanel::CalculateMaxExpCoreCapacity(const ExpCoreItem& item) {
  const PlayerData& data = PlayerData::Instance();
  return hero_rules::MaxCoreCapacity(item.AddExpValue(), CalculateTotalExpValue(), curCharacterExp,
                                     data.GetCharacterGrade(curCharacterID, GradeType::Grade),
                                     data.GetCharacterGrade(curCharacterID, GradeType::StarGrade),
                                     item.HaveCount() - item.SelectCount(), hero_screens::NeedOf(curCharacterID));
}

void CharacterUpgradePanel::SaveExpCoreCount() {
  PlayerData& data = PlayerData::Instance();
  for (const Ref<ExpCoreItem>& item : expCoreList) {
    if (!item) continue;
    const int chosen = item->SelectCount();
    // The call passes the change, not the new total: 4 chosen cores are sent as -4.
    if (chosen > 0) data.SetPropCount(2000 + item->expCoreItemID, -chosen);
    // The owned number is lowered before the choice is cleared, because SetSelectCount writes the
    // remaining count from it. Clearing also resets the text to 0; otherwise the next Init would
    // read the spent choice back.
    item->SetHaveCount(item->HaveCount() - chosen);
    item->SetSelectCount(0);
  }
}

void CharacterUpgradePanel::OnConfirmButtonClick() {
  PlayerData& data = PlayerData::Instance();
  const int hero = curCharacterID;
  // The choice is judged on what is owned now: re-read the counts before anything is spent.
  for (size_t i = 0; i < expCoreList.size(); ++i) {
    if (expCoreList[i]) expCoreList[i]->Init(static_cast<int>(i));
  }
  // Brings upgradeLevel and curSelectedExpValue in line with the re-read counts before the rule
  // below uses them.
  SetProgressValue();
  const int level = data.GetCharacterGrade(hero, GradeType::Grade);
  const int star = data.GetCharacterGrade(hero, GradeType::StarGrade);
  if (const std::optional<std::string> refusal = hero_rules::LevelUpRefusal(
          CalculateTotalExpValue(), level, upgradeLevel, star, CharacterData::Instance().GetMaxGrade(hero))) {
    dev_ui::Tip(*refusal, PanelPopUpState::PopUp);
    return;
  }
  // This zeroes the choices, so the sum can no longer be computed from the entries.
  // curSelectedExpValue still holds it for the exp written next, and must not be recomputed in
  // between.
  SaveExpCoreCount();
  Log::Info("curSelectedExpValue={}", curSelectedExpValue);
  data.SetCharacterGradeInfoExp(hero, curCharacterExp + curSelectedExpValue);
  Log::Info("CharacterExp={}", data.GetCharacterGradeInfo(hero)->exp);
  totalExpValue = curSelectedExpValue = upgradeLevel = 0;
  MissionCheckManager::Instance().Check(MissionType::CharacterExpImp, 1);
  // The pop-up closes before the effect starts, as the effect is attached to the hero screen, not
  // to this panel.
  dev_ui::Close();
  if (UIManager::Instance) {
    if (BasePanel* heroScreen = UIManager::Instance->GetPanel(PanelType::CharacterPanel))
      UIParticleController::Instance().PlayEffect(UIParticleType::CharacterUpgrade, heroScreen->node());
  }
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Role);
  // Read back after the exp is stored, so the event and the gift check use the level in the player
  // data and not the preview's.
  const int newLevel = data.GetCharacterGrade(hero, GradeType::Grade);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_Role, {"State", fmt::format("{}*{}", hero, newLevel)});
  GotoGift(newLevel);
  RefreshInformation(hero);
}

void CharacterUpgradePanel::GotoGift(int newLevel) {
  const PlayerData& data = PlayerData::Instance();
  // The gift page opens for heroes other than 1 that have just reached exactly level 10, the cap
  // of a one-star hero at ten levels per star. It also needs the guide flag, and is skipped once
  // the gift is bought or when payments and gifts are hidden.
  if (curCharacterID == 1 || newLevel != 10 || !data.GuideData().firstCharacterImprovement) return;
  if (data.playerData.activityData->isBuyTupoGift || BuildSetting::Instance().HideAllPayAndGift) return;
  dev_ui::Open(PanelType::ActivityPanel, PanelPopUpState::UnPopUp);
  if (ActivityPanel::Instance) ActivityPanel::Instance->ChangeTab(ToInt(ActivityBoxType::TuPoGift));
}

void CharacterUpgradePanel::OnCloseButtonClick() {
  dev_ui::Close();
  // Drops the unconfirmed choice, which would otherwise stay in the texts and be picked up the
  // next time the panel is filled. The preview is recomputed once after the loop, since
  // SetSelectCount leaves it alone.
  for (const Ref<ExpCoreItem>& item : expCoreList) {
    if (item) item->SetSelectCount(0);
  }
  SetProgressValue();
}

void CharacterUpgradePanel::GotoGet() {
  // While the instance chapters are locked the player gets a tip and stays in the pop-up.
  // Otherwise the home panel comes first, then the instance screen, which is set up after opening.
  if (!ChapterPanel::IsUnLock(ChapterPanelType::Instance)) {
    dev_ui::Tip("通关简单难度第一章第九关后开启", PanelPopUpState::PopUp);
    return;
  }
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
  dev_ui::Open(PanelType::InstanceLevelPanel, PanelPopUpState::UnPopUp);
  if (InstanceLevelPanel::Instance) InstanceLevelPanel::Instance->InitData(2, 0, 2);
}

}  // namespace zenth
