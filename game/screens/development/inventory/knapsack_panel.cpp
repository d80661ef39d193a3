/*
 * Runs the inventory screen: four tabbed pages on one panel, with a shared information block,
 * selection mark and manage button. Showing the panel or changing tab rebuilds the page's cells
 * from the profile and, except on the box tab, selects the first one. Clicking a cell moves the
 * mark to it and stores its item id on the panel, and the sell and manage buttons act on that id.
 * Manage looks up the item's event name in the prop table and sends it to PropEvent, whose methods
 * open the matching screen. Chips also have a sell mode, where clicks tick cells instead of
 * selecting them.
 */
#include "game/screens/development/inventory/knapsack_panel.h"
#include "game/screens/development/development_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/blueprints/mecha_plan_page.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/chips/chip_rules.h"
#include "game/screens/development/hero/character_improvement_panel.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/inventory/inventory_rules.h"
#include "game/screens/development/inventory/sell_panels.h"
#include "game/screens/development/mecha_parts_compound_panel.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/shop/shop_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// Added to the resting positions recorded in KnapsackPanel::Init: the left block waits to the left
// and the right block to the right until Show slides them in.
constexpr Vec3 kLeftHideOffset{-1500, 0, 0};
constexpr Vec3 kRightHideOffset{1200, 0, 0};
constexpr int kColumns = 5;
// Prop and chip cells differ in row height, so each page passes its own when sizing the scroll
// content; the column count is shared.
constexpr float kPropRow = 200, kChipRow = 210;

PlayerData& Player() { return PlayerData::Instance(); }

using dev_ui::Open;

using dev_ui::Slide;

// The panel sets its Instance before it initialises the pages, so even their first cells get the
// panel's node. The page's own node serves only when there is no panel.
Node* PanelNodeOf(Component* page) { return KnapsackPanel::Instance ? KnapsackPanel::Instance->node() : page->node(); }

}  // namespace

// ---- Prop page

void PropItem::Init(int id, int count) {
  propItemParam.propId = id;
  propItemParam.propCount = count;
  const PropData& table = PropData::Instance();
  // A quality the enum cannot parse counts as Common, so the frame sprite still gets a name.
  propItemParam.propQuality = ParseEnum<QualityType>(table.GetPropQualityType(id)).value_or(QualityType::Common);
  if (propCountText) propCountText->SetText(std::to_string(count));
  if (propIcon) propIcon->SetSprite(table.GetIconName(id));
  if (qualityIcon) qualityIcon->SetSprite(fmt::format("quality_{}", ToInt(propItemParam.propQuality)));
}

// Only forwards to the panel, which keeps the selection; the cell itself does not remember being
// selected.
void PropItem::OnItemClick() {
  if (!KnapsackPanel::Instance) return;
  KnapsackPanel::Instance->SetSelectTrans(node());
  KnapsackPanel::Instance->SetInformationShow(propItemParam.propId);
}

void PropPage::Init() {
  // The first page to initialise keeps the slot, and OnDestroy frees it only when that same page
  // goes away.
  if (!Instance) Instance = this;
  RefreshKnapsack();
}

void PropPage::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Rebuilds the page from nothing: cells go back to the pool first, then each listed id with a held
// count gets a new one. Ids come in table order, which is also the order on screen. Without a
// loaded profile the page is left without cells.
void PropPage::RefreshKnapsack() {
  Pool& pool = cell_lists::UIItemPool(uiItemPool, node(), "PropItem");
  cell_lists::Return(pool, propItemList);
  if (!Player().IsLoaded()) return;
  for (const std::string& key : PropData::Instance().GetIDList()) {
    const int id = std::atoi(key.c_str());
    const int count = Player().GetPropCount(id);
    if (!inventory_rules::ShownOnPropPage(id, count)) continue;
    auto* cell =
        cell_lists::Spawn<PropItem>(pool, "PropItem", itemContainer ? itemContainer.get() : node(), PanelNodeOf(this));
    // The cells here all come from one pool, so after one failed spawn the rest are not tried. The
    // chip page goes on instead, since its cells may be of different kinds.
    if (!cell) break;
    cell->node()->name = fmt::format("Prop{}", id);
    cell->Init(id, count);
    propItemList.push_back(cell);
  }
  if (!propItemList.empty()) {
    propItemList.front()->node()->SetLocalPosition(Vec3(-415, 256.2f, 0));
    if (auto* grid = itemContainer ? itemContainer->GetComponent<Grid>() : nullptr) grid->ApplySortEffect();
  }
  if (propScrollableArea) {
    propScrollableArea->SetContentLength(
        chip_rules::ContentLength(static_cast<int>(propItemList.size()), kColumns, kPropRow, false));
    // Back to the start, so a list that has become shorter is not left scrolled past its end.
    propScrollableArea->SetValue(0);
  }
  if (emptyTip) emptyTip->SetActive(propItemList.empty());
}

// An empty page clears the panel's selection, otherwise the information block would go on
// describing an item from before.
void PropPage::SelectFirstItem() {
  if (propItemList.empty()) {
    if (KnapsackPanel::Instance) KnapsackPanel::Instance->SelectNothing();
    return;
  }
  propItemList.front()->OnItemClick();
}

void PropPage::OnSellButtonClick() {
  // With nothing on the page the remembered id belongs to another tab.
  if (propItemList.empty() || !KnapsackPanel::Instance || !SellPropPanel::Instance) return;
  const int id = KnapsackPanel::Instance->curSelectPropID;
  // The selected id is shared by the tabs, so a filled page is not enough: the id must belong to a
  // cell listed here before the sale dialog gets it.
  if (std::ranges::none_of(propItemList, [id](const Ref<PropItem>& cell) { return cell->propItemParam.propId == id; }))
    return;
  SellPropPanel::Instance->InitData(id);
  Open(PanelType::SellPropPanel, PanelPopUpState::PopUp);
}

// ---- Chip page

void ChipItem::SetIsHaveSelected(bool value) {
  // The flag and the tick icon change together. GetSelectTypeChipItems reads the flag, so setting
  // it elsewhere would sell chips that show no tick.
  isHaveSelected = value;
  if (tickOffIcon) tickOffIcon->SetActive(value);
}

void ChipItem::SetIsSellType(bool value) {
  isSellType = value;
  if (sellTypeObj) sellTypeObj->SetActive(value);
}

void ChipItem::Init(std::shared_ptr<ChipItemDataParam> chipItemData) {
  // The cell shares the chip's data with the list it came from rather than holding a copy. With
  // null data it stops here and keeps its old looks.
  chipItemParam = std::move(chipItemData);
  if (!chipItemParam) return;
  const PropData& table = PropData::Instance();
  if (chipIcon) chipIcon->SetSprite(table.GetIconName(chipItemParam->itemId));
  if (qualityIcon)
    qualityIcon->SetSprite(fmt::format("quality_{}", chip_rules::FrameQuality(chipItemParam->qualityType)));
  if (levelText) levelText->SetText(fmt::format("Lv.{}", chipItemParam->level));
  if (lockMark) lockMark->SetActive(chipItemParam->isLock);
  // The price is stored in the shared chip data, where GetChipItemsTotalPrice later reads it. A
  // chip has to pass through Init before its total means anything.
  chipItemParam->sellPrice = table.GetSellPrice(chipItemParam->itemId);
}

// In sell mode a click flips the tick and leaves the panel's selection alone. Otherwise it selects
// the chip as a prop cell would.
void ChipItem::OnItemClick() {
  if (ChipPage::Instance && ChipPage::Instance->SellType() == PropSellType::Sell) {
    AudioManager::Instance().PlaySound(SoundName::Click);
    SetIsHaveSelected(!isHaveSelected);
    return;
  }
  if (!KnapsackPanel::Instance || !chipItemParam) return;
  KnapsackPanel::Instance->SetSelectTrans(node());
  KnapsackPanel::Instance->SetInformationShow(chipItemParam->itemId);
}

void ChipPage::Init() {
  if (!Instance) Instance = this;
  RefreshKnapsack();
}

void ChipPage::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Swaps the two button groups and updates the cells on the page. Ticks are not touched, so whoever
// leaves sell mode clears them separately.
void ChipPage::SetSellType(PropSellType value) {
  sellType = value;
  if (sellTypeButton) sellTypeButton->SetActive(value == PropSellType::Sell);
  if (notSellTypeButton) notSellTypeButton->SetActive(value == PropSellType::NotSell);
  for (const Ref<ChipItem>& cell : chipItemList) cell->SetIsSellType(value == PropSellType::Sell);
}

void ChipPage::ResetChipItemSelectState() {
  for (const Ref<ChipItem>& cell : chipItemList)
    if (cell->IsHaveSelected()) cell->SetIsHaveSelected(false);
}

// Negative when a1 has the higher quality, which puts it first: qualities 5 and 3 give 3 - 5 = -2.
int ChipPage::SortByQuality(const ChipItemDataParam& a1, const ChipItemDataParam& a2) {
  return ToInt(a2.qualityType) - ToInt(a1.qualityType);
}

void ChipPage::RefreshKnapsack() {
  // Sell mode and ticks are dropped while the old cells are still in the list, because after the
  // return to the pool they can no longer be reached from here.
  if (sellType == PropSellType::Sell) SetSellType(PropSellType::NotSell);
  ResetChipItemSelectState();
  Pool& pool = cell_lists::UIItemPool(uiItemPool, node(), "");
  cell_lists::Return(pool, chipItemList);
  if (!Player().IsLoaded()) return;
  // Only chips that are not equipped are listed, so a worn chip cannot be ticked for sale.
  chip_rules::Chips chips = chip_rules::Usable(Player().GetUnEquipChipItemList(), ChipData::Instance());
  // A stable sort keeps chips of equal quality in the order they arrived, so they do not change
  // places between refreshes of the same list.
  std::ranges::stable_sort(
      chips, [](const chip_rules::Chip& a, const chip_rules::Chip& b) { return SortByQuality(*a, *b) < 0; });
  for (size_t i = 0; i < chips.size(); ++i) {
    // The prop table names each chip's cell.
    const std::string kind = PropData::Instance().GetItemPrefabName(chips[i]->itemId);
    // A chip without a cell name is left out. The node names below use the index in the sorted
    // list, so they may have gaps.
    if (kind.empty()) continue;
    // Each kind of cell has its own pool, fetched by name, so a returned cell is reused only for
    // its own kind.
    auto* cell = cell_lists::Spawn<ChipItem>(cell_lists::UIItemPool(uiItemPool, node(), kind), kind,
                                             itemContainer ? itemContainer.get() : node(), PanelNodeOf(this));
    if (!cell) continue;
    cell->node()->name = fmt::format("Chip{}", i + 1);
    cell->Init(chips[i]);
    // A pooled cell may still carry the tick and sell look of its last use, so both are reset.
    cell->SetIsHaveSelected(false);
    cell->SetIsSellType(false);
    chipItemList.push_back(cell);
  }
  if (!chipItemList.empty()) {
    chipItemList.front()->node()->SetLocalPosition(Vec3(-415, 256.2f, 0));
    if (auto* grid = itemContainer ? itemContainer->GetComponent<Grid>() : nullptr) grid->ApplySortEffect();
  }
  if (chipScrollableArea) {
    chipScrollableArea->SetContentLength(
        chip_rules::ContentLength(static_cast<int>(chipItemList.size()), kColumns, kChipRow, false));
    chipScrollableArea->SetValue(0);
  }
  if (emptyTip) emptyTip->SetActive(chipItemList.empty());
}

void ChipPage::SelectFirstItem() {
  if (chipItemList.empty()) {
    if (KnapsackPanel::Instance) KnapsackPanel::Instance->SelectNothing();
    return;
  }
  // Only a selection, whatever the mode: a tick is the player's own.
  ChipItem* first = chipItemList.front().get();
  if (KnapsackPanel::Instance && first->chipItemParam) {
    KnapsackPanel::Instance->SetSelectTrans(first->node());
    KnapsackPanel::Instance->SetInformationShow(first->chipItemParam->itemId);
  }
}

// The result follows the order on the page and holds references to the cells, not copies of the
// chip data.
std::vector<Ref<ChipItem>> ChipPage::GetSelectTypeChipItems() const {
  std::vector<Ref<ChipItem>> ticked;
  for (const Ref<ChipItem>& cell : chipItemList)
    if (cell->IsHaveSelected()) ticked.push_back(cell);
  return ticked;
}

// Uses the prices stored by ChipItem::Init. Null cells and cells without data add nothing, and an
// empty list totals 0.
int ChipPage::GetChipItemsTotalPrice(const std::vector<Ref<ChipItem>>& list) {
  int total = 0;
  for (const Ref<ChipItem>& cell : list)
    if (cell && cell->chipItemParam) total += cell->chipItemParam->sellPrice;
  return total;
}

void ChipPage::OnSellButtonClick() {
  // The mark is hidden because clicks now tick cells. The information block and the remembered id
  // stay as they were.
  if (KnapsackPanel::Instance) KnapsackPanel::Instance->CloseSelectIcon();
  SetSellType(PropSellType::Sell);
}

void ChipPage::OnConfirmSellButtonClick() {
  if (!SellConfirmPanel::Instance) return;
  // The same list is used for the dialog and for its total, so the price shown belongs to the
  // chips handed over.
  const std::vector<Ref<ChipItem>> ticked = GetSelectTypeChipItems();
  SellConfirmPanel::Instance->InitData(ticked, GetChipItemsTotalPrice(ticked));
  Open(PanelType::SellConfirmPanel, PanelPopUpState::Tip);
}

// Cancelling also drops the ticks, so the next sale does not begin with chips chosen in this one.
void ChipPage::OnCloseSellButtonClick() {
  SetSellType(PropSellType::NotSell);
  ResetChipItemSelectState();
}

void ChipPage::OnManageButtonClick() { Open(PanelType::EquipChipPanel, PanelPopUpState::UnPopUp); }

// ---- Use routes

void PropEvent::Init() { node()->name = "PropEvent"; }

void PropEvent::EnterCharacterUpgradePanel() {
  // The pop-up gets the current hero before it opens, so it comes up with that hero's data.
  if (CharacterUpgradePanel::Instance) CharacterUpgradePanel::Instance->InitData(Player().CurrentCharacterId());
  Open(PanelType::CharacterUpgradePanel, PanelPopUpState::PopUp);
}

void PropEvent::EnterPvpPage() {
  Open(PanelType::ChapterPanel, PanelPopUpState::UnPopUp);
  // The instance is looked up after Open, so a panel that first appears during opening is reached
  // too. Tab changes come last for the same reason.
  if (ChapterPanel::Instance) ChapterPanel::Instance->ChangeTab(3);
}

void PropEvent::EnterMechaUpgradePage() {
  Open(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
  // Part ids are mecha × 10 + part, so mecha 3 opens on its first part as 31.
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->InitData(Player().CurrentMechaID() * 10 + 1);
}

// Reuses the upgrade route to open the panel and load the part, then moves to tab 1. The tab
// change has to follow the opening.
void PropEvent::EnterMechaImprovementPage() {
  EnterMechaUpgradePage();
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->ChangeTab(1);
}

void PropEvent::EnterCharacterImprovementPanel() {
  PlayerData& player = Player();
  // A hero at star grade 5 goes to the hero panel, and the breakthrough pop-up is opened only for
  // the other grades.
  if (player.GetCharacterGradeInfo(player.CurrentCharacterId())->starGrade == 5) {
    Open(PanelType::CharacterPanel, PanelPopUpState::UnPopUp);
    return;
  }
  Open(PanelType::CharacterImprovementPanel, PanelPopUpState::PopUp);
  if (CharacterImprovementPanel::Instance) CharacterImprovementPanel::Instance->InitData(player.CurrentCharacterId());
}

// Sends a blueprint to the screen its part is ready for. A part with a star grade above 0 opens
// the upgrade panel on tab 1. Any other goes to the compound panel, which is also told whether the
// part has a grade yet. For plan 12034 both receive part id 34.
void PropEvent::MechaPlanPropClick() {
  // The id is set by the manage button just before the message is sent, and 0 means no item was
  // chosen.
  if (curSelectID == 0) return;
  const inventory_rules::PlanPart part = inventory_rules::PartOfPlan(curSelectID);
  PlayerData& player = Player();
  if (player.GetMechaPartsGrade(part.mecha, part.part, GradeType::StarGrade) > 0) {
    Open(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
    if (MechaPartsUpgradePanel::Instance) {
      MechaPartsUpgradePanel::Instance->InitData(part.PartId());
      MechaPartsUpgradePanel::Instance->ChangeTab(1);
    }
    return;
  }
  Open(PanelType::MechaPartsCompoundPanel, PanelPopUpState::UnPopUp);
  const bool built = player.GetMechaPartsGrade(part.mecha, part.part, GradeType::Grade) > 0;
  if (MechaPartsCompoundPanel::Instance) MechaPartsCompoundPanel::Instance->InitData(part.PartId(), built);
}

void PropEvent::EnterMechaContentPanel() { Open(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp); }
void PropEvent::EnterEquipChipPanel() { Open(PanelType::EquipChipPanel, PanelPopUpState::UnPopUp); }
void PropEvent::EnterVitalityRecoverPanel() { Open(PanelType::VitalityRecoverPanel, PanelPopUpState::PopUp); }

void PropEvent::EnterShopPanel() {
  Open(PanelType::ShopPanel, PanelPopUpState::UnPopUp);
  if (ShopPanel::Instance) ShopPanel::Instance->ChangeTab(ToInt(ShopPanel::ShopBoxType::Summon));
}

// ---- The panel

void KnapsackPanel::Init() {
  BasePanel::Init();
  Instance = this;
  if (leftContent) {
    // The resting position is read before the block is moved away. In the other order the hidden
    // place would be recorded, and Show would slide the block to a spot off to the side.
    leftShown = leftContent->LocalPosition();
    leftContent->SetLocalPosition(leftShown + kLeftHideOffset);
  }
  if (rightContent) {
    rightShown = rightContent->LocalPosition();
    rightContent->SetLocalPosition(rightShown + kRightHideOffset);
  }
  // The pages build their cells here, after Instance is set and before the capacity text below
  // counts those cells.
  if (MechaPlanPage* plans = PlanPage()) plans->Init();
  if (propPage) propPage->Init();
  if (chipPage) chipPage->Init();
  if (TreasureBoxPage* boxes = BoxPage()) boxes->Init();
  // Assigned directly rather than through the setter, which would look for the old and new tabs in
  // tabDict before BindTabs has been given it.
  curPackagePanelType = PackagePanelType::MechaPlan;
  dev_ui::BindTabs(tabContainer.get(), this, 4, curPackagePanelType, tabDict);
  if (capacityText) capacityText->SetText(inventory_rules::CapacityText(GetCurCapacity(), maxCapacity));
  // Begins with the hint and no selection, so a blueprint page without items leaves the block
  // hidden.
  SelectNothing();
  if (MechaPlanPage* plans = PlanPage()) plans->SelectFirstItem();
}

void KnapsackPanel::OnDestroy() {
  // A panel that no longer holds the slot must not clear it for the one that does.
  if (Instance.get() == this) Instance = nullptr;
}

void KnapsackPanel::Show() {
  BasePanel::Show();
  // Goes through ChangeTab even though the tab is the same, because that rebuilds the page. Items
  // sold or used in a screen above are then gone from the list.
  ChangeTab(ToInt(curPackagePanelType));
  // From where the blocks are: back from a pop-up above they are already in place and do not slide again.
  Slide(leftContent.get(), leftShown, Ease::OutQuad);
  Slide(rightContent.get(), rightShown, Ease::OutQuad);
  const BuildSetting& build = BuildSetting::Instance();
  // Sent each time the panel is shown, not once per session, and only in an ad build for this one
  // channel.
  if (build.IsAdVersion && build.adChannel == AdChannelsType::OPPO) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::KnapsackPanelVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_KnapsackPanelVideo, {"State", "弹出"});
  }
}

void KnapsackPanel::Hide() {
  BasePanel::Hide();
  // Targets are computed from the recorded resting positions, not from where the blocks are now,
  // so hiding halfway through a slide still ends at the same place.
  Slide(leftContent.get(), leftShown + kLeftHideOffset, Ease::InQuad);
  Slide(rightContent.get(), rightShown + kRightHideOffset, Ease::InQuad);
}

void KnapsackPanel::SetCurPackagePanelType(PackagePanelType value) {
  // Choosing the current tab again changes no tab button, though ChangeTab still refreshes the
  // page.
  if (value == curPackagePanelType) return;
  // The contains test matters: indexing a missing key would insert an empty entry, which is then
  // dereferenced.
  if (tabDict.contains(curPackagePanelType)) tabDict[curPackagePanelType]->SetTabState(false);
  curPackagePanelType = value;
  if (tabDict.contains(value)) tabDict[value]->SetTabState(true);
}

void KnapsackPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  // Only 0 to 3 match a page, and the cast below relies on that. Any other index gets the base
  // handling and leaves the pages as they are.
  if (tabIndex < 0 || tabIndex > 3) return;
  const auto type = static_cast<PackagePanelType>(tabIndex);
  SetCurPackagePanelType(type);
  // Each page is switched by the same comparison, so exactly one of them is shown and the one just
  // left is hidden.
  if (mechaPlanPage) mechaPlanPage->SetActive(type == PackagePanelType::MechaPlan);
  if (propPage) propPage->node()->SetActive(type == PackagePanelType::Prop);
  if (chipPage) chipPage->node()->SetActive(type == PackagePanelType::Chip);
  if (treasureBoxPage) treasureBoxPage->SetActive(type == PackagePanelType::TreasureBox);
  switch (type) {
    case PackagePanelType::MechaPlan:
      // Cleared before the refresh, which also takes the mark off a cell that may be about to go
      // back to its pool.
      SelectNothing();
      if (MechaPlanPage* plans = PlanPage()) {
        plans->RefreshKnapsack();
        plans->SelectFirstItem();
      }
      CollectInfoEvent::SendEvent(CollectEventType::Ui_Backpack);
      break;
    case PackagePanelType::Prop:
      if (propPage) {
        propPage->RefreshKnapsack();
        propPage->SelectFirstItem();
      }
      CollectInfoEvent::SendEvent(CollectEventType::Ui_Prop);
      break;
    case PackagePanelType::Chip:
      if (chipPage) {
        chipPage->RefreshKnapsack();
        chipPage->SelectFirstItem();
      }
      CollectInfoEvent::SendEvent(CollectEventType::Ui_Chip);
      break;
    case PackagePanelType::TreasureBox:
      // The block would go on describing an item of the tab just left; the remembered id stays until a box is touched.
      SelectNothing();
      if (TreasureBoxPage* boxes = BoxPage()) boxes->RefreshKnapsack();
      break;
  }
  // The manage button belongs to the blueprint and prop pages; the chip page has its own.
  if (managerBtn) managerBtn->SetActive(type == PackagePanelType::MechaPlan || type == PackagePanelType::Prop);
}

// One mark serves the cells in turn by becoming a child of the selected one, so it scrolls along
// with it.
void KnapsackPanel::SetSelectTrans(Node* trans) {
  if (!selectMark || !trans) return;
  if (!selectMark->activeSelf()) selectMark->SetActive(true);
  selectMark->SetParent(trans, false);
  // Centred after the change of parent, since the position is relative to the new one. The layer
  // follows the cell so that both are drawn together.
  selectMark->SetLocalPosition(Vec3(0));
  selectMark->SetLayerDeep(trans->layer);
}

void KnapsackPanel::SetInformationShow(int propID) {
  if (informationBlock) informationBlock->SetActive(true);
  if (infoHint) infoHint->SetActive(false);
  // This id is what the sell and manage buttons act on. The mark is moved separately by
  // SetSelectTrans, so callers use both to keep them in step.
  curSelectPropID = propID;
  const PropData& table = PropData::Instance();
  if (showItemIcon) showItemIcon->SetSprite(table.GetIconName(propID));
  if (showItemDesc) showItemDesc->SetText(table.GetPropDesc(propID));
  if (showItemName) showItemName->SetText(table.GetName(propID));
  // An item without a use route (a sweep ticket) greys the button rather than leave it doing nothing.
  SetManageOffered(!table.GetEvent(propID).empty());
}

// Hides the block but leaves curSelectPropID as it was, so a hidden block is what tells
// OnManageButtonClick that nothing is selected. The manage button is enabled again, or it would
// stay grey after an item without a route.
void KnapsackPanel::SelectNothing() {
  if (informationBlock) informationBlock->SetActive(false);
  if (infoHint) infoHint->SetActive(true);
  CloseSelectIcon();
  SetManageOffered(true);
}

// Changes only whether the button responds. Whether it is visible depends on the tab and is set in
// ChangeTab.
void KnapsackPanel::SetManageOffered(bool offered) {
  if (auto* button = managerBtn ? managerBtn->GetComponent<Button>() : nullptr) button->SetInteractable(offered);
}

void KnapsackPanel::CloseSelectIcon() {
  if (!selectMark) return;
  selectMark->SetActive(false);
  // Kept on the panel, so that a cell going back to its pool does not take the mark with it.
  selectMark->SetParent(node(), false);
}

// The page is held as a plain node, so its component is looked up on each call. The result is null
// when either is absent, and callers test for that.
MechaPlanPage* KnapsackPanel::PlanPage() const {
  return mechaPlanPage ? mechaPlanPage->GetComponent<MechaPlanPage>() : nullptr;
}

TreasureBoxPage* KnapsackPanel::BoxPage() const {
  return treasureBoxPage ? treasureBoxPage->GetComponent<TreasureBoxPage>() : nullptr;
}

// Counts cells, not items: a prop held 20 times adds 1, while each listed chip adds 1 of its own.
// The pages must have been filled first.
int KnapsackPanel::GetCurCapacity() const {
  int count = 0;
  if (const MechaPlanPage* plans = PlanPage()) count += static_cast<int>(plans->mechaPlanItemList.size());
  if (const TreasureBoxPage* boxes = BoxPage()) count += static_cast<int>(boxes->treasureBoxItemList.size());
  if (propPage) count += static_cast<int>(propPage->propItemList.size());
  if (chipPage) count += static_cast<int>(chipPage->chipItemList.size());
  return count;
}

void KnapsackPanel::OnCloseButtonClick() { dev_ui::Close(); }

void KnapsackPanel::OnManageButtonClick() {
  // Nothing is shown: the remembered id is another page's.
  if (informationBlock && !informationBlock->activeSelf()) return;
  const int id = curSelectPropID;
  PropEvent& route = PropEvent::Instance();
  // Set before the checks, so the route never keeps the id of an earlier item.
  route.curSelectID = id;
  if (id == 0) return;
  const std::string name = PropData::Instance().GetEvent(id);
  if (name.empty()) return;
  // The table's event text is the method name to call. The handler takes no argument and, like
  // MechaPlanPropClick, reads the item from curSelectID.
  route.node()->SendMessage(name);
}

}  // namespace zenth
