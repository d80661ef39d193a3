#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/reflect.h"
#include "game/screens/development/show/show_rules.h"
#include "game/ui/panel_types.h"

namespace zenth {

class AnimatorManager;
class ActorUpgradePartManager;
class Node;

/// The menu's stage on which the mecha models stand behind the mecha screens, in the look of their star grades,
/// turned by a drag. The panels place it; nobody opens it.
class MechaShowArea final : public Component {
 public:
  static inline Ref<MechaShowArea> Instance;

  Ref<Node> mechaContainer;
  Ref<Node> touch;
  Ref<Node> UpgradePS;
  Ref<Node> curSelectTransform;
  std::vector<Ref<AnimatorManager>> mechaAnimtorList;
  std::vector<Ref<ActorUpgradePartManager>> mechaUpgradePartList;
  bool isCanTouch = true;
  Vec3 startTouchPos{0};
  float startY = 0;
  bool isDown = false;
  /// The screens that frame the stage otherwise than the scene places it.
  std::vector<StageFrame> frames;

  void Init();
  void Show(PanelType paneltype);
  void Hide();
  void MechaIDChangeEvent(int mechaid);
  void RefreshMechaMaterial(int mechaID, int stargrade);
  void ResetAllMechaMaterial(int mechaID);
  void MechaStarGradeChangeEvent(int mechaid, int stargrade);
  void HideUpgradePS();
  static int GetMechaIndexInList(int mechaID);
  bool SelectPreMecha();
  bool SelectNextMecha();

  void Update() override;
  void MobileInput();
  void MouseInput();
  void StartTouch(Vec2 point);
  void MoveTouch(Vec2 point);
  void EndTouch() { isDown = false; }

 private:
  void CreateMecha();
  void Frame(PanelType paneltype);

  // Where the scene puts the stage, for the screens without a frame of their own.
  StageFrame sceneFrame;
  // The models in list order, one per mecha of the table that has a model; beside the two lists of their parts.
  std::vector<Ref<Node>> models;

  REFLECT(MechaShowArea, Component, FIELDS(mechaContainer, touch, UpgradePS, frames),
          METHODS(HideUpgradePS, MechaIDChangeEvent));
};

}  // namespace zenth
