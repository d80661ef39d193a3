/*
 * Runs a strike from behind the target, a fan of bolts out of hiding, a long combo, a four-hit
 * sequence and a summoned double. The first four are small state machines in UpdateFrame: a time
 * of zero marks a step as done or not yet armed, or a flag marks the switch. Skills that hide the
 * caster must show it again both at their normal step and in Recycle, because a cast can be cut
 * short in between. The double is different, with no update of its own here: Relese creates its
 * body and Recycle removes it.
 */
#include "game/battle/skills/objects/b2_skill_objs.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/player_controller.h"
#include "game/core/resources_manager.h"
#include "game/data/property_tool.h"

namespace zenth {
namespace {

// Looks at the point from the body's own height, so a target standing higher or lower does not
// tilt the body.
void FaceFlat(Node* body, Vec3 at) { body->LookAt(Vec3(at.x, body->Position().y, at.z)); }

}  // namespace

// ---- Skill 1.

void B2Skill1Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  ControllerBase* caster = Caster();
  if (Node* target = CasterTarget(); target && caster) {
    // Minus the target's forward is behind its back. For a target at z 2 facing along z, the spot
    // is z 1.8, and a caster at the origin is moved by 1.8.
    const Vec3 behind = target->Position() - target->Forward() * 0.2f;
    caster->MoveBy(behind - caster->node()->Position());
    // Comes after the move, since the direction to the target depends on where the caster now
    // stands.
    FaceFlat(caster->node(), target->Position());
  }
  AttachToAttackerParent();
  BattleCamera::SetFollowSpeed(20);
  BattleCamera::ToFocusState(0.1f, false);
  attackOneTime = 0.1f;
  attackTwoTime = 0.3f;
  attackTimeCount = 0;
}

void B2Skill1Obj::UpdateFrame() {
  if (isRecycle) return;
  attackTimeCount += Time::deltaTime();
  // Both times count from the cast, and one strike at most is made per frame: after a single 0.4 s
  // frame the first strike lands, and the second waits for the next update.
  if (attackOneTime != 0 && attackTimeCount >= attackOneTime) {
    AttackOne();
  } else if (attackTwoTime != 0 && attackTimeCount >= attackTwoTime) {
    AttackTwo();
  }
}

void B2Skill1Obj::AttackOne() {
  // Zero marks the strike as done, so UpdateFrame passes on to the second one.
  attackOneTime = 0;
  DetectEnemy(Config().skillRange, Config().skillAngle, Damage(0), {});
}

void B2Skill1Obj::AttackTwo() {
  attackTwoTime = 0;
  DetectEnemy(Config().skillRange, Config().skillAngle, Damage(1), {});
  Recycle();
}

// ---- Skill 2.

void B2Skill2Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  skillDetectObjList.clear();
  SkillObjBase::Relese(std::move(param));
  invisiableCountTime = 0;
  invisiableTime = Times(0);
  isReleseDetectObj = false;
  if (ControllerBase* caster = Caster()) caster->SetInvisiable();
  BattleCamera::ToFocusState(invisiableTime, false);
}

void B2Skill2Obj::UpdateFrame() {
  if (isRecycle) return;
  // Once the bolts are out, the hiding timer no longer runs and the update does nothing but move
  // them.
  if (isReleseDetectObj) {
    for (const Ref<SkillDetectObj>& probe : skillDetectObjList) {
      if (probe) probe->MoveFrowardUpdate();
    }
    return;
  }
  invisiableCountTime += Time::deltaTime();
  if (invisiableCountTime >= invisiableTime) ReleseDetectObj();
}

void B2Skill2Obj::ReleseDetectObj() {
  // Set before the early returns, so a release that finds no caster or no probe is not tried again
  // on the next frame.
  isReleseDetectObj = true;
  ControllerBase* caster = Caster();
  if (!caster) return;
  caster->SetVisiable();
  // Five bolts, 15 degrees apart, spread over 60 degrees around the caster's heading.
  for (float offset : {-30.f, -15.f, 0.f, 15.f, 30.f}) {
    SkillDetectObj* probe = SkillObjPool::Instance ? SkillObjPool::Instance->GetSkillDetectObj() : nullptr;
    // When the pool gives nothing, the bolts launched so far fly on and the fan is just smaller.
    if (!probe) return;
    Node* bolt = probe->node();
    bolt->SetPosition(caster->node()->Position() + Vec3(0, 0.1f, 0));
    bolt->SetRotation(caster->node()->Rotation());
    bolt->SetEulerAngles(bolt->EulerAngles() + Vec3(0, offset, 0));
    // Shifts each bolt along its own heading, so this must follow the turn; it makes the front of
    // the fan uneven.
    bolt->SetPosition(bolt->Position() + bolt->Forward() * Random::Range(-0.1f, 0.1f));
    SkillDetectObj::SkillDetectParam detect = ProbeParam(*caster);
    detect.speed = Speeds(0);
    probe->Relese(detect, nullptr);
    skillDetectObjList.emplace_back(probe);
  }
}

void B2Skill2Obj::Recycle() {
  if (isRecycle) return;
  for (const Ref<SkillDetectObj>& probe : std::vector(skillDetectObjList)) {
    if (probe) probe->Recycle();
  }
  skillDetectObjList.clear();
  // Covers a skill ended while the caster is still hidden; it is done before the base Recycle,
  // while the skill still has its caster.
  if (ControllerBase* caster = Caster()) caster->SetVisiable();
  SkillObjBase::Recycle();
}

// ---- Skill 3.

void B2Skill3Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  // The collider is switched off before the base starts the skill, because touches belong only to
  // the final run.
  col = node()->GetComponent<Collider>();
  if (col) col->SetEnabled(false);
  SkillObjBase::Relese(std::move(param));
  DetectEnemy(Config().skillRange, Config().skillAngle, Damage(0), {});
  countTime = 0;
  // Starts above the 0.15 s strike interval, so the first hidden strike comes on the first frame
  // after the caster disappears.
  invisiableAttackCountTime = 0.2f;
  startInvisiableTime = 0.1f;
  invisiableUseTime = flyTime = attacktwoTime = 0;
  invisiableAttackCount = 0;
  flySpeed = 1;
  attackRunSpeed = 10;
  isNextAnim = false;
  strikeEffect = nullptr;
  BattleCamera::ToFocusState(0.2f, false);
}

void B2Skill3Obj::Strike() {
  const bool first = invisiableAttackCount == 0;
  DetectEnemy(Config().skillRange, Config().skillAngle, Damage(0), [this, first](ObjectBase* target, int index) {
    // The first strike marks only the first one found, or the spot when nobody is there.
    if (first && index > 0) return;
    if (target) target->Rigidity();
    if (first && GamePSPool::Instance && skillobjTriggerparam && !skillobjTriggerparam->psName.empty()) {
      // The handle is kept in a member so that Recycle can take the effect back when the skill
      // ends early.
      strikeEffect = std::make_shared<GamePSParam>(skillobjTriggerparam->psName, 1.f, target ? target->node() : node());
      GamePSPool::Instance->PlayPS(strikeEffect);
    }
  });
  // From here the next strike is 0.15 s away, which fits about five strikes into the 0.7 s of
  // hiding at a high frame rate.
  invisiableAttackCountTime = 0;
  ++invisiableAttackCount;
  BattleCamera::ActiveShake(0.1f, -0.2f, 0.2f);
}

void B2Skill3Obj::UpdateFrame() {
  if (isRecycle) return;
  const float dt = Time::deltaTime();
  countTime += dt;
  ControllerBase* caster = Caster();
  if (invisiableUseTime != 0) {
    invisiableAttackCountTime += dt;
    if (invisiableAttackCountTime >= 0.15f) Strike();
    // A strike can end the skill, and the steps below would then move or hide a caster that is no
    // longer this skill's concern.
    if (isRecycle) return;
  }
  // The caster drifts back at speed 1 for 0.6 s and then runs forward at 10 for 0.1 s, so it ends
  // roughly 0.4 ahead of where the drift began.
  if (caster && flyTime != 0) caster->MoveBy(-caster->node()->Forward() * dt * flySpeed);
  if (caster && attacktwoTime != 0) caster->MoveBy(caster->node()->Forward() * dt * attackRunSpeed);
  // Only one of the four times is non-zero at any moment. Each step clears its own, arms the next
  // and restarts countTime: 0.1 s until hiding, 0.7 s hidden, 0.6 s back and 0.1 s forward, 1.5 s
  // in total plus frame overshoot.
  if (startInvisiableTime != 0 && countTime >= startInvisiableTime) {
    countTime = startInvisiableTime = 0;
    if (caster) caster->SetInvisiable();
    invisiableAttackCount = 0;
    invisiableUseTime = 0.7f;
  } else if (invisiableUseTime != 0 && countTime >= invisiableUseTime) {
    countTime = invisiableUseTime = 0;
    if (caster) caster->SetVisiable();
    isNextAnim = true;
    if (attackerActor && attackerActor->m_AnimatorMrg) attackerActor->m_AnimatorMrg->Skill3Next();
    flyTime = 0.6f;
    BattleCamera::ToPullUpState(0.3f, false);
  } else if (flyTime != 0 && countTime >= flyTime) {
    countTime = flyTime = 0;
    attacktwoTime = 0.1f;
    if (caster) {
      // The touch area is brought to the caster before its collider is enabled; otherwise it would
      // open at the object's former place.
      node()->SetPosition(caster->node()->Position());
      node()->SetRotation(caster->node()->Rotation());
    }
    if (col) col->SetEnabled(true);
    BattleCamera::SetFollowSpeed(20);
    BattleCamera::ActiveShake(0.3f, -0.3f, 0.3f);
  } else if (attacktwoTime != 0 && countTime >= attacktwoTime) {
    attacktwoTime = countTime = 0;
    Recycle();
  }
}

void B2Skill3Obj::TouchDetectObj(Collider& touched) {
  if (isRecycle) return;
  ObjectBase* target = Target(touched);
  if (!target) return;
  DetectSingleEnemy(*target, Damage(1));
  // The damage may have ended the skill, and then the stagger is left out.
  if (!isRecycle) target->Rigidity();
}

void B2Skill3Obj::Recycle() {
  if (isRecycle) return;
  if (ControllerBase* caster = Caster()) caster->SetVisiable();
  // Sends the animator on only if the end of hiding has not done so already.
  if (!isNextAnim && attackerActor && attackerActor->m_AnimatorMrg) attackerActor->m_AnimatorMrg->Skill3Next();
  RecycleEffect(strikeEffect);
  if (col) col->SetEnabled(false);
  SkillObjBase::Recycle();
}

// ---- Skill 4.

void B2Skill4Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  countTime = 0;
  attackoneTime = 0.3f;
  // Zero means not armed: each hit arms the next one, so they follow in order even when a frame is
  // long.
  attacktwoTime = attackthreeTime = attackfortTime = 0;
  if (GamePSPool::Instance && !skillobjTriggerparam->psName.empty()) {
    GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>(skillobjTriggerparam->psName, 6.f, nullptr, 0,
                                                               node()->Position(), Vec3(1), node()->EulerAngles()));
  }
}

void B2Skill4Obj::UpdateFrame() {
  if (isRecycle) return;
  countTime += Time::deltaTime();
  if (attackoneTime != 0 && countTime >= attackoneTime) {
    // The count restarts at every hit, so the waits add up: the hits land at about 0.3, 0.6, 1.1
    // and 1.6 s after the cast.
    countTime = attackoneTime = 0;
    attacktwoTime = 0.3f;
    Attack(Damage(0));
    BattleCamera::StopBlurState();
  } else if (attacktwoTime != 0 && countTime >= attacktwoTime) {
    countTime = attacktwoTime = 0;
    attackthreeTime = 0.5f;
    Attack(Damage(1));
  } else if (attackthreeTime != 0 && countTime >= attackthreeTime) {
    countTime = attackthreeTime = 0;
    attackfortTime = 0.5f;
    Attack(Damage(2));
    BattleCamera::ActiveShake(0.4f, -0.3f, 0.3f);
  } else if (attackfortTime != 0 && countTime >= attackfortTime) {
    countTime = attackfortTime = 0;
    Attack(Damage(3));
    // The fourth hit is the last, and no further time is armed.
    Recycle();
  }
}

void B2Skill4Obj::Attack(float damage) {
  DetectEnemy(Config().skillRange, damage, [](ObjectBase& target) { target.Rigidity(); });
}

// ---- Skill 5.

void B2Skill5Obj::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  SkillObjBase::Relese(std::move(param));
  // Both references are cleared first, so that a cast that creates no double does not leave an
  // earlier one to be removed in Recycle.
  otherBody = {};
  controller = {};
  ControllerBase* caster = Caster();
  // The template is looked up before loading; with no caster or no template, body stays null and
  // the cast only affects the camera.
  Node* body = caster && Templates::Exists("Game/OtherPlayer")
                   ? ResourcesManager::Instance().LoadGamePrefab("OtherPlayer")
                   : nullptr;
  if (body) {
    otherBody = body;
    body->SetPosition(caster->node()->Position() + caster->node()->Right() * 0.3f);
    body->SetRotation(caster->node()->Rotation());
    controller = body->GetComponent<ControllerBase>();
    // Text that does not start with a number makes atoi return 0, which is then passed to Init as
    // the id.
    const int actorId = std::atoi(IDTool::GetActorID(actorMarkID).c_str());
    if (controller && controller->Init(actorId, RoleType::Other, true)) {
      // The grade bonus is added to the base, not multiplied: 50 and 10 give 60.
      controller->allDamageBasePercent = Damage(0) + skillGradeDamagePercent;
    } else {
      // A double that fails to initialise is destroyed at once, and clearing the references keeps
      // Recycle from calling Destory on it.
      zenth::Destroy(body);
      otherBody = {};
      controller = {};
    }
  }
  BattleCamera::StopBlurState();
  BattleCamera::ActiveShake(0.2f, -0.3f, 0.3f);
}

void B2Skill5Obj::Recycle() {
  if (isRecycle) return;
  // The double is removed through its controller, so this must come before the reference is
  // cleared.
  if (controller) controller->Destory();
  otherBody = {};
  controller = {};
  SkillObjBase::Recycle();
}

}  // namespace zenth
