#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One stamina drink: how many of it are picked and how many are left.
class VitalityRecoverItem : public BaseItem {
 public:
  Ref<Text> selectCountText, propNameText, haveCountText;
  Ref<Sprite> propIcon;
  int propID = 0, addValue = 0;

  void Init(int id);
  void OnAddButtonClick();
  void OnReduceButtonClick();
  void UseProp();

  int SelectCount() const { return selectCount; }
  void SetSelectCount(int value);
  int HaveCount() const { return haveCount; }
  void SetHaveCount(int value);

 private:
  int selectCount = 0, haveCount = 0;

  REFLECT(VitalityRecoverItem, BaseItem, FIELDS(selectCountText, propNameText, haveCountText, propIcon),
          METHODS(OnAddButtonClick, OnReduceButtonClick));
};

/// Turns stamina drinks into stamina: each drink used spends one of the day's recoveries, and the stamina may pass
/// its maximum.
class VitalityRecoverPanel final : public BasePanel {
 public:
  static inline Ref<VitalityRecoverPanel> Instance;

  Ref<Node> itemContainer;
  std::vector<Ref<VitalityRecoverItem>> itemList;
  Ref<Text> curVitalityText, surplusRecoverTimesText;
  /// Recoveries left today after the current selection.
  int curSurplusRecoverTimes = 0;
  int curVitality = 0, maxVitality = 0;
  /// The stamina the current selection adds.
  int addVitalityValue = 0;
  Vec3 itemStartPos{-350, 139, 0};

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  void SetVitalityValue();
  void RefreshItemInfo();
  void RefreshAllInformation(int curVitality);
  void VipLevelChangeEvent(int curVipLevel);
  void UseBtnClick();
  void CloseBtnClick();
  bool CanUseRecover() const { return curSurplusRecoverTimes > 0; }

 private:
  REFLECT(VitalityRecoverPanel, BasePanel,
          FIELDS(itemContainer, curVitalityText, surplusRecoverTimesText, itemStartPos),
          METHODS(UseBtnClick, CloseBtnClick));
};

}  // namespace zenth
