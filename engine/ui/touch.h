#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_system.h"

namespace zenth {

/// A rectangle of the node that takes touches. Of all boxes under a finger the nearest wins: the smallest z, then
/// the higher sorting order of what the node draws, then a child over its parent, then the one drawn later.
///
/// Down: a finger went down on it. Up: the finger was lifted over it. Click: lifted over it without having been
/// dragged. Release: lifted anywhere after going down on it. A drag that passes the system's threshold is no tap;
/// inside a scroll area it scrolls.
class TouchBox : public Component {
 public:
  /// Zero or less: the size of the sprite on the same node.
  Vec2 size{0, 0};
  /// The box's middle, from the node.
  Vec2 center{0, 0};
  Handler onDown, onUp, onClick, onRelease;

  /// For code; they run after the handlers.
  Signal<> down, up, clicked, released;
  /// The finger's move since the last, in UI units, while it is down on this box.
  Signal<Vec2> dragged;

  bool pressed() const { return isPressed; }
  /// The size that touches are taken in.
  Vec2 Extent() const;
  /// Whether the point of UI space lies in the box.
  virtual bool Contains(Vec2 point) const;
  /// The sorting order that decides between boxes at the same depth.
  int Order() const;

  void OnEnable() override;
  void OnDisable() override;

  // ---- Called by the UI system.
  virtual void Press();
  virtual void Lift(bool over, bool tap);
  virtual void Cancel();
  virtual void Drag(Vec2 delta) { dragged(delta); }

 protected:
  bool isPressed = false;

  REFLECT(TouchBox, Component, FIELDS(size, center, onDown, onUp, onClick, onRelease));
};

/// A box that answers a press: it shrinks a little while held and springs back, and it turns grey and deaf when not
/// interactable.
class Button : public TouchBox {
 public:
  bool interactable = true;
  /// The scale while pressed.
  float pressScale = 0.92f;

  void SetInteractable(bool value);
  void Awake() override;
  void Update() override;
  void Press() override;
  void Lift(bool over, bool tap) override;
  void Cancel() override;

 private:
  Vec3 restScale{1};
  float squeeze = 0;
  bool greyShown = false;

  void ShowGrey(bool grey);

  REFLECT(Button, TouchBox, FIELDS(interactable, pressScale), METHODS(SetInteractable));
};

}  // namespace zenth
