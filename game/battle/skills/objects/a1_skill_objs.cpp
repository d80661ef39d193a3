/*
 * Drives four skill objects from cast to end: Relese takes the cast parameters and resets the
 * state, then frame updates, collider touches or animation events deal the damage through the
 * shared detect calls. The base Relese must run before Config, Damage or the caster are read,
 * since it takes the parameters. Each Recycle returns at once when isRecycle is already set, so
 * ending a skill twice does no harm, and it undoes what Relese switched on: effects, colliders or
 * event hooks.
 */
#include "game/battle/skills/objects/a1_skill_objs.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/core/util.h"

namespace zenth {

// ---- Skill 1.

void A1Skill1Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  sphereCollider = node()->GetComponent<SphereCollider>();
  if (sphereCollider) {
    sphereCollider->SetEnabled(true);
    sphereCollider->radius = Config().skillRange;
  }
  speed = Speeds(0);
  skilldamageBasePercent = Damage(0);
  PlayOwnEffect(node());
  BattleCamera::ToFocusState(0.2f, false);
}

void A1Skill1Obj::UpdateFrame() {
  if (isRecycle) return;
  // Speed is in units per second, so a speed of 3 in a 0.02 s frame moves the sphere 0.06 along
  // its own forward axis.
  node()->SetPosition(node()->Position() + node()->Forward() * (speed * Time::deltaTime()));
}

void A1Skill1Obj::TouchDetectObj(Collider& col) {
  if (ObjectBase* target = Target(col)) DetectSingleEnemy(*target, skilldamageBasePercent);
}

void A1Skill1Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  if (sphereCollider) sphereCollider->SetEnabled(false);
  SkillObjBase::Recycle();
}

// ---- Skill 2.

namespace {

// Gives null both for a missing actor and for an actor without an event manager, so callers need a
// single check.
AnimatorEventMnager* EventsOf(Actor* actor) { return actor ? actor->m_AnimatorEventMrg.get() : nullptr; }

}  // namespace

void A1Skill2Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  if (AnimatorEventMnager* events = EventsOf(attackerActor)) {
    // The hooks capture this object, so Recycle has to clear them; otherwise a later clip event
    // would call into a skill that has ended.
    events->Skill2Attack1Event = [this] { Attack1CallBack(); };
    events->Skill2Attack2Event = [this] { Attack2CallBack(); };
    events->Skill2Attack3Event = [this] { Attack3CallBack(); };
  }
  range = Config().skillRange;
  angle = Config().skillAngle;
}

void A1Skill2Obj::Attack1CallBack() {
  if (isRecycle) return;
  DetectEnemy(range, angle, Damage(0), {});
  BattleCamera::ToFocusState(0.1f, false);
  BattleCamera::ActiveShake(0.1f, -0.07f, 0.1f);
}

void A1Skill2Obj::Attack2CallBack() {
  if (isRecycle) return;
  DetectEnemy(range, angle, Damage(1), {});
  BattleCamera::ToFocusState(0.1f, false);
  BattleCamera::ActiveShake(0.1f, -0.07f, 0.1f);
}

void A1Skill2Obj::Attack3CallBack() {
  if (isRecycle) return;
  // This overload takes no angle, so the last hit reaches all around, unlike the two sectors
  // before it.
  DetectEnemy(range, Damage(2), [](ObjectBase& target) { target.HitUp(); });
  BattleCamera::ToFocusState(0.1f, false);
  BattleCamera::ActiveShake(0.3f, -0.2f, 0.2f);
  // The third event ends the skill; without it the object waits for a Recycle from elsewhere.
  Recycle();
}

void A1Skill2Obj::Recycle() {
  if (isRecycle) return;
  SkillObjBase::Recycle();
  if (AnimatorEventMnager* events = EventsOf(attackerActor)) {
    events->Skill2Attack1Event = nullptr;
    events->Skill2Attack2Event = nullptr;
    events->Skill2Attack3Event = nullptr;
  }
  attackerActor = nullptr;
}

// ---- Skill 3.

bool A1Skill3Obj::LandingPoint(int objIndex, Vec3 position, float yaw, Vec3& point) {
  // Angles count from the x axis towards z, and yaw is subtracted to turn the pattern with the
  // caster. Index 1 at yaw 0 gives 90 degrees, a point 0.5 along z; at yaw 90 it gives 0 degrees,
  // 0.5 along x.
  static constexpr float kAngles[] = {45, 90, 135, 60, 120};
  static constexpr float kRadii[] = {0.5f, 0.5f, 0.5f, 0.7f, 0.7f};
  // An index outside 0 to 4 leaves point untouched and returns false.
  if (objIndex < 0 || objIndex > 4) return false;
  const float w = (kAngles[objIndex] - yaw) * 3.14f / 180;
  point = Vec3(position.x + std::cos(w) * kRadii[objIndex], position.y, position.z + std::sin(w) * kRadii[objIndex]);
  return true;
}

void A1Skill3Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  PlayOwnEffect(node());
  // The start is lifted by 0.45 to 0.55 and shifted sideways by up to 0.05, so missiles of one
  // cast do not overlap exactly.
  startPos = skillobjTriggerparam->m_pos + Vec3(Random::Range(-0.05f, 0.05f), Random::Range(-0.05f, 0.05f) + 0.5f, 0);
  node()->SetPosition(startPos);
  node()->SetEulerAngles(skillobjTriggerparam->m_rotate +
                         Vec3(35 + Random::Range(-10.f, 10.f), Random::Range(-10.f, 10.f), 0));
  ControllerBase* caster = Caster();
  Node* body = caster ? caster->node() : nullptr;
  if (body) LandingPoint(skillobjTriggerparam->objIndex, body->Position(), body->EulerAngles().y, endpos);
  // The control point is the midpoint raised by 0.2: from height 0.5 down to 0 it sits at 0.45.
  p1 = (endpos + startPos) * 0.5f + Vec3(0, 0.2f, 0);
  flyTime = 0.3f;
  startTime = GameManager::GameTime();
  BattleCamera::ToPullUpState(0.2f, false);
}

void A1Skill3Obj::UpdateFrame() {
  if (isRecycle) return;
  // Share of the flight done: 0.15 s after the start it is 0.5, and from 1 on the missile has
  // landed.
  const float t = (GameManager::GameTime() - startTime) / flyTime;
  node()->SetPosition(Util::BezierCurve(startPos, p1, endpos, t));
  node()->LookAt(endpos);
  if (t >= 1) Exprode();
}

void A1Skill3Obj::Exprode() {
  if (GamePSPool::Instance) {
    GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>("FX_A1_03_BaoZha", 1.f, node()->Position()));
  }
  // The blast is centred on the node, which UpdateFrame has just moved to the end of the curve.
  DetectEnemy(Config().skillRange, Damage(0), [](ObjectBase& target) { target.HitDown(); });
  BattleCamera::ActiveShake(0.3f, -0.2f, 0.2f);
  Recycle();
}

void A1Skill3Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  SkillObjBase::Recycle();
}

// ---- Skill 5.

void A1Skill5Obj::SetFires(bool enabled) {
  for (const Ref<SphereCollider>& fire : fireColliders) {
    if (fire) fire->SetEnabled(enabled);
  }
}

void A1Skill5Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  // The list is rebuilt on each cast, and the fires are switched off so that they stay out until
  // the blast.
  fireColliders.clear();
  for (SphereCollider* fire : node()->GetComponentsInChildren<SphereCollider>(true)) fireColliders.emplace_back(fire);
  SetFires(false);
  SkillObjArea::Relese(std::move(param));
  damageTime = damageCountTime = Times(0);
  boomCountTime = 0;
  PlayOwnEffect(node());
}

void A1Skill5Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  // While this holds, the blast is still to come. With 0.25 s frames the count reaches 1.0 on the
  // fourth, the blast goes off, and from then on the test fails and the ground ticks take over.
  if (boomTime > boomCountTime) {
    boomCountTime += dt;
    if (boomCountTime >= boomTime) {
      DetectEnemy(Config().skillRange, Damage(0));
      // The hits may have ended this skill; going on would light the fires of a recycled object.
      if (isRecycle) return;
      SetFires(true);
      BattleCamera::StopBlurState();
      BattleCamera::ActiveShake(0.5f, -0.3f, 0.3f);
    }
    return;
  }
  if (TickDue(dt)) HitInside(Damage(1));
}

void A1Skill5Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  SetFires(false);
  SkillObjBase::Recycle();
}

}  // namespace zenth
