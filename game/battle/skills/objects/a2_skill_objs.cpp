/*
 * Runs a delayed hammer blow, a jumping shell, a spin, a field of mines and a rolling wave, with
 * timers that count frame time in UpdateFrame. Relese loads ranges, damage and times from the
 * skill's configuration after the base has taken the parameters. A hit can end the skill that
 * dealt it, so code that goes on after a detect call often checks isRecycle again. The mines are
 * separate probes from a shared pool, which their skill must update and hand back, while the wave
 * carries a list of the targets it drags.
 */
#include "game/battle/skills/objects/a2_skill_objs.h"

#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/core/audio_manager.h"

namespace zenth {
// ---- Skill 1.

void A2Skill1Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  range = Config().skillRange;
  angle = Config().skillAngle;
  firstAttackTime = 0.6f;
  PlayOwnEffect(node());
}

void A2Skill1Obj::UpdateFrame() {
  // The countdown is also the one-shot flag: once it has reached zero, this test keeps the blow
  // from falling again.
  if (isRecycle || firstAttackTime <= 0) return;
  firstAttackTime -= Time::deltaTime();
  if (firstAttackTime > 0) return;
  DetectEnemy(range, angle, Damage(0), [](ObjectBase* target, int) {
    if (target) target->Rigidity();
  });
  BattleCamera::ToFocusState(0.2f, false);
  BattleCamera::ActiveShake(0.3f, -0.3f, 0.3f);
}

void A2Skill1Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  SkillObjBase::Recycle();
}

// ---- Skill 2.

void A2Skill2Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  releaseRange = Config().skillRange;
  speed = Speeds(0);
  limitTimes = Times(0);
  attackTimes = 0;
  PlayOwnEffect(node());
  if (ps) ps->needClearTrail = true;
  // The offset is in the caster's local space, so the shell starts a little to its left and above
  // its origin whichever way it faces.
  if (ControllerBase* caster = Caster()) node()->SetPosition(caster->node()->TransformPoint(Vec3(-0.06f, 0.2f, 0)));
  BattleCamera::ToPullUpState(0.1f, false);
  BattleCamera::ActiveShake(0.1f, -0.07f, 0.1f);
}

void A2Skill2Obj::UpdateFrame() {
  if (isRecycle) return;
  node()->SetPosition(node()->Position() + node()->Forward() * (speed * Time::deltaTime()));
  // The detect call fills detectObjList, so a count of zero must return before element 0 is read.
  if (GetAllDetectObj(0.15f) == 0) return;
  Collider* first = detectObjList[0].get();
  ObjectBase* target = first ? Target(*first) : nullptr;
  if (!target) return;
  AudioManager::Instance().PlaySound(SoundName::A2_2_Bomb);
  if (GamePSPool::Instance) {
    GamePSPool::Instance->PlayPS(
        std::make_shared<GamePSParam>("FX_A2_02_BD", 1.f, target->node()->Position() + Vec3(0, 0.2f, 0)));
  }
  DetectSingleEnemy(*target, Damage(0));
  // Both the damage and the stagger may end the skill, so each is followed by a check before the
  // jump is counted.
  if (isRecycle) return;
  target->Rigidity();
  if (isRecycle) return;
  ++attackTimes;
  // With a limit of 3, hits one to three go on, and the fourth makes 3 < 4 true and ends the
  // shell.
  if (limitTimes < static_cast<float>(attackTimes)) {
    Recycle();
    return;
  }
  // The search is centred on the enemy just hit, not on the caster, so a chain can travel far
  // beyond releaseRange from where it began.
  Node* next =
      MonsterManager::Instance().GetCircleOtherMonster(target->node()->Position(), releaseRange, target->node());
  if (!next) {
    Recycle();
    return;
  }
  // Only the heading changes here; the straight flight at the top of UpdateFrame carries the shell
  // to the next enemy.
  node()->LookAt(next->Position() + Vec3(0, 0.2f, 0));
}

void A2Skill2Obj::Recycle() {
  if (isRecycle) return;
  SkillObjBase::Recycle();
  RecycleOwnEffect();
}

// ---- Skill 3.

void A2Skill3Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  if (attackerActor) attackerActor->isCanMoveActor = true;
  if (AnimatorManager* animator = Animator()) animator->ResetSkill3Next();
  AttachToAttackerParent();
  skilldamageBasePercent = Damage(0);
  // The counter starts full, so the first update with any time in it already hits.
  damageTime = damageCountTime = Times(0);
  rotateTime = Times(1);
  ControllerBase* caster = Caster();
  // The effect plays on the caster's body when there is one, and on this object's node otherwise.
  PlayOwnEffect(caster ? caster->node() : node());
  BattleCamera::ToPullUpState(1, false);
  BattleCamera::ActiveShake(0.1f, -0.07f, 0.1f);
}

void A2Skill3Obj::SpinNext() {
  if (AnimatorManager* animator = Animator()) animator->Skill3Next();
}

void A2Skill3Obj::UpdateFrame() {
  if (isRecycle || rotateTime <= 0) return;
  const float dt = Time::deltaTime();
  rotateTime -= dt;
  damageCountTime += dt;
  if (damageTime < damageCountTime) {
    // The overshoot is dropped, so the interval is stretched to whole frames: 0.3 s at 0.125 s a
    // frame hits every 0.375 s.
    damageCountTime = 0;
    DetectEnemy(Config().skillRange, skilldamageBasePercent);
    if (isRecycle) return;
    BattleCamera::ActiveShake(damageTime, -0.1f, 0.1f);
  }
  if (rotateTime <= 0) {
    // Movement was allowed in Relese for the spin and is taken back when its time runs out.
    if (attackerActor) attackerActor->isCanMoveActor = false;
    SpinNext();
  }
}

void A2Skill3Obj::Recycle() {
  if (isRecycle) return;
  // A spin cut short has not yet told the animator to move on, so it is done here.
  SpinNext();
  RecycleOwnEffect();
  SkillObjBase::Recycle();
}

// ---- Skill 4.

void A2Skill4Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  skillDetectObjList.clear();
  SkillObjBase::Relese(std::move(param));
  BattleCamera::StopBlurState();
  AttachToAttackerParent();
  releaseRange = Config().skillRange;
  // The counter starts at the full interval, so the first mine drops on the first update rather
  // than one interval later.
  releseEachTime = releseCountTime = Times(0);
  releseAllTime = Times(1);
  objIndex = 1;
}

void A2Skill4Obj::UpdateFrame() {
  if (isRecycle) return;
  // Loops over a copy, because a probe that goes back to the pool during the call removes itself
  // from the list.
  for (const Ref<SkillDetectObj>& probe : std::vector(skillDetectObjList)) {
    if (probe) probe->RecycleUpdate();
  }
  const float dt = Time::deltaTime();
  releseAllTime -= dt;
  // No more mines drop after this, but the loop above still updates those already out.
  if (releseAllTime <= 0) return;
  releseCountTime += dt;
  if (releseEachTime <= releseCountTime) {
    releseCountTime = 0;
    ReleseDetectObj();
    BattleCamera::ActiveShake(releseEachTime, -0.3f, 0.3f);
  }
}

void A2Skill4Obj::ReleseDetectObj() {
  ControllerBase* caster = Caster();
  SkillDetectObj* probe = SkillObjPool::Instance ? SkillObjPool::Instance->GetSkillDetectObj() : nullptr;
  if (!probe || !caster) return;
  // The two offsets are drawn separately, so mines fall in a square: with a range of 2, a corner
  // lies about 2.83 away.
  const float u = Random::Range(-releaseRange, releaseRange), v = Random::Range(-releaseRange, releaseRange);
  probe->node()->SetPosition(node()->Position() + node()->Forward() * u + node()->Right() * v);
  SkillDetectObj::SkillDetectParam detect = ProbeParam(*caster);
  detect.detectRange = 0.35f;
  detect.recycleTime = 1.2f;
  detect.speed = 0;
  probe->Relese(detect, [](ObjectBase& target) { target.HitDown(); });
  ++objIndex;
  KeepUntilRecycled(skillDetectObjList, probe);
}

void A2Skill4Obj::Recycle() {
  if (isRecycle) return;
  // Each Recycle takes its probe out of the list, so this loop needs a copy too.
  for (const Ref<SkillDetectObj>& probe : std::vector(skillDetectObjList)) {
    if (probe) probe->Recycle();
  }
  skillDetectObjList.clear();
  SkillObjBase::Recycle();
}

// ---- Skill 5.

void A2Skill5Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjArea::Relese(std::move(param));
  col = node()->GetComponent<SphereCollider>();
  const float range = Config().skillRange;
  if (col) {
    col->SetEnabled(false);
    col->radius = range;
    // The centre is one radius up and one radius ahead, so the sphere rests on the node's level
    // and begins at the node. With a range of 0.5 it spans 0 to 1 in both directions.
    col->center = Vec3(0, range, range);
  }
  speed = Speeds(0);
  skilldamageBasePercent = Damage(0);
  explodeTime = Times(0);
  startDetectTime = 1;
  isExplode = false;
  PlayOwnEffect(node());
  BattleCamera::ActiveShake(2, -0.1f, 0.1f);
}

void A2Skill5Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  if (startDetectTime > 0) {
    startDetectTime -= dt;
    if (startDetectTime <= 0) {
      if (col) col->SetEnabled(true);
      BattleCamera::StopBlurState();
    }
    // The frame that ends the wind-up returns as well, so the wave starts to roll on the next one.
    return;
  }
  if (explodeTime <= 0) return;
  const Vec3 step = node()->Forward() * (dt * speed);
  node()->SetPosition(node()->Position() + step);
  // Dragged targets are warped by the same step as the wave and keep their distance to it; those
  // that are inactive or have no agent stay behind.
  for (ObjectBase* dragged : objectList.Live()) {
    if (dragged->agent && dragged->isActive) dragged->agent->Warp(dragged->node()->Position() + step);
  }
  explodeTime -= dt;
  if (explodeTime <= 0) {
    Explode();
    BattleCamera::ActiveShake(0.5f, -0.3f, 0.3f);
  }
}

void A2Skill5Obj::TouchDetectObj(Collider& touched) {
  if (isRecycle) return;
  ObjectBase* target = Target(touched);
  if (!target) return;
  DetectSingleEnemy(*target, skilldamageBasePercent);
  // A target is dragged only if it is still active after the damage and the skill has not ended.
  if (!isRecycle && target->isActive) objectList.Add(target);
}

void A2Skill5Obj::TouchWall(Collider&) { Explode(); }

void A2Skill5Obj::Explode() {
  // Both a wall and the end of the timer lead here, and the flag keeps the burst to one.
  if (isExplode) return;
  isExplode = true;
  if (col) col->SetEnabled(false);
  DetectEnemy(0.7f, Damage(1));
  if (GamePSPool::Instance) {
    GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>("FX_A2_05_Four", 2.f, node()->Position()));
  }
  objectList.Clear();
}

void A2Skill5Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  if (col) col->SetEnabled(false);
  SkillObjBase::Recycle();
}

}  // namespace zenth
