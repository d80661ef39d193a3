/*
 * Runs five skills built on beams, curved shots, a swelling ring, a pulling field and a zapper
 * that locks on to one target. A release resets the state left from an earlier use and reads the
 * config, then UpdateFrame advances the skill by the frame time, or by the battle clock for the
 * curved shots. Hits go through DetectEnemy or DetectSingleEnemy, either of which may recycle the
 * skill before it returns, so isRecycle is tested before its state is used again. The Recycle
 * overrides ignore a second call and release the effects, lists and callbacks the skill holds.
 */
#include "game/battle/skills/objects/c2_skill_objs.h"

#include <algorithm>

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/level_pieces.h"
#include "game/battle/level/monster_item.h"
#include "game/core/audio_manager.h"
#include "game/core/util.h"

namespace zenth {
namespace {

// Shared by skill 1, which keeps one beam per linked object, and skill 5, which plays a short one
// per zap.
constexpr const char* kBeam = "FX_C2_01_attack";

/// The rotation that lays the beam's art, which lies along its x axis and is stretched by its x scale, from `from`
/// towards `to`.
Quat BeamRotation(Vec3 from, Vec3 to) {
  const Vec3 direction = to - from;
  // Points less than about a millionth of a unit apart give no usable direction, so the beam keeps
  // the identity rotation.
  if (glm::dot(direction, direction) < 1e-12f) return Quat(1, 0, 0, 0);
  // LookRotation points the z axis along the direction. The turn of -90 degrees about y, applied
  // first, lays the art's x axis onto z.
  return LookRotation(direction) * Euler(0, -90, 0);
}

/// Gone without dying (the summoned double is destroyed so): never to be used again.
bool Gone(const Ref<ObjectBase>& object) { return !object || object->node()->IsBeingDestroyed(); }

}  // namespace

// ---- Skill 1.

void C2Skill1Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  objectList.clear();
  attackPSList.clear();
  col = node()->GetComponent<SphereCollider>();
  // Off during the wind-up, so nothing is linked until UpdateFrame enables it after 0.5 s.
  if (col) col->SetEnabled(false);
  SkillObjBase::Relese(std::move(param));
  if (col) col->radius = Config().skillRange;
  AttachToAttackerParent();
  skilldamageBasePercent = Damage(0);
  // Starting the counter at a full period makes the first tick due on the first frame after the
  // wind-up.
  damageTime = damageCountTime = Times(0);
  recycleTime = Config().skillRecycleTime;
  startDamageTime = 0.5f;
  ControllerBase* caster = Caster();
  PlayOwnEffect(caster ? caster->node() : node());
  BattleCamera::ToFocusState(0.5f, false);
  AudioManager::Instance().PlaySound(SoundName::C2_1_Shield);
}

void C2Skill1Obj::TouchDetectObj(Collider& col) {
  if (isRecycle) return;
  ObjectBase* object = Target(col);
  ControllerBase* caster = Caster();
  if (!object || !caster) return;
  // An object that is already linked gets no second beam, for instance when another of its
  // colliders touches the field.
  if (std::ranges::any_of(objectList, [&](const Ref<ObjectBase>& o) { return o.get() == object; })) return;
  objectList.emplace_back(object);
  const float length = Distance(caster->node()->Position(), object->node()->Position());
  // The x scale is the distance, so a target 3 units away gets a beam scaled to 3. Its rotation is
  // left at zero here, as UpdateFrame aims it.
  auto beam =
      std::make_shared<GamePSParam>(kBeam, -1.f, caster->node(), 0.f, Vec3(0, 0.2f, 0), Vec3(length, 1, 1), Vec3(0));
  if (GamePSPool::Instance) GamePSPool::Instance->PlayPS(beam);
  // Added even when there is no pool to play it, so that objectList and attackPSList stay matched
  // index by index.
  attackPSList.push_back(beam);
}

void C2Skill1Obj::LeaveDetectObj(Collider& col) {
  if (isRecycle) return;
  ObjectBase* object = Target(col);
  auto found = std::ranges::find_if(objectList, [&](const Ref<ObjectBase>& o) { return o.get() == object; });
  // With a null object the search could match an emptied entry, so the null test is needed as well
  // as the end test.
  if (!object || found == objectList.end()) return;
  objectList.erase(found);
  // Any beam serves: every beam is aimed again each frame at the object of its index.
  if (!attackPSList.empty()) {
    RecycleEffect(attackPSList.front());
    attackPSList.erase(attackPSList.begin());
  }
}

// Drops the object and the beam at one index together, which keeps the later pairs matched. Each
// list has its own bounds check because their lengths may differ.
void C2Skill1Obj::Unlink(size_t k) {
  if (k < attackPSList.size()) {
    RecycleEffect(attackPSList[k]);
    attackPSList.erase(attackPSList.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (k < objectList.size()) objectList.erase(objectList.begin() + static_cast<std::ptrdiff_t>(k));
}

void C2Skill1Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  if (startDamageTime > 0) {
    startDamageTime -= dt;
    if (startDamageTime <= 0) {
      if (col) col->SetEnabled(true);
      BattleCamera::ActiveShake(0.3f, -0.1f, 0.1f);
    }
    return;
  }
  damageCountTime += dt;
  const bool due = damageCountTime > damageTime;
  // Goes from the back, so that removing entry k shifts only entries already visited. With three
  // objects k runs 2, 1, 0, and with an empty list the body is skipped.
  for (size_t k = objectList.size(); k-- > 0;) {
    if (Gone(objectList[k])) {
      Unlink(k);
      continue;
    }
    ObjectBase& object = *objectList[k];
    if (due) {
      DetectSingleEnemy(object, skilldamageBasePercent);
      // A killing hit may have recycled this field and emptied its lists.
      if (isRecycle) return;
    }
    // Tested after the damage, so a target made inactive by this tick loses its beam in the same
    // frame.
    if (!object.isActive) {
      Unlink(k);
      continue;
    }
    // psTrans can still be empty when the effect has not started, in which case the beam is aimed
    // on a later frame.
    if (k < attackPSList.size() && attackPSList[k]->psTrans) {
      Node* beam = attackPSList[k]->psTrans.get();
      const Vec3 aim = object.node()->Position() + Vec3(0, 0.2f, 0);
      beam->SetRotation(BeamRotation(beam->Position(), aim));
      beam->SetLocalScale(Vec3(Distance(beam->Position(), aim), 1, 1));
    }
  }
  if (due) {
    // Reset after the loop, since one tick serves all linked objects. The sound plays only if some
    // of them are still linked.
    damageCountTime = 0;
    if (!objectList.empty()) AudioManager::Instance().PlaySound(SoundName::C2_1_Shock);
  }
}

void C2Skill1Obj::Recycle() {
  if (isRecycle) return;
  for (const auto& beam : attackPSList) RecycleEffect(beam);
  attackPSList.clear();
  objectList.clear();
  RecycleOwnEffect();
  if (col) col->SetEnabled(false);
  SkillObjBase::Recycle();
}

// ---- Skill 2.

void C2Skill2Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  ControllerBase* caster = Caster();
  if (!caster) return;
  Node* body = caster->node();
  startPos = body->Position() + Vec3(0, 0.2f, 0) - body->Forward() * 0.1f;
  const bool seeksMonster = attackerActor->m_roleType != RoleType::Boss && attackerActor->m_roleType != RoleType::PVP;
  target = CasterTarget();
  // Looks at the target's x and z but at the body's own height, so the caster turns without
  // tilting.
  if (target && seeksMonster) body->LookAt(Vec3(target->Position().x, body->Position().y, target->Position().z));
  // Fixed at the release: the shot does not follow a target that moves. Without a target it lands
  // one unit ahead of the caster.
  endPos = (target ? target->Position() : body->Position() + body->Forward()) + Vec3(0, 0.2f, 0);
  const Vec3 centre = (startPos + endPos) * 0.5f;
  // The index picks the curve. Shot 0 bends one unit to the left, shot 1 one unit to the right,
  // and shot 2 half a unit up and half a unit left. Their different flight times spread out the
  // landings.
  switch (skillobjTriggerparam->objIndex) {
    case 0:
      flyTime = 0.3f;
      midPos = centre - body->Right();
      break;
    case 1:
      flyTime = 0.4f;
      midPos = centre + body->Right();
      break;
    case 2:
      flyTime = 0.45f;
      midPos = centre + body->Up() * 0.5f - body->Right() * 0.5f;
      break;
    default:
      break;
  }
  node()->SetPosition(startPos);
  startTime = GameManager::GameTime();
  PlayOwnEffect(node());
  // Read when the effect starts, in the pool's next pass.
  if (ps) ps->needClearTrail = true;
}

void C2Skill2Obj::UpdateFrame() {
  if (isRecycle) return;
  // The battle clock stands still in a pause, so the flight resumes where it stopped; t is left unclamped.
  const float t = (GameManager::GameTime() - startTime) / flyTime;
  // A frame 0.33 s into a 0.3 s flight gives t = 1.1, so the shot can end slightly past endPos,
  // and its burst effect plays there.
  node()->SetPosition(Util::BezierCurve(startPos, midPos, endPos, t));
  node()->LookAt(endPos);
  if (t >= 1) Exprode();
}

void C2Skill2Obj::Exprode() {
  DetectEnemy(Config().skillRange, Damage(0));
  if (isRecycle) return;
  if (GamePSPool::Instance) {
    GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>("FX_C2_02_BD", 1.f, node()->Position()));
  }
  BattleCamera::ActiveShake(0.3f, -0.1f, 0.1f);
  Recycle();
}

void C2Skill2Obj::Recycle() {
  if (isRecycle) return;
  SkillObjBase::Recycle();
  RecycleOwnEffect();
}

// ---- Skill 3.

void C2Skill3Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  attackObjList.clear();
  curRange = 0;
  // The ring grows from zero to maxRange and shrinks back at 2 units per second. A range of 3
  // takes about 1.5 s each way.
  isExpand = true;
  speed = 2;
  maxRange = Config().skillRange;
  skilldamageBasePercent = Damage(0);
  AttachToAttackerParent();
  BattleCamera::ToPullUpState(0.2f, false);
  BattleCamera::ActiveShake(0.5f, -0.3f, 0.3f);
}

void C2Skill3Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  if (isExpand) {
    curRange += speed * dt;
    if (curRange >= maxRange) {
      isExpand = false;
      // Forgetting the colliders at the turn lets the shrinking ring hit them once more. Within
      // one phase each is handled once.
      attackObjList.clear();
    }
  } else {
    curRange -= speed * dt;
  }
  // Tested before the search, so a negative range is not passed to it.
  if (curRange < 0) {
    Recycle();
    return;
  }
  const int found = GetAllDetectObj(curRange);
  for (int i = 0; i < found; ++i) {
    Ref<Collider> hit = detectObjList[static_cast<size_t>(i)];
    if (!hit || std::ranges::any_of(attackObjList, [&](const Ref<Collider>& c) { return c.get() == hit.get(); })) {
      continue;
    }
    // Remembered before the hit, and also when the collider yields no target, so it is not looked
    // up again in this phase.
    attackObjList.push_back(hit);
    if (ObjectBase* object = Target(*hit)) DetectSingleEnemy(*object, skilldamageBasePercent);
    if (isRecycle) return;
  }
}

void C2Skill3Obj::Recycle() {
  if (isRecycle) return;
  attackObjList.clear();
  SkillObjBase::Recycle();
}

// ---- Skill 4.

void C2Skill4Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjArea::Relese(std::move(param));
  col = node()->GetComponent<SphereCollider>();
  if (col) {
    col->SetEnabled(false);
    col->radius = Config().skillRange;
  }
  if (ControllerBase* caster = Caster()) {
    // Placed once, 0.2 units ahead of the caster. UpdateFrame pulls others towards this point and
    // does not move it.
    node()->SetPosition(caster->node()->Position() + caster->node()->Forward() * 0.2f);
  }
  skilldamageBasePercent = Damage(0);
  damageEachTime = damageCount = Times(0);
  explodeTime = Times(1);
  slowDownTime = Config().skillSlowDownTime;
  isExplode = false;
  startDetectTime = 0.8f;
  speed = 0.5f;
  PlayOwnEffect(node());
  BattleCamera::ToPullUpState(0.2f, false);
  // Slot 3 by its index, so the base does not blur for it.
  BattleCamera::StartBlurState();
}

void C2Skill4Obj::UpdateFrame() {
  if (isRecycle || isExplode) return;
  const float dt = Time::deltaTime();
  if (startDetectTime > 0) {
    startDetectTime -= dt;
    if (startDetectTime <= 0) {
      if (col) col->SetEnabled(true);
      BattleCamera::StopBlurState();
      BattleCamera::ActiveShake(0.3f, -0.2f, 0.2f);
    }
    return;
  }
  damageCount += dt;
  const bool due = damageCount >= damageEachTime;
  // The pull runs every frame after the wind-up, while slowdown and damage wait for a due tick.
  // Objects without a nav agent are skipped for both.
  for (ObjectBase* inside : objectList.Live()) {
    NavAgent* agent = inside->agent.get();
    if (!agent) continue;
    if (agent->IsActiveAndEnabled()) {
      const Vec3 towards = node()->Position() - inside->node()->Position();
      // An object exactly at the centre has no direction to normalise.
      if (Distance(towards, Vec3(0)) > 0) {
        // At 0.5 units per second, a frame of 0.02 s shifts the object by 0.01 units.
        agent->Warp(inside->node()->Position() + Normalized(towards) * (dt * speed));
      }
    }
    if (!due) continue;
    inside->SlowDown(slowDownTime);
    if (isRecycle) return;
    DetectSingleEnemy(*inside, skilldamageBasePercent);
    if (isRecycle) return;
  }
  // Cleared only after the loop, so that the same tick reaches each object inside.
  if (due) damageCount = 0;
  if (explodeTime > 0) {
    explodeTime -= dt;
    if (explodeTime <= 0) Explode();
  }
}

void C2Skill4Obj::Explode() {
  if (isExplode) return;
  // Set ahead of the blast to stop a nested call from bursting twice. The blast uses its own
  // radius of 0.5 and the second damage value, not those of the ticks.
  isExplode = true;
  if (col) col->SetEnabled(false);
  DetectEnemy(0.5f, Damage(1));
  objectList.Clear();
  if (GamePSPool::Instance) {
    GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>("FX_C2_04_three", 1.f, node()->Position()));
  }
  Recycle();
}

void C2Skill4Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  if (col) col->SetEnabled(false);
  SkillObjBase::Recycle();
}

// ---- Skill 5.

void C2Skill5Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  attackTarget = {};
  attackps.reset();
  startDetectTime = 1.2f;
  dizzyTime = Config().skillDizzyTime;
  skillBaseDamagePercent = Damage(0);
  // A full counter makes the first search for a target happen on the first frame after the
  // wind-up.
  damageEachTime = damageCountTime = Times(0);
  AttachToAttackerParent();
  PlayOwnEffect(node());
  BattleCamera::ActiveShake(1.2f, -0.1f, 0.1f);
  AudioManager::Instance().PlaySound(SoundName::C2_5_Call);
}

// Refreshes startpos and endpos even when no beam exists yet, because UpdateFrame builds the next
// beam from them. It turns a beam that is already showing.
void C2Skill5Obj::AimBeam() {
  ControllerBase* caster = Caster();
  if (!caster || !attackTarget) return;
  startpos = caster->node()->Position() + Vec3(0, 0.688f, 0);
  endpos = attackTarget->node()->Position() + Vec3(0, 0.2f, 0);
  if (attackps && attackps->psTrans) attackps->psTrans->SetRotation(BeamRotation(startpos, endpos));
}

// Called through the target's DeadCallBack. Emptying the reference makes a later tick pick a new
// target.
void C2Skill5Obj::TargetDied() { attackTarget = {}; }

void C2Skill5Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  if (startDetectTime > 0) {
    startDetectTime -= dt;
    if (startDetectTime <= 0) {
      BattleCamera::StopBlurState();
      BattleCamera::ActiveShake(0.6f, -0.3f, 0.3f);
    }
    return;
  }
  // A target destroyed without dying (the summoned double) is no target.
  if (Gone(attackTarget)) attackTarget = {};
  if (attackTarget && attackps && attackps->psTrans) AimBeam();
  damageCountTime += dt;
  if (damageCountTime < damageEachTime) return;
  // Reset before the search, so when nothing is in range the next attempt comes a full period
  // later and not on the next frame.
  damageCountTime = 0;
  if (!attackTarget) {
    attackTarget = GetTarget();
    if (!attackTarget) return;
    // Registered once per chosen target, as the target is kept from zap to zap. Recycle removes
    // the callback if the target is still held.
    attackTarget->DeadCallBack.Add(this, &C2Skill5Obj::TargetDied);
  }
  ControllerBase* caster = Caster();
  if (!caster) return;
  AimBeam();
  if (GamePSPool::Instance) {
    // The beam is a child of the caster, so its world rotation is converted to a local one. If the
    // caster and the beam are both turned 90 degrees about y, the local turn is 0.
    const Vec3 turn = EulerAngles(glm::inverse(caster->node()->Rotation()) * BeamRotation(startpos, endpos));
    attackps = std::make_shared<GamePSParam>(kBeam, 0.1f, caster->node(), 0.f, Vec3(0, 0.688f, 0),
                                             Vec3(Distance(startpos, endpos), 1, 1), turn);
    GamePSPool::Instance->PlayPS(attackps);
  }
  AudioManager::Instance().PlaySound(SoundName::C2_5_Shock);
  // A killing hit runs TargetDied, which empties attackTarget in the middle of the call. This copy
  // keeps its own reference to the object being hit.
  Ref<ObjectBase> zapped = attackTarget;
  DetectSingleEnemy(*zapped, skillBaseDamagePercent);
  if (isRecycle) return;
  BattleCamera::ActiveShake(0.3f, -0.1f, 0.1f);
}

// Returns the first usable object in the order the search found them, which need not be the
// nearest. Colliders whose node is gone or being destroyed are passed over.
ObjectBase* C2Skill5Obj::GetTarget() {
  const int found = GetAllDetectObj(Config().skillRange);
  for (int i = 0; i < found; ++i) {
    const Ref<Collider>& hit = detectObjList[static_cast<size_t>(i)];
    if (!hit || !hit->node() || hit->node()->IsBeingDestroyed()) continue;
    Node* at = hit->node();
    if (auto* monster = at->GetComponent<MonsterItem>()) return monster;
    if (auto* mecha = at->GetComponent<ControllerBase>()) return mecha;
    if (auto* box = at->GetComponent<BoxBase>()) return box;
  }
  return nullptr;
}

void C2Skill5Obj::Recycle() {
  if (isRecycle) return;
  // Must come before attackTarget is emptied, since the reference is needed to reach the callback
  // list.
  if (attackTarget) attackTarget->DeadCallBack.Remove(this, &C2Skill5Obj::TargetDied);
  attackTarget = {};
  RecycleOwnEffect();
  SkillObjBase::Recycle();
  // If the skill is cut short during the 1.2 s wind-up, the call in UpdateFrame has not run, so
  // the blur is stopped here.
  BattleCamera::StopBlurState();
}

}  // namespace zenth
