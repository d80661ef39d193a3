#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace zenth {

class JoyTouch;

/// Turns the joystick into the player's move flag and the direction the move states steer by.
class MoveManager {
 public:
  static MoveManager& Instance();

  /// The world point the moving mecha faces: its position + (x, 0, y) of the last direction.
  Vec3 forwardVec{0};
  Vec2 inputVec{0};
  std::string actorMarkID;

  /// Binds to the player of the battle.
  void Init(std::string markId) { actorMarkID = std::move(markId); }
  void OnMoveStart();
  /// A zero vector is ignored.
  void OnMove(Vec2 vec);
  void OnMoveEnd();
  /// Listens to the stick's three events; binding again changes nothing.
  void BindJoystick(JoyTouch& joystick);
  /// Hiding a held stick lets it go first.
  void SetJoystickVisible(bool flag);

 private:
  Ref<JoyTouch> joystick;
};

}  // namespace zenth
