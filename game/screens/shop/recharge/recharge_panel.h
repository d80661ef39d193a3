#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/screens/shop/vip_area.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One jewel pack: sold for money; the pack's jewels and bonus are granted on "Success".
class RechargeJewelBoxItem final : public BaseItem {
 public:
  Ref<Text> nameText, giveCountText, costCountText;
  Ref<Sprite> propIconSprite;
  int id = 0, buyCount = 0, costCount = 0, payId = 0, giveCount = 0;
  std::string costType;

  void SetData(int id);
  void OnClick();
  void PayCallback(const std::string& res);
  void SendGiftEvent(GiftEventType giftType) const;

  REFLECT(RechargeJewelBoxItem, BaseItem, FIELDS(nameText, giveCountText, costCountText, propIconSprite, id),
          METHODS(OnClick));
};

/// One coin pack: a row with a daily limit is sold for jewels and counted per day, one without for money.
class RechargeCoinBoxItem final : public BaseItem {
 public:
  Ref<Text> nameText, giveCountText, costCountText, limitText;
  Ref<Sprite> propIconSprite;
  Ref<Node> rmbCostType, jewelCostType;
  /// The price's plate, greyed while today's limit is used up.
  Ref<Sprite> pricePlate;
  int id = 0, buyCount = 0, costCount = 0, payId = 0, giveCount = 0;
  /// "RMB" or "Jewel": the currency of the price in force.
  std::string costType;
  bool isLimit = false;

  void SetData(int id);
  void OnClick();
  void PayCallback(const std::string& res);
  void SendGiftEvent(GiftEventType giftType) const;

  REFLECT(RechargeCoinBoxItem, BaseItem,
          FIELDS(nameText, giveCountText, costCountText, limitText, propIconSprite, rmbCostType, jewelCostType,
                 pricePlate, id),
          METHODS(OnClick));
};

/// The jewel page: one cell per row of the jewel table.
class RechargeJewelBox final : public PanelBoxBase {
 public:
  Ref<Node> itemContainer;
  std::vector<Ref<RechargeJewelBoxItem>> itemList;
  bool isInit = false;

  void ShowBox() override;
  void RefreshData();

  REFLECT(RechargeJewelBox, PanelBoxBase, FIELDS(itemContainer));
};

/// The coin page: one cell per row of the coin table.
class RechargeCoinBox final : public PanelBoxBase {
 public:
  Ref<Node> itemContainer;
  std::vector<Ref<RechargeCoinBoxItem>> itemList;
  bool isInit = false;

  void ShowBox() override;
  void RefreshData();

  REFLECT(RechargeCoinBox, PanelBoxBase, FIELDS(itemContainer));
};

/// Sells the two currencies on two tabs, with the VIP strip on top. It exists in the menu and in the battles;
/// callers set `curBoxType` on `Instance` before they open it.
class ReChargePanel final : public BasePanel {
 public:
  using ReChargeBoxType = zenth::ReChargeBoxType;
  static inline Ref<ReChargePanel> Instance;

  Ref<VipArea> vipArea;
  Ref<Node> tabItemContainer, boxContainer;
  std::map<ReChargeBoxType, Ref<TabItem>> tabDict;
  std::vector<Ref<PanelBoxBase>> boxList;

  ReChargeBoxType curBoxType() const { return _curBoxType; }
  void SetCurBoxType(ReChargeBoxType value);

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  void ShowSubBox(ReChargeBoxType boxType);
  void CloseOnClick();

  void OnDestroy() override;

 private:
  void RefreshVip(float money);

  ReChargeBoxType _curBoxType = ReChargeBoxType::Jewel;

  REFLECT(ReChargePanel, BasePanel, FIELDS(vipArea, tabItemContainer, boxContainer), METHODS(ChangeTab, CloseOnClick));
};

}  // namespace zenth
