#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "game/data/ids.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/screens/shop/recharge/offer_flow.h"
#include "game/screens/shop/tabbed_window.h"
#include "game/screens/shop/vip_area.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// A pack of a currency of the game; its jewels or coins and bonus are granted on "Success" alone, also when the
/// answer comes after the cell is gone. The family of the jewel and the coin packs.
class RechargePackItem : public BaseItem {
 public:
  Ref<Text> nameText, giveCountText, costCountText;
  Ref<Sprite> propIconSprite;
  int id = 0, buyCount = 0, costCount = 0, payId = 0, giveCount = 0;
  /// The currency of the price in force: "RMB" or "Jewel" (the jewel packs do not read it).
  std::string costType;

  virtual void SetData(int /*row*/) {}
  void PayCallback(const std::string& res);
  void SendGiftEvent(GiftEventType giftType) const;

 protected:
  /// Charges the pack's pay id through the payment bridge.
  void Charge();
  /// The name, the bonus (shown only above 0) and the picture of the row.
  void ShowPack(const std::string& name, int give, const std::string& icon);
  /// The prop the pack grants.
  virtual int GrantProp() const { return PropId::Jewel; }
  virtual std::optional<CollectEventType> GiftEvent(int /*row*/) const { return std::nullopt; }

 private:
  offer_flow::PayCallBack Answer();

  REFLECT(RechargePackItem, BaseItem, FIELDS(nameText, giveCountText, costCountText, propIconSprite, id));
};

/// One jewel pack: sold for money.
class RechargeJewelBoxItem final : public RechargePackItem {
 public:
  void SetData(int id) override;
  void OnClick() { Charge(); }

 protected:
  std::optional<CollectEventType> GiftEvent(int row) const override;

  REFLECT(RechargeJewelBoxItem, RechargePackItem, METHODS(OnClick));
};

/// One coin pack: a row with a daily limit is sold for jewels and counted per day, one without for money.
class RechargeCoinBoxItem final : public RechargePackItem {
 public:
  Ref<Text> limitText;
  Ref<Node> rmbCostType, jewelCostType;
  /// The price's plate, greyed while today's limit is used up.
  Ref<Sprite> pricePlate;
  bool isLimit = false;

  void SetData(int id) override;
  void OnClick();

 protected:
  int GrantProp() const override { return PropId::Coin; }
  std::optional<CollectEventType> GiftEvent(int row) const override;

  REFLECT(RechargeCoinBoxItem, RechargePackItem, FIELDS(limitText, rmbCostType, jewelCostType, pricePlate),
          METHODS(OnClick));
};

/// A page of packs: one cell per row of its table, gathered when first shown and filled on every showing.
class RechargePackBox : public PanelBoxBase {
 public:
  Ref<Node> itemContainer;
  std::vector<Ref<RechargePackItem>> itemList;
  bool isInit = false;

  void ShowBox() override;
  void RefreshData();

 protected:
  virtual int Rows() const { return 0; }

  REFLECT(RechargePackBox, PanelBoxBase, FIELDS(itemContainer));
};

/// The jewel page.
class RechargeJewelBox final : public RechargePackBox {
 protected:
  int Rows() const override;

  REFLECT(RechargeJewelBox, RechargePackBox);
};

/// The coin page.
class RechargeCoinBox final : public RechargePackBox {
 protected:
  int Rows() const override;

  REFLECT(RechargeCoinBox, RechargePackBox);
};

/// Sells the two currencies on two tabs, with the VIP strip on top. It exists in the menu and in the battles;
/// callers set `curBoxType` on `Instance` before they open it.
class ReChargePanel final : public TabbedWindow {
 public:
  using ReChargeBoxType = zenth::ReChargeBoxType;
  static inline Ref<ReChargePanel> Instance;

  Ref<VipArea> vipArea;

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

  REFLECT(ReChargePanel, TabbedWindow, FIELDS(vipArea), METHODS(ChangeTab, CloseOnClick));
};

}  // namespace zenth
