#include "game/screens/development/show/show_area.h"

#include "engine/scene/node.h"

namespace zenth {

void ShowArea::TakeSceneFrame() {
  sceneFrame.position = node()->LocalPosition();
  sceneFrame.scale = node()->LocalScale().x;
}

void ShowArea::Frame(PanelType paneltype) {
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
  if (!curSelectTransform || !HitsShowTouch(point) || !CanTurn()) return;
  startTouchPos = Vec3(point, 0);
  startY = curSelectTransform->LocalEulerAngles().y;
  isDown = true;
}

void ShowArea::MoveTouch(Vec2 point) {
  if (!isDown || !curSelectTransform) return;
  curSelectTransform->SetLocalEulerAngles(Vec3(0, DragYaw(startY, startTouchPos.x, point.x), 0));
}

}  // namespace zenth
