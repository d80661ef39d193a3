/*
 * Runs the screens that end a battle: the win result with its credits, the star row, the timed
 * revive offer and the lose screen. A win is credited on the first Show of its panel and then
 * leads to the treasure box. The revive offer counts down to the lose screen unless a button stops
 * it first, and the lose screen hands a return panel to the scene object and loads the menu. Show
 * can run more than once on the same panel, so flags kept in the panels guard what may happen only
 * once. On ad builds, Show starts a banner that has to be ended on the way out.
 */
#include "game/screens/levels/battle/result_panels.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/guide/guide_panel.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "game/screens/levels/battle/pause_panel.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_effects.h"
#include "game/ui/widgets.h"

namespace zenth {

namespace {

void ShowBattlePanel(PanelType type) {
  if (GameUIManager::Instance) GameUIManager::Instance->ShowPanel(type, PanelPopUpState::PopUp);
}

// The effect is decoration: without a parent node or a running particle controller it is left out
// and the panel still shows.
void PlayTitleEffect(UIParticleType type, Node* parent) {
  if (parent && UIParticleController::Existing())
    UIParticleController::Instance().PlayEffect(type, parent, true, false);
}

}  // namespace

// ---- GameWinPanel

void GameWinPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void GameWinPanel::Show() {
  UDebug::LogInfo("进入结算界面");
  BasePanel::Show();
  PlayerData& player = PlayerData::Instance();
  const int vip = player.vipLevel();
  const float rate = VipData::Instance().GetAddLevelCoin(vip);
  const WinCoins coins = WinCoinsOf(GameData::Instance().CollectCoinCount(), rate);
  if (getCoinCountText) getCoinCountText->SetText(fmt::format("X{}", coins.collected));
  if (vipCoinCountTxt) vipCoinCountTxt->SetText(fmt::format("X{}", coins.total()));
  // exchange returns the old flag, so credit is true on the first Show of this panel and false on
  // later ones. The texts and ads below repeat with each Show; the coins, the exp and the
  // Level_End event must stay behind credit, or showing the panel again would pay the win twice.
  const bool credit = !std::exchange(credited, true);
  if (credit) player.SetCoin(player.Coin() + coins.total());
  if (gameWinTimeText) {
    gameWinTimeText->SetText(FormatBattleTime(GameUIManager::Instance ? GameUIManager::Instance->CurGameTime() : 0.0f));
  }
  if (vipLvTxt) vipLvTxt->SetText(fmt::format("当前为会员 <color=#ff0000>{}</color> 级", vip));
  // The rate is a fraction: 0.5 reads as 50%.
  if (coinAddTxt) coinAddTxt->SetText(fmt::format("金币加成 <color=#ff0000>{}%</color>", rate * 100));
  const int full = player.FullLevelId();
  if (credit) {
    PlayerInfoParam& info = player.playerInfo();
    // Exp is a running total that a level-up does not reduce. The threshold is looked up with the
    // level held before the win, and the new total is compared with it: at a threshold of 100, a
    // total of 100 keeps the level and 101 raises it by one.
    info.playerExp += UILevelData::Instance().GetAccountExp(full);
    info.playerLevel =
        AccountLevelAfterWin(info.playerLevel, info.playerExp, DataManager::GetPlayerExpByLevel(info.playerLevel));
    const int gain =
        HeroExpGain(UILevelData::Instance().GetCharacterExp(full), VipData::Instance().GetAddLevelExp(vip));
    const int hero = player.CurrentCharacterId();
    // A hero without grade info gets no exp, and no record is made for it here.
    if (const auto grade = player.GetCharacterGradeInfo(hero)) player.SetCharacterGradeInfoExp(hero, grade->exp + gain);
  }
  // Not tied to credit: the guide is asked for on each Show of this level until firstBattleGuide
  // is set.
  if (!player.playerData.guideData->firstBattleGuide && full == 1111) {
    if (GuidePanel::Instance) GuidePanel::Instance->ShowGuideBuyId(117);
  }
  PlayTitleEffect(UIParticleType::GameWinText, titleTrans.get());
  if (credit) CollectInfoEvent::SendEvent(CollectEventType::Level_End, {"State", std::to_string(full)});
  const BuildSetting& build = BuildSetting::Instance();
  if (build.IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerStartAD, ADSpot::GameWinPanelBanner);
    CollectInfoEvent::SendEvent(CollectEventType::AD_GameWinBanner, {"State", "弹出"});
    AdvertData& advert = AdvertData::Instance();
    // Called on every channel of an ad build, though only the OPPO branch uses the answer. Moving
    // it into that branch would change which visits reach the counter.
    const bool video = AdvertData::CountVisit(advert.advertData.enterGameWinPanelCount, 2);
    if (video && build.adChannel == AdChannelsType::OPPO) {
      ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::GameWinPanelVideo);
      CollectInfoEvent::SendEvent(CollectEventType::AD_GameWinVideo, {"State", "弹出"});
    }
    if (build.adChannel == AdChannelsType::VIVO) {
      ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_GameWinPanelVideo);
    }
    advert.SaveData();
  }
}

void GameWinPanel::Hide() {
  BasePanel::Hide();
  if (BuildSetting::Instance().IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerEndAD, ADSpot::GameWinPanelBanner);
  }
}

void GameWinPanel::OnClickScreen() {
  // HidePanel names no panel, so it runs while the result is still the one up; the treasure box is
  // popped up after it.
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  ShowBattlePanel(PanelType::OpenTreasureBoxPanel);
}

// ---- GameWinStar

void GameWinStar::SetStartCount(int count) {
  // The count is stored even when there is no container. With 3 lights and a count of 2, children
  // 0 and 1 light up and child 2 goes dark, so a lower count also clears lights left from a higher
  // one.
  startCount = count;
  if (!lightContainer) return;
  for (int i = 0; i < lightContainer->ChildCount(); ++i) lightContainer->Child(i)->SetActive(i < startCount);
}

// ---- RebornPanel

void RebornPanel::Init() {
  Instance = this;
  BasePanel::Init();
  itemSpriteList = LevelRewardIcons(itemContainer.get());
}

bool RebornPanel::IsUnlockRebornSkill() {
  const PlayerData& player = PlayerData::Instance();
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // arguments, and hides the free function.
  return zenth::IsUnlockRebornSkill(player.GetLevelType(), player.CurDifficulty());
}

void RebornPanel::Show() {
  BasePanel::Show();
  ShowLevelRewardIcons(itemContainer.get(), itemSpriteList);
  // Kept in a member so that the price OnRebornButtonClick checks and charges is the one shown
  // here.
  rebornCost = UILevelData::Instance().GetRebornGem(PlayerData::Instance().FullLevelId());
  UDebug::LogInfo(fmt::format("reborn cost {}", rebornCost));
  if (gemCostText) gemCostText->SetText(std::to_string(rebornCost));
  if (advertGemCostText) advertGemCostText->SetText(std::to_string(rebornCost));
  PlayTitleEffect(UIParticleType::RebornText, titleTextTrans.get());
  const bool adVersion = BuildSetting::Instance().IsAdVersion;
  if (jewelVersion) jewelVersion->SetActive(!adVersion);
  if (advertVersion) advertVersion->SetActive(adVersion);
  // Back from the shortage dialog, which hid the offer, the countdown stays where it stopped.
  if (waitsForChoice) {
    // The flag covers one return only. No routine is started on this path, so the offer now stays
    // until a button is pressed.
    waitsForChoice = false;
    if (downTimeText) downTimeText->SetText(std::to_string(acculTime));
  } else {
    // The string is the handle by which the button handlers stop the countdown; it has to match
    // the name they pass to StopRoutine.
    StartRoutine(IEDownTime(), "IEDownTime");
  }
  if (storyRebornTipTxt) storyRebornTipTxt->SetActive(IsUnlockRebornSkill());
  if (adVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerStartAD, ADSpot::RebornPanelBanner);
    CollectInfoEvent::SendEvent(CollectEventType::AD_RebornBanner, {"State", "弹出"});
  }
}

Routine RebornPanel::IEDownTime() {
  // The remaining time lives in the panel, not in the routine, so it survives StopRoutine and Show
  // can print it again. From a startTime of 3 the text reads 3, 2 and 1 for a second each, then 0
  // as the lose panel opens.
  acculTime = startTime;
  while (acculTime > 0) {
    if (downTimeText) downTimeText->SetText(std::to_string(acculTime));
    co_await WaitSeconds(1);
    acculTime -= 1;
  }
  if (downTimeText) downTimeText->SetText("0");
  ShowBattlePanel(PanelType::GameLosePanel);
}

void RebornPanel::Hide() {
  BasePanel::Hide();
  if (BuildSetting::Instance().IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerEndAD, ADSpot::RebornPanelBanner);
  }
}

void RebornPanel::OnRebornButtonClick() {
  // Stopped before anything else, or the countdown could run out and open the lose panel over the
  // dialog or after the revive.
  StopRoutine("IEDownTime");
  PlayerData& player = PlayerData::Instance();
  // Holding exactly the cost is enough.
  if (player.Jewel() < rebornCost) {
    // The offer waits under the dialog, its countdown stopped.
    waitsForChoice = true;
    // The dialog is told which currency is short before it is shown.
    if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(ReChargeBoxType::Jewel);
    ShowBattlePanel(PanelType::NotEnoughMoneyPanel);
    return;
  }
  player.SetJewel(player.Jewel() - rebornCost);
  if (Ref<GameManager> manager = GameManager::Existing()) manager->GameReborn("钻石复活");
}

void RebornPanel::OnAdRebornClick() {
  StopRoutine("IEDownTime");
  // The answer may arrive well after the click, so the callback holds a Ref and tests it before it
  // touches the panel.
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::Reborn,
                                           [self = Ref<RebornPanel>(this)](bool success) {
                                             if (self) self->AdCallBack(success);
                                           });
}

void RebornPanel::AdCallBack(bool success) {
  // A failed video changes nothing here: the offer stays as it is, with its countdown stopped by
  // the click.
  if (!success) return;
  if (Ref<GameManager> manager = GameManager::Existing()) manager->GameReborn("广告复活");
  AdvertData::Instance().SaveData();
}

void RebornPanel::OnCloseButtonClick() {
  // Without this the routine would open the lose panel a second time when its seconds ran out.
  StopRoutine("IEDownTime");
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  ShowBattlePanel(PanelType::GameLosePanel);
}

// ---- GameLosePanel

void GameLosePanel::Init() { BasePanel::Init(); }

void GameLosePanel::Show() {
  BasePanel::Show();
  if (material) material->SetGray(true);
  PlayTitleEffect(UIParticleType::GameLoseText, titleTrans.get());
  const int full = PlayerData::Instance().FullLevelId();
  // Same pattern as the win panel's credit: the level's end is reported on the first Show only,
  // while the effect and the ads below repeat.
  if (!std::exchange(reported, true)) {
    CollectInfoEvent::SendEvent(CollectEventType::Level_End, {"State", std::to_string(full)});
  }
  const BuildSetting& build = BuildSetting::Instance();
  if (build.IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerStartAD, ADSpot::GameLosePanelBanner);
    CollectInfoEvent::SendEvent(CollectEventType::AD_GameLoseBanner, {"State", "弹出"});
  }
  // Asked on every build, as the settings button does.
  if (build.adChannel == AdChannelsType::OPPO) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::GameLosePanelVideo);
  } else if (build.adChannel == AdChannelsType::VIVO) {
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_GameLosePanelVideo);
  }
}

PanelType GameLosePanel::GetReturnPanelType(LevelType levelType) { return LoseReplayPanel(levelType); }

// The level type picks the screen to replay from: after a lost story level the menu opens on the
// story level panel.
void GameLosePanel::OnReplayButtonClick() { LoadScene(LoseReplayPanel(PlayerData::Instance().GetLevelType())); }

void GameLosePanel::LoadScene(PanelType returnPanel) {
  // This class has no Hide of its own, so the banner that Show started is ended here, before the
  // scene changes.
  if (BuildSetting::Instance().IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerEndAD, ADSpot::GameLosePanelBanner);
  }
  if (!PublicSceneObj::Instance) return;
  // The return panel and the level id are handed over before LoadUIScene, since the scene object
  // carries them to the menu.
  PublicSceneObj::Instance->ReturnShowPanel = returnPanel;
  PublicSceneObj::Instance->returnLevelID = PlayerData::Instance().FullLevelId();
  CollectInfoEvent::SendEvent(CollectEventType::Interface_Jump, {"State", InterfaceJumpLabel(returnPanel)});
  PublicSceneObj::Instance->LoadUIScene();
}

}  // namespace zenth
