/*
 * Runs the screen where a chosen chip gains exp by eating loose ones. SetData sets and shows the
 * target, RefreshPackageItem rebuilds the cells of possible food, and a tap goes from the cell
 * through its index to SetItemSelect. The cells carry the selection marks, while selectItem is
 * just the one whose details are shown. An upgrade gathers the marked chips, checks them against
 * the profile, removes them, feeds the target and then refreshes both halves. SetData must come
 * before the rebuild, which leaves the target out and lists nothing without one.
 */
#include "game/screens/development/chips/chip_upgrade_panel.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/development_ui.h"

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/chips/chip_rules.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

constexpr int kColumns = 7;
constexpr float kRow = 140;

PlayerData& Player() { return PlayerData::Instance(); }
const chip_rules::Chips& ProfileChips() { return Player().playerData.chipInfo->chipItemList; }

/// What the target and the tapped cell show: name, quality, description, value now.
void FillTexts(const ChipItemDataParam* chip, Text* name, Text* quality, Text* attribute, Text* value) {
  // A null chip blanks the texts, which is how the panel clears old details.
  const ChipData& table = ChipData::Instance();
  if (name) name->SetText(chip ? table.GetName(chip->itemId) : "");
  if (quality) quality->SetText(chip ? std::string(EnumName(table.GetQualityType(chip->itemId))) : "");
  if (attribute) attribute->SetText(chip ? table.GetDesc(chip->itemId) : "");
  if (value) value->SetText(chip ? std::to_string(table.GetCurAttrVal(chip->itemId, chip->level)) : "");
}

}  // namespace

void ChipUpgradeItem::Init(std::shared_ptr<ChipItemDataParam> itemData, int cellIndex) {
  chipItemData = std::move(itemData);
  index = cellIndex;
  if (!chipItemData) return;
  if (levelText) levelText->SetText(fmt::format("Lv.{}", chipItemData->level));
  if (iconSprite) iconSprite->SetSprite(ChipData::Instance().GetUIIconName(chipItemData->itemId));
  // A pooled cell may still carry the mark of its last use, and SetItemSelect toggles, so each
  // cell must start unmarked.
  SetSelect(false);
  if (qualityBarSprite)
    qualityBarSprite->SetSprite(fmt::format("quality_{}", chip_rules::FrameQuality(chipItemData->qualityType)));
}

void ChipUpgradeItem::SetSelect(bool select) {
  isSelect = select;
  if (selSprite) selSprite->node()->SetActive(select);
}

void ChipUpgradeItem::OnClick() {
  AudioManager::Instance().PlaySound(SoundName::Click);
  if (ChipUpgradePanel::Instance) ChipUpgradePanel::Instance->SetItemSelect(index);
}

void ChipUpgradePanel::Init() {
  Instance = this;
  BasePanel::Init();
}

void ChipUpgradePanel::OnDestroy() {
  // Leaves Instance alone if another panel has taken it over since.
  if (Instance.get() == this) Instance = nullptr;
}

void ChipUpgradePanel::Show() {
  BasePanel::Show();
  // The target may have gone while the screen was below another (sold from the inventory).
  if (curChipItemData && !chip_rules::IsHeld(ProfileChips(), curChipItemData.get())) curChipItemData = nullptr;
  SetData(curChipItemData);
  RefreshPackageItem();
}

void ChipUpgradePanel::Hide() { BasePanel::Hide(); }

void ChipUpgradePanel::SetData(std::shared_ptr<ChipItemDataParam> itemData) {
  curChipItemData = std::move(itemData);
  const ChipItemDataParam* chip = curChipItemData.get();
  FillTexts(chip, nameText.get(), qualityText.get(), attriText.get(), valueText.get());
  // Without a target the bar is not touched here; the RefreshPackageItem that follows in Show
  // empties it through RefreshProgress.
  if (!chip) return;
  if (curChipIcon) curChipIcon->SetSprite(ChipData::Instance().GetUIIconName(chip->itemId));
  if (qualitySprite) qualitySprite->SetSprite(fmt::format("quality_{}", chip_rules::FrameQuality(chip->qualityType)));
  if (levelText) levelText->SetText(fmt::format("Lv.{}", chip->level));
  RefreshProgress();
}

void ChipUpgradePanel::RefreshProgress() {
  const ChipItemDataParam* chip = curChipItemData.get();
  const int need = chip ? ChipExpData::Instance().GetUpgradeNeedExp(chip->qualityType, chip->level + 1) : 0;
  if (progress) {
    // The bar runs to its new share, as the game's other bars do.
    Sprite* fill = progress.get();
    // An upgrade calls RefreshProgress twice, from SetData and from RefreshPackageItem, so the
    // running tween is stopped before a new one writes the same fillAmount.
    Tweens::Kill(fill);
    Tween::To(
        fill, [fill] { return fill->fillAmount; }, [fill](float share) { fill->fillAmount = share; },
        chip ? chip_rules::ExpShare(chip->exp, need) : 0.f, 0.1f)
        .SetEase(Ease::Linear);
  }
  if (progressText) progressText->SetText(chip ? fmt::format("{}/{}", chip->exp, need) : "");
}

void ChipUpgradePanel::RefreshPackageItem() {
  Pool& pool = cell_lists::UIItemPool(uiItemPool, node(), "ChipUpgradeItem");
  cell_lists::Return(pool, itemList);
  // The cells have just gone back to the pool, so a kept pointer could show the chip of a reused
  // cell.
  selectItem = nullptr;
  chip_rules::Chips candidates = chip_rules::Usable(Player().GetUnLockAndUnEquipChipItem(), ChipData::Instance());
  // The target may itself be loose and unlocked, and must not be offered as its own food.
  std::erase(candidates, curChipItemData);
  for (size_t i = 0; i < candidates.size() && packageContainer && curChipItemData; ++i) {
    auto* cell = cell_lists::Spawn<ChipUpgradeItem>(pool, "ChipUpgradeItem", packageContainer.get(), node());
    if (!cell) continue;
    cell->node()->SetLocalScale(Vec3(1));
    cell->node()->name = fmt::format("Feed{}", i + 1);
    cell->Init(candidates[i], static_cast<int>(i));
    itemList.push_back(cell);
  }
  if (uiScrollArea) {
    // The last partial row counts: 15 cells make 3 rows of 7, a length of 420.
    uiScrollArea->SetContentLength(chip_rules::ContentLength(static_cast<int>(itemList.size()), kColumns, kRow, true));
    uiScrollArea->SetValue(0);
  }
  if (!itemList.empty()) {
    itemList.front()->node()->SetLocalPosition(firstChipItemPos);
    if (auto* grid = packageContainer->GetComponent<Grid>()) grid->ApplySortEffect();
    // The fresh cells are unmarked, so this toggle marks the first one: after each rebuild that
    // yields cells, one chip is already chosen for the next upgrade.
    SetItemSelect(0);
  } else {
    SetCurChipItemInfo();
  }
  RefreshProgress();
}

void ChipUpgradePanel::SetItemSelect(int index) {
  if (index < 0 || index >= static_cast<int>(itemList.size())) return;
  ChipUpgradeItem* cell = itemList[index].get();
  // Several cells can be marked at once. The tapped one becomes selectItem even when the tap has
  // just unmarked it, so the details follow the last tap and not the marks.
  cell->SetSelect(!cell->isSelect);
  selectItem = cell;
  SetCurChipItemInfo();
}

void ChipUpgradePanel::SetCurChipItemInfo() {
  const ChipItemDataParam* chip = selectItem ? selectItem->chipItemData.get() : nullptr;
  FillTexts(chip, selNameText.get(), selQualityText.get(), selAttriText.get(), selValueText.get());
}

void ChipUpgradePanel::ShowTip() { dev_ui::Tip(std::string(chip_rules::kNothingToFeed), PanelPopUpState::PopUp); }

void ChipUpgradePanel::OnOneButtonSelectClick() {
  for (const Ref<ChipUpgradeItem>& cell : itemList) cell->SetSelect(true);
  if (itemList.empty()) ShowTip();
}

void ChipUpgradePanel::OnChipUpgradeButtonClick() {
  if (!curChipItemData || !chip_rules::IsHeld(ProfileChips(), curChipItemData.get())) {
    ShowTip();
    return;
  }
  // Only chips that are still loose, unlocked and the profile's are eaten, whatever the cells remember.
  chip_rules::Chips fodder;
  for (const Ref<ChipUpgradeItem>& cell : itemList) {
    const chip_rules::Chip& chip = cell->chipItemData;
    // A mechaId of -1 means that no mecha wears the chip.
    if (cell->isSelect && chip && chip != curChipItemData && chip->mechaId == -1 && !chip->isLock &&
        chip_rules::IsHeld(ProfileChips(), chip.get()))
      fodder.push_back(chip);
  }
  if (fodder.empty()) {
    ShowTip();
    return;
  }
  const ChipExpData& exp = ChipExpData::Instance();
  const int gathered = chip_rules::OfferExp(fodder, exp);
  // The fodder list shares ownership of the chips, so they outlive their removal from the profile.
  for (const chip_rules::Chip& chip : fodder) Player().RemoveChip(chip);
  chip_rules::Feed(*curChipItemData, gathered, exp);
  UDebug::LogInfo(fmt::format("curexp={},needExp={}", curChipItemData->exp,
                              exp.GetUpgradeNeedExp(curChipItemData->qualityType, curChipItemData->level + 1)));
  // The level and exp changed inside the same record, so the target is shown again; the rebuild
  // then drops the cells of the eaten chips.
  SetData(curChipItemData);
  RefreshPackageItem();
  if (curChipIcon)
    UIParticleController::Instance().PlayEffect(UIParticleType::ChipUpgrade, curChipIcon->node(), true, false);
  // A loose target skips the fight value check, since no mecha wears it.
  if (curChipItemData->mechaId != -1) Player().CheckFightValue();
}

void ChipUpgradePanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
