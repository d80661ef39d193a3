#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/profile.h"
#include "game/screens/shop/vip_area.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One prop of a VIP reward or gift; held, it shows the prop's description.
class VipPanelAwardItem : public Component {
 public:
  PropItemParam itemData;
  Ref<Sprite> iconSprite, qualitySprite;
  Ref<Text> countText;

  void SetData(const PropItemParam& item);
  void OnClickDown();
  void OnClickUp();

  REFLECT(VipPanelAwardItem, Component, FIELDS(iconSprite, qualitySprite, countText), METHODS(OnClickDown, OnClickUp));
};

/// The VIP levels one at a time: name and privileges, the free daily reward and the discount gift, with the VIP
/// strip on top. Levels up to the player's own can be claimed and bought; it also opens by itself after a level
/// change, when the player leaves the reward panel.
class VipPanel final : public BasePanel {
 public:
  static inline Ref<VipPanel> Instance;

  Ref<VipArea> vipArea;
  int showVipLevel = 1;
  int minLevel = 1, maxLevel = 1;
  Ref<Text> vipNameText, vipDescText;
  Ref<ScrollArea> descScroll;
  float minScrollLen = 120, lineLen = 30;
  Ref<ChangeToGrayMaterial> leftArrow, rightArrow;
  Ref<Text> addNameText, addDescText;
  Ref<Node> addContainer;
  std::vector<Ref<VipPanelAwardItem>> additionItemList;
  Ref<GetButton> additionGetBtn;
  Ref<Text> giftNameText, giftDescText, giftDiscountText, giftCostText;
  Ref<Node> giftContainer;
  std::vector<Ref<VipPanelAwardItem>> giftItemList;
  Ref<GetButton> giftGetBtn;
  /// A level change has been reported and not yet shown.
  bool isVipChange = false;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnDestroy() override;

  void VipLevelChange(int vipLvl);
  /// Called when the player leaves the reward panel in the menu: shows this panel once after a level change.
  bool CheckAndShowVipChange();
  void SetShowVipData(int level);
  void SetVipGiftBox(int level);

  void LeftOnClick();
  void RightOnClick();
  void AddtionGetBtnOnClick();
  void GiftGetBtnOnClick();
  void CloseClick();

  /// The content length of the privileges' list: one line per backslash and one more.
  static float DescLength(std::string_view desc, float minScrollLen, float lineLen);

 private:
  void InitItem();
  void RefreshVip(float money);

  REFLECT(VipPanel, BasePanel,
          FIELDS(vipArea, vipNameText, vipDescText, descScroll, minScrollLen, lineLen, leftArrow, rightArrow,
                 addNameText, addDescText, addContainer, additionGetBtn, giftNameText, giftDescText, giftDiscountText,
                 giftCostText, giftContainer, giftGetBtn),
          METHODS(LeftOnClick, RightOnClick, AddtionGetBtnOnClick, GiftGetBtnOnClick, CloseClick));
};

}  // namespace zenth
