#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/profile.h"
#include "game/screens/development/chips/chip_rules.h"
#include "game/ui/base_panel.h"

namespace zenth {

class Pool;

/// A chip of the chip screen, in its package or in the current mecha's row. It holds the profile's own record, so
/// what it writes is the chip's state everywhere.
class ChipEquipItem final : public BaseItem {
 public:
  Ref<Sprite> iconSprite, qualityBarSprite;
  Ref<Node> lockGO, selectGO;
  Ref<Text> levelText;
  int index = 0;
  bool isSelect = false;
  /// Which of the screen's lists holds the cell: a quick equip changes the record's mecha before the lists follow.
  bool inEquipedList = false;
  bool sortedWithPanel = false;
  std::shared_ptr<ChipItemDataParam> chipItemData;

  void Init(std::shared_ptr<ChipItemDataParam> itemData, int index);
  void SetLock(bool isLock);
  void SetSelect(bool select);
  void OnItemClick() override;

  REFLECT(ChipEquipItem, BaseItem, FIELDS(iconSprite, qualityBarSprite, lockGO, selectGO, levelText, index, isSelect));
};

/// One stage of the chip exploration strip.
class ChipExploreItem final : public Component {
 public:
  Ref<Text> titleTxt, descTxt, costCoinTxt;
  Ref<Sprite> bgSprite, costIcon, selectSprite;
  int id = 0;

  void Init(int itemId);
  void SetSelect(bool isSelect);

  REFLECT(ChipExploreItem, Component, FIELDS(titleTxt, descTxt, costCoinTxt, bgSprite, costIcon, selectSprite, id));
};

/// The chips of the current mecha: the loose ones and the worn row, the selected chip's information, equip and lock,
/// the one-key upgrade and combine, the hand-off to the feed screen, and the exploration strip that makes new chips.
class EquipChipPanel final : public BasePanel {
 public:
  static inline Ref<EquipChipPanel> Instance;

  Ref<Node> leftContent, rightContent;
  Ref<Node> chipItemPackageContainer, equipChipItemContainer;
  Ref<ScrollArea> itemPackageUiScollArea;
  Ref<Text> chipNameText, chipDescText, chipPropValueText, chipIsLockText, equipText;
  /// The chosen chip's picture, and the hint shown while none is chosen.
  Ref<Sprite> chipInfoIcon;
  Ref<Text> chipEmptyHint;
  /// Says that the package is empty.
  Ref<Node> packageEmptyTip;
  Ref<Node> exploreItemContainer;
  Ref<Text> exploreCoinText, exploreJewelText;
  Ref<Node> coinTipGo, selectItemEffectTran;
  /// Where the first cell of each list sits; the grids lay the others out from it.
  Vec3 firstChipItemPos{-313, 32, 0}, firstEquipedChipItemPos{14, -19, 0};

  std::vector<Ref<ChipEquipItem>> packageChipItemList, equipedChipItemList;
  Ref<ChipEquipItem> selectChipEquipItem;
  /// Set while a delayed refresh is pending: the chip buttons wait for it.
  bool isGoingToRefreshChipItem = false;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnDestroy() override;

  void RefreshChipItem();
  void RefreshEquipedChipItem();
  void SetItemSelect(int index, bool isEquip);
  void SetCurChipItemInfo();
  void DelayRefresh();

  void OnLockButtonClick();
  void OnEquipChipButtonClick();
  void OnOneButtonUpgradeButtonClick();
  void OnOneButtonCombineButtonClick();
  void OnUpgradeButtonClick();
  void OnCloseButtonClick();

  // ---- The exploration strip.
  void InitExploreItem();
  void OnCoinExploreButtonClick();
  void OnJewelExploreButtonClick();
  /// The next stage, drawn by the stages' weights.
  int RandomNextExploreItem();
  /// The chip red dot; `mechaId` 0 is the current mecha. Reads nothing of the panel.
  bool CanExplore(int mechaId) const;

 private:
  void RefreshExplore();
  /// The profile's stage, put back to the first when the table has no such row.
  int CurrentStage();
  int GenerateChipByExpId(int exploreId);
  void CheckNewChipEquip(const std::shared_ptr<ChipItemDataParam>& chip);
  void MakeChip(int stage);
  /// The selected cell, unless its chip left the profile; then the lists are rebuilt and there is none.
  ChipEquipItem* LiveSelection();
  void RebuildList(std::vector<Ref<ChipEquipItem>>& list, const chip_rules::Chips& chips, Node* container, Vec3 first,
                   bool equiped);
  ChipExploreItem* ExploreCell(int stage) const;
  void ShowTip(std::string_view text);
  void QuickEquipLater();

  Ref<Pool> uiItemPool;
  Vec3 leftShown{0}, rightShown{0};

  REFLECT(EquipChipPanel, BasePanel,
          FIELDS(leftContent, rightContent, chipItemPackageContainer, equipChipItemContainer, itemPackageUiScollArea,
                 chipNameText, chipDescText, chipPropValueText, chipIsLockText, equipText, chipInfoIcon, chipEmptyHint,
                 packageEmptyTip, exploreItemContainer, exploreCoinText, exploreJewelText, coinTipGo,
                 selectItemEffectTran, firstChipItemPos, firstEquipedChipItemPos),
          METHODS(OnLockButtonClick, OnEquipChipButtonClick, OnOneButtonUpgradeButtonClick,
                  OnOneButtonCombineButtonClick, OnUpgradeButtonClick, OnCloseButtonClick, OnCoinExploreButtonClick,
                  OnJewelExploreButtonClick, DelayRefresh, RefreshExplore));
};

}  // namespace zenth
