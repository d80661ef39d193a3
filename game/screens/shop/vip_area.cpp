/*
 * Fills the VIP strip from a recharge total and turns its two buttons into panel changes.
 * RefreshData takes the level from the player profile and the thresholds from the VIP table, then
 * has TipText word the line. Both buttons close the top panel before opening their own.
 */
#include "game/screens/shop/recharge/recharge_panel.h"
#include "game/screens/shop/vip_area.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/ui/ui_manager.h"

namespace zenth {

// The top level wins over a congratulation, since nothing is left to reach. With money 30, level 2
// of 10 and targetMoney 100, the tip asks for 100 - 30 = 70 more to reach level 3.
std::string VipArea::TipText(float money, int vipLevel, int maxLevel, float targetMoney, bool congratulate) {
  if (vipLevel >= maxLevel) return "可以享受会员等级" + std::to_string(vipLevel) + "的收益";
  if (congratulate) return "恭喜会员等级提升至" + std::to_string(vipLevel) + "级，可获得以下特权";
  const int target = std::min(maxLevel, vipLevel + 1);
  return "继续获得" + FloatText(targetMoney - money) + "经验即可达到会员等级" + std::to_string(target);
}

void VipArea::RefreshData(float money) {
  const VipData& table = VipData::Instance();
  const int level = PlayerData::Instance().vipLevel();
  const int maxLevel = table.GetMaxVipLevel();
  const int target = std::min(maxLevel, level + 1);
  // A target below 1 has no threshold to look up, so it counts as 0.
  const float targetMoney = target >= 1 ? static_cast<float>(table.GetMoney(target)) : 0.0f;
  if (vipLevelText) vipLevelText->SetText(std::to_string(level));
  if (tipsText) tipsText->SetText(TipText(money, level, maxLevel, targetMoney, isUpLv));
  isUpLv = false;
  if (progress) progress->SetProgress(std::min(1.0f, table.GetVipProgress(money)), {}, false);
}

// The strip also sits in the recharge panel of a battle, where the menu's manager does not exist: there both
// buttons do nothing.
void VipArea::RechargeOnClick() {
  if (!UIManager::Instance) return;
  // The tab is set first, so it is in place when the panel opens.
  if (ReChargePanel::Instance) ReChargePanel::Instance->SetCurBoxType(ReChargeBoxType::Jewel);
  UIManager::Instance->HidePanel();
  UIManager::Instance->ShowPanel(PanelType::ReChargePanel, PanelPopUpState::PopUp);
}

void VipArea::VipOnClick() {
  if (!UIManager::Instance) return;
  UIManager::Instance->HidePanel();
  UIManager::Instance->ShowPanel(PanelType::VipPanel, PanelPopUpState::PopUp);
}

}  // namespace zenth
