/*
 * Drives scrolling, edge placement and typed text for UI nodes. Setters, drag moves and coasting
 * of a scroll area all end in `Apply`, which clamps `value` and moves the content, track and thumb
 * to match. Anchors register when enabled and are placed from a position recorded in `Awake`, so
 * that must run first. A text field sends typed text and Backspace through `SetValue`, which tells
 * the listeners once the label is up to date.
 */
#include "engine/ui/widgets.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace zenth {

// ---- ScrollArea

float ScrollArea::Range() const {
  if (contentLength <= 0) return 0;
  const float visible = visibleLength > 0 ? visibleLength : (vertical ? size.y : size.x);
  return std::max(0.f, contentLength - visible);
}

Rect ScrollArea::Clip() const {
  // Two opposite corners are transformed and then sorted, since a negative scale swaps them and
  // the width and height must not turn negative.
  const Vec3 lo = node()->TransformPoint(Vec3(center - size / 2.f, 0));
  const Vec3 hi = node()->TransformPoint(Vec3(center + size / 2.f, 0));
  return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

void ScrollArea::Awake() { Apply(); }

void ScrollArea::SetValue(float newValue) {
  value = newValue;
  speed = 0;
  Apply();
}

// `value` is a fraction and is kept, so the content shifts when its length changes: at 0.5, a
// range growing from 600 to 800 moves the offset from 300 to 400.
void ScrollArea::SetContentLength(float length) {
  contentLength = length;
  Apply();
}

void ScrollArea::SetVisibleLength(float length) {
  visibleLength = length;
  Apply();
}

void ScrollArea::Apply() {
  if (!content) {
    // Templates make the children after the components of their parent, so the content is found when first needed.
    content = node()->Find("Content");
    if (content) contentStart = content->LocalPosition();
  }
  value = Scrolls() ? Clamp01(value) : 0;
  const float offset = value * Range();
  if (Node* moved = content.get()) {
    moved->SetLocalPosition(contentStart + (vertical ? Vec3(0, offset, 0) : Vec3(-offset, 0, 0)));
  }
  const float trackLength = barTrack > 0 ? barTrack : (vertical ? size.y : size.x);
  // The bar's line: its middle, and the offset across it.
  const Vec2 middle =
      vertical ? Vec2(center.x + size.x / 2 + barGap, center.y) : Vec2(center.x, center.y - size.y / 2 - barGap);
  if (Sprite* rail = track.get()) {
    rail->node()->SetActive(Scrolls());
    Vec2 dimensions = rail->Dimensions();
    (vertical ? dimensions.y : dimensions.x) = trackLength;
    rail->size = dimensions;
    rail->node()->SetLocalPosition(Vec3(middle, rail->node()->LocalPosition().z));
  }
  if (Sprite* thumb = bar.get()) {
    thumb->node()->SetActive(Scrolls());
    if (Scrolls()) {
      const float visible = contentLength - Range();
      // With a content of 1000, 400 visible and a track of 400, the thumb is 160 long. The floor
      // of 40 keeps it visible for very long contents and gives way to the track's length when
      // that is shorter.
      const float length = std::max(trackLength * visible / contentLength, std::min(trackLength, 40.f));
      Vec2 dimensions = thumb->Dimensions();
      (vertical ? dimensions.y : dimensions.x) = length;
      thumb->size = dimensions;
      thumb->pivot = {0.5f, 0.5f};
      // Measured from the track's middle: with 240 of free track a value of 0.25 gives -60, which
      // puts a vertical thumb 60 above the middle.
      const float travel = (trackLength - length) * (value - 0.5f);
      const Vec2 at = middle + (vertical ? Vec2(0, -travel) : Vec2(travel, 0));
      thumb->node()->SetLocalPosition(Vec3(at, thumb->node()->LocalPosition().z));
    }
  }
}

void ScrollArea::BeginDrag() {
  dragging = true;
  speed = 0;
  lastMove = Time::unscaledTime();
}

void ScrollArea::DragBy(Vec2 delta) {
  if (!Scrolls()) return;
  const float along = vertical ? delta.y : -delta.x;
  // Dividing by the range makes the content follow the finger one to one until `Apply` clamps the
  // value.
  value += along / Range();
  Apply();
  const double now = Time::unscaledTime();
  const float seconds = float(now - lastMove);
  if (seconds > 0) {
    // A smoothed speed, so that a last jittery move does not decide the throw.
    speed = speed * 0.5f + 0.5f * along / seconds;
  }
  lastMove = now;
}

void ScrollArea::EndDrag() {
  dragging = false;
  if (!inertia || Time::unscaledTime() - lastMove > 0.1) speed = 0;
}

void ScrollArea::LateUpdate() {
  if (dragging || speed == 0 || !Scrolls()) return;
  const float seconds = Time::unscaledDeltaTime();
  value += speed * seconds / Range();
  // Raising to the frame time makes the slowing independent of the frame rate: two frames of 0.25
  // s and one of 0.5 s both leave about 0.32 of the speed.
  speed *= std::pow(deceleration, seconds);
  if (std::abs(speed) < 5 || value <= 0 || value >= 1) speed = 0;
  Apply();
}

// ---- Anchor

void Anchor::Awake() { designPosition = node()->LocalPosition(); }

void Anchor::OnEnable() { UiSystem::Instance().Add(*this); }

void Anchor::Place(const UiSpace& space) {
  if (edge == Edge::None) return;
  const Vec2 extra = (space.visible - Vec2(UiSpace::kDesignWidth, UiSpace::kDesignHeight)) / 2.f;
  // Starting from the recorded position keeps repeated calls from adding up. On a window 2340 wide
  // `extra.x` is 210, so a right-hand node at 800 goes to 1010. A corner edge passes one
  // horizontal and one vertical test.
  Vec3 at = designPosition;
  if (edge == Edge::Left || edge == Edge::TopLeft || edge == Edge::BottomLeft) at.x -= extra.x;
  if (edge == Edge::Right || edge == Edge::TopRight || edge == Edge::BottomRight) at.x += extra.x;
  if (edge == Edge::Top || edge == Edge::TopLeft || edge == Edge::TopRight) at.y += extra.y;
  if (edge == Edge::Bottom || edge == Edge::BottomLeft || edge == Edge::BottomRight) at.y -= extra.y;
  if (at != node()->LocalPosition()) node()->SetLocalPosition(at);
}

// ---- TextInput

void TextInput::Awake() {
  Button::Awake();
  if (!label) label = node()->GetComponentInChildren<Text>(true);
  Show();
}

void TextInput::SetValue(std::string_view text) {
  value = text;
  if (maxLength > 0) {
    std::u32string characters = DecodeUtf8(value);
    // Cut by code points and not by bytes, so a multi-byte character is never split.
    if (int(characters.size()) > maxLength) value = EncodeUtf8(characters.substr(0, std::size_t(maxLength)));
  }
  Show();
  onChanged(value);
  changed(value);
}

void TextInput::Type(std::string_view text) { SetValue(value + std::string(text)); }

void TextInput::Key(std::string_view key) {
  if (key == "Backspace") {
    std::u32string characters = DecodeUtf8(value);
    if (!characters.empty()) {
      characters.pop_back();
      SetValue(EncodeUtf8(characters));
    }
  } else if (key == "Return") {
    onSubmit(value);
    submitted(value);
    UiSystem::Instance().Focus(nullptr);
  }
}

void TextInput::Lift(bool over, bool tap) {
  // Read before the base call, so that focus depends on the state the press left, whatever
  // `Button::Lift` does to it.
  const bool wasPressed = isPressed;
  Button::Lift(over, tap);
  if (wasPressed && tap) UiSystem::Instance().Focus(this);
}

void TextInput::OnDisable() {
  Button::OnDisable();
  if (UiSystem::Instance().focused() == this) UiSystem::Instance().Focus(nullptr);
}

void TextInput::Show() {
  if (Text* shown = label.get()) {
    shown->SetText(value.empty() ? placeholder : value);
    shown->color.a = value.empty() ? 0.55f : 1.f;
  }
}

}  // namespace zenth
