#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/reflect.h"
#include "game/ui/panel_types.h"

namespace zenth {

class AnimatorManager;
class Node;

/// The model name of a ladder row's boss (its mecha's model); empty when the row names none.
std::string BossModelName(const std::string& rowId);

/// The stage of the boss challenge screen: one model per boss reached so far, the chosen one shown and turned by a
/// drag. The models are built once per menu scene, so a boss reached in a battle joins when the menu comes back.
class BossShowArea final : public Component {
 public:
  static inline Ref<BossShowArea> Instance;

  Ref<Node> bossContainer;
  /// The drag catcher; it stays on the stage's touch layer whatever layer the panel puts the stage on.
  Ref<Node> touch;
  std::map<std::string, Ref<AnimatorManager>> bossDict;
  Ref<Node> curSelectTransform;
  bool isCanTouch = true;
  bool isDown = false;
  Vec3 startTouchPos{0};
  float startY = 0;

  void Init();
  void Show(PanelType paneltype, const std::string& name);
  void Hide();

  void Update() override;
  void MobileInput();
  /// The mouse is touch 0 already, so the pointer drag is the touch drag; nothing calls it.
  void MouseInput() { MobileInput(); }
  void StartTouch(Vec2 point);
  void MoveTouch(Vec2 point);
  void EndTouch() { isDown = false; }
  void OnDestroy() override;

 private:
  void CreateBoss();

  REFLECT(BossShowArea, Component, FIELDS(bossContainer, touch, isCanTouch));
};

}  // namespace zenth
