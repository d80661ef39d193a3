#include "game/platform/after_logo_video.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "game/core/scene_list.h"
#include "game/platform/ad_interface.h"
#include "game/platform/platform_setting.h"

namespace zenth {

float LogoPlayer::Progress() const {
  const float length = std::clamp(duration, 0.f, kLongest);
  return length > 0 ? std::min(elapsed / length, 1.f) : 1.f;
}

void LogoPlayer::Update() {
  if (finished) return;
  // Real time: the logo takes as long however the game's time runs.
  elapsed += Time::unscaledDeltaTime();
  const float t = Progress();
  // It overshoots a little and settles, as a stamp would.
  const float grow = 1 - std::pow(1 - t, 3.f);
  node()->SetLocalScale(0.6f + 0.4f * grow + 0.06f * std::sin(t * 3.14159265f));
  // TODO(ui): the logo's sprites and title (and their fade) once engine/ui draws them; the node's scale carries them.
  if (t >= 1) {
    finished = true;
    loopPointReached(*this);
  }
}

void AfterLogoVideo::Awake() {
  if (logo) logo->loopPointReached.Add(this, &AfterLogoVideo::LoopStepEvent);
  PlatformSetting::Instance().Init();
  ADInterface::Instance().Init();
}

void AfterLogoVideo::LoopStepEvent(LogoPlayer& player) {
  (void)player;
  // TODO(data): load the profile (`PlayerData.Init`) before the start scene, once it is on main.
  Scenes::Load(kStartSceneIndex);
}

}  // namespace zenth
