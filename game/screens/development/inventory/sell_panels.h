#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

class ChipItem;

/// Sells any number of one stack (a prop or a blueprint) at the item's unit price.
class SellPropPanel final : public BasePanel {
 public:
  static inline Ref<SellPropPanel> Instance;

  Ref<Sprite> propIcon;
  Ref<Text> propNameText, sellPriceText, propSelectCount;
  Ref<Node> cancelMaxButton, maxButton;
  /// The max button's places: alone, and above the cancel-max button once a count is chosen.
  Vec3 maxLowPos{320, 0, 0}, maxHighPos{320, 55, 0};
  int propID = 0;
  int propSellPrice = 0;

  int CurPropCount() const { return curPropCount; }
  void SetCurPropCount(int value) { curPropCount = value; }
  int SelectCount() const { return selectCount; }
  void SetSelectCount(int value);

  void Init() override;
  void OnDestroy() override;
  void InitData(int propID);

  void OnReduceButtonClick();
  void OnAddButtonClick();
  void OnMaxButtonClick();
  void OnCancelMaxButtonClick();
  void OnCloseButtonClick();
  void OnConfirmButtonClick();

 private:
  int curPropCount = 0, selectCount = 0;

  REFLECT(SellPropPanel, BasePanel,
          FIELDS(propIcon, propNameText, sellPriceText, propSelectCount, cancelMaxButton, maxButton, maxLowPos,
                 maxHighPos),
          METHODS(OnReduceButtonClick, OnAddButtonClick, OnMaxButtonClick, OnCancelMaxButtonClick, OnCloseButtonClick,
                  OnConfirmButtonClick));
};

/// Confirms the sale of the chips ticked on the inventory's chip page, for the sum of their prices.
class SellConfirmPanel final : public BasePanel {
 public:
  static inline Ref<SellConfirmPanel> Instance;

  Ref<Text> sellPriceText, sellCountText;
  std::vector<Ref<ChipItem>> sellItemList;
  int totalSellPrice = 0;

  void Init() override;
  void OnDestroy() override;
  void InitData(std::vector<Ref<ChipItem>> itemList, int totalSellPrice);
  void OnCloseClick();
  void OnConfirmClick();

  REFLECT(SellConfirmPanel, BasePanel, FIELDS(sellPriceText, sellCountText), METHODS(OnCloseClick, OnConfirmClick));
};

}  // namespace zenth
