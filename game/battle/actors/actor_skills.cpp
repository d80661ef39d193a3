/*
 * Handles the use of an actor's skills: the cooldown of each slot, the automatic choice of the
 * next input, and the running script units with their effects. A cooldown is a countdown grouped
 * under the actor's mark id; its end sets the record's ready flag, which the chooser reads. The
 * chooser enqueues one input and then holds back until a use starts its pause and CoolTimeCB
 * clears both flags. Script units stay in a list from frame to frame until their triggers report
 * the end or StopAllSkill ends them.
 */
#include "game/battle/actors/actor_skills.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/core/util.h"

namespace zenth {

// The result has five entries whatever the text holds, so callers index it by slot without a
// check. "1|0|1" unlocks slots 0 and 2; pieces after the fifth are ignored.
std::vector<bool> ParseSkillLock(std::string_view lockText) {
  std::vector<bool> unlocked(5, false);
  const std::vector<std::string_view> pieces = Split(lockText, '|');
  for (size_t i = 0; i < pieces.size() && i < unlocked.size(); ++i) {
    unlocked[i] = ParseNumber<int>(Trim(pieces[i])).value_or(0) != 0;
  }
  return unlocked;
}

// ---- Cooldowns.

void ActorSkillStateManager::Init(ControllerBase& owner) {
  controller = &owner;
  const std::vector<bool> unlocked = ParseSkillLock(owner.skillLockStr);
  // Records are replaced, not reset: a stateCB set on an old record does not carry over, and a
  // pointer from GetSkillCoolTime must be fetched again.
  skillCoolTimeDict.clear();
  for (int slot = 0; slot < 5; ++slot) {
    auto record = std::make_shared<SkillCoolTime>();
    record->skillIndex = slot;
    record->lockState = unlocked[slot];
    skillCoolTimeDict[slot] = record;
  }
  dodgeCoolTime = std::make_shared<SkillCoolTime>();
  // The negative index makes Start take dodgeCoolTime instead of looking in the slot map.
  dodgeCoolTime->skillIndex = -1;
}

void ActorSkillStateManager::Start(SkillCoolTime& record, float duration, std::string name) {
  record.state = false;
  if (record.stateCB) record.stateCB(record.skillIndex, true);
  Mytime& timer = *record.mytime;
  timer.curTime = 0;
  timer.originTime = static_cast<float>(Time::unscaledTime());
  timer.duration = duration;
  timer.name = std::move(name);
  // CancelAll cancels by this name, so both have to use the same mark id.
  timer.groupName = controller ? controller->actorMarkID : std::string();
  // The same Mytime serves every use of the slot; without the clear, the callbacks of earlier uses
  // would pile up and run again.
  timer.OnArrival.clear();
  // The timer outlives nothing: it is cancelled with the actor, and the record is held weakly in case.
  std::weak_ptr<SkillCoolTime> weak = record.skillIndex < 0 ? dodgeCoolTime : skillCoolTimeDict[record.skillIndex];
  timer.OnArrival.push_back(Action([weak] {
    if (auto held = weak.lock()) {
      // Set before the listener is told, so a listener that reads the record already finds it
      // ready.
      held->state = true;
      if (held->stateCB) held->stateCB(held->skillIndex, false);
    }
  }));
  TimeManage::Instance().DelayInvoke(record.mytime);
}

void ActorSkillStateManager::UseSkill(int skillIndex) {
  SkillCoolTime* record = GetSkillCoolTime(skillIndex);
  if (!record || !controller) return;
  const SkillConfigData* config =
      ActorManager::Instance().GetSkillData(controller->actorMarkID, std::to_string(controller->actorId), skillIndex);
  if (!config) return;
  // A skillCdTime of 10 with a skillCoolTimePercent of 0.8 cools for 8.
  Start(*record, config->skillCdTime * controller->skillCoolTimePercent,
        std::to_string(controller->actorId) + std::to_string(skillIndex));
}

void ActorSkillStateManager::UseDodge() {
  if (dodgeCoolTime) Start(*dodgeCoolTime, kDodgeCoolTime, "dodge");
}

SkillCoolTime* ActorSkillStateManager::GetSkillCoolTime(int skillIndex) {
  auto found = skillCoolTimeDict.find(skillIndex);
  return found == skillCoolTimeDict.end() ? nullptr : found->second.get();
}

void ActorSkillStateManager::CancelAll() {
  // A cancelled record stays not ready, since the dropped callback was what would have set it;
  // Init brings fresh, ready records.
  if (controller && TimeManage::Existing()) TimeManage::Instance().CancelGroup(controller->actorMarkID);
}

// ---- The auto chooser.

void ActorAutoSkillManager::Init(ControllerBase& owner) {
  controller = &owner;
  // With an empty list GetInputType picks nothing until the other Init has built the entries.
  priorityList.clear();
}

// Needs the controller bound by the other Init and does nothing without it. Role and locks are
// read once here, so a later change of skillLockStr shows only after another call.
void ActorAutoSkillManager::Init() {
  if (!controller) return;
  ActorManager& actors = ActorManager::Instance();
  roleType = actors.GetRoleType(controller->actorMarkID);
  const std::vector<bool> unlocked = ParseSkillLock(controller->skillLockStr);
  priorityList.clear();
  for (int slot = 0; slot < 5; ++slot) {
    SkillPriority entry{slot, 0, unlocked[slot]};
    const SkillConfigData* config =
        actors.GetSkillData(controller->actorMarkID, std::to_string(controller->actorId), slot);
    if (config) {
      entry.skillPriority = config->skillPriority;
    } else {
      entry.skillState = false;
    }
    if (roleType != RoleType::Player && controller->actorId == 5 && slot == 4) entry.skillState = false;
    priorityList.push_back(entry);
  }
  // The roll has index 5 and priority 1: it comes before skills of priority 0 and, on a tie at 1,
  // after the skill slots.
  if (roleType != RoleType::Player) priorityList.push_back({5, 1, true});
  std::stable_sort(priorityList.begin(), priorityList.end(), CompareFunc);
  isEnqueueInput = false;
  isCoolTime = false;
}

// Higher priority first, then the lower slot: priorities 3, 5, 3 in slots 0, 1, 2 give the order
// 1, 0, 2.
bool ActorAutoSkillManager::CompareFunc(const SkillPriority& x, const SkillPriority& y) {
  if (x.skillPriority != y.skillPriority) return x.skillPriority > y.skillPriority;
  return x.skillIndex < y.skillIndex;
}

void ActorAutoSkillManager::OnUpdate(float) {
  if (!controller) return;
  GameData& data = GameData::Instance();
  if (data.IsPause()) return;
  ActorManager& actors = ActorManager::Instance();
  // Only the player's role depends on the auto-battle switch; other roles choose whenever the
  // checks around this one let them.
  if (roleType == RoleType::Player && !actors.GetAutoBattle(controller->actorMarkID)) return;
  if (isCoolTime || isEnqueueInput || data.IsShowBoss()) return;
  const InputType pick = GetInputType();
  if (pick == InputType::Null) return;
  actors.EnqueueInputType(controller->actorMarkID, pick);
  // Blocks further picks while the input waits; CoolTimeCB lifts it after the pause that follows
  // the use.
  isEnqueueInput = true;
}

InputType ActorAutoSkillManager::GetInputType() {
  if (!controller) return InputType::Null;
  ActorManager& actors = ActorManager::Instance();
  // The list is sorted, so the first unlocked entry that is off cooldown is the best one.
  for (const SkillPriority& entry : priorityList) {
    if (!entry.skillState) continue;
    skillCT = entry.skillIndex > 4 ? actors.GetDodgeCoolTime(controller->actorMarkID)
                                   : actors.GetSkillCoolTime(controller->actorMarkID, entry.skillIndex);
    // The reverse of SkillSlotOf: slot 0 becomes Skill1 (2), and index 5 becomes Roll (7).
    if (skillCT && skillCT->state) return static_cast<InputType>(entry.skillIndex + 2);
  }
  return InputType::Null;
}

void ActorAutoSkillManager::StartPause() {
  isCoolTime = true;
  // Must come before pauseEnd is overwritten, as it removes the task through the old value. A
  // second use 2 s into a pause thus starts a full 3 s again, instead of being cut short by the
  // first one's end.
  CancelTasks();
  pauseEnd = Action(this, &ActorAutoSkillManager::CoolTimeCB);
  TimeTaskManager::Instance().AddTimeTask(coolTime, pauseEnd);
}

void ActorAutoSkillManager::UseSkill() { StartPause(); }
void ActorAutoSkillManager::UseDodge() { StartPause(); }

void ActorAutoSkillManager::CoolTimeCB() {
  isEnqueueInput = false;
  isCoolTime = false;
}

void ActorAutoSkillManager::UnlockAllSkill() {
  if (roleType != RoleType::Player) return;
  for (SkillPriority& entry : priorityList) entry.skillState = true;
}

void ActorAutoSkillManager::CancelTasks() {
  if (pauseEnd && TimeTaskManager::Existing()) TimeTaskManager::Instance().RemoveTimeTask(pauseEnd);
}

// ---- Running skills and their effects.

bool ActorSkillManager::UseSkill(int skillid) {
  std::unique_ptr<SkillCore::SkillUnit> unit = SkillSystem::Instance().GetSkillUnit(skillid);
  if (!unit) return false;
  // Begin and UpdateTriggers have to read the same clock, because trigger times are measured
  // against this start.
  unit->Begin(GameManager::GameTime());
  usingSkillList.push_back(std::move(unit));
  return true;
}

void ActorSkillManager::FrameUpdate() {
  // Copied each frame, so the triggers see the current mark id even if it was set after the
  // component was made.
  skillTriggerParam.m_ActorMarkID = actorMarkID;
  // The count is taken before the pass, so a unit that a trigger appends waits for the next frame.
  // The second bound in the loop ends the pass when a trigger has emptied the list.
  const size_t count = usingSkillList.size();
  for (size_t i = 0; i < count && i < usingSkillList.size(); ++i) {
    if (usingSkillList[i]->UpdateTriggers(GameManager::GameTime(), skillTriggerParam)) {
      // A trigger may have stopped the actor's skills already.
      if (i < usingSkillList.size()) {
        // Moved out before the erase, which would otherwise destroy the unit instead of leaving it
        // for recycling.
        std::unique_ptr<SkillCore::SkillUnit> done = std::move(usingSkillList[i]);
        usingSkillList.erase(usingSkillList.begin() + static_cast<std::ptrdiff_t>(i));
        SkillSystem::Instance().RecycleSkillUnit(std::move(done));
      }
      // The erase has shifted the later units down by one; they get their next update in the
      // following frame.
      break;
    }
  }
}

void ActorSkillManager::StopAllSkill() {
  // The list is emptied before any End runs, so code reached from End that starts or stops skills
  // does not change the vector being looped over.
  std::vector<std::unique_ptr<SkillCore::SkillUnit>> stopping = std::move(usingSkillList);
  usingSkillList.clear();
  for (auto& unit : stopping) {
    unit->End();
    SkillSystem::Instance().RecycleSkillUnit(std::move(unit));
  }
}

Node* ActorSkillManager::GetPSParent(std::string_view name) {
  // An entry whose node reference has become empty counts as unknown and is searched again.
  if (auto found = skillPSParentDict.find(name); found != skillPSParentDict.end() && found->second) {
    return found->second.get();
  }
  Node* child = Util::GetTransform(node(), name);
  if (!child) {
    Log::Info("Cannot Find Transform : {}", name);
    return nullptr;
  }
  skillPSParentDict[std::string(name)] = child;
  return child;
}

void ActorSkillManager::AddPS(std::shared_ptr<GamePSParam> psparam) {
  // Copied first, because the pointer is moved away in the next statement.
  const std::string name = psparam->psName;
  skillPSDict[name].push_back(std::move(psparam));
}

void ActorSkillManager::RecyclePS(std::string_view psname) {
  auto found = skillPSDict.find(psname);
  if (found == skillPSDict.end() || found->second.empty()) return;
  // Effects are appended at the back, so the front is the oldest. This copy keeps it alive after
  // the pop.
  std::shared_ptr<GamePSParam> oldest = found->second.front();
  found->second.pop_front();
  if (GamePSPool::Instance) GamePSPool::Instance->Recycle(oldest);
}

// The queues are emptied even when there is no pool to take the effects.
void ActorSkillManager::RecycleAllPS() {
  for (auto& [name, queue] : skillPSDict) {
    for (auto& effect : queue) {
      if (GamePSPool::Instance) GamePSPool::Instance->Recycle(effect);
    }
    queue.clear();
  }
}

}  // namespace zenth
