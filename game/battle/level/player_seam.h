#pragma once

namespace zenth {

class Node;

// TODO(actors): `PlayerController::Instance` and its node. Until the actors land, whoever places the player's mecha
// hands its node over here; monsters, bullets, popups and the camera read it.
Node* PlayerTransform();
void SetPlayerTransform(Node* node);

}  // namespace zenth
