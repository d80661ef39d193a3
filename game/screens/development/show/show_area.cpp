/*
 * Holds what the hero and mecha stages share: framing the stage per screen, fitting out mecha
 * models and turning the figure by a drag. While isCanTouch is set, Update passes the first touch
 * to StartTouch, MoveTouch and EndTouch, with isDown marking an open drag. The derived stage
 * supplies the selection and CanTurn.
 */
#include "game/screens/development/show/show_area.h"

#include "engine/scene/node.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/controller_base.h"

namespace zenth {

ShowArea::StagedMecha ShowArea::StageMecha(Node& model, Node* container, float scale) {
  model.SetParent(container, false);
  model.SetLocalPosition(Vec3(0));
  model.SetLocalEulerAngles(Vec3(0));
  model.SetLocalScale(scale);
  PutOnStage(model, node()->layer);
  // A battle template carries only the model and its animator; the stage adds what it drives.
  AnimatorManager* anim = model.GetComponent<AnimatorManager>();
  if (!anim) anim = model.AddComponent<AnimatorManager>();
  anim->Init();
  AnimatorEventMnager* events = model.GetComponent<AnimatorEventMnager>();
  if (!events) events = model.AddComponent<AnimatorEventMnager>();
  // Needs the animator found or added above, so this order has to stay.
  events->Init(anim);
  ActorUpgradePartManager* parts = model.GetComponent<ActorUpgradePartManager>();
  if (!parts) parts = model.AddComponent<ActorUpgradePartManager>();
  return {anim, parts};
}

void ShowArea::TakeSceneFrame() {
  sceneFrame.position = node()->LocalPosition();
  // Keeps x alone: the stage is taken to be scaled evenly.
  sceneFrame.scale = node()->LocalScale().x;
}

void ShowArea::Frame(PanelType paneltype) {
  // Falls back on the remembered scene frame and not on the node's present state, so one screen's
  // frame does not carry over to the next.
  const StageFrame& frame = FrameFor(frames, paneltype, sceneFrame);
  node()->SetLocalPosition(frame.position);
  node()->SetLocalScale(frame.scale);
}

void ShowArea::Hide() { node()->SetActive(false); }

void ShowArea::Update() {
  if (isCanTouch) MobileInput();
}

void ShowArea::MobileInput() {
  FollowFirstTouch(
      {[this](Vec2 point) { StartTouch(point); }, [this](Vec2 point) { MoveTouch(point); }, [this] { EndTouch(); }});
}

void ShowArea::StartTouch(Vec2 point) {
  // A drag that begins off the catcher or while the figure is moving stays ignored until a new
  // touch begins.
  if (!curSelectTransform || !HitsShowTouch(point) || !CanTurn()) return;
  startTouchPos = Vec3(point, 0);
  startY = curSelectTransform->LocalEulerAngles().y;
  isDown = true;
}

void ShowArea::MoveTouch(Vec2 point) {
  if (!isDown || !curSelectTransform) return;
  // The yaw is worked out from the start of the drag, not from the last frame, so steps do not
  // pile up errors.
  curSelectTransform->SetLocalEulerAngles(Vec3(0, DragYaw(startY, startTouchPos.x, point.x), 0));
}

}  // namespace zenth
