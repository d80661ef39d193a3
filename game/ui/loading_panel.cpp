/*
 * Runs the loading screen's two faces, each driven by a routine that updates it once a frame. The
 * menu routine lets its bar chase the share of panels `UIManager` has loaded, fills the rest,
 * prepares the level screen to return to and closes the panel itself. The battle routine only
 * mirrors a progress number held by `PublicSceneObj`; `EndLoadGameScene` has to be called to close
 * that face and start the battle. The static `num` ties `ShowAd` to `OnDisable`, so that the start
 * and end events of an advert match.
 */
#include "game/ui/loading_panel.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/screens/levels/story_level_panel.h"
#include "game/ui/input_layers.h"
#include "game/ui/tween_widgets.h"
#include "game/ui/ui_manager.h"

namespace zenth {

void LoadingPanel::Awake() {
  Instance = this;
  Runtime::Current().Keep(node());
  // Above every panel, drawn and touched on the topside layer.
  node()->SetLayerDeep(static_cast<int>(PanelLayerType::TopsidePanel));
  if (companyInfoGo) companyInfoGo->SetActive(BuildSetting::Instance().showCompanyInfo);
}

// Exactly one face is meant to be up; `OnDisable` later reads the menu face's flag to tell which
// load has ended.
void LoadingPanel::Activate(bool menuFace) {
  node()->SetActive(true);
  if (uiLoadingObj) uiLoadingObj->SetActive(menuFace);
  if (gameLoadingObj) gameLoadingObj->SetActive(!menuFace);
}

void LoadingPanel::PreShowUIProgress() {
  Activate(true);
  if (progressGameText) progressGameText->SetText("1");
}

void LoadingPanel::StartLoadUISceneProgress() {
  Activate(true);
  ShowAd();
  // `Init` goes before the routine, whose first loop waits only while `loadingPanelIndex` is below
  // `loadingPanelCount`; with both at 0 it would not wait at all.
  if (UIManager::Instance) UIManager::Instance->Init();
  StartRoutine(IELoadUISceneProgress(), "IELoadUISceneProgress");
  // The template fits the screen to the window (`Util.AutoLayout`): its ground covers every shape from 4:3 to 21:9.
}

void LoadingPanel::ShowUIProgress(float progressVal) {
  // The cast cuts the fraction off: 0.239 shows as 23%.
  if (progressUIText) progressUIText->SetText(fmt::format("{}%", static_cast<int>(progressVal * 100)));
  if (loadingProgress) loadingProgress->SetProgress(progressVal, {}, true);
}

Routine LoadingPanel::IELoadUISceneProgress() {
  if (progressUIText) progressUIText->SetText("0");
  if (loadingProgress) loadingProgress->SetProgress(0, {}, false);
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::TipPanel);
  float progressVal = 0;
  // Read afresh on each call, as the counters move between frames. Without a manager the pair is 0
  // and 0, which ends the wait.
  auto loaded = [] {
    const UIManager* manager = UIManager::Instance.get();
    return manager ? std::pair{manager->loadingPanelIndex, manager->loadingPanelCount} : std::pair{0, 0};
  };
  while (loaded().first < loaded().second) {
    co_await EndOfFrame();
    const auto [index, count] = loaded();
    // The bar moves only while it is behind: with 3 of 10 panels loaded it climbs by 0.02 a frame
    // until it reaches 0.3, then holds until the next panel.
    if (count > 0 && progressVal < float(index) / float(count)) {
      progressVal += 0.02f;
      ShowUIProgress(progressVal);
    }
  }
  while (progressVal < 1) {
    // Fills what is left at 0.04 a frame, about 25 frames from 0. The clamp turns a step such as
    // 0.98 + 0.04 into exactly 1, which ends the loop with 100% shown.
    progressVal = std::clamp(progressVal + 0.04f, 0.f, 1.f);
    ShowUIProgress(progressVal);
    co_await EndOfFrame();
  }
  if (PublicSceneObj::Instance) {
    PublicSceneObj& scene = *PublicSceneObj::Instance;
    // `ReturnShowPanel` serves only as a flag here; the player data says which screen to prepare.
    // It is set back to `None` so that the next menu load does not repeat this.
    if (scene.ReturnShowPanel != PanelType::None) {
      const PlayerData& profile = PlayerData::Instance();
      SetReturnPanelData(profile.CurLevelType(), profile.CurDifficulty(), profile.CurChapterId(), profile.CurLevelId());
    }
    scene.ReturnShowPanel = PanelType::None;
  }
  EndLoadUIScene();
}

void LoadingPanel::SetReturnPanelData(int levelType, int difficult, int chapterID, int) {
  // Types 1 and 2 reopen their level list at the given difficulty and chapter, while type 3 only
  // switches the chapter screen's tab. A screen that does not exist is passed over.
  switch (levelType) {
    case 1:
      if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->InitData(1, difficult, chapterID);
      break;
    case 2:
      if (InstanceLevelPanel::Instance) InstanceLevelPanel::Instance->InitData(2, difficult, chapterID);
      break;
    case 3:
      if (ChapterPanel::Instance) ChapterPanel::Instance->ChangeTab(2);
      break;
    default:
      break;
  }
}

void LoadingPanel::EndLoadUIScene() {
  // A repeated call ends here, so the first-entry event is not sent again for a panel already
  // closed.
  if (!node()->activeSelf()) return;
  if (loadingProgress) loadingProgress->SetProgress(0, {}, true);
  node()->SetActive(false);
  if (PublicSceneObj::profile && PublicSceneObj::profile->IsFirstEnterGame()) {
    CollectInfoEvent::SendEvent(CollectEventType::GameLoadingEnd);
  }
}

void LoadingPanel::StartLoadGameSceneProgress() {
  Activate(false);
  critAngle = 0;
  if (critFill) critFill->fillAmount = 0;
  StartRoutine(IELoadGameSceneProgress(), "IELoadGameSceneProgress");
}

Routine LoadingPanel::IELoadGameSceneProgress() {
  if (progressGameText) progressGameText->SetText("1");
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::TipPanel);
  co_await EndOfFrame();
  while (PublicSceneObj::Instance) {
    const int d = PublicSceneObj::Instance->displayLoadGameSceneProgress;
    // The value 100 is still drawn; only a higher one ends the loop, as does the loss of the scene
    // object. Neither closes the panel.
    if (d > 100) break;
    const float p = float(d) / 100;
    // The angle is turned back into a share for the fill: at 25 it is 1.571 radians, and the fill
    // is 0.25.
    critAngle = p * 6.2831855f;
    if (critFill) critFill->fillAmount = critAngle / (2 * std::numbers::pi_v<float>);
    if (gameLoadingProgress) gameLoadingProgress->fillAmount = p;
    if (progressGameText) progressGameText->SetText(fmt::format("{}%", d));
    if (progressPoint) {
      // The point travels 1500 units along the bar, so it stands at 750 when the load is at 50.
      progressPoint->SetLocalPosition(Vec3(p * 1500, 0, 0));
      const float s = d < 50 ? p * 2 : 1 - p;
      progressPoint->SetLocalScale(Vec3(s, s, 1));
    }
    co_await EndOfFrame();
  }
}

void LoadingPanel::EndLoadGameScene() {
  if (!node()->activeSelf()) return;
  // The name must match the one given to `StartRoutine`. The callback below runs last, once the
  // panel is hidden, and the check above keeps a second call from running it again.
  StopRoutine("IELoadGameSceneProgress");
  node()->SetActive(false);
  // The battle's controller sets this: its `LoadingPanelHide` starts the battle's intro.
  if (loadingPanelHide) loadingPanelHide();
}

void LoadingPanel::ShowAd() {
  // The first menu load moves `num` from 0 to 1 and sends nothing; `OnDisable` then moves it to 2,
  // again without an event. Later menu loads send both the start and the end.
  if (num == 0) {
    num = 1;
    return;
  }
  ADInterface::Instance().SendADEvent(ADType::NativeStartAD, ADSpot::InformStart);
}

void LoadingPanel::OnDisable() {
  if (num == 1) {
    num = 2;
  } else if (uiLoadingObj && uiLoadingObj->activeSelf()) {
    ADInterface::Instance().SendADEvent(ADType::NativeEndAD, ADSpot::InformEnd);
  } else {
    ++num;
  }
}

}  // namespace zenth
