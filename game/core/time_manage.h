#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "game/core/action.h"
#include "game/core/singleton.h"

namespace zenth {

/// A named countdown in battle time. The owner fills it, keeps it and hands it to `TimeManage::DelayInvoke`.
struct Mytime {
  /// Cooldowns use the actor id and the skill index.
  std::string name;
  float duration = 0;
  /// Real time since start-up when the owner started it; for display only.
  float originTime = 0;
  /// Called once when the countdown ends.
  std::vector<Action> OnArrival;
  /// Cooldowns use the actor mark id, so that one actor's countdowns form a group.
  std::string groupName;
  float curTime = 0;
  bool pause = false;

  int GetCurrentInt() const;
};

/// Named countdowns that run on the physics step in battle time: nothing moves while the battle is paused.
class TimeManage final : public MonoSingletonBase<TimeManage> {
 public:
  /// Drops every running countdown.
  void Init() override;

  /// Starts the countdown; one that is already running stays as it is. Others of the same name may run beside it.
  void DelayInvoke(std::shared_ptr<Mytime> mytime);
  /// The first running one of that name.
  std::shared_ptr<Mytime> GetTimeByName(std::string_view name) const;

  void AddEvent(std::string_view name, Action action);
  void RemoveEvent(std::string_view name, const Action& action);
  /// Removes the callback at that position, when there is one.
  void RemoveEvent(std::string_view name, int index);
  void RemoveLastEvent(std::string_view name);

  /// Holds or releases the first countdown of that name.
  void SetPause(std::string_view name, bool isPause);
  void SetPauseGroup(std::string_view group, bool isPause);

  /// These end countdowns without calling them.
  void Cancel(std::string_view name);
  void CancelGroup(std::string_view group);
  void CancelAll();

  bool Contains(std::string_view name) const;
  bool ContainsGroup(std::string_view group) const;
  /// Whole seconds gone, floor(curTime + 0.021); -1 when the name is not running.
  int GetCurrenInt(std::string_view name) const;
  /// Whole seconds left, ceil(duration - 0.021 - curTime); -1 when the name is not running.
  int GetCurrenIntReverse(std::string_view name) const;

  const std::vector<std::shared_ptr<Mytime>>& Running() const { return timeList; }

  void FixedUpdate() override;

 private:
  std::vector<std::shared_ptr<Mytime>> timeList;

  REFLECT(TimeManage, Component);
};

/// A call after some seconds of battle time.
struct TimeTask {
  float timeClock = 0;
  Action cbAction;

  void DoAction() const { cbAction(); }
};

/// One-shot delayed calls that run on the frame update in battle time: nothing moves while the battle is paused.
class TimeTaskManager final : public MonoSingletonBase<TimeTaskManager> {
 public:
  /// Drops every scheduled call.
  void Init() override;

  /// A delay of 0 runs on the next unpaused frame; one that reaches exactly 0 waits one frame more.
  void AddTimeTask(float timeClock, Action cbAction);
  /// Removes the first scheduled call equal to `cbAction`; later equal ones stay.
  void RemoveTimeTask(const Action& cbAction);
  size_t Count() const { return taskList.size(); }

  void Update() override;

 private:
  struct Entry {
    std::uint64_t id;
    TimeTask task;
  };

  std::vector<Entry> taskList;
  std::deque<Entry> taskQueue;
  std::uint64_t nextId = 0;

  REFLECT(TimeTaskManager, Component);
};

/// Time stamps in texts.
class TimeTool {
 public:
  /// Reads decimal seconds; an unreadable text gives the local date-time of stamp 0.
  static DateTime TimestampToDateTime(std::string_view timeStamp);
  static std::int64_t DateTimeToTimestamp(const DateTime& time);
};

}  // namespace zenth
