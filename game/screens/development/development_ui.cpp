/*
 * Gives the development screens short calls for opening panels, showing messages and moving
 * blocks. Panels are opened through Open, which returns false if the manager or the panel is
 * absent. Tips, dialogs and shortage notices fill their panel before opening it, while a tab is
 * changed only after a successful opening.
 */
#include "game/screens/development/development_ui.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/util.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/shop_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth::dev_ui {

bool Open(PanelType type, PanelPopUpState state) {
  UIManager* manager = UIManager::Instance.get();
  if (!manager || !manager->GetPanel(type)) return false;
  manager->ShowPanel(type, state);
  return true;
}

void Close() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

PanelType Top() { return UIManager::Instance ? UIManager::Instance->curUIPanelType : PanelType::None; }

void Tip(std::string text, PanelPopUpState state) {
  if (!TipPanel::Instance) return;
  TipPanel::Instance->SetTipText(std::move(text));
  Open(PanelType::TipPanel, state);
}

void Dialog(TipsPanelParam param) {
  if (!TipPanel::Instance) return;
  TipPanel::Instance->SetData(std::move(param));
  Open(PanelType::TipPanel, PanelPopUpState::PopUp);
}

void CoinShortage() {
  if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(ReChargeBoxType::Coin);
  Open(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
}

void JewelShortage() {
  if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(ReChargeBoxType::Jewel);
  Open(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
}

void PopIn(Node* dialog) {
  if (!dialog) return;
  Tweens::Kill(dialog);
  dialog->SetLocalScale(Vec3(0.86f, 0.86f, 1));
  // The OutBack curve carries the scale slightly past 1 before it settles, which gives the pop.
  Tween::Scale(dialog, Vec3(1), 0.22f).SetEase(Ease::OutBack);
}

void OpenTab(PanelType type, PanelPopUpState state, int tab) {
  if (!Open(type, state)) return;
  // Open has just succeeded, so the manager is known to exist and can be used without another
  // test.
  if (BasePanel* panel = UIManager::Instance->GetPanel(type)) panel->ChangeTab(tab);
}

void OpenSummonShop() {
  OpenTab(PanelType::ShopPanel, PanelPopUpState::UnPopUp, ToInt(ShopPanel::ShopBoxType::Summon));
}

void Slide(Node* block, Vec3 to) {
  if (!block) return;
  Tweens::Kill(block);
  Tween::LocalMove(block, to, Util::kUIAnimTime);
}

void Slide(Node* block, Vec3 to, Ease ease) {
  if (!block) return;
  // An older move has to end first, or two tweens would write the same position, as when a panel
  // is hidden while still sliding in.
  Tweens::Kill(block);
  Tween::LocalMove(block, to, Util::kUIAnimTime).SetEase(ease);
}

}  // namespace zenth::dev_ui
