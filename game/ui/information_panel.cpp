/*
 * Drives the menu's top bar: it shows the player's currencies, VIP level, stamina, name, icon and
 * account level, and turns button presses into panel changes. Init subscribes to the profile's
 * change events, which update single values between showings, while Present rewrites the whole bar
 * each time it is shown. Update keeps the stamina countdown running. The button handlers do
 * nothing without the menu's manager.
 */
#include "game/ui/information_panel.h"
#include "game/screens/shop/recharge/recharge_panel.h"

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/public_scene_obj.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

/// How full the exp bar is: the exp against the next level's threshold.
float ExpShare(int exp, int threshold) {
  // A threshold of zero or less gives a full bar instead of a division by zero. Exp 30 of 120
  // fills 0.25, and 150 of 120 is clamped to 1.
  return threshold <= 0 ? 1.f : std::clamp(float(exp) / float(threshold), 0.f, 1.f);
}

}  // namespace

void InformationPanel::Init() {
  BasePanel::Init();
  Instance = this;
  PlayerData& profile = PlayerData::Instance();
  profile.CoinChangeEvent.Add(this, &InformationPanel::CoinChangeEvent);
  profile.JewelChangeEvent.Add(this, &InformationPanel::JewelChangeEvent);
  profile.VitalityChangeEvent.Add(this, &InformationPanel::VitalityChangeEvent);
  profile.RechargeMoneyEvent.Add(this, &InformationPanel::OnRechargeMoneyChage);
  // The resting place is recorded before any slide has moved the node. Read during a slide, it
  // would be a point on the way, and later slides would end there.
  if (InformationTrans) InformationTransPos = InformationTrans->LocalPosition();
}

void InformationPanel::Show() { Present(true); }

// The active state must be read before Present runs: the base's Show switches the node on, so a
// check after it would always find the bar active and never slide it.
void InformationPanel::ShowAgain() {
  // A bar that hid itself over an earlier screen arrives again.
  Present(!node()->activeSelf());
}

void InformationPanel::Present(bool slide) {
  BasePanel::Show();
  // The layout depends on the manager's current panel type, which must already name the arriving
  // screen at this point.
  const bool home = UIManager::Instance && UIManager::Instance->curUIPanelType == PanelType::HomePanel;
  const PlayerData& profile = PlayerData::Instance();
  if (jewelValueText) jewelValueText->SetText(std::to_string(profile.Jewel()));
  if (coinValueText) coinValueText->SetText(std::to_string(profile.Coin()));
  if (vipLevelText) vipLevelText->SetText(std::to_string(profile.vipLevel()));
  if (vitalityText) {
    vitalityText->SetText(fmt::format("{}/{}", profile.Vitality(), DataManager::Instance().GetMaxVitality()));
  }
  if (nickNameText) nickNameText->SetText(NickName());
  ShowPlayerLevel();
  // Forgetting the last shown second makes the next call write the countdown text even if the
  // second has not changed.
  shownSeconds = -1;
  ShowVitalityTime();
  if (vipTrans) vipTrans->SetLocalPosition(home ? Vec3(-429, 507, 0) : Vec3(-567, 507, 0));
  // The base's Show has just switched the node on; here the manager can take the bar away again
  // for this screen. Without a manager it stays visible.
  node()->SetActive(!UIManager::Instance || UIManager::Instance->GetInfoPanelState());
  if (homeBtn) homeBtn->SetActive(!home);
  if (btnSetting) btnSetting->SetActive(home);
  SetPlayerIcon();
  if (nickNameText) nickNameText->SetText(NickName());
  // The shared slide of the screens' parts, so that the bar arrives with the screen's own top.
  if (slide) Util::MoveFromAnimation(InformationTrans.get(), kTopHidePos, InformationTransPos);
  const bool pay = !BuildSetting::Instance().HideAllPayAndGift;
  // These three buttons follow the build's payment switch at each showing.
  for (const Ref<Node>* button : {&lvBtn, &buyJewelBtn, &buyIconBtn}) {
    if (*button) (*button)->SetActive(pay);
  }
}

void InformationPanel::Update() { ShowVitalityTime(); }

void InformationPanel::ShowPlayerLevel() {
  const PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  if (playerLevelText) playerLevelText->SetText(fmt::format("Lv.{}", info.playerLevel));
  if (playerExpFill)
    playerExpFill->fillAmount = ExpShare(info.playerExp, DataManager::GetPlayerExpByLevel(info.playerLevel));
}

void InformationPanel::ShowVitalityTime() {
  if (!vitalityTime) return;
  // The scene object is part of the condition because its timer is read further down, past the
  // early return.
  const bool recovering =
      PublicSceneObj::Instance && PlayerData::Instance().Vitality() < DataManager::Instance().GetMaxVitality();
  // This runs every frame, so the node is switched only when the state really changes.
  if (vitalityTime->activeSelf() != recovering) vitalityTime->SetActive(recovering);
  if (!recovering) return;
  // Rounding up shows 59.2 seconds as 60, and 0 appears only once the time has run out.
  const int seconds = static_cast<int>(std::ceil(PublicSceneObj::Instance->stamina.vitalityRocoverTime));
  // The text is rewritten only when the whole second changes, not on each frame.
  if (seconds == shownSeconds || !vitalityTimeText) return;
  shownSeconds = seconds;
  vitalityTimeText->SetText(Util::SecondsToMinutes(seconds));
}

void InformationPanel::SetPlayerIcon() {
  if (!playerIcon) return;
  const int iconId = PlayerData::Instance().playerInfo().playerIconId;
  // Id 0 means that no icon is set, and a fixed sprite stands in without a table lookup.
  playerIcon->SetSprite(iconId != 0 ? PlayerIconData::Instance().GetUIIconName(iconId) : "tishiyuan");
  if (auto* grey = playerIcon->node()->GetComponent<ChangeToGrayMaterial>()) grey->SetGray(true);
}

// The count starts from the number on the label, not from the profile: a label at 100 and a value
// of 250 run from 100 to 250. If another count is still under way, the new one picks up from the
// figure then visible. Text that is not a number counts as 0.
void InformationPanel::CountTo(Text* text, int value) {
  if (!text) return;
  const int from = ParseNumber<int>(text->content()).value_or(0);
  Tween::Value(text, from, value, 1, [text](int shown) { text->SetText(std::to_string(shown)); });
}

void InformationPanel::CoinChangeEvent(int value) { CountTo(coinValueText.get(), value); }

void InformationPanel::JewelChangeEvent(int value) { CountTo(jewelValueText.get(), value); }

void InformationPanel::VitalityChangeEvent(int value) {
  if (!vitalityText) return;
  // The maximum is read once, so the part after the slash stays the same for the whole count.
  const int maximum = DataManager::Instance().GetMaxVitality();
  Text* text = vitalityText.get();
  // The profile has stored the new value already, so the count starts where it ends.
  Tween::Value(text, PlayerData::Instance().Vitality(), value, 1,
               [text, maximum](int shown) { text->SetText(fmt::format("{}/{}", shown, maximum)); });
}

// The amount is ignored and the level read from the profile, which must therefore be up to date
// before it raises the event.
void InformationPanel::OnRechargeMoneyChage(float) {
  if (vipLevelText) vipLevelText->SetText(std::to_string(PlayerData::Instance().vipLevel()));
}

std::string InformationPanel::NickName() {
  // Until the player has chosen one, the bar names the rank.
  const std::string& name = PlayerData::Instance().playerInfo().nickName;
  return name.empty() ? "指挥官" : name;
}

// The back button and the player block exclude each other: home shows the block, other screens the
// button.
void InformationPanel::ChangeIcon(bool isHomePanel) {
  if (backButton) backButton->SetActive(!isHomePanel);
  if (playerInformation) playerInformation->SetActive(isHomePanel);
}

void InformationPanel::ChangeLayer(int panelLayerType) { node()->SetLayerDeep(panelLayerType); }

void InformationPanel::OnBackButtonClick() {
  if (!UIManager::Instance) return;
  UIManager::Instance->HidePanel();
  // The check comes second so that it sees the stack as the closing left it.
  UIManager::Instance->CheckStack();
}

void InformationPanel::OnHomeButtonClick() {
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
}

void InformationPanel::OnSettingButtonClick() {
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::SettingPanel, PanelPopUpState::PopUp);
}

void InformationPanel::VipOnClick() {
  // A press while the VIP panel is current neither opens it a second time nor sends another event.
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
  // With the recharge panel already current the press does nothing, and its tab stays as it is.
  if (!UIManager::Instance || UIManager::Instance->curUIPanelType == PanelType::ReChargePanel) return;
  if (ReChargePanel::Instance) ReChargePanel::Instance->SetCurBoxType(ReChargeBoxType::Jewel);
  UIManager::Instance->ShowPanel(PanelType::ReChargePanel, PanelPopUpState::Tip);
}

void InformationPanel::OnAddCoinButtonClick() {
  if (!UIManager::Instance || UIManager::Instance->curUIPanelType == PanelType::ReChargePanel) return;
  // The tab has to be chosen before ShowPanel, so that the panel opens on coins and not on the tab
  // used last.
  if (ReChargePanel::Instance) ReChargePanel::Instance->SetCurBoxType(ReChargeBoxType::Coin);
  UIManager::Instance->ShowPanel(PanelType::ReChargePanel, PanelPopUpState::Tip);
}

void InformationPanel::OnPlayerIconClick() {
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::SelectPlayerIconPanel, PanelPopUpState::PopUp);
}

}  // namespace zenth
