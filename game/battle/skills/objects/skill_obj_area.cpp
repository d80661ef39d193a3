/*
 * Keeps the set of targets inside a skill's colliders and damages them on a beat. Contacts add and
 * remove targets, and a per-frame update asks TickDue whether a tick has come before HitInside
 * deals it. The caster box puts a wind-up before the first tick. A hit or its callback can end the
 * skill, so isRecycle is read again after both.
 */
#include "game/battle/skills/objects/skill_obj_area.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"

namespace zenth {

// ---- Areas.

void SkillObjArea::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  objectList.Clear();
  SkillObjBase::Relese(std::move(param));
}

void SkillObjArea::TouchDetectObj(Collider& col) {
  if (isRecycle) return;
  ObjectBase* target = Target(col);
  if (target && (!entersOnlyActive || target->isActive)) objectList.Add(target);
}

void SkillObjArea::LeaveDetectObj(Collider& col) { objectList.Remove(Target(col)); }

bool SkillObjArea::TickDue(float dt) {
  damageCountTime += dt;
  // The surplus is dropped: with a damageTime of 0.5 and frames of 0.2, the count reaches 0.6 on
  // the third frame, ticks and restarts from 0.
  if (!(damageCountTime > damageTime)) return false;
  damageCountTime = 0;
  return true;
}

bool SkillObjArea::HitInside(float skillDamageBasePercent, const std::function<void(ObjectBase&)>& after,
                             bool skipInactive) {
  // Live hands out a separate list, so a hit that changes objectList does not disturb this loop.
  for (ObjectBase* inside : objectList.Live()) {
    if (skipInactive && !inside->isActive) continue;
    DetectSingleEnemy(*inside, skillDamageBasePercent);
    if (isRecycle) return false;
    if (after) after(*inside);
    if (isRecycle) return false;
  }
  return true;
}

// ---- Boxes on the caster.

void SkillObjCasterBox::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  boxCollider = node()->GetComponent<BoxCollider>();
  if (boxCollider) boxCollider->SetEnabled(true);
  SkillObjArea::Relese(std::move(param));
  if (AnimatorManager* animator = Animator()) animator->ResetSkill4Next();
  // Config has the range only after the release above has stored the trigger.
  if (boxCollider) boxCollider->size.x = Config().skillRange;
  AttachToAttackerParent();
  skilldamageBasePercent = Damage(0);
  // The count starts full, so the first frame after the wind-up already ticks: 0.5 + 0.02 is past
  // 0.5.
  damageTime = damageCountTime = Times(0);
  recycleTime = Config().skillRecycleTime;
  startDamageTime = style.windUp;
  PlayEffects();
}

void SkillObjCasterBox::PlayEffects() {
  ControllerBase* caster = Caster();
  PlayOwnEffect(caster ? caster->node() : node());
}

void SkillObjCasterBox::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  if (startDamageTime > 0) {
    startDamageTime -= dt;
    if (startDamageTime <= 0) {
      BattleCamera::StopBlurState();
      if (style.focusAfterWindUp) BattleCamera::ToFocusState(0.3f, false);
    }
    return;
  }
  if (!TickDue(dt)) return;
  if (!HitInside(
          skilldamageBasePercent, [](ObjectBase& inside) { inside.Rigidity(); }, style.skipInactive))
    return;
  BattleCamera::ActiveShake(damageTime, style.shakeLow, 0.1f);
}

void SkillObjCasterBox::Recycle() {
  // Without this guard a second call would ask for the follow-up clip again.
  if (isRecycle) return;
  if (AnimatorManager* animator = Animator()) animator->Skill4Next();
  RecycleEffects();
  if (boxCollider) boxCollider->SetEnabled(false);
  SkillObjBase::Recycle();
}

}  // namespace zenth
