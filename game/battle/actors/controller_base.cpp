/*
 * Runs a mecha in battle: `Init` creates the actor and the state machine, the update hooks drive
 * that machine and the hit-back and slow-down timers, and `CheckInput` turns queued commands into
 * state changes. Hits and control effects set flags that `IsUnControlState` combines, so a mecha
 * already under control refuses another such effect until `ControlEnd` or the end of the jump
 * clears them. `objectData` stays the base from which health and speed are worked out. Lasting
 * effects are kept as handles and must be handed back to the pool on end, death or removal.
 */
#include "game/battle/actors/controller_base.h"

#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/move_manager.h"
#include "game/battle/level/effects.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/core/audio_manager.h"
#include "game/core/layers.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"

namespace zenth {
namespace {

// The handle comes back even when there is no pool to play it, so callers can store it without a
// test. With the default time the caller keeps it and gives it back through `RecycleEffect`.
std::shared_ptr<GamePSParam> PlayKept(const char* name, Node* parent, float recycleTime = -1) {
  auto effect = std::make_shared<GamePSParam>(name, recycleTime, parent);
  if (GamePSPool::Instance) GamePSPool::Instance->PlayPS(effect);
  return effect;
}

void RecycleEffect(const std::shared_ptr<GamePSParam>& effect) {
  if (effect && GamePSPool::Instance) GamePSPool::Instance->Recycle(effect);
}

}  // namespace

bool ControllerBase::Init(int id, RoleType roleType, bool isAutoBattle) {
  ObjectBase::Init();
  playerStateDict.clear();
  charater = node()->GetComponent<CharacterMover>();
  buffController = node()->GetComponent<ActorBuffController>();
  if (buffController) buffController->Init(this);
  actorId = id;
  actorMarkID = ActorManager::Instance().CreateActor(actorId, starGrade, roleType, isAutoBattle, node());
  // On a first `Init` that fails here `fsm` is still null, and the update hooks and `ChangeState`
  // do nothing without it.
  if (actorMarkID.empty()) {
    Log::Error("the mecha {} cannot be made", actorId);
    return false;
  }
  ActorManager::Instance().InitAutoSkill(actorMarkID);
  if (Node* model = Model()) dizzyPsParent = Util::GetTransform(model, "xuanyun");
  skillCoolTimePercent = 1;
  // Health and speed are taken only after the actor has been created. `AddHp` and `SlowDownEnd` go
  // back to the same `objectData` values later.
  hp = objectData.Hp;
  moveSpeed = objectData.MoveSpeed;
  if (agent) {
    agent->speed = moveSpeed;
    agent->SetEnabled(true);
  }
  fsm = std::make_unique<PlayerFSM>(node(), roleType);
  ActorScriptableData::Instance().GetActorFollowRange(actorId, followRange);
  isActive = true;
  return true;
}

// Registers the kept states in the order given and skips types that were never added. `Init` must
// have made `fsm` first. The machine gets plain pointers, while `playerStateDict` keeps ownership,
// so an entry must not be dropped while the machine still uses it.
void ControllerBase::RegisterStates(std::initializer_list<PlayerStateType> order) {
  for (PlayerStateType type : order) {
    if (auto found = playerStateDict.find(type); found != playerStateDict.end())
      fsm->registerState(found->second.get());
  }
}

IPlayerState* ControllerBase::State(PlayerStateType type) const {
  auto found = playerStateDict.find(type);
  return found == playerStateDict.end() ? nullptr : found->second.get();
}

Node* ControllerBase::Model() const { return actor ? actor->m_GameObj.get() : nullptr; }

void ControllerBase::OnUpdate(float deltaTime) {
  // While the game is paused nothing below runs, so the hit-back and slow-down timers stand still
  // and go on with their remaining time afterwards.
  if (GameData::Instance().IsPause() || !fsm) return;
  fsm->Update(deltaTime);
  if (actor && actor->m_ActorAutoSkillMrg) actor->m_ActorAutoSkillMrg->OnUpdate(deltaTime);
  if (isHitBack) {
    if (hitBackTime > 0) {
      // The push is a speed times the frame time, so with a unit direction and speed 5 the 0.2 s
      // set by `HitBack` carry the mecha about one unit.
      if (charater) charater->Move(hitBackDir * deltaTime * hitBackSpeed);
      hitBackTime -= deltaTime;
    } else {
      isHitBack = false;
    }
  }
  if (isSlowDown) {
    slowDownTime -= deltaTime;
    if (slowDownTime <= 0) SlowDownEnd();
  }
}

void ControllerBase::OnFixedUpdate(float fixedDeltaTime) {
  if (GameData::Instance().IsPause() || !fsm) return;
  fsm->FixedUpdate(fixedDeltaTime);
}

void ControllerBase::OnLateUpdate(float deltaTime) {
  if (GameData::Instance().IsPause() || !fsm) return;
  fsm->LateUpdate(deltaTime);
  if (actor && actor->m_ActorSkillMrg) actor->m_ActorSkillMrg->FrameUpdate();
}

void ControllerBase::ChangeState(PlayerStateType stateType) {
  if (fsm) fsm->changeState(stateType);
}

void ControllerBase::AttackEnd(int attackIndex) {
  // The call goes to the stored Attack state whether or not it is the current one, and is ignored
  // by a mecha without that state.
  if (IPlayerState* state = State(PlayerStateType::Attack)) state->AttackEnd(attackIndex);
}

void ControllerBase::SkillEnd(int skillIndex) {
  if (IPlayerState* state = State(PlayerStateType::Skill)) state->SkillEnd(skillIndex);
}

void ControllerBase::DodgeBeforeEnd() {
  if (IPlayerState* state = State(PlayerStateType::Roll)) state->DodgeBeforeEnd();
}

int ControllerBase::ObjLayer() const { return LayerTool::Instance().GetActorLayer(); }

void ControllerBase::CheckInput() {
  ActorManager& actors = ActorManager::Instance();
  MonsterManager& monsters = MonsterManager::Instance();
  const bool isAuto = actors.GetAutoBattle(actorMarkID);
  const bool held = actors.GetInputMove(actorMarkID);
  // The command is only looked at here. Attack and roll are taken off the queue in their branches;
  // a skill stays queued when this method leaves, unless `QueuedSkill` drops it.
  const InputType input = actors.PeekInputType(actorMarkID);
  if (input == InputType::Null) {
    // An automatic mecha with nothing to do queues an attack for a later call, but not while a
    // boss is being shown.
    if (isAuto && !GameData::Instance().IsShowBoss()) actors.EnqueueInputType(actorMarkID, InputType::Attack);
  } else if (input == InputType::Attack) {
    // Taken off before the target tests, so an attack that finds no target is lost and does not
    // fire later by itself.
    actors.DequeueInputType(actorMarkID);
    if (!isAuto) {
      // With the move input held, a manual attack needs a monster inside `followRange`; otherwise
      // moving goes on undisturbed.
      if (held) {
        Node* near = monsters.GetCircleMonster(followRange);
        if (!near || near->tag != "Monster") return;
      }
      Node* target = monsters.GetTarget();
      if (!target || target->tag == "PointArrow") return;
    }
    ChangeState(PlayerStateType::Attack);
  } else if (IsSkillInput(input)) {
    const SkillConfigData* config = QueuedSkill(SkillSlotOf(input));
    if (!config) return;
    Node* near = monsters.GetCircleMonster(config->releaseRange);
    const bool isMonster = near && near->tag == "Monster";
    // A player who keeps moving is not pulled towards a distant target: the skill waits in the
    // queue until a monster is in range or the input is released.
    if (!isAuto && held && !isMonster) return;
    if (isMonster) {
      monsters.SetCurTarget(near);
      // The mecha turns to its target before the Skill state begins, so the cast starts facing the
      // monster.
      node()->LookAt(near->Position());
      ChangeState(PlayerStateType::Skill);
      return;
    }
    Node* target = monsters.GetTarget();
    if (!target || target->tag == "PointArrow") return;
    // There is a target but it is out of release range, so the mecha follows it with the skill
    // still queued.
    ChangeState(PlayerStateType::Follow);
  } else if (input == InputType::Roll) {
    actors.DequeueInputType(actorMarkID);
    ChangeState(PlayerStateType::Roll);
  }
}

const SkillConfigData* ControllerBase::QueuedSkill(int slot) {
  ActorManager& actors = ActorManager::Instance();
  const SkillConfigData* config = actors.GetSkillData(actorMarkID, std::to_string(actorId), slot);
  const std::vector<int>* ids = actors.GetSkillIds(actorMarkID);
  // The slot counts from 0 here, unlike the index of `GetSkillGrade`, which counts from 1. Both
  // the configuration and a declared script are required.
  const bool scripted = ids && slot >= 0 && slot < static_cast<int>(ids->size()) &&
                        SkillSystem::Instance().Declares((*ids)[static_cast<size_t>(slot)]);
  if (config && scripted) return config;
  // Such a slot can never be cast: waiting for it would block every later command.
  actors.DequeueInputType(actorMarkID);
  return nullptr;
}

void ControllerBase::MoveBy(Vec3 motion) {
  if (charater) {
    charater->Move(motion);
  } else {
    node()->SetPosition(node()->Position() + motion);
  }
}

Vec3 ControllerBase::FaceJoystick() {
  const Vec3 point = MoveManager::Instance().forwardVec;
  // Using the mecha's own height for the point keeps it upright: it turns about the vertical axis
  // without tilting.
  const Vec3 flat(point.x, node()->Position().y, point.z);
  node()->LookAt(flat);
  // The battle camera looks along the diagonal.
  node()->Rotate(Vec3(0, -45, 0));
  return node()->Forward();
}

int ControllerBase::Attack(int attackIndex) {
  // If the lookup leaves these zeros alone, the swing hits nothing, because no angle is below 0.
  float damage = 0, range = 0, angle = 0;
  ActorScriptableData::Instance().GetActorAttackData(std::to_string(actorId), attackIndex, damage, range, angle);
  return DetectEnemy(range, angle, damage * allDamageBasePercent, attackIndex);
}

int ControllerBase::DetectEnemy(float range, float angle, float damagePercent, int) {
  const int layer = actor ? actor->m_actorLayer : node()->layer;
  const auto mask = static_cast<std::uint32_t>(LayerTool::Instance().GetOppositeLayerMask(layer));
  // Clears the references of the previous swing. The array has ten slots, which limits how many
  // colliders one swing can reach.
  for (auto& slot : detectObjList) slot = {};
  const int found = Physics::Get().OverlapSphere(node()->Position(), range, detectObjList, mask);
  int count = 0;
  for (int i = 0; i < found; ++i) {
    Collider* collider = detectObjList[i].get();
    if (!collider || !collider->node()) continue;
    const Vec3 direction = collider->node()->Position() - node()->Position();
    // The angle counts to either side of the facing, so 60 covers a cone of 120. Written as a
    // negated comparison, the test also skips a NaN angle.
    if (!(Angle(direction, node()->Forward()) < angle)) continue;
    ObjectBase* target = collider->node()->GetComponent<ObjectBase>();
    if (!target) continue;
    target->BeAttack(DataManager::Instance().GetRealityProperty(objectData, target->objectData, AttackType::Physical,
                                                                damagePercent));
    if (target->IsMonsterOrBox()) target->Rigidity();
    ++count;
  }
  return count;
}

void ControllerBase::BeAttack(const RealityProperty& rp) {
  // A mecha with no health left takes no more hits, so `Dead` is not run again from here. With 30
  // health and 50 damage, health stops at 0, listeners receive 0, and only then does `Dead` run.
  if (hp <= 0) return;
  hp = std::max(hp - static_cast<float>(rp.Damage), 0.f);
  hpChangeEvent(hp);
  if (hp <= 0) Dead();
}

void ControllerBase::ShowHit() {
  AudioManager::Instance().PlaySound(SoundName::Hit);
  PlayEffect("FX_Actor_Gethit", 0.5f, node(), Vec3(0, 0.17f, 0));
  Node* model = Model();
  ModelRenderer* renderer = model ? model->GetComponentInChildren<ModelRenderer>(true) : nullptr;
  if (!renderer) return;
  for (int i = 0; i < renderer->materialCount(); ++i) {
    renderer->MaterialAt(i).SetColor("_FlashColor", Rgb(0xFFE2C0));
    renderer->MaterialAt(i).SetFloat("_HitFlash", 0.55f);
  }
  // A new hit restarts the 0.12 s. Without the cancel, the timer of the earlier hit would cut the
  // new flash short. The method is called by its name, so the string must match the one in
  // `METHODS`.
  CancelInvoke("EndHitFlash");
  Invoke("EndHitFlash", 0.12f);
}

void ControllerBase::EndHitFlash() {
  Node* model = Model();
  ModelRenderer* renderer = model ? model->GetComponentInChildren<ModelRenderer>(true) : nullptr;
  if (!renderer) return;
  for (Material* material : renderer->Materials()) material->SetFloat("_HitFlash", 0);
}

void ControllerBase::RecycleEffects() {
  // Walks over a copy, so the loop stays valid even if recycling an effect changes `effectPsList`.
  for (const auto& effect : std::vector(effectPsList)) RecycleEffect(effect);
  effectPsList.clear();
}

void ControllerBase::Dead() {
  ObjectBase::Dead();
  // Cleared before the state change, so from here on control effects are refused and `ControlEnd`
  // returns at once. `RecycleEffects` then takes over the cleanup of a running dizzy effect.
  isActive = false;
  ChangeState(PlayerStateType::Death);
  RecycleEffects();
}

bool ControllerBase::IsUnControlState() const {
  return !isActive || !isCanBeControl || isHitUp || isHitDown || isRigidity || isDizzy;
}

void ControllerBase::HitUp() {
  if (IsUnControlState()) return;
  isHitUp = true;
  // The jump ends where it began. Its completion is what clears `isHitUp`; `ControlEnd` leaves
  // that flag alone.
  Tween::LocalJump(node(), node()->LocalPosition(), 0.3f, 1, 0.4f).OnComplete([this] { isHitUp = false; });
}

void ControllerBase::HitDown() {
  // The first control effect wins: a stun that arrives during a knock-down is ignored, not queued.
  // The same guard opens `HitUp`, `Rigidity` and `Dizzy`.
  if (IsUnControlState()) return;
  isHitDown = true;
  ActorManager::Instance().HitDown(actorMarkID);
  ChangeState(PlayerStateType::Control);
}

void ControllerBase::Rigidity() {
  if (IsUnControlState()) return;
  isRigidity = true;
  ActorManager::Instance().Rigidity(actorMarkID);
  ChangeState(PlayerStateType::Control);
}

void ControllerBase::Dizzy(float dizzyTime) {
  if (IsUnControlState()) return;
  isDizzy = true;
  ActorManager::Instance().Dizzy(actorMarkID, true);
  ChangeState(PlayerStateType::Control);
  if (IPlayerState* control = State(PlayerStateType::Control)) control->SetControlTime(dizzyTime);
  if (dizzyPsParent) dizzyPsParent->SetLocalRotation(Quat(1, 0, 0, 0));
  dizzyPS = PlayKept("FX_Dizzy", dizzyPsParent ? dizzyPsParent.get() : node());
  // Listed as well as held in `dizzyPS`, so that death or removal recycles it if `ControlEnd` does
  // not come first.
  effectPsList.push_back(dizzyPS);
}

void ControllerBase::ControlEnd() {
  if (!isActive) return;
  if (isDizzy) {
    ActorManager::Instance().Dizzy(actorMarkID, false);
    RecycleEffect(dizzyPS);
    // Taken off the list too, or `RecycleEffects` would hand the same effect back a second time.
    std::erase(effectPsList, dizzyPS);
  }
  isRigidity = isHitDown = isDizzy = false;
}

void ControllerBase::HitBack(Vec3 dir, float speed) {
  hitBackDir = dir;
  hitBackSpeed = speed;
  // A second push replaces direction and speed and starts the full 0.2 s again; pushes do not add
  // up.
  hitBackTime = 0.2f;
  isHitBack = true;
}

void ControllerBase::SlowDown(float slowTime) {
  // Slowing a slowed mecha only resets the timer, even to a shorter time. The speed is not cut
  // twice and no second effect is played: a base of 4 becomes 1.4 and stays there.
  slowDownTime = slowTime;
  if (isSlowDown) return;
  isSlowDown = true;
  moveSpeed = objectData.MoveSpeed * 0.35f;
  if (agent) agent->speed = moveSpeed;
  slowDownPS = PlayKept("FX_SlowDown", node());
  effectPsList.push_back(slowDownPS);
}

void ControllerBase::SlowDownEnd() {
  isSlowDown = false;
  ActorManager::Instance().SetSpeed(actorMarkID, 1);
  moveSpeed = objectData.MoveSpeed;
  if (agent) agent->speed = moveSpeed;
  RecycleEffect(slowDownPS);
  std::erase(effectPsList, slowDownPS);
}

void ControllerBase::GamePauseEvent(bool pause) {
  // Only a change counts: a second pause must not save the frozen speeds.
  if (pause == isPaused) return;
  isPaused = pause;
  Actor* self = ActorManager::Instance().GetActor(actorMarkID);
  AnimatorManager* animator = self ? self->m_AnimatorMrg.get() : nullptr;
  if (pause) {
    pauseAnimSpeed = animator ? animator->GetSpeed() : 1;
    // The agent's current speed is saved, not the base speed, so a slowed mecha is still slowed
    // after the pause.
    pauseMoveSpeed = agent ? agent->speed : moveSpeed;
    if (agent) {
      agent->Halt();
      agent->speed = 0;
    }
    if (animator) animator->SetSpeed(0);
  } else {
    if (agent) agent->speed = pauseMoveSpeed;
    if (animator) animator->SetSpeed(pauseAnimSpeed);
  }
}

void ControllerBase::Destory() {
  if (Actor* self = ActorManager::Instance().GetActor(actorMarkID)) {
    // Nothing that still knows the mecha may outlive it: cooldowns, the chooser's pause, its effects.
    self->m_ActorSkillStateMrg->CancelAll();
    if (self->m_ActorAutoSkillMrg) self->m_ActorAutoSkillMrg->CancelTasks();
    if (self->m_ActorSkillMrg) self->m_ActorSkillMrg->RecycleAllPS();
  }
  RecycleEffects();
  // `dodgeBeforePS` is not in `effectPsList`, so it needs its own recycling.
  RecycleEffect(dodgeBeforePS);
  // Has to follow the cancelling above, which finds the actor and its managers through this id.
  ActorManager::Instance().Recycle(actorMarkID);
  ObjectBase::Reset();
  isActive = false;
  zenth::Destroy(node());
}

int ControllerBase::GetSkillGrade(int skillIndex) const {
  // Slot 1 is element 0: with grades {3, 2}, index 2 gives 2 and index 3 gives 0.
  if (skillIndex < 1 || skillIndex > static_cast<int>(skillGradeState.size())) return 0;
  return skillGradeState[static_cast<size_t>(skillIndex - 1)];
}

void ControllerBase::AddHp(float percent) {
  // The parameter is a fraction of full health: 0.2 of 500 adds 100, and 450 is capped at 500.
  hp = std::min(hp + percent * objectData.Hp, objectData.Hp);
  hpChangeEvent(hp);
}

void ControllerBase::SetInvisiable() {
  // Changes the controller's node and the model's direct children; deeper nodes keep their layers.
  // `DetectEnemy` reads the actor's stored layer when there is an actor, so hiding does not change
  // whom the mecha can hit.
  node()->layer = kHiddenLayer;
  if (Node* model = Model()) {
    for (int i = 0; i < model->ChildCount(); ++i) model->Child(i)->layer = kHiddenLayer;
  }
}

void ControllerBase::SetVisiable() {
  const int layer = ObjLayer();
  // The controller node's layer stands for the whole mecha: if it is already right, the model's
  // children are not checked.
  if (node()->layer == layer) return;
  node()->layer = layer;
  if (Node* model = Model()) {
    for (int i = 0; i < model->ChildCount(); ++i) model->Child(i)->layer = layer;
  }
}

namespace {

// Null means that nothing is played: "B1" and "B2" have no closing effect, and an unlisted or
// empty model name has neither.
const char* DodgeEffect(std::string_view model, bool before) {
  if (model == "A1" || model == "A2") return before ? "FX_dodge_Power_before" : "FX_dodge_Power_after";
  if (model == "B1" || model == "B2") return before ? "FX_dodge_agile_before" : nullptr;
  if (model == "C1" || model == "C2") return before ? "FX_dodge_energy_before" : "FX_dodge_energy_after";
  return nullptr;
}

}  // namespace

void ControllerBase::PlayDodgeBeforePS() {
  if (const char* name = DodgeEffect(actor ? actor->m_actorName : "", true)) dodgeBeforePS = PlayKept(name, node());
}

void ControllerBase::RecycleDodgeBeforePS() {
  RecycleEffect(dodgeBeforePS);
  // Forgetting the handle makes a second call harmless and keeps `Destory` from recycling the
  // effect again.
  dodgeBeforePS = nullptr;
}

void ControllerBase::PlayDodgeAfterPS() {
  // Played with a recycle time of 1 and no handle kept, unlike the opening effect, which
  // `RecycleDodgeBeforePS` has to end.
  if (const char* name = DodgeEffect(actor ? actor->m_actorName : "", false)) PlayKept(name, node(), 1);
}

}  // namespace zenth
