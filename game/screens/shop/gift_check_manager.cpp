/*
 * Counts entries into the home screen and the mecha window, and lets a mecha entry bring an
 * interstitial. Show filters the menu's panel changes and hands them to the two setters; the mecha
 * setter then decides about the ad. Check stands apart: it joins a pay type's limits with its
 * shown count and leaves the verdict to shop_rules.
 */
#include "game/screens/shop/gift_check_manager.h"

#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_json_data.h"
#include "game/screens/shop/shop_rules.h"

namespace zenth {

// A change coming from a pop-up, tip or topside panel leaves the player on the screen beneath it,
// so it is not counted as a new entry.
void GiftCheckManager::Show(PanelLayerType prePanelLayerType, PanelType curPanelType) {
  if (prePanelLayerType == PanelLayerType::PopPanel || prePanelLayerType == PanelLayerType::TipPanel ||
      prePanelLayerType == PanelLayerType::TopsidePanel) {
    return;
  }
  if (curPanelType == PanelType::MechaPanel) SetMechaPanelTime(mechaPanelTime + 1);
  if (curPanelType == PanelType::HomePanel) SetHomePanelTime(homePanelTime + 1);
}

void GiftCheckManager::SetHomePanelTime(int value) {
  if (PublicSceneObj::Instance && PublicSceneObj::Instance->ReturnShowPanel != PanelType::None) return;
  homePanelTime = value;
}

void GiftCheckManager::SetMechaPanelTime(int value) {
  mechaPanelTime = value;
  const GuideDataParam& guide = PlayerData::Instance().GuideData();
  // The ad is withheld only when all five conditions hold; once super gift 1 can no longer be
  // bought, showAd is asked again.
  const bool giftInstead = guide.firstEnterHomePanelGuide && guide.firstMechaPartsImprovement &&
                           guide.firstMechaImprovement && PayJsonData::Instance().payJsonData.packageC &&
                           SuperGiftData::Instance().IsCanBuyGift(1);
  if (!giftInstead) showAd();
}

void GiftCheckManager::showAd() {
  if (!BuildSetting::Instance().IsAdVersion || !PlayerData::Instance().GuideData().firstMechaPartsImprovement) return;
  ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::MechaPanelInterstitial);
  CollectInfoEvent::SendEvent(CollectEventType::AD_MechaInterstitial, {"State", "弹出"});
}

bool GiftCheckManager::Check(int curEnterTime, PayType payType) {
  // The first question about a pay type stores a count of 0 for it, even when it has no gift info
  // and the answer is false.
  const int shown = showTimeDict.try_emplace(payType, 0).first->second;
  const std::optional<GiftInfoParam> info = PayJsonData::Instance().GetGiftInfo(payType);
  if (!info) return false;
  return Check(info->parameterA, curEnterTime, shown, info->maxShowTime);
}

bool GiftCheckManager::Check(int parameterA, int curEnterTime, int curShowTime, int maxShowTime) {
  return shop_rules::CheckShowFrequency(parameterA, curEnterTime, curShowTime, maxShowTime);
}

}  // namespace zenth
