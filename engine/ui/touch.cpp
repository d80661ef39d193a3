/*
 * Turns the UI system's calls for a finger into a box's handlers and signals, and adds the
 * button's look on top. A press ends in a lift or a cancel, and both clear the pressed flag before
 * telling anyone, so listeners already see the box as released. The button filters these calls,
 * then hands them to the base.
 */
#include "engine/ui/touch.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace zenth {

bool TouchBox::Contains(Vec2 point) const {
  // The point takes the node's own z and goes into local space, so a scaled or turned node is hit
  // where it appears. A box 200 wide takes local x from -100 to 100 around its center, edges
  // included.
  const Vec3 local = node()->InverseTransformPoint(Vec3(point, node()->Position().z));
  const Vec2 offset = Vec2(local) - center;
  const Vec2 extent = Extent();
  return std::abs(offset.x) <= extent.x / 2 && std::abs(offset.y) <= extent.y / 2;
}

Vec2 TouchBox::Extent() const {
  if (size.x > 0 && size.y > 0) return size;
  if (const Sprite* sprite = node()->GetComponent<Sprite>()) return sprite->Dimensions();
  return Vec2(0);
}

int TouchBox::Order() const {
  for (const auto& component : node()->Components()) {
    if (auto* drawable = dynamic_cast<const UiDrawable*>(component.get())) return drawable->SortingOrder();
  }
  return 0;
}

void TouchBox::OnEnable() { UiSystem::Instance().Add(*this); }

void TouchBox::OnDisable() {
  if (isPressed) Cancel();
}

void TouchBox::Press() {
  isPressed = true;
  onDown();
  down();
}

void TouchBox::Lift(bool over, bool tap) {
  isPressed = false;
  if (over) {
    onUp();
    up();
  }
  if (tap) {
    onClick();
    clicked();
  }
  onRelease();
  released();
}

void TouchBox::Cancel() {
  if (!isPressed) return;
  isPressed = false;
  onRelease();
  released();
}

void Button::Awake() { restScale = node()->LocalScale(); }

void Button::SetInteractable(bool value) {
  interactable = value;
  ShowGrey(!value);
}

void Button::ShowGrey(bool grey) {
  greyShown = grey;
  for (Sprite* sprite : node()->GetComponentsInChildren<Sprite>(true)) sprite->grey = grey;
}

void Button::Update() {
  // Equal flags mean that `interactable` was written directly, not through SetInteractable.
  if (greyShown == interactable) ShowGrey(!interactable);
  // A quick squeeze on the press and a spring back, in real time so that a paused game still answers.
  const float target = isPressed ? 1.f : 0.f;
  // A full squeeze takes 0.08 s; half way, with a pressScale of 0.92, the node has 0.96 of its
  // rest scale.
  const float step = Time::unscaledDeltaTime() / 0.08f;
  const float before = squeeze;
  squeeze = target > squeeze ? std::min(target, squeeze + step) : std::max(target, squeeze - step);
  if (squeeze != before) {
    node()->SetLocalScale(restScale * (1 - (1 - pressScale) * squeeze));
  } else if (squeeze == 0) {
    // Taken over only at rest: a scale read during the squeeze would shrink the button further
    // with each frame.
    restScale = node()->LocalScale();
  }
}

void Button::Press() {
  if (!interactable) return;
  TouchBox::Press();
}

void Button::Lift(bool over, bool tap) {
  // A press that was refused or already cancelled must not end in a click.
  if (!isPressed) return;
  TouchBox::Lift(over, tap);
}

void Button::Cancel() { TouchBox::Cancel(); }

}  // namespace zenth
