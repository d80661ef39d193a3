#pragma once

#include "engine/base/enum.h"
#include "engine/base/signal.h"
#include "game/battle/actors/actor_types.h"
#include "game/core/save/setting_data.h"
#include "game/core/singleton.h"

namespace zenth {

/// How a buff of the player changed, for the HUD's buff row.

/// The state of the running battle: the counters that drive the level flow, the pause, death and end flags and their
/// notifications. Battle managers, objects, actors and screens meet here without knowing each other. Kept across
/// scenes; `Init` prepares it for each battle.
class GameData final : public SingletonBase<GameData> {
 public:
  // Notifications, raised synchronously after the write.
  Signal<int> MonsterCountChangeEvent;
  Signal<int> AreaMonsterCountChangeEvent;
  /// True when an area without a gate is cleared, false when the player enters a gate.
  Signal<bool> AreaIndexChangeEvent;
  Signal<> WaveIndexChangeEvent;
  Signal<bool> AutoBattleChangeEvent;
  Signal<bool> GamePauseChangeEvent;
  Signal<> GameEndEvent;
  Signal<int> CollectCoinCountChangeEvent;
  Signal<PlayerStateType, RoleType> PlayerStateChangeEvent;
  Signal<BuffType, BuffChangeType> BuffTypeChangeEvent;

  /// The tutorial's flags for the second wave of an area; `Init` keeps them, so an unused one waits for the next
  /// battle.
  bool isShowAttackGuide = false;
  bool isShowSkillGuide = false;
  int rebornCount = 0;

  // The setters below that notify do so on every write, also of the same value.
  int MonsterCount() const { return monsterCount; }
  void SetMonsterCount(int value);
  int AreaMonsterCount() const { return areaMonsterCount; }
  void SetAreaMonsterCount(int value);
  bool IsPause() const { return isPause; }
  void SetIsPause(bool value);
  bool IsDead() const { return isDead; }
  /// Also switches the HUD's heartbeat.
  void SetIsDead(bool value);
  /// Nothing in the battle sets or reads it.
  bool IsDoingDead() const { return isDoingDead; }
  void SetIsDoingDead(bool value) { isDoingDead = value; }
  bool IsGameEnd() const { return isGameEnd; }
  /// Raises `GameEndEvent` only when set true.
  void SetIsGameEnd(bool value);
  bool IsAutoBattle() const { return isAutoBattle; }
  void SetIsAutoBattle(bool value);
  OperationMode CurOperationMode() const { return curOperationMode; }
  void SetCurOperationMode(OperationMode value) { curOperationMode = value; }
  int CollectCoinCount() const { return collectCoinCount; }
  void SetCollectCoinCount(int value);
  bool IsShowBoss() const { return isShowBoss; }
  void SetIsShowBoss(bool value) { isShowBoss = value; }

  /// Drops every subscriber of the last battle and zeroes the state; the operation mode comes from the settings.
  /// Raises nothing.
  void Init() override;

  // Written directly by a few users, without notification.
  int monsterCount = 0;
  int areaMonsterCount = 0;
  bool isPause = false;
  bool isDead = false;
  bool isDoingDead = false;
  bool isGameEnd = false;
  bool isAutoBattle = false;
  OperationMode curOperationMode = OperationMode::Normal;
  int collectCoinCount = 0;
  bool isShowBoss = false;

 private:
  friend class SingletonBase<GameData>;
  GameData();
};

}  // namespace zenth
