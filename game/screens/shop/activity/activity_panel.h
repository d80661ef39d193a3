#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/offer_tables.h"
#include "game/data/profile.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/tabbed_window.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One prop of an activity gift: its picture, count and, where the cell has one, its name.
class ActivityPropItem : public Component {
 public:
  PropItemParam itemData;
  Ref<Sprite> icon, quality;
  Ref<Text> countText, propName;
  Ref<Node> trail;
  Ref<PropShowItem> propIconItem;

  void SetData(const PropItemParam& data);
  void Hide();

  REFLECT(ActivityPropItem, Component, FIELDS(icon, quality, countText, propName, trail, propIconItem));
};

/// A prop of the breakthrough gift.
class ActivityTuPoGiftBoxItem final : public ActivityPropItem {
  REFLECT(ActivityTuPoGiftBoxItem, ActivityPropItem);
};

/// The two month cards: each gives a prop at purchase and then one claim a calendar day for 30 days.
class ActivityMonthCardBox final : public PanelBoxBase {
 public:
  static inline Ref<ActivityMonthCardBox> Instance;
  static constexpr int planeGiftId = 1, jewelGiftId = 2;

  Ref<Text> planDescText, jewelDescText, planBuyBtnText, jewelBuyBtnText, planLeftTimeText, jewelLeftTimeText;
  Ref<GetButton> planBtn, jewelBtn;
  int planPayId = 0, jewelPayId = 0;
  bool canGetPlan = false, canGetJewel = false;
  bool isPlanLeftTimeUpdate = false, isJewelLeftTimeUpdate = false;
  DateTime planGetTargetTime, jewelGetTargetTime;
  int updateCal = 0;
  std::function<void(bool)> cangetCallback;

  void Awake() override;
  void Init() override;
  void ShowBox() override;
  void Update() override;
  void OnDestroy() override;

  void RefreshData();
  void RefreshTime(const DateTime& curTime);
  /// Both cards are held.
  static bool IsBuyAllMonthCard();
  /// Tells `callback` at once whether either card can be claimed now.
  void IsShowCanGet(std::function<void(bool)> callback);

  void BuyPlanClick();
  void BuyJewelClick();
  void GetPlanClick();
  void GetJewelClick();

 private:
  void RefreshCardState(bool plan, const DateTime& now);
  void Buy(bool plan);
  void Claim(bool plan);

  REFLECT(ActivityMonthCardBox, PanelBoxBase,
          FIELDS(planDescText, jewelDescText, planBuyBtnText, jewelBuyBtnText, planLeftTimeText, jewelLeftTimeText,
                 planBtn, jewelBtn),
          METHODS(BuyPlanClick, BuyJewelClick, GetPlanClick, GetJewelClick));
};

/// What the paid gift pages share: the row's props granted and shown on "Success", then the member's bookkeeping.
class ActivityGiftBoxBase : public PanelBoxBase {
 public:
  Ref<Node> itemContainer;

  /// Charges `payId` for `row`, also when the answer comes after the page is gone; `multiplier` scales each count;
  /// `record` runs after the grant. The pages and their offer cells buy through it.
  static void BuyRow(int row, int payId, int multiplier, std::optional<CollectEventType> giftEvent,
                     std::function<void()> record);

  REFLECT(ActivityGiftBoxBase, PanelBoxBase, FIELDS(itemContainer));
};

/// A page of the first row of one kind, its props and one buy control: the upgrade and breakthrough gifts.
class ActivitySingleGiftBox : public ActivityGiftBoxBase {
 public:
  Ref<Text> btnText;
  std::vector<Ref<ActivityPropItem>> itemList;
  int payId = 0;

  void HideBox() override;

 protected:
  /// Shows the first row of `type`; 0 when the table has none.
  int ShowRow(ActivityBoxType type);

  REFLECT(ActivitySingleGiftBox, ActivityGiftBoxBase, FIELDS(btnText));
};

/// The upgrade gift: the first UpgradeGift row, without limit.
class ActivityUpgradeGiftBox final : public ActivitySingleGiftBox {
 public:
  int curId = 0;

  void ShowBox() override;
  void BuyOnClick();

  REFLECT(ActivityUpgradeGiftBox, ActivitySingleGiftBox, METHODS(BuyOnClick));
};

/// A big gift: buyable once a calendar day.
class ActivityBigGiftBoxItem final : public Component {
 public:
  Ref<Node> itemContainer;
  Ref<Text> btnText, titleText;
  Ref<GetButton> buyBtn;
  std::vector<Ref<ActivityPropItem>> itemList;
  int id = 0, payId = 0, index = 0;

  void SetData(int index, int giftId);
  void BuyOnClick();
  std::optional<CollectEventType> GiftEvent() const;

  REFLECT(ActivityBigGiftBoxItem, Component, FIELDS(itemContainer, btnText, titleText, buyBtn), METHODS(BuyOnClick));
};

/// The daily big gifts: one cell per BigGift row.
class ActivityBigGiftBox final : public ActivityGiftBoxBase {
 public:
  std::vector<Ref<ActivityBigGiftBoxItem>> itemList;

  void ShowBox() override;

  REFLECT(ActivityBigGiftBox, ActivityGiftBoxBase);
};

/// The breakthrough gift: bought once ever.
class ActivityTuPoGiftBox final : public ActivitySingleGiftBox {
 public:
  Ref<GetButton> buyBtn;
  int id = 0;

  void ShowBox() override;
  void BuyOnClick();

  REFLECT(ActivityTuPoGiftBox, ActivitySingleGiftBox, FIELDS(buyBtn), METHODS(BuyOnClick));
};

/// A buy-one-get-one gift: bought once ever, its counts doubled.
class ActivityOneByOneGiftBoxItem final : public Component {
 public:
  Ref<Text> costText, additionText, titleText, limitText;
  Ref<Sprite> propIcon;
  int id = 0, payId = 0, index = 0;

  void SetData(int index, int giftId);
  void BuyOnClick();
  std::optional<CollectEventType> GiftEvent() const;

  REFLECT(ActivityOneByOneGiftBoxItem, Component, FIELDS(costText, additionText, titleText, limitText, propIcon),
          METHODS(BuyOnClick));
};

/// The buy-one-get-one gifts of the first three days.
class ActivityOneByOneGiftBox final : public ActivityGiftBoxBase {
 public:
  Ref<Text> LeftTimeText;
  std::vector<Ref<ActivityOneByOneGiftBoxItem>> itemList;

  void ShowBox() override;

  REFLECT(ActivityOneByOneGiftBox, ActivityGiftBoxBase, FIELDS(LeftTimeText));
};

/// The paid activities on five tabs: month cards, the upgrade gift, the daily big gifts, the breakthrough gift and
/// the buy-one-get-one gifts. It loads before the home screen, which asks its month-card page for its red dot.
class ActivityPanel final : public TabbedWindow {
 public:
  using BoxType = ActivityBoxType;
  static inline Ref<ActivityPanel> Instance;
  static constexpr const char* kRegisterKey = "ActivityRegisterTimeStamp";

  /// The last tab asked for; -1 until the panel has chosen a page.
  int tabIndex = -1;
  Ref<Node> monthCardTipGO;

  BoxType curBoxType() const { return _curBoxType; }
  void SetCurBoxType(BoxType value);

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  void ShowSubBox(BoxType boxType);
  void RefreshTip();
  void OnCloseButtonClick();
  void OnDestroy() override;

 private:
  BoxType _curBoxType = BoxType::MonthCard;

  REFLECT(ActivityPanel, TabbedWindow, FIELDS(monthCardTipGO), METHODS(ChangeTab, OnCloseButtonClick));
};

}  // namespace zenth
