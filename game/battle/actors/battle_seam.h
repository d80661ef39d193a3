#pragma once

// The battle level's side, as the actors reach it.
#include "engine/base/math.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/object_base.h"

namespace zenth {

/// The camera moves that skills ask for. A battle without a camera rig (a test scene) ignores them.
struct BattleCamera {
  static void ToFocusState(float focustime, bool slowTime);
  static void ToPullUpState(float pulluptime, bool slowTime);
  static void SetFollowSpeed(float speed);
  /// Leads the camera in the direction of travel; zero resets it.
  static void SetCameraOffset(Vec2 offset);
  /// No counting: a stop ends it whoever started it.
  static void StartBlurState();
  static void StopBlurState();
  static bool IsBlurring() { return blurring; }
  static void ActiveShake(float time, float minvalue, float maxvalue);
  static void StopShake();

 private:
  static inline bool blurring = false;
};

}  // namespace zenth
