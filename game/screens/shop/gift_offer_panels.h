#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/action.h"
#include "game/platform/collect_info_event.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// A content line of a gift offer: an item's picture and "name*count".
class GiftInfoItem final : public BaseItem {
 public:
  Ref<Sprite> iconSprite;
  Ref<Text> infoText;

  void InitData(int propID, int propCount);

  REFLECT(GiftInfoItem, BaseItem, FIELDS(iconSprite, infoText));
};

/// The gift of one strong mecha (2, 5 or 8), offered after a story level and from the home screen. A continue
/// callback, set by the win sequence, runs once whether the offer is bought or closed.
class MechaSuperGiftPanel final : public BasePanel {
 public:
  static inline Ref<MechaSuperGiftPanel> Instance;

  Ref<Sprite> bg, btnSprite;
  Ref<Text> titleText, costText;
  std::vector<Ref<GiftInfoItem>> giftInfoItemList;
  int superGiftID = 0;
  int payID = 0;
  int mechaId = 2;

  void Init() override;
  void Show() override;
  /// From the win sequence: the mecha follows the level just played.
  void InitData(Action cbAction);
  /// From the home screen.
  void SetData(int mechaID);
  static int GetSuperGiftID(int mechaID);
  void OnBuyClick();
  void BuyCallback(const std::string& res);
  void CloseOnClick();

 private:
  void InitContent();
  void SendGiftEvent(GiftEventType type);
  void HideGiftCB();
  void RunContinue();

  Action cbAction;
  /// Where the template puts the picture; each mecha's picture is placed from there.
  Vec3 bgBasePos{0};

  REFLECT(MechaSuperGiftPanel, BasePanel, FIELDS(bg, btnSprite, titleText, costText, giftInfoItemList, mechaId),
          METHODS(OnBuyClick, CloseOnClick));
};

/// The cheapest super gift, row 1, as a pop-up of its own. It has no tween: it is simply shown and hidden.
class UltimateCheapGiftPanel final : public BasePanel {
 public:
  int id = 1;
  int costCount = 0;
  int payCode = 0;

  void Init() override;
  void Show() override;
  void OnBuyClick();
  void BuyCallback(const std::string& res);
  void CloseClick();

  REFLECT(UltimateCheapGiftPanel, BasePanel, METHODS(OnBuyClick, CloseClick));
};

/// The mecha-plan month card with 300 jewels at once, offered after a story level.
class MechaPlanMonthCardPanel final : public BasePanel {
 public:
  static inline Ref<MechaPlanMonthCardPanel> Instance;
  static constexpr int kJewels = 300;

  int planPayId = 0;

  void Init() override;
  void Show() override;
  void InitData(Action callback) { cbAction = std::move(callback); }
  void BuyClick();
  /// A paid card is recorded, granted, shown and saved at once; the server's time only corrects its stamp.
  void BuyPlanCallback(const std::string& str);
  /// Closes without running the continue callback.
  void HideOffer();
  void CloseClick();

 private:
  Action cbAction;

  REFLECT(MechaPlanMonthCardPanel, BasePanel, METHODS(BuyClick, CloseClick));
};

/// Ten legend tickets, free once, for reaching the fifth level.
class SummerGiftPanel final : public BasePanel {
 public:
  static constexpr int kLevelToReach = 5;
  static constexpr int kTickets = 10;

  Ref<Node> gotoBtn, getRewardBtn, hasGetBtn;
  Ref<Text> desc;

  void Init() override;
  void Show() override;
  void GotoFinishOnClick();
  void GetRewardOnClick();
  void CloseOnClick();

  REFLECT(SummerGiftPanel, BasePanel, FIELDS(gotoBtn, getRewardBtn, hasGetBtn, desc),
          METHODS(GotoFinishOnClick, GetRewardOnClick, CloseOnClick));
};

/// The mecha pack instead of the first mecha choice: every mecha of the pack, replacing what the profile holds. It
/// has no tween: it is simply shown and hidden.
class MechaGiftPanel final : public BasePanel {
 public:
  Ref<Node> btnRestore;
  Ref<Text> titleText, descText, costText;
  int id = 1;
  int costCount = 0;
  int payCode = 0;
  bool isRmbCost = true;

  void Init() override;
  void Show() override;
  void OnBuyClick();
  void BuyCallback(const std::string& res);
  void CloseClick();
  void RestoreOnClick();

  REFLECT(MechaGiftPanel, BasePanel, FIELDS(btnRestore, titleText, descText, costText),
          METHODS(OnBuyClick, CloseClick, RestoreOnClick));
};

}  // namespace zenth
