/*
 * Carries a monster through its life: set up, hunting, being hit and controlled, dying and
 * returning to the pool. The update calls run its timers and pass on to the state machine, whose
 * states call back here to turn, measure distance and strike. The animator manager turns those
 * actions into animator parameters, and the event manager brings the clips' callbacks back as
 * hits, ends of control and the end of death. The flag isActive separates a living monster from
 * one whose death is still playing, and late hits and callbacks check it.
 */
#include "game/battle/level/monster_item.h"
#include "game/battle/actors/controller_base.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/model_clips.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/level/popup_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/layers.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"

namespace zenth {

// ---- MonsterAnimatorManager

void MonsterAnimatorManager::Init() {
  // The animator plays the clips of the model on its node by itself.
  anim = node()->GetComponent<Animator>();
}

// Clears the lasting flags only; triggers that are still latched stay and have to be reset by
// name.
void MonsterAnimatorManager::Reset() {
  if (!anim) return;
  anim->SetBool("IsMove", false);
  anim->SetBool("IsDizzy", false);
}

void MonsterAnimatorManager::Idle() {
  Reset();
  if (anim) anim->SetTrigger("IdleTrigger");
}

void MonsterAnimatorManager::Show() {
  if (anim) anim->SetTrigger("ShowTrigger");
}

void MonsterAnimatorManager::Move() {
  if (anim) anim->SetBool("IsMove", true);
}

void MonsterAnimatorManager::Attack() {
  Reset();
  if (!anim) return;
  // The chase ends on an idle that is still latched when the strike begins; left standing, it would cut the strike
  // off before its hit and its end, and the monster would wait for that end for ever.
  anim->ResetTrigger("IdleTrigger");
  anim->SetTrigger("AttackTrigger");
}

void MonsterAnimatorManager::Attack(bool isAttack) {
  // Movement and dizziness are cleared whether the volley starts or stops.
  Reset();
  if (anim) anim->SetBool("IsAttack", isAttack);
}

void MonsterAnimatorManager::Dead() {
  Reset();
  if (!anim) return;
  // A trigger still waiting from before the death could otherwise pull the animator out of the
  // death clip, and DeadEndCB would then not return the monster.
  for (const char* trigger : {"IdleTrigger", "DownTrigger", "HurtTrigger", "AttackTrigger"})
    anim->ResetTrigger(trigger);
  anim->SetTrigger("DeadTrigger");
}

void MonsterAnimatorManager::Rigidity() {
  if (anim) anim->SetTrigger("HurtTrigger");
}

void MonsterAnimatorManager::HitDown() {
  if (anim) anim->SetTrigger("DownTrigger");
}

void MonsterAnimatorManager::Dizzy(bool isDizzy) {
  if (anim) anim->SetBool("IsDizzy", isDizzy);
}

void MonsterAnimatorManager::SetSpeed(float speed) {
  if (anim) anim->SetSpeed(speed);
}

// ---- MonsterAnimatorEventManager

void MonsterAnimatorEventManager::ShowEndCB() {
  // Leaves the Show state: only from Idle on does the monster watch for the player.
  if (monsterItem) monsterItem->ChangeState(StateType::Idle);
}
void MonsterAnimatorEventManager::AttackCB() {
  if (monsterItem) monsterItem->Attack();
}
void MonsterAnimatorEventManager::AttackOneCB() {
  // The number tells the monster which strike of the clip this is, 1 here and 2 in AttackTwoCB.
  if (monsterItem) monsterItem->Attack(1);
}
void MonsterAnimatorEventManager::AttackTwoCB() {
  if (monsterItem) monsterItem->Attack(2);
}
void MonsterAnimatorEventManager::AttackEndCB() {
  if (monsterItem) monsterItem->AttackEnd();
}
void MonsterAnimatorEventManager::DeadEndCB() {
  if (monsterItem) monsterItem->DeadEnd();
}
void MonsterAnimatorEventManager::HitDownEnd() {
  // Knockdown has no timer in ControlState, so this callback is what frees the monster;
  // RigidityEnd does the same for a stagger.
  if (monsterItem) monsterItem->ControlEnd();
}
void MonsterAnimatorEventManager::RigidityEnd() {
  if (monsterItem) monsterItem->ControlEnd();
}

// ---- MonsterItem

void MonsterItem::Init() {
  ObjectBase::Init();
  monsterTran = node()->ChildCount() > 0 ? node()->Child(0) : node();
  // A parent that is already set is kept; the search by name only fills a gap.
  if (!beAttackPsParent) beAttackPsParent = monsterTran->FindDeep("hit_effect");
  if (!dizzyPsParent) dizzyPsParent = monsterTran->FindDeep("xuanyun");
  // Dead switches off the agent, the collider and the shadow, so a monster reused from the pool
  // needs all three switched on again.
  if (agent) agent->SetEnabled(true);
  targetTran = PlayerTransform();
  animManager = monsterTran->GetComponentInChildren<MonsterAnimatorManager>(true);
  if (animManager) animManager->Init();
  animEventManager = monsterTran->GetComponentInChildren<MonsterAnimatorEventManager>(true);
  if (animEventManager) animEventManager->Init(this);

  // Each life gets a new machine, so no state or timer of the previous one remains. The animator
  // manager is set up before this because entering Show already fires its trigger.
  fsm = std::make_unique<FSM>(node());
  fsm->registerState(std::make_unique<ShowState>());
  fsm->registerState(std::make_unique<IdleState>());
  fsm->registerState(std::make_unique<FollowState>());
  fsm->registerState(std::make_unique<AttackState>());
  fsm->registerState(std::make_unique<DeathState>());
  fsm->registerState(std::make_unique<ControlState>());
  fsm->changeState(StateType::Show);

  sphereCollider = node()->GetComponent<SphereCollider>();
  if (sphereCollider) sphereCollider->SetEnabled(true);
  isActive = true;
  isCanRigidity = true;
  ResetState();
  // A monster that died slowed starts its next life at full pace.
  isSlowDown = false;
  slowDownTime = 0;
  if (animManager) animManager->SetSpeed(1);
  shadowTran = node()->Find("yinying");
  if (shadowTran) shadowTran->SetActive(true);
  // Forgotten first, so that a model without a renderer or material leaves null, which the hit
  // flash checks for.
  monsterMaterial = nullptr;
  if (ModelRenderer* renderer = monsterTran->GetComponentInChildren<ModelRenderer>(true);
      renderer && renderer->materialCount() > 0) {
    monsterMaterial = &renderer->MaterialAt(0);
  }
  ResetStrength();
}

// Fills the stats from the monster's row and the multipliers of the player's current level, and
// copies them, so later changes to this monster's values stay its own. It also starts hp at the
// full total and gives the agent its speed.
void MonsterItem::SetData(int id) {
  const MonsterData& table = MonsterData::Instance();
  prefabName = table.GetPrefabName(id);
  const int level = PlayerData::Instance().FullLevelId();
  objectData = *DataManager::Instance().GetMonsterTotalProperty(
      id, table.GetMonsterProperty(id), LevelMonsterData::Instance().GetLevelMonsterProperty(level));
  followRange = table.GetFollowRange(id);
  attackRange = table.GetAttackRange(id);
  hp = objectData.Hp;
  if (agent) agent->speed = objectData.MoveSpeed;
}

void MonsterItem::Reset() { ObjectBase::Reset(); }

bool MonsterItem::DealBeAttack(const RealityProperty& rp) {
  // True tells BeAttack that the hit is dealt with. A monster whose death clip is playing
  // therefore loses no more hp and does not run Dead a second time.
  if (!isActive) return true;
  return ObjectBase::DealBeAttack(rp);
}

void MonsterItem::BeAttack(const RealityProperty& rp) {
  if (DealBeAttack(rp)) return;
  AudioManager::Instance().PlaySound(SoundName::Hit);
  PopupManager::Instance().ShowTip(std::to_string(rp.Damage), node()->Position() + Vec3(0, 0.2f, 0), node(),
                                   Color(1, 0, 0, 1), PopTipType::PlayerAttack, rp.IsCrit, 0.5f);
  if (CameraController::Instance) CameraController::Instance->ActiveShake(0.1f, -0.07f, 0.1f);
  if (Ref<GameManager> manager = GameManager::Existing()) manager->AddCombo();
  hp -= static_cast<float>(rp.Damage);
  if (monsterMaterial) {
    // Drops the reset still pending from the previous hit. With hits at 0 and 0.1 seconds, the
    // flash then ends at 0.3 instead of being cut off at 0.2.
    CancelInvoke("ResetStrength");
    monsterMaterial->SetFloat("_MainTexStrenght", 10);
    Invoke("ResetStrength", 0.2f);
  }
  Node* hitPoint = beAttackPsParent ? beAttackPsParent.get() : node();
  // Zero counts as dead, and written this way the test also catches a hp that is not a number.
  if (!(hp > 0)) {
    // The killing blow's spark is left in the world where it struck: the death takes the monster's own effects back.
    PlayEffectAt("FX_monster01_Gethit001", 0.5f, hitPoint->Position());
    Dead();
    return;
  }
  PlayEffect("FX_monster01_Gethit001", 0.5f, hitPoint);
  // The bar appears with the first hit the monster survives. At 200 full hp, a hit of 50 sets it
  // to 0.75.
  if (!hpProgress) hpProgress = PopupManager::Instance().ShowHP(node());
  if (hpProgress && objectData.Hp > 0) hpProgress->SetProgress(hp / objectData.Hp);
}

void MonsterItem::ResetStrength() {
  if (monsterMaterial) monsterMaterial->SetFloat("_MainTexStrenght", 1.5f);
}

void MonsterItem::ResetState() { isAttacking = isHitUp = isHitDown = isDizzy = isRigidity = false; }

void MonsterItem::ChangeState(StateType type) {
  if (fsm) fsm->changeState(type);
}

float MonsterItem::DistanceToTarget() const {
  // Without a target the distance is infinite, so no finite range is ever met: Idle stays and
  // Follow does not strike.
  if (!targetTran) return INFINITY;
  return glm::distance(node()->Position(), targetTran->Position());
}

void MonsterItem::LookAtTarget() {
  if (!targetTran) return;
  Vec3 at = targetTran->Position();
  // Aims at the monster's own height, so it turns towards the player without tilting up or down.
  at.y = node()->Position().y;
  node()->LookAt(at);
}

void MonsterItem::AttackStart() {
  // While this is set, AttackState does nothing and the cooldown stands still. It must be cleared
  // when the strike ends or is cut short, or the monster would not act again.
  isAttacking = true;
  if (animManager) animManager->Attack();
}

// Strikes the actors inside a cone: first a sphere query on the actor layer, then an angle test
// for each collider found. The angle is measured from the forward direction to either side, so 60
// covers 120 degrees in all; an actor at 45 degrees is hit, one at exactly 60 is not.
bool MonsterItem::DetectEnemy(float range, float angle, bool slow, float slowTime) {
  const int found = Physics::Get().OverlapSphere(node()->Position(), range, detectObjList,
                                                 1u << LayerTool::Instance().GetActorLayer());
  for (int i = 0; i < found; ++i) {
    Collider* collider = detectObjList[static_cast<size_t>(i)].get();
    if (!collider) continue;
    const Vec3 to = collider->node()->Position() - node()->Position();
    const Vec3 forward = node()->Forward();
    const float lengths = glm::length(to) * glm::length(forward);
    // Rounding can push the ratio just past 1, where acos gives no number; hence the clamp. A
    // collider at the monster's own position has no direction and counts as straight ahead.
    const float degrees =
        lengths > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(to, forward) / lengths, -1.f, 1.f))) : 0;
    if (degrees >= angle) continue;
    ControllerBase* target = collider->node()->GetComponentInParent<ControllerBase>();
    if (!target) continue;
    target->BeAttack(
        DataManager::Instance().GetRealityProperty(objectData, target->objectData, AttackType::Physical, 1));
    if (slow) target->SlowDown(slowTime);
  }
  return false;
}

void MonsterItem::GamePauseEvent(bool isPause) {
  if (animManager) animManager->SetSpeed(isPause ? 0 : 1);
  if (agent) {
    // Ends the current movement; the speed of 0 then keeps the agent in place for the length of
    // the pause.
    agent->Halt();
    agent->speed = isPause ? 0 : objectData.MoveSpeed;
  }
  for (const Ref<Node>& ps : psList) {
    if (!ps) continue;
    if (ParticleSystem* system = ps->GetComponent<ParticleSystem>()) {
      if (isPause) {
        system->Pause();
      } else {
        system->Resume();
      }
    }
  }
}

void MonsterItem::GameEndEvent() {
  // A dying monster must stay in Death: sent to Idle, it could lose the end of its clip, which
  // returns it to the pool.
  if (!isActive) return;
  if (agent) agent->SetStopped(true);
  if (animManager) animManager->Idle();
  ChangeState(StateType::Idle);
}

void MonsterItem::OnUpdate(float deltaTime) {
  // The cooldown runs only between strikes, so the length of the attack clip comes on top of it.
  if (!isAttacking) coolTime -= deltaTime;
  // The slowdown, unlike the cooldown, also runs out during a strike.
  if (isSlowDown) {
    slowDownTime -= deltaTime;
    if (slowDownTime <= 0) SlowDownEnd();
  }
  if (fsm) fsm->Update(deltaTime);
}

void MonsterItem::OnLateUpdate(float deltaTime) {
  if (fsm) fsm->LateUpdate(deltaTime);
}

void MonsterItem::OnFixedUpdate(float fixedDeltaTime) {
  if (fsm) fsm->FixedUpdate(fixedDeltaTime);
}

// Takes the monster out of play at once but leaves its node in the scene for the death clip;
// DeadEnd returns it later. Effects, counts, lists, agent and collider are all settled here, so
// nothing of the fight depends on the clip.
void MonsterItem::Dead() {
  ObjectBase::Dead();
  PlayEffect("FX_monster01_Arc", 0.5f, node());
  if (hpProgress) {
    hpProgress->DelayRecycle();
    hpProgress = nullptr;
  }
  // Recycled and forgotten: the pool hands these effects to the next monster, and a hold kept on them would take
  // that monster's effects away when this one is done with them again.
  for (Ref<Node>& effect : effectPsList) RecycleEffect(effect);
  effectPsList.clear();
  // These are further holds on effects that were just recycled with the list.
  dizzyPS = slowDownPS = nullptr;
  GameData& data = GameData::Instance();
  data.SetMonsterCount(data.MonsterCount() - 1);
  // One less alive and one more killed in this area; the two counts move in opposite directions.
  data.SetAreaMonsterCount(data.AreaMonsterCount() + 1);
  // Leaving Follow still stops the agent and restores the animation speed, so the change comes
  // before the agent is disabled below.
  ChangeState(StateType::Death);
  MonsterManager::Instance().RemoveMonster(node());
  ObjectManager::Instance().RemoveObject(this);
  if (agent) {
    agent->Halt();
    agent->speed = 0;
    agent->SetEnabled(false);
  }
  if (sphereCollider) sphereCollider->SetEnabled(false);
  // From here on hits are swallowed, and a control effect that ends late cannot bring the monster
  // back to Idle.
  isActive = false;
  if (shadowTran) shadowTran->SetActive(false);
  // The cast drops a fraction: 7.5 coins add 7.
  data.SetCollectCoinCount(data.CollectCoinCount() + static_cast<int>(objectData.CoinCount));
  PopupManager::Instance().ShowTip("金币+" + FloatText(objectData.CoinCount), node()->Position() + Vec3(0, 0.2f, 0),
                                   node(), Color(1, 0.92f, 0.016f, 1), PopTipType::AddCoin, false, 0.5f);
  PlayEffectAt("FX_Coin_Fallen", 1.5f, node()->Position());
  AudioManager::Instance().PlaySound(SoundName::GetCoin);
}

// Called by the death clip's callback, after Dead has already taken the monster off the managers'
// lists.
void MonsterItem::DeadEnd() {
  if (Pool* pool = MonsterManager::Instance().itemPool.get()) pool->Despawn(node());
  Reset();
}

void MonsterItem::HitUp() {
  if (IsUnControlState()) return;
  isHitUp = true;
  // The jump's target is the monster's own position, so it lands where it started. Its completion
  // ends the control, so ControlState needs no time here.
  Tween::LocalJump(node(), node()->LocalPosition(), 0.3f, 1, 0.4f).OnComplete([this] { ControlEnd(); });
  ChangeState(StateType::Control);
}

void MonsterItem::HitDown() {
  if (IsUnControlState()) return;
  isHitDown = true;
  if (animManager) animManager->HitDown();
  ChangeState(StateType::Control);
}

void MonsterItem::Rigidity() {
  // Besides the check shared with the other control effects, a stagger can be switched off by
  // isCanRigidity, which Init turns on again.
  if (!isCanRigidity || IsUnControlState()) return;
  isRigidity = true;
  if (animManager) animManager->Rigidity();
  ChangeState(StateType::Control);
}

void MonsterItem::Dizzy(float dizzyTime) {
  if (IsUnControlState()) return;
  isDizzy = true;
  if (animManager) animManager->Dizzy(true);
  ChangeState(StateType::Control);
  // Must follow the change of state, because entering Control wipes the timer.
  if (fsm && fsm->CurrentState()) fsm->CurrentState()->SetControlTime(dizzyTime);
  // The identity rotation, with w first: the effect's parent is brought back upright relative to
  // its own parent.
  if (dizzyPsParent) dizzyPsParent->SetLocalRotation(Quat(1, 0, 0, 0));
  dizzyPS = PlayEffect("FX_Dizzy", -1, dizzyPsParent ? dizzyPsParent.get() : node());
  // Listed so that Dead can take the effect back if the monster dies while stunned; ControlEnd
  // does so otherwise.
  if (dizzyPS) effectPsList.push_back(dizzyPS);
}

// The common end of all control effects, reached from the stun timer, the jump or a clip's
// callback. It clears every control flag together with isAttacking, since the effect may have
// interrupted a strike, and goes back to Idle to watch afresh.
void MonsterItem::ControlEnd() {
  if (!isActive) return;
  if (isDizzy) {
    if (animManager) animManager->Dizzy(false);
    // Removed from the list while dizzyPS still names it, so that Dead does not recycle the same
    // effect again.
    std::erase(effectPsList, dizzyPS);
    RecycleEffect(dizzyPS);
  }
  // An attack cut short is over for the animator too: a volley that ran on "IsAttack" would fire on without a timer.
  if (animManager && animManager->anim) animManager->anim->SetBool("IsAttack", false);
  ResetState();
  ChangeState(StateType::Idle);
}

void MonsterItem::SlowDown(float slowTime) {
  // A new slowdown replaces the time left and does not add to it: with 1 second left, a new one of
  // 3 leaves 3. Speed and effect are already in place then, hence the early return.
  slowDownTime = slowTime;
  if (isSlowDown) return;
  isSlowDown = true;
  // Computed from the stored speed and not the current one, so the factor cannot pile up: a speed
  // of 4 becomes 2.6.
  if (agent) agent->speed = objectData.MoveSpeed * 0.65f;
  slowDownPS = PlayEffect("FX_SlowDown", -1, node());
  if (slowDownPS) effectPsList.push_back(slowDownPS);
}

void MonsterItem::SlowDownEnd() {
  isSlowDown = false;
  if (animManager) animManager->SetSpeed(1);
  // Restored from the stats, which the slowdown never changed.
  if (agent) agent->speed = objectData.MoveSpeed;
  std::erase(effectPsList, slowDownPS);
  RecycleEffect(slowDownPS);
}

}  // namespace zenth
