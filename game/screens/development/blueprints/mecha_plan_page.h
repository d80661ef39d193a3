#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/ids.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Pool;

/// One kind of blueprint the player holds, on the inventory's blueprint page.
class MechaPlanItem final : public BaseItem {
 public:
  struct MechaPlanItemParam {
    int mechaPlanPropId = 0;
    int mechaPlanCount = 0;
    QualityType mechaPlanQuality = QualityType::Common;
  };

  Ref<Sprite> mechaPlanIcon, qualityIcon;
  Ref<Text> mechaPlanCountText;
  MechaPlanItemParam mechaPlanItemParam;
  /// Set once the pooled cell's sorting orders sit above the inventory's frame.
  bool sortedWithPanel = false;

  void Init(int mechaPlanPropId, int count);
  /// Selects the cell; in sell mode it opens the sell dialog for its blueprint instead.
  void OnItemClick() override;

  REFLECT(MechaPlanItem, BaseItem, FIELDS(mechaPlanIcon, qualityIcon, mechaPlanCountText), METHODS(OnItemClick));
};

/// The inventory's blueprint page: a cell per part blueprint held, then the all-purpose blueprint; one kind at a
/// time can be sold.
class MechaPlanPage final : public PanelBoxBase {
 public:
  NESTED_ENUM(MechaPlanSellType, Sell = 0, NotSell = 1);
  static inline Ref<MechaPlanPage> Instance;

  Ref<Node> itemContainer;
  Ref<ScrollArea> uiScrollableArea;
  /// Says that there is nothing, while there are no cells.
  Ref<Node> emptyTip;
  std::vector<Ref<MechaPlanItem>> mechaPlanItemList;
  MechaPlanSellType sellType = MechaPlanSellType::NotSell;

  void Init() override;
  void RefreshKnapsack();
  /// Selects the first cell, whatever the mode; only a tap opens the sell dialog.
  void SelectFirstItem();
  void OnSellButtonClick();
  void PropCountChangeEvent() { RefreshKnapsack(); }

 private:
  Ref<Pool> uiItemPool;
  bool subscribed = false;

  REFLECT(MechaPlanPage, PanelBoxBase, FIELDS(itemContainer, uiScrollableArea, emptyTip), METHODS(OnSellButtonClick));
};

/// One kind of treasure box the player holds.
class TreasureBoxItem final : public BaseItem {
 public:
  struct TreasureBoxItemParam {
    int treasureBoxId = 0;
    int treasureBoxCount = 0;
    QualityType treasureBoxQuality = QualityType::Common;
  };

  Ref<Sprite> treasureBoxIcon, qualityIcon;
  Ref<Text> treasureBoxCountText, qualityText;
  PropType propType = PropType::TreasureBox;
  TreasureBoxItemParam treasureBoxItemParam;
  bool sortedWithPanel = false;

  void Init(int propID, int count);
  void OnItemClick() override;

  REFLECT(TreasureBoxItem, BaseItem, FIELDS(treasureBoxIcon, qualityIcon, treasureBoxCountText, qualityText),
          METHODS(OnItemClick));
};

/// The inventory's treasure-box page: a cell per kind of box held. Boxes are not sold here.
class TreasureBoxPage final : public PanelBoxBase {
 public:
  NESTED_ENUM(TreasureBoxSellType, Sell = 0, NotSell = 1);
  static inline Ref<TreasureBoxPage> Instance;

  Ref<Node> itemContainer;
  Ref<ScrollArea> ScrollableArea;
  Ref<Node> emptyTip;
  std::vector<TreasureBoxItem::TreasureBoxItemParam> treasureBoxItemList;
  TreasureBoxSellType sellType = TreasureBoxSellType::NotSell;

  void Init() override;
  void RefreshKnapsack();
  void PropCountChangeEvent() { RefreshKnapsack(); }
  void OnManageButtonClick();
  void OnSellButtonClick();

 private:
  Ref<Pool> uiItemPool;

  REFLECT(TreasureBoxPage, PanelBoxBase, FIELDS(itemContainer, ScrollableArea, emptyTip),
          METHODS(OnManageButtonClick, OnSellButtonClick));
};

}  // namespace zenth
