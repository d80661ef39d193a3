#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zenth {

class Animator;
class Node;
class ParticleSystem;
class Pool;

/// A request for a pooled particle effect and, once played, its live record. The owner may keep it to recycle the
/// effect, and play it again.
struct GamePSParam {
  GamePSParam(std::string name, float recycletime, Node* parent, float delaytime, Vec3 pos, Vec3 scale, Vec3 rotate,
              float animspeed = 1);
  /// On a node: no delay, placed at its origin.
  GamePSParam(std::string name, float recycletime, Node* parent, float animspeed = 1);
  /// At a world point.
  GamePSParam(std::string name, float recycletime, Vec3 pos);

  std::string psName;
  Ref<Node> psParent;
  /// -1 (or less): kept until the owner recycles it.
  float recycleTime = -1;
  /// -1 once started and after recycling.
  float delayTime = 0;
  Ref<Node> psTrans;
  Ref<ParticleSystem> ps;
  Ref<Animator> anim;
  float animSpeed = 1;
  Vec3 m_pos{0};
  Vec3 m_scale{1};
  Vec3 m_rotate{0};
  float recycleCountTime = -1;
  float delayCountTime = 0;
  bool needClearTrail = false;
};

/// The battle's particle effects, taken from the common pool "GamePSPool" and one pool a mecha, and given back.
class GamePSPool final : public Component {
 public:
  static inline Ref<GamePSPool> Instance;

  void Init();
  void AddActorPSPool(std::string_view actorName);
  /// Spawns now; places and starts in the next pass. Logs "No this PS : name" when no pool holds it.
  ParticleSystem* PlayPS(const std::shared_ptr<GamePSParam>& psParam);
  /// Harmless for a record that is not playing.
  void Recycle(const std::shared_ptr<GamePSParam>& psParam);
  void FrameUpdate();
  void GamePause(bool isPause);
  size_t PlayingCount() const { return PSList.size(); }
  /// The records of what plays, for tests that look for effects left behind.
  const std::vector<std::shared_ptr<GamePSParam>>& Playing() const { return PSList; }

  void Awake() override;

 private:
  Pool* PoolHolding(std::string_view name) const;

  std::vector<Ref<Pool>> actorListPool;
  std::set<std::string, std::less<>> actorSet;
  std::vector<std::shared_ptr<GamePSParam>> PSList;

  REFLECT(GamePSPool, Component);
};

}  // namespace zenth
