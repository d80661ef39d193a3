/*
 * Gives the monster kinds their own attacks on top of the shared behaviour of MonsterItem. SetData
 * fetches a kind's extra numbers after the base has read its row, AttackStart opens the attack,
 * and Attack strikes through DetectEnemy or sends a bullet to BulletManager. The charging kind and
 * the volley kind time their attacks in OnUpdate, so they replace AttackStart and AttackEnd
 * without calling the base versions and keep isAttacking and the animator flag in step themselves.
 * Effects that belong to an attack are tracked with an end time, because a control effect or death
 * can cut the attack short.
 */
#include "game/battle/level/monster_kinds.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/level/bullet_manager.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/monster_data.h"
#include "game/data/data_manager.h"

namespace zenth {
namespace {

// The lookup is keyed by prefabName, so that name has to be in place before SetData runs.
float Extra(const MonsterItem& monster, const char* key) {
  return MonsterScriptableData::Instance().GetExtraData(monster.prefabName, key);
}

void Fire(MonsterItem& monster, const char* bullet, Vec3 from, Vec3 direction, float speed) {
  BulletManager::Instance().Create({bullet, from, direction, monster.objectData, speed});
}

void SetAttackBool(MonsterItem& monster, bool value) {
  if (monster.animManager && monster.animManager->anim) monster.animManager->anim->SetBool("IsAttack", value);
}

}  // namespace

bool ChargeHits(bool isActive, bool isAttacking) { return isActive && isAttacking; }

// ---- AttackEffectMonster

void AttackEffectMonster::PlayAttackEffect(std::string_view name, float seconds) {
  attackPS = PlayEffect(name, seconds, node());
  // The pool's clock of an effect stops with the battle, so it plays at least this long.
  attackPSUntil = seconds < 0 ? INFINITY : Time::time() + seconds;
}

// Within its time the effect is still this monster's and goes back to the pool. After that the
// node may already serve another monster, so the reference is just dropped. With a 2 s effect
// started at 10, a stun at 11 recycles it, while one at 12.5 leaves the node alone.
void AttackEffectMonster::RecycleAttackEffect() {
  if (Time::time() < attackPSUntil) {
    RecycleEffect(attackPS);
  } else {
    attackPS = nullptr;
  }
}

// The base reaction runs first, then the effect is ended; the three overrides below follow the
// same order.
void AttackEffectMonster::HitDown() {
  MonsterItem::HitDown();
  RecycleAttackEffect();
}
void AttackEffectMonster::Rigidity() {
  MonsterItem::Rigidity();
  RecycleAttackEffect();
}
void AttackEffectMonster::Dizzy(float dizzyTime) {
  MonsterItem::Dizzy(dizzyTime);
  RecycleAttackEffect();
}
void AttackEffectMonster::Dead() {
  MonsterItem::Dead();
  RecycleAttackEffect();
}

// ---- dujiaoguai

void dujiaoguaiCollider::OnTriggerEnter(Collider& other) {
  dujiaoguai* monster = monsterItem.get();
  // AttackEnd clears isAttacking, so later contacts of the same charge stop here and one charge
  // deals its damage at most once.
  if (!monster || !ChargeHits(monster->isActive, monster->isAttacking)) return;
  Node* hit = other.node();
  if (hit->tag == "Player") {
    if (ObjectBase* player = hit->GetComponentInParent<ObjectBase>()) {
      player->HitBack(node()->Forward(), 1);
      player->BeAttack(
          DataManager::Instance().GetRealityProperty(monster->objectData, player->objectData, AttackType::Physical, 1));
    }
    // Outside the component check, so touching a node tagged Player ends the charge even if no
    // battle object is found above it. Nodes with other tags than Player and Wall do not stop it.
    monster->AttackEnd();
  } else if (hit->tag == "Wall") {
    monster->AttackEnd();
  }
}

void dujiaoguai::Init() {
  MonsterItem::Init();
  // The horn is a component on the monster's own hierarchy and needs this back reference; while it
  // is null, the trigger handler returns at once.
  if (dujiaoguaiCollider* horn = node()->GetComponentInChildren<dujiaoguaiCollider>(true)) horn->monsterItem = this;
}

void dujiaoguai::SetData(int id) {
  MonsterItem::SetData(id);
  runSpeed = Extra(*this, "runSpeed");
}

// The clock must return to zero here, since OnUpdate adds to it and a value left from the last
// charge would shorten this one. The effect is started with -1 and so has no end time of its own:
// AttackEnd or an interrupting control effect has to recycle it.
void dujiaoguai::AttackStart() {
  isAttacking = true;
  SetAttackBool(*this, true);
  if (animManager) animManager->Attack();
  attackingTime = 0;
  PlayAttackEffect("FX_BuJiaGuai_attack_one", -1);
}

void dujiaoguai::AttackEnd() {
  isAttacking = false;
  SetAttackBool(*this, false);
  RecycleAttackEffect();
  PlayEffect("FX_BuJiaoGuai_attack_two", 2, node());
}

void dujiaoguai::OnUpdate(float deltaTime) {
  MonsterItem::OnUpdate(deltaTime);
  // Tested after the base update, so a charge that ended or a death that happened during it moves
  // the monster no further this frame.
  if (!isActive || !isAttacking) return;
  // The charge runs straight ahead; the agent keeps it on the ground but does not steer.
  const Vec3 step = node()->Forward() * deltaTime * runSpeed;
  // At a runSpeed of 3 and a frame of 0.02 s the step is 0.06 units. Without an agent the node is
  // moved directly.
  if (agent) {
    agent->Warp(node()->Position() + step);
  } else {
    node()->SetPosition(node()->Position() + step);
  }
  attackingTime += deltaTime;
  // The comparison is strict: with frames of 0.5 s the clock reads exactly 2.0 after the fourth,
  // and the fifth ends the charge at 2.5.
  if (attackingTime > 2) AttackEnd();
}

void dujiaoguai::GameEndAndStand() {
  AttackEnd();
  MonsterItem::GameEndAndStand();
}

// ---- dujiaoxianguai

void dujiaoxianguai::Init() {
  MonsterItem::Init();
  // Set after the base call, so it holds whatever value that call leaves in the flag.
  isCanRigidity = false;
}
void dujiaoxianguai::Attack() { DetectEnemy(0.4f, 40, false, 0); }

// ---- jiguangxuanfuguai

void jiguangxuanfuguai::SetData(int id) {
  MonsterItem::SetData(id);
  bulletSpeed = Extra(*this, "bulletSpeed");
}

void jiguangxuanfuguai::Init() { MonsterItem::Init(); }

void jiguangxuanfuguai::AttackStart() {
  MonsterItem::AttackStart();
  // This effect is a node set in the template and not one from PlayEffect, so it is restarted in
  // place and needs no end time.
  if (attackPS) {
    if (ParticleSystem* system = attackPS->GetComponent<ParticleSystem>()) system->Play();
  }
}

void jiguangxuanfuguai::Attack() {
  Fire(*this, "LightBullet", node()->Position() + Vec3(0, 0.2f, 0), node()->Forward(), bulletSpeed);
}

// ---- sijiaojixieguai

void sijiaojixieguai::SetData(int id) {
  MonsterItem::SetData(id);
  bulletSpeed = Extra(*this, "bulletSpeed");
}

void sijiaojixieguai::Init() { MonsterItem::Init(); }

void sijiaojixieguai::AttackStart() {
  MonsterItem::AttackStart();
  PlayAttackEffect("FX_SiJiaoJiXieGuai_attack", 2);
}

void sijiaojixieguai::Attack() {
  Fire(*this, "BallBullet", node()->Position() + Vec3(0, 0.15f, 0), node()->Forward(), bulletSpeed);
}

// ---- wuliannan, xiaoguai6

void wuliannan::Attack(int) { DetectEnemy(0.4f, 40, false, 0); }
void xiaoguai6::Attack() { DetectEnemy(0.4f, 40, false, 0); }

// ---- xiaoguai7

void xiaoguai7::Init() {
  MonsterItem::Init();
  isCanRigidity = false;
}

void xiaoguai7::SetData(int id) {
  MonsterItem::SetData(id);
  mslowDownTime = Extra(*this, "slowDownTime");
}

void xiaoguai7::AttackStart() {
  MonsterItem::AttackStart();
  PlayAttackEffect("FX_monster03_Attack", 2);
}

void xiaoguai7::Attack() { DetectEnemy(0.4f, 40, true, mslowDownTime); }

// ---- xiaoguai8

void xiaoguai8::SetData(int id) {
  MonsterItem::SetData(id);
  bulletSpeed = Extra(*this, "bulletSpeed");
}

void xiaoguai8::Init() {
  MonsterItem::Init();
  leftPoint = node()->FindDeep("left");
  rightPoint = node()->FindDeep("right");
}

// Restarting attackIndex makes each volley open from the same muzzle, and timeClock is refilled
// from attackTime, which the template can set.
void xiaoguai8::AttackStart() {
  isAttacking = true;
  SetAttackBool(*this, true);
  attackIndex = 0;
  timeClock = attackTime;
}

void xiaoguai8::Attack() {
  // The first shot comes from the right muzzle.
  Node* muzzle = static_cast<int>(attackIndex) % 2 == 1 ? leftPoint.get() : rightPoint.get();
  // A template without the named muzzle node still fires, from the monster's own position and
  // facing.
  if (!muzzle) muzzle = node();
  PlayEffect("FX_monster08_Attack", 2, node());
  Fire(*this, "LineBullet", muzzle->Position(), muzzle->Forward(), bulletSpeed);
  // The index picks the muzzle by parity: 0 fires right, 1 left, 2 right again.
  attackIndex += 1;
}

void xiaoguai8::AttackEnd() {
  isAttacking = false;
  SetAttackBool(*this, false);
}

void xiaoguai8::OnUpdate(float deltaTime) {
  MonsterItem::OnUpdate(deltaTime);
  if (!isAttacking) return;
  timeClock -= deltaTime;
  // The volley is ended by this clock and not by a number of shots, so how many bullets leave
  // depends on how often Attack is called within attackTime.
  if (timeClock <= 0) AttackEnd();
}

}  // namespace zenth
