/*
 * Turns touch events and held movement keys into one stick press with start, move and end signals.
 * The touch callbacks and Update both work through ButtonDown, UpdateBtnPosition and ButtonRelease
 * and share isBtnActive and moveDir; heldByKeys marks a press that the keys began. OnEnable hands
 * the stick to MoveManager, which listens to the three signals.
 */
#include "game/battle/actors/joy_touch.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/move_manager.h"

namespace zenth {

void JoyTouch::Awake() {
  Instance = this;
  touchBox = node()->GetComponent<TouchBox>();
}

void JoyTouch::OnEnable() {
  MoveManager::Instance().BindJoystick(*this);
  if (!touchBox) return;
  touchBox->down.Add(this, &JoyTouch::ButtonDown);
  touchBox->released.Add(this, &JoyTouch::ButtonRelease);
  touchBox->dragged.Add(this, &JoyTouch::Dragged);
}

void JoyTouch::OnDisable() {
  if (touchBox) {
    touchBox->down.RemoveAll(this);
    touchBox->released.RemoveAll(this);
    touchBox->dragged.RemoveAll(this);
  }
  if (isBtnActive) ButtonRelease();
}

void JoyTouch::ButtonDown() {
  isBtnActive = true;
  // Drags add up from here, so an earlier press must not leave its offset behind.
  moveDir = Vec3(0);
  onMoveStart();
  UpdateBtnPosition();
}

void JoyTouch::Dragged(Vec2 delta) {
  if (!isBtnActive || heldByKeys) return;
  moveDir += Vec3(delta, 0);
  UpdateBtnPosition();
}

void JoyTouch::UpdateBtnPosition() {
  const float length = glm::length(moveDir);
  // Only the knob is clamped: with rangeLen 200 and moveDir (300, 400) the length is 500, so the
  // knob sits at (120, 160) while onMove still gets (300, 400). A zero length takes the other
  // branch, which avoids dividing by it.
  if (centerPoint) centerPoint->SetLocalPosition(length > 0 ? moveDir / length * std::min(length, rangeLen) : Vec3(0));
  moveDir2D = Vec2(moveDir.x, moveDir.y);
  onMove(moveDir2D);
}

void JoyTouch::ButtonRelease() {
  isBtnActive = false;
  heldByKeys = false;
  if (centerPoint) centerPoint->SetLocalPosition(Vec3(0));
  onMoveEnd();
}

void JoyTouch::Update() {
  // The keys push the stick only where a finger could reach it, under the same input layers.
  Vec2 keys = KeyStickDirection();
  if (keys != Vec2(0) && !heldByKeys && touchBox) {
    const std::vector<TouchBox*> reachable = UiSystem::Instance().TappableBoxes();
    if (std::find(reachable.begin(), reachable.end(), touchBox.get()) == reachable.end()) keys = Vec2(0);
  }
  if (keys != Vec2(0)) {
    if (!isBtnActive) {
      ButtonDown();
      heldByKeys = true;
    }
    // The keys steer only a press that they began; a finger already on the stick keeps control.
    if (heldByKeys) moveDir = Vec3(keys * rangeLen, 0);
  } else if (heldByKeys) {
    ButtonRelease();
  }
  // Reported on every frame while held, a finger that stays still included: the move states steer by a point that
  // is taken from the mecha's place at each report.
  if (isBtnActive) UpdateBtnPosition();
}

std::optional<InputType> BattleKeyCommand(std::string_view key) {
  if (key == "J") return InputType::Attack;
  if (key == "Space") return InputType::Roll;
  // The skill keys map to the enum values 2 to 6: '3' gives 2 + 2 = 4.
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') return static_cast<InputType>(key[0] - '1' + 2);
  return std::nullopt;
}

Vec2 KeyStickDirection() {
  Vec2 direction(0);
  if (Input::GetKey("W") || Input::GetKey("Up")) direction.y += 1;
  if (Input::GetKey("S") || Input::GetKey("Down")) direction.y -= 1;
  if (Input::GetKey("D") || Input::GetKey("Right")) direction.x += 1;
  if (Input::GetKey("A") || Input::GetKey("Left")) direction.x -= 1;
  // W with D gives about (0.71, 0.71), no longer than W alone. W with S cancels to zero, which has
  // no direction to normalise.
  return direction == Vec2(0) ? direction : Normalized(direction);
}

}  // namespace zenth
