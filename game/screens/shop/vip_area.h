#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/ui/tween_widgets.h"

namespace zenth {

/// The VIP strip at the top of the recharge and VIP panels: the player's VIP level, what is still missing to the
/// next one, and the progress towards it. Its two buttons open those panels.
class VipArea final : public Component {
 public:
  Ref<Text> vipLevelText, tipsText;
  Ref<ProgressBarNoMask> progress;
  /// Set before a refresh that is to congratulate on a new level; the refresh clears it.
  bool isUpLv = false;

  void RefreshData(float money);
  void RechargeOnClick();
  void VipOnClick();

  /// The strip's tip for a recharge total at a VIP level, out of `maxLevel` levels.
  static std::string TipText(float money, int vipLevel, int maxLevel, float targetMoney, bool congratulate);

 private:
  REFLECT(VipArea, Component, FIELDS(vipLevelText, tipsText, progress, isUpLv), METHODS(RechargeOnClick, VipOnClick));
};

}  // namespace zenth
