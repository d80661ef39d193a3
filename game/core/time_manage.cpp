/*
 * Runs delayed callbacks in battle time from two separate lists: named countdowns that FixedUpdate
 * moves up to their duration, and unnamed tasks that Update moves down past zero. Countdown
 * objects are shared with their owner, so a change the owner makes to curTime, pause or OnArrival
 * is seen by the next step. Edits by name go through GetTimeByName and reach the first match only,
 * while Cancel and the group calls reach every match.
 */
#include "game/core/time_manage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "game/core/battle_pause.h"

namespace zenth {
namespace {

template <class List>
auto FindByName(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [name](const auto& time) { return time->name == name; });
}

}  // namespace

int Mytime::GetCurrentInt() const { return static_cast<int>(std::floor(curTime)); }

void TimeManage::Init() { timeList.clear(); }

void TimeManage::DelayInvoke(std::shared_ptr<Mytime> mytime) {
  // Compares pointers, not names: the same object listed twice would advance twice per step.
  // curTime is taken as it stands, so a finished object handed in again without a reset ends on
  // the next unpaused step.
  if (!mytime || std::find(timeList.begin(), timeList.end(), mytime) != timeList.end()) return;
  timeList.push_back(std::move(mytime));
}

std::shared_ptr<Mytime> TimeManage::GetTimeByName(std::string_view name) const {
  const auto found = FindByName(timeList, name);
  return found == timeList.end() ? nullptr : *found;
}

void TimeManage::AddEvent(std::string_view name, Action action) {
  if (auto time = GetTimeByName(name)) time->OnArrival.push_back(std::move(action));
}

void TimeManage::RemoveEvent(std::string_view name, const Action& action) {
  auto time = GetTimeByName(name);
  if (!time) return;
  auto& actions = time->OnArrival;
  // Searches from the back and removes one entry per call: from A, B, A, removing A leaves A, B.
  for (auto entry = actions.end(); entry != actions.begin();) {
    if (*--entry == action) {
      actions.erase(entry);
      return;
    }
  }
}

void TimeManage::RemoveEvent(std::string_view name, int index) {
  auto time = GetTimeByName(name);
  if (time && index >= 0 && index < static_cast<int>(time->OnArrival.size())) {
    time->OnArrival.erase(time->OnArrival.begin() + index);
  }
}

void TimeManage::RemoveLastEvent(std::string_view name) {
  auto time = GetTimeByName(name);
  if (time && !time->OnArrival.empty()) time->OnArrival.pop_back();
}

void TimeManage::SetPause(std::string_view name, bool isPause) {
  if (auto time = GetTimeByName(name)) time->pause = isPause;
}

void TimeManage::SetPauseGroup(std::string_view group, bool isPause) {
  for (auto& time : timeList) {
    if (time->groupName == group) time->pause = isPause;
  }
}

void TimeManage::Cancel(std::string_view name) {
  std::erase_if(timeList, [name](const auto& time) { return time->name == name; });
}

void TimeManage::CancelGroup(std::string_view group) {
  std::erase_if(timeList, [group](const auto& time) { return time->groupName == group; });
}

void TimeManage::CancelAll() { timeList.clear(); }

bool TimeManage::Contains(std::string_view name) const { return GetTimeByName(name) != nullptr; }

bool TimeManage::ContainsGroup(std::string_view group) const {
  return std::any_of(timeList.begin(), timeList.end(), [group](const auto& time) { return time->groupName == group; });
}

int TimeManage::GetCurrenInt(std::string_view name) const {
  auto time = GetTimeByName(name);
  // With the added 0.021, a curTime of 2.98 already reads as 3.
  return time ? static_cast<int>(std::floor(time->curTime + 0.021f)) : -1;
}

int TimeManage::GetCurrenIntReverse(std::string_view name) const {
  auto time = GetTimeByName(name);
  // For a duration of 5, curTime 0 gives ceil(4.979) = 5 and curTime 2 gives ceil(2.979) = 3.
  return time ? static_cast<int>(std::ceil(time->duration - 0.021f - time->curTime)) : -1;
}

void TimeManage::FixedUpdate() {
  if (BattlePause::IsPaused()) return;
  const float step = Time::fixedDeltaTime();
  // From the end over the list as it stood: an arrival may cancel its own or other countdowns, and one it adds
  // waits for the next step.
  const std::vector<std::shared_ptr<Mytime>> walk = timeList;
  for (auto entry = walk.rbegin(); entry != walk.rend(); ++entry) {
    const std::shared_ptr<Mytime>& time = *entry;
    // Looked up again for each entry, because a callback run earlier in this walk may have
    // cancelled it.
    const auto running = std::find(timeList.begin(), timeList.end(), time);
    if (running == timeList.end()) continue;
    if (!time->pause) time->curTime += step;
    // Tested for held countdowns too: a pause stops curTime, but one that has already reached its
    // duration still ends.
    if (time->curTime >= time->duration) {
      // Taken off the list before its callbacks run, so they find it gone and may hand the same
      // object in again.
      timeList.erase(running);
      // Loops over a copy, so a callback may add or remove events on this countdown; such edits do
      // not change which callbacks run now.
      for (const Action& action : std::vector<Action>(time->OnArrival)) action();
    }
  }
}

void TimeTaskManager::Init() {
  taskList.clear();
  taskQueue.clear();
}

void TimeTaskManager::AddTimeTask(float timeClock, Action cbAction) {
  taskList.push_back({nextId++, {timeClock, std::move(cbAction)}});
}

void TimeTaskManager::RemoveTimeTask(const Action& cbAction) {
  // Searches taskList only, so a call that Update has already queued in this frame still runs.
  const auto found = std::find_if(taskList.begin(), taskList.end(),
                                  [&](const Entry& entry) { return entry.task.cbAction == cbAction; });
  if (found != taskList.end()) taskList.erase(found);
}

void TimeTaskManager::Update() {
  if (BattlePause::IsPaused()) return;
  for (Entry& entry : taskList) {
    entry.task.timeClock -= Time::deltaTime();
    // Queues a copy instead of calling here, since an action may add or remove tasks and so
    // invalidate this loop. With frames of 0.25 s, a delay of 0.5 goes 0.25, 0, -0.25 and runs on
    // the third.
    if (entry.task.timeClock < 0) taskQueue.push_back(entry);
  }
  while (!taskQueue.empty()) {
    const Entry expired = std::move(taskQueue.front());
    taskQueue.pop_front();
    expired.task.DoAction();
    // Matched by id, because the action may have shifted the list and other tasks may hold an
    // equal action.
    std::erase_if(taskList, [&](const Entry& entry) { return entry.id == expired.id; });
  }
}

DateTime TimeTool::TimestampToDateTime(std::string_view timeStamp) {
  return DateTime::FromUnix(ParseNumber<std::int64_t>(timeStamp).value_or(0));
}

std::int64_t TimeTool::DateTimeToTimestamp(const DateTime& time) { return time.ToUnix(); }

}  // namespace zenth
