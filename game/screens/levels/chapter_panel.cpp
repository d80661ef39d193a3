/*
 * Drives the level hub: it fills the story, instance and boss pages from the data tables and the
 * loaded profile, switches between four tabs, and sends the player on to a story chapter or the
 * arena. Story and boss entries are built once and then set again in place, so a replaced profile
 * or a ladder reset reuses the same nodes. Arena entry runs in two steps: local checks first, then
 * the ticket is taken once the server's time has arrived. The ticket countdown also starts from a
 * server time and is carried on by frame time in Update.
 */
#include "game/screens/levels/chapter_panel.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/public_scene_obj.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/game_config_data.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/arena_rules.h"
#include "game/online/player_net_client.h"
#include "game/online/pvp_net_client.h"
#include "game/online/pvp_records.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/challenge_rules.h"
#include "game/screens/levels/instance_item.h"
#include "game/screens/levels/panel_entries.h"
#include "game/screens/levels/story_level_panel.h"
#include "game/ui/panel_kit.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// The text is set before the panel is shown; without a tip panel or a UI manager the message is
// dropped.
void SayLocked(const std::string& text) {
  if (!TipPanel::Instance || !UIManager::Instance) return;
  TipPanel::Instance->SetTipText(text);
  UIManager::Instance->ShowPanel(PanelType::TipPanel, PanelPopUpState::PopUp);
}

}  // namespace

// FillChapterItems calls this again on entries that already exist, so the locked and the open look
// are both set in full each time.
void ChapterItem::Init(int type, int difficult, int chapterID, bool islock) {
  levelType = type;
  difficulty = difficult;
  chapterId = chapterID;
  isLock = islock;
  if (lockGO) lockGO->SetActive(isLock);
  if (enterGO) enterGO->SetActive(!isLock);
  if (chapterName) chapterName->SetText(StoryChapterData::Instance().GetName(chapterId));
  if (chapterSprite) {
    chapterSprite->SetSprite(StoryChapterData::Instance().GetSpriteName(chapterId));
    chapterSprite->grey = isLock;
  }
}

void ChapterItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (isLock) return;
  PlayerData& data = PlayerData::Instance();
  data.SetCurLevelType(levelType);
  data.SetCurDifficulty(difficulty);
  data.SetCurChapterId(chapterId);
  // The story panel is filled before it is shown, and the same three values are already in
  // PlayerData by then.
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->InitData(levelType, difficulty, chapterId);
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::StoryLevelPanel, PanelPopUpState::UnPopUp);
}

bool ChapterPanel::IsUnLock(ChapterPanelType chapterPanelType) {
  const PlayerData& data = PlayerData::Instance();
  // A result of 0 or less means the tab has no chapter to look up: the record stays null and the
  // last argument is false. For a chapter n above 0, TabOpen gets the record of n, which may still
  // be null, and whether n + 1 is unlocked.
  const int chapter = level_rules::ChapterOpeningTab(chapterPanelType);
  const auto record = chapter > 0 ? data.GetStoryLevelInfo(chapter) : nullptr;
  return level_rules::TabOpen(chapterPanelType, GameConfigData::Instance().isLimitLevel, record.get(),
                              chapter > 0 && data.GetStoryLevelIsUnLock(chapter + 1));
}

bool ChapterPanel::HaveInstanceLeftCountTip() {
  // The counts are read from the built entries, so the answer is false until a panel exists and
  // Init has filled its instance list.
  if (!IsUnLock(ChapterPanelType::Instance) || !Instance) return false;
  for (const Ref<InstanceItem>& item : Instance->instanceItemList)
    if (item && item->HaveLeftCount()) return true;
  return false;
}

bool ChapterPanel::HavePvpTickTip() {
  return IsUnLock(ChapterPanelType::PVP) && PlayerData::Instance().PropInfo().pvpTicket > 0;
}

bool ChapterPanel::ShowRedTip() { return HaveInstanceLeftCountTip() || HavePvpTickTip(); }

void ChapterPanel::Init() {
  BasePanel::Init();
  // The first panel to get here keeps the static slot, and OnDestroy clears it only when that same
  // panel goes.
  if (!Instance) Instance = this;
  tabDict = BindTabs<ChapterPanelType>(tabContainer.get(), this, 4);
  // This only lights the tab button; switching the pages is left to ChangeTab.
  curChapterPanelType = ChapterPanelType::Story;
  if (tabDict.contains(ChapterPanelType::Story)) tabDict[ChapterPanelType::Story]->SetTabState(true);

  if (!PlayerData::Instance().IsLoaded()) return;
  PlayerData::Instance().ProfileReplacedEvent.Add(this, &ChapterPanel::OnProfileReplaced);
  FillChapterItems();
  if (!chapterItemList.empty() && chapterItemList[0]) {
    // The first chapter entry serves three guide steps, so its node is registered once for each.
    for (int step : {104, 303, 324}) GuideEvent::Collect(chapterItemList[0]->node(), step);
  }
  const std::vector<std::string>& instances = InstanceData::Instance().GetIDList();
  for (size_t i = 0; i < instances.size(); ++i) {
    // Entries sit 415 apart: the first at x -415, the second at 0, the third at 415.
    auto* item = LoadPanelEntry<InstanceItem>(node(), "InstanceItem",
                                              {instanceItemContainer.get(), fmt::format("Instance{}", instances[i]),
                                               Vec3(-415 + 415 * static_cast<float>(i), -60, 0)});
    // A failed load ends the loop, so the list gets no null entry and no gap.
    if (!item) break;
    item->Init(2, 0, instances[i]);
    instanceItemList.push_back(item);
  }
  if (!instanceItemList.empty() && instanceItemList[0]) GuideEvent::Collect(instanceItemList[0]->node(), 1107);
  InitChallengePart();
  // Asked only after the instance entries are built, because the tip is worked out from them.
  if (instanceTip) instanceTip->SetActive(HaveInstanceLeftCountTip());
  if (pvpTip) pvpTip->SetActive(HavePvpTickTip());
}

void ChapterPanel::FillChapterItems() {
  const PlayerData& data = PlayerData::Instance();
  const std::vector<std::string>& chapters = StoryChapterData::Instance().GetIDList();
  for (size_t i = 0; i < chapters.size(); ++i) {
    // Entry i belongs to chapter i. One is created only past the end of the list, so a later call
    // refreshes the entries instead of adding more.
    if (i >= chapterItemList.size()) {
      auto* created = LoadPanelEntry<ChapterItem>(node(), "ChapterItem",
                                                  {chapterItemContainer.get(), fmt::format("Chapter{}", chapters[i]),
                                                   Vec3(-640 + 415 * static_cast<float>(i), 111, 0)});
      if (!created) break;
      chapterItemList.emplace_back(created);
    }
    const int chapterId = std::stoi(chapters[i]);
    const bool unlocked = data.GetStoryLevelIsUnLock(chapterId);
    const auto record = data.GetStoryLevelInfo(chapterId);
    // The recorded difficulty counts only for an unlocked chapter that has a record; any other
    // chapter gets 1.
    chapterItemList[i]->Init(1, unlocked && record ? record->difficultType : 1, chapterId, !unlocked);
  }
  if (chapterScroll) {
    chapterScroll->SetVisibleLength(1660);
    // Each chapter takes 415, with 50 to spare at the end: 3 chapters give 1295, within the
    // visible 1660, while 4 give 1710 and run past it.
    chapterScroll->SetContentLength(415 * static_cast<float>(chapters.size()) + 50);
  }
}

// The chapters and the boss ladder are set again from the new profile; the instance entries stay
// as Init built them, and only the tips are asked again.
void ChapterPanel::OnProfileReplaced() {
  FillChapterItems();
  InitChallengePart();
  if (instanceTip) instanceTip->SetActive(HaveInstanceLeftCountTip());
  if (pvpTip) pvpTip->SetActive(HavePvpTickTip());
}

void ChapterPanel::InitChallengePart() {
  if (!PlayerData::Instance().IsLoaded()) return;
  const ChallengeLevelInfo& record = PlayerData::Instance().levelJson().challengeLevelInfo;
  const int resets = record.ResetTimes;
  // The two buttons are opposites: with resets left the first shows, and at 0 the second takes its
  // place.
  if (resetChallengeBtn) resetChallengeBtn->SetActive(resets > 0);
  if (cannotResetChallengeBtn) cannotResetChallengeBtn->SetActive(resets <= 0);
  if (resetChallengeText) resetChallengeText->SetText(fmt::format("今日剩余刷新次数：{}", resets));
  const bool tabOpen = IsUnLock(ChapterPanelType::Boss);
  const std::vector<std::string>& rows = ChallengeLevelData::Instance().GetIDList();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i >= challengeLevelItemList.size()) {
      auto* created = LoadPanelEntry<ChallengeLevelItem>(
          node(), "ChallengeLevelItem",
          {bossItemContainer.get(), fmt::format("Boss{}", rows[i]), Vec3(-723 + 205 * static_cast<float>(i), 53, 0)});
      if (!created) break;
      challengeLevelItemList.emplace_back(created);
    }
    ChallengeLevelItem* item = challengeLevelItemList[i].get();
    const challenge_rules::LadderEntry entry =
        challenge_rules::LadderEntryState(static_cast<int>(i), record.bossChallengeUnLockLevel, tabOpen);
    item->Init(3, 0, 0, rows[i], entry.locked);
    // The beaten mark goes on after Init, which is handed only the lock.
    if (entry.beaten) item->SetAlreadyChallenge();
  }
  if (!challengeLevelItemList.empty() && challengeLevelItemList[0]) {
    GuideEvent::Collect(challengeLevelItemList[0]->node(), 1003);
  }
  if (bossScroll) {
    bossScroll->SetVisibleLength(1640);
    bossScroll->SetContentLength(205 * static_cast<float>(rows.size()) + 50);
  }
  // The slide plays only while the page is on screen. Any tween still on the container is killed
  // first, so that two don't pull on it at once; it then starts at x 500 and reaches 0 in half a
  // second.
  if (bossItemContainer && bossItemContainer->ActiveInHierarchy()) {
    Tweens::Kill(bossItemContainer.get());
    bossItemContainer->SetLocalPosition(Vec3(500, 0, 0.3f));
    Tween::LocalMoveX(bossItemContainer.get(), 0, 0.5f);
  }
}

void ChapterPanel::ResetChallenge() {
  // The ladder is drawn again only if PlayerData reports that the reset went through.
  if (PlayerData::Instance().ResetChallengeData(1)) InitChallengePart();
}

void ChapterPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ChapterPanel::Show() {
  BasePanel::Show();
  // Nothing to show before the profile is there.
  if (!PlayerData::Instance().IsLoaded()) return;
  const PlayerData& data = PlayerData::Instance();
  if (titickCountText)
    titickCountText->SetText(fmt::format("{}/{}", data.PropInfo().pvpTicket, PlayerData::maxTitickCount));
  if (BuildSetting::Instance().IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerStartAD, ADSpot::ChapterPanelBanner);
    CollectInfoEvent::SendEvent(CollectEventType::AD_ChapterBanner, {"State", "弹出"});
    AdvertData& advert = AdvertData::Instance();
    if (AdvertData::CountVisit(advert.advertData.enterChapterPanelCount, 2)) {
      ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::ChapterPanelInterstitial);
      CollectInfoEvent::SendEvent(CollectEventType::AD_ChapterInterstitial, {"State", "弹出"});
    }
    // Saved whether or not an interstitial was due, as the visit counter goes through CountVisit
    // on each showing of an ad build.
    advert.SaveData();
  }
  StartUpdateTitickRe();
  // The answer may come after the panel is gone, so the callback holds a Ref and tests it before
  // writing the score.
  PvpNetClient::Instance().GetScoreCache([self = Ref<ChapterPanel>(this)](int score) {
    if (self && self->pvpScoreText) self->pvpScoreText->SetText(std::to_string(score));
  });
  for (const Ref<InstanceItem>& item : instanceItemList)
    if (item) item->Show();
  if (instanceTip) instanceTip->SetActive(HaveInstanceLeftCountTip());
  if (pvpTip) pvpTip->SetActive(HavePvpTickTip());
  const int returnTab = PublicSceneObj::Instance ? PublicSceneObj::Instance->PopReturnShowPanelTabIndex() : -1;
  // Only 0 to 3 match the four pages; -1, used when there is no PublicSceneObj, leaves the tab as
  // it is.
  if (returnTab >= 0 && returnTab <= 3) ChangeTab(returnTab);
}

void ChapterPanel::Hide() {
  BasePanel::Hide();
  // Ends the banner that Show started.
  if (BuildSetting::Instance().IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerEndAD, ADSpot::ChapterPanelBanner);
  }
}

void ChapterPanel::SetCurChapterPanelType(ChapterPanelType type) {
  if (type == curChapterPanelType) return;
  // The old tab is switched off before the field changes, because the field is the key that finds
  // it.
  if (tabDict.contains(curChapterPanelType)) tabDict[curChapterPanelType]->SetTabState(false);
  curChapterPanelType = type;
  if (tabDict.contains(type)) tabDict[type]->SetTabState(true);
}

void ChapterPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  // Level types count from 1 and tabs from 0: the story tab 0 gives type 1, and the boss tab 2
  // gives type 3, the same type its entries are set up with.
  PlayerData::Instance().SetCurLevelType(tabIndex + 1);
  SetCurChapterPanelType(static_cast<ChapterPanelType>(tabIndex));
  const Ref<Node> pages[] = {storyPage, instancePage, bossPage, pvpPage};
  for (int i = 0; i < 4; ++i) {
    if (pages[i]) pages[i]->SetActive(i == tabIndex);
  }
  if (static_cast<ChapterPanelType>(tabIndex) == ChapterPanelType::Boss) {
    PlayerData& data = PlayerData::Instance();
    // This is a reference into the profile, so the assignment below changes the record itself and
    // SaveData then keeps it. Stats already taken are left alone when the tab is opened again.
    auto& today = data.levelJson().challengeLevelInfo.TodayMyProperty;
    if (challenge_rules::NeedsFreshStats(today)) {
      today = Nullable<MechaTotalProperty>(*DataManager::Instance().GetTotalProperty());
      data.SaveData();
    }
  }
  const auto tab = static_cast<ChapterPanelType>(tabIndex);
  // The page shows even when its tab is locked; the guide checks run only when it is open.
  if (tab == ChapterPanelType::Instance && IsUnLock(tab)) GuideEvent::Instance().FirstDailyInstanceGuideCheck();
  if (tab == ChapterPanelType::Boss && IsUnLock(tab)) GuideEvent::Instance().FirstBossChallengeGuideCheck();
  if (tab == ChapterPanelType::PVP && IsUnLock(tab)) GuideEvent::Instance().PvpGuideCheck();
}

void ChapterPanel::OnCloseButtonClick() {
  if (!UIManager::Instance) return;
  // Back from a battle this list may be the only panel left (the way back replaced the home screen): closing it
  // then goes home, as the top bar's back button does.
  UIManager::Instance->HidePanel();
  UIManager::Instance->CheckStack();
}

void ChapterPanel::EnterPvpOnClick() {
  if (!IsUnLock(ChapterPanelType::PVP)) {
    SayLocked(level_rules::TabLockedText(ChapterPanelType::PVP));
    return;
  }
  // The nickname is checked only once there is a connection, as the conditions stop at the first
  // that fails.
  if (!UIManager::Instance || !UIManager::Instance->CheckNetConnect() || !UIManager::Instance->CheckNickName()) return;
  const std::shared_ptr<PvpDataParam>& run = PvpRecords::Instance().pvpData;
  if (!run) return;
  if (run->isFight) arena_rules::Enter(*run, 0);
  PlayerNetClient::Instance().GetTimeStamp([self = Ref<ChapterPanel>(this)](int64_t seconds) {
    if (self) self->EnterPvpAt(seconds);
  });
}

void ChapterPanel::StartUpdateTitickRe() {
  // The countdown stays off until the server answers, so Update doesn't step it from an old base
  // time.
  isUpdateTitickRe = false;
  const PropInfoParam& props = PlayerData::Instance().PropInfo();
  // With full tickets, or with no recovery start stored, there is nothing to count down.
  if (props.pvpTicket >= arena_rules::kMaxTickets || props.tickReTS == 0) {
    if (titickRecoveryTime) titickRecoveryTime->node()->SetActive(false);
    return;
  }
  targetTimeStamp = props.tickReTS + arena_rules::kRunSeconds;
  PlayerNetClient::Instance().GetTimeStamp([self = Ref<ChapterPanel>(this)](int64_t seconds) {
    if (!self) return;
    // The server is asked once. From here calTimeStamp gathers the frame time since the answer,
    // and Update takes the sum of the two as the present time.
    self->curTimeStamp = static_cast<double>(seconds);
    self->calTimeStamp = 0;
    self->isUpdateTitickRe = true;
    if (self->titickRecoveryTime) self->titickRecoveryTime->node()->SetActive(true);
  });
}

void ChapterPanel::Update() {
  if (chapterMoreHint && chapterScroll) {
    // The hint goes at 0.98 rather than 1, so a list resting just short of its end counts as
    // scrolled through.
    chapterMoreHint->SetActive(chapterScroll->Scrolls() && chapterScroll->Value() < 0.98f);
  }
  if (!isUpdateTitickRe) return;
  // Unscaled time keeps the countdown right while the game's time scale is slowed or stopped.
  calTimeStamp += Time::unscaledDeltaTime();
  PropInfoParam& props = PlayerData::Instance().PropInfo();
  if (!arena_rules::TicketStep(props.pvpTicket, props.tickReTS, targetTimeStamp, curTimeStamp + calTimeStamp)) {
    isUpdateTitickRe = false;
    if (titickRecoveryTime) titickRecoveryTime->node()->SetActive(false);
    return;
  }
  if (titickRecoveryTime)
    titickRecoveryTime->SetText(Util::SecondsToTimeStr(
        static_cast<int>(targetTimeStamp - static_cast<std::int64_t>(curTimeStamp + calTimeStamp))));
}

void ChapterPanel::EnterPvpAt(std::int64_t serverTime) {
  // The shared pointer is copied, so the run stays alive through the calls below even if
  // PvpRecords takes another one.
  const std::shared_ptr<PvpDataParam> run = PvpRecords::Instance().pvpData;
  if (!run || !UIManager::Instance) return;
  if (arena_rules::Enter(*run, serverTime) == arena_rules::EntryOutcome::Free) {
    UIManager::Instance->ShowPanel(PanelType::PvpPanel, PanelPopUpState::UnPopUp);
    return;
  }
  PlayerData& data = PlayerData::Instance();
  if (data.PropInfo().pvpTicket <= 0) {
    SayLocked("入场券数量不足");
    return;
  }
  data.SetPropCount(arena_rules::kPvpTicketPropId, -1);
  // The recovery clock starts only when none is running: a second ticket spent while the first
  // recovers keeps the first one's start time.
  if (data.PropInfo().tickReTS == 0) data.PropInfo().tickReTS = static_cast<int>(serverTime);
  arena_rules::PayEntry(*run, serverTime);
  UIManager::Instance->ShowPanel(PanelType::PvpPanel, PanelPopUpState::UnPopUp);
  PvpNetClient::Instance().SetPvpData(nullptr);
}

}  // namespace zenth
