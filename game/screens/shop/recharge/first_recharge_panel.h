#pragma once

#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The one-time gift of the first payment: before any payment it sells the smallest jewel pack with ten blueprints
/// of each part of the violet blade mecha and auto battle; after any payment it gives the blueprints for free. It
/// exists in the menu and, behind the locked auto-battle button, in the battles.
class FirstRechargeGiftPanel final : public BasePanel {
 public:
  static inline Ref<FirstRechargeGiftPanel> Instance;
  /// The jewel pack row that is sold here.
  static constexpr int kJewelRow = 6;
  /// The blueprints of the five parts of mecha type 5.
  static constexpr int kFirstPlanProp = 4051, kPlanCount = 10;

  Ref<Text> desc, btnDesc;
  bool isFirstRecharge = false;
  int payId = 0;
  float costCount = 0;
  int buyCount = 0, giveCount = 0;

  void Init() override;
  void Show() override;
  void OnDestroy() override;
  void RefreshData(float money);

  void OnBuyBtnClick();
  void PayCallback(const std::string& res);
  void GamePayCallBack(const std::string& res);
  void GetAward();
  void GetMechaPlanAward();
  void GameGetAward();
  void GameGetMechaPlanAward();
  void CloseClick();

 private:
  REFLECT(FirstRechargeGiftPanel, BasePanel, FIELDS(desc, btnDesc), METHODS(OnBuyBtnClick, CloseClick));
};

}  // namespace zenth
