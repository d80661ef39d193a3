/*
 * Brings the menu scene up and moves between its panels. Start hands over to the loading screen or
 * calls Init, which sets up the stages and managers and starts IELoadPanel; that routine loads one
 * panel a frame and then picks the first screen. Later changes go through ShowPanel and HidePanel,
 * which change the shared panel stack first and then fit the top bar, the sound and the gift check
 * to the result. The guide stays off that stack, so ShowGuidePanel and HideGuidePanel switch the
 * input on their own.
 */
#include "game/ui/ui_manager.h"

#include "engine/host/input.h"
#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/core/audio_manager.h"
#include "game/core/public_scene_obj.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manage.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "game/online/network_client.h"
#include "game/online/player_net_client.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/show/character_show_area.h"
#include "game/screens/development/show/mecha_show_area.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/story_level_panel.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/screens/shop/gift_check_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/information_panel.h"
#include "game/ui/input_layers.h"
#include "game/ui/loading_panel.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_effects.h"

namespace zenth {
namespace {

// Without a profile this is false, so the first-play branches are skipped.
bool IsFirstEnterGame() { return PublicSceneObj::profile && PublicSceneObj::profile->IsFirstEnterGame(); }

// A guide that is loaded but hidden, itself or through a parent, does not count as active.
bool GuideActive(const UIManager& manager) {
  BasePanel* guide = manager.GetPanel(PanelType::GuidePanel);
  return guide && guide->node()->ActiveInHierarchy();
}

PanelType FirstShowPanel() {
  return PublicSceneObj::Instance ? PublicSceneObj::Instance->FirstShowPanel : PanelType::HomePanel;
}

}  // namespace

void UIManager::Awake() {
  Instance = this;
  // A game ended from the exit dialog left the key at 1; the next run must not end at its first reward panel.
  static bool exitReset = false;
  // The flag is static, so a later manager in the same run leaves the stored key alone.
  if (!exitReset) {
    exitReset = true;
    Prefs::SetInt("Exit", 0);
  }
  UDebug::level = BuildSetting::Instance().logLevel;
  // The panels of an earlier scene are gone; the panels of this one subscribe again as they load.
  PlayerData::Instance().ClearAction();
  PlayerData::Instance().SetGuideState(closeGuide);
}

void UIManager::OnDestroy() {
  // Another manager may already have put itself into Instance in its Awake; clearing without the
  // check would drop that one.
  if (Instance.get() == this) Instance = nullptr;
}

void UIManager::Start() {
  if (!LoadingPanel::Instance) {
    Node* loading = ResourcesManager::Instance().LoadUIPanel("LoadingPanel");
    if (loading) LoadingPanel::Instance = loading->GetComponent<LoadingPanel>();
  }
  if (LoadingPanel::Instance) {
    // Init is not called on this path: the loading panel takes over from here.
    LoadingPanel::Instance->StartLoadUISceneProgress();
  } else {
    Init();
  }
}

void UIManager::UnLockEveryLevel() {
  PlayerData& player = PlayerData::Instance();
  for (int chapter = 1; chapter <= 5; ++chapter) {
    // A chapter that yields no record is passed over, and the loop goes on with the next one.
    if (auto record = player.UnLockStoryChapter(chapter)) record->unLockLevelID = 9;
  }
  player.levelJson().challengeLevelInfo.bossChallengeUnLockLevel = 10;
}

void UIManager::UnLockEveryMechaAndHero() {
  PlayerData& player = PlayerData::Instance();
  for (const std::string& text : MechaData::Instance().GetIDList()) {
    UDebug::LogInfo(text);
    // std::stoi throws on text that does not start with a number, so the ids in both tables must
    // be numeric.
    const int id = std::stoi(text);
    if (auto mecha = player.UnLockMecha(id)) mecha->starGrade = 5;
    for (int part = 1; part <= 5; ++part) {
      player.AddMechaPartsGrade(id, part, 5, GradeType::StarGrade);
      player.AddMechaPartsGrade(id, part, 50, GradeType::Grade);
    }
  }
  for (const std::string& text : CharacterData::Instance().GetIDList()) {
    if (auto hero = player.UnLockCharacter(std::stoi(text))) {
      hero->starGrade = 5;
      hero->grade = 5;
    }
  }
}

// The stack is emptied and the stages and managers are set up before the panel routine is started,
// since panels may be opened at its end. Both development switches are cleared once used, so a
// second Init does not grant everything again.
void UIManager::Init() {
  PlayerData::Instance().UnLockStoryChapter(1);
  if (unLockAllLevel) UnLockEveryLevel();
  unLockAllLevel = false;
  panelStack.clear();
  SetCurrent(PanelType::HomePanel);
  if (mechaShowArea) mechaShowArea->Init();
  if (characterShowArea) characterShowArea->Init();
  // The boss challenge panel holds its own boss stage and sets it up when it loads.
  TranslucentUIMaskManager::Instance().Init();
  EventLayerManager::Instance().Init();
  UIParticleController::Instance().Init();
  TimeTaskManager::Instance().Init();
  ActorScriptableData::RefreshData();
  GiftCheckManager::Instance().Init();
  // Both counters are set before the routine starts. With their initial values, 0 >= 0 would make
  // LoaderFinished report true before any panel was loaded.
  loadingPanelIndex = 0;
  loadingPanelCount = static_cast<int>(UIPanelData::Instance().MainSceneUIList.size());
  StartRoutine(IELoadPanel(), "IELoadPanel");
  if (!PublicSceneObj::Instance) ResourcesManager::Instance().LoadGamePrefab("PublicSceneObj");
  PlayerNetClient::Instance().Init();
  if (unLockMechaAndCharacter) {
    PlayerData::Instance().playerInfo().isFirstEnterGame = false;
    UnLockEveryMechaAndHero();
    PlayerData::Instance().SetCoin(999999);
    PlayerData::Instance().SetJewel(999999);
  }
  unLockMechaAndCharacter = false;
}

Routine UIManager::IELoadPanel() {
  loadingPanelIndex = 0;
  // The list is copied, so the loop does not depend on the table staying unchanged while the
  // routine is suspended between frames.
  const std::vector<UIPanelStruct> list = UIPanelData::Instance().MainSceneUIList;
  loadingPanelCount = static_cast<int>(list.size());
  for (const UIPanelStruct& entry : list) {
    LoadAndInitPanel(entry);
    co_await NextFrame();
    // Counted even when the panel failed to load; otherwise the index would stop short of the
    // count and LoaderFinished would stay false.
    ++loadingPanelIndex;
  }
  // A first play gets the mecha choice instead of the home screen. When another first panel is set
  // and it is not a first play, neither opens here and ShowReturnShowPanel is left to open a
  // screen.
  if (FirstShowPanel() == PanelType::HomePanel && !IsFirstEnterGame())
    ShowPanel(PanelType::HomePanel, PanelPopUpState::UnPopUp);
  if (IsFirstEnterGame()) ShowPanel(PanelType::FirstSelectMechaPanel, PanelPopUpState::UnPopUp);
  if (const auto hero = PlayerData::Instance().GetCharacterGradeInfo(PlayerData::Instance().CurrentCharacterId())) {
    GuideEvent::Instance().FirstCharacterImprovementGuideCheck(hero->id, hero->grade);
  }
  // An automatic offer takes precedence: when one opens, the return screen is not tried.
  if (!AutoPanelShow()) ShowReturnShowPanel();
}

void UIManager::LoadAndInitPanel(const UIPanelStruct& uiPanelStruct) {
  BasePanel* panel = LoadPanel(uiPanelStruct, false);
  // A failed load skips this panel only; the routine carries on with the rest of the list.
  if (!panel) return;
  // The top bar is the one panel left active after loading; the others wait hidden until they are
  // shown.
  if (uiPanelStruct.panelType == PanelType::InformationPanel) return;
  panel->node()->SetActive(false);
  if (IsFirstEnterGame()) {
    CollectInfoEvent::SendEvent(CollectEventType::FirstPlayGameAndLoadAllUIPanel,
                                {"界面类型", std::string(EnumName(uiPanelStruct.panelType))});
  }
}

void UIManager::MoveTopBar(PanelLayerType layer) {
  if (!InformationPanel::Instance) return;
  InformationPanel::Instance->ChangeLayer(static_cast<int>(layer));
}

// An UnPopUp opening hides the top whatever the two panels hold. In other cases both stored states
// must be PopUp, so a TopSide panel on top stays visible when a pop-up opens over it.
bool UIManager::HidesTop(const BasePanel& top, const BasePanel& opening, PanelPopUpState state) const {
  // The opening panel's state of its previous opening decides, not the state it is opened in now.
  return state == PanelPopUpState::UnPopUp ||
         (top.popUpState == PanelPopUpState::PopUp && opening.popUpState == PanelPopUpState::PopUp);
}

void UIManager::ShowPanel(PanelType panelType, PanelPopUpState state) {
  // The guide lies over whatever is open and must not enter the stack, or HidePanel would treat it
  // as the top screen.
  if (panelType == PanelType::GuidePanel) {
    ShowGuidePanel();
    return;
  }
  // A refused opening ends here, without a change to the top bar, a click or a gift check.
  if (!OpenOnTop(panelType, state)) return;
  if (InformationPanel::Instance) {
    InformationPanel::Instance->ChangeIcon(curUIPanelType == PanelType::HomePanel);
    // Only a full screen brings the bar back and moves it to its own layer; a pop-up leaves the
    // bar as the screen below had it.
    if (state == PanelPopUpState::UnPopUp) {
      InformationPanel::Instance->Show();
      MoveTopBar(GetPanelLayerType(curUIPanelType));
    }
  }
  // Panels opened while the list is still loading make no click.
  if (LoaderFinished()) AudioManager::Instance().PlaySound(SoundName::Click);
  GiftCheckManager::Instance().Show(PanelLayerType::None, panelType);
}

void UIManager::HidePanel() {
  // Read before CloseTop, which changes the stack. With three panels open this is index 1, the one
  // that comes to the top.
  const Ref<BasePanel> below = panelStack.size() >= 2 ? panelStack[panelStack.size() - 2] : Ref<BasePanel>();
  // A panel opened in any state but UnPopUp sat over the screen below and left it, and the top bar, standing.
  const bool closedOverScreen =
      !panelStack.empty() && panelStack.back() && panelStack.back()->popUpState != PanelPopUpState::UnPopUp;
  const std::optional<PanelLayerType> closedLayer = CloseTop();
  // Nothing was closed, so there is no sound and no gift check.
  if (!closedLayer) return;
  if (InformationPanel::Instance) InformationPanel::Instance->ChangeIcon(curUIPanelType == PanelType::HomePanel);
  // The panel below a closed pop-up is told that it is in front again; the reference is tested
  // because there may be no such panel.
  if (*closedLayer == PanelLayerType::PopPanel && below) below->OnResume();
  // If the panel now in front is itself on the pop-up layer, the bar stays where it is. Otherwise
  // it moves to that panel's layer, with ShowAgain when the closed panel had left the bar standing
  // and Show when a full screen had replaced it.
  if (const PanelLayerType layer = GetPanelLayerType(curUIPanelType);
      layer != PanelLayerType::PopPanel && InformationPanel::Instance) {
    MoveTopBar(layer);
    if (closedOverScreen) {
      InformationPanel::Instance->ShowAgain();
    } else {
      InformationPanel::Instance->Show();
    }
  }
  AudioManager::Instance().PlaySound(SoundName::Close);
  GiftCheckManager::Instance().Show(*closedLayer, curUIPanelType);
}

// The panel goes to the end of the stack with no Show and no change of the current type, so the
// next panel opened lies over it. ShowReturnShowPanel uses this to put a level list behind the
// return screen. An unloaded panel is ignored.
void UIManager::PushPanel(PanelType panelType) {
  if (BasePanel* panel = GetPanel(panelType)) panelStack.push_back(panel);
}

void UIManager::ClearStack() {
  while (!panelStack.empty()) {
    // A panel that no longer exists is still popped, so the loop ends in any case.
    if (BasePanel* top = Top()) top->Hide();
    panelStack.pop_back();
  }
  SetCurrent(PanelType::HomePanel);
}

void UIManager::CheckStack() {
  if (panelStack.empty()) GoHomePanel();
}

void UIManager::GoHomePanel() {
  // Already home: the stack is kept and only the character stage is switched back on.
  if (curStackPeekUIPanelType == PanelType::HomePanel) {
    if (characterShowArea) characterShowArea->node()->SetActive(true);
    return;
  }
  ClearStack();
  ShowPanel(PanelType::HomePanel, PanelPopUpState::UnPopUp);
}

void UIManager::ShowGuidePanel() {
  if (BasePanel* guide = GetPanel(PanelType::GuidePanel)) guide->Show();
  if (popCamera) popCamera->inputMask = 1;
  // The current type is not set here, so HideGuidePanel can still read from it which input layer
  // and stages to restore.
  EventLayerManager::Instance().SetEventLayer(PanelType::GuidePanel);
}

void UIManager::HideGuidePanel() {
  if (BasePanel* guide = GetPanel(PanelType::GuidePanel)) guide->Hide();
  if (popCamera) popCamera->inputMask = PanelLayerMask(PanelLayerType::PopPanel);
  EventLayerManager::Instance().SetEventLayer(curUIPanelType);
  if (mechaShowArea) mechaShowArea->Show(curUIPanelType);
  if (characterShowArea) characterShowArea->Show(curUIPanelType);
}

bool UIManager::GetInfoPanelState() const {
  return curUIPanelType != PanelType::NickNamePanel && curUIPanelType != PanelType::GuidePanel &&
         curUIPanelType != PanelType::FirstSelectMechaPanel;
}

void UIManager::ShowPropAwardPanel(int propID, int Count) {
  // Stamina granted here may pass the cap.
  PlayerData::cancelMaxVatility = true;
  // The grant stands between the two writes of the flag, so the cap is lifted for this one call.
  // It is made even when there is no award panel to show it.
  PlayerData::Instance().SetPropCount(propID, Count);
  PlayerData::cancelMaxVatility = false;
  if (SummonAwardPanel::Instance && GetPanel(PanelType::SummonAwardPanel)) {
    // The data is set first, so the panel opens with the new award.
    SummonAwardPanel::Instance->SetData({{propID, Count}});
    ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::PopUp);
  }
}

bool UIManager::CheckNetConnect() {
  // A client that was never created counts as no connection. The result is returned whether or not
  // the tip can be shown.
  const Ref<NetworkClient> network = NetworkClient::Existing();
  const bool connected = network && network->IsConnect();
  if (!connected && TipPanel::Instance) {
    TipPanel::Instance->SetTipText("连接不到Zenth星球\n请开启网络连接!");
    ShowPanel(PanelType::TipPanel, PanelPopUpState::PopUp);
  }
  return connected;
}

bool UIManager::CheckNickName() {
  if (!PlayerData::Instance().playerInfo().nickName.empty()) return true;
  // The call does not wait for the name: it returns false at once, and the caller has to try again
  // later.
  ShowPanel(PanelType::NickNamePanel, PanelPopUpState::UnPopUp);
  return false;
}

bool UIManager::AutoPanelShow() {
  // While the guide is up the flag is kept, so the offer can still come on a later call.
  if (!firstEnterGame || GuideActive(*this)) return false;
  // Spent here, before the checks below, so the one attempt of this run is used up even when no
  // offer applies.
  firstEnterGame = false;
  if (BuildSetting::Instance().HideAllPayAndGift) return false;
  const PlayerData& profile = PlayerData::Instance();
  const bool chapterTwo = profile.GetStoryLevelIsUnLock(2);
  // The VIP offer comes before the gift; when both apply, only the VIP panel opens.
  if (chapterTwo && !profile.GetVipAdditionPropState(profile.vipLevel())) {
    ShowPanel(PanelType::VipPanel, PanelPopUpState::PopUp);
    return true;
  }
  if (chapterTwo && profile.IsBigGiftTimeLeft()) {
    ShowPanel(PanelType::ActivityPanel, PanelPopUpState::PopUp);
    if (BasePanel* activity = GetPanel(PanelType::ActivityPanel)) activity->ChangeTab(2);
    return true;
  }
  return false;
}

bool UIManager::ShowReturnShowPanel() {
  if (!PublicSceneObj::Instance) return false;
  PublicSceneObj& scene = *PublicSceneObj::Instance;
  // A level left set on an early way out would act on a later return from the pause screen or the arena.
  if (GuideActive(*this)) {
    scene.returnLevelID = 0;
    return false;
  }
  const PanelType returnPanel = scene.ReturnShowPanel;
  UDebug::LogInfo(fmt::format("跳转界面为{}", EnumName(returnPanel)));
  if (returnPanel == PanelType::None || returnPanel == PanelType::HomePanel) {
    scene.returnLevelID = 0;
    return false;
  }
  if (const int levelId = scene.returnLevelID; levelId != 0) {
    UDebug::LogInfo(fmt::format("returnLevelID {}", levelId));
    const std::array<int, 4> level = PropertyTool::ResolveLevelID(levelId);
    const int levelType = level[0];
    // For these four ids the list moves on by one chapter: a level[2] of 1 makes next 2.
    if (levelId == 1119 || levelId == 1129 || levelId == 1139 || levelId == 1149) {
      UDebug::LogInfo(std::to_string(levelId));
      PlayerData& profile = PlayerData::Instance();
      const int next = level[2] + 1;
      // After a loss the next chapter may still be locked: the list then stays where it was.
      if (profile.GetStoryLevelIsUnLock(next) && StoryChapterData::Instance().LineOf(std::to_string(next)) >= 0) {
        profile.SetCurLevelType(levelType);
        profile.SetCurDifficulty(level[1]);
        profile.SetCurChapterId(next);
        if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->InitData(levelType, level[1], next);
      }
    }
    // Cleared before the screens open, so the finished level is acted on once only.
    scene.returnLevelID = 0;
    PanelType list = PanelType::StoryLevelPanel;
    if (levelType == 2) list = PanelType::InstanceLevelPanel;
    if (levelType == 3) list = PanelType::ChapterPanel;
    if (levelType == 4) list = PanelType::PvpPanel;
    // The top panel is closed and the level list is put in its place, so that closing the return
    // screen leads to the list. When the list is itself the return screen, it is not pushed, or it
    // would be in the stack twice.
    HidePanel();
    if (list != returnPanel) PushPanel(list);
  }
  if (curUIPanelType == returnPanel) return false;
  ShowPanel(returnPanel, PanelPopUpState::UnPopUp);
  return true;
}

void UIManager::Update() {
  // The back key waits for the first screen: before it the current type only looks like the home screen.
  if (!Input::BackPressed() || panelStack.empty() || curUIPanelType != PanelType::HomePanel) return;
  Prefs::SetInt("Exit", 1);
  ShowPanel(PanelType::ExitPanel, PanelPopUpState::TopSide);
}

void UIManager::OnApplicationPause(bool paused) {
  // Saved on the way into the background, since a mobile system may end a paused app without a
  // quit event.
  if (paused) PlayerData::Instance().SaveData();
}

void UIManager::OnApplicationQuit() { PlayerData::Instance().SaveData(); }

}  // namespace zenth
