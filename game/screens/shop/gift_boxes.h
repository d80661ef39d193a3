#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Pool;

/// One super gift: bought with money through the payment bridge, or with jewels.
class SuperGiftBoxItem final : public Component {
 public:
  Ref<Text> titleText, limitText, descText, costText;
  Ref<Sprite> iconSprite;
  Ref<Node> jewelCostGO, rmbCostGO, limitTimeGO;
  /// The pictures of what the pack holds, in order; those beyond its contents are hidden.
  std::vector<Ref<PropShowItem>> propIcons;
  int id = 0;
  int costCount = 0;
  int payCode = 0;
  bool isRmbCost = false;
  /// Set once the page has moved the item's sorting orders above its window; a pooled item keeps them.
  bool sortedWithPanel = false;

  void SetData(int id);
  void OnClick();
  /// Grants only on "Success".
  void BuyCallback(const std::string& res);
  void SendGiftEvent(GiftEventType giftType);

  REFLECT(SuperGiftBoxItem, Component,
          FIELDS(titleText, limitText, descText, costText, iconSprite, jewelCostGO, rmbCostGO, limitTimeGO, propIcons),
          METHODS(OnClick));
};

/// The super-gift page: the packs still for sale in a row that scrolls, rebuilt from the pool on each showing.
class SuperGiftBox final : public PanelBoxBase {
 public:
  Ref<Node> itemContainer;
  Ref<ScrollArea> scrollArea;
  std::vector<Ref<SuperGiftBoxItem>> itemList;
  Vec3 fisrtPos{-615, 0, 0};
  float len = 470;

  void Init() override {}
  void ShowBox() override;
  void HideBox() override;
  void RefreshData();

 private:
  Ref<Pool> pool;

  REFLECT(SuperGiftBox, PanelBoxBase, FIELDS(itemContainer, scrollArea, fisrtPos, len));
};

/// An offer of one prop for a currency of the game: the family of the limit-time offers and the token shop's
/// entries.
class PropOfferItem : public Component {
 public:
  Ref<Text> nameText, buyCountText, costCountText;
  Ref<PropShowItem> propIconItem;
  int id = 0;
  int propId = 0;
  /// The count granted.
  int buyCount = 0;
  int costCount = 0;

 protected:
  void ShowOffer(int offerId, const std::string& name, int prop, int count, int cost);
  /// Takes the price, grants the prop and shows it; says whether it was bought.
  bool Sell(ReChargeBoxType currency, std::string_view lackLog);

  REFLECT(PropOfferItem, Component, FIELDS(nameText, buyCountText, costCountText, propIconItem));
};

/// One of the day's six offers, for coins or jewels.
class LimitTimeGiftBoxItem final : public PropOfferItem {
 public:
  Ref<Text> limitTimeText;
  Ref<Sprite> costTypeSprite;
  Ref<Node> btn, grayBtn;
  std::string costType;

  void SetData(int id);
  void OnClick();

  REFLECT(LimitTimeGiftBoxItem, PropOfferItem, FIELDS(limitTimeText, costTypeSprite, btn, grayBtn), METHODS(OnClick));
};

/// The limit-time page: six offers drawn once a day and the time left until midnight; in an advert build a video
/// draws six new ones.
class LimitTimeGiftBox final : public PanelBoxBase {
 public:
  Ref<Node> itemContainer, adRefreshBtn;
  Ref<Text> timeText;
  std::vector<Ref<LimitTimeGiftBoxItem>> itemList;
  bool isUpdateTime = false;
  std::int64_t targetTimeStamp = 0;

  void Init() override;
  void ShowBox() override;
  void HideBox() override;
  void RefreshData();
  void RefreshTime();
  void OnAdvertRefreshClick();
  void AdCallBack(bool success);
  void Update() override;

  REFLECT(LimitTimeGiftBox, PanelBoxBase, FIELDS(itemContainer, adRefreshBtn, timeText), METHODS(OnAdvertRefreshClick));
};

/// Today's six limit-time offers, drawn anew when the stored list is not of today.
std::vector<int> GetLimitGiftIdList();
/// Draws and stores six new offers and clears their purchase counts.
void RefreshGiftIdList();

/// One entry of the token shop.
class TranscriptBoxItem final : public PropOfferItem {
 public:
  void SetData(int id);
  void OnClick();

  REFLECT(TranscriptBoxItem, PropOfferItem, METHODS(OnClick));
};

/// The token shop: an entry a row of its table, and the token balance.
class TranscriptBox final : public PanelBoxBase {
 public:
  Ref<Node> itemContainer;
  Ref<Text> leftCountText;
  std::vector<Ref<TranscriptBoxItem>> itemList;

  void Init() override;
  void ShowBox() override;
  void HideBox() override { PanelBoxBase::HideBox(); }
  void RefreshData();

  REFLECT(TranscriptBox, PanelBoxBase, FIELDS(itemContainer, leftCountText));
};

}  // namespace zenth
