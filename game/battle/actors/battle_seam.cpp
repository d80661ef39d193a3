/*
 * Passes the actors' camera requests on to the camera follower or the camera controller, and drops
 * a request when that object is absent. The blur calls also set a flag kept here, so `IsBlurring`
 * follows the requests even in a scene without a camera.
 */
#include "game/battle/actors/battle_seam.h"

namespace zenth {

void BattleCamera::ToFocusState(float focustime, bool slowTime) {
  if (CameraFollow::Instance) CameraFollow::Instance->ToFocusState(focustime, slowTime);
}

void BattleCamera::ToPullUpState(float pulluptime, bool slowTime) {
  if (CameraFollow::Instance) CameraFollow::Instance->ToPullUpState(pulluptime, slowTime);
}

void BattleCamera::SetFollowSpeed(float speed) {
  if (CameraFollow::Instance) CameraFollow::Instance->SetFollowSpeed(speed);
}

void BattleCamera::SetCameraOffset(Vec2 offset) {
  if (CameraFollow::Instance) CameraFollow::Instance->SetCameraOffset(offset);
}

void BattleCamera::StartBlurState() {
  blurring = true;
  if (CameraFollow::Instance) CameraFollow::Instance->StartBlurState();
}

void BattleCamera::StopBlurState() {
  blurring = false;
  if (CameraFollow::Instance) CameraFollow::Instance->StopBlurState();
}

void BattleCamera::ActiveShake(float time, float minvalue, float maxvalue) {
  // Shaking depends on `CameraController` alone, so it can work without a `CameraFollow`, and the
  // other way round.
  if (CameraController::Instance) CameraController::Instance->ActiveShake(time, minvalue, maxvalue);
}

void BattleCamera::StopShake() {
  if (CameraController::Instance) CameraController::Instance->StopShake();
}

}  // namespace zenth
