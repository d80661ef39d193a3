#include "game/battle/actors/player_controller.h"

#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/move_manager.h"
#include "game/battle/actors/player_states.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/platform/collect_info_event.h"

namespace zenth {

void PlayerController::Init() {
  PlayerData& profile = PlayerData::Instance();
  actorId = profile.CurrentMechaID();
  characterId = profile.CurrentCharacterId();
  objectData = *DataManager::Instance().GetTotalProperty();
  // TODO(level): the arena's mecha choice, kind bonus and hit-point multiplier, and the hero-mecha bond.
  starGrade = profile.GetMechaGrade(actorId, GradeType::StarGrade);
  skillLockStr = ActorManager::GetSkillUnlockConfig(starGrade);
  if (!Init(actorId, RoleType::Player, false)) return;
  GameData::Instance().AutoBattleChangeEvent.RemoveAll(this);
  GameData::Instance().AutoBattleChangeEvent.Add(this, &PlayerController::AutoBattleChange);
  MoveManager::Instance().Init(actorMarkID);
  // TODO(level): the aim arrow, and the spawn point of the area (SendPlayerToArea).
  if (actor) skillGradeState = profile.GetMechaSkillGradeArr(actor->m_actorName);
  SetActive(false);
}

bool PlayerController::Init(int id, RoleType roleType, bool isAutoBattle) {
  if (!ControllerBase::Init(id, roleType, isAutoBattle)) return false;
  AddState<IdlePlayerState>();
  AddState<FollowPlayerState>();
  AddState<MovePlayerState>();
  AddState<AttackPlayerState>();
  AddState<SkillPlayerState>();
  AddState<DeathPlayerState>();
  AddState<RollPlayerState>();
  AddState<ControlPlayerState>();
  AddState<IdleFreeState>();
  AddState<MoveFreeState>();
  AddState<AttackFreeState>();
  AddState<SkillFreeState>();
  AddState<DeathFreeState>();
  using T = PlayerStateType;
  RegisterStates({T::Idle, T::Follow, T::Move, T::Attack, T::Skill, T::Death, T::Roll, T::Control, T::IdleFree,
                  T::MoveFree, T::AttackFree, T::SkillFree, T::DeathFree});
  SetPlayerIdle();
  return true;
}

bool PlayerController::IsFreeState() const {
  const GameData& data = GameData::Instance();
  return data.CurOperationMode() == OperationMode::Free && !data.IsAutoBattle();
}

PlayerStateType PlayerController::IdleState() const {
  return IsFreeState() ? PlayerStateType::IdleFree : PlayerStateType::Idle;
}

void PlayerController::SetPlayerIdle() { ChangeState(IdleState()); }

void PlayerController::ClearInputType() { ActorManager::Instance().ClearInputType(actorMarkID); }

bool PlayerController::DealBeAttack(const RealityProperty& rp) {
  if (isInvincible || !isActive) return true;
  return ObjectBase::DealBeAttack(rp);
}

void PlayerController::BeAttack(const RealityProperty& rp) {
  if (DealBeAttack(rp)) return;
  // TODO(level): the damage popup above the player.
  ControllerBase::BeAttack(rp);
}

void PlayerController::OnLateUpdate(float deltaTime) {
  if (GameData::Instance().IsPause()) return;
  ControllerBase::OnLateUpdate(deltaTime);
  if (buffController) buffController->OnLateUpdate(deltaTime);
}

void PlayerController::Dead() {
  isActive = false;
  GameData::Instance().SetIsDead(true);
  CollectInfoEvent::SendEvent(CollectEventType::Dead);
  ChangeState(IsFreeState() ? PlayerStateType::DeathFree : PlayerStateType::Death);
  BattleCamera::StopShake();
  if (Ref<GameManager> manager = GameManager::Existing()) manager->ActorDead(true);
  ActorManager::Instance().StopAllSkill();
  RecycleEffects();
}

void PlayerController::DeadEnd() {
  if (Ref<GameManager> manager = GameManager::Existing()) manager->GameEnd(false);
}

void PlayerController::ControlEnd() {
  if (!isActive) return;
  ControllerBase::ControlEnd();
  SetPlayerIdle();
}

void PlayerController::AttackEnd(int attackIndex) {
  if (IPlayerState* state = State(IsFreeState() ? PlayerStateType::AttackFree : PlayerStateType::Attack)) {
    state->AttackEnd(attackIndex);
  }
}

void PlayerController::SkillEnd(int skillIndex) {
  if (IPlayerState* state = State(IsFreeState() ? PlayerStateType::SkillFree : PlayerStateType::Skill)) {
    state->SkillEnd(skillIndex);
  }
}

void PlayerController::GameEndAndStand() {
  if (!isActive) return;
  isHitUp = isHitDown = isDizzy = isRigidity = false;
  ChangeState(PlayerStateType::IdleFree);
}

void PlayerController::AutoBattleChange(bool isAutoBattle) {
  if (!isActive) return;
  ActorManager::Instance().SetAutoBattle(actorMarkID, isAutoBattle);
  if (GameData::Instance().CurOperationMode() != OperationMode::Free) return;
  if (curStateType == PlayerStateType::Skill || curStateType == PlayerStateType::Control ||
      curStateType == PlayerStateType::SkillFree) {
    return;
  }
  if (agent) agent->SetStopped(true);
  ClearInputType();
  ChangeState(isAutoBattle ? PlayerStateType::Idle : PlayerStateType::IdleFree);
}

void PlayerController::Reborn() {
  isHitUp = isHitDown = isDizzy = isRigidity = false;
  isActive = true;
  GameData::Instance().SetIsDead(false);
  hp = objectData.Hp;
  hpChangeEvent(hp);
  SetPlayerIdle();
}

void PlayerController::SetActive(bool active) {
  for (int i = 0; i < node()->ChildCount(); ++i) node()->Child(i)->SetActive(active);
}

void PlayerController::ChangeActor(int mechaId) {
  const bool changed = mechaId != actorId;
  if (changed) {
    Node* old = Model();
    ActorManager::Instance().Recycle(actorMarkID);
    if (old) zenth::Destroy(old);
    actorId = mechaId;
  }
  starGrade = 5;
  skillLockStr = ActorManager::GetSkillUnlockConfig(5);
  objectData = *DataManager::Instance().GetMaxGradeMechaTotalProperty(actorId);
  if (changed) {
    Init(actorId, RoleType::Player, false);
    // TODO(level): the mecha's effect pool and the HUD's rebinding (BattlePanel.ChangeActor).
  } else if (actor) {
    // The lock text is read only when an actor is made, so the same mecha is unlocked here.
    // TODO(screens): the HUD's UnLockAllSkill, which also marks the five buttons unlocked.
    for (int slot = 0; slot < 5; ++slot) {
      if (SkillCoolTime* record = actor->m_ActorSkillStateMrg->GetSkillCoolTime(slot)) record->lockState = true;
    }
    ActorManager::Instance().UnlockAllAutoSkill(actorMarkID);
  }
  skillGradeState.assign(5, 5);
  SetActive(false);
}

bool OtherPlayerController::Init(int id, RoleType roleType, bool isAutoBattle) {
  PlayerData& profile = PlayerData::Instance();
  starGrade = profile.GetMechaGrade(id, GradeType::StarGrade);
  if (starGrade == 0) starGrade = 5;
  skillLockStr = ActorManager::GetSkillUnlockConfig(starGrade);
  objectData = *DataManager::Instance().GetTotalProperty();
  if (!ControllerBase::Init(id, roleType, isAutoBattle)) return false;
  AddState<IdlePlayerState>();
  AddState<FollowPlayerState>();
  AddState<AttackPlayerState>();
  AddState<SkillPlayerState>();
  AddState<ControlPlayerState>();
  AddState<RollPlayerState>();
  using T = PlayerStateType;
  RegisterStates({T::Idle, T::Follow, T::Attack, T::Skill, T::Control, T::Roll});
  ChangeState(PlayerStateType::Idle);
  if (actor) skillGradeState = profile.GetMechaSkillGradeArr(actor->m_actorName);
  return true;
}

void OtherPlayerController::ControlEnd() {
  if (!isActive) return;
  ControllerBase::ControlEnd();
  ChangeState(PlayerStateType::Idle);
}

}  // namespace zenth
