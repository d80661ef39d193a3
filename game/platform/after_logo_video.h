#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace zenth {

/// Our logo's short animation, in place of a video: the pictures and texts below it fade in as it grows into place,
/// then fade out, and it raises its end once.
class LogoPlayer final : public Component {
 public:
  /// Seconds; never more than `kLongest`.
  float duration = 1.6f;
  static constexpr float kLongest = 2;

  /// Raised once, when the animation ends.
  Signal<LogoPlayer&> loopPointReached;

  bool IsFinished() const { return finished; }
  float Progress() const;

  void Update() override;

 private:
  float elapsed = 0;
  bool finished = false;

  REFLECT(LogoPlayer, Component, FIELDS(duration));
};

/// The logo scene: brings the platform receivers to life at once, and when the logo ends loads the profile and
/// then the start scene.
class AfterLogoVideo final : public Component {
 public:
  Ref<LogoPlayer> logo;

  void Awake() override;
  void LoopStepEvent(LogoPlayer& player);

  REFLECT(AfterLogoVideo, Component, FIELDS(logo));
};

}  // namespace zenth
