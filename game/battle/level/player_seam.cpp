#include "game/battle/level/player_seam.h"

#include "engine/scene/node.h"
#include "game/battle/actors/player_controller.h"

namespace zenth {
namespace {
Ref<Node>& Player() {
  static Ref<Node> player;
  return player;
}
}  // namespace

Node* PlayerTransform() {
  if (Player()) return Player().get();
  return PlayerController::Instance ? PlayerController::Instance->node() : nullptr;
}
void SetPlayerTransform(Node* node) { Player() = node; }

}  // namespace zenth
