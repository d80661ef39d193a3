#pragma once

namespace zenth {

class Node;

/// The player's mecha, which monsters chase and the camera follows: the player controller's node, or the node handed
/// over below where a battle runs without one (a test's stand-in).
Node* PlayerTransform();
void SetPlayerTransform(Node* node);

}  // namespace zenth
