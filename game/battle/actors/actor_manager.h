#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "game/battle/actors/actor_skills.h"
#include "game/battle/actors/actor_types.h"

namespace zenth {

class ActorInputManager;
class ActorUpgradePartManager;
class AnimatorEventMnager;
class AnimatorManager;
class ControllerBase;
class Node;
struct SkillConfigData;
struct GamePSParam;

/// One fighting mecha of a battle: its side, its model and the parts that run it.
struct Actor {
  RoleType m_roleType = RoleType::Player;
  bool isAutoBattle = false;
  int m_actorLayer = 0;
  std::string m_actorName;
  /// Whether the skill states may move the mecha; a skill object sets it while it needs it.
  bool isCanMoveActor = false;
  Ref<Node> m_GameObj;
  Ref<ControllerBase> controllerBase;
  Ref<AnimatorManager> m_AnimatorMrg;
  Ref<AnimatorEventMnager> m_AnimatorEventMrg;
  Ref<ActorSkillManager> m_ActorSkillMrg;
  std::unique_ptr<ActorSkillStateManager> m_ActorSkillStateMrg;
  Ref<ActorInputManager> m_ActorInputMrg;
  Ref<ActorAutoSkillManager> m_ActorAutoSkillMrg;
  Ref<ActorUpgradePartManager> m_ActorUpgradePartMrg;
};

/// The registry of the battle's actors by actor mark id ("1#431"), and the way every other part reaches them.
/// Operations on an id that is not registered do nothing and answer empty.
class ActorManager {
 public:
  static ActorManager& Instance();

  /// At battle set-up: forgets the actors of the battle before.
  void Init();
  /// The mark id, or empty (with the error log, nothing registered) when the actor id has no configuration.
  std::string CreateActor(int actorid, int starGrade, RoleType roleType, bool isAutoBattle, Node* parentTran);
  void Recycle(const std::string& markId);

  void StopAllSkill();
  void GameEnd(bool iswin);
  void Stand();

  void StopAllSkill(const std::string& markId);
  void ActorBeControlDealSkill(const std::string& markId);
  void UseSkill(const std::string& markId, int skillindex);
  void UseDodge(const std::string& markId);
  /// None for a slot outside the actor's skill list or without a configuration record.
  const SkillConfigData* GetSkillData(const std::string& markId, std::string_view actorid, int skillindex);
  SkillCoolTime* GetSkillCoolTime(const std::string& markId, int skillIndex);
  SkillCoolTime* GetDodgeCoolTime(const std::string& markId);
  void InitAutoSkill(const std::string& markId);
  void UnlockAllAutoSkill(const std::string& markId);
  static std::string GetSkillUnlockConfig(int starGrade);
  Node* GetPSParent(const std::string& markId, std::string_view name);
  void AddPS(const std::string& markId, std::shared_ptr<GamePSParam> ps);
  void RecyclePS(const std::string& markId, std::string_view psname);

  void EnqueueInputType(const std::string& markId, InputType input);
  void ClearInputType(const std::string& markId);
  InputType PeekInputType(const std::string& markId);
  InputType DequeueInputType(const std::string& markId);
  bool GetInputMove(const std::string& markId);
  void SetInputMove(const std::string& markId, bool isMove);

  void Idle(const std::string& markId);
  void Move(const std::string& markId);
  void DodgeBefore(const std::string& markId);
  void DodgeAfter(const std::string& markId);
  void Dead(const std::string& markId);
  void HitDown(const std::string& markId);
  void Dizzy(const std::string& markId, bool isDizzy);
  void Rigidity(const std::string& markId);
  void Fit(const std::string& markId);
  void SetAttackState(const std::string& markId, bool state);
  void SetSpeed(const std::string& markId, float speed);
  void InvokeAnimation(const std::string& markId, std::string_view method);
  void Attack(const std::string& markId, int attackIndex, float attackSpeed);

  Actor* GetActor(const std::string& markId);
  Node* GetActorTransform(const std::string& markId);
  RoleType GetRoleType(const std::string& markId);
  bool GetAutoBattle(const std::string& markId);
  void SetAutoBattle(const std::string& markId, bool value);
  bool GetIsCanMoveActor(const std::string& markId);
  int GetActorLayer(const std::string& markId);
  const std::vector<int>* GetSkillIds(const std::string& markId) const;
  size_t Count() const { return allActorDict.size(); }

 private:
  std::map<std::string, std::unique_ptr<Actor>> allActorDict;
  std::map<std::string, std::vector<int>> allActorSkillIdDict;
};

}  // namespace zenth
