#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/reflect.h"
#include "game/screens/development/show/show_rules.h"
#include "game/ui/panel_types.h"

namespace zenth {

class ActorUpgradePartManager;
class AnimatorManager;

/// A 3D stage of the menu beside the panels: the screens frame it, and a drag on its catcher turns the figure shown.
class ShowArea : public Component {
 public:
  Ref<Node> touch;
  Ref<Node> curSelectTransform;
  bool isCanTouch = true;
  Vec3 startTouchPos{0};
  float startY = 0;
  bool isDown = false;
  /// The screens that frame the stage otherwise than the scene places it.
  std::vector<StageFrame> frames;

  void Hide();
  void Update() override;
  /// The drag of this frame, from the first touch; the mouse arrives as touch 0, so it needs no path of its own.
  void MobileInput();
  void StartTouch(Vec2 point);
  void MoveTouch(Vec2 point);
  void EndTouch() { isDown = false; }

 protected:
  /// What the stage drives on a mecha model.
  struct StagedMecha {
    AnimatorManager* anim = nullptr;
    ActorUpgradePartManager* parts = nullptr;
  };
  /// Stands a loaded mecha model under `container` at its origin, unturned, `scale` large and on the stage's layer,
  /// with its animator and part look ready to drive.
  StagedMecha StageMecha(Node& model, Node* container, float scale);
  /// Remembers where the scene put the stage.
  void TakeSceneFrame();
  void Frame(PanelType paneltype);
  /// Whether the figure shown may be turned now (it is at rest).
  virtual bool CanTurn() const = 0;

 private:
  // Where the scene puts the stage, for the screens without a frame of their own.
  StageFrame sceneFrame;

  REFLECT(ShowArea, Component, FIELDS(touch, frames));
};

}  // namespace zenth
