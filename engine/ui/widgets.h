#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"

namespace zenth {

class Sprite;

/// A clipped window onto a longer content, scrolled by dragging (with inertia) or by setting `value`. What is drawn
/// below it shows only inside its rectangle (`size`, centred on the node) and takes touches only there.
///
/// `value` runs from 0 (the start: top, or left) to 1 (the end). The content node moves by `value` times the part
/// of `contentLength` that does not fit into `visibleLength`; with a content length of 0 or less it does not scroll.
class ScrollArea : public TouchBox {
 public:
  bool vertical = true;
  float contentLength = 0;
  /// Zero or less: the area's own length along the scroll.
  float visibleLength = 0;
  float value = 0;
  Ref<Node> content;
  /// The thumb of the scroll bar: its length shows the visible part, its place the value. It runs along a track
  /// `barTrack` long (the area's length when 0) that lies `barGap` outside the area's right edge, or below its
  /// foot for a horizontal area. `track` is the track's own sprite, if it has one.
  Ref<Sprite> bar, track;
  float barTrack = 0;
  float barGap = 18;
  bool inertia = true;
  /// The share of the speed that is left after one second of coasting.
  float deceleration = 0.1f;

  void SetValue(float value);
  void SetContentLength(float length);
  void SetVisibleLength(float length);
  float Value() const { return value; }
  /// How far the content can move, in UI units.
  float Range() const;
  bool Scrolls() const { return Range() > 0; }
  /// The area's rectangle in UI space.
  Rect Clip() const;

  void Awake() override;
  void LateUpdate() override;

  // ---- Called by the UI system while a finger drags inside the area.
  void BeginDrag();
  void DragBy(Vec2 delta);
  void EndDrag();

 private:
  void Apply();
  Vec3 contentStart{0};
  float speed = 0;
  double lastMove = 0;
  bool dragging = false;

  REFLECT(ScrollArea, TouchBox,
          FIELDS(vertical, contentLength, visibleLength, value, content, bar, track, barTrack, barGap, inertia,
                 deceleration),
          METHODS(SetValue, SetContentLength, SetVisibleLength));
};

/// Keeps a node at its distance from an edge of the window: placed for 1920 x 1080, it moves out with the edge on
/// wider (or taller) windows.
class Anchor : public Component {
 public:
  NESTED_ENUM(Edge, None, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);
  Edge edge = Edge::None;

  void Awake() override;
  void OnEnable() override;
  /// Called by the UI system when the window may have changed.
  void Place(const UiSpace& space);

 private:
  Vec3 designPosition{0};

  REFLECT(Anchor, Component, FIELDS(edge));
};

/// A field that takes typed text through the host's text input. A click focuses it; "Return" submits.
class TextInput : public Button {
 public:
  Ref<Text> label;
  std::string value;
  std::string placeholder;
  int maxLength = 0;
  Handler onChanged, onSubmit;
  Signal<std::string_view> changed, submitted;

  void SetValue(std::string_view text);
  void Type(std::string_view text);
  void Key(std::string_view key);
  void Lift(bool over, bool tap) override;
  void OnDisable() override;
  void Awake() override;

 private:
  void Show();

  REFLECT(TextInput, Button, FIELDS(label, value, placeholder, maxLength, onChanged, onSubmit), METHODS(SetValue));
};

}  // namespace zenth
