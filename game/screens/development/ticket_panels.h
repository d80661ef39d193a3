#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One owned hero awakening ticket of its panel.
class ImprovementTicketItem final : public BaseItem {
 public:
  Ref<Sprite> propIcon;
  Ref<Text> propCountText;
  ImprovementTicketParam param;

  void Init(int id, int count);
  void OnItemClick() override;

  REFLECT(ImprovementTicketItem, BaseItem, FIELDS(propIcon, propCountText), METHODS(OnItemClick));
};

/// One owned part remould ticket of its panel.
class RemouldTicketItem final : public BaseItem {
 public:
  Ref<Sprite> propIcon;
  Ref<Text> propCountText;
  RemouldTicketParam param;

  void Init(int id, int count);
  void OnItemClick() override;

  REFLECT(RemouldTicketItem, BaseItem, FIELDS(propIcon, propCountText), METHODS(OnItemClick));
};

/// What both ticket pickers share: the list of owned tickets of one kind, the marker and the detail of the one
/// touched.
class TicketPanelBase : public BasePanel {
 public:
  Ref<Node> itemContainer, selectIcon, informationShow, unInformationShow, noContentTipGO;
  Ref<ScrollArea> uiScrollableArea;
  Ref<Sprite> showItemIcon;
  Ref<Text> showItemDesc, showItemName;

  void SetSelectTrans(Node* entry);
  void OnCloseButtonClick();
  void GOToShop();

 protected:
  /// Rebuilds the entries of tickets of type `ticketType` from the template `itemName`; the entries are kept and
  /// reused, never destroyed, so this may run while a profile event is being raised.
  template <class Item>
  std::vector<Ref<Item>> BuildList(int ticketType, std::string_view itemName);
  void ShowDetail(int propID);
  void ClearDetail();

  std::vector<Ref<Node>> entries;

  REFLECT(TicketPanelBase, BasePanel,
          FIELDS(itemContainer, selectIcon, informationShow, unInformationShow, noContentTipGO, uiScrollableArea,
                 showItemIcon, showItemDesc, showItemName),
          METHODS(OnCloseButtonClick, GOToShop));
};

/// Picks a hero awakening ticket; confirming spends it and has the hero star screen raise the hero to its star.
class ImprovementTicketPanel final : public TicketPanelBase {
 public:
  static inline Ref<ImprovementTicketPanel> Instance;

  Ref<Node> confirmBtnGO;
  std::vector<Ref<ImprovementTicketItem>> itemList;
  Ref<ImprovementTicketItem> selecTicketItem;
  int curCharacterID = 0, curCharacterStarGrade = 0;

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  void InitData(int characterID);
  void RefreshKnapsack();
  void SetInformationShow(int propID, ImprovementTicketItem* item);
  void OnConfirmButtonClick();

  REFLECT(ImprovementTicketPanel, TicketPanelBase, FIELDS(confirmBtnGO), METHODS(OnConfirmButtonClick));
};

/// Picks a part remould ticket for the part star page, which checks and spends it.
class RemouldTicketPanel final : public TicketPanelBase {
 public:
  static inline Ref<RemouldTicketPanel> Instance;

  std::vector<Ref<RemouldTicketItem>> itemList;
  Ref<RemouldTicketItem> selecTicketItem;
  int selectPropID = 0, curMechaPartsID = 0, curMechaPartsStarGrade = 0;

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  void InitData(int mechaPartsID);
  void RefreshKnapsack();
  void SetInformationShow(int propID, RemouldTicketItem* item);
  void OnConfirmButtonClick();

  REFLECT(RemouldTicketPanel, TicketPanelBase, METHODS(OnConfirmButtonClick));
};

}  // namespace zenth
