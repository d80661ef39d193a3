/*
 * Runs skill objects from their spawn until they return to the pool, and gives them their shared
 * targeting, damage and contact handling. Release lists a record, and FrameUpdate counts down its
 * delay, calls Relese once and then UpdateFrame until the time runs out or something recycles it.
 * Pool and object share that record: a delayTime of zero or more means waiting, a negative one
 * started, and an empty psTrans given back. Damage can end the very object that deals it, so loops
 * check isRecycle after each hit.
 */
#include "game/battle/skills/skill_obj_pool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/player_controller.h"
#include "game/core/layers.h"
#include "game/data/data_manager.h"

namespace zenth {
namespace {

// One shared empty configuration, so that Config can return a reference even when a trigger
// carries none.
const SkillConfigData& NoConfig() {
  static const SkillConfigData none;
  return none;
}

// An index past the end reads as 0, so a short list gives no damage or no time instead of reading
// outside it.
float At(const std::vector<float>& list, size_t i) { return i < list.size() ? list[i] : 0.f; }

}  // namespace

// ---- The pool.

void SkillObjPool::Awake() { Instance = this; }

Pool* SkillObjPool::objPool() const { return Pool::Find("SkillObjPool"); }

// A missing pool or template drops the skill without an error. Otherwise the record is listed
// here, and Relese follows from a later FrameUpdate.
void SkillObjPool::Release(std::shared_ptr<SkillObjTriggerParam> param) {
  Pool* pool = objPool();
  Node* spawned = pool ? pool->Spawn(param->skillobjName) : nullptr;
  if (!spawned) return;
  // Its colliders wait for the start: a contact before it would be lost, since a waiting object ignores contacts.
  for (Collider* collider : spawned->GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
  spawned->SetActive(true);
  param->psTrans = spawned;
  spawned->SetLocalPosition(param->m_pos);
  param->skillobj = spawned->GetComponent<SkillObjBase>();
  param->recycleCountTime = 0;
  param->delayCountTime = 0;
  skillobjList.push_back(std::move(param));
}

void SkillObjPool::FrameUpdate() {
  const float dt = Time::deltaTime();
  // Going backwards, erasing the current record shifts none of those still to visit, and records
  // appended meanwhile wait for the next frame.
  for (size_t i = skillobjList.size(); i-- > 0;) {
    // One update can remove several records, for example when a kill stops all skills, so the
    // index may now lie past the end.
    if (i >= skillobjList.size()) {
      Log::Error("Index: {} Is Wrong! All : {}", i, skillobjList.size());
      continue;
    }
    // This copy keeps the record alive while its own object recycles and unlists it.
    std::shared_ptr<SkillObjTriggerParam> record = skillobjList[i];
    if (!record->psTrans) {
      // Destroyed with its scene or by hand: nothing is left to update.
      skillobjList.erase(skillobjList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (record->delayTime >= 0) {
      // The count is compared before it grows: a delay of 0.1 with frames of 0.04 counts 0.04,
      // 0.08 and 0.12, and releases on the fourth visit. A delay of 0 releases on the first.
      if (record->delayTime > record->delayCountTime) {
        record->delayCountTime += dt;
        continue;
      }
      Node* object = record->psTrans.get();
      object->SetLocalPosition(record->m_pos);
      object->SetLocalScale(record->m_scale);
      object->SetLocalEulerAngles(record->m_rotate);
      object->SetActive(true);
      // Marked as started before Relese runs, so a stop or pause raised from inside it treats the
      // object as running.
      record->delayTime = -1;
      if (record->skillobj) record->skillobj->Relese(record);
      continue;
    }
    // A negative recycle time sets no limit, and the object then runs until it ends itself or is
    // stopped.
    if (record->recycleTime >= 0) {
      record->recycleCountTime += dt;
      if (record->recycleTime <= record->recycleCountTime) {
        if (record->skillobj) record->skillobj->Recycle();
        return;
      }
    }
    if (record->skillobj) record->skillobj->UpdateFrame();
  }
}

void SkillObjPool::Unlist(SkillObjTriggerParam& record) {
  std::erase_if(skillobjList, [&](const std::shared_ptr<SkillObjTriggerParam>& r) { return r.get() == &record; });
}

void SkillObjPool::Recycle(SkillObjTriggerParam& psParam) {
  // An empty psTrans means the object was already given back, which makes a second call harmless
  // to the pool. The caller must hold its own shared_ptr to the record, since Unlist drops the
  // list's one and the record is still written afterwards.
  if (!psParam.psTrans) return;
  if (Pool* pool = objPool()) pool->Despawn(psParam.psTrans.get());
  Unlist(psParam);
  psParam.delayTime = -1;
  psParam.psTrans = {};
}

// Probes do not enter skillobjList, so FrameUpdate, Stop and GamePause do not reach them.
SkillDetectObj* SkillObjPool::GetSkillDetectObj() {
  Pool* pool = objPool();
  Node* spawned = pool ? pool->Spawn("SkillDetectObj") : nullptr;
  if (!spawned) return nullptr;
  spawned->SetActive(true);
  return spawned->GetComponent<SkillDetectObj>();
}

void SkillObjPool::RecycleSkillDetectObj(Node* t) {
  if (Pool* pool = objPool(); pool && t) pool->Despawn(t);
}

// A null mark id means every actor. With control set, a running object decides through BeControl
// how it reacts; otherwise it is recycled outright.
void SkillObjPool::Stop(const std::string* actormarkid, bool control) {
  for (size_t i = skillobjList.size(); i-- > 0;) {
    if (i >= skillobjList.size()) continue;
    std::shared_ptr<SkillObjTriggerParam> record = skillobjList[i];
    if (actormarkid && record->m_ActorMarkID != *actormarkid) continue;
    SkillObjBase* object = record->skillobj.get();
    if (record->delayTime >= 0) {
      // Not started: it never knew its caster, so the pool takes it back itself.
      if (control && object && object->SurvivesControl()) continue;
      Recycle(*record);
    } else if (object) {
      control ? object->BeControl() : object->Recycle();
    }
  }
}

void SkillObjPool::StopAll() { Stop(nullptr, false); }
void SkillObjPool::StopActorSkill(const std::string& actormarkid) { Stop(&actormarkid, false); }
void SkillObjPool::ActorBeControl(const std::string& actormarkid) { Stop(&actormarkid, true); }

void SkillObjPool::GamePause(bool isPause) {
  // Loops over a copy, so an object that changes the list while pausing does not break the
  // iteration. Waiting records are passed over because their objects have not started.
  for (const auto& record : std::vector(skillobjList)) {
    if (record->delayTime < 0 && record->skillobj) record->skillobj->GamePause(isPause);
  }
}

// ---- The base.

void SkillObjBase::Relese(std::shared_ptr<SkillObjTriggerParam> param) {
  // Overrides must call this before they use Config, Damage or Caster, which read what is stored
  // here. Clearing isRecycle opens the object to contacts again.
  skillobjTriggerparam = std::move(param);
  isRecycle = false;
  actorMarkID = skillobjTriggerparam->m_ActorMarkID;
  const int skillIndex = GetSkillIndex();
  attackerActor = ActorManager::Instance().GetActor(actorMarkID);
  isDetectEnemy =
      LayerTool::Instance().isDetectEnemyLayer(attackerActor ? attackerActor->m_actorLayer : 0, detectLayerMask);
  ControllerBase* caster = Caster();
  skillGrade = caster ? caster->GetSkillGrade(skillIndex) : 0;
  // A delta of 0.1 at grade 3 gives 0.3, which Percent later adds to the skill's base percent.
  skillGradeDamagePercent = Config().skillGradeDamageDelta * static_cast<float>(skillGrade);
  if (skillIndex == 4 || skillIndex == 5) BattleCamera::StartBlurState();
}

void SkillObjBase::Recycle() {
  BattleCamera::StopBlurState();
  if (SkillObjPool::Instance && skillobjTriggerparam) SkillObjPool::Instance->Recycle(*skillobjTriggerparam);
  // Stays true while the object lies in the pool, so contacts are ignored until the next Relese.
  isRecycle = true;
}

ControllerBase* SkillObjBase::Caster() const { return attackerActor ? attackerActor->controllerBase.get() : nullptr; }

const SkillConfigData& SkillObjBase::Config() const {
  return skillobjTriggerparam && skillobjTriggerparam->skillConfigData ? *skillobjTriggerparam->skillConfigData
                                                                       : NoConfig();
}

float SkillObjBase::Damage(size_t i) const { return At(Config().skillDamageArray, i); }
float SkillObjBase::Times(size_t i) const { return At(Config().skillTimesArray, i); }
float SkillObjBase::Speeds(size_t i) const { return At(Config().skillSpeedsArray, i); }

// The grade's share is added first and the sum is then scaled: (0.3 + 1.5) * 1.2 = 2.16. Without a
// caster the factor is 1.
float SkillObjBase::Percent(float skillDamageBasePercent) const {
  const ControllerBase* caster = Caster();
  return (skillGradeDamagePercent + skillDamageBasePercent) * (caster ? caster->allDamageBasePercent : 1.f);
}

void SkillObjBase::AttachToAttackerParent() {
  ControllerBase* caster = Caster();
  if (!caster) return;
  node()->SetParent(caster->node(), false);
  // The local pose is reset after the parenting because it is relative to the new parent. The
  // object then sits exactly on the caster and moves with it.
  node()->SetLocalPosition(Vec3(0));
  node()->SetLocalEulerAngles(Vec3(0));
  node()->SetLocalScale(Vec3(1));
}

int SkillObjBase::GetAllDetectObj(float range) {
  // Old hits are cleared so that no reference lingers past the returned count. The list is shared
  // by all queries of this object, so a DetectEnemy callback must not start another query while
  // the loop still reads it.
  for (auto& slot : detectObjList) slot = {};
  return Physics::Get().OverlapSphere(node()->Position(), range, detectObjList,
                                      static_cast<std::uint32_t>(detectLayerMask));
}

ObjectBase* SkillObjBase::Target(Collider& col) const {
  Node* owner = col.node();
  return owner ? owner->GetComponent<ObjectBase>() : nullptr;
}

void SkillObjBase::DetectSingleEnemy(ObjectBase& obj, float skillDamageBasePercent) {
  ControllerBase* caster = Caster();
  if (!caster) return;
  obj.BeAttack(DataManager::Instance().GetRealityProperty(caster->objectData, obj.objectData, AttackType::Energy,
                                                          Percent(skillDamageBasePercent)));
}

void SkillObjBase::DetectEnemy(float range, float skillDamageBasePercent, const std::function<void(ObjectBase&)>& a) {
  const int n = GetAllDetectObj(range);
  for (int i = 0; i < n && !isRecycle; ++i) {
    Collider* collider = detectObjList[i].get();
    ObjectBase* target = collider ? Target(*collider) : nullptr;
    if (!target) continue;
    DetectSingleEnemy(*target, skillDamageBasePercent);
    // A killing hit may have stopped every skill, this one too.
    if (isRecycle) break;
    if (a) a(*target);
  }
}

void SkillObjBase::DetectEnemy(float range, float angle, float skillDamageBasePercent,
                               const std::function<void(ObjectBase*, int)>& a) {
  const int n = GetAllDetectObj(range);
  // With nothing in range the callback runs once with null and -1, so it must accept a null
  // target. Objects in range but outside the angle do not cause that call.
  if (n == 0 && a) a(nullptr, -1);
  const Vec3 origin = node()->Position();
  const Vec3 forward = node()->Forward();
  for (int i = 0; i < n && !isRecycle; ++i) {
    Collider* collider = detectObjList[i].get();
    ObjectBase* target = collider ? Target(*collider) : nullptr;
    if (!target) continue;
    // The angle is measured from the forward direction to either side, so 30 covers a cone of 60.
    // A target exactly on the edge is missed.
    if (!(angle > Angle(target->node()->Position() - origin, forward))) continue;
    DetectSingleEnemy(*target, skillDamageBasePercent);
    if (isRecycle) break;
    if (a) a(target, i);
  }
}

void SkillObjBase::PlayOwnEffect(Node* parent) {
  if (!GamePSPool::Instance || !skillobjTriggerparam || skillobjTriggerparam->psName.empty()) return;
  // The time of -1 keeps the effect from ending by itself, so it is held in ps to be recycled by
  // hand.
  ps = std::make_shared<GamePSParam>(skillobjTriggerparam->psName, -1.f, parent);
  GamePSPool::Instance->PlayPS(ps);
}

void SkillObjBase::RecycleEffect(const std::shared_ptr<GamePSParam>& effect) {
  if (GamePSPool::Instance && effect) GamePSPool::Instance->Recycle(effect);
}

// Range, speed and recycle time keep their defaults here until the caller sets them.
SkillDetectObj::SkillDetectParam SkillObjBase::ProbeParam(const ControllerBase& caster) const {
  SkillDetectObj::SkillDetectParam probe;
  probe.attackerObjectData = caster.objectData;
  probe.skillDamagePercent = Damage(0) + skillGradeDamagePercent;
  probe.isDetectEnemy = isDetectEnemy;
  if (skillobjTriggerparam) probe.psName = skillobjTriggerparam->psName;
  return probe;
}

void SkillObjBase::KeepUntilRecycled(std::vector<Ref<SkillDetectObj>>& list, SkillDetectObj* probe) {
  Ref<SkillDetectObj> held = probe;
  // The callback holds the list by reference, so the list must outlive the probe's use or the
  // callback must be cleared first. It also sweeps out references that have died.
  probe->OnRecycled = [&list, held] {
    std::erase_if(list, [&](const Ref<SkillDetectObj>& p) { return !p || p.get() == held.get(); });
  };
  list.push_back(held);
}

Node* SkillObjBase::CasterTarget() const {
  // Bosses and PVP actors aim at the player. Everyone else gets a monster within the release
  // range, and both ways can return null.
  if (attackerActor && (attackerActor->m_roleType == RoleType::Boss || attackerActor->m_roleType == RoleType::PVP)) {
    return PlayerController::Instance ? PlayerController::Instance->node() : nullptr;
  }
  return MonsterManager::Instance().GetCircleMonster(Config().releaseRange);
}

AnimatorManager* SkillObjBase::Animator() const { return attackerActor ? attackerActor->m_AnimatorMrg.get() : nullptr; }

// Only the side to hit gets through: a Monster contact is dropped when isDetectEnemy is false, and
// a Player contact when it is true. Walls and floors count for both sides.
void SkillObjBase::OnTriggerEnter(Collider& other) {
  if (isRecycle || !other.node()) return;
  const std::string& tag = other.node()->tag;
  if (isDetectEnemy && tag == "Monster") {
    TouchMonster(other);
  } else if (!isDetectEnemy && tag == "Player") {
    TouchActor(other);
  } else if (tag == "Wall") {
    TouchWall(other);
  } else if (tag == "Floor") {
    TouchFloor(other);
  }
}

void SkillObjBase::OnTriggerExit(Collider& other) {
  // Exits after the recycle are ignored, which can leave old entries in an area's set until its
  // next release empties it.
  if (isRecycle || !other.node()) return;
  const std::string& tag = other.node()->tag;
  if ((isDetectEnemy && tag == "Monster") || (!isDetectEnemy && tag == "Player")) LeaveDetectObj(other);
}

void SkillObjPart::OnTriggerEnter(Collider& other) {
  // For colliders on child nodes: the search starts at the parent and hands the contact to the
  // nearest skill object above.
  if (Node* up = node()->Parent(); up && up->GetComponentInParent<SkillObjBase>()) {
    up->GetComponentInParent<SkillObjBase>()->OnTriggerEnter(other);
  }
}

void SkillObjPart::OnTriggerExit(Collider& other) {
  if (Node* up = node()->Parent(); up && up->GetComponentInParent<SkillObjBase>()) {
    up->GetComponentInParent<SkillObjBase>()->OnTriggerExit(other);
  }
}

// ---- Touching sets.

void TouchSet::Add(ObjectBase* object) {
  if (!object) return;
  // An object is held once however many contacts it makes, so one tick hits it once.
  for (const auto& held : objects) {
    if (held.get() == object) return;
  }
  objects.emplace_back(object);
}

void TouchSet::Remove(ObjectBase* object) {
  // Dead references go as well, so a null argument simply prunes the set.
  std::erase_if(objects, [&](const Ref<ObjectBase>& held) { return !held || held.get() == object; });
}

std::vector<ObjectBase*> TouchSet::Live() {
  // Objects already being destroyed are dropped too, though their references still resolve.
  std::erase_if(objects, [](const Ref<ObjectBase>& held) { return !held || held->node()->IsBeingDestroyed(); });
  std::vector<ObjectBase*> live;
  for (const auto& held : objects) live.push_back(held.get());
  return live;
}

// ---- Probes.

void SkillDetectObj::Relese(SkillDetectParam param, std::function<void(ObjectBase&)> detectAction) {
  detectParam = std::move(param);
  DetectAction = std::move(detectAction);
  if (auto* box = node()->GetComponent<BoxCollider>())
    box->size = Vec3(detectParam.detectRange, 0.5f, detectParam.detectRange);
  if (GamePSPool::Instance && !detectParam.psName.empty()) {
    ps = std::make_shared<GamePSParam>(detectParam.psName, -1.f, node());
    GamePSPool::Instance->PlayPS(ps);
  }
  // Set last, so contacts are ignored until the parameters and the action are in place.
  isRecycle = false;
}

void SkillDetectObj::MoveFrowardUpdate() {
  if (isRecycle) return;
  node()->SetPosition(node()->Position() + node()->Forward() * (detectParam.speed * Time::deltaTime()));
}

void SkillDetectObj::RecycleUpdate() {
  // A negative time means no limit, while 0 ends the probe on its first update.
  if (isRecycle || detectParam.recycleTime < 0) return;
  detectParam.recycleTime -= Time::deltaTime();
  if (detectParam.recycleTime <= 0) Recycle();
}

void SkillDetectObj::Recycle() {
  if (isRecycle) return;
  DetectAction = nullptr;
  isRecycle = true;
  // The flag is already set, so a callback that recycles again returns at once. The exchange
  // empties OnRecycled before the call, so it runs once and is not carried into the probe's next
  // use.
  if (auto told = std::exchange(OnRecycled, nullptr)) told();
  if (GamePSPool::Instance && ps) GamePSPool::Instance->Recycle(ps);
  if (SkillObjPool::Instance) SkillObjPool::Instance->RecycleSkillDetectObj(node());
}

void SkillDetectObj::OnTriggerEnter(Collider& other) {
  if (isRecycle || !other.node()) return;
  const std::string& tag = other.node()->tag;
  if (!(detectParam.isDetectEnemy ? tag == "Monster" : tag == "Player")) return;
  ObjectBase* target = other.node()->GetComponent<ObjectBase>();
  if (!target) return;
  target->BeAttack(DataManager::Instance().GetRealityProperty(detectParam.attackerObjectData, target->objectData,
                                                              AttackType::Energy, detectParam.skillDamagePercent));
  // The hit may have recycled this probe, and the action is then skipped.
  if (DetectAction && !isRecycle) DetectAction(*target);
}

}  // namespace zenth
