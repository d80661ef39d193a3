#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zenth {

class CharacterAnimatorEventManager;
class CharacterAnimatorManager;
class Node;

/// The hero of the level's opening: it stands at the spawn point, turns to the camera and leaps into its mecha, which
/// then dissolves in around it. Made only in levels that show the fusion.
class RoleController final : public Component {
 public:
  static inline Ref<RoleController> Instance;

  /// Where the opening camera looks.
  Ref<Node> targetTran;
  /// The pad under the hero, lit a moment into the turn.
  Ref<Node> shadowGO;
  /// The hero model.
  Ref<Node> roleTran;
  Ref<CharacterAnimatorManager> animManager;
  Ref<CharacterAnimatorEventManager> animEventManager;

  /// Makes the current hero, hidden, at the spawn point and puts the camera before it.
  void Init();
  /// The camera's turn has ended: the hero shows and turns round.
  void Turn();
  void ShowShadow();
  /// The hero's turn clip ended: the opening dialogue, then the fusion.
  void TurnEnd();
  void Fit();
  /// The fusion clip ended: the hero goes, the mecha dissolves in.
  void FitEnd();

  void Awake() override { Instance = this; }

 private:
  REFLECT(RoleController, Component, FIELDS(targetTran, shadowGO), METHODS(Turn, ShowShadow, TurnEnd, Fit, FitEnd));
};

/// The ground arrow round the player's mecha that points at the target the monster manager remembers.
class ArrowManager final : public Component {
 public:
  /// The arrow graphic; it points along its own -x.
  Ref<Node> arrowTran;
  Ref<Node> targetTran;
  float r = 0.22f;

  void Init() {}
  void OnLateUpdate(float deltaTime);

 private:
  REFLECT(ArrowManager, Component, FIELDS(arrowTran, r));
};

}  // namespace zenth
