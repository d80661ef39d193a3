/*
 * Builds the player's mecha and a summoned double from profile data, then steers them through
 * battle by choosing states. The zero-argument Init gathers stats and grades and calls the
 * three-argument Init, which makes the actor and registers its states; trial swaps re-enter at
 * that second step with their own grades. Hits, deaths and animation ends arrive as method calls
 * and are turned into state changes. The isActive flag gates the late calls, so that a dead mecha
 * is not pulled out of its death state.
 */
#include "game/battle/actors/player_controller.h"

#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/move_manager.h"
#include "game/battle/actors/player_states.h"
#include "game/battle/actors/role_controller.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/popup_manager.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/core/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/game_config_data.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/pvp_records.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/ui/input_layers.h"

namespace zenth {
namespace {

/// The bond of the hero and the mecha at these grades adds its stats.
void AddBond(MechaTotalProperty& stats, int characterId, int characterStar, int mechaId, int mechaStar) {
  const CharacterRelateMechaData& bonds = CharacterRelateMechaData::Instance();
  const std::string key = CharacterRelateMechaData::GetId(characterId, characterStar, mechaId, mechaStar);
  // Without a bond for this exact pair and these grades the stats stay as they are.
  if (!bonds.CheckRelate(key)) return;
  stats = stats + bonds.GetPropertyBase(key);
  Log::Info("增加连协属性 ：{}", key);
}

}  // namespace

void PlayerController::Init() {
  PlayerData& profile = PlayerData::Instance();
  const bool arena = profile.GetLevelType() == LevelType::PVP;
  const PvpFightDataParam& fight = PvpRecords::Instance().pvpFightData;
  actorId = arena ? fight.selfMechaId : profile.CurrentMechaID();
  characterId = arena ? fight.selfCharacterId : profile.CurrentCharacterId();
  objectData = *DataManager::Instance().GetTotalProperty();
  if (arena) {
    // The multiplier comes before AddBond, so it does not scale the bond: 1000 HP times 3 plus a
    // bond of 200 HP gives 3200, not 3600.
    objectData.Hp *= GameConfigData::Instance().pvpHPMulti;
    if (fight.opData && fight.opData->selMecha) {
      const MechaData& mechas = MechaData::Instance();
      // The bonus depends on both mecha kinds, own kind first, and is added only when the
      // opponent's record names a mecha.
      allDamageBasePercent += MechaTypeDamageData::Instance().GetDamageAddition(
          mechas.GetMechaKindType(actorId), mechas.GetMechaKindType(fight.opData->selMecha->id));
      Log::Info("PVP 竞技场的伤害加成值 ：{}", allDamageBasePercent);
    }
  }
  starGrade = profile.GetMechaGrade(actorId, GradeType::StarGrade);
  // This must be set before the actor is made below, because the lock text is read only at that
  // moment.
  skillLockStr = ActorManager::GetSkillUnlockConfig(starGrade);
  AddBond(objectData, characterId, profile.GetCharacterGrade(characterId, GradeType::StarGrade), actorId, starGrade);
  // On failure nothing after this runs: no event subscription, no stick binding and no arrow.
  if (!Init(actorId, RoleType::Player, false)) return;
  // Removing first keeps a single subscription when set-up runs again; two would handle each
  // switch twice.
  GameData::Instance().AutoBattleChangeEvent.RemoveAll(this);
  GameData::Instance().AutoBattleChangeEvent.Add(this, &PlayerController::AutoBattleChange);
  // MoveManager keeps its own copy of the mark, so stick input goes to this actor until another
  // mark is set there.
  MoveManager::Instance().Init(actorMarkID);
  if (Templates::Exists("Game/ArrowManager")) {
    if (Node* arrow = ResourcesManager::Instance().LoadGamePrefab("ArrowManager")) {
      arrowManager = arrow->GetComponent<ArrowManager>();
      if (arrowManager) arrowManager->Init();
    }
  }
  SendPlayerToArea();
  // The skill grades are looked up by the actor's name, so this can only follow a successful Init.
  if (actor) skillGradeState = profile.GetMechaSkillGradeArr(actor->m_actorName);
  // The model stays hidden until MechaShow or MechaDissolve brings it up.
  SetActive(false);
}

// Builds the actor first, then the states, and enters idle last, because the state machine ignores
// a change to a type that is not registered. A new state needs both its AddState call and its type
// in the list below.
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
  // Free mode with auto battle on counts as not free, so the mecha then runs on the ordinary
  // states.
  return data.CurOperationMode() == OperationMode::Free && !data.IsAutoBattle();
}

PlayerStateType PlayerController::IdleState() const {
  return IsFreeState() ? PlayerStateType::IdleFree : PlayerStateType::Idle;
}

void PlayerController::SetPlayerIdle() { ChangeState(IdleState()); }

void PlayerController::ClearInputType() { ActorManager::Instance().ClearInputType(actorMarkID); }

bool PlayerController::DealBeAttack(const RealityProperty& rp) {
  // True tells BeAttack to stop: no damage tip, no hit effect and no base handling while the mecha
  // is invincible or inactive.
  if (isInvincible || !isActive) return true;
  return ObjectBase::DealBeAttack(rp);
}

void PlayerController::BeAttack(const RealityProperty& rp) {
  if (DealBeAttack(rp)) return;
  // The cast drops the fraction, so damage of 12.9 is shown as 12.
  PopupManager::Instance().ShowTip(std::to_string(static_cast<int>(rp.Damage)), node()->Position() + Vec3(0, 0.2f, 0),
                                   node(), TipColor(), PopTipType::PlayerBeAttack, false, 0.5f);
  ShowHit();
  ControllerBase::BeAttack(rp);
}

void PlayerController::OnLateUpdate(float deltaTime) {
  if (GameData::Instance().IsPause()) return;
  ControllerBase::OnLateUpdate(deltaTime);
  if (buffController) buffController->OnLateUpdate(deltaTime);
  if (arrowManager) arrowManager->OnLateUpdate(deltaTime);
}

void PlayerController::Dead() {
  // Cleared before the state changes, so that attack, skill and control ends still on their way
  // are ignored and cannot replace the death state.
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
  // A control effect that runs out after death must not put the mecha back to idle.
  if (!isActive) return;
  ControllerBase::ControlEnd();
  SetPlayerIdle();
}

void PlayerController::AttackEnd(int attackIndex) {
  // The state is picked by the mode in force when the swing ends, not by the state that began it.
  if (IPlayerState* state = State(IsFreeState() ? PlayerStateType::AttackFree : PlayerStateType::Attack)) {
    state->AttackEnd(attackIndex);
  }
}

void PlayerController::SkillEnd(int skillIndex) {
  // This lookup completes a mode switch made during a skill. If Skill was entered under auto
  // battle and free operation is on by the time it ends, SkillFree's handler runs and leads to
  // MoveFree or IdleFree.
  if (IPlayerState* state = State(IsFreeState() ? PlayerStateType::SkillFree : PlayerStateType::Skill)) {
    state->SkillEnd(skillIndex);
  }
}

void PlayerController::GameEndAndStand() {
  if (!isActive) return;
  isHitUp = isHitDown = isDizzy = isRigidity = false;
  // Free idle is used in every mode here: it reacts only to the stick and to queued commands.
  ChangeState(PlayerStateType::IdleFree);
}

void PlayerController::AutoBattleChange(bool isAutoBattle) {
  if (!isActive) return;
  // The states read this flag of the actor, so it is updated before the early returns below.
  ActorManager::Instance().SetAutoBattle(actorMarkID, isAutoBattle);
  // In the other modes IsFreeState is false with auto battle on or off, so the same states go on.
  if (GameData::Instance().CurOperationMode() != OperationMode::Free) return;
  // A running skill or control effect is not cut short; its own end picks the next state by the
  // new mode.
  if (curStateType == PlayerStateType::Skill || curStateType == PlayerStateType::Control ||
      curStateType == PlayerStateType::SkillFree) {
    return;
  }
  if (agent) agent->SetStopped(true);
  // Commands queued under the old mode would otherwise be carried out by the new state.
  ClearInputType();
  ChangeState(isAutoBattle ? PlayerStateType::Idle : PlayerStateType::IdleFree);
}

void PlayerController::Reborn() {
  isHitUp = isHitDown = isDizzy = isRigidity = false;
  isActive = true;
  GameData::Instance().SetIsDead(false);
  // Revives at full HP; the value is set before the event, so listeners are told the restored
  // amount.
  hp = objectData.Hp;
  hpChangeEvent(hp);
  SetPlayerIdle();
}

void PlayerController::SetActive(bool active) {
  // Only the children are switched, not this node, so the controller itself is not disabled with
  // its model. The isActive flag is separate and stays untouched.
  for (int i = 0; i < node()->ChildCount(); ++i) node()->Child(i)->SetActive(active);
  if (arrowManager) arrowManager->node()->SetActive(active);
}

void PlayerController::SendPlayerToArea() {
  // The agent is off while the node is placed by hand, then warped to the same point so that both
  // agree on the position.
  if (agent) agent->SetEnabled(false);
  Vec3 position{0}, angles{0};
  LevelManager::Instance().GetPlayerData(position, angles);
  node()->SetPosition(position);
  node()->SetEulerAngles(angles);
  if (CameraFollow::Instance) CameraFollow::Instance->SetCameraPos(position);
  if (agent) {
    agent->SetEnabled(true);
    agent->Warp(position);
  }
}

void PlayerController::Awake() {
  Instance = this;
  // A material already assigned is kept, and a fully transparent colour makes none.
  if (!maskMaterial && maskColor.a > 0) maskMaterial = materials::Silhouette(maskColor);
}

void PlayerController::MechaShow() {
  SetActive(true);
  if (actor && actor->m_ActorUpgradePartMrg) actor->m_ActorUpgradePartMrg->AddMaskMaterial(maskMaterial);
}

void PlayerController::MechaDissolve() {
  PlayEffect("FX_Fit_role_BD", 2, node());
  PlayEffect("FX_Fit_jijia", 3, node());
  SetActive(true);
  if (actor && actor->m_ActorUpgradePartMrg) {
    std::vector<Material*> materials = actor->m_ActorUpgradePartMrg->GetMaterialList();
    for (Material* material : materials) {
      // Set in the same call that shows the model, so the dissolve starts from 1 and the mecha
      // does not appear whole first.
      material->SetFloat("_DissolveProcess", 1);
      // The mecha forms out of the hero's light, so its edge takes that light's colour.
      material->SetColor("_DissolveEdgeColor", Rgb(0x3FD4FF));
    }
    Ref<Node> model = Model();
    // The materials belong to the model, so the tween ends with it.
    Tween::Value(model.get(), 1.f, 0.f, 0.5f, [model, materials](float value) {
      if (!model) return;
      for (Material* material : materials) material->SetFloat("_DissolveProcess", value);
    }).SetEase(Ease::Linear);
  }
  // Fit runs 0.3 s after the 0.5 s dissolve has ended. It is called by name, so it must stay in
  // the METHODS list of the REFLECT entry.
  Invoke("Fit", 0.8f);
}

void PlayerController::Fit() {
  if (actor && actor->m_ActorUpgradePartMrg) actor->m_ActorUpgradePartMrg->AddMaskMaterial(maskMaterial);
  if (CameraFollow::Instance) {
    CameraFollow::Instance->ToOutState([] {
      // The manager is looked up when the callback runs, since it may be gone by then.
      if (Ref<GameManager> manager = GameManager::Existing()) manager->GameStart();
    });
  }
  ActorManager::Instance().Fit(actorMarkID);
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::BaseUI);
}

void PlayerController::ChangeActor(int mechaId) {
  // Kept in a variable because actorId is overwritten below, while the later branch still needs
  // the answer.
  const bool changed = mechaId != actorId;
  if (changed) {
    // The model is fetched before the actor is recycled and destroyed after it.
    Node* old = Model();
    ActorManager::Instance().Recycle(actorMarkID);
    if (old) zenth::Destroy(old);
    actorId = mechaId;
  }
  // The trial runs at grade 5 whatever the profile holds; lock text and stats are ready before the
  // actor is made.
  starGrade = 5;
  skillLockStr = ActorManager::GetSkillUnlockConfig(5);
  objectData = *DataManager::Instance().GetMaxGradeMechaTotalProperty(actorId);
  AddBond(objectData, characterId, 5, actorId, 5);
  if (changed) {
    // The three-argument Init is called on purpose: the other one would read the profile again and
    // replace the trial's stats and grades.
    Init(actorId, RoleType::Player, false);
    if (GamePSPool::Instance && actor) GamePSPool::Instance->AddActorPSPool(actor->m_actorName);
    if (BattlePanel::Instance) BattlePanel::Instance->ChangeActor();
  } else if (actor) {
    // The lock text is read only when an actor is made, so the same mecha is unlocked here.
    for (int slot = 0; slot < 5; ++slot) {
      if (SkillCoolTime* record = actor->m_ActorSkillStateMrg->GetSkillCoolTime(slot)) record->lockState = true;
    }
    ActorManager::Instance().UnlockAllAutoSkill(actorMarkID);
    if (BattlePanel::Instance) BattlePanel::Instance->UnLockAllSkill();
  }
  // Five slots, each at grade 5: {5, 5, 5, 5, 5}.
  skillGradeState.assign(5, 5);
  // The model is hidden again after a swap, also when the mecha is the same, so it has to be shown
  // afterwards.
  SetActive(false);
}

bool OtherPlayerController::Init(int id, RoleType roleType, bool isAutoBattle) {
  PlayerData& profile = PlayerData::Instance();
  starGrade = profile.GetMechaGrade(id, GradeType::StarGrade);
  // A profile grade of 0 becomes 5, while 3 stays 3.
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
  // The double starts in the ordinary idle state whatever the operation mode is.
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
