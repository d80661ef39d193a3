/*
 * Runs the enemy mecha from set-up through intro and fight to death. `Init` builds the state
 * machine and subscribes to the player's state changes, which may queue a roll that the states
 * later take from the input queue. `GameStartEvent` starts the intro, and its end in
 * `BossStateEnd` clears the flag that holds the enemy in Idle. Death first slows time and reports
 * the fallen actor; the battle is declared won only in `DeadEnd`. `BossController` adds the table
 * data, a larger model and the coin reward.
 */
#include "game/battle/level/enemy/enemy_controller.h"

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/enemy/enemy_states.h"
#include "game/battle/level/enemy_rules.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/popup_manager.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/core/audio_manager.h"
#include "game/core/convert_tool.h"
#include "game/core/layers.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/online/pvp_records.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/ui/input_layers.h"

namespace zenth {

bool EnemyControllerBase::Init(int id, RoleType roleType, bool isAutoBattle) {
  if (!ControllerBase::Init(id, roleType, isAutoBattle)) return false;
  AddState<IdleEnemyState>();
  AddState<FollowEnemyState>();
  AddState<AttackEnemyState>();
  AddState<SkillEnemyState>();
  AddState<ControlEnemyState>();
  AddState<DeathEnemyState>();
  AddState<RollEnemyState>();
  using T = PlayerStateType;
  // The states are added and registered before the first `ChangeState`, which needs Idle to be
  // there.
  RegisterStates({T::Idle, T::Follow, T::Attack, T::Skill, T::Control, T::Death, T::Roll});
  ChangeState(T::Idle);
  PlayerData& player = PlayerData::Instance();
  const LevelType levelType = player.GetLevelType();
  // Only these two level types set a dodge rate and wait for the loading panel to hide; elsewhere
  // `dodgeRate` keeps the value it had.
  if (levelType == LevelType::Challenge || levelType == LevelType::PVP) {
    const float bossDodge = LevelBossData::Instance().GetDodge(std::to_string(player.FullLevelId()));
    const auto& op = PvpRecords::Instance().pvpFightData.opData;
    const int opponentFight = levelType == LevelType::PVP && op ? static_cast<int>(op->fight) : 0;
    dodgeRate = EnemyDodgeRate(levelType, bossDodge, opponentFight);
    if (Ref<GameManager> manager = GameManager::Existing()) {
      manager->LoadingPanelHideEvent.Add(this, &EnemyControllerBase::GameStartEvent);
    }
  }
  GameData::Instance().PlayerStateChangeEvent.Add(this, &EnemyControllerBase::PlayerStateChange);
  return true;
}

int EnemyControllerBase::ObjLayer() const { return LayerTool::Instance().GetEnemyLayer(); }

void EnemyControllerBase::Reset() {
  GameData::Instance().PlayerStateChangeEvent.RemoveAll(this);
  ControllerBase::Reset();
}

void EnemyControllerBase::PlayerStateChange(PlayerStateType stateType, RoleType roleType) {
  // The event also carries the state changes of enemy roles, which must not make this enemy dodge.
  if (roleType == RoleType::Boss || roleType == RoleType::PVP) return;
  const int draw = Random::Range(0, 100);
  if (EnemyRolls(stateType, roleType, draw, dodgeRate)) {
    ActorManager& actors = ActorManager::Instance();
    // Clearing the queue first puts the roll at its front, so Follow or the next attack step finds
    // it at once, at the cost of any skill that was waiting.
    actors.ClearInputType(actorMarkID);
    actors.EnqueueInputType(actorMarkID, InputType::Roll);
  }
}

// True means the hit needs no further handling: `BeAttack` then shows no damage, adds no combo and
// stops. The roll state relies on this for its invincibility.
bool EnemyControllerBase::DealBeAttack(const RealityProperty& rp) {
  if (isInvincible || !isActive) return true;
  return ObjectBase::DealBeAttack(rp);
}

void EnemyControllerBase::BeAttack(const RealityProperty& rp) {
  if (DealBeAttack(rp)) return;
  ShowHit();
  PopupManager::Instance().ShowTip(std::to_string(rp.Damage), node()->Position() + Vec3(0, 0.2f, 0), node(),
                                   Color(1, 0, 0, 1), PopTipType::PlayerAttack, rp.IsCrit, 0.5f);
  if (Ref<GameManager> manager = GameManager::Existing()) manager->AddCombo();
  ControllerBase::BeAttack(rp);
}

void EnemyControllerBase::Dead() {
  ControllerBase::Dead();
  // Unsubscribing here keeps later player skills from queueing rolls for a dead enemy.
  GameData::Instance().PlayerStateChangeEvent.RemoveAll(this);
  Time::SetTimeScale(0.1f);
  // The method is named by a string, so renaming `RecoverTime` means changing this and its
  // `REFLECT` entry; if it did not run, the time scale would stay at 0.1.
  Invoke("RecoverTime", 0.3f);
  if (Ref<GameManager> manager = GameManager::Existing()) manager->ActorDead(false);
}

void EnemyControllerBase::RecoverTime() { Time::SetTimeScale(1); }

void EnemyControllerBase::DeadEnd() {
  if (Ref<GameManager> manager = GameManager::Existing()) manager->GameEnd(true);
}

void EnemyControllerBase::ControlEnd() {
  // Without this check, a control countdown that runs out on an inactive enemy would put it back
  // into Idle.
  if (!isActive) return;
  ControllerBase::ControlEnd();
  ChangeState(PlayerStateType::Idle);
}

void EnemyControllerBase::GameStartEvent() {
  if (Ref<GameManager> manager = GameManager::Existing()) {
    // Dropping the subscription keeps a later hiding of the loading panel from starting the intro
    // again.
    manager->LoadingPanelHideEvent.RemoveAll(this);
  }
  BossShowEffect();
  if (actor && actor->m_AnimatorMrg) actor->m_AnimatorMrg->ShowBoss();
  if (CameraFollow::Instance) {
    // The callback runs later, when the shot ends, so it tests its reference before using the
    // controller.
    CameraFollow::Instance->ToBossState(node(), 3, [self = Ref<EnemyControllerBase>(this)] {
      if (self) self->BossStateEnd();
    });
  } else {
    // A battle without a camera rig (a test scene) has no shot to wait for.
    BossStateEnd();
  }
}

void EnemyControllerBase::BossStateEnd() {
  if (Ref<EventLayerManager> layers = EventLayerManager::Existing()) layers->SetEventLayer(PanelLayerType::BaseUI);
  // `IdleEnemyState` waits for this flag to clear, so the fight cannot begin until this method has
  // run.
  GameData::Instance().SetIsShowBoss(false);
  if (BattlePanelInfo::Instance) BattlePanelInfo::Instance->SetBossData(*this);
}

void EnemyControllerBase::BossShowEffect() {
  for (const zenth::BossShowEffect& effect : BossShowEffects(actor ? actor->m_actorName : "")) {
    // An effect without a bone hangs on the enemy's own node; one whose bone is not found is
    // skipped.
    Node* anchor = effect.bone.empty() ? node() : Util::GetTransform(node(), effect.bone);
    // The intro's effects belong to the boss's mecha: its own pool holds them, not the common one.
    if (anchor && GamePSPool::Instance)
      GamePSPool::Instance->PlayPS(std::make_shared<GamePSParam>(std::string(effect.name), effect.seconds, anchor));
  }
}

bool BossController::Init(int id, RoleType roleType, bool isAutoBattle) {
  const int full = PlayerData::Instance().FullLevelId();
  const LevelBossData& table = LevelBossData::Instance();
  starGrade = table.GetStarGrade(full);
  skillLockStr = table.GetSkillLockStr(full);
  // The properties are loaded before the base `Init`, because that already enters the first state.
  objectData = DataManager::Instance().GetBossTotalProperty(table.GetBossProperty(full));
  if (!EnemyControllerBase::Init(id, roleType, isAutoBattle)) return false;
  // The text is split at each bar, so "1|0|2" gives 1, 0 and 2; text that cannot be converted
  // gives an empty list.
  skillGradeState = ConvertTool::StringToAnyTypeList<int>(skillLockStr, '|').value_or(std::vector<int>{});
  return true;
}

void BossController::SetActor(Actor& value) {
  EnemyControllerBase::SetActor(value);
  // The factor multiplies the current scale: 1 becomes 1.3, and a second call on the same model
  // would make it 1.69.
  if (Node* model = value.m_GameObj.get()) model->SetLocalScale(model->LocalScale() * 1.3f);
  // A challenge starts its intro from the loading panel's event instead.
  if (PlayerData::Instance().GetLevelType() != LevelType::Challenge) GameStartEvent();
}

void BossController::Dead() {
  EnemyControllerBase::Dead();
  GameData& data = GameData::Instance();
  // The cast drops the fraction, so a reward of 12.7 adds 12 coins.
  data.SetCollectCoinCount(data.CollectCoinCount() + static_cast<int>(objectData.CoinCount));
  PopupManager::Instance().ShowTip("金币+" + FloatText(objectData.CoinCount), node()->Position() + Vec3(0, 0.2f, 0),
                                   node(), Color(1, 0.92f, 0.016f, 1), PopTipType::AddCoin, false, 0.5f);
  PlayEffectAt("FX_Coin_Fallen", 1.5f, node()->Position());
  AudioManager::Instance().PlaySound(SoundName::GetCoin);
}

}  // namespace zenth
