/*
 * Hosts the level page and the star page of one part above a row of the mecha's parts, and keeps
 * row, marker and tabs in step with the part shown. InitData loads a part into both pages, then
 * updates the row and lets ChangeTab show the active page. RefreshInformation touches only the row
 * and the marker, so pages can call it after an upgrade without being reloaded by it. Init parks
 * the content off its place, and Show and Hide slide it in and out.
 */
#include "game/screens/development/mecha_parts_upgrade_panel.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_parts_compound_panel.h"
#include "game/screens/development/mecha_rules.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kBottomHidePos{0, -900, 0};
constexpr Vec3 kRowOffset{0, -49, 0};

using dev_ui::Slide;

}  // namespace

void MechaPartsUpgradePanel::Init() {
  BasePanel::Init();
  Instance = this;
  const bool loaded = PlayerData::Instance().IsLoaded();
  // Without a loaded profile the pages start on mecha 1 and the parts row is not built.
  curMechaID = loaded ? PlayerData::Instance().CurrentMechaID() : 1;
  if (mechaPartsUpgradePage) mechaPartsUpgradePage->Init(curMechaID);
  if (mechaPartsImprovementPage) mechaPartsImprovementPage->Init(curMechaID);
  curMechaPartsUpgradePanelType = MechaPartsUpgradePanelType::Upgrade;
  dev_ui::BindTabs(tabContainer.get(), this, 2, curMechaPartsUpgradePanelType, tabDict);
  if (loaded) {
    // The row comes first because SetMechaPartsState only walks the children already in the
    // container.
    partItems = BuildPartsRow(*this, mechaPartsItemContainer.get(), curMechaID);
    SetMechaPartsState(curMechaID);
  }
  if (contentTrans) contentTrans->SetLocalPosition(kBottomHidePos);
  // The row starts at (-900, -49, 0), and Show slides it to (0, -49, 0), so only x changes.
  if (mechaPartsItemContainer) mechaPartsItemContainer->Parent()->SetLocalPosition(kLeftHidePos + kRowOffset);
}

void MechaPartsUpgradePanel::OnDestroy() {
  // Clears the pointer only while it still refers to this panel, so a newer instance stays
  // registered.
  if (Instance.get() == this) Instance = nullptr;
}

void MechaPartsUpgradePanel::Show() {
  BasePanel::Show();
  if (mechaPartsUpgradePage) mechaPartsUpgradePage->Show();
  if (mechaPartsImprovementPage) mechaPartsImprovementPage->Show();
  if (mechaPartsItemContainer) Slide(mechaPartsItemContainer->Parent(), kRowOffset);
  Slide(contentTrans.get(), Vec3(0));
}

void MechaPartsUpgradePanel::Hide() {
  BasePanel::Hide();
  if (mechaPartsItemContainer) Slide(mechaPartsItemContainer->Parent(), kLeftHidePos + kRowOffset);
  Slide(contentTrans.get(), kBottomHidePos);
}

void MechaPartsUpgradePanel::OnResume() {
  BasePanel::OnResume();
  // Before the first InitData the id is 0, which names no part.
  if (curMechaPartsID != 0) RefreshInformation(curMechaPartsID);
}

void MechaPartsUpgradePanel::InitData(int mechaPartsID) {
  if (mechaPartsUpgradePage) mechaPartsUpgradePage->RefreshInformation(mechaPartsID);
  if (mechaPartsImprovementPage) mechaPartsImprovementPage->InitData(mechaPartsID);
  RefreshInformation(mechaPartsID);
  // Reopens the tab used last. ChangeTab also calls Show on its page, which lets the star page
  // redraw its preview with the default ticket.
  ChangeTab(tabIndex);
}

void MechaPartsUpgradePanel::RefreshInformation(int mechaPartsID) {
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  curMechaPartsID = mechaPartsID;
  SetMechaPartsState(curMechaID);
  SetSelectIconPos(curPartsID);
}

void MechaPartsUpgradePanel::SetMechaPartsState(int mechaID) {
  if (!mechaPartsItemContainer) return;
  const PlayerData& data = PlayerData::Instance();
  // Slots count from 0 and parts from 1, hence the i + 1 below; children past the fifth are
  // ignored.
  for (int i = 0; i < mechaPartsItemContainer->ChildCount() && i < 5; ++i) {
    Node* slot = mechaPartsItemContainer->Child(i);
    const bool owned = data.GetMechaPartsGrade(mechaID, i + 1, GradeType::StarGrade) > 0;
    if (Node* icon = slot->Find("MechaPartsIcon")) icon->SetActive(owned);
    if (Node* icon = slot->Find("UnEquipIcon")) icon->SetActive(!owned);
    if (auto* item = slot->GetComponent<MechaPartsItem>()) item->Init(mecha_rules::PartId(curMechaID, i + 1), owned);
  }
}

void MechaPartsUpgradePanel::SetSelectIconPos(int partsID) {
  if (!selectIcon || !mechaPartsItemContainer || partsID < 1 || partsID > mechaPartsItemContainer->ChildCount()) return;
  // The marker becomes a child of the slot, so the zero position below is the slot's own origin.
  // Part 3 goes to child 2.
  selectIcon->SetParent(mechaPartsItemContainer->Child(partsID - 1), false);
  selectIcon->SetLocalPosition(Vec3(0));
  selectIcon->SetActive(true);
}

void MechaPartsUpgradePanel::SetCurMechaPartsUpgradePanelType(MechaPartsUpgradePanelType type) {
  if (type == curMechaPartsUpgradePanelType) return;
  if (auto it = tabDict.find(curMechaPartsUpgradePanelType); it != tabDict.end()) it->second->SetTabState(false);
  curMechaPartsUpgradePanelType = type;
  if (auto it = tabDict.find(curMechaPartsUpgradePanelType); it != tabDict.end()) it->second->SetTabState(true);
}

void MechaPartsUpgradePanel::ChangeTab(int index) {
  BasePanel::ChangeTab(index);
  // Keeps the cast below within the two enum values; another index leaves the current tab as it
  // is.
  if (index < 0 || index > 1) return;
  tabIndex = index;
  SetCurMechaPartsUpgradePanelType(static_cast<MechaPartsUpgradePanelType>(index));
  const bool levelTab = curMechaPartsUpgradePanelType == MechaPartsUpgradePanelType::Upgrade;
  if (mechaPartsUpgradePage) {
    mechaPartsUpgradePage->node()->SetActive(levelTab);
    if (levelTab) mechaPartsUpgradePage->Show();
  }
  if (mechaPartsImprovementPage) {
    mechaPartsImprovementPage->node()->SetActive(!levelTab);
    if (!levelTab) mechaPartsImprovementPage->Show();
  }
}

void MechaPartsUpgradePanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
