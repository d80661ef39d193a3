/*
 * Runs the five timed skills of one fighter, from a stunning aura to a delayed blast. A release
 * loads damage, times and ranges from the skill's config and resets the timers, because the same
 * object can be released again. UpdateFrame then counts those timers down with the frame time and
 * deals the hits. A hit can end the skill from inside, so isRecycle is tested again before work
 * continues in a loop. The Recycle overrides return at once when the skill has already ended, and
 * otherwise undo what the release set up before handing over to the base.
 */
#include "game/battle/skills/objects/c1_skill_objs.h"

#include "engine/base/random.h"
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

void C1Skill1Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  col = node()->GetComponent<SphereCollider>();
  if (col) col->SetEnabled(true);
  SkillObjArea::Relese(std::move(param));
  const float radius = Config().skillRange;
  if (col) {
    col->radius = radius;
    // The centre sits one radius along local z, so the sphere starts at the node instead of
    // surrounding it: a radius of 0.5 covers z from 0 to 1.
    col->center = Vec3(0, 0, radius);
  }
  AttachToAttackerParent();
  node()->SetLocalPosition(Vec3(0, 0.23f, 0.15f));
  skilldamageBasePercent = Damage(0);
  damageTime = damageCountTime = Times(0);
  recycleTime = Config().skillRecycleTime;
  dizzyTime = Config().skillDizzyTime;
  startDamageTime = 0.5f;
  ControllerBase* caster = Caster();
  PlayOwnEffect(caster ? caster->node() : node());
  BattleCamera::ToFocusState(0.5f, false);
}

void C1Skill1Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  // The frame that uses up the wind-up also returns, so ticks begin on the frame after it.
  if (startDamageTime > 0) {
    startDamageTime -= dt;
    return;
  }
  if (!TickDue(dt)) return;
  const float dizzy = dizzyTime;
  if (!HitInside(skilldamageBasePercent, [dizzy](ObjectBase& inside) { inside.Dizzy(dizzy); })) return;
  BattleCamera::ActiveShake(damageTime, -0.1f, 0.1f);
}

void C1Skill1Obj::Recycle() {
  if (isRecycle) return;
  if (AnimatorManager* animator = Animator()) animator->Skill1Next();
  RecycleOwnEffect();
  if (col) col->SetEnabled(false);
  SkillObjBase::Recycle();
}

// ---- Skill 2.

void C1Skill2Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  skillDetectObjList.clear();
  SkillObjBase::Relese(std::move(param));
  ControllerBase* caster = Caster();
  actor_trans = caster ? caster->node() : nullptr;
  isReleseDetectObj = false;
  releseCountTime = 0;
  releseRightTime = 0.1f;
  releseLeftTime = 0.7f;
  BattleCamera::ToFocusState(0.2f, false);
}

void C1Skill2Obj::UpdateFrame() {
  if (isRecycle) return;
  if (isReleseDetectObj) {
    // Walks a copy, because a move can end in Recycle, which clears the list and would break a
    // loop over the original.
    for (const Ref<SkillDetectObj>& probe : std::vector(skillDetectObjList)) {
      if (probe) probe->MoveFrowardUpdate();
      if (isRecycle) return;
    }
  }
  const float dt = Time::deltaTime();
  // A release time of 0 means that volley has been started. The clock is not reset between the
  // two, so the right volley starts at 0.1 s and the left one at 0.7 s, 0.6 s later.
  if (releseRightTime != 0) {
    releseCountTime += dt;
    if (releseCountTime >= releseRightTime) {
      releseRightTime = 0;
      StartRoutine(ReleseRightDetectObj());
      BattleCamera::ActiveShake(0.3f, -0.2f, 0.2f);
    }
  } else if (releseLeftTime != 0) {
    releseCountTime += dt;
    if (releseCountTime >= releseLeftTime) {
      releseLeftTime = 0;
      StartRoutine(ReleseLeftDetectObj());
      BattleCamera::ActiveShake(0.3f, -0.2f, 0.2f);
    }
  }
}

Routine C1Skill2Obj::ReleseRightDetectObj() {
  // Set as soon as this is called, since this method is a plain function and only Volley is a
  // coroutine. From the next frame on, UpdateFrame moves the probes.
  isReleseDetectObj = true;
  return Volley(0.045f);
}

Routine C1Skill2Obj::ReleseLeftDetectObj() { return Volley(0); }

Routine C1Skill2Obj::Volley(float sideOffset) {
  // Three shots 0.1 s apart, held back while the game is paused. The caster and isRecycle are read
  // anew for each shot, as either may have changed during the wait.
  for (int shot = 0; shot < 3; ++shot) {
    while (GameData::Instance().IsPause()) co_await NextFrame();
    ControllerBase* caster = Caster();
    if (isRecycle || !caster || !actor_trans) co_return;
    SkillDetectObj* probe = SkillObjPool::Instance ? SkillObjPool::Instance->GetSkillDetectObj() : nullptr;
    if (!probe) co_return;
    probe->node()->SetRotation(actor_trans->Rotation());
    // The offset is in the caster's local space, so it turns with the caster. A sideOffset of
    // 0.045 puts the probe between 0.025 and 0.065 along local x.
    probe->node()->SetPosition(actor_trans->TransformPoint(Vec3(sideOffset + Random::Range(-0.02f, 0.02f), 0.3f, 0)));
    SkillDetectObj::SkillDetectParam detect = ProbeParam(*caster);
    detect.speed = Speeds(0);
    probe->Relese(detect, [](ObjectBase& target) { target.Rigidity(); });
    KeepUntilRecycled(skillDetectObjList, probe);
    co_await WaitSeconds(0.1f);
  }
}

void C1Skill2Obj::Recycle() {
  if (isRecycle) return;
  for (const Ref<SkillDetectObj>& probe : std::vector(skillDetectObjList)) {
    if (probe) probe->Recycle();
  }
  skillDetectObjList.clear();
  // Ends a volley that is still waiting between shots, so it cannot release probes for a finished
  // skill.
  StopAllRoutines();
  SkillObjBase::Recycle();
}

// ---- Skill 3.

void C1Skill3Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjArea::Relese(std::move(param));
  col = node()->GetComponent<SphereCollider>();
  if (col) {
    col->SetEnabled(false);
    col->radius = Config().skillRange;
  }
  speed = Speeds(0);
  skilldamageBasePercent = Damage(0);
  // The counter starts full, so the first tick lands on the first frame after the wind-up and not
  // one period later.
  damageEachTime = damageCount = Times(0);
  explodeTime = Times(1);
  slowDownTime = Config().skillSlowDownTime;
  startDetectTime = 0.3f;
  isExplode = false;
  PlayOwnEffect(node());
  BattleCamera::ToPullUpState(0.2f, false);
  AudioManager::Instance().PlaySound(SoundName::C1_3_Fly);
}

void C1Skill3Obj::TouchWall(Collider&) {
  if (!isRecycle) Explode();
}

void C1Skill3Obj::UpdateFrame() {
  if (isRecycle || isExplode) return;
  const float dt = Time::deltaTime();
  if (startDetectTime > 0) {
    startDetectTime -= dt;
    if (startDetectTime <= 0) {
      if (col) col->SetEnabled(true);
      BattleCamera::ActiveShake(0.3f, -0.2f, 0.2f);
    }
    return;
  }
  node()->SetPosition(node()->Position() + node()->Forward() * (speed * dt));
  damageCount += dt;
  if (damageCount >= damageEachTime) {
    damageCount = 0;
    for (ObjectBase* inside : objectList.Live()) {
      // Both the damage and the slowdown can end the skill, hence a test after each.
      DetectSingleEnemy(*inside, skilldamageBasePercent);
      if (isRecycle) return;
      inside->SlowDown(slowDownTime);
      if (isRecycle) return;
    }
  }
  // A configured flight time of zero or less skips this timer, which leaves the burst to a wall.
  if (explodeTime > 0) {
    explodeTime -= dt;
    if (explodeTime <= 0) Explode();
  }
}

void C1Skill3Obj::Explode() {
  if (isExplode) return;
  // Set before the blast, so that a second call made while its hits are handled returns at once.
  // If a hit recycles the orb, the Recycle call at the end does nothing.
  isExplode = true;
  AudioManager::Instance().StopSound(SoundName::C1_3_Fly);
  AudioManager::Instance().PlaySound(SoundName::C1_3_Bomb);
  if (col) col->SetEnabled(false);
  DetectEnemy(0.5f, Damage(1));
  objectList.Clear();
  if (GamePSPool::Instance) {
    GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>("FX_C1_03_two", 1.f, node()->Position()));
  }
  Recycle();
}

void C1Skill3Obj::Recycle() {
  if (isRecycle) return;
  RecycleOwnEffect();
  if (col) col->SetEnabled(false);
  SkillObjBase::Recycle();
}

// ---- Skill 4.

void C1Skill4Obj::PlayEffects() {
  ControllerBase* caster = Caster();
  Node* hand = caster ? ActorManager::Instance().GetPSParent(actorMarkID, "Bip001_R_Hand") : nullptr;
  // Falls back from the hand bone to the caster's node, and without a caster to this object's own
  // node.
  PlayOwnEffect(hand ? hand : caster ? caster->node() : node());
  if (GamePSPool::Instance) {
    // Kept in ps2 because RecycleEffects needs the same parameter object to end the effect.
    ps2 = std::make_shared<GamePSParam>("FX_C1_04_two", -1.f, caster ? caster->node() : node());
    GamePSPool::Instance->PlayPS(ps2);
  }
  BattleCamera::ActiveShake(1, -0.05f, 0.05f);
}

void C1Skill4Obj::RecycleEffects() {
  RecycleOwnEffect();
  RecycleEffect(ps2);
  ps2.reset();
}

// ---- Skill 5.

void C1Skill5Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  startDetectTime = 1.2f;
  dizzyTime = Config().skillDizzyTime;
  ControllerBase* caster = Caster();
  if (caster) caster->SetInvincible();
  PlayOwnEffect(caster ? caster->node() : node());
  BattleCamera::ActiveShake(1.2f, -0.1f, 0.1f);
}

void C1Skill5Obj::UpdateFrame() {
  // A countdown at or below zero also marks the blast as done, so it goes off once per release.
  if (isRecycle || startDetectTime <= 0) return;
  startDetectTime -= Time::deltaTime();
  if (startDetectTime > 0) return;
  BattleCamera::StopBlurState();
  const float dizzy = dizzyTime;
  DetectEnemy(Config().skillRange, Damage(0), [dizzy](ObjectBase& target) { target.Dizzy(dizzy); });
  // Pairs with SetInvincible in the release. Recycle does this only while the countdown is still
  // running, so one release is not undone in both places.
  if (ControllerBase* caster = Caster()) caster->ResetInvincible();
  BattleCamera::ActiveShake(0.6f, -0.3f, 0.3f);
}

void C1Skill5Obj::Recycle() {
  if (isRecycle) return;
  // Cut short before the blast: the caster must not stay untouchable until its next roll.
  if (startDetectTime > 0) {
    if (ControllerBase* caster = Caster()) caster->ResetInvincible();
  }
  RecycleOwnEffect();
  SkillObjBase::Recycle();
}

}  // namespace zenth
