#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/action.h"
#include "game/data/profile.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/ui/base_panel.h"

namespace zenth {

class Grid;

/// One cell of a reward list: icon, count and name of a prop; hidden without one.
class AwardCellItem : public Component {
 public:
  Ref<Sprite> iconSprite;
  Ref<Text> countText, propName;
  std::optional<PropItemParam> itemData;

  void InitData(std::optional<PropItemParam> item);

  REFLECT(AwardCellItem, Component, FIELDS(iconSprite, countText, propName));
};

class SummonAwardPanelItem final : public AwardCellItem {
  REFLECT(SummonAwardPanelItem, AwardCellItem);
};

/// Fills the reward panel and opens it through the running scene's manager, as `menuState` in the menu and as
/// `battleState` in a battle.
void ShowRewards(std::vector<PropItemParam> items, PanelPopUpState menuState,
                 PanelPopUpState battleState = PanelPopUpState::Tip);

class AwardPanelItem final : public AwardCellItem {
  REFLECT(AwardPanelItem, AwardCellItem);
};

/// Shows what was just received, in both scenes. The caller grants first, then fills it and opens it; it may add a
/// continue callback and an offer to draw once more for an advert, which the player may decline.
class SummonAwardPanel final : public BasePanel {
 public:
  static inline Ref<SummonAwardPanel> Instance;

  Ref<Node> awardContainer, titleTrans, screenContinue, adPart;
  Ref<Text> adTimesText;
  std::optional<std::vector<PropItemParam>> dataList;
  int adTimes = 0;

  void Init() override;
  void Show() override;
  void Hide() override;
  void SetData(std::vector<PropItemParam> list) { dataList = std::move(list); }
  void SetContinueCallBack(Action callback) { continueCallBack = std::move(callback); }
  void SetAdCallBack(Action callback, int times) {
    adSuccessCallBack = std::move(callback);
    adTimes = times;
  }
  void ContinueOnClick();
  void AdDoubleAwardOnClick();
  void AdSuccess(bool success);

 private:
  void ShowData();
  void SetAdInfo();

  std::vector<Ref<SummonAwardPanelItem>> itemList;
  Action continueCallBack, adSuccessCallBack;

  REFLECT(SummonAwardPanel, BasePanel, FIELDS(awardContainer, titleTrans, screenContinue, adPart, adTimesText),
          METHODS(ContinueOnClick, AdDoubleAwardOnClick));
};

/// Names the missing currency and leads to where more is got.
class NotEnoughMoneyPanel final : public BasePanel {
 public:
  static inline Ref<NotEnoughMoneyPanel> Instance;

  Ref<Text> tipText, btnText;
  Ref<Node> buyBtn;
  ReChargeBoxType rechargeType = ReChargeBoxType::Jewel;

  void Init() override;
  void SetData(ReChargeBoxType type);
  void SetTipText(std::string text);
  void OnBuyButtonClick();
  void OnCloseButtonClick();

 private:
  REFLECT(NotEnoughMoneyPanel, BasePanel, FIELDS(tipText, btnText, buyBtn),
          METHODS(OnBuyButtonClick, OnCloseButtonClick));
};

/// The treasure box after a win: a tap opens it and leads to the level's awards.
class OpenTreasureBoxPanel final : public BasePanel {
 public:
  Ref<Node> psObj, ClickBoxCollider, box;

  void Init() override;
  void Show() override;
  void OnContinueClick();
  void ShowAward();

 private:
  REFLECT(OpenTreasureBoxPanel, BasePanel, FIELDS(psObj, ClickBoxCollider, box), METHODS(OnContinueClick, ShowAward));
};

/// Rolls and grants the level's awards each time it shows, with the blueprint drop; may offer the double award for
/// an advert, which the player may decline.
class AwardPanel final : public BasePanel {
 public:
  static inline Ref<AwardPanel> Instance;

  Ref<Node> awardContainer, titleTrans, screenContinue, adPart;
  Ref<Text> adTimes;
  std::optional<PropItemParam> planItem;
  LevelType levelType = LevelType::Story;
  bool isAdDoubleAward = false;

  void Init() override;
  void Show() override;
  void InitLevelAward();
  int DealAdTimes(int reduce);
  void SendEvent(int propId, int propCount);
  void ContinueOnClick();
  void AdDoubleAwardOnClick();
  void AdSuccess(bool success);

 private:
  std::vector<Ref<AwardPanelItem>> itemList;

  REFLECT(AwardPanel, BasePanel, FIELDS(awardContainer, titleTrans, screenContinue, adPart, adTimes),
          METHODS(ContinueOnClick, AdDoubleAwardOnClick));
};

/// The blueprint that dropped, with the drops left today.
class MechaPlanAwardPanel final : public BasePanel {
 public:
  static inline Ref<MechaPlanAwardPanel> Instance;

  Ref<Text> planNameText, leftTimesText, descTxt;
  Ref<Sprite> planIcon;
  Ref<Node> planProgress, titleTrans;
  int planId = 0;

  void Init() override;
  void Show() override;
  void SetData(int id);
  void ContinueOnClick();
  void UpgradeOnClick();

 private:
  REFLECT(MechaPlanAwardPanel, BasePanel,
          FIELDS(planNameText, leftTimesText, descTxt, planIcon, planProgress, titleTrans),
          METHODS(ContinueOnClick, UpgradeOnClick));
};

/// The end of the level's award chain: back to the menu, at the level's selection screen.
void ReturnToLevelMenu();

}  // namespace zenth
