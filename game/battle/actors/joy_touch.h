#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/battle/actors/actor_types.h"

namespace zenth {

class Node;
class TouchBox;

/// The battle's virtual stick: a touch box whose knob follows the finger up to `rangeLen` from the centre. On a
/// desktop WASD or the arrow keys push it too, while it is shown and nothing else holds it.
class JoyTouch final : public Component {
 public:
  static inline Ref<JoyTouch> Instance;

  /// Touch point minus where the press began, in UI units; reported neither clamped nor normalised.
  Vec3 moveDir{0};
  Vec2 moveDir2D{0};
  Ref<Node> centerPoint;
  float rangeLen = 200;
  bool isBtnActive = false;

  Signal<> onMoveStart;
  Signal<> onMoveEnd;
  Signal<Vec2> onMove;

  void ButtonDown();
  void ButtonRelease();
  /// Moves the knob to `moveDir` and reports it: at a press, at each drag and on every frame while held.
  void UpdateBtnPosition();

  void Awake() override;
  void OnEnable() override;
  /// Hidden while held (the battle ends), it lets go first, so that nothing keeps running after a revive.
  void OnDisable() override;
  void Update() override;

 private:
  void Dragged(Vec2 delta);

  Ref<TouchBox> touchBox;
  bool heldByKeys = false;

  REFLECT(JoyTouch, Component, FIELDS(centerPoint, rangeLen));
};

/// The keys of a desktop that stand for the HUD's buttons: J attack, Space roll, 1-5 the skills.
std::optional<InputType> BattleKeyCommand(std::string_view key);

/// The stick direction of the held movement keys (WASD or arrows), y forward; zero for none.
Vec2 KeyStickDirection();

}  // namespace zenth
