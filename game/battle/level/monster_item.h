#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/level/monster_fsm.h"
#include "game/battle/level/object_base.h"

namespace zenth {

class Animator;
class Collider;
class Material;
class ParticleSystem;
class PopupHP;
class SphereCollider;
class MonsterItem;

/// Sets the parameters of a monster model's animator.
class MonsterAnimatorManager final : public Component {
 public:
  Ref<Animator> anim;

  void Init();
  void Reset();
  void Idle();
  void Show();
  void Move();
  void Attack();
  void Attack(bool isAttack);
  void Dead();
  void Rigidity();
  void HitDown();
  void Dizzy(bool isDizzy);
  void SetSpeed(float speed);

  REFLECT(MonsterAnimatorManager, Component);

 private:
};

/// Takes the model's animation events by name and hands them to its monster.
class MonsterAnimatorEventManager final : public Component {
 public:
  Ref<MonsterItem> monsterItem;

  void Init(MonsterItem* monster) { monsterItem = monster; }
  void ShowEndCB();
  void AttackCB();
  void AttackOneCB();
  void AttackTwoCB();
  void AttackEndCB();
  void DeadEndCB();
  void HitDownEnd();
  void RigidityEnd();

  REFLECT(MonsterAnimatorEventManager, Component,
          METHODS(ShowEndCB, AttackCB, AttackOneCB, AttackTwoCB, AttackEndCB, DeadEndCB, HitDownEnd, RigidityEnd));
};

/// An ordinary monster: set up again at every spawn from its table row, it chases and attacks through its own state
/// machine, takes hits with a number, a flash, a shake and an hp bar, suffers the control effects, and at death
/// moves the level's counters on, drops its coins and goes back to its pool. The eight kinds add their attacks.
class MonsterItem : public ObjectBase {
 public:
  bool IsMonsterOrBox() const override { return true; }
  std::string prefabName;
  Ref<Node> beAttackPsParent;
  Ref<Node> dizzyPsParent;
  Ref<Node> monsterTran;
  /// The body material of the model, which carries the flash.
  Material* monsterMaterial = nullptr;
  /// Particle systems of the monster's own that pause with the battle.
  std::vector<Ref<Node>> psList;
  Ref<MonsterAnimatorManager> animManager;
  Ref<MonsterAnimatorEventManager> animEventManager;
  Ref<Node> targetTran;
  std::unique_ptr<FSM> fsm;
  float followRange = 0;
  float attackRange = 0;
  /// Counts down while not attacking; the set-up leaves it, so a pooled monster keeps its last value.
  float coolTime = 0;
  float hp = 0;
  bool isAttacking = false;
  bool isCanRigidity = true;
  Ref<SphereCollider> sphereCollider;
  Ref<PopupHP> hpProgress;
  Ref<Node> shadowTran;
  StateType curStateType = StateType::Show;
  std::vector<Ref<Node>> effectPsList;
  Ref<Node> dizzyPS;
  Ref<Node> slowDownPS;
  std::array<Ref<Collider>, 3> detectObjList;

  void Init() override;
  void SetData(int id) override;
  void GameEndAndStand() override { ControlEnd(); }
  void Reset() override;
  void BeAttack(const RealityProperty& rp) override;
  /// A dead monster ignores hits without a text.
  bool DealBeAttack(const RealityProperty& rp) override;
  void GamePauseEvent(bool isPause) override;
  void GameEndEvent() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;
  void OnFixedUpdate(float fixedDeltaTime) override;
  void Dead() override;
  void HitUp() override;
  void HitDown() override;
  void Dizzy(float dizzyTime) override;
  void Rigidity() override;
  void SlowDown(float slowTime) override;
  void SlowDownEnd() override;
  /// Also drops the animator's attack flag, so an attack cut short by a control effect is over for the animator
  /// too.
  void ControlEnd() override;
  void DeadEnd() override;

  virtual void AttackStart();
  virtual void Attack(int attackIndex) { (void)attackIndex; }
  virtual void Attack() {}
  virtual void AttackEnd() { isAttacking = false; }

  void ChangeState(StateType type);
  void ResetState();
  void ResetStrength();
  bool IsUnControlState() const { return !isActive || isHitUp || isHitDown || isRigidity || isDizzy; }
  /// The melee hit: actors within `range` and `angle` degrees of the facing, at most three. Returns false.
  bool DetectEnemy(float range, float angle, bool isSlowDown, float slowDownTime);
  float DistanceToTarget() const;
  void LookAtTarget();

  REFLECT(MonsterItem, ObjectBase, FIELDS(prefabName, beAttackPsParent, dizzyPsParent, psList, coolTime, hp),
          METHODS(ResetStrength));
};

}  // namespace zenth
