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

  std::vector<Ref<AwardCellItem>> itemList;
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

/// Fills the cells in order and lays the filled ones out: one centred row below six, else rows of five, popping
/// in one after another. The empty ones leave the container, so that its grid places only the filled ones.
void LayOutAwardCells(Node* container, const std::vector<Ref<AwardCellItem>>& cells,
                      const std::vector<PropItemParam>& items);

}  // namespace zenth
