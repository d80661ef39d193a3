#include "game/ui/information_panel.h"

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {

void InformationPanel::Init() {
  BasePanel::Init();
  Instance = this;
  // TODO(data): subscribe `CoinChangeEvent`, `JewelChangeEvent`, `VitalityChangeEvent` and `OnRechargeMoneyChage`
  // to the profile's change callbacks of the same names.
  if (InformationTrans) InformationTransPos = InformationTrans->LocalPosition();
}

void InformationPanel::Show() {
  BasePanel::Show();
  const bool home = UIManager::Instance && UIManager::Instance->curUIPanelType == PanelType::HomePanel;
  // TODO(data): jewels, coins, VIP level, "{0}/{1}" stamina of its maximum and the nickname of the profile.
  if (vipTrans) vipTrans->SetLocalPosition(home ? Vec3(-429, 507, 0) : Vec3(-567, 507, 0));
  node()->SetActive(!UIManager::Instance || UIManager::Instance->GetInfoPanelState());
  if (homeBtn) homeBtn->SetActive(!home);
  if (btnSetting) btnSetting->SetActive(home);
  SetPlayerIcon();
  if (InformationTrans) {
    InformationTrans->SetLocalPosition(kTopHidePos);
    Tween::LocalMove(InformationTrans.get(), InformationTransPos, 0.3f).SetEase(Ease::OutCubic);
  }
  const bool pay = !BuildSetting::Instance().HideAllPayAndGift;
  for (const Ref<Node>* button : {&lvBtn, &buyJewelBtn, &buyIconBtn}) {
    if (*button) (*button)->SetActive(pay);
  }
}

void InformationPanel::SetPlayerIcon() {
  if (!playerIcon) return;
  // TODO(data): `PlayerIconData.GetUIIconName(playerIconId)` for a chosen icon.
  playerIcon->SetSprite("tishiyuan");
  if (auto* grey = playerIcon->node()->GetComponent<ChangeToGrayMaterial>()) grey->SetGray(true);
}

void InformationPanel::CountTo(Text* text, int value) {
  if (!text) return;
  const int from = ParseNumber<int>(text->content()).value_or(0);
  Tween::Value(text, from, value, 1, [text](int shown) { text->SetText(std::to_string(shown)); });
}

void InformationPanel::CoinChangeEvent(int value) { CountTo(coinValueText.get(), value); }

void InformationPanel::JewelChangeEvent(int value) { CountTo(jewelValueText.get(), value); }

void InformationPanel::VitalityChangeEvent(int value) {
  if (!vitalityText) return;
  // TODO(data): count from `PlayerData.Vitality` against `DataManager.GetMaxVitality()`; the profile has stored
  // the value already, so the label shows it at once.
  vitalityText->SetText(fmt::format("{}/{}", value, 150));
}

void InformationPanel::OnRechargeMoneyChage(float) {
  // TODO(data): rewrite `vipLevelText` with the profile's VIP level.
}

void InformationPanel::ChangeIcon(bool isHomePanel) {
  if (backButton) backButton->SetActive(!isHomePanel);
  if (playerInformation) playerInformation->SetActive(isHomePanel);
}

void InformationPanel::ChangeLayer(int panelLayerType) { node()->SetLayerDeep(panelLayerType); }

void InformationPanel::OnBackButtonClick() {
  if (!UIManager::Instance) return;
  UIManager::Instance->HidePanel();
  UIManager::Instance->CheckStack();
}

void InformationPanel::OnHomeButtonClick() {
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
}

void InformationPanel::OnSettingButtonClick() {
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::SettingPanel, PanelPopUpState::PopUp);
}

void InformationPanel::VipOnClick() {
  if (!UIManager::Instance || UIManager::Instance->curUIPanelType == PanelType::VipPanel) return;
  UIManager::Instance->ShowPanel(PanelType::VipPanel, PanelPopUpState::PopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Vip, {});
}

void InformationPanel::OnAddFuelButtonClick() {
  if (!UIManager::Instance) return;
  UIManager::Instance->ShowPanel(PanelType::VitalityRecoverPanel, PanelPopUpState::PopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Vitality, {});
}

void InformationPanel::OnAddJewelButtonClick() {
  if (!UIManager::Instance || UIManager::Instance->curUIPanelType == PanelType::ReChargePanel) return;
  // TODO(shop): `ReChargePanel.Instance.curBoxType = Jewel` before it opens.
  UIManager::Instance->ShowPanel(PanelType::ReChargePanel, PanelPopUpState::Tip);
}

void InformationPanel::OnAddCoinButtonClick() {
  if (!UIManager::Instance || UIManager::Instance->curUIPanelType == PanelType::ReChargePanel) return;
  // TODO(shop): `ReChargePanel.Instance.curBoxType = Coin` before it opens.
  UIManager::Instance->ShowPanel(PanelType::ReChargePanel, PanelPopUpState::Tip);
}

void InformationPanel::OnPlayerIconClick() {
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::SelectPlayerIconPanel, PanelPopUpState::PopUp);
}

}  // namespace zenth
