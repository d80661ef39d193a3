#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/player_fsm.h"

namespace zenth {

struct Actor;
class ActorBuffController;
class CharacterMover;
class Collider;
struct GamePSParam;
struct SkillConfigData;

/// The component on a mecha's controller object that makes a battle object a fighting mecha: it creates the actor,
/// owns the state machine and its states, dispatches queued input, swings the basic attack and takes hits.
class ControllerBase : public ObjectBase {
 public:
  int actorId = 0;
  int starGrade = 1;
  std::string actorMarkID;
  std::unique_ptr<PlayerFSM> fsm;
  float hp = 0;
  float moveSpeed = 0;
  float followRange = 0;
  float skillCoolTimePercent = 0;
  float pauseAnimSpeed = 0;
  float pauseMoveSpeed = 0;
  float hitBackTime = 0.2f;
  float hitBackSpeed = 1;
  bool isHitBack = false;
  Vec3 hitBackDir{0};
  PlayerStateType curStateType = PlayerStateType::Idle;
  float allDamageBasePercent = 1;
  std::string skillLockStr = "1|1|0|0|0";
  /// Grades of slots 1..5; may be empty (an arena opponent without grades).
  std::vector<int> skillGradeState;
  Signal<float> hpChangeEvent;
  Actor* actor = nullptr;
  Ref<CharacterMover> charater;
  Ref<ActorBuffController> buffController;
  std::map<PlayerStateType, std::unique_ptr<IPlayerState>> playerStateDict;
  Ref<Node> dizzyPsParent;
  std::vector<std::shared_ptr<GamePSParam>> effectPsList;
  std::shared_ptr<GamePSParam> dizzyPS, slowDownPS, dodgeBeforePS;
  bool isCanBeControl = true;
  bool isInvincible = false;

  // ---- The battle object.
  void GameEndAndStand() override { ControlEnd(); }
  void BeAttack(const RealityProperty& rp) override;
  void GamePauseEvent(bool isPause) override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;
  void OnFixedUpdate(float fixedDeltaTime) override;
  void Dead() override;
  void HitUp() override;
  void HitDown() override;
  void Dizzy(float dizzyTime) override;
  void Rigidity() override;
  void HitBack(Vec3 dir, float speed) override;
  void SlowDown(float slowTime) override;
  void SlowDownEnd() override;
  void ControlEnd() override;

  // ---- The mecha.
  /// False, with nothing set up, when the actor cannot be created (an id missing from the configuration).
  virtual bool Init(int actorId, RoleType roleType, bool isAutoBattle);
  virtual void SetActor(Actor& value) { actor = &value; }
  /// One basic-attack hit (1..3); the number of objects hit.
  virtual int Attack(int attackIndex);
  virtual int DetectEnemy(float range, float angle, float damagePercent, int attackindex);
  virtual void AttackEnd(int attackIndex);
  virtual void SkillEnd(int skillIndex);
  virtual void DodgeBeforeEnd();
  virtual void DodgeAfterEnd() { ChangeState(PlayerStateType::Idle); }
  void ChangeState(PlayerStateType stateType);
  virtual void CheckInput();
  virtual int ObjLayer() const;

  /// Removes the mecha: its timers, tasks and effects, its actor, and the object.
  void Destory();
  /// 0 outside 1..5 and for a slot without a grade.
  int GetSkillGrade(int skillIndex) const;
  void AddHp(float percent);
  bool IsUnControlState() const;
  void SetCanBeControl(bool value) { isCanBeControl = value; }
  void SetInvincible() { isInvincible = true; }
  void ResetInvincible() { isInvincible = false; }
  void SetInvisiable();
  void SetVisiable();
  void PlayDodgeBeforePS();
  void RecycleDodgeBeforePS();
  void PlayDodgeAfterPS();
  /// The configuration of a queued skill slot that can be cast; none, with the command dropped, for a slot without
  /// configuration or script.
  const SkillConfigData* QueuedSkill(int slot);
  /// Moves through the character mover.
  void MoveBy(Vec3 motion);
  /// Faces the joystick's point, then the camera's diagonal; gives the new facing.
  Vec3 FaceJoystick();
  /// Where the idle states lead: the player picks by operation mode.
  virtual PlayerStateType IdleState() const { return PlayerStateType::Idle; }
  /// The model node below the controller.
  Node* Model() const;
  /// What every hit on a mecha shows besides its number: the armour flashes, sparks fly at the chest, the hit sounds.
  void ShowHit();
  IPlayerState* State(PlayerStateType type) const;

 protected:
  /// Creates a state and keeps it, to be registered.
  template <class S>
  void AddState() {
    auto state = std::make_unique<S>();
    const PlayerStateType type = state->stateType;
    playerStateDict[type] = std::move(state);
  }
  void RegisterStates(std::initializer_list<PlayerStateType> order);
  void RecycleEffects();

 private:
  void EndHitFlash();

  std::array<Ref<Collider>, 10> detectObjList;
  bool isPaused = false;

  REFLECT(ControllerBase, ObjectBase, METHODS(EndHitFlash));
};

}  // namespace zenth
