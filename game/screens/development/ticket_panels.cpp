/*
 * Lets the player pick one owned ticket and apply it to a hero or to a mecha part. A refresh fills
 * the list through BuildList, and a tap on an entry goes back through the panel's static Instance,
 * which moves the marker, fills the detail and keeps the entry for the confirm button. InitData
 * has to name the hero or part before confirm is pressed. The hero panel spends the ticket itself
 * and passes on the stars gained; the part panel passes the ticket on unspent.
 */
#include "game/screens/development/ticket_panels.h"
#include "game/screens/development/hero/character_improvement_panel.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/parts_upgrade_rules.h"
#include "game/screens/shop/shop_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

namespace rules = parts_upgrade_rules;

// Ticket entries three to a row.
constexpr float kCellSize = 250;

}  // namespace

// ---- Entries.

void ImprovementTicketItem::Init(int id, int count) {
  // The star is worked out from the id and kept with the entry, where confirm reads it. The count
  // is the one at the time the list was built, so it can be out of date later.
  param = {id, count, rules::TicketStar(id)};
  if (propCountText) propCountText->SetText(std::to_string(count));
  if (propIcon) propIcon->SetSprite(PropData::Instance().GetIconName(id));
}

void ImprovementTicketItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (!ImprovementTicketPanel::Instance) return;
  // The marker moves to this entry's node, then the entry hands itself over as the selection that
  // confirm will read.
  ImprovementTicketPanel::Instance->SetSelectTrans(node());
  ImprovementTicketPanel::Instance->SetInformationShow(param.propID, this);
}

void RemouldTicketItem::Init(int id, int count) {
  param = {id, count, rules::TicketStar(id)};
  if (propCountText) propCountText->SetText(std::to_string(count));
  if (propIcon) propIcon->SetSprite(PropData::Instance().GetIconName(id));
}

void RemouldTicketItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (!RemouldTicketPanel::Instance) return;
  RemouldTicketPanel::Instance->SetSelectTrans(node());
  RemouldTicketPanel::Instance->SetInformationShow(param.propID, this);
}

// ---- What both panels share.

template <class Item>
std::vector<Ref<Item>> TicketPanelBase::BuildList(int ticketType, std::string_view itemName) {
  // The marker may still hang under the entry touched last. Entries are reused for other tickets,
  // so it goes back to the panel and stays hidden until the next tap.
  if (selectIcon) {
    selectIcon->SetParent(node(), false);
    selectIcon->SetActive(false);
  }
  for (const Ref<Node>& entry : entries) {
    if (entry) entry->SetActive(false);
  }
  std::vector<Ref<Item>> list;
  const PlayerData& data = PlayerData::Instance();
  const auto type = static_cast<TicketType>(ticketType);
  const int kinds = PropData::Instance().GetPropIDListCount(PropType::Ticket, type);
  size_t used = 0;
  // Ticket numbers start at 1, so the last kind is included. Kinds the player does not own take no
  // place in the list.
  for (int n = 1; n <= kinds; ++n) {
    const int id = PropertyTool::ConsitutePropID(PropType::Ticket, type, n);
    const int owned = data.GetPropCount(id);
    if (owned <= 0) continue;
    // A new entry is loaded only when those from earlier builds are used up: after a list of five,
    // a list of three loads nothing and leaves two entries hidden.
    if (used == entries.size()) {
      Node* itemNode = ResourcesManager::Instance().LoadUIItem(itemName);
      if (!itemNode) break;
      itemNode->SetParent(itemContainer ? itemContainer.get() : node(), false);
      itemNode->SetLayerDeep(node()->layer);
      if (auto* sorter = node()->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(itemNode);
      entries.push_back(itemNode);
    }
    Node* entry = entries[used++].get();
    entry->SetActive(true);
    entry->name = fmt::format("Ticket{}", id);
    const int index = static_cast<int>(list.size());
    // Columns stand at x = -250, 0 and 250, and rows go down by 250. Index 4 gives 4 % 3 = 1 and 4
    // / 3 = 1, so it stands at (0, -250).
    entry->SetLocalPosition(
        Vec3(-kCellSize + kCellSize * static_cast<float>(index % 3), -kCellSize * static_cast<float>(index / 3), 0));
    auto* item = entry->GetComponent<Item>();
    if (!item) continue;
    item->Init(id, owned);
    list.push_back(item);
  }
  // Seven tickets give 7 / 3 = 2 rows, a length of 500.
  if (uiScrollableArea) {
    // Whole rows, rounded down: the list's window holds a row more than that, so the last row is still reached.
    uiScrollableArea->SetContentLength(static_cast<float>(list.size() / 3) * kCellSize);
    uiScrollableArea->SetValue(0);
  }
  if (noContentTipGO) noContentTipGO->SetActive(list.empty());
  return list;
}

void TicketPanelBase::SetSelectTrans(Node* entry) {
  if (!selectIcon || !entry) return;
  selectIcon->SetActive(true);
  // As a child of the entry the marker moves along with it; the zero position then puts it at the
  // entry's origin.
  selectIcon->SetParent(entry, false);
  selectIcon->SetLocalPosition(Vec3(0));
}

void TicketPanelBase::ShowDetail(int propID) {
  if (showItemIcon) showItemIcon->SetSprite(PropData::Instance().GetIconName(propID));
  if (showItemDesc) showItemDesc->SetText(PropData::Instance().GetPropDesc(propID));
  if (showItemName) showItemName->SetText(PropData::Instance().GetName(propID));
  if (informationShow) informationShow->SetActive(true);
  if (unInformationShow) unInformationShow->SetActive(false);
}

void TicketPanelBase::ClearDetail() {
  if (informationShow) informationShow->SetActive(false);
  if (unInformationShow) unInformationShow->SetActive(true);
}

void TicketPanelBase::OnCloseButtonClick() { dev_ui::Close(); }

void TicketPanelBase::GOToShop() {
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
  dev_ui::OpenTab(PanelType::ShopPanel, PanelPopUpState::UnPopUp, ToInt(ShopPanel::ShopBoxType::SuperGift));
}

// ---- Hero awakening tickets.

void ImprovementTicketPanel::Init() {
  BasePanel::Init();
  // The first panel keeps the place. OnDestroy clears it only for the panel that holds it, so
  // destroying a second one leaves the first reachable.
  if (!Instance) Instance = this;
}

void ImprovementTicketPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ImprovementTicketPanel::InitData(int characterID) {
  curCharacterID = characterID;
  curCharacterStarGrade = PlayerData::Instance().GetCharacterGrade(characterID, GradeType::StarGrade);
}

void ImprovementTicketPanel::RefreshKnapsack() {
  itemList = BuildList<ImprovementTicketItem>(ToInt(TicketType::CharacterImprovementTicket), "ImprovementTicketItem");
  // With no ticket to spend, the confirm button is hidden.
  if (confirmBtnGO) confirmBtnGO->SetActive(!itemList.empty());
}

void ImprovementTicketPanel::Show() {
  BasePanel::Show();
  dev_ui::PopIn(node()->Find("Dialog"));
  // The choice of the last opening is dropped before the list is rebuilt, because its entry may
  // now stand for another ticket.
  selecTicketItem = nullptr;
  ClearDetail();
  if (!PlayerData::Instance().IsLoaded()) return;
  RefreshKnapsack();
  // The first ticket is chosen as if it had been tapped, so marker, detail and selection agree
  // from the start.
  if (!itemList.empty()) itemList.front()->OnItemClick();
}

void ImprovementTicketPanel::SetInformationShow(int propID, ImprovementTicketItem* item) {
  ShowDetail(propID);
  selecTicketItem = item;
}

void ImprovementTicketPanel::OnConfirmButtonClick() {
  PlayerData& data = PlayerData::Instance();
  // The count is asked for again rather than taken from the entry, since the ticket may have been
  // spent after the list was built.
  if (!selecTicketItem || data.GetPropCount(selecTicketItem->param.propID) <= 0) {
    dev_ui::Tip("请先选择觉醒券");
    return;
  }
  const int star = data.GetCharacterGrade(curCharacterID, GradeType::StarGrade);
  // A copy, so the values used after the spending hold even if the entry is filled with another
  // ticket meanwhile.
  const ImprovementTicketParam ticket = selecTicketItem->param;
  // An equal star is refused too: a ticket for star 3 does nothing for a hero already at 3.
  if (star >= ticket.ImprovementStarGrade) {
    dev_ui::Tip("你的角色星阶大于你所选择的觉醒券星阶，请重新选择");
    return;
  }
  data.SetPropCount(ticket.propID, -1);
  dev_ui::Close();
  // The screen is given the stars to add, not the star to reach: a ticket for star 5 on a hero at
  // 3 passes 2.
  if (CharacterImprovementPanel::Instance)
    CharacterImprovementPanel::Instance->SetImprovementEndData(curCharacterID, ticket.ImprovementStarGrade - star);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_RoleStarGrade,
                              {"State", fmt::format("{}*{}", curCharacterID, star + 1)});
}

// ---- Part remould tickets.

void RemouldTicketPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  if (PlayerData::Instance().IsLoaded()) RefreshKnapsack();
}

void RemouldTicketPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void RemouldTicketPanel::InitData(int mechaPartsID) {
  curMechaPartsID = mechaPartsID;
  // The part id holds the mecha in front and the part as its last digit: 23 is part 3 of mecha 2.
  curMechaPartsStarGrade =
      PlayerData::Instance().GetMechaPartsGrade(mechaPartsID / 10, mechaPartsID % 10, GradeType::StarGrade);
}

void RemouldTicketPanel::RefreshKnapsack() {
  itemList = BuildList<RemouldTicketItem>(ToInt(TicketType::MechaRemouldTicket), "RemouldTicketItem");
}

void RemouldTicketPanel::Show() {
  BasePanel::Show();
  dev_ui::PopIn(node()->Find("Dialog"));
  if (PlayerData::Instance().IsLoaded()) RefreshKnapsack();
  selecTicketItem = nullptr;
  selectPropID = 0;
  // BuildList hides the marker as well, but it does not run while the profile is not loaded.
  if (selectIcon) selectIcon->SetActive(false);
  ClearDetail();
}

void RemouldTicketPanel::SetInformationShow(int propID, RemouldTicketItem* item) {
  ShowDetail(propID);
  selecTicketItem = item;
  selectPropID = propID;
}

void RemouldTicketPanel::OnConfirmButtonClick() {
  if (!selecTicketItem) {
    dev_ui::Tip("请先选择改造突破券");
    return;
  }
  const RemouldTicketParam ticket = selecTicketItem->param;
  // Nothing is deducted here. If the star page is not there, the panel closes and the ticket stays
  // with the player.
  if (MechaPartsUpgradePanel::Instance && MechaPartsUpgradePanel::Instance->mechaPartsImprovementPage)
    MechaPartsUpgradePanel::Instance->mechaPartsImprovementPage->SetImprovementTicketInfo(ticket);
  dev_ui::Close();
}

}  // namespace zenth
