#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/core/singleton.h"
#include "game/data/ids.h"
#include "game/data/profile.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class MechaPlanPage;
class Pool;
class TreasureBoxPage;

/// A stack of one item on the inventory's prop page.
class PropItem final : public BaseItem {
 public:
  struct KnapPropItemParam {
    int propId = 0;
    int propCount = 0;
    QualityType propQuality = QualityType::Common;
  };

  Ref<Sprite> propIcon, qualityIcon;
  Ref<Text> propCountText;
  KnapPropItemParam propItemParam;
  bool sortedWithPanel = false;

  void Init(int id, int count);
  void OnItemClick() override;

  REFLECT(PropItem, BaseItem, FIELDS(propIcon, qualityIcon, propCountText), METHODS(OnItemClick));
};

/// The inventory's prop page: summon tickets, exp cores, materials, tickets and recover items that are held.
class PropPage final : public PanelBoxBase {
 public:
  static inline Ref<PropPage> Instance;

  Ref<Node> itemContainer;
  Ref<ScrollArea> propScrollableArea;
  /// Says that nothing is held, on an empty page.
  Ref<Node> emptyTip;
  std::vector<Ref<PropItem>> propItemList;

  void Init() override;
  void RefreshKnapsack();
  void SelectFirstItem();
  void OnSellButtonClick();
  void OnDestroy() override;

 private:
  Ref<Pool> uiItemPool;

  REFLECT(PropPage, PanelBoxBase, FIELDS(itemContainer, propScrollableArea, emptyTip), METHODS(OnSellButtonClick));
};

/// A loose chip on the inventory's chip page; in sell mode a tap ticks it.
class ChipItem final : public BaseItem {
 public:
  Ref<Sprite> chipIcon, qualityIcon;
  Ref<Text> chipCountText, levelText;
  Ref<Node> sellTypeObj, tickOffIcon, lockMark;
  std::shared_ptr<ChipItemDataParam> chipItemParam;
  PropType propType = PropType::Chip;
  bool sortedWithPanel = false;

  bool IsHaveSelected() const { return isHaveSelected; }
  void SetIsHaveSelected(bool value);
  bool IsSellType() const { return isSellType; }
  void SetIsSellType(bool value);

  void Init(std::shared_ptr<ChipItemDataParam> chipItemData);
  void OnItemClick() override;

 private:
  bool isHaveSelected = false, isSellType = false;

  REFLECT(ChipItem, BaseItem,
          FIELDS(chipIcon, qualityIcon, chipCountText, levelText, sellTypeObj, tickOffIcon, lockMark),
          METHODS(OnItemClick));
};

ENUM(PropSellType, Sell = 0, NotSell = 1);

/// The inventory's chip page: every loose chip, best quality first; several can be ticked and sold at once.
class ChipPage final : public PanelBoxBase {
 public:
  static inline Ref<ChipPage> Instance;

  Ref<Node> itemContainer;
  Ref<ScrollArea> chipScrollableArea;
  Ref<Node> sellTypeButton, notSellTypeButton, emptyTip;
  std::vector<Ref<ChipItem>> chipItemList;

  PropSellType SellType() const { return sellType; }
  void SetSellType(PropSellType value);

  void Init() override;
  void RefreshKnapsack();
  void SelectFirstItem();
  static int SortByQuality(const ChipItemDataParam& a1, const ChipItemDataParam& a2);
  std::vector<Ref<ChipItem>> GetSelectTypeChipItems() const;
  static int GetChipItemsTotalPrice(const std::vector<Ref<ChipItem>>& list);

  void OnSellButtonClick();
  void OnConfirmSellButtonClick();
  void OnCloseSellButtonClick();
  void OnManageButtonClick();
  void OnDestroy() override;

 private:
  void ResetChipItemSelectState();

  Ref<Pool> uiItemPool;
  PropSellType sellType = PropSellType::Sell;

  REFLECT(ChipPage, PanelBoxBase,
          FIELDS(itemContainer, chipScrollableArea, sellTypeButton, notSellTypeButton, emptyTip),
          METHODS(OnSellButtonClick, OnConfirmSellButtonClick, OnCloseSellButtonClick, OnManageButtonClick));
};

/// The inventory's use routes: the item table names one of these methods for each item, and the manage button calls
/// it by name.
class PropEvent final : public MonoSingletonBase<PropEvent> {
 public:
  /// The item the route was taken for.
  int curSelectID = 0;

  void Init() override;

  void EnterCharacterUpgradePanel();
  void EnterPvpPage();
  void EnterMechaUpgradePage();
  void EnterMechaImprovementPage();
  void EnterCharacterImprovementPanel();
  void MechaPlanPropClick();
  void EnterMechaContentPanel();
  void EnterEquipChipPanel();
  void EnterVitalityRecoverPanel();
  void EnterShopPanel();

  REFLECT(PropEvent, Component, FIELDS(curSelectID),
          METHODS(EnterCharacterUpgradePanel, EnterPvpPage, EnterMechaUpgradePage, EnterMechaImprovementPage,
                  EnterCharacterImprovementPanel, MechaPlanPropClick, EnterMechaContentPanel, EnterEquipChipPanel,
                  EnterVitalityRecoverPanel, EnterShopPanel));
};

/// The tabs of the inventory, in their order.
ENUM(PackagePanelType, MechaPlan = 0, Prop = 1, Chip = 2, TreasureBox = 3);

/// What the player holds beyond the currencies, in four pages: blueprints, props, chips and treasure boxes. A touched
/// entry shows in the information block; the manage button takes the item's use route, the pages sell.
class KnapsackPanel final : public BasePanel {
 public:
  using PackagePanelType = zenth::PackagePanelType;
  static inline Ref<KnapsackPanel> Instance;

  Ref<Node> mechaPlanPage, treasureBoxPage;
  Ref<PropPage> propPage;
  Ref<ChipPage> chipPage;
  Ref<Node> tabContainer, leftContent, rightContent;
  Ref<Node> selectMark, informationBlock;
  /// Shown in the information block's place while nothing is chosen.
  Ref<Node> infoHint;
  Ref<Sprite> showItemIcon;
  Ref<Text> showItemName, showItemDesc, capacityText;
  Ref<Node> managerBtn;
  std::map<PackagePanelType, Ref<TabItem>> tabDict;
  int maxCapacity = 500;
  int curSelectPropID = 0;

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  void OnDestroy() override;

  PackagePanelType CurPackagePanelType() const { return curPackagePanelType; }
  void SetCurPackagePanelType(PackagePanelType value);

  void SetSelectTrans(Node* trans);
  void SetInformationShow(int propID);
  void SelectNothing();
  void CloseSelectIcon();
  int GetCurCapacity() const;
  /// The blueprint and treasure-box pages on their nodes, if the template has them.
  MechaPlanPage* PlanPage() const;
  TreasureBoxPage* BoxPage() const;

  void OnCloseButtonClick();
  void OnManageButtonClick();

 private:
  void SetManageOffered(bool offered);

  PackagePanelType curPackagePanelType = PackagePanelType::MechaPlan;
  Vec3 leftShown{0}, rightShown{0};

  REFLECT(KnapsackPanel, BasePanel,
          FIELDS(mechaPlanPage, treasureBoxPage, propPage, chipPage, tabContainer, leftContent, rightContent,
                 selectMark, informationBlock, infoHint, showItemIcon, showItemName, showItemDesc, capacityText,
                 managerBtn, maxCapacity),
          METHODS(ChangeTab, OnCloseButtonClick, OnManageButtonClick));
};

}  // namespace zenth
