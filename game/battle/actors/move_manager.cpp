/*
 * Passes the stick's signals on to the actor named by actorMarkID: start and end set its move flag
 * in ActorManager, and each non-zero move refreshes inputVec and forwardVec, which the states read
 * later.
 */
#include "game/battle/actors/move_manager.h"

#include "engine/scene/node.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/joy_touch.h"

namespace zenth {

MoveManager& MoveManager::Instance() {
  static MoveManager manager;
  return manager;
}

void MoveManager::OnMoveStart() { ActorManager::Instance().SetInputMove(actorMarkID, true); }

void MoveManager::OnMove(Vec2 vec) {
  // A press first reports zero, so the last direction stays until the stick really moves.
  if (vec == Vec2(0)) return;
  inputVec = vec;
  Node* body = ActorManager::Instance().GetActorTransform(actorMarkID);
  const Vec3 origin = body ? body->Position() : Vec3(0);
  // Stick y becomes world z: a body at (10, 2, 5) with vec (3, 4) gives (13, 2, 9).
  forwardVec = origin + Vec3(vec.x, 0, vec.y);
}

void MoveManager::OnMoveEnd() {
  BattleCamera::SetCameraOffset(Vec2(0));
  ActorManager::Instance().SetInputMove(actorMarkID, false);
}

void MoveManager::BindJoystick(JoyTouch& stick) {
  joystick = &stick;
  stick.onMoveStart.RemoveAll(&stick);
  stick.onMove.RemoveAll(&stick);
  stick.onMoveEnd.RemoveAll(&stick);
  // The stick owns the subscriptions, so they end with it.
  stick.onMoveStart.Add(&stick, [this] { OnMoveStart(); });
  stick.onMove.Add(&stick, [this](Vec2 vec) { OnMove(vec); });
  stick.onMoveEnd.Add(&stick, [this] { OnMoveEnd(); });
}

void MoveManager::SetJoystickVisible(bool flag) {
  if (!joystick) return;
  // The release clears isBtnActive, so the stick's own OnDisable does not end the move a second
  // time.
  if (!flag && joystick->isBtnActive) joystick->ButtonRelease();
  joystick->node()->SetActive(flag);
}

}  // namespace zenth
