#include "game/battle/level/player_seam.h"

#include "engine/scene/node.h"

namespace zenth {
namespace {
Ref<Node>& Player() {
  static Ref<Node> player;
  return player;
}
}  // namespace

Node* PlayerTransform() { return Player().get(); }
void SetPlayerTransform(Node* node) { Player() = node; }

}  // namespace zenth
