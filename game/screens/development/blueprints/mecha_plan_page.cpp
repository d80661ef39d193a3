/*
 * Builds the inventory's blueprint and treasure-box pages from pooled cells and routes taps on
 * them. A refresh hands the container's cells back to the pool, walks the known prop ids, spawns a
 * cell for each count above zero, then lays out the grid and toggles the empty tip. A tapped cell
 * reports its node and prop id to the knapsack panel, but on the blueprint page sell mode diverts
 * one tap to the sell dialog. That page also refreshes when the player's prop counts change, once
 * Init has subscribed it.
 */
#include "game/screens/development/blueprints/mecha_plan_page.h"

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/blueprints/blueprint_rules.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/inventory/knapsack_panel.h"
#include "game/screens/development/inventory/sell_panels.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// Cells are placed here before the grid lays them out.
constexpr Vec3 kCellStart{-415, 256.2f, 0};
using blueprint_rules::kAllPowerfulPlan;

/// A cell of the kind the prop table names, from the shared pool, lifted over the page's panel.
template <class Cell>
Cell* SpawnCell(Ref<Pool>& pool, int propID, Node* parent, Node* page) {
  // An empty prefab name gives null, and Spawn may give null too, so callers must test the result.
  // The pool call runs first because it registers the kind that Spawn then asks for.
  const std::string kind = PropData::Instance().GetItemPrefabName(propID);
  if (kind.empty()) return nullptr;
  Cell* cell = cell_lists::Spawn<Cell>(cell_lists::UIItemPool(pool, page, kind), kind, parent, page);
  if (cell) cell->node()->SetLocalPosition(kCellStart);
  return cell;
}

void ReturnCells(Pool& pool, Node* container) {
  if (!container) return;
  // Runs from the last child to the first, so the indexes still to be visited stay valid when
  // Despawn takes a child out of the container.
  for (int i = container->ChildCount() - 1; i >= 0; --i) pool.Despawn(container->Child(i));
}

QualityType QualityOf(int propID) {
  // A quality text that does not parse counts as Common, so the cell still gets a frame.
  return ParseEnum<QualityType>(PropData::Instance().GetPropQualityType(propID)).value_or(QualityType::Common);
}

void LayOut(Node* container, ScrollArea* area, int cells, float rowLength) {
  if (container) {
    if (Grid* grid = container->GetComponent<Grid>()) grid->ApplySortEffect();
  }
  if (area) area->SetContentLength(blueprint_rules::ScrollLength(cells, rowLength));
}

}  // namespace

// ---- Blueprints.

void MechaPlanItem::Init(int propID, int count) {
  mechaPlanItemParam.mechaPlanPropId = propID;
  mechaPlanItemParam.mechaPlanCount = count;
  mechaPlanItemParam.mechaPlanQuality = QualityOf(propID);
  if (mechaPlanCountText) mechaPlanCountText->SetText(std::to_string(count));
  if (mechaPlanIcon) mechaPlanIcon->SetSprite(PropData::Instance().GetIconName(propID));
  if (qualityIcon) qualityIcon->SetSprite("quality_" + std::to_string(ToInt(mechaPlanItemParam.mechaPlanQuality)));
}

void MechaPlanItem::OnItemClick() {
  MechaPlanPage* page = MechaPlanPage::Instance.get();
  if (page && page->sellType == MechaPlanPage::MechaPlanSellType::Sell) {
    if (SellPropPanel::Instance) SellPropPanel::Instance->InitData(mechaPlanItemParam.mechaPlanPropId);
    // Switched off whether or not the dialog can open, so the next tap selects a cell again.
    page->sellType = MechaPlanPage::MechaPlanSellType::NotSell;
    if (UIManager::Instance && UIManager::Instance->GetPanel(PanelType::SellPropPanel))
      UIManager::Instance->ShowPanel(PanelType::SellPropPanel, PanelPopUpState::PopUp);
    return;
  }
  if (KnapsackPanel* inventory = KnapsackPanel::Instance.get()) {
    inventory->SetSelectTrans(node());
    inventory->SetInformationShow(mechaPlanItemParam.mechaPlanPropId);
  }
}

void MechaPlanPage::Init() {
  if (!Instance) Instance = this;
  RefreshKnapsack();
  // A repeated Init refreshes the cells but must not add the handler twice, or one count change
  // would rebuild the page twice.
  if (subscribed) return;
  subscribed = true;
  PlayerData::Instance().PropCountChangeEvent.Add(this, &MechaPlanPage::PropCountChangeEvent);
}

void MechaPlanPage::RefreshKnapsack() {
  // Dropped before the cells go back to the pool, so the list holds no reference to a cell that
  // may be reused.
  mechaPlanItemList.clear();
  if (!itemContainer) return;
  // The empty kind asks for the pool without registering an item; SpawnCell registers each kind
  // when it needs it.
  ReturnCells(cell_lists::UIItemPool(uiItemPool, node(), {}), itemContainer.get());
  const PlayerData& data = PlayerData::Instance();
  const auto add = [&](int propID, int count) {
    if (count <= 0) return;
    MechaPlanItem* item = SpawnCell<MechaPlanItem>(uiItemPool, propID, itemContainer.get(), node());
    if (!item) return;
    item->Init(propID, count);
    item->node()->name = fmt::format("Plan{}", propID);
    mechaPlanItemList.emplace_back(item);
  };
  for (int mecha = 1; mecha <= 10; ++mecha) {
    // The prop id packs mecha and part: mecha 2, part 3 is 4023, and the highest is mecha 10, part
    // 5 at 4105, below the all-purpose id 4111. GetMechaPlanCount takes the part first.
    for (int part = 1; part <= 5; ++part) add(4000 + mecha * 10 + part, data.GetMechaPlanCount(part, mecha));
  }
  add(kAllPowerfulPlan, data.GetPropCount(kAllPowerfulPlan));
  LayOut(itemContainer.get(), uiScrollableArea.get(), static_cast<int>(mechaPlanItemList.size()), 190);
  if (emptyTip) emptyTip->SetActive(mechaPlanItemList.empty());
}

void MechaPlanPage::SelectFirstItem() {
  if (mechaPlanItemList.empty() || !mechaPlanItemList.front()) {
    if (KnapsackPanel::Instance) KnapsackPanel::Instance->SelectNothing();
    return;
  }
  // Selecting is not a tap: the sell mode waits for the player's own.
  const MechaPlanSellType mode = sellType;
  // OnItemClick reads sellType and would open the dialog and end sell mode, so the mode is masked
  // for the call and put back after it.
  sellType = MechaPlanSellType::NotSell;
  mechaPlanItemList.front()->OnItemClick();
  sellType = mode;
}

void MechaPlanPage::OnSellButtonClick() {
  sellType = sellType == MechaPlanSellType::NotSell ? MechaPlanSellType::Sell : MechaPlanSellType::NotSell;
}

// ---- Treasure boxes.

void TreasureBoxItem::Init(int propID, int count) {
  treasureBoxItemParam.treasureBoxId = propID;
  treasureBoxItemParam.treasureBoxCount = count;
  treasureBoxItemParam.treasureBoxQuality = QualityOf(propID);
  const QualityType quality = treasureBoxItemParam.treasureBoxQuality;
  if (treasureBoxCountText) treasureBoxCountText->SetText(std::to_string(count));
  if (qualityText) qualityText->SetText(DataManager::GetQualityTypeChinese(quality));
  if (treasureBoxIcon) treasureBoxIcon->SetSprite(PropData::Instance().GetIconName(propID));
  if (qualityIcon) qualityIcon->SetSprite("quality_" + std::to_string(ToInt(quality)));
}

void TreasureBoxItem::OnItemClick() {
  if (KnapsackPanel* inventory = KnapsackPanel::Instance.get()) {
    inventory->SetSelectTrans(node());
    inventory->SetInformationShow(treasureBoxItemParam.treasureBoxId);
  }
}

void TreasureBoxPage::Init() {
  if (!Instance) Instance = this;
  RefreshKnapsack();
}

void TreasureBoxPage::RefreshKnapsack() {
  treasureBoxItemList.clear();
  if (!itemContainer) return;
  ReturnCells(cell_lists::UIItemPool(uiItemPool, node(), {}), itemContainer.get());
  for (int id = PropId::FirstTreasureBox; id <= PropId::LastTreasureBox; ++id) {
    const int count = PlayerData::Instance().GetPropCount(id);
    if (count <= 0) continue;
    TreasureBoxItem* item = SpawnCell<TreasureBoxItem>(uiItemPool, id, itemContainer.get(), node());
    if (!item) continue;
    item->Init(id, count);
    item->node()->name = fmt::format("Box{}", id);
    // The list receives copies of the cells' data rather than the cells, so it stays readable
    // after they return to the pool. A box that got no cell is left out, and so does not count for
    // the scroll length or the empty tip.
    treasureBoxItemList.push_back(item->treasureBoxItemParam);
  }
  LayOut(itemContainer.get(), ScrollableArea.get(), static_cast<int>(treasureBoxItemList.size()), 180);
  if (emptyTip) emptyTip->SetActive(treasureBoxItemList.empty());
}

void TreasureBoxPage::OnManageButtonClick() {
  if (UIManager::Instance && UIManager::Instance->GetPanel(PanelType::MechaPanel))
    UIManager::Instance->ShowPanel(PanelType::MechaPanel, PanelPopUpState::UnPopUp);
}

void TreasureBoxPage::OnSellButtonClick() {
  sellType = sellType == TreasureBoxSellType::NotSell ? TreasureBoxSellType::Sell : TreasureBoxSellType::NotSell;
}

}  // namespace zenth
