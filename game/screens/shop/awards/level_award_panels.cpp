/*
 * Runs the award chain after a level: a tap on the treasure box leads to the award panel, which
 * grants the awards as it opens, then possibly to the blueprint panel, and at last to the menu.
 * The panels read the current level from PlayerData by its full id, so that id has to stay the
 * same until the menu loads. A watched advert sends the chain back to the box for a second grant,
 * and isAdDoubleAward carries that fact from one pass to the next.
 */
#include "game/screens/shop/awards/level_award_panels.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/core/audio_manager.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/guide/guide_panel.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/screens/shop/shop_common.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_effects.h"

namespace zenth {

using shop::SetShown;

void ReturnToLevelMenu() {
  if (!PublicSceneObj::Instance) return;
  if (GameUIManager::Instance) {
    // The panel to return to is stored before LoadUIScene starts the change of scene. Without a
    // GameUIManager the value set earlier stays in force.
    PublicSceneObj::Instance->ReturnShowPanel =
        GameUIManager::Instance->GetReturnPanelType(PlayerData::Instance().FullLevelId());
  }
  PublicSceneObj::Instance->LoadUIScene();
}

// ---- OpenTreasureBoxPanel

namespace {

// The box model's animator, under the tap area.
Animator* TreasureBoxAnimator(Node* box) { return box ? box->GetComponentInChildren<Animator>(true) : nullptr; }

}  // namespace

void OpenTreasureBoxPanel::Init() {
  BasePanel::Init();
  SetShown(psObj.get(), false);
}

void OpenTreasureBoxPanel::Show() {
  BasePanel::Show();
  SetShown(ClickBoxCollider.get(), true);
  // A second pass (the double award) finds the lid open: it shuts again for the next tap.
  if (Animator* animator = TreasureBoxAnimator(box.get())) {
    // The trigger is cleared first, so that one left over from the last opening cannot lift the
    // lid again.
    animator->ResetTrigger("OpenBox");
    animator->Play("closed");
  }
}

void OpenTreasureBoxPanel::OnContinueClick() {
  AudioManager::Instance().PlaySound("BreakBox");
  if (Animator* animator = TreasureBoxAnimator(box.get())) animator->SetTrigger("OpenBox");
  if (UIParticleController::Existing()) {
    UIParticleController::Instance().PlayEffect(UIParticleType::OpenTreasureBox, node(), true, false);
  }
  SetShown(psObj.get(), true);
  // The tap area goes away at once, so a second tap during the half second before ShowAward cannot
  // start the opening again.
  SetShown(ClickBoxCollider.get(), false);
  // The method is given by its name as a string, so renaming ShowAward means changing this line
  // and the METHODS list too.
  Invoke("ShowAward", 0.5f);
}

void OpenTreasureBoxPanel::ShowAward() {
  if (!GameUIManager::Instance) return;
  GameUIManager::Instance->HidePanel();
  GameUIManager::Instance->ShowPanel(PanelType::AwardPanel, PanelPopUpState::PopUp);
}

// ---- AwardPanel

void AwardPanel::Init() {
  BasePanel::Init();
  isAdDoubleAward = false;
  if (!Instance) Instance = this;
  itemList = shop::ItemsBelow<AwardCellItem>(awardContainer.get());
}

void AwardPanel::Show() {
  BasePanel::Show();
  AudioManager::Instance().PlaySound("GetAward");
  if (UIParticleController::Existing()) {
    UIParticleController::Instance().PlayEffect(UIParticleType::AwardPropText, titleTrans.get(), true, false);
  }
  // Granting is part of showing: opening this panel a second time grants a second set of awards,
  // which is how the double award is paid out.
  InitLevelAward();
  PlayerData& player = PlayerData::Instance();
  const int full = player.FullLevelId();
  if (!player.playerData.guideData->firstBattleGuide && full == 1111) {
    if (GuidePanel::Instance) GuidePanel::Instance->ShowGuideBuyId(118);
  }
  // The thousands of the full id give the level type, so 1111 gives 1. It must be set before
  // DealAdTimes, which picks its counter by levelType.
  levelType = static_cast<LevelType>(full / 1000);
  // On the pass after an advert isAdDoubleAward is true, which rules out another offer.
  // DealAdTimes(0) only reads the counter.
  const bool offer = OffersDoubleAward(full / 1000, isAdDoubleAward, BuildSetting::Instance().IsAdVersion,
                                       DealAdTimes(0), Random::Value());
  // Exactly one of the two parts shows: the plain continue or the advert offer.
  SetShown(screenContinue.get(), !offer);
  SetShown(adPart.get(), offer);
  if (offer && adTimes) adTimes->SetText(fmt::format("今日双倍奖励还剩{}次", DealAdTimes(0)));
  // Cleared once the offer is decided, so that the next level can make its own offer.
  isAdDoubleAward = false;
}

void AwardPanel::InitLevelAward() {
  PlayerData& player = PlayerData::Instance();
  const int full = player.FullLevelId();
  const std::vector<PropItemParam> awards = UILevelData::Instance().GetAward(full);
  // Every award is granted; as many as there are cells are shown.
  LayOutAwardCells(awardContainer.get(), itemList, awards);
  for (const PropItemParam& award : awards) {
    UDebug::LogInfo(fmt::format("{} {}", award.propId, award.count));
    player.SetPropCount(award.propId, award.count);
    SendEvent(award.propId, award.count);
  }
  // Kept in a member because ContinueOnClick later decides by it where to go. It is replaced on
  // every pass, and is empty when no blueprint dropped.
  planItem = UILevelData::Instance().GetMechaPlane(full);
  if (planItem) {
    UDebug::LogInfo(fmt::format("plan: {}", planItem->propId));
    // The drop is recorded against this level and the current time; the blueprint panel subtracts
    // the level's count for today from its daily allowance.
    player.RecordMechaPlan(full, Clock::Now(), 1);
    player.SetPropCount(planItem->propId, 1);
  }
}

// Takes `reduce` from the advert counter of the current level type and returns what is left: with
// 3 left, 0 returns 3 and 1 returns 2. The counter is changed in place in the shared advert data.
int AwardPanel::DealAdTimes(int reduce) {
  AdvertDataParam& advert = AdvertData::Instance().advertData;
  int* counter = nullptr;
  switch (levelType) {
    case LevelType::Story:
      counter = &advert.StoryLevelEndRewardTimes;
      break;
    case LevelType::Transcript:
      counter = &advert.TranscriptEndRewardTimes;
      break;
    case LevelType::Challenge:
      counter = &advert.ChallengeEndRewardTimes;
      break;
    default:
      // A type without a counter reports none left, which makes OffersDoubleAward refuse.
      return 0;
  }
  *counter -= reduce;
  return *counter;
}

void AwardPanel::SendEvent(int propId, int propCount) {
  static constexpr CollectEventType kEvents[] = {CollectEventType::Level_Story, CollectEventType::Level_Daily,
                                                 CollectEventType::Level_Challenge, CollectEventType::Level_Pvp};
  const int type = PlayerData::Instance().CurLevelType();
  // The type is used as an index less one, so type 2 sends Level_Daily. Anything outside 1 to 4
  // has no event and is dropped here, before the array is read.
  if (type < 1 || type > 4) return;
  CollectInfoEvent::SendEvent(kEvents[type - 1], {"State", PropData::Instance().GetName(propId), "*",
                                                  std::to_string(AwardEventNumber(propId, propCount))});
}

void AwardPanel::ContinueOnClick() {
  PlayerData& player = PlayerData::Instance();
  const int full = player.FullLevelId();
  // With a blueprint in planItem the chain goes on to its panel, and that panel's own continue
  // returns to the menu. Without one, both branches are passed over and the menu loads directly.
  if (planItem && player.GetLevelMechaPlanToday(full) >= 1) {
    if (MechaPlanAwardPanel::Instance) MechaPlanAwardPanel::Instance->SetData(planItem->propId);
    ShowScenePanel(PanelType::MechaPlanAwardPanel, PanelPopUpState::PopUp);
    return;
  }
  if (planItem && planItem->propId != 4111) {
    HideTopPanel();
    ShowScenePanel(PanelType::MechaPlanAwardPanel, PanelPopUpState::PopUp);
    if (MechaPlanAwardPanel::Instance) MechaPlanAwardPanel::Instance->SetData(planItem->propId);
    return;
  }
  ReturnToLevelMenu();
}

void AwardPanel::AdDoubleAwardOnClick() {
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::LevelDoubleAward,
                                           [self = Ref<AwardPanel>(this)](bool success) {
                                             // The answer arrives later through the callback, so
                                             // the panel is tested before it is used.
                                             if (self) self->AdSuccess(success);
                                           });
}

void AwardPanel::AdSuccess(bool success) {
  // A failed or abandoned advert changes nothing: the counter keeps its value and the offer stays
  // on screen.
  if (!success) return;
  DealAdTimes(1);
  // Must be set before the box opens, since the tap on it leads to AwardPanel::Show, which reads
  // the flag and would otherwise be free to make the offer again.
  isAdDoubleAward = true;
  HideTopPanel();
  ShowScenePanel(PanelType::OpenTreasureBoxPanel, PanelPopUpState::PopUp);
}

// ---- MechaPlanAwardPanel

void MechaPlanAwardPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void MechaPlanAwardPanel::Show() {
  BasePanel::Show();
  if (UIParticleController::Existing()) {
    UIParticleController::Instance().PlayEffect(UIParticleType::AwardPropText, titleTrans.get(), true, false);
  }
  AudioManager::Instance().PlaySound("GetAward");
}

void MechaPlanAwardPanel::SetData(int id) {
  planId = id;
  const PropData& props = PropData::Instance();
  if (planIcon) planIcon->SetSprite(props.GetIconName(id));
  if (planNameText) planNameText->SetText(props.GetName(id));
  const int full = PlayerData::Instance().FullLevelId();
  if (leftTimesText) {
    // Drops left today: with a daily count of 3 and 1 recorded today, the text reads 2.
    leftTimesText->SetText(std::to_string(UILevelData::Instance().GetMechaPlanDailyCount(full) -
                                          PlayerData::Instance().GetLevelMechaPlanToday(full)));
  }
  if (descTxt) descTxt->SetText(props.GetPropDesc(id));
  SetShown(planProgress.get(), false);
}

void MechaPlanAwardPanel::ContinueOnClick() { ReturnToLevelMenu(); }

void MechaPlanAwardPanel::UpgradeOnClick() {
  if (!PublicSceneObj::Instance) return;
  // Goes to the mecha screen instead of the panel that GetReturnPanelType would pick for the
  // level.
  PublicSceneObj::Instance->ReturnShowPanel = PanelType::MechaContentPanel;
  PublicSceneObj::Instance->LoadUIScene();
}

}  // namespace zenth
