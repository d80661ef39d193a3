/*
 * Holds the running battle's shared state and tells subscribers of its changes. Each setter writes
 * its field first and notifies afterwards, so a handler that asks the getter sees the new value.
 * Init has to come before the battle's subscriptions, as it drops those already made.
 */
#include "game/battle/level/game_data.h"
#include "game/screens/levels/battle/battle_panel.h"

#include "game/core/battle_pause.h"

namespace zenth {

// HasInstance is asked first, so without a battle state the timers count as not paused.
GameData::GameData() {
  // Timers that run in battle time ask the battle whether it is paused.
  BattlePause::SetSource([] { return GameData::HasInstance() && GameData::Instance().isPause; });
}

void GameData::SetMonsterCount(int value) {
  monsterCount = value;
  if (MonsterCountChangeEvent.HasSubscribers()) MonsterCountChangeEvent(value);
}

void GameData::SetAreaMonsterCount(int value) {
  areaMonsterCount = value;
  if (AreaMonsterCountChangeEvent.HasSubscribers()) AreaMonsterCountChangeEvent(value);
}

void GameData::SetIsPause(bool value) {
  isPause = value;
  if (GamePauseChangeEvent.HasSubscribers()) GamePauseChangeEvent(value);
}

// Has no signal of its own: the panel is told directly, and without a panel only the flag changes.
void GameData::SetIsDead(bool value) {
  isDead = value;
  if (BattlePanel::Instance) BattlePanel::Instance->SetFxEcgState(value);
}

void GameData::SetIsGameEnd(bool value) {
  isGameEnd = value;
  if (value && GameEndEvent.HasSubscribers()) GameEndEvent();
}

void GameData::SetIsAutoBattle(bool value) {
  isAutoBattle = value;
  if (AutoBattleChangeEvent.HasSubscribers()) AutoBattleChangeEvent(value);
}

void GameData::SetCollectCoinCount(int value) {
  collectCoinCount = value;
  if (CollectCoinCountChangeEvent.HasSubscribers()) CollectCoinCountChangeEvent(value);
}

// Writes the fields directly instead of through the setters, so no HUD or listener reacts to the
// reset.
void GameData::Init() {
  MonsterCountChangeEvent.Clear();
  AreaMonsterCountChangeEvent.Clear();
  AreaIndexChangeEvent.Clear();
  WaveIndexChangeEvent.Clear();
  AutoBattleChangeEvent.Clear();
  GamePauseChangeEvent.Clear();
  GameEndEvent.Clear();
  CollectCoinCountChangeEvent.Clear();
  PlayerStateChangeEvent.Clear();
  BuffTypeChangeEvent.Clear();
  monsterCount = areaMonsterCount = collectCoinCount = rebornCount = 0;
  isPause = isDead = isDoingDead = isGameEnd = isAutoBattle = isShowBoss = false;
  curOperationMode = SettingData::Instance().settingData.opMode;
}

}  // namespace zenth
