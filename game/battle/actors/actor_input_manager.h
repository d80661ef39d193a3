#pragma once

#include "engine/scene/component.h"
#include "game/battle/actors/actor_types.h"

namespace zenth {

/// An actor's one-slot input queue and its joystick move flag. The latest command wins.
class ActorInputManager final : public Component {
 public:
  bool IsMove = false;

  void Init() {
    IsMove = false;
    waiting = InputType::Null;
  }
  void EnqueueInputType(InputType input) { waiting = input; }
  /// `Null` when empty.
  InputType PeekInputType() const { return waiting; }
  InputType DequeueInputType() {
    const InputType input = waiting;
    waiting = InputType::Null;
    return input;
  }
  void Clear() { waiting = InputType::Null; }

 private:
  InputType waiting = InputType::Null;

  REFLECT(ActorInputManager, Component);
};

}  // namespace zenth
