#pragma once

#include <functional>

#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch.h"

namespace zenth {

/// Whether a bar grows in width or in height.
ENUM(ChangeType, ChangeX = 0, ChangeY = 1);

/// A bar drawn by resizing a sliced fill sprite between its sizes at 0 and at 1.
class ProgressBarNoMask : public Component {
 public:
  Ref<Sprite> changeSprite;
  ChangeType changeType = ChangeType::ChangeX;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  /// `animEndAction` runs only when an animated bar has shrunk to 0.
  void SetProgress(float value, std::function<void()> animEndAction = {}, bool IsAnim = true);
  float Value() const { return _value; }
  void SetValue(float value) { SetProgress(value, {}, true); }

 private:
  float _value = 0;

  REFLECT(ProgressBarNoMask, Component, FIELDS(changeSprite, changeType, minX, maxX, minY, maxY), METHODS(SetValue));
};

/// A bar whose fill jumps to the value and whose trail (`animSprite`, behind it) follows within a second.
class ProgressBarWithAnim : public Component {
 public:
  Ref<Sprite> changeSprite, animSprite;
  ChangeType changeType = ChangeType::ChangeX;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  void SetProgress(float value);

  REFLECT(ProgressBarWithAnim, Component, FIELDS(changeSprite, animSprite, changeType, minX, maxX, minY, maxY),
          METHODS(SetProgress));
};

/// Swaps a button's children "ClickSprite" (while pressed) and "UnClickSprite" (otherwise).
class UITweenItem : public Component {
 public:
  bool canButtonBeHeldDown = true;
  bool useOnReleaseInsteadOfOnUp = false;

  void ButtonDown();
  void ButtonUp();
  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<TouchBox> item;
  Ref<Node> clickSprite, unClickSprite;

  REFLECT(UITweenItem, Component, FIELDS(canButtonBeHeldDown, useOnReleaseInsteadOfOnUp),
          METHODS(ButtonDown, ButtonUp));
};

/// The show and hide animation of a panel's area: it moves in from `HidePos`, or grows from nothing along one or
/// both axes, and leaves the same way; the object is deactivated when the hide has ended.
class AreaTweenControl : public Component {
 public:
  NESTED_ENUM(_ShowTweenMode, Move = 0, Enlarge = 1, HorizontalEnlarge = 2, VerticalEnlarge = 3);
  NESTED_ENUM(_HideTweenMode, Move = 0, Shrink = 1, HorizontalShrink = 2, VerticalShrink = 3);

  bool TweenEnabled = true;
  Vec3 ShowPos{0};
  _ShowTweenMode ShowTweenMode = _ShowTweenMode::Move;
  Ease ShowEaseType = Ease::OutBack;
  float ShowDuration = 0.4f;
  Vec3 HidePos{0};
  _HideTweenMode HideTweenMode = _HideTweenMode::Move;
  Ease HideEasyType = Ease::InBack;
  float HideDuration = 0.4f;

  void Show(float delay = 0);
  void Hide();

  void MoveShow(float delay);
  void ScaleShow(float delay);
  void MoveHide();
  void ScaleHide();
  void HideCallBack();

 private:
  void StopTweens();

  REFLECT(AreaTweenControl, Component,
          FIELDS(TweenEnabled, ShowPos, ShowTweenMode, ShowEaseType, ShowDuration, HidePos, HideTweenMode, HideEasyType,
                 HideDuration),
          METHODS(Show, Hide, HideCallBack));
};

}  // namespace zenth
