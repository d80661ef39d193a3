/*
 * Builds the battle's actors and routes calls to their parts by mark id. `CreateActor` loads a
 * model under a node that already holds the controller, equips it with its components and files
 * the actor and its skill ids in two maps under one key. Nearly all other methods look the actor
 * up and pass the call to one part, testing for a missing actor or part first. Skills run partly
 * in the actor's own manager and partly in the shared `SkillObjPool`, so stopping them has to
 * reach both. `Init` and `Recycle` destroy actors, which ends the life of pointers handed out
 * before.
 */
#include "game/battle/actors/actor_manager.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_input_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_obj_pool.h"
#include "game/core/resources_manager.h"
#include "game/data/property_tool.h"

namespace zenth {
namespace {

// Uses the component the model already has and adds one only if there is none, so a model does not
// end up with two.
template <class T>
T* Take(Node* node) {
  T* found = node->GetComponent<T>();
  return found ? found : node->AddComponent<T>();
}

}  // namespace

ActorManager& ActorManager::Instance() {
  static ActorManager manager;
  return manager;
}

void ActorManager::Init() {
  allActorDict.clear();
  allActorSkillIdDict.clear();
}

std::string ActorManager::CreateActor(int actorid, int starGrade, RoleType roleType, bool isAutoBattle,
                                      Node* parentTran) {
  const std::string modelName = ActorScriptableData::Instance().GetActorName(actorid);
  if (modelName.empty()) return {};
  Node* model = ResourcesManager::Instance().LoadMecha(modelName);
  if (!model) return {};
  model->SetParent(parentTran, false);
  model->SetLocalPosition(Vec3(0));
  model->SetLocalEulerAngles(Vec3(0));
  model->SetLocalScale(Vec3(1));
  // The instance id of the model is part of the key, so two actors made from the same `actorid`
  // are still told apart.
  const std::string markId = IDTool::GetActorMarkID(actorid, model->InstanceId());

  // The controller sits on the parent and not on the loaded model. It has to be there before this
  // call, because the managers below are initialised with a reference to it.
  ControllerBase* controller = parentTran->GetComponent<ControllerBase>();
  ObjectManager::Instance().AddObject(controller);

  auto actor = std::make_unique<Actor>();
  actor->m_roleType = roleType;
  actor->isCanMoveActor = false;
  actor->isAutoBattle = isAutoBattle;
  actor->controllerBase = controller;
  actor->m_actorName = modelName;
  actor->m_actorLayer = parentTran->layer;
  actor->m_GameObj = model;

  actor->m_AnimatorMrg = Take<AnimatorManager>(model);
  actor->m_AnimatorMrg->Init();
  actor->m_AnimatorEventMrg = Take<AnimatorEventMnager>(model);
  actor->m_AnimatorEventMrg->Init(controller);
  actor->m_ActorSkillMrg = Take<ActorSkillManager>(model);
  actor->m_ActorSkillMrg->actorMarkID = markId;
  actor->m_ActorSkillMrg->skillTriggerParam.m_ActorMarkID = markId;
  actor->m_ActorSkillStateMrg = std::make_unique<ActorSkillStateManager>();
  actor->m_ActorSkillStateMrg->Init(*controller);
  actor->m_ActorInputMrg = Take<ActorInputManager>(model);
  actor->m_ActorInputMrg->Init();
  actor->m_ActorAutoSkillMrg = Take<ActorAutoSkillManager>(model);
  actor->m_ActorAutoSkillMrg->Init(*controller);
  actor->m_ActorUpgradePartMrg = Take<ActorUpgradePartManager>(model);
  actor->m_ActorUpgradePartMrg->ShowStarGradePart(starGrade, roleType == RoleType::Boss, false);

  // At this point the actor is complete but not yet registered, so a lookup by `markId` still
  // finds nothing. Moving the `unique_ptr` into the map later leaves the `Actor` at the same
  // address, so the reference given here stays good until the actor is recycled or the maps are
  // cleared.
  controller->SetActor(*actor);

  std::vector<int> skillIds;
  // If the skills do not load or no id list exists, the actor is still registered, with an empty
  // list; `UseSkill` then refuses every slot.
  if (SkillSystem::Instance().LoadSkill(modelName)) {
    if (const std::vector<int>* ids = ActorScriptableData::Instance().GetActorSkillIdList(std::to_string(actorid))) {
      skillIds = *ids;
    }
  }
  allActorSkillIdDict[markId] = std::move(skillIds);
  allActorDict[markId] = std::move(actor);
  return markId;
}

void ActorManager::Recycle(const std::string& markId) {
  // The skill ids go first, so `UseSkill` refuses this actor while the rest is being taken down.
  // This happens even when no actor is found under the id.
  allActorSkillIdDict.erase(markId);
  auto found = allActorDict.find(markId);
  if (found == allActorDict.end()) return;
  // Has to run while the actor is still in the map, because it looks the actor up again by id. The
  // final `erase` destroys the `Actor` together with the skill state manager it owns.
  StopAllSkill(markId);
  ObjectManager::Instance().RemoveObject(found->second->controllerBase.get());
  allActorDict.erase(markId);
}

void ActorManager::StopAllSkill() {
  for (auto& [id, actor] : allActorDict) {
    if (actor->m_ActorSkillMrg) actor->m_ActorSkillMrg->StopAllSkill();
  }
  if (SkillObjPool::Instance) SkillObjPool::Instance->StopAll();
}

void ActorManager::GameEnd(bool) { StopAllSkill(); }

void ActorManager::Stand() {
  // The controllers are gathered first so that the map is not being walked while `GameEndAndStand`
  // runs; a call that removed an actor could otherwise break the loop. Roles other than Player and
  // Other, such as Boss, are left as they are.
  std::vector<ControllerBase*> standing;
  for (auto& [id, actor] : allActorDict) {
    if (actor->controllerBase && (actor->m_roleType == RoleType::Player || actor->m_roleType == RoleType::Other)) {
      standing.push_back(actor->controllerBase.get());
    }
  }
  for (ControllerBase* controller : standing) controller->GameEndAndStand();
}

void ActorManager::StopAllSkill(const std::string& markId) {
  if (Actor* actor = GetActor(markId); actor && actor->m_ActorSkillMrg) actor->m_ActorSkillMrg->StopAllSkill();
  // The pool is asked even when the id is not registered, as its skill objects are addressed by id
  // and not through the `Actor`.
  if (SkillObjPool::Instance) SkillObjPool::Instance->StopActorSkill(markId);
}

void ActorManager::ActorBeControlDealSkill(const std::string& markId) {
  Actor* actor = GetActor(markId);
  if (actor && actor->m_ActorSkillMrg) actor->m_ActorSkillMrg->StopAllSkill();
  // The hit's clip is the one to play: the ended skill's clip, armed or on its way, would leave it before its end.
  if (actor && actor->m_AnimatorMrg) actor->m_AnimatorMrg->ResetSkillTrigger();
  if (SkillObjPool::Instance) SkillObjPool::Instance->ActorBeControl(markId);
}

void ActorManager::UseSkill(const std::string& markId, int skillindex) {
  Actor* actor = GetActor(markId);
  const std::vector<int>* ids = GetSkillIds(markId);
  if (!actor || !ids || skillindex < 0 || skillindex >= static_cast<int>(ids->size())) return;
  // A skill without configuration or script starts nothing, not even its cooldown.
  if (!GetSkillData(markId, std::to_string(actor->controllerBase ? actor->controllerBase->actorId : 0), skillindex)) {
    return;
  }
  // The skill manager takes the skill id, while the state manager takes the slot: with ids {101,
  // 102, 103}, slot 1 starts skill 102 and slot 3 has already been refused. The manager's answer
  // comes first, so a refused skill reaches neither the state manager nor the auto skills.
  if (!actor->m_ActorSkillMrg || !actor->m_ActorSkillMrg->UseSkill((*ids)[skillindex])) return;
  actor->m_ActorSkillStateMrg->UseSkill(skillindex);
  if (actor->m_ActorAutoSkillMrg) actor->m_ActorAutoSkillMrg->UseSkill();
}

void ActorManager::UseDodge(const std::string& markId) {
  Actor* actor = GetActor(markId);
  if (!actor) return;
  // The state manager is used without a test because `CreateActor` makes one for each actor and
  // the `Actor` owns it. The parts held by `Ref` are tested before use.
  actor->m_ActorSkillStateMrg->UseDodge();
  if (actor->m_ActorAutoSkillMrg) actor->m_ActorAutoSkillMrg->UseDodge();
}

const SkillConfigData* ActorManager::GetSkillData(const std::string& markId, std::string_view actorid, int skillindex) {
  const std::vector<int>* ids = GetSkillIds(markId);
  if (!ids || skillindex < 0 || skillindex >= static_cast<int>(ids->size())) return nullptr;
  // `actorid` selects the configuration and `markId` the id list. The two are not compared here,
  // so the caller must pass a pair that belongs together.
  return ActorScriptableData::Instance().GetActorSkillConfigData(actorid, (*ids)[skillindex]);
}

// The slot is passed on unchecked. Do not keep the result past `Recycle`, which destroys the state
// manager that handed it out.
SkillCoolTime* ActorManager::GetSkillCoolTime(const std::string& markId, int skillIndex) {
  Actor* actor = GetActor(markId);
  return actor ? actor->m_ActorSkillStateMrg->GetSkillCoolTime(skillIndex) : nullptr;
}

SkillCoolTime* ActorManager::GetDodgeCoolTime(const std::string& markId) {
  Actor* actor = GetActor(markId);
  return actor ? actor->m_ActorSkillStateMrg->GetDodgeCoolTime() : nullptr;
}

void ActorManager::InitAutoSkill(const std::string& markId) {
  if (Actor* actor = GetActor(markId); actor && actor->m_ActorAutoSkillMrg) actor->m_ActorAutoSkillMrg->Init();
}

void ActorManager::UnlockAllAutoSkill(const std::string& markId) {
  if (Actor* actor = GetActor(markId); actor && actor->m_ActorAutoSkillMrg) {
    actor->m_ActorAutoSkillMrg->UnlockAllSkill();
  }
}

// Five marks joined by "|", with more of them set as the grade rises: three for grade 2, four for
// grade 3, all five for grades 4 and 5. Any other grade, be it 1 or 6, gets the first two.
std::string ActorManager::GetSkillUnlockConfig(int starGrade) {
  switch (starGrade) {
    case 2:
      return "1|1|1|0|0";
    case 3:
      return "1|1|1|1|0";
    case 4:
    case 5:
      return "1|1|1|1|1";
    default:
      return "1|1|0|0|0";
  }
}

Node* ActorManager::GetPSParent(const std::string& markId, std::string_view name) {
  Actor* actor = GetActor(markId);
  return actor && actor->m_ActorSkillMrg ? actor->m_ActorSkillMrg->GetPSParent(name) : nullptr;
}

// For an id that is not registered the parameter is simply released when the call returns.
void ActorManager::AddPS(const std::string& markId, std::shared_ptr<GamePSParam> ps) {
  if (Actor* actor = GetActor(markId); actor && actor->m_ActorSkillMrg) actor->m_ActorSkillMrg->AddPS(std::move(ps));
}

void ActorManager::RecyclePS(const std::string& markId, std::string_view psname) {
  if (Actor* actor = GetActor(markId); actor && actor->m_ActorSkillMrg) actor->m_ActorSkillMrg->RecyclePS(psname);
}

void ActorManager::EnqueueInputType(const std::string& markId, InputType input) {
  Actor* actor = GetActor(markId);
  if (!actor) return;
  // Cleared for each command that comes in here, so code that wants the flag set has to set it
  // after this call.
  if (actor->m_ActorAutoSkillMrg) actor->m_ActorAutoSkillMrg->isEnqueueInput = false;
  if (actor->m_ActorInputMrg) actor->m_ActorInputMrg->EnqueueInputType(input);
}

void ActorManager::ClearInputType(const std::string& markId) {
  Actor* actor = GetActor(markId);
  if (!actor) return;
  if (actor->m_ActorInputMrg) actor->m_ActorInputMrg->Clear();
  if (actor->m_ActorAutoSkillMrg) actor->m_ActorAutoSkillMrg->isEnqueueInput = false;
}

InputType ActorManager::PeekInputType(const std::string& markId) {
  Actor* actor = GetActor(markId);
  return actor && actor->m_ActorInputMrg ? actor->m_ActorInputMrg->PeekInputType() : InputType::Null;
}

// Takes the command out of the slot, so a second call gives `Null` until a new one is queued;
// `PeekInputType` leaves it in place.
InputType ActorManager::DequeueInputType(const std::string& markId) {
  Actor* actor = GetActor(markId);
  return actor && actor->m_ActorInputMrg ? actor->m_ActorInputMrg->DequeueInputType() : InputType::Null;
}

bool ActorManager::GetInputMove(const std::string& markId) {
  // This is the battle-wide setting, not the actor's own `isAutoBattle`. The stored flag is hidden
  // and not cleared, so it counts again as soon as the setting is off.
  if (GameData::Instance().IsAutoBattle()) return false;
  Actor* actor = GetActor(markId);
  return actor && actor->m_ActorInputMrg && actor->m_ActorInputMrg->IsMove;
}

void ActorManager::SetInputMove(const std::string& markId, bool isMove) {
  if (Actor* actor = GetActor(markId); actor && actor->m_ActorInputMrg) actor->m_ActorInputMrg->IsMove = isMove;
}

// Expands to a whole `if` statement, which is why the uses below have no semicolon. It reads a
// variable called `markId` from the function around it, so a method using it must name its
// parameter so. Arguments after the operation are handed to the animator method.
#define ZENTH_ANIMATE(Operation, ...)                                   \
  if (Actor* actor = GetActor(markId); actor && actor->m_AnimatorMrg) { \
    actor->m_AnimatorMrg->Operation(__VA_ARGS__);                       \
  }

void ActorManager::Idle(const std::string& markId) { ZENTH_ANIMATE(Idle) }
void ActorManager::Move(const std::string& markId) { ZENTH_ANIMATE(Move) }
void ActorManager::DodgeBefore(const std::string& markId) { ZENTH_ANIMATE(DodgeBefore) }
void ActorManager::DodgeAfter(const std::string& markId) { ZENTH_ANIMATE(DodgeAfter) }
void ActorManager::Dead(const std::string& markId) { ZENTH_ANIMATE(Dead) }
void ActorManager::HitDown(const std::string& markId) { ZENTH_ANIMATE(HitDown) }
void ActorManager::Dizzy(const std::string& markId, bool isDizzy) { ZENTH_ANIMATE(Dizzy, isDizzy) }
void ActorManager::Rigidity(const std::string& markId) { ZENTH_ANIMATE(Rigidity) }
void ActorManager::Fit(const std::string& markId) { ZENTH_ANIMATE(Fit) }
void ActorManager::SetAttackState(const std::string& markId, bool state) { ZENTH_ANIMATE(SetAttackState, state) }
void ActorManager::SetSpeed(const std::string& markId, float speed) { ZENTH_ANIMATE(SetSpeed, speed) }
void ActorManager::InvokeAnimation(const std::string& markId, std::string_view method) {
  ZENTH_ANIMATE(InvokeMethod, method)
}

#undef ZENTH_ANIMATE

void ActorManager::Attack(const std::string& markId, int attackIndex, float attackSpeed) {
  Actor* actor = GetActor(markId);
  if (!actor) return;
  static constexpr const char* kEffects[] = {"FX_{}_attackone", "FX_{}_attacktwo", "FX_{}_attackthree"};
  // Anything outside 0 to 2 plays neither clip nor effect; the check also guards the index into
  // `kEffects`. For index 1 and an actor named "abc" the effect is "FX_abc_attacktwo".
  if (attackIndex < 0 || attackIndex > 2) return;
  if (actor->m_AnimatorMrg) {
    if (attackIndex == 0) actor->m_AnimatorMrg->AttackOne();
    if (attackIndex == 1) actor->m_AnimatorMrg->AttackTwo();
    if (attackIndex == 2) actor->m_AnimatorMrg->AttackThree();
  }
  if (GamePSPool::Instance) {
    // The format string is picked at run time, so it needs `fmt::runtime` to get past the
    // compile-time check. `attackSpeed` goes to the effect alone; the animator gets its speed
    // through `SetSpeed`.
    GamePSPool::Instance->PlayPS(
        std::make_shared<GamePSParam>(fmt::format(fmt::runtime(kEffects[attackIndex]), actor->m_actorName), 0.5f,
                                      actor->m_GameObj.get(), attackSpeed));
  }
}

// Uses `find` and not `[]`, which would add an empty entry for an unknown id. The pointer is
// borrowed: the map owns the actor.
Actor* ActorManager::GetActor(const std::string& markId) {
  auto found = allActorDict.find(markId);
  return found == allActorDict.end() ? nullptr : found->second.get();
}

Node* ActorManager::GetActorTransform(const std::string& markId) {
  Actor* actor = GetActor(markId);
  return actor ? actor->m_GameObj.get() : nullptr;
}

RoleType ActorManager::GetRoleType(const std::string& markId) {
  Actor* actor = GetActor(markId);
  // An unknown id also answers `Player`, so a caller that must tell the two apart has to ask
  // `GetActor` first.
  return actor ? actor->m_roleType : RoleType::Player;
}

bool ActorManager::GetAutoBattle(const std::string& markId) {
  Actor* actor = GetActor(markId);
  return actor && actor->isAutoBattle;
}

void ActorManager::SetAutoBattle(const std::string& markId, bool value) {
  if (Actor* actor = GetActor(markId)) actor->isAutoBattle = value;
}

bool ActorManager::GetIsCanMoveActor(const std::string& markId) {
  Actor* actor = GetActor(markId);
  return actor && actor->isCanMoveActor;
}

int ActorManager::GetActorLayer(const std::string& markId) {
  Actor* actor = GetActor(markId);
  // The layer is the one the parent had when the actor was created; a later change of the node's
  // layer does not show here.
  return actor ? actor->m_actorLayer : 0;
}

// Null means an unknown id, while an empty list means a registered actor without skills. The
// pointer leads into the map, so it is good only until the entry is recycled or the maps are
// cleared.
const std::vector<int>* ActorManager::GetSkillIds(const std::string& markId) const {
  auto found = allActorSkillIdDict.find(markId);
  return found == allActorSkillIdDict.end() ? nullptr : &found->second;
}

}  // namespace zenth
