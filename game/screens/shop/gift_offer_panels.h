#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/action.h"
#include "game/core/singleton.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_data.h"
#include "game/ui/base_panel.h"
#include "game/ui/panel_types.h"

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

/// Counts the entries into the home screen and the mecha window from the menu's panel changes; entering the mecha
/// window may bring an interstitial. Also holds the gift pop-ups' show-frequency rule.
class GiftCheckManager final : public SingletonBase<GiftCheckManager> {
 public:
  static inline std::map<PayType, int> showTimeDict;

  void Init() override {}
  /// After every opening (`PanelLayerType::None`) and closing (the closed panel's layer) of a menu panel.
  void Show(PanelLayerType prePanelLayerType, PanelType curPanelType);

  int HomePanelTime() const { return homePanelTime; }
  void SetHomePanelTime(int value);
  int MechaPanelTime() const { return mechaPanelTime; }
  void SetMechaPanelTime(int value);
  int CharacterPanelTime() const { return characterPanelTime; }

  bool Check(int curEnterTime, PayType payType);
  static bool Check(int parameterA, int curEnterTime, int curShowTime, int maxShowTime);

 private:
  void showAd();

  int homePanelTime = 0, mechaPanelTime = 0, characterPanelTime = 0;
};

}  // namespace zenth
