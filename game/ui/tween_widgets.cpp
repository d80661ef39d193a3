/*
 * Animates interface parts: bars that resize a sprite, buttons that swap two child sprites, and
 * panel areas that slide or scale in and out. The common pattern is to stop a running tween before
 * starting its successor, because a finished emptying or hiding tween deactivates its node and
 * would otherwise switch off something shown again in the meantime. Bars find their tweens by
 * sprite or by an id, areas by an id made from the node's name.
 */
#include "game/ui/tween_widgets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch.h"

namespace zenth {
namespace {

// Only the chosen axis is computed; the other keeps the sprite's present size. From 10 to 210 with
// v = 0.25, the width becomes 10 + 0.25 * 200 = 60.
Vec2 TargetSize(const Sprite& sprite, ChangeType type, float v, float minX, float maxX, float minY, float maxY) {
  Vec2 size = sprite.Dimensions();
  if (type == ChangeType::ChangeX) {
    size.x = minX + v * (maxX - minX);
  } else {
    size.y = minY + v * (maxY - minY);
  }
  return size;
}

// The sprite is passed as the tween's target, which is what lets ProgressBarNoMask stop it by
// sprite.
Tween SizeTween(Sprite* sprite, Vec2 to, float duration) {
  return Tween::To(
      sprite, [sprite] { return sprite->Dimensions(); }, [sprite](Vec2 value) { sprite->SetDimensions(value); }, to,
      duration);
}

// Takes the number shared by the show and the hide modes, so both enums must keep the same order.
// 1 collapses both axes, 2 only x, 3 only y; any other number leaves the full scale.
Vec3 HiddenScale(int mode) {
  switch (mode) {
    case 1:
      return Vec3(0, 0, 0);
    case 2:
      return Vec3(0, 1, 0);
    case 3:
      return Vec3(1, 0, 0);
    default:
      return Vec3(1);
  }
}

}  // namespace

void ProgressBarNoMask::SetProgress(float value, std::function<void()> animEndAction, bool IsAnim) {
  if (!changeSprite) return;
  const float v = std::clamp(value, 0.f, 1.f);
  // Stored at once, so Value() gives the goal while the sprite is still on its way there.
  _value = v;
  Sprite* fill = changeSprite.get();
  const Vec2 target = TargetSize(*fill, changeType, v, minX, maxX, minY, maxY);
  // The newest value wins: an emptying tween still running would otherwise hide a bar that has been filled again.
  Tweens::Kill(fill);
  if (v > 0) {
    // An earlier call with 0 may have deactivated the sprite, so it is switched on before it is
    // resized.
    fill->node()->SetActive(true);
    if (IsAnim) {
      SizeTween(fill, target, 0.1f).SetEase(Ease::Linear);
    } else {
      fill->SetDimensions(target);
    }
    return;
  }
  if (!IsAnim) {
    fill->node()->SetActive(false);
    return;
  }
  // The sprite stays active until the tween ends, so the player sees the bar run empty before it
  // vanishes.
  SizeTween(fill, target, 0.1f).SetEase(Ease::Linear).OnComplete([fill, animEndAction = std::move(animEndAction)] {
    fill->node()->SetActive(false);
    if (animEndAction) animEndAction();
  });
}

void ProgressBarWithAnim::SetProgress(float value) {
  if (!changeSprite) return;
  const float v = std::clamp(value, 0.f, 1.f);
  Sprite* fill = changeSprite.get();
  fill->node()->SetActive(true);
  if (animSprite) animSprite->node()->SetActive(true);
  const Vec2 target = TargetSize(*fill, changeType, v, minX, maxX, minY, maxY);
  // The id comes from the node's name, so bars shown together need different names, or one would
  // stop the other's trail.
  const std::string id = "ProgressBarWithAnim" + node()->name;
  if (v > 0) {
    fill->SetDimensions(target);
  } else {
    // At 0 the fill vanishes at once, while the trail is still seen shrinking and is switched off
    // when its tween ends.
    fill->node()->SetActive(false);
  }
  // Stops the older trail, which might otherwise finish at 0 and hide a bar that has since been
  // refilled. The new one starts from whatever size the trail has reached.
  Tweens::Kill(id);
  if (!animSprite) return;
  Sprite* trail = animSprite.get();
  Tween tween = SizeTween(trail, target, 1);
  tween.SetId(id);
  if (v <= 0) tween.OnComplete([trail] { trail->node()->SetActive(false); });
}

// A missing part is logged and does not stop the scene. The sprites are assigned only once
// everything is found, so the later null checks turn the swap into nothing.
void UITweenItem::Awake() {
  try {
    item = node()->GetComponent<TouchBox>();
    Node* click = node()->Find("ClickSprite");
    Node* unClick = node()->Find("UnClickSprite");
    if (!item || !click || !unClick) throw std::runtime_error("needs a touch box and both sprites");
    clickSprite = click;
    unClickSprite = unClick;
  } catch (const std::exception& error) {
    Log::Error("{} {}", node()->name, error.what());
  }
}

void UITweenItem::OnEnable() {
  if (!item) return;
  item->down.Add(this, &UITweenItem::ButtonDown);
  // A button that cannot be held listens for the press alone; something else has to call ButtonUp
  // to bring back the normal look.
  if (!canButtonBeHeldDown) return;
  if (useOnReleaseInsteadOfOnUp) {
    item->released.Add(this, &UITweenItem::ButtonUp);
  } else {
    item->up.Add(this, &UITweenItem::ButtonUp);
  }
}

// Removes all three handlers whichever were added, so changing the flags while enabled leaves no
// subscription behind.
void UITweenItem::OnDisable() {
  if (!item) return;
  item->down.Remove(this, &UITweenItem::ButtonDown);
  item->released.Remove(this, &UITweenItem::ButtonUp);
  item->up.Remove(this, &UITweenItem::ButtonUp);
}

void UITweenItem::ButtonDown() {
  if (clickSprite) clickSprite->SetActive(true);
  if (unClickSprite) unClickSprite->SetActive(false);
}

void UITweenItem::ButtonUp() {
  if (clickSprite) clickSprite->SetActive(false);
  if (unClickSprite) unClickSprite->SetActive(true);
}

// Both directions are stopped, as Show may interrupt a Hide and the other way round.
void AreaTweenControl::StopTweens() {
  Tweens::Kill("Show" + node()->name);
  Tweens::Kill("Hide" + node()->name);
}

void AreaTweenControl::Show(float delay) {
  node()->SetActive(true);
  if (!TweenEnabled) {
    node()->SetLocalPosition(ShowPos);
    node()->SetLocalScale(Vec3(1));
    return;
  }
  StopTweens();
  if (ShowTweenMode == _ShowTweenMode::Move) {
    // The start pose is set in full, scale included, because an earlier scaling hide may have left
    // the node shrunk. It is in place before the delay, so the area waits there already active.
    node()->SetLocalPosition(HidePos);
    node()->SetLocalScale(Vec3(1));
    MoveShow(delay);
  } else {
    // A sliding hide may have left the node at HidePos, so it is put back before it grows on the
    // spot.
    node()->SetLocalPosition(ShowPos);
    node()->SetLocalScale(HiddenScale(static_cast<int>(ShowTweenMode)));
    ScaleShow(delay);
  }
}

void AreaTweenControl::MoveShow(float delay) {
  Tween::LocalMove(node(), ShowPos, ShowDuration).SetEase(ShowEaseType).SetDelay(delay).SetId("Show" + node()->name);
}

void AreaTweenControl::ScaleShow(float delay) {
  Tween::Scale(node(), Vec3(1), ShowDuration).SetEase(ShowEaseType).SetDelay(delay).SetId("Show" + node()->name);
}

// Sets no start pose: the tween leaves from where the node stands, so hiding in the middle of a
// show does not jump.
void AreaTweenControl::Hide() {
  if (!TweenEnabled) {
    node()->SetActive(false);
    return;
  }
  StopTweens();
  if (HideTweenMode == _HideTweenMode::Move) {
    MoveHide();
  } else {
    ScaleHide();
  }
}

// The node is deactivated only on completion; doing it earlier would cut the movement short.
void AreaTweenControl::MoveHide() {
  Tween::LocalMove(node(), HidePos, HideDuration).SetEase(HideEasyType).SetId("Hide" + node()->name).OnComplete([this] {
    HideCallBack();
  });
}

void AreaTweenControl::ScaleHide() {
  Tween::Scale(node(), HiddenScale(static_cast<int>(HideTweenMode)), HideDuration)
      .SetEase(HideEasyType)
      .SetId("Hide" + node()->name)
      .OnComplete([this] { HideCallBack(); });
}

void AreaTweenControl::HideCallBack() { node()->SetActive(false); }

}  // namespace zenth
