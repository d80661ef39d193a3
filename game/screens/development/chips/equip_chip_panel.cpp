/*
 * Shows the player's loose and worn chips as pooled cells, and turns taps on them into changes of
 * the profile's own chip records. Most actions follow one path: find the live selection, let the
 * chip rules judge or plan, write the records, then rebuild the lists and the information block.
 * Rebuilding a list drops the selection, because its cells go back to the pool. Combining and
 * exploring put the rebuild off for a moment and raise a shared flag, which the chip buttons
 * respect until the package list is rebuilt. Exploration pays, adds a chip, may offer to equip it,
 * and moves the profile to another stage.
 */
#include "game/screens/development/chips/equip_chip_panel.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/development_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/pool/pool.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/udebug.h"
#include "game/core/util.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/chips/chip_upgrade_panel.h"
#include "game/screens/development/chips/chips_playtest.h"
#include "game/screens/development/development_playtest.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

// The two blocks slide in from beyond the screen's sides to where the template puts them.
constexpr Vec3 kLeftHideOffset{-1500, 0, 0};
constexpr Vec3 kRightHideOffset{1200, 0, 0};
// The row height and the column count below serve only the scroll length; the cells are placed by
// the container's Grid, so a change of its layout has to be matched here.
constexpr float kPackageRow = 125;
constexpr int kPackageColumns = 8;

PlayerData& Player() { return PlayerData::Instance(); }
// Returns a reference to the live list, so a check against it sees chips added or removed since
// the cells were built.
const chip_rules::Chips& ProfileChips() { return Player().playerData.chipInfo->chipItemList; }

using dev_ui::Slide;

}  // namespace

// ---- Cells

void ChipEquipItem::Init(std::shared_ptr<ChipItemDataParam> itemData, int cellIndex) {
  chipItemData = std::move(itemData);
  index = cellIndex;
  // A cell given no record stops here with its pictures and texts untouched; code that reads a
  // cell's chip has to allow for null.
  if (!chipItemData) return;
  if (iconSprite) iconSprite->SetSprite(PropData::Instance().GetIconName(chipItemData->itemId));
  if (levelText) levelText->SetText(fmt::format("Lv.{}", chipItemData->level));
  if (lockGO) lockGO->SetActive(chipItemData->isLock);
  SetSelect(false);
  if (qualityBarSprite)
    qualityBarSprite->SetSprite(fmt::format("quality_{}", chip_rules::FrameQuality(chipItemData->qualityType)));
}

void ChipEquipItem::SetLock(bool isLock) {
  if (chipItemData) chipItemData->isLock = isLock;
  if (lockGO) lockGO->SetActive(isLock);
}

void ChipEquipItem::SetSelect(bool select) {
  isSelect = select;
  if (selectGO) selectGO->SetActive(select);
}

void ChipEquipItem::OnItemClick() {
  AudioManager::Instance().PlaySound(SoundName::Click);
  // The index alone is ambiguous, as both lists count from 0, so the cell also says which list it
  // belongs to.
  if (EquipChipPanel::Instance) EquipChipPanel::Instance->SetItemSelect(index, inEquipedList);
}

void ChipExploreItem::Init(int itemId) {
  id = itemId;
  const ChipExploreData& table = ChipExploreData::Instance();
  if (titleTxt) titleTxt->SetText(table.GetName(id));
  if (costCoinTxt) costCoinTxt->SetText(std::to_string(table.GetCostCoin(id)));
  if (descTxt) descTxt->SetText(table.GetDesc(id));
  // The highlight comes from the profile, so a cell set up again after the stage has changed
  // corrects itself.
  SetSelect(Player().playerData.chipInfo->curExploreId == id);
  if (bgSprite) bgSprite->SetSprite(fmt::format("level_5_{}", id));
}

void ChipExploreItem::SetSelect(bool isSelect) {
  if (selectSprite) selectSprite->node()->SetActive(isSelect);
}

// ---- The panel

void EquipChipPanel::Init() {
  Instance = this;
  BasePanel::Init();
  RegisterChipPlaytest();
  RegisterDevelopmentPlaytest();
  // The template's places are the shown places; the blocks wait beside the screen for the first show.
  if (leftContent) {
    // The template's place has to be read before the block is moved, since later slides are
    // measured from it. A left block placed at x = -300 waits at -1800.
    leftShown = leftContent->LocalPosition();
    leftContent->SetLocalPosition(leftShown + kLeftHideOffset);
  }
  if (rightContent) {
    rightShown = rightContent->LocalPosition();
    rightContent->SetLocalPosition(rightShown + kRightHideOffset);
  }
  InitExploreItem();
}

void EquipChipPanel::OnDestroy() {
  // The pointer is cleared only if it still names this panel, so destroying an old panel does not
  // unhook a newer one.
  if (Instance.get() == this) Instance = nullptr;
}

void EquipChipPanel::Show() {
  BasePanel::Show();
  RefreshChipItem();
  RefreshEquipedChipItem();
  InitExploreItem();
  // From where the blocks are: back from a pop-up above they are already in place and do not slide again.
  Slide(leftContent.get(), leftShown, Ease::OutQuad);
  Slide(rightContent.get(), rightShown, Ease::OutQuad);
  // The information block is filled from the selection, so clearing it first makes the panel open
  // with the empty hint.
  selectChipEquipItem = nullptr;
  SetCurChipItemInfo();
}

void EquipChipPanel::Hide() {
  BasePanel::Hide();
  // The target is counted from the stored shown place and not from the current one, so hiding in
  // the middle of a slide does not push the block further out.
  Slide(leftContent.get(), leftShown + kLeftHideOffset, Ease::InQuad);
  Slide(rightContent.get(), rightShown + kRightHideOffset, Ease::InQuad);
}

void EquipChipPanel::RebuildList(std::vector<Ref<ChipEquipItem>>& list, const chip_rules::Chips& chips, Node* container,
                                 Vec3 first, bool equiped) {
  Pool& pool = cell_lists::UIItemPool(uiItemPool, node(), "ChipEquipItem");
  // The selection is dropped before the cells go back to the pool; otherwise it could point at a
  // cell that is reused for another chip. This happens for either list, so refreshing one also
  // loses a selection made in the other.
  selectChipEquipItem = nullptr;
  cell_lists::Return(pool, list);
  if (!container) return;
  for (size_t i = 0; i < chips.size(); ++i) {
    auto* cell = cell_lists::Spawn<ChipEquipItem>(pool, "ChipEquipItem", container, node());
    if (!cell) continue;
    cell->node()->name = (equiped ? "Worn" : "Chip") + std::to_string(i + 1);
    cell->inEquipedList = equiped;
    cell->Init(chips[i], static_cast<int>(i));
    list.push_back(cell);
  }
  if (list.empty()) return;
  // Only the first cell is placed by hand; the grid then lays out the others from it, so this has
  // to come before the sort.
  list.front()->node()->SetLocalPosition(first);
  if (auto* grid = container->GetComponent<Grid>()) grid->ApplySortEffect();
}

void EquipChipPanel::RefreshChipItem() {
  // The package shows the chips that no mecha wears, less those that the chip rules find unusable
  // with the present table.
  RebuildList(packageChipItemList, chip_rules::Usable(Player().GetUnEquipChipItemList(), ChipData::Instance()),
              chipItemPackageContainer.get(), firstChipItemPos, false);
  for (const Ref<ChipEquipItem>& cell : packageChipItemList) cell->node()->SetLocalScale(Vec3(1));
  if (itemPackageUiScollArea) {
    itemPackageUiScollArea->SetContentLength(
        chip_rules::ContentLength(static_cast<int>(packageChipItemList.size()), kPackageColumns, kPackageRow, true));
  }
  if (packageEmptyTip) packageEmptyTip->SetActive(packageChipItemList.empty());
  // The buttons that wait for a delayed refresh are released here, so both delayed paths,
  // DelayRefresh and RefreshExplore, have to come through this method.
  isGoingToRefreshChipItem = false;
}

void EquipChipPanel::RefreshEquipedChipItem() {
  RebuildList(equipedChipItemList, chip_rules::Usable(Player().GetCurMechaEquipChipItemList(), ChipData::Instance()),
              equipChipItemContainer.get(), firstEquipedChipItemPos, true);
}

void EquipChipPanel::SetItemSelect(int index, bool isEquip) {
  // Both lists are cleared, not just the tapped one, so that a loose chip and a worn one are never
  // highlighted together.
  for (const Ref<ChipEquipItem>& cell : packageChipItemList) cell->SetSelect(false);
  for (const Ref<ChipEquipItem>& cell : equipedChipItemList) cell->SetSelect(false);
  std::vector<Ref<ChipEquipItem>>& list = isEquip ? equipedChipItemList : packageChipItemList;
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  list[index]->SetSelect(true);
  selectChipEquipItem = list[index];
  SetCurChipItemInfo();
}

void EquipChipPanel::SetCurChipItemInfo() {
  ChipEquipItem* selected = selectChipEquipItem.get();
  // A cell without a record counts as no choice, so the code below the early return can use the
  // record freely.
  const bool chosen = selected && selected->chipItemData;
  if (chipInfoIcon) chipInfoIcon->node()->SetActive(chosen);
  if (chipEmptyHint) chipEmptyHint->node()->SetActive(!chosen);
  if (!chosen) {
    if (chipNameText) chipNameText->SetText("");
    if (chipDescText) chipDescText->SetText("");
    if (chipPropValueText) chipPropValueText->SetText("");
    return;
  }
  selected->SetSelect(true);
  const ChipItemDataParam& chip = *selected->chipItemData;
  const ChipData& table = ChipData::Instance();
  if (chipInfoIcon) chipInfoIcon->SetSprite(table.GetUIIconName(chip.itemId));
  if (chipNameText) chipNameText->SetText(table.GetName(chip.itemId));
  if (chipDescText) chipDescText->SetText(table.GetDesc(chip.itemId));
  if (chipPropValueText) chipPropValueText->SetText(std::to_string(table.GetCurAttrVal(chip.itemId, chip.level)));
  // Both button labels name what a tap will do, not the present state: a locked chip reads
  // "unlock", and a chip with any mechaId other than -1 reads "take off".
  if (chipIsLockText) chipIsLockText->SetText(chip.isLock ? "解锁" : "锁定");
  if (equipText) equipText->SetText(chip.mechaId != -1 ? "卸下" : "装备");
}

void EquipChipPanel::DelayRefresh() {
  RefreshChipItem();
  RefreshEquipedChipItem();
  SetCurChipItemInfo();
}

// The lock, equip, combine and upgrade buttons fetch their cell through here, because a cell can
// outlive its chip's place in the profile. The check goes by the record itself, not by its item
// id, so another chip of the same kind does not pass for it.
ChipEquipItem* EquipChipPanel::LiveSelection() {
  ChipEquipItem* selected = selectChipEquipItem.get();
  if (!selected) return nullptr;
  if (chip_rules::IsHeld(ProfileChips(), selected->chipItemData.get())) return selected;
  // The chip went while its cell stayed (a sale in the inventory, a quick replace): show the profile as it is.
  DelayRefresh();
  // The rebuild has already dropped the selection, so callers treat this like a tap with nothing
  // selected and show the same tip.
  return nullptr;
}

void EquipChipPanel::ShowTip(std::string_view text) { dev_ui::Tip(std::string(text), PanelPopUpState::PopUp); }

void EquipChipPanel::OnLockButtonClick() {
  if (isGoingToRefreshChipItem) return;
  ChipEquipItem* selected = LiveSelection();
  if (!selected) {
    ShowTip(chip_rules::kNoSelection);
    return;
  }
  // The flag is written through the cell into the shared record, so no list has to be rebuilt;
  // only the button's label needs the refresh below.
  selected->SetLock(!selected->chipItemData->isLock);
  SetCurChipItemInfo();
}

void EquipChipPanel::OnEquipChipButtonClick() {
  if (isGoingToRefreshChipItem) return;
  ChipEquipItem* selected = LiveSelection();
  if (!selected) {
    ShowTip(chip_rules::kNoSelection);
    return;
  }
  const std::shared_ptr<ChipItemDataParam> chip = selected->chipItemData;
  // A mechaId of -1 means that the chip is loose. Taking a chip off needs no check by the rules;
  // putting one on does.
  if (chip->mechaId != -1) {
    chip->mechaId = -1;
    RefreshChipItem();
    RefreshEquipedChipItem();
    // The rebuilds have cleared the selection, so this empties the information block; the player
    // has to tap a chip again before the next action.
    SetCurChipItemInfo();
    Player().CheckFightValue();
    return;
  }
  // The row is judged before the record is touched, so a refused chip stays loose and the lists
  // remain right without a refresh.
  if (const auto refusal =
          chip_rules::EquipRefusal(Player().GetCurMechaEquipChipItemList(), *chip, Player().MaxEquipChipCount)) {
    ShowTip(*refusal);
    return;
  }
  chip->mechaId = Player().CurrentMechaID();
  RefreshChipItem();
  RefreshEquipedChipItem();
  SetCurChipItemInfo();
  Player().CheckFightValue();
}

void EquipChipPanel::OnOneButtonUpgradeButtonClick() {
  if (isGoingToRefreshChipItem) return;
  const ChipExpData& exp = ChipExpData::Instance();
  const ChipData& chips = ChipData::Instance();
  // The whole plan is made before anything changes: worn chips are the candidates to grow,
  // unlocked loose ones the food. A refusal therefore leaves the profile as it was.
  const chip_rules::OneKeyPlan plan =
      chip_rules::PlanOneKeyUpgrade(chip_rules::Usable(Player().GetCurMechaEquipChipItemList(), chips),
                                    chip_rules::Usable(Player().GetUnLockAndUnEquipChipItem(), chips), exp);
  if (plan.refusal) {
    ShowTip(*plan.refusal);
    return;
  }
  // The experience was already summed in the plan, so the eaten chips can leave the profile before
  // the target is fed.
  for (const chip_rules::Chip& eaten : plan.eaten) Player().RemoveChip(eaten);
  chip_rules::Feed(*plan.target, plan.gathered, exp);
  RefreshChipItem();
  RefreshEquipedChipItem();
  SetCurChipItemInfo();
  // The rebuild has handed out cells anew, so the target's cell is found by its record. The
  // simulated tap selects it and fills the information block, and the effect then plays at its new
  // place.
  for (const Ref<ChipEquipItem>& cell : equipedChipItemList) {
    if (cell->chipItemData != plan.target) continue;
    cell->OnItemClick();
    UIParticleController::Instance().PlayEffect(UIParticleType::ChipUpgrade, cell->node()->Position(), node());
    break;
  }
  Player().CheckFightValue();
}

void EquipChipPanel::OnOneButtonCombineButtonClick() {
  if (isGoingToRefreshChipItem) return;
  ChipEquipItem* selected = LiveSelection();
  if (!selected) {
    ShowTip(chip_rules::kNoSelection);
    return;
  }
  // The candidates are taken from the cells on show, less any whose chip has left the profile
  // since the list was built; without that test a chip already gone could be eaten again.
  chip_rules::Chips package;
  for (const Ref<ChipEquipItem>& cell : packageChipItemList)
    if (chip_rules::IsHeld(ProfileChips(), cell->chipItemData.get())) package.push_back(cell->chipItemData);
  const chip_rules::Chips feed = chip_rules::CombineFeed(package, selected->chipItemData.get());
  const ChipExpData& exp = ChipExpData::Instance();
  const int gathered = chip_rules::OfferExp(feed, exp);
  for (const chip_rules::Chip& eaten : feed) Player().RemoveChip(eaten);
  chip_rules::Feed(*selected->chipItemData, gathered, exp);
  UIParticleController::Instance().PlayEffect(UIParticleType::ChipUpgrade, selected->node()->Position(), node());
  // The cells of the eaten chips stay on screen for half a second while the effect plays. The flag
  // keeps the chip buttons from acting on them until the refresh.
  isGoingToRefreshChipItem = true;
  selectChipEquipItem = nullptr;
  Invoke("DelayRefresh", 0.5f);
}

void EquipChipPanel::OnUpgradeButtonClick() {
  if (isGoingToRefreshChipItem) return;
  ChipEquipItem* selected = LiveSelection();
  if (selected && ChipUpgradePanel::Instance) {
    // The target is handed over before the feed screen opens, so that the screen has its chip by
    // the time it is shown.
    ChipUpgradePanel::Instance->SetData(selected->chipItemData);
    dev_ui::Open(PanelType::ChipUpgradePanel, PanelPopUpState::UnPopUp);
  } else if (!selected) {
    ShowTip(chip_rules::kNoSelection);
  }
  selectChipEquipItem = nullptr;
}

void EquipChipPanel::OnCloseButtonClick() { dev_ui::Close(); }

// ---- Exploration

ChipExploreItem* EquipChipPanel::ExploreCell(int stage) const {
  // Stages count from 1 and children from 0, so stage 1 is child 0. With four children, stages 0
  // and 5 both give null, and callers skip the highlight or effect.
  if (!exploreItemContainer || stage < 1 || stage > exploreItemContainer->ChildCount()) return nullptr;
  return exploreItemContainer->Child(stage - 1)->GetComponent<ChipExploreItem>();
}

int EquipChipPanel::CurrentStage() {
  // Taken by reference, so a correction is written into the profile and not just returned.
  int& stage = Player().playerData.chipInfo->curExploreId;
  // A stage of an older table with more rows, or of a damaged file, starts again from the first.
  if (stage < 1 || stage > ChipExploreData::Instance().GetDataRow()) stage = 1;
  return stage;
}

void EquipChipPanel::InitExploreItem() {
  if (!Player().IsLoaded()) return;
  const ChipExploreData& table = ChipExploreData::Instance();
  const int rows = table.GetDataRow();
  const int stage = CurrentStage();
  for (int i = 0; exploreItemContainer && i < exploreItemContainer->ChildCount(); ++i) {
    Node* child = exploreItemContainer->Child(i);
    // Cells beyond the table's rows are hidden. With three rows and five children, children 0 to 2
    // become stages 1 to 3 and the last two are switched off.
    child->SetActive(i < rows);
    if (i >= rows) continue;
    if (auto* cell = child->GetComponent<ChipExploreItem>()) cell->Init(i + 1);
  }
  if (exploreCoinText) exploreCoinText->SetText(std::to_string(table.GetCostCoin(stage)));
  // The jewel price is read from row 4 whatever the current stage, the same row that the jewel
  // button charges and explores.
  if (exploreJewelText) exploreJewelText->SetText(std::to_string(table.GetCostJewel(4)));
  if (coinTipGo) coinTipGo->SetActive(CanExplore(0));
  if (ChipExploreItem* cell = ExploreCell(stage); cell && selectItemEffectTran)
    selectItemEffectTran->SetPosition(cell->node()->Position());
}

bool EquipChipPanel::CanExplore(int mechaId) const {
  PlayerData& player = Player();
  if (mechaId == 0) mechaId = player.CurrentMechaID();
  return chip_rules::CanExplore(player.GetMechaGrade(mechaId, GradeType::Grade), player.Coin());
}

int EquipChipPanel::GenerateChipByExpId(int exploreId) {
  const ChipExploreData& table = ChipExploreData::Instance();
  const std::vector<ChipQualityType> qualities = table.GetProductTypeList(exploreId);
  int total = 0;
  // This call also fills in the total, so it has to come before the roll that uses it as its
  // bound.
  const std::vector<int> weights = table.GetProductWightList(exploreId, total);
  const int r = Random::Range(0, total);
  const int pick = chip_rules::PickByWeight(weights, r);
  // A stage without qualities yields a common chip, and the clamp keeps the pick inside the list:
  // a pick of 5 among four qualities takes the last one, index 3.
  const ChipQualityType quality =
      qualities.empty() ? ChipQualityType::Common : qualities[std::clamp<size_t>(pick, 0, qualities.size() - 1)];
  const int attribute = Random::Range(1, 9);
  return chip_rules::ChipId(attribute, quality);
}

int EquipChipPanel::RandomNextExploreItem() {
  int total = 0;
  const std::vector<int> weights = ChipExploreData::Instance().GetWeightList(total);
  // The pick is an index from 0, while stages count from 1: index 0 becomes stage 1.
  return chip_rules::PickByWeight(weights, Random::Range(0, total)) + 1;
}

void EquipChipPanel::MakeChip(int stage) {
  const int id = GenerateChipByExpId(stage);
  const ChipData& table = ChipData::Instance();
  // Quality and attribute are looked up by the id, so the new record agrees with the chip table.
  const auto chip = Player().AddChip(id, table.GetQualityType(id), table.GetAttributeType(id));
  CheckNewChipEquip(chip);
}

void EquipChipPanel::OnCoinExploreButtonClick() {
  // The stage is kept in a local because the profile's value is replaced further down; the price,
  // the chip, the event and the effect all belong to the stage paid for.
  const int stage = CurrentStage();
  const int cost = ChipExploreData::Instance().GetCostCoin(stage);
  // The chip guide explores once for coins: a player who cannot pay is given the price rather than stopped.
  if (Player().Coin() < cost && GuideEvent::GuideOnScreen()) Player().SetCoin(Player().Coin() + cost);
  if (Player().Coin() < cost) {
    UDebug::LogInfo("Coin not enough ");
    dev_ui::CoinShortage();
    return;
  }
  // A quick second tap finds the last refresh still waiting. It is run at once, so the strip and
  // package show the earlier result before a new one is made.
  if (IsInvoking("RefreshExplore")) {
    CancelInvoke("RefreshExplore");
    RefreshExplore();
  }
  if (ChipExploreItem* cell = ExploreCell(stage)) cell->SetSelect(false);
  // Under the guide the grant and the price cancel out: with 30 coins and a price of 100, the
  // balance goes to 130 and back to 30.
  Player().SetCoin(Player().Coin() - cost);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  const int id = GenerateChipByExpId(stage);
  const ChipData& table = ChipData::Instance();
  const ChipQualityType quality = table.GetQualityType(id);
  const auto chip = Player().AddChip(id, quality, table.GetAttributeType(id));
  CheckNewChipEquip(chip);
  switch (quality) {
    case ChipQualityType::Epic:
      AchievementCheckManager::Instance().Check(AchievementType::GetEpicChip, 1);
      break;
    case ChipQualityType::Rare:
      AchievementCheckManager::Instance().Check(AchievementType::GetRareChip, 1);
      break;
    case ChipQualityType::Common:
      AchievementCheckManager::Instance().Check(AchievementType::GetCommonChip, 1);
      break;
    case ChipQualityType::Legendary:
      break;
  }
  CollectInfoEvent::SendEvent(CollectEventType::Get_Chip, {"State", std::to_string(stage)});
  // The next stage is stored at once, but the strip shows it only when RefreshExplore runs.
  Player().playerData.chipInfo->curExploreId = RandomNextExploreItem();
  if (ChipExploreItem* cell = ExploreCell(stage))
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsStarUpgrade, cell->node());
  isGoingToRefreshChipItem = true;
  Invoke("RefreshExplore", 0.6f);
}

void EquipChipPanel::OnJewelExploreButtonClick() {
  const int cost = ChipExploreData::Instance().GetCostJewel(4);
  if (Player().Jewel() < cost) {
    UDebug::LogInfo("Jewel not enough");
    dev_ui::JewelShortage();
    return;
  }
  if (IsInvoking("RefreshExplore")) {
    CancelInvoke("RefreshExplore");
    RefreshExplore();
  }
  Player().SetJewel(Player().Jewel() - cost);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  // The profile moves to stage 4, so the delayed refresh highlights that cell, and the next coin
  // exploration starts from there.
  Player().playerData.chipInfo->curExploreId = 4;
  // Coin explorations report their stage, which is at least 1, so 0 sets the jewel ones apart.
  CollectInfoEvent::SendEvent(CollectEventType::Get_Chip, {"State", "0"});
  MakeChip(4);
  if (ChipExploreItem* cell = ExploreCell(4)) {
    cell->SetSelect(false);
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsStarUpgrade, cell->node());
  }
  isGoingToRefreshChipItem = true;
  Invoke("RefreshExplore", 0.6f);
}

void EquipChipPanel::QuickEquipLater() {
  Player().CheckFightValue();
  // A refresh already waiting is replaced, so the lists are rebuilt once, half a second after the
  // latest change.
  CancelInvoke("DelayRefresh");
  Invoke("DelayRefresh", 0.5f);
}

void EquipChipPanel::CheckNewChipEquip(const std::shared_ptr<ChipItemDataParam>& chip) {
  // The guide's overlay takes every tap: an offer under it could be neither taken nor refused.
  if (GuideEvent::GuideOnScreen()) return;
  const chip_rules::QuickEquip offer = chip_rules::OfferFor(Player().GetCurMechaEquipChipItemList(), *chip);
  if (offer.kind == chip_rules::QuickEquip::None || !TipPanel::Instance) return;
  TipsPanelParam param;
  param.isShowCancle = true;
  // The callbacks run after this method has returned. They share ownership of the chip, which
  // keeps the record alive even if it has left the profile; hence the test that it is still held.
  Ref<EquipChipPanel> self(this);
  if (offer.kind == chip_rules::QuickEquip::Equip) {
    param.tipStr = std::string(chip_rules::kEquipOffer);
    param.confirmCallback = [self, chip] {
      // Judged again when confirmed: the row may have changed while the dialog was open.
      PlayerData& player = Player();
      if (!self || !chip_rules::IsHeld(ProfileChips(), chip.get()) || chip->mechaId != -1) return;
      if (chip_rules::EquipRefusal(player.GetCurMechaEquipChipItemList(), *chip, player.MaxEquipChipCount)) return;
      chip->mechaId = player.CurrentMechaID();
      self->QuickEquipLater();
    };
  } else {
    param.tipStr = std::string(chip_rules::kReplaceOffer);
    param.confirmCallback = [self, chip, replaced = offer.replaced] {
      PlayerData& player = Player();
      if (!self || !chip_rules::IsHeld(ProfileChips(), chip.get()) || chip->mechaId != -1) return;
      // The old chip comes off before the row is judged, so that its place counts as free. It is
      // left alone if it was sold or moved to another mecha in the meantime.
      if (chip_rules::IsHeld(ProfileChips(), replaced.get()) && replaced->mechaId == player.CurrentMechaID())
        replaced->mechaId = -1;
      if (chip_rules::EquipRefusal(player.GetCurMechaEquipChipItemList(), *chip, player.MaxEquipChipCount)) {
        // The old chip may already be off at this point, so the lists and the fight value are
        // brought up to date even though the new chip was refused.
        self->QuickEquipLater();
        return;
      }
      chip->mechaId = player.CurrentMechaID();
      self->QuickEquipLater();
    };
  }
  dev_ui::Dialog(std::move(param));
}

void EquipChipPanel::RefreshExplore() {
  InitExploreItem();
  RefreshChipItem();
  // The effect sits on the last cell of the rebuilt package, and calling back() on an empty list
  // would be undefined.
  if (!packageChipItemList.empty())
    UIParticleController::Instance().PlayEffect(UIParticleType::ChipUpgrade,
                                                packageChipItemList.back()->node()->Position(), node());
}

}  // namespace zenth
