#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_types.h"
#include "game/core/save/setting_data.h"
#include "game/data/mecha_total_property.h"

// TODO(level): the battle controller, the battle state, the battle-object base and the target registry belong to
// the level side, which is not built yet. These are the smallest forms the actors need; the level side replaces
// them with its own and keeps these names.

namespace zenth {

class NavAgent;

/// The state of the running battle, one for the process.
class GameData {
 public:
  static GameData& Instance();
  /// Drops every value and subscription; a battle starts with this.
  static void Reset();

  bool IsPause() const { return isPause; }
  void SetIsPause(bool value);
  bool IsAutoBattle() const { return isAutoBattle; }
  void SetIsAutoBattle(bool value);

  bool isGameEnd = false;
  bool IsShowBoss = false;
  bool IsDead = false;
  OperationMode CurOperationMode = OperationMode::Normal;

  Signal<bool> GamePauseChangeEvent;
  Signal<bool> AutoBattleChangeEvent;
  Signal<> GameEndEvent;
  Signal<PlayerStateType, RoleType> PlayerStateChangeEvent;

 private:
  bool isPause = false;
  bool isAutoBattle = false;
};

/// The battle clock: seconds of unpaused, unfinished battle. Only differences are used.
struct GameManager {
  static inline float GameTime = 0;
  /// One frame of the battle clock, as the battle controller advances it.
  static void Advance(float deltaTime);
};

/// The battle camera's moves that skills ask for.
class CameraFollow {
 public:
  static void ToFocusState(float focustime, bool slowTime);
  static void ToPullUpState(float pulluptime, bool slowTime);
  static void SetFollowSpeed(float speed);
  /// Leads the camera in the direction of travel; zero resets it.
  static void SetCameraOffset(Vec2 offset);
  /// No counting: a stop ends it whoever started it.
  static void StartBlurState() { blur = true; }
  static void StopBlurState() { blur = false; }
  static bool IsBlurring() { return blur; }
  static void ActiveShake(float time, float minvalue, float maxvalue);
  static void StopShake();

 private:
  static inline bool blur = false;
};

/// A battle object: the hit interface of mechas, monsters and boxes.
class ObjectBase : public Component {
 public:
  Ref<NavAgent> agent;
  bool isActive = false;
  bool isHitUp = false, isHitDown = false, isDizzy = false, isRigidity = false;
  bool isSlowDown = false;
  float slowDownTime = 0;
  MechaTotalProperty objectData;
  std::function<void()> DeadCallBack;

  /// Monsters and boxes are what a mecha's basic attack staggers.
  virtual bool IsMonster() const { return false; }

  virtual void Init();
  virtual void Reset();
  virtual void GameEndAndStand() {}
  virtual void BeAttack(const RealityProperty& rp) = 0;
  /// True when the hit is ignored.
  virtual bool DealBeAttack(const RealityProperty& rp);
  virtual void GamePauseEvent(bool isPause) = 0;
  virtual void GameEndEvent() {}
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnLateUpdate(float deltaTime) = 0;
  virtual void OnFixedUpdate(float fixedDeltaTime) = 0;
  virtual void Dead();
  virtual void HitUp() {}
  virtual void HitDown() {}
  virtual void Dizzy(float dizzyTime) { (void)dizzyTime; }
  virtual void Rigidity() {}
  virtual void HitBack(Vec3 dir, float speed) { (void)dir, (void)speed; }
  virtual void SlowDown(float slowTime) { (void)slowTime; }
  virtual void SlowDownEnd() {}
  virtual void ControlEnd() {}
  virtual void DeadEnd() {}

  REFLECT(ObjectBase, Component);
};

/// The battle objects that the battle controller ticks, in order.
class ObjectManager {
 public:
  static ObjectManager& Instance();
  void Init() { objects.clear(); }
  void AddObject(ObjectBase* object);
  void RemoveObject(ObjectBase* object);
  void OnUpdate(float dt);
  void OnLateUpdate(float dt);
  void OnFixedUpdate(float dt);
  const std::vector<Ref<ObjectBase>>& Objects() const { return objects; }

 private:
  std::vector<Ref<ObjectBase>> objects;
};

/// Drives a battle frame in the order the battle controller keeps: objects, then the effect and skill-object pools,
/// then the late ticks; physics steps tick the objects too. Nothing runs while paused or after the end.
class BattleLoop final : public Component {
 public:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  REFLECT(BattleLoop, Component);
};

/// The targetables of the battle: enemies, exit gates, way-point markers, boxes.
class MonsterManager {
 public:
  static MonsterManager& Instance();
  void Init();
  void Add(Node* target);
  void Remove(Node* target);
  /// The player's node, from which distances are measured.
  Ref<Node> player;

  bool GetMonsterState(Node* target) const;
  Node* GetNearestMonster();
  Node* GetCircleMonster(float range);
  Node* GetTarget();
  void SetCurTarget(Node* target) { curTarget = target; }
  Node* GetCurTarget() const { return curTarget.get(); }
  bool GetCurTargetState() const { return GetMonsterState(curTarget.get()); }
  /// The first targetable in list order within `range` of `center`, other than `except`.
  Node* GetCircleOtherMonster(Vec3 center, float range, const Node* except) const;

 private:
  std::vector<Ref<Node>> targets;
  Ref<Node> target;
  Ref<Node> curTarget;
};

}  // namespace zenth
