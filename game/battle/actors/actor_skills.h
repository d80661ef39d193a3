#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/battle/actors/actor_types.h"
#include "game/battle/skills/skill_system.h"
#include "game/core/action.h"
#include "game/core/time_manage.h"

namespace zenth {

class ControllerBase;
struct GamePSParam;
class Node;

/// The cooldown and lock of one skill slot (0..4) or of the roll (-1), shared with the HUD.
struct SkillCoolTime {
  int skillIndex = 0;
  std::shared_ptr<Mytime> mytime = std::make_shared<Mytime>();
  /// Ready.
  bool state = true;
  /// Unlocked. The roll's is false and nothing reads it.
  bool lockState = false;
  /// Told (index, true) when a cooldown starts and (index, false) when it ends.
  std::function<void(int index, bool cooling)> stateCB;
};

/// Reads a lock text "1|1|0|0|0": one flag a slot, 0 locked. A missing or unreadable entry is locked.
std::vector<bool> ParseSkillLock(std::string_view lockText);

/// The cooldowns of an actor's five skill slots and of its roll, on the battle-time countdowns.
class ActorSkillStateManager {
 public:
  static constexpr float kDodgeCoolTime = 7;

  void Init(ControllerBase& controller);
  /// Starts nothing for a slot without a configuration record.
  void UseSkill(int skillIndex);
  void UseDodge();
  /// None outside 0..4.
  SkillCoolTime* GetSkillCoolTime(int skillIndex);
  SkillCoolTime* GetDodgeCoolTime() { return dodgeCoolTime.get(); }
  /// Ends every running cooldown of the actor without calling it back.
  void CancelAll();

 private:
  void Start(SkillCoolTime& record, float duration, std::string name);

  Ref<ControllerBase> controller;
  std::map<int, std::shared_ptr<SkillCoolTime>> skillCoolTimeDict;
  std::shared_ptr<SkillCoolTime> dodgeCoolTime;
};

/// One entry of the auto chooser: a slot 0..4, or 5 for the roll.
struct SkillPriority {
  int skillIndex = 0;
  int skillPriority = 0;
  bool skillState = false;
};

/// The auto-battle chooser: puts the best ready skill (or, for roles other than the player, the roll) into the
/// actor's input slot, and waits 3 s of battle time after each use.
class ActorAutoSkillManager final : public Component {
 public:
  static constexpr float coolTime = 3;

  void Init(ControllerBase& controller);
  /// Builds the priority list. A slot without a configuration record is never picked.
  void Init();
  void OnUpdate(float deltaTime);
  InputType GetInputType();
  static bool CompareFunc(const SkillPriority& x, const SkillPriority& y);
  void UseSkill();
  void UseDodge();
  void CoolTimeCB();
  void UnlockAllSkill();
  /// Drops the pending end of the pause; when the actor goes.
  void CancelTasks();

  bool isEnqueueInput = false;
  bool isCoolTime = false;
  const std::vector<SkillPriority>& PriorityList() const { return priorityList; }

 private:
  void StartPause();

  Ref<ControllerBase> controller;
  std::vector<SkillPriority> priorityList;
  RoleType roleType = RoleType::Player;
  SkillCoolTime* skillCT = nullptr;
  Action pauseEnd;

  REFLECT(ActorAutoSkillManager, Component);
};

/// Runs an actor's skill-script units and keeps the effects its scripts hang on the model.
class ActorSkillManager final : public Component {
 public:
  std::string actorMarkID;
  SkillCore::SkillTriggerBaseParam skillTriggerParam;

  /// False, starting nothing, when no loaded script declares the skill.
  bool UseSkill(int skillid);
  /// At most one unit finishes a frame.
  void FrameUpdate();
  void StopAllSkill();

  /// A named descendant of the model, remembered once found. Logs and gives none when there is none.
  Node* GetPSParent(std::string_view name);
  void AddPS(std::shared_ptr<GamePSParam> psparam);
  /// The oldest kept effect of that name goes back to its pool; nothing when none is kept.
  void RecyclePS(std::string_view psname);
  void RecycleAllPS();

 private:
  std::vector<std::unique_ptr<SkillCore::SkillUnit>> usingSkillList;
  std::map<std::string, Ref<Node>, std::less<>> skillPSParentDict;
  std::map<std::string, std::deque<std::shared_ptr<GamePSParam>>, std::less<>> skillPSDict;

  REFLECT(ActorSkillManager, Component);
};

}  // namespace zenth
