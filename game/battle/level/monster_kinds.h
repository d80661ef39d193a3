#pragma once

#include "game/battle/level/monster_item.h"

// The eight monster kinds. Their names are those of the component classes that the monster templates carry.

namespace zenth {

class dujiaoguai;

/// A monster whose attack plays an effect of its own: a hit down, a hit stun, a stun or its death ends the effect
/// with the attack.
class AttackEffectMonster : public MonsterItem {
 public:
  Ref<Node> attackPS;
  /// The game time until which `attackPS` is still this monster's: a timed effect goes back to the pool at its end,
  /// and the pool may hand it to another monster then.
  double attackPSUntil = 0;

  /// Plays the attack's effect at the monster for `seconds` (-1: until it is recycled) and keeps it.
  void PlayAttackEffect(std::string_view name, float seconds);
  /// Ends the attack's effect, if it still plays for this monster, and forgets it.
  void RecycleAttackEffect();
  void HitDown() override;
  void Rigidity() override;
  void Dizzy(float dizzyTime) override;
  void Dead() override;
  REFLECT(AttackEffectMonster, MonsterItem);
};

/// The trigger on the charging monster's horn: what it runs into while charging.
class dujiaoguaiCollider final : public Component {
 public:
  Ref<dujiaoguai> monsterItem;
  void OnTriggerEnter(Collider& other) override;
  REFLECT(dujiaoguaiCollider, Component);
};

/// Whether the horn acts: only while the monster charges and is alive, so a corpse killed mid-charge hurts nobody.
bool ChargeHits(bool isActive, bool isAttacking);

/// Charges straight ahead for up to 2 s; the first thing it runs into ends the charge.
class dujiaoguai final : public AttackEffectMonster {
 public:
  float attackingTime = 0;
  float runSpeed = 3;

  void Init() override;
  /// Reads its extra numbers from the monster configuration asset.
  void SetData(int id) override;
  void AttackStart() override;
  void AttackEnd() override;
  void OnUpdate(float deltaTime) override;
  void GameEndAndStand() override;
  REFLECT(dujiaoguai, AttackEffectMonster);
};

/// A melee monster that shrugs off hit stun.
class dujiaoxianguai final : public MonsterItem {
 public:
  void Init() override;
  void Attack() override;
  REFLECT(dujiaoxianguai, MonsterItem);
};

/// Hovers and fires light bolts.
class jiguangxuanfuguai final : public MonsterItem {
 public:
  /// Its own charge-up particles, set in the template.
  Ref<Node> attackPS;
  float bulletSpeed = 0;

  void Init() override;
  /// Reads its extra numbers from the monster configuration asset.
  void SetData(int id) override;
  void AttackStart() override;
  void Attack() override;
  REFLECT(jiguangxuanfuguai, MonsterItem, FIELDS(attackPS));
};

/// The four-legged gunner: lobs energy balls.
class sijiaojixieguai final : public AttackEffectMonster {
 public:
  float bulletSpeed = 0;

  void Init() override;
  /// Reads its extra numbers from the monster configuration asset.
  void SetData(int id) override;
  void AttackStart() override;
  void Attack() override;
  REFLECT(sijiaojixieguai, AttackEffectMonster);
};

/// The reaper: two hits per attack.
class wuliannan final : public MonsterItem {
 public:
  void Attack(int attackIndex) override;
  REFLECT(wuliannan, MonsterItem);
};

/// The plain melee monster.
class xiaoguai6 final : public MonsterItem {
 public:
  void Attack() override;
  REFLECT(xiaoguai6, MonsterItem);
};

/// A melee monster whose hit also slows, and that shrugs off hit stun.
class xiaoguai7 final : public AttackEffectMonster {
 public:
  float mslowDownTime = 0;

  void Init() override;
  /// Reads its extra numbers from the monster configuration asset.
  void SetData(int id) override;
  void AttackStart() override;
  void Attack() override;
  REFLECT(xiaoguai7, AttackEffectMonster);
};

/// The twin gunner: a volley of 3 s from alternating muzzles, right first, on its looping attack.
class xiaoguai8 final : public MonsterItem {
 public:
  Ref<Node> leftPoint;
  Ref<Node> rightPoint;
  float attackTime = 3;
  float timeClock = 0;
  float attackIndex = 0;
  float bulletSpeed = 0;

  void Init() override;
  /// Reads its extra numbers from the monster configuration asset.
  void SetData(int id) override;
  void AttackStart() override;
  void Attack() override;
  void AttackEnd() override;
  void OnUpdate(float deltaTime) override;
  REFLECT(xiaoguai8, MonsterItem, FIELDS(attackTime));
};

}  // namespace zenth
