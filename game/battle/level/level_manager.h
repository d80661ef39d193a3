#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "game/battle/level/level_content.h"
#include "game/core/action.h"
#include "game/core/singleton.h"
#include "game/data/ids.h"

namespace zenth {

class Pool;

/// Moves the level from area to area: it reads the level's layout once, opens doors, wakes the area's boxes, marks
/// the boss intro when the last area starts and hands each area to an area runner. Clearing the last area leads
/// nowhere: only a death ends a level.
class LevelManager final : public MonoSingletonBase<LevelManager> {
 public:
  /// The next area to open; one past the current area once it has opened.
  int areaIndex = 0;
  int areaCount = 0;
  Ref<Pool> itemPool;
  LevelPointStruct levelPoint;
  LevelSceneType levelSceneType = LevelSceneType::Blue;

  /// Reads the current level's row; a content error stops the battle here.
  void Init() override;
  /// Reads a layout given as text, for a level without a table row.
  void Init(int levelId, std::string_view content, LevelSceneType sceneType);
  void GameStart() { AreaIndexChange(false); }
  /// `openDoor` is true when an area was cleared without a gate.
  void AreaIndexChange(bool openDoor);
  void GetPlayerData(Vec3& playerPos, Vec3& playerAngle) const;
  Vec3 GetAreaPoint() const { return CurrentArea().areaPosition; }
  LevelSceneType GetSceneType() const { return levelSceneType; }
  /// The area at `areaIndex` - 1, or area 0 before any has opened.
  const AreaPointStruct& CurrentArea() const;

  REFLECT(LevelManager, Component);
};

/// Plays one area: its waves one after another and its kill count, which shows the gate or opens the next area.
class AreaManager final : public Component {
 public:
  int waveIndex = 0;
  int waveCount = 0;
  AreaPointStruct areaPoint;
  Ref<Pool> itemPool;

  void Init(const AreaPointStruct& area);
  void WaveIndexChange();
  void AreaMonsterCountChange(int count);
  void ShowAttackGuide();
  void ShowSkillGuide();
  void Recycle();

  REFLECT(AreaManager, Component, METHODS(ShowAttackGuide, ShowSkillGuide));
};

/// Plays one wave: its monsters count as live from the start and spawn one every third frame; the wave after it is
/// released once, by its time or when the level has no live monster left.
class WaveManager final : public Component {
 public:
  Ref<Pool> itemPool;
  WavePointStruct wavePoint;
  int monsterIndex = 0;
  int monsterCount = 0;
  bool startFlag = false;
  bool createCompleteFlag = false;
  bool nextCompleteFlag = false;

  void Init(const WavePointStruct& wave);
  void Update() override;
  void CreateMonster();
  void MonsterCountChange(int count);
  void TimeTaskCB();
  void Recycle();

  REFLECT(WaveManager, Component);

 private:
  Action timeTask;
};

/// Spawns fall on every third frame.
inline bool IsSpawnFrame(std::int64_t frameCount) { return frameCount % 3 == 0; }

}  // namespace zenth
