#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/profile.h"
#include "game/platform/ad_interface.h"
#include "game/screens/shop/tabbed_window.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// The shop window of the menu: four tab pages (summons, limit-time gifts, the token shop, super gifts). The page
/// shown last stays chosen while the menu lives; every showing refreshes it, which is how a page shows its counts
/// again after a purchase.
class ShopPanel final : public TabbedWindow {
 public:
  NESTED_ENUM(ShopBoxType, Summon = 0, LimitTime = 1, TransciptGift = 2, SuperGift = 3, End = 4);

  static inline Ref<ShopPanel> Instance;

  /// The part of the window that slides in.
  Ref<Node> content;
  Ref<Node> summonTips, supperGiftTab;

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;

  ShopBoxType curBoxType() const { return _curBoxType; }
  void SetCurBoxType(ShopBoxType type);
  void ShowSubBox(ShopBoxType boxType);
  /// The window's red dot, which only the summon page sets; the home screen asks it for its shop button.
  bool CheckHasTips();
  void OnBackButtonClick();

 private:
  ShopBoxType _curBoxType = ShopBoxType::Summon;

  REFLECT(ShopPanel, TabbedWindow, FIELDS(content, summonTips, supperGiftTab), METHODS(ChangeTab, OnBackButtonClick));
};

/// The day's advert counters that the shop uses (free summons and draw-once-more offers), in the advert document,
/// and its save.
AdvertDataParam& ShopAdvertRecord();
void SaveShopAdvertRecord();

/// One summon box: its price in tickets, and for the first box the free summons by advert.
class SummonBoxItem final : public Component {
 public:
  Ref<Text> titleText, costText, btnText, advertTimesText;
  Ref<Sprite> iconSprite, costIconSprite;
  /// The free-by-advert buttons and the ticket buttons.
  Ref<Node> advertContent, CommonContent;
  Ref<Node> tips;
  int id = 0;
  std::string costType;
  int costCount = 0;
  int maxAdvertTimes = 0;

  void SetData(int id);
  void OnClick();
  void OnAdvertClick();
  void AdCallBack(bool success);
  void SuccessSummon();
  void AdSuccessSummon();
  void SummondCallback();
  bool HasTips() const;
  void normalSummonPropChange(int num);
  void legendSummonPropChange(int num);

  void OnDestroy() override;

 private:
  bool IsNormal() const;
  void Unsubscribe();
  /// Grants the draw and stamps the box's summon time.
  std::vector<PropItemParam> DrawAndGrant(int times);

  int subscribedKind = 0;

  REFLECT(SummonBoxItem, Component,
          FIELDS(titleText, costText, btnText, advertTimesText, iconSprite, costIconSprite, advertContent,
                 CommonContent, tips),
          METHODS(OnClick, OnAdvertClick));
};

/// The summon page: every box refreshed on each showing.
class SummonBox final : public PanelBoxBase {
 public:
  Ref<Node> content;
  std::vector<Ref<SummonBoxItem>> itemList;

  void Init() override;
  void ShowBox() override;
  bool HasTips() override;
  void RefreshData();

  REFLECT(SummonBox, PanelBoxBase, FIELDS(content));
};

/// Buys summon tickets for jewels; opens preset to 10.
class BuySummonMatPanel final : public BasePanel {
 public:
  static inline Ref<BuySummonMatPanel> Instance;
  static constexpr int normalSumCost = 50, legendSumCost = 100;

  Ref<Text> nameText, buyCountText, costText;
  Ref<Sprite> iconSprite;
  int buyPropId = 0;
  int buyCount = 0;
  int costCount = 0;

  void Init() override;
  void SetData(int propId);
  void SetBuyCount(int count);
  void Sub10Click();
  void Sub1Click();
  void Plus10Click();
  void Plus1Click();
  void CancleClick();
  void BuyClick();

  REFLECT(BuySummonMatPanel, BasePanel, FIELDS(nameText, buyCountText, costText, iconSprite),
          METHODS(Sub10Click, Sub1Click, Plus10Click, Plus1Click, CancleClick, BuyClick));
};

}  // namespace zenth
