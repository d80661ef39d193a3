/*
 * Decides from the player's guide flags which tutorial guide to start, and carries out the presses
 * its steps stand for. A check tests the flags and gives the guide's first step id to Start, which
 * hands it to the guide panel. The step handlers then call the open screen as a tap would, and one
 * of them sets the guide's flag and reports its mission, which keeps the check from starting it
 * again. What each step points at is collected by id in a dictionary that the collector components
 * fill. Flags and screens can both be absent, so the handlers test for them first.
 */
#include "game/screens/guide/guide_event.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/battle/level/game_data.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/network_client.h"
#include "game/screens/development/chips/equip_chip_panel.h"
#include "game/screens/development/hero/character_improvement_panel.h"
#include "game/screens/development/hero/character_panel.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/mecha_content_panel.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/mecha_skill.h"
#include "game/screens/guide/guide_panel.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/screens/levels/battle/result_panels.h"
#include "game/screens/levels/challenge_level_panel.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_item.h"
#include "game/screens/levels/level_information_panel.h"
#include "game/screens/levels/story_level_panel.h"
#include "game/screens/missions/mission_panel.h"
#include "game/screens/shop/awards/level_award_panels.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {

namespace {

// The first level of the first chapter's story, where the first battle guide runs.
constexpr int kFirstLevel = 1111;
// The first battle guide's step on the blueprint award screen, which marks the guide done.
constexpr int kPlanAwardStep = 119;
// The part that the opening guides level up and break through: the third of the current mecha.
constexpr int kGuidedPart = 3;
// The blueprints of a mecha's parts are props 4000 + mecha id × 10 + part.
constexpr int kPlanPropBase = 4000;
// How many blueprints GetMechaPlan20 gives, whatever number its name carries.
constexpr int kGrantedPlans = 40;
// The skill row whose top grade the skill guide opens its pop-up with.
constexpr int kGuideSkillRow = 11;

// Null until the profile is loaded. The pointer leads into the player data itself, so writing
// through it changes the real flags.
GuideDataParam* Flags() {
  PlayerData& data = PlayerData::Instance();
  return data.IsLoaded() ? &data.GuideData() : nullptr;
}

void Report(GuideMissionType type) { GuideMissionCheckManager::Instance().Check(type, 1); }

/// Sets one of the later guides' flags and reports its guide mission, in that order.
void Finish(bool GuideDataParam::*flag, GuideMissionType type) {
  // Without a loaded profile the flag is skipped, but the mission is still reported.
  if (GuideDataParam* flags = Flags()) flags->*flag = true;
  Report(type);
}

/// The first entry of a list that a screen builds, or null while the screen or its list is not there.
template <typename Item>
Item* FirstOf(const std::vector<Ref<Item>>& list) {
  return list.empty() ? nullptr : list.front().get();
}

/// Whether `step` is one of the steps of the guide that starts at `first`.
bool InGuide(int first, int step) {
  const GuideTextData& table = GuideTextData::Instance();
  // The bound keeps a table whose chain runs in a circle from hanging the game.
  for (int id = first, count = 0; id != 0 && count < 100; id = table.GetNextID(id), ++count) {
    // Compared before the table is asked, so a step counts as part of the guide even if the table
    // has no row for it.
    if (id == step) return true;
    if (!table.HasStep(id)) break;
  }
  return false;
}

void ShowMenuPanel(PanelType type, PanelPopUpState state = PanelPopUpState::UnPopUp) {
  if (UIManager::Instance) UIManager::Instance->ShowPanel(type, state);
}

void MenuGoHome() {
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
}

MechaPartsUpgradePage* LevelUpPage() {
  MechaPartsUpgradePanel* panel = MechaPartsUpgradePanel::Instance.get();
  return panel ? panel->mechaPartsUpgradePage.get() : nullptr;
}

}  // namespace

void GuideEvent::Init() {
  node()->name = "GuideEvent";
  PlayerData& data = PlayerData::Instance();
  // Removed before it is added, so a second Init does not leave two subscriptions that would both
  // run the check on one grade change.
  data.CharacterGradeChangeEvent.Remove(this, &GuideEvent::FirstCharacterImprovementGuideCheck);
  data.CharacterGradeChangeEvent.Add(this, &GuideEvent::FirstCharacterImprovementGuideCheck);
}

void GuideEvent::AddGuideInfoDict(int id, const GuideInfo& guideInfo, Node* trans) {
  // The first entry for an id stays; a later one is logged and dropped. The node serves the log
  // message alone and may be null.
  if (guideInfoDict.contains(id)) {
    Node* parent = trans ? trans->Parent() : nullptr;
    Log::Error("{}的guideID-{}重复,物体位于{}", trans ? trans->name : "", id, parent ? parent->name : "");
    return;
  }
  guideInfoDict[id] = guideInfo;
}

// Step 0 stands for no step and is logged as an error. An id that was not collected gives an empty
// info without a message, so callers have to cope with one.
GuideInfo GuideEvent::GetGuideInfo(int id) const {
  if (id == 0) {
    Log::Error("没有这个键 - {}", 0);
    return {};
  }
  if (auto found = guideInfoDict.find(id); found != guideInfoDict.end()) {
    UDebug::LogDebug(fmt::format("有这个键 - {}", id));
    return found->second;
  }
  return {};
}

void GuideEvent::Collect(Node* trans, int id) {
  if (!trans) return;
  auto* collect = trans->AddComponent<GuideInfoCollect>();
  // Id and direction are set before Init, because Init looks the id up and may collect at once.
  collect->guideID = id;
  collect->dir = UIAnimDir::None;
  collect->Init();
}

void GuideInfoCollect::SetGuideInfo() {
  if (guideID == 0) {
    Node* parent = node()->Parent();
    Log::Error("{}的guideId为0,请在面板上赋值，物体位于{}", node()->name, parent ? parent->name : "");
    return;
  }
  guideInfo = GuideTextData::Instance().GetGuideInfo(guideID, node(), dir);
  GuideEvent::Instance().AddGuideInfoDict(guideID, guideInfo, node());
  // The info is in the dictionary by now and the collector has done its work. A node named
  // "GuideBox" goes with it; any other node stays on the screen and loses just this component.
  if (node()->name == "GuideBox") {
    Destroy(node());
  } else {
    Destroy(this);
  }
}

void GuideInfoCollect::Init() {
  // An id that is already collected is left alone, which avoids the duplicate error when a screen
  // is built again. CollectAll calls SetGuideInfo directly and has no such test.
  if (!GuideEvent::Instance().IsHaveGuideInfo(guideID)) SetGuideInfo();
}

void GuideInfoCollect::CollectAll(Node* root) {
  if (!root) return;
  for (GuideInfoCollect* collect : root->GetComponentsInChildren<GuideInfoCollect>(false)) collect->SetGuideInfo();
}

// ---- Checks.

void GuideEvent::Start(int id) {
  // Starting sets no flag, so a check that comes before the guide panel exists can succeed on a
  // later call.
  if (!GuidePanel::Instance) return;
  // A press of a guide's own step can bring its screen back (a pop-up closes, the screen resumes) before the press's
  // flag is set: the guide goes on rather than starting over.
  if (GuideOnScreen() && InGuide(id, GuidePanel::Instance->curGuideId)) return;
  // Also reached while a different guide is on screen; only a step of this same guide holds the
  // start back.
  GuidePanel::Instance->ShowGuideBuyId(id);
}

void GuideEvent::HideOverlay() {
  // The menu and the battle each have a UI manager of their own, so the overlay is hidden through
  // the one that belongs to the current scene.
  if (InMenuScene()) {
    if (UIManager::Instance) UIManager::Instance->HideGuidePanel();
  } else if (GameUIManager::Instance) {
    GameUIManager::Instance->HideGuidePanel();
  }
}

bool GuideEvent::GuideOnScreen() { return GuidePanel::Instance && GuidePanel::Instance->node()->ActiveInHierarchy(); }

bool GuideEvent::InFirstBattleGuide() {
  const GuideDataParam* flags = Flags();
  return flags && !flags->firstBattleGuide && PlayerData::Instance().FullLevelId() == kFirstLevel;
}

bool GuideEvent::PastLevel3OfChapter1() {
  const std::shared_ptr<StoryLevelInfo> story = PlayerData::Instance().GetStoryLevelInfo(1);
  if (!story) return false;
  // At difficulty 1, an unlocked level of 4 is past level 3 and an unlocked level of 3 is not. Any
  // higher difficulty counts as past, and a chapter without data does not.
  return story->difficultType >= 2 || (story->difficultType == 1 && story->unLockLevelID > 3);
}

void GuideEvent::FirstEnterUIGuideCheck() {
  // This is the menu half of the first battle guide; the half inside the level starts at 111. Both
  // hang on firstBattleGuide, which the award handlers set, so a player who leaves before the
  // awards gets the guide again.
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstBattleGuide) Start(101);
}

void GuideEvent::FirstEnterBattleGuideCheck() {
  if (InFirstBattleGuide()) {
    Start(111);
  } else if (BattlePanel::Instance) {
    // Without the guide the HUD appears at once. With it the HUD is left as it is, the
    // Show…OnClick steps bring in the stick and the buttons one by one, and OnSkill1ButtonClick
    // shows the whole content.
    BattlePanel::Instance->SetContentVisible(true);
  }
}

void GuideEvent::FirstEnterAttackGuideCheck(int areaIndex) {
  if (!InFirstBattleGuide()) return;
  GameData& data = GameData::Instance();
  // These switches start no guide by themselves: area 1 raises the one for the attack, area 2 the
  // one for the skill.
  if (areaIndex == 1) data.isShowAttackGuide = true;
  if (areaIndex == 2) data.isShowSkillGuide = true;
}

void GuideEvent::FirstEnterHomePanelGuideCheck() {
  // Follows the first battle guide and comes up on each check until OnCommonUpgradeButton sets its
  // flag.
  if (const GuideDataParam* flags = Flags(); flags && flags->firstBattleGuide && !flags->firstEnterHomePanelGuide) {
    Start(201);
  }
}

void GuideEvent::MechaPartsImprovementGuideCheck() {
  const GuideDataParam* flags = Flags();
  if (!flags) return;
  // The guide runs in two halves. The one at 301 leads through the level, and GoHomePanel ends it
  // by setting firstAccomplish12Level. The one at 307 then starts from the home screen and is due
  // until GetMechaPlan20 sets firstMechaPartsImprovement.
  if (flags->firstEnterHomePanelGuide && !flags->firstAccomplish12Level) {
    Start(301);
  } else if (flags->firstAccomplish12Level && !flags->firstMechaPartsImprovement) {
    MenuGoHome();
    Start(307);
  }
}

void GuideEvent::EnterLv3GuideCheck() {
  GuideDataParam* flags = Flags();
  // A guide already on screen is not interrupted; the flag stays unset, so a later check can still
  // start this one.
  if (!flags || GuideOnScreen() || !flags->firstMechaPartsImprovement || flags->enterLv3Guide) return;
  if (PastLevel3OfChapter1()) return;
  // Set at the start, not at the end: this guide counts as done as soon as it is due, even if the
  // player leaves it halfway.
  flags->enterLv3Guide = true;
  Start(323);
}

void GuideEvent::FirstMechaImprovementGuideCheck() {
  if (const GuideDataParam* flags = Flags(); flags && flags->firstAccomplish12Level && !flags->firstMechaImprovement) {
    Start(401);
  }
}

void GuideEvent::FirstCharacterUpgradeGuideCheck() {
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstCharacterUpgrade) Start(501);
}

void GuideEvent::FirstEnterAchievementGuideCheck() {
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstEnterAchievementPanel) Start(601);
}

void GuideEvent::FirstCharacterImprovementGuideCheck(int, int characterGrade) {
  const GuideDataParam* flags = Flags();
  const bool inMenu = PublicSceneObj::Instance ? PublicSceneObj::Instance->CurrentSceneName == "UIScene" : false;
  // Runs on every hero's grade change, whichever hero it is. Grade 10 itself starts the guide,
  // while 9 or 11 does not, and a change outside the menu scene is passed over.
  if (flags && characterGrade == 10 && !flags->firstCharacterImprovement && inMenu) Start(701);
}

void GuideEvent::FirstMechaSkillUpgradeGuideCkeck() {
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstMechaSkillUpgrade) Start(801);
}

void GuideEvent::FirstEnterChipPageGuideCheck() {
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstUnlockChip) Start(901);
}

void GuideEvent::FirstBossChallengeGuideCheck() {
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstBossChallenge) Start(1001);
}

void GuideEvent::FirstDailyInstanceGuideCheck() {
  if (const GuideDataParam* flags = Flags(); flags && !flags->firstInstanceGuide) Start(1101);
}

void GuideEvent::PvpGuideCheck() {
  const GuideDataParam* flags = Flags();
  if (!flags || flags->firstPvpGuide) return;
  // Beyond the flag, the guide needs a live connection and a nickname. While either is lacking
  // nothing is marked, so the check can succeed on a later visit.
  const Ref<NetworkClient> network = NetworkClient::Existing();
  if (!network || !network->IsConnect()) return;
  if (PlayerData::Instance().playerInfo().nickName.empty()) return;
  Start(1201);
}

// ---- Home and navigation.

void GuideEvent::ShowHomePanel() { ShowMenuPanel(PanelType::HomePanel); }
void GuideEvent::ShowChapterPanel() { ShowMenuPanel(PanelType::ChapterPanel); }
void GuideEvent::MechaButtonClick() { ShowMenuPanel(PanelType::MechaPanel); }
void GuideEvent::EnterMechaContentPanel() { ShowMenuPanel(PanelType::MechaContentPanel); }
void GuideEvent::EnterShopPanel() { ShowMenuPanel(PanelType::ShopPanel); }
void GuideEvent::EnterCharacterPanel() { ShowMenuPanel(PanelType::CharacterPanel); }
void GuideEvent::AwardContinueButtonClick() { MenuGoHome(); }
void GuideEvent::CharacterImprovementGuideStart() { MenuGoHome(); }

void GuideEvent::GoHomePanel() {
  // Opens the second half of the part star guide and the mecha star guide. It is set before going
  // home, so a check that runs on the way already sees it.
  if (GuideDataParam* flags = Flags()) flags->firstAccomplish12Level = true;
  MenuGoHome();
}

void GuideEvent::MechaUpgradeGuideEnd() {
  HideOverlay();
  MenuGoHome();
}

void GuideEvent::MechaPartsImprovementGuideEnd() {
  HideOverlay();
  MenuGoHome();
}

// This and the next three only take the overlay away. Their guides were marked done earlier, by
// the step that pressed the star-up, level-up, skill or explore button, so leaving before the end
// does not repeat them.
void GuideEvent::EndMechaImprovementGuide() { HideOverlay(); }
void GuideEvent::CharacterUpgradeGuideEnd() { HideOverlay(); }
void GuideEvent::MechaSkillUpgraeGuideEnd() { HideOverlay(); }
void GuideEvent::EquipChipGuideEnd() { HideOverlay(); }

// ---- The story road.

void GuideEvent::EnterChapter() {
  PlayerData& data = PlayerData::Instance();
  data.SetCurLevelType(1);
  data.SetCurDifficulty(0);
  data.SetCurChapterId(1);
  // The story panel gets its data before it is shown, just after the player data has been pointed
  // at the same chapter.
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->InitData(1, 1, 1);
  ShowMenuPanel(PanelType::StoryLevelPanel);
}

void GuideEvent::Select1to2Level() {
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->SelectLevel(2);
}

void GuideEvent::Select1to3Level() {
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->SelectLevel(3);
}

void GuideEvent::EnterLevel() {
  if (StoryLevelInfoPart::Instance) StoryLevelInfoPart::Instance->EnterLevelOnClick();
}

void GuideEvent::Enter1to2Level() { EnterLevel(); }

void GuideEvent::StartBattle() {
  // The overlay goes first, while the menu's UI manager is still the one in charge; the press
  // after it starts the battle.
  if (UIManager::Instance) UIManager::Instance->HideGuidePanel();
  if (StoryLevelInformationPanel::Instance) StoryLevelInformationPanel::Instance->OnStartBattleButtonClick();
}

// ---- The battle screen.

void GuideEvent::ShowJoyOnClick() {
  if (BattlePanel::Instance && BattlePanel::Instance->leftContent) BattlePanel::Instance->leftContent->SetActive(true);
}

void GuideEvent::ShowAttackOnClick() {
  if (BattlePanel::Instance && BattlePanel::Instance->btnAttack) BattlePanel::Instance->btnAttack->SetActive(true);
}

void GuideEvent::ShowSkillOnClick() {
  if (!BattlePanel::Instance) return;
  // The HUD's template names the first skill button `skill1`.
  BattlePanel& hud = *BattlePanel::Instance;
  if (Node* skill = hud.btnSkill1 ? hud.btnSkill1.get() : hud.skill1.get()) skill->SetActive(true);
}

void GuideEvent::AttackButtonClick() {
  if (BattlePanel::Instance) BattlePanel::Instance->OnAttackButtonClick();
  if (GameUIManager::Instance) GameUIManager::Instance->HideGuidePanel();
  // The pause is lifted last, when the attack has been pressed and the overlay is gone, so the
  // battle does not run on behind the guide.
  GameData::Instance().SetIsPause(false);
}

void GuideEvent::OnSkill1ButtonClick() {
  if (BattlePanel::Instance) BattlePanel::Instance->OnSkill1ButtonClick();
  if (GameUIManager::Instance) GameUIManager::Instance->HideGuidePanel();
  GameData::Instance().SetIsPause(false);
  // The last of the HUD steps: the content that FirstEnterBattleGuideCheck left alone is now shown
  // as a whole.
  if (BattlePanel::Instance) BattlePanel::Instance->SetContentVisible(true);
}

void GuideEvent::BattleHideGuidePanel() {
  if (!GameUIManager::Instance) return;
  GameUIManager::Instance->HideGuidePanel();
  GameUIManager::Instance->ShowPanel(PanelType::BattlePanel, PanelPopUpState::UnPopUp);
}

// ---- The end of a level.

void GuideEvent::OnGameWinClick() {
  if (GameWinPanel::Instance) GameWinPanel::Instance->OnClickScreen();
}

void GuideEvent::OnAwardPanelClick() {
  // Pressed before the test below, because continuing from the awards is what can bring up the
  // blueprint screen.
  if (AwardPanel::Instance) AwardPanel::Instance->ContinueOnClick();
  // Without a blueprint (at the day's cap) no blueprint screen follows to mark the guide done: it is done here.
  const bool planShown = MechaPlanAwardPanel::Instance && MechaPlanAwardPanel::Instance->node()->ActiveInHierarchy();
  if (planShown) {
    // The guide goes on at the blueprint screen and is not done yet; OnMechaPlanAwardPanelClick
    // sets the flag and the return panel there.
    Start(kPlanAwardStep);
    return;
  }
  if (GuideDataParam* flags = Flags()) flags->firstBattleGuide = true;
  Report(GuideMissionType::BattleGuide);
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->ReturnShowPanel = PanelType::HomePanel;
}

void GuideEvent::OnMechaPlanAwardPanelClick() {
  // Marked done before the screen is continued, so whatever the continuing sets off already finds
  // the guide finished.
  if (GuideDataParam* flags = Flags()) flags->firstBattleGuide = true;
  Report(GuideMissionType::BattleGuide);
  if (MechaPlanAwardPanel::Instance) MechaPlanAwardPanel::Instance->ContinueOnClick();
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->ReturnShowPanel = PanelType::HomePanel;
}

// ---- Part level-up and star breakthrough.

void GuideEvent::EnterMechaPartsUpgradePanel() {
  if (!MechaPartsUpgradePanel::Instance) return;
  // The part id is the mecha id with the part as its last digit: mecha 2 gives 2 * 10 + 3 = 23.
  // The panel is filled before it is shown.
  MechaPartsUpgradePanel::Instance->InitData(PlayerData::Instance().CurrentMechaID() * 10 + kGuidedPart);
  ShowMenuPanel(PanelType::MechaPartsUpgradePanel);
}

void GuideEvent::OnPutMaterial() {
  MechaPartsUpgradePage* page = LevelUpPage();
  // Taps the first material as the player would. An empty list leaves the step without effect
  // rather than stopping the guide.
  if (page && !page->materialItemList.empty() && page->materialItemList[0]) page->materialItemList[0]->OnItemClick();
}

void GuideEvent::OnButtonPutMaterial() {
  if (MechaPartsUpgradePage* page = LevelUpPage()) page->OneButtonPutInMaterial();
}

void GuideEvent::OnCommonUpgradeButton() {
  if (MechaPartsUpgradePage* page = LevelUpPage()) page->OnCommonUpgradeClick();
  // Set whether or not the level-up went through, so a missing page or a refused press cannot hold
  // the player in this guide.
  if (GuideDataParam* flags = Flags()) flags->firstEnterHomePanelGuide = true;
  Report(GuideMissionType::MechaGuide);
}

void GuideEvent::GetMechaPlan20() {
  // For mecha 2 this is 4000 + 20 + 3 = 4023, the blueprint of the same part that
  // EnterMechaPartsUpgradePanel opens.
  const int plan = kPlanPropBase + PlayerData::Instance().CurrentMechaID() * 10 + kGuidedPart;
  if (UIManager::Instance) UIManager::Instance->ShowPropAwardPanel(plan, kGrantedPlans);
  // The star page counts the blueprints when it opens; the ones just given must count for the press that follows.
  MechaPartsUpgradePanel* panel = MechaPartsUpgradePanel::Instance.get();
  // A part id of 0 means that no part has been opened yet, so there is nothing to refresh.
  if (panel && panel->mechaPartsImprovementPage && panel->curMechaPartsID != 0) {
    panel->mechaPartsImprovementPage->RefreshInformation(panel->curMechaPartsID);
  }
  // Set as soon as the blueprints are given, not after the breakthrough they are meant for.
  // Otherwise a player who leaves in between would start the guide again and receive them a second
  // time.
  if (GuideDataParam* flags = Flags()) flags->firstMechaPartsImprovement = true;
  Report(GuideMissionType::MechaPartsImprovementGuide);
}

void GuideEvent::EnterMechaPartsImprovementPage() {
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->ChangeTab(1);
}

void GuideEvent::MechaPartsImprovementButtonClick() {
  MechaPartsUpgradePanel* panel = MechaPartsUpgradePanel::Instance.get();
  if (panel && panel->mechaPartsImprovementPage) panel->mechaPartsImprovementPage->OnStarUpgradeClick();
}

// ---- The mecha detail screen: star-up, skills and chips.

void GuideEvent::MechaImprovementButtonClick() {
  if (MechaContentPanel::Instance) MechaContentPanel::Instance->OnImprovementButtonClick();
  // Marks the guide done on the press itself, whatever the press achieved;
  // EndMechaImprovementGuide later just hides the overlay.
  Finish(&GuideDataParam::firstMechaImprovement, GuideMissionType::MechaImprovementGuide);
}

void GuideEvent::EnterMechaSkillUpgradePanel() {
  // Without an instance to fill, the pop-up is not opened at all, so it does not appear with the
  // data of an earlier skill.
  if (!MechaSkillUpdatePanel::Instance) return;
  MechaSkillUpdatePanel::Instance->InitData(PlayerData::Instance().CurrentMechaID(), 1,
                                            MechaSkillData::Instance().GetMechaSkillMaxGrade(kGuideSkillRow));
  ShowMenuPanel(PanelType::MechaSkillUpdatePanel, PanelPopUpState::PopUp);
}

void GuideEvent::OnMechaSkillUpgradeButtonClick() {
  if (MechaSkillUpdatePanel::Instance) MechaSkillUpdatePanel::Instance->OnUpgradeButtonClick();
  Finish(&GuideDataParam::firstMechaSkillUpgrade, GuideMissionType::MechaSkillUpgradeGuide);
}

void GuideEvent::CloseMechaSkillUpgradePanel() {
  if (MechaSkillUpdatePanel::Instance) MechaSkillUpdatePanel::Instance->OnCloseButtonClick();
}

void GuideEvent::EnterEquipChipPanel() {
  if (MechaContentPanel::Instance) MechaContentPanel::Instance->OnEquipChipButtonClick();
}

void GuideEvent::OnCoinExploreButtonClick() {
  if (EquipChipPanel::Instance) EquipChipPanel::Instance->OnCoinExploreButtonClick();
  // The guide counts as done from the exploring on. The steps that follow, which show, lock and
  // equip the chip, are not repeated if the player leaves now.
  Finish(&GuideDataParam::firstUnlockChip, GuideMissionType::ChipGuide);
}

void GuideEvent::ShowChipInformation() {
  if (!EquipChipPanel::Instance) return;
  EquipChipPanel& chips = *EquipChipPanel::Instance;
  // A quick tap comes before the explored chip has reached the package list: the list is brought up to date first.
  if (chips.IsInvoking("RefreshExplore")) {
    // The waiting call is cancelled before the refresh is sent by hand; left alone, it would run a
    // second time later.
    chips.CancelInvoke("RefreshExplore");
    chips.node()->SendMessage("RefreshExplore");
  }
  // The first chip of the package list stands for the one to equip; with an empty list nothing is
  // selected.
  if (ChipEquipItem* chip = FirstOf(chips.packageChipItemList)) chip->OnItemClick();
}

void GuideEvent::OnLockChipClick() {
  if (EquipChipPanel::Instance) EquipChipPanel::Instance->OnLockButtonClick();
}

void GuideEvent::OnEquipChip() {
  if (EquipChipPanel::Instance) EquipChipPanel::Instance->OnEquipChipButtonClick();
}

// ---- The hero screens.

void GuideEvent::OnUpgradeCharacterButtonClick() {
  if (CharacterPanel::Instance) CharacterPanel::Instance->OnUpgradeButtonClick();
}

void GuideEvent::OnAddExpcireGuide() {
  if (!CharacterUpgradePanel::Instance) return;
  // Adds from the first core in the list, and OnUseExpcoreButtonClick then confirms what was
  // added. With an empty list nothing is added, yet the confirm step still ends the guide.
  if (ExpCoreItem* core = FirstOf(CharacterUpgradePanel::Instance->expCoreList)) core->OnAddButtonClick();
}

void GuideEvent::OnUseExpcoreButtonClick() {
  if (CharacterUpgradePanel::Instance) CharacterUpgradePanel::Instance->OnConfirmButtonClick();
  Finish(&GuideDataParam::firstCharacterUpgrade, GuideMissionType::CharacterGuide);
}

void GuideEvent::EnterCharacterImprovementPanel() {
  if (CharacterPanel::Instance) CharacterPanel::Instance->OnImprovementButtonClick();
}

void GuideEvent::CharacterImprovementConfirmButtonClick() {
  // The guide's confirm step closes the hero star screen; it raises nothing by itself.
  if (CharacterImprovementPanel::Instance) CharacterImprovementPanel::Instance->OnCloseButtonClick();
}

void GuideEvent::CharacterImprovementGuideEnd() {
  // The flag is set before the overlay goes. Once the overlay is hidden, Start no longer sees a
  // guide on screen, so a check set off by the returning screen would begin this guide again.
  Finish(&GuideDataParam::firstCharacterImprovement, GuideMissionType::CharacterImprovementGuide);
  HideOverlay();
}

// ---- The missions panel.

void GuideEvent::ChangeToAchievementPage() {
  if (MissionPanel::Instance) MissionPanel::Instance->ChangeTab(2);
}

void GuideEvent::ChangeToMissionPage() {
  if (MissionPanel::Instance) MissionPanel::Instance->ChangeTab(1);
}

void GuideEvent::AchievementGuideEnd() {
  // None of this guide's earlier steps sets the flag, so a player who leaves halfway sees it again
  // at the next check. The boss, instance and PVP guides end the same way.
  Finish(&GuideDataParam::firstEnterAchievementPanel, GuideMissionType::AchievementGuide);
  HideOverlay();
}

// ---- The chapter panel's tabs.

void GuideEvent::EnterBossChallengePanel() {
  if (!ChapterPanel::Instance) return;
  // Opens the first boss of the list, as a tap on it would. The chapter panel has to have built
  // its list; until then the step does nothing.
  if (ChallengeLevelItem* boss = FirstOf(ChapterPanel::Instance->challengeLevelItemList)) boss->OnItemClick();
}

void GuideEvent::BossChallengeGuideEnd() {
  Finish(&GuideDataParam::firstBossChallenge, GuideMissionType::BossChallengeGuide);
  HideOverlay();
}

void GuideEvent::EnterInstancePanel() {
  if (!ChapterPanel::Instance) return;
  // As with the bosses, the first entry is the one opened, and an empty list is passed over.
  if (InstanceItem* instance = FirstOf(ChapterPanel::Instance->instanceItemList)) instance->OnItemClick();
}

void GuideEvent::InstanceGuideEnd() {
  Finish(&GuideDataParam::firstInstanceGuide, GuideMissionType::DailyInstanceGuide);
  HideOverlay();
}

void GuideEvent::EnterPvpPanel() {
  if (ChapterPanel::Instance) ChapterPanel::Instance->EnterPvpOnClick();
}

void GuideEvent::PvpGuideEnd() {
  // From here PvpGuideCheck stops at its flag test and no longer looks at the connection or the
  // nickname.
  Finish(&GuideDataParam::firstPvpGuide, GuideMissionType::PvpGuide);
  HideOverlay();
}

}  // namespace zenth
