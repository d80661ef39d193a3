#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The top bar of the menu screens: currencies, VIP, stamina, the player block and the back, home and settings
/// buttons. It never sits on the stack; the menu manager shows it and moves it to each full screen's layer.
class InformationPanel final : public BasePanel {
 public:
  static inline Ref<InformationPanel> Instance;
  /// Where the bar slides in from.
  static constexpr Vec3 kTopHidePos{0, 300, 0};

  Ref<Node> backButton, homeBtn, btnSetting, playerInformation, vipTrans, InformationTrans;
  Ref<Node> lvBtn, buyJewelBtn, buyIconBtn;
  Ref<Sprite> playerIcon;
  Ref<Text> jewelValueText, coinValueText, vipLevelText, vitalityText, nickNameText, fuleValueText;
  /// The account level and the share of its exp, under the nickname.
  Ref<Text> playerLevelText;
  Ref<Sprite> playerExpFill;
  /// The countdown to the next stamina point, shown while stamina is below its maximum.
  Ref<Node> vitalityTime;
  Ref<Text> vitalityTimeText;
  Vec3 InformationTransPos{0};

  void Init() override;
  /// Refreshes the bar and slides it in with the screen that arrives.
  void Show() override;
  /// Refreshes the bar over the screen it already stands on, when something that sat above that screen closes: the
  /// bar did not leave, so it does not slide in again.
  void ShowAgain();
  void Update() override;

  void ChangeIcon(bool isHomePanel);
  /// The engine layer of the bar and everything on it.
  void ChangeLayer(int panelLayerType);
  void SetPlayerIcon();

  void CoinChangeEvent(int value);
  void JewelChangeEvent(int value);
  void VitalityChangeEvent(int value);
  void OnRechargeMoneyChage(float money);

  void OnBackButtonClick();
  void OnHomeButtonClick();
  void OnSettingButtonClick();
  void VipOnClick();
  void OnAddFuelButtonClick();
  void OnAddJewelButtonClick();
  void OnAddCoinButtonClick();
  void OnPlayerIconClick();

 private:
  void Present(bool slide);
  void CountTo(Text* text, int value);
  void ShowPlayerLevel();
  void ShowVitalityTime();

  int shownSeconds = -1;
  static std::string NickName();

  REFLECT(InformationPanel, BasePanel,
          FIELDS(backButton, homeBtn, btnSetting, playerInformation, vipTrans, InformationTrans, lvBtn, buyJewelBtn,
                 buyIconBtn, playerIcon, jewelValueText, coinValueText, vipLevelText, vitalityText, nickNameText,
                 fuleValueText, playerLevelText, playerExpFill, vitalityTime, vitalityTimeText),
          METHODS(OnBackButtonClick, OnHomeButtonClick, OnSettingButtonClick, VipOnClick, OnAddFuelButtonClick,
                  OnAddJewelButtonClick, OnAddCoinButtonClick, OnPlayerIconClick));
};

}  // namespace zenth
