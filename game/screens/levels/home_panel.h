#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The menu's main screen: the current hero over the menu's hero model, browsing and buying heroes, and the
/// buttons to every other screen with their red dots, polled each time the screen comes to the front.
class HomePanel final : public BasePanel {
 public:
  Ref<Text> characterNameText, characterGradeText, buyBtnDesc;
  /// The hero's line of description under the name.
  Ref<Text> characterDescText;
  Ref<Node> starGradeTrans;
  Ref<Node> topContent, rightContent, bottomContent, characterInfo;
  Ref<Node> buyCharacterButton, firstRechargeBtn, firRechargeTip, buyOneByOneBtn, mechaGiftBtn, adFreePropBtn,
      webActivityBtn, summerGiftBtn, activityBtn, monthCardBtn;
  Ref<Sprite> blackSprite;
  Ref<Node> xinshou_effect;
  Ref<Node> achievementTipSprite, signTipSprite, shopTip, mechaTip, characterTip, rankTip, chapterTip, mailTip,
      activityTip;
  int modelCount = 0;
  int preUnlockCharacterID = 1;
  int curCharacterID = 1;
  int curMechaSuperGiftID = 1;
  std::vector<Ref<Node>> mechaGiftSpriteList;
  Vec3 bottomContentPos{0}, topContentPos{0}, rightContentPos{0};

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnResume() override;

  void RefreshCharacterInformation(int id);
  void RefreshTipState();
  void PlayFlashImageEffect();
  void CheckAndShowOrder();

  void OnLeftCharacterButtonClick();
  void OnRightCharacterButtonClick();
  void OnBuyCharacterClick();
  void OnLevelButtonClick();
  void OnCharacterButtonClick();
  void OnMechaButtonClick();
  void OnKnapsackButtonClick();
  void OnAchievementButtonClick();
  void OnStoreButtonClick();
  void OnSignButtonClick();
  void OnActivityClick();
  void OnRankButtonClick();
  void OnMailButtonClick();
  void OnWebActivityClick();
  void OnVIPButtonClick() {}
  // The paid offers and the free props; their buttons come with the shop's screens.
  void FirstRechargeClick();
  void BuyOneByOneClick();
  void MechaGiftClick();
  void MonthCardOnClick();
  void SummerGiftOnClick();
  void OnFreePropClick();

 private:
  Routine MechaSuperGiftRefresh();
  Routine PlayXinshouEffect();
  /// Browsing to another hero: the block, the flash, the effect and the sound.
  void ChangeShownHero(int id);
  /// Opens a screen that is not part of the menu yet only when it is loaded.
  void Open(PanelType type, PanelPopUpState state);

  REFLECT(HomePanel, BasePanel,
          FIELDS(characterNameText, characterGradeText, buyBtnDesc, characterDescText, starGradeTrans, topContent,
                 rightContent, bottomContent, characterInfo, buyCharacterButton, firstRechargeBtn, firRechargeTip,
                 buyOneByOneBtn, mechaGiftBtn, adFreePropBtn, webActivityBtn, summerGiftBtn, activityBtn, monthCardBtn,
                 blackSprite, xinshou_effect, achievementTipSprite, signTipSprite, shopTip, mechaTip, characterTip,
                 rankTip, chapterTip, mailTip, activityTip, mechaGiftSpriteList),
          METHODS(CheckAndShowOrder, OnLeftCharacterButtonClick, OnRightCharacterButtonClick, OnBuyCharacterClick,
                  OnLevelButtonClick, OnCharacterButtonClick, OnMechaButtonClick, OnKnapsackButtonClick,
                  OnAchievementButtonClick, OnStoreButtonClick, OnSignButtonClick, OnActivityClick, OnRankButtonClick,
                  OnMailButtonClick, OnWebActivityClick, OnVIPButtonClick, FirstRechargeClick, BuyOneByOneClick,
                  MechaGiftClick, MonthCardOnClick, SummerGiftOnClick, OnFreePropClick));
};

}  // namespace zenth
