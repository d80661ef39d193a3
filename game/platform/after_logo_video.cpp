#include "game/platform/after_logo_video.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/scene_list.h"
#include "game/data/player_data.h"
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
  node()->SetLocalScale(0.8f + 0.2f * grow + 0.04f * std::sin(t * 3.14159265f));
  // In over the first quarter, out over the last fifth.
  const float alpha = std::clamp(std::min(t / 0.25f, (1 - t) / 0.2f), 0.f, 1.f);
  for (Sprite* sprite : node()->GetComponentsInChildren<Sprite>()) sprite->color.a = alpha;
  for (Text* text : node()->GetComponentsInChildren<Text>())
    text->color.a = text->gradientTop.a = text->gradientBottom.a = text->outlineColor.a = alpha;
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
  PlayerData::Instance().Init();
  Scenes::Load(kStartSceneIndex);
}

}  // namespace zenth
