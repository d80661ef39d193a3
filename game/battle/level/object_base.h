#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/core/singleton.h"
#include "game/data/mecha_total_property.h"

namespace zenth {

class NavAgent;

/// The base of everything in a battle that can be hit or that takes part in the battle's frame work: monsters,
/// boxes, gates, guide points and the mecha controllers. It holds the hit interface: attackers roll a hit with
/// `DataManager::GetRealityProperty` against `objectData` and hand it to `BeAttack`, which begins with
/// `DealBeAttack`; control effects are calls of their own, and each kind decides whether they take.
class ObjectBase : public Component {
 public:
  Ref<NavAgent> agent;
  /// Alive and in play; the kinds set it.
  bool isActive = false;
  bool isHitUp = false;
  bool isHitDown = false;
  bool isDizzy = false;
  bool isRigidity = false;
  bool isSlowDown = false;
  MechaTotalProperty objectData;
  float slowDownTime = 0;
  /// Heard once: `Dead` calls it and then drops every subscriber.
  Signal<> DeadCallBack;

  /// The colour of the miss and dodge texts over this object.
  virtual Color TipColor() const { return Color(1, 0, 0, 1); }
  /// Monsters and boxes, the kinds that a mecha's basic attack staggers.
  virtual bool IsMonsterOrBox() const { return false; }
  /// Set-up at every spawn: the agent, the control flags, and one subscription each to the battle's pause and end.
  virtual void Init();
  virtual void SetData(int id) { (void)id; }
  /// Stop acting: the player was defeated.
  virtual void GameEndAndStand() {}
  /// Drops the pause and end subscriptions; called before the object goes back to its pool.
  virtual void Reset();
  virtual void BeAttack(const RealityProperty& rp) = 0;
  /// True when the hit does not land; a miss or a dodge shows its text over the object.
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
  virtual void HitBack(Vec3 direction, float speed) { (void)direction, (void)speed; }
  virtual void SlowDown(float slowTime) { (void)slowTime; }
  virtual void SlowDownEnd() {}
  virtual void ControlEnd() {}
  virtual void DeadEnd() {}

  REFLECT(ObjectBase, Component, FIELDS(isActive), METHODS(ControlEnd, DeadEnd));
};

/// The battle objects that get the battle's frame calls, in the order they were added.
class ObjectManager final : public SingletonBase<ObjectManager> {
 public:
  std::vector<Ref<ObjectBase>> objectList;

  void Init() override { objectList.clear(); }
  /// No check for duplicates.
  void AddObject(ObjectBase* object);
  void RemoveObject(ObjectBase* object);
  /// Every live monster left dies (the enemy mecha is dead).
  void Recycle();
  /// Every live monster left stands (the player is dead).
  void Stand();
  // The walk reads the count again at every step: an object that removes itself is followed by one that misses this
  // frame's call.
  void OnUpdate(float deltaTime);
  void OnLateUpdate(float deltaTime);
  void OnFixedUpdate(float fixedDeltaTime);

 private:
  friend class SingletonBase<ObjectManager>;
  ObjectManager() = default;
  template <class Call>
  void Walk(Call call);
  template <class Call>
  void WalkLiveMonstersBackwards(Call call);
};

}  // namespace zenth
