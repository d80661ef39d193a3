/*
 * Plays out a hidden dash, a ring of blades, a series of sector pulses and a series of circular
 * pulses with a final blast. Relese sets counters and timers, and UpdateFrame runs them until an
 * attack method calls Recycle; the ring is launched by a routine instead and its update only moves
 * the blades. The dash hides the caster and the last skill makes it invincible, so their endings,
 * early or not, must lift that state again. Probes come from a shared pool and go back to it in
 * Recycle.
 */
#include "game/battle/skills/objects/b1_skill_objs.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/player_controller.h"
#include "game/core/util.h"

namespace zenth {
// ---- Skill 1.

void B1Skill1Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  // Records whether the animator has been told to move on, so that Attack and the Recycle it calls
  // do not both do it.
  isNextAnim = false;
  ControllerBase* caster = Caster();
  if (!caster) return;
  Node* body = caster->node();
  startPos = endPos = body->Position();
  // Cleared on each cast, or the dash would go for an old target when no enemy is in range.
  target = {};
  // A boss or PVP caster aims at the player; other roles take a monster within releaseRange and
  // turn to it, level with their own height.
  if (attackerActor->m_roleType == RoleType::Boss || attackerActor->m_roleType == RoleType::PVP) {
    if (PlayerController::Instance) target = PlayerController::Instance->node();
  } else if (Node* near = MonsterManager::Instance().GetCircleMonster(Config().releaseRange)) {
    target = near;
    body->LookAt(Vec3(near->Position().x, body->Position().y, near->Position().z));
  }
  // Right and forward are read after the turn above. With a target the dash ends 0.2 to the side
  // of it, otherwise 0.6 straight ahead.
  endPos = target ? target->Position() - body->Right() * 0.2f : body->Position() + body->Forward() * 0.6f;
  midPos = (startPos + endPos) * 0.5f + body->Right() * 0.5f;
  BattleCamera::SetFollowSpeed(20);
  // The curve is driven by countTime against moveTime: after 0.2 s the count is 0.3 and the
  // parameter 0, and when the count reaches 0 the parameter is 1.
  invisiableTime = countTime = 0.5f;
  moveTime = moveCountTime = 0.3f;
  caster->SetInvisiable();
  skillDectectObj = SkillObjPool::Instance ? SkillObjPool::Instance->GetSkillDetectObj() : nullptr;
  if (skillDectectObj) {
    skillDectectObj->node()->SetPosition(startPos);
    SkillDetectObj::SkillDetectParam probe = ProbeParam(*caster);
    probe.detectRange = 0.35f;
    skillDectectObj->Relese(probe, nullptr);
  }
  BattleCamera::ToPullUpState(0.5f, false);
}

void B1Skill1Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  countTime -= dt;
  moveCountTime -= dt;
  // The parameter runs from -2/3 to 1: the probe starts behind the caster.
  if (skillDectectObj) {
    skillDectectObj->node()->SetPosition(
        Util::BezierCurve(startPos, midPos, endPos, (moveTime - countTime) / moveTime));
  }
  // The strike comes once the whole 0.5 s is used up, not at the end of the shorter moveTime.
  if (countTime < 0) Attack();
}

void B1Skill1Obj::Attack() {
  BattleCamera::ActiveShake(0.2f, -0.2f, 0.2f);
  ControllerBase* caster = Caster();
  if (caster) caster->SetVisiable();
  if (AnimatorManager* animator = Animator()) animator->Skill1Next();
  isNextAnim = true;
  if (caster) {
    // The caster's body moves only here, in one jump; during the dash just the probe travels.
    caster->node()->SetPosition(endPos);
    if (target) {
      const Vec3 at = target->Position();
      caster->node()->LookAt(Vec3(at.x, endPos.y, at.z));
    }
  }
  if (skillDectectObj) skillDectectObj->Recycle();
  Recycle();
}

void B1Skill1Obj::Recycle() {
  if (isRecycle) return;
  // Kept in a local because visibility is restored after the base Recycle, so it does not depend
  // on the member still being set.
  Actor* caster = attackerActor;
  SkillObjBase::Recycle();
  if (!isNextAnim) {
    if (AnimatorManager* animator = Animator()) animator->Skill1Next();
  }
  // A dash cut short must not leave its probe cutting in the scene.
  if (skillDectectObj) skillDectectObj->Recycle();
  if (caster && caster->controllerBase) caster->controllerBase->SetVisiable();
}

// ---- Skill 2.

void B1Skill2Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  skillDetectObjList.clear();
  SkillObjBase::Relese(std::move(param));
  releseNum = 24;
  releseTime = 0.5f;
  deltaAngle = 15;
  // Started last, as the routine uses the counters set above and the caster taken by the base.
  StartRoutine(ReleseDetectObj());
  BattleCamera::ToFocusState(0.5f, false);
}

Routine B1Skill2Obj::ReleseDetectObj() {
  // The flag is tested again after every wait, so a skill ended halfway flings no more blades.
  while (releseNum > 0 && !isRecycle) {
    ControllerBase* caster = Caster();
    SkillDetectObj* probe = SkillObjPool::Instance ? SkillObjPool::Instance->GetSkillDetectObj() : nullptr;
    if (!probe || !caster) co_return;
    Node* blade = probe->node();
    blade->SetPosition(caster->node()->Position() + Vec3(0, 0.1f, 0));
    blade->SetRotation(caster->node()->Rotation());
    // The list size serves as the blade number, so the list must only grow while the ring is
    // launched. The first blade gets -30 degrees, the third 0 and the twenty-fourth 315, one step
    // short of a full turn.
    blade->SetEulerAngles(blade->EulerAngles() +
                          Vec3(0, (static_cast<float>(skillDetectObjList.size()) - 2) * deltaAngle, 0));
    SkillDetectObj::SkillDetectParam detect = ProbeParam(*caster);
    detect.speed = Speeds(0);
    probe->Relese(detect, nullptr);
    skillDetectObjList.emplace_back(probe);
    --releseNum;
    // The count falls from 24 to 23 without a wait and to 22 with one, which gives pairs over
    // twelve frames.
    if (releseNum % 2 == 0) co_await NextFrame();
  }
}

void B1Skill2Obj::UpdateFrame() {
  if (isRecycle) return;
  for (const Ref<SkillDetectObj>& probe : skillDetectObjList) {
    if (probe) probe->MoveFrowardUpdate();
  }
}

void B1Skill2Obj::Recycle() {
  if (isRecycle) return;
  // Works on a copy, so a change to the list during a probe's Recycle cannot upset the loop.
  for (const Ref<SkillDetectObj>& probe : std::vector(skillDetectObjList)) {
    if (probe) probe->Recycle();
  }
  skillDetectObjList.clear();
  SkillObjBase::Recycle();
}

// ---- Skill 3.

void B1Skill3Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  range = Config().skillRange;
  angle = Config().skillAngle;
  damage = Damage(0);
  // The counter starts full, so the first pulse comes on the first update.
  attackEachTime = attackCountTime = 0.3f;
  attackTimes = 0;
}

void B1Skill3Obj::UpdateFrame() {
  if (isRecycle) return;
  attackCountTime += Time::deltaTime();
  if (attackCountTime >= attackEachTime) {
    attackCountTime = 0;
    Attack();
  }
}

void B1Skill3Obj::Attack() {
  // The count is compared before it is raised: calls one to six see 0 to 5 and hit, and the
  // seventh sees 6 and ends the skill, one interval after the last pulse.
  if (attackTimes++ >= 6) {
    Recycle();
    return;
  }
  DetectEnemy(range, angle, damage, [](ObjectBase* hit, int) {
    if (hit) hit->Rigidity();
  });
  BattleCamera::ActiveShake(0.3f, -0.07f, 0.1f);
}

// ---- Skill 5.

void B1Skill5Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  range = Config().skillRange;
  damage = Damage(0);
  exploded = false;
  ControllerBase* caster = Caster();
  // The pulses are centred half a unit ahead of where the caster stood at the cast; the blast
  // later moves the node to the caster.
  if (caster) node()->SetPosition(caster->node()->Position() + caster->node()->Forward() * 0.5f);
  attackEachTime = countTime = 0.2f;
  attackTimes = 0;
  finalExprodeTime = 0.9f;
  // Must be matched by ResetInvincible, which either the blast or an early Recycle calls.
  if (caster) caster->SetInvincible();
}

void B1Skill5Obj::UpdateFrame() {
  if (isRecycle) return;
  countTime += Time::deltaTime();
  // The fifth pulse sets countTime back to 0, so the blast follows a little over 0.9 s after it,
  // about 1.7 s after the first pulse.
  if (attackTimes < 5) {
    if (countTime >= attackEachTime) {
      countTime = 0;
      Attack();
    }
  } else if (countTime > finalExprodeTime) {
    countTime = 0;
    Exprode();
  }
}

void B1Skill5Obj::Attack() {
  ++attackTimes;
  DetectEnemy(range, damage);
  BattleCamera::ActiveShake(0.2f, -0.07f, 0.1f);
}

void B1Skill5Obj::Exprode() {
  // Set before anything can end the skill, so that Recycle does not lift the invincibility a
  // second time.
  exploded = true;
  ControllerBase* caster = Caster();
  if (caster) {
    caster->ResetInvincible();
    node()->SetPosition(caster->node()->Position());
  }
  // The blast has twice the radius of the pulses: a range of 0.5 reaches 1.0.
  DetectEnemy(2 * range, Damage(1));
  BattleCamera::ToFocusState(0.5f, false);
  BattleCamera::ActiveShake(0.5f, -0.3f, 0.3f);
  Recycle();
}

void B1Skill5Obj::Recycle() {
  if (isRecycle) return;
  if (!exploded) {
    if (ControllerBase* caster = Caster()) caster->ResetInvincible();
  }
  SkillObjBase::Recycle();
}

}  // namespace zenth
