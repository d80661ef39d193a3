#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/profile.h"
#include "game/ui/base_panel.h"

namespace zenth {

class Pool;

/// A loose chip that the feed screen may give to its target; a tap ticks or unticks it.
class ChipUpgradeItem final : public Component {
 public:
  int index = 0;
  Ref<Sprite> iconSprite, selSprite, qualityBarSprite;
  bool isSelect = false;
  Ref<Text> levelText;
  std::shared_ptr<ChipItemDataParam> chipItemData;
  bool sortedWithPanel = false;

  void Init(std::shared_ptr<ChipItemDataParam> itemData, int index);
  void SetSelect(bool select);
  void OnClick();

  REFLECT(ChipUpgradeItem, Component, FIELDS(index, iconSprite, selSprite, qualityBarSprite, isSelect, levelText),
          METHODS(OnClick));
};

/// The feed screen: one chip (the target) with its exp bar above, the loose unlocked chips below; the ticked ones
/// are eaten and their exp goes to the target.
class ChipUpgradePanel final : public BasePanel {
 public:
  static inline Ref<ChipUpgradePanel> Instance;

  Ref<Text> nameText, qualityText, attriText, valueText, levelText;
  Ref<Sprite> curChipIcon, qualitySprite;
  Ref<Text> selNameText, selQualityText, selAttriText, selValueText;
  Ref<ScrollArea> uiScrollArea;
  Ref<Node> packageContainer;
  /// The fill of the target's exp bar.
  Ref<Sprite> progress;
  Ref<Text> progressText;
  Vec3 firstChipItemPos{0};

  std::vector<Ref<ChipUpgradeItem>> itemList;
  Ref<ChipUpgradeItem> selectItem;
  std::shared_ptr<ChipItemDataParam> curChipItemData;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnDestroy() override;

  void SetData(std::shared_ptr<ChipItemDataParam> itemData);
  void RefreshPackageItem();
  void RefreshProgress();
  void SetItemSelect(int index);
  void SetCurChipItemInfo();

  void OnOneButtonSelectClick();
  void OnChipUpgradeButtonClick();
  void OnCloseButtonClick();

 private:
  void ShowTip();

  Ref<Pool> uiItemPool;

  REFLECT(ChipUpgradePanel, BasePanel,
          FIELDS(nameText, qualityText, attriText, valueText, levelText, curChipIcon, qualitySprite, selNameText,
                 selQualityText, selAttriText, selValueText, uiScrollArea, packageContainer, progress, progressText,
                 firstChipItemPos),
          METHODS(OnOneButtonSelectClick, OnChipUpgradeButtonClick, OnCloseButtonClick));
};

}  // namespace zenth
