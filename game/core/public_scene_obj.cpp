/*
 * Ties the process-wide work to the life of one scene object. Waking registers the object and runs
 * the one-time set-up, at once or when the login finishes. Each frame then feeds the online
 * seconds and the stamina countdown, and leaving the app writes both dates and seconds to the
 * profile. Scene switches record the target name first, because the loading routine reads it from
 * there.
 */
#include "game/core/public_scene_obj.h"

#include "game/platform/pay_build_pay_manage.h"

#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/udebug.h"
#include "game/online/player_net_client.h"
#include "game/platform/ad_interface.h"
#include "game/platform/android_manager.h"
#include "game/platform/build_setting.h"
#include "game/platform/platform_setting.h"
#include "game/ui/input_layers.h"
#include "game/ui/loading_panel.h"

namespace zenth {

void PublicSceneObj::Awake() {
  UDebug::level = BuildSetting::Instance().logLevel;
  Instance = this;
  // The work of a logged-in account waits for the first finished login; offline it never runs.
  PlayerNetClient& account = PlayerNetClient::Instance();
  if (account.isLogin) {
    Init();
  } else {
    account.LoginFinishToDoQueue.push_back(Action(this, &PublicSceneObj::Init));
  }
}

void PublicSceneObj::Init() {
  // The flag is static, so a second object of this class neither repeats the set-up nor is kept
  // across scenes.
  if (isInit) return;
  isInit = true;
  if (Display* display = Display::Current()) display->KeepAwake();
  node()->name = "PublicSceneObj";
  Runtime::Current().Keep(node());
  // Starts a full countdown; left at 0, the next frame would already give a point.
  stamina.vitalityRocoverTime = stamina.defaultRecoverTime;
  PayBuildPayManage::Instance().Init();
  IOSManager::Instance().Init();
  AndroidManager::Instance().Init();
  ADInterface::Instance().Init();
}

void PublicSceneObj::Update() {
  const float seconds = Time::deltaTime();
  onlineTime += seconds;
  // The countdown runs even without a profile; a point that falls due then is lost.
  if (const int points = stamina.Tick(seconds); points > 0 && profile) profile->AddStamina(points);
}

void PublicSceneObj::GetTimeAndRefresh() {
  // The server client's time is the device's: it answers at once, so the reset also runs offline.
  curDateTime = Clock::Now();
  onlineTime = 0;
  ClearTimeDate();
}

void PublicSceneObj::ClearTimeDate() {
  if (!profile) {
    Log::Warning("no profile for the daily reset");
    return;
  }
  // Plan and application share one `curDateTime`, so midnight passing between them cannot split
  // the result. It has to be set before this call.
  const DailyResetPlan plan = PlanDailyReset(profile->GetDates(), curDateTime, stamina.defaultRecoverTime);
  ApplyDailyReset(plan, curDateTime, *profile);
  // The advert counters are also reset in their own document, on the same condition as the
  // profile's login day.
  if (plan.newLoginDay) AdvertData::Instance().ResetAdTimes();
}

int PublicSceneObj::PopReturnShowPanelTabIndex() {
  const int tab = ReturnShowPanelTabIndex;
  ReturnShowPanelTabIndex = -1;
  return tab;
}

void PublicSceneObj::ShowWaitPanel() {
  // The panel is optional; the input layer is switched with or without it.
  if (waitPanel) waitPanel->SetActive(true);
  EventLayerManager::Instance().ShowWaittingLayer();
}

void PublicSceneObj::HideWaitPanel() {
  if (waitPanel) waitPanel->SetActive(false);
  EventLayerManager::Instance().HideWaittingLayer();
}

void PublicSceneObj::LoadUIScene() {
  if (LoadingPanel::Instance) LoadingPanel::Instance->PreShowUIProgress();
  CurrentSceneName = EnumName(SceneType::UIScene);
  Scenes::Load(CurrentSceneName);
}

void PublicSceneObj::LoadGameScene(std::string curScene) {
  // Must come before the routine starts, which takes its target from this member.
  CurrentSceneName = std::move(curScene);
  StartRoutine("IELoadGameScene");
  if (LoadingPanel::Instance) LoadingPanel::Instance->StartLoadGameSceneProgress();
}

Routine PublicSceneObj::IELoadGameScene() {
  // A copy, so that a change of `CurrentSceneName` during the waits does not redirect this load.
  const std::string target = CurrentSceneName;
  displayLoadGameSceneProgress = 1;
  co_await EndOfFrame();
  // The handle is a member, so it outlives the routine. A failed load also ends the wait below,
  // and the dial still runs to its end.
  loadGameSceneAsync = Scenes::LoadAsync(target);
  while (loadGameSceneAsync->progress < 0.9f && !loadGameSceneAsync->failed) co_await EndOfFrame();
  // However fast the load was, the dial runs 3, 5 ... 101 on the frames that follow, and closes on the 51st.
  while (displayLoadGameSceneProgress < 100) {
    displayLoadGameSceneProgress += 2;
    co_await EndOfFrame();
  }
  if (LoadingPanel::Instance) LoadingPanel::Instance->EndLoadGameScene();
}

void PublicSceneObj::OnApplicationPause(bool paused) {
  // The engine reports the return from a pause here too; only the way out saves.
  if (!paused) return;
  UDebug::LogInfo("退出暂停");
  SaveOnLeaving();
}

void PublicSceneObj::OnApplicationQuit() { SaveOnLeaving(); }

void PublicSceneObj::SaveOnLeaving() {
  if (!profile) return;
  DailyDates dates = profile->GetDates();
  // The dates and seconds must be in the profile before `Save`, or they would miss this write.
  dates.lastQuitDate = Clock::Now().ToString();
  profile->SetDates(dates);
  profile->AddOnlineTime(onlineTime);
  // A pause may be followed by more play or by a quit. With 40 seconds before the pause and 10
  // after it, 40 and then 10 are added, never the 40 twice.
  onlineTime = 0;
  profile->Save();
  AdvertData::Instance().SaveData();
}

}  // namespace zenth
