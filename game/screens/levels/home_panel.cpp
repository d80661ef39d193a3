/*
 * Runs the home screen: it shows the chosen hero, opens other panels from its buttons, and sets
 * the tips and gift buttons from the profile. PlayerData holds the current hero; curCharacterID is
 * copied from it on each refresh, while preUnlockCharacterID keeps the last owned one, so the
 * player can browse heroes not yet bought and Hide can go back. Init stores the resting positions
 * that Show slides the areas to, so it has to run first. Two endless routines rotate the mecha
 * gift and blink an effect; Show starts them and Hide stops them.
 */
#include "game/screens/levels/home_panel.h"

#include "game/screens/development/show/character_show_area.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/message_net_client.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_success.h"
#include "game/screens/development/hero/buy_confirm_panel.h"
#include "game/screens/development/hero/character_panel.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/level_playtest.h"
#include "game/screens/levels/level_rules.h"
#include "game/screens/missions/mission_panel.h"
#include "game/screens/online/rank_panel.h"
#include "game/screens/shop/activity/activity_panel.h"
#include "game/screens/shop/awards/advert_award_data.h"
#include "game/screens/shop/awards/advert_offer.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/gift_offer_panels.h"
#include "game/screens/shop/shop_panel.h"
#include "game/screens/shop/sign/sign_panel.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// Where the areas slide in from.
constexpr Vec3 kBottomHidePos{0, -400, 0};
constexpr Vec3 kTopHidePos{0, 300, 0};
constexpr Vec3 kRightHidePos{700, 0, 0};

UIManager* Manager() { return UIManager::Instance.get(); }

}  // namespace

void HomePanel::Init() {
  BasePanel::Init();
  // Registered ahead of the profile check, so it happens even when no profile is loaded.
  RegisterLevelPlaytest();
  if (blackSprite) blackSprite->color = Color(1, 1, 1, 0);
  // Nothing to show before the profile is there.
  if (!PlayerData::Instance().IsLoaded()) return;
  PlayerData& data = PlayerData::Instance();
  preUnlockCharacterID = data.CurrentCharacterId();
  // A hero browsed to but never bought may have been saved as current: start from an owned one.
  if (!data.CharacterIsUnLock(preUnlockCharacterID)) {
    // Ids run from 1 to the row count, and the first owned one becomes both the current hero and
    // the one Hide returns to. With 2 and 4 owned and 3 saved, 2 is chosen.
    for (int id = 1; id <= CharacterData::Instance().GetDataRow(); ++id) {
      if (!data.CharacterIsUnLock(id)) continue;
      data.SetCurrentCharacterId(id);
      preUnlockCharacterID = id;
      break;
    }
  }
  RefreshCharacterInformation(data.CurrentCharacterId());
  // The template's anchors fit the layout to the screen (`Util.AutoLayout`), also when the window changes later.
  if (bottomContent) bottomContentPos = bottomContent->LocalPosition();
  if (topContent) topContentPos = topContent->LocalPosition();
  if (rightContent) rightContentPos = rightContent->LocalPosition();
  modelCount = CharacterData::Instance().GetDataRow();
  const std::int64_t registered = KeyValueToolData::Instance().GetInt(ActivityPanel::kRegisterKey, 0);
  const std::int64_t now = Util::DateTime2TimeStamp(Clock::Now());
  // Integer division counts whole days: an age of 259199 seconds gives 2 and leaves the button,
  // 259200 gives 3 and hides it. With no registration time stored, the default 0 makes the age
  // huge, so the button is hidden as well.
  if ((now - registered) / 86400 >= 3 && buyOneByOneBtn) buyOneByOneBtn->SetActive(false);
}

// The argument is not read: the hero comes from PlayerData, so a caller must set the current id
// there before calling.
void HomePanel::RefreshCharacterInformation(int /*id*/) {
  PlayerData& data = PlayerData::Instance();
  curCharacterID = data.CurrentCharacterId();
  const bool owned = data.CharacterIsUnLock(curCharacterID);
  if (buyCharacterButton) buyCharacterButton->SetActive(!owned);
  if (buyBtnDesc)
    buyBtnDesc->SetText(std::to_string(CharacterData::Instance().GetCharacterUnLockPrice(curCharacterID)));
  // Only an owned hero moves the fallback; browsing past others leaves it where it was.
  if (owned) preUnlockCharacterID = curCharacterID;
  if (characterNameText) characterNameText->SetText(CharacterData::Instance().GetName(curCharacterID));
  if (characterDescText) characterDescText->SetText(CharacterData::Instance().GetProperty("Desc", curCharacterID));
  // A hero not yet bought shows the table's base grade, and the star row below gets 0.
  const int grade = owned ? data.GetCharacterGrade(curCharacterID, GradeType::Grade)
                          : CharacterData::Instance().GetBaseGrade(curCharacterID);
  if (characterGradeText) characterGradeText->SetText(fmt::format("等级    {}", grade));
  ShowStarRow(starGradeTrans.get(), owned ? data.GetCharacterGrade(curCharacterID, GradeType::StarGrade) : 0);
  // The card folds to zero height and opens again, 0.1 seconds each way. Killing its tweens first
  // keeps quick browsing from stacking several folds, and the completion holds its own Ref, which
  // it tests in case the card has gone by then.
  if (characterInfo) {
    Tweens::Kill(characterInfo.get());
    Tween::ScaleY(characterInfo.get(), 0, 0.1f).OnComplete([info = characterInfo] {
      if (info) Tween::ScaleY(info.get(), 1, 0.1f);
    });
  }
  if (characterTip) characterTip->SetActive(owned && CharacterPanel::IsShowImproveTips());
  if (CharacterShowArea::Instance) CharacterShowArea::Instance->CharacterIDChangeEvent(curCharacterID);
}

void HomePanel::RefreshTipState() {
  if (chapterTip) chapterTip->SetActive(ChapterPanel::ShowRedTip());
  if (mechaTip) mechaTip->SetActive(MechaPanel::GetCanImprovemtState());
  if (rankTip) rankTip->SetActive(RankPanel::CanWorship());
  if (mailTip) {
    // The answer comes through a callback, perhaps much later, so the tip is hidden first;
    // otherwise an old one would stay up during the wait. The callback captures the tip's Ref
    // rather than the panel.
    mailTip->SetActive(false);
    MessageNetClient::Instance().HaveEMail([tip = mailTip](bool has) {
      if (tip) tip->SetActive(has);
    });
  }
  if (achievementTipSprite)
    achievementTipSprite->SetActive(MissionPanel::Instance && MissionPanel::Instance->IsHaveCanGetAwardItem());
  if (shopTip) shopTip->SetActive(ShopPanel::Instance && ShopPanel::Instance->CheckHasTips());
  if (signTipSprite) signTipSprite->SetActive(SignPanel::Instance && SignPanel::Instance->GetTipState());
  // Hidden until the month card box answers, for the same reason as the mail tip; without that box
  // it stays hidden.
  if (activityTip) activityTip->SetActive(false);
  if (ActivityMonthCardBox::Instance) {
    ActivityMonthCardBox::Instance->IsShowCanGet([tip = activityTip](bool canGet) {
      if (tip) tip->SetActive(canGet);
    });
  }
}

void HomePanel::PlayFlashImageEffect() {
  if (!blackSprite) return;
  Tweens::Kill(blackSprite.get());
  blackSprite->color = Color(1, 1, 1, 0);
  Ref<Sprite> flash = blackSprite;
  // Alpha climbs to 120/255, about 0.47, in 0.12 seconds. The way back is started from the
  // completion, so it begins only once the peak is reached.
  Tween::Value(this, 0.0f, 120.0f / 255.0f, 0.12f, [flash](float a) {
    if (flash) flash->color = Color(1, 1, 1, a);
  }).OnComplete([this, flash] {
    Tween::Value(this, 120.0f / 255.0f, 0.0f, 0.12f, [flash](float a) {
      if (flash) flash->color = Color(1, 1, 1, a);
    });
  });
}

void HomePanel::ChangeShownHero(int id) {
  // The id is stored first because the refresh reads it from PlayerData. It may belong to a hero
  // not owned, which Hide later undoes.
  PlayerData::Instance().SetCurrentCharacterId(id);
  RefreshCharacterInformation(id);
  PlayFlashImageEffect();
  UIParticleController::Instance().PlayEffect(UIParticleType::ChangeCharacter, node());
  AudioManager::Instance().PlaySound(SoundName::Switch_Role);
}

void HomePanel::OnLeftCharacterButtonClick() {
  ChangeShownHero(level_rules::PreviousHero(PlayerData::Instance().CurrentCharacterId(), modelCount));
}

void HomePanel::OnRightCharacterButtonClick() {
  ChangeShownHero(level_rules::NextHero(PlayerData::Instance().CurrentCharacterId(), modelCount));
}

void HomePanel::OnBuyCharacterClick() {
  PlayerData& data = PlayerData::Instance();
  const int price = CharacterData::Instance().GetCharacterUnLockPrice(curCharacterID);
  // A price equal to the jewels held can be paid: 300 with 300 in hand goes through and leaves 0.
  if (data.Jewel() < price) {
    if (NotEnoughMoneyPanel::Instance) NotEnoughMoneyPanel::Instance->SetData(ReChargeBoxType::Jewel);
    Open(PanelType::NotEnoughMoneyPanel, PanelPopUpState::Tip);
    return;
  }
  data.SetJewel(data.Jewel() - price);
  const auto record = data.UnLockCharacter(curCharacterID);
  if (record) data.SetCurrentCharacterId(record->id);
  CollectInfoEvent::SendEvent(CollectEventType::Unlock_Role,
                              {"State", CharacterData::Instance().GetName(curCharacterID)});
  // Once the hero is owned, this refresh hides the buy button and makes that hero the one Hide
  // falls back to.
  RefreshCharacterInformation(curCharacterID);
  PlayFlashImageEffect();
  UIParticleController::Instance().PlayEffect(UIParticleType::ChangeCharacter, node());
}

// A panel the manager doesn't have is skipped silently, so its button then opens nothing.
void HomePanel::Open(PanelType type, PanelPopUpState state) {
  if (Manager() && Manager()->GetPanel(type)) Manager()->ShowPanel(type, state);
}

void HomePanel::OnLevelButtonClick() {
  // A hero who is only being browsed can't go into a level: the purchase panel is given the hero's
  // id and shown in place of the chapters.
  if (!PlayerData::Instance().CharacterIsUnLock(curCharacterID)) {
    if (BuyConfirmPanel::Instance) BuyConfirmPanel::Instance->InitData(curCharacterID);
    Open(PanelType::BuyConfirmPanel, PanelPopUpState::PopUp);
    return;
  }
  Open(PanelType::ChapterPanel, PanelPopUpState::UnPopUp);
}

void HomePanel::OnCharacterButtonClick() {
  // The panel is handed the hero before it is shown.
  if (CharacterPanel::Instance) CharacterPanel::Instance->InitData(PlayerData::Instance().CurrentCharacterId());
  Open(PanelType::CharacterPanel, PanelPopUpState::UnPopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Role);
}

void HomePanel::OnMechaButtonClick() {
  Open(PanelType::MechaPanel, PanelPopUpState::UnPopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Mecha);
}

void HomePanel::OnKnapsackButtonClick() { Open(PanelType::KnapsackPanel, PanelPopUpState::UnPopUp); }
void HomePanel::OnAchievementButtonClick() { Open(PanelType::MissionPanel, PanelPopUpState::UnPopUp); }
void HomePanel::OnStoreButtonClick() { Open(PanelType::ShopPanel, PanelPopUpState::UnPopUp); }

void HomePanel::OnSignButtonClick() {
  Open(PanelType::SignPanel, PanelPopUpState::PopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Sign);
}

void HomePanel::OnActivityClick() {
  if (Manager() && Manager()->CheckNickName()) Open(PanelType::ActivityPanel, PanelPopUpState::PopUp);
}

void HomePanel::OnRankButtonClick() {
  // The connection is checked before the nickname, and the usage event is sent only when both
  // pass.
  if (!Manager() || !Manager()->CheckNetConnect() || !Manager()->CheckNickName()) return;
  Open(PanelType::RankPanel, PanelPopUpState::UnPopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Rank);
}

void HomePanel::OnMailButtonClick() {
  if (!Manager() || !Manager()->CheckNetConnect() || !Manager()->CheckNickName()) return;
  Open(PanelType::MailBoxPanel, PanelPopUpState::UnPopUp);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Email);
}

void HomePanel::OnWebActivityClick() { Open(PanelType::WebActivityPanel, PanelPopUpState::PopUp); }

void HomePanel::FirstRechargeClick() {
  Open(PanelType::FirstRechargeGiftPanel, PanelPopUpState::Tip);
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_FirstPay, GiftEventType::Activate);
}

void HomePanel::BuyOneByOneClick() {
  OnActivityClick();
  if (ActivityPanel::Instance) ActivityPanel::Instance->ChangeTab(ToInt(ActivityBoxType::OneByOneGift));
}

void HomePanel::MechaGiftClick() {
  Log::Info("curMechaSuperGiftID {}", curMechaSuperGiftID);
  // The gift offered is the one on show at the moment of the tap, since MechaSuperGiftRefresh
  // moves this id on every two seconds.
  if (MechaSuperGiftPanel::Instance)
    MechaSuperGiftPanel::Instance->SetData(level_rules::SuperGiftMecha(curMechaSuperGiftID));
  Open(PanelType::MechaSuperGiftPanel, PanelPopUpState::PopUp);
}

void HomePanel::MonthCardOnClick() {
  // Unlike OnActivityClick, this opens the panel without asking for a nickname.
  Open(PanelType::ActivityPanel, PanelPopUpState::UnPopUp);
  if (ActivityPanel::Instance) ActivityPanel::Instance->ChangeTab(ToInt(ActivityBoxType::MonthCard));
}

void HomePanel::SummerGiftOnClick() { Open(PanelType::SummerGiftPanel, PanelPopUpState::PopUp); }

void HomePanel::OnFreePropClick() {
  // The index is passed as a pointer to member, so the shared offer code can reach this award's
  // own field in an AdvertDataParam.
  OfferAdvertAward(this, ADSpot::FreeProp, FreePropAwardData::Instance(), &AdvertDataParam::freePropIndex,
                   CollectEventType::AD_Freeitems);
}

void HomePanel::Show() {
  BasePanel::Show();
  if (!PlayerData::Instance().IsLoaded()) return;
  RefreshTipState();
  DataManager::Instance().SaveTotalProperty();
  PlayerData& data = PlayerData::Instance();
  RefreshCharacterInformation(data.CurrentCharacterId());
  const BuildSetting& build = BuildSetting::Instance();
  if (firstRechargeBtn) firstRechargeBtn->SetActive(!data.playerInfo().isGetFirstRechargeAward);
  if (firRechargeTip) firRechargeTip->SetActive(data.playerInfo().isFirstRecharge);
  if (monthCardBtn) monthCardBtn->SetActive(!build.freeGet && !ActivityMonthCardBox::IsBuyAllMonthCard());
  // This has to follow the lines above: it overrides them, hiding the first recharge button even
  // while its award is still to be had.
  if (build.HideAllPayAndGift) {
    for (Node* button : {firstRechargeBtn.get(), activityBtn.get(), buyOneByOneBtn.get()}) {
      if (button) button->SetActive(false);
    }
  } else if (activityBtn) {
    // Only the activity button is brought back here; buyOneByOneBtn keeps the state that Init gave
    // it by the player's age in days.
    activityBtn->SetActive(true);
  }
  // The slides end at the positions stored by Init, not at where the areas stand now, so a Show in
  // the middle of a slide doesn't shift the layout.
  if (bottomContent) Util::MoveFromAnimation(bottomContent.get(), kBottomHidePos, bottomContentPos);
  if (topContent) Util::MoveFromAnimation(topContent.get(), kTopHidePos, topContentPos);
  if (rightContent) Util::MoveFromAnimation(rightContent.get(), kRightHidePos, rightContentPos);
  MechaPanel::CheckMechaUnLock();
  GuideEvent::Instance().FirstEnterUIGuideCheck();
  GuideEvent::Instance().FirstEnterHomePanelGuideCheck();
  GuideEvent::Instance().MechaPartsImprovementGuideCheck();
  GuideEvent::Instance().EnterLv3GuideCheck();
  // Routines left from an earlier Show are ended first; two rotations at once would both advance
  // curMechaSuperGiftID and make it skip.
  StopAllRoutines();
  StartRoutine(MechaSuperGiftRefresh(), "MechaSuperGiftRefresh");
  if (webActivityBtn) webActivityBtn->SetActive(build.IsShowWebActivity);
  if (build.IsAdVersion) {
    AdvertData& advert = AdvertData::Instance();
    if (AdvertData::CountVisit(advert.advertData.enterHomePanelCount, 4)) {
      ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::HomePanelInterstitial);
      CollectInfoEvent::SendEvent(CollectEventType::AD_HomePanelInterstitial, {"State", "弹出"});
    }
    advert.SaveData();
  }
  // The method is named by a string, so renaming CheckAndShowOrder means changing it here too.
  Invoke("CheckAndShowOrder", 0.1f);
  if (summerGiftBtn) summerGiftBtn->SetActive(false);
  StopRoutine("PlayXinshouEffect");
  StartRoutine(PlayXinshouEffect(), "PlayXinshouEffect");
}

// Repeats the part of Show that depends on the profile, but not the slides, the ad count or the
// start of the routines.
void HomePanel::OnResume() {
  BasePanel::OnResume();
  if (!PlayerData::Instance().IsLoaded()) return;
  RefreshTipState();
  DataManager::Instance().SaveTotalProperty();
  RefreshCharacterInformation(PlayerData::Instance().CurrentCharacterId());
  MechaPanel::CheckMechaUnLock();
  GuideEvent::Instance().FirstEnterUIGuideCheck();
  GuideEvent::Instance().FirstEnterHomePanelGuideCheck();
  GuideEvent::Instance().MechaPartsImprovementGuideCheck();
}

void HomePanel::Hide() {
  BasePanel::Hide();
  // Neither routine ends by itself, so they would go on running behind other panels without this.
  StopAllRoutines();
  if (!PlayerData::Instance().IsLoaded()) return;
  PlayerData& data = PlayerData::Instance();
  // A hero who was only browsed must not stay current. Coming from owned hero 2 to unowned hero 3
  // and hiding the panel puts 2 back, in PlayerData first and then on the display that reads from
  // it.
  if (!data.CharacterIsUnLock(data.CurrentCharacterId())) {
    data.SetCurrentCharacterId(preUnlockCharacterID);
    RefreshCharacterInformation(preUnlockCharacterID);
  }
}

void HomePanel::CheckAndShowOrder() { PaySuccess::Instance().CheckAndShowOrder(); }

Routine HomePanel::MechaSuperGiftRefresh() {
  while (true) {
    // The id cycles 1, 2, 3, 1, and anything from 3 up wraps to 1. Ids count from 1 and the list
    // from 0, so id 2 lights the sprite at index 1.
    curMechaSuperGiftID = curMechaSuperGiftID >= 3 ? 1 : curMechaSuperGiftID + 1;
    for (size_t i = 0; i < mechaGiftSpriteList.size(); ++i) {
      if (mechaGiftSpriteList[i]) mechaGiftSpriteList[i]->SetActive(static_cast<int>(i) == curMechaSuperGiftID - 1);
    }
    // The wait hands control back to the frame loop; without it this endless loop would never
    // return.
    co_await WaitSeconds(2);
  }
}

Routine HomePanel::PlayXinshouEffect() {
  while (true) {
    // On for 0.3 seconds and off for 2, so a full blink takes 2.3 seconds.
    if (xinshou_effect) xinshou_effect->SetActive(true);
    co_await WaitSeconds(0.3f);
    if (xinshou_effect) xinshou_effect->SetActive(false);
    co_await WaitSeconds(2);
  }
}

}  // namespace zenth
