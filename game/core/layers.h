#pragma once

#include "game/core/singleton.h"

namespace zenth {

/// The engine layers the game gives names to. The UI takes layers 8 to 18 (see the panel layer types).
inline constexpr int kDefaultLayer = 0;
/// On neither side's detection mask: a hidden mecha goes here.
inline constexpr int kHiddenLayer = 2;
inline constexpr int kActorLayer = 20;
inline constexpr int kEnemyLayer = 21;
inline constexpr int kMassLayer = 22;

/// The two battle sides as layers and masks: the player's side is "Actor", the enemies' side "Enemy".
class LayerTool final : public SingletonBase<LayerTool> {
 public:
  int GetActorLayer() const { return actorLayer; }
  int GetEnemyLayer() const { return enemyLayer; }
  int GetActorLayerMask() const { return actorLayerMask; }
  int GetEnemyLayerMask() const { return enemyLayerMask; }

  /// The mask of the other side: the enemies' for a layer on the actor mask, else the actor's.
  int GetOppositeLayerMask(int layer) const { return (1 << layer) == actorLayerMask ? enemyLayerMask : actorLayerMask; }
  /// True, with the enemies' mask, for the actor layer; false with the actor mask for any other.
  bool isDetectEnemyLayer(int layer, int& detectLayerMask) const {
    const bool isActor = layer == actorLayer;
    detectLayerMask = isActor ? enemyLayerMask : actorLayerMask;
    return isActor;
  }

 private:
  friend class SingletonBase<LayerTool>;
  LayerTool() = default;

  int actorLayer = kActorLayer;
  int enemyLayer = kEnemyLayer;
  int actorLayerMask = 1 << kActorLayer;
  int enemyLayerMask = 1 << kEnemyLayer;
};

}  // namespace zenth
