/*
 * Plays a level as a chain of areas, waves and monsters, linked by the signals of GameData.
 * AreaIndexChangeEvent makes LevelManager open the next area and hand its record to an AreaManager
 * from the pool. That runner starts a WaveManager for each WaveIndexChangeEvent, and the wave
 * raises the same event once to release its successor. Separately, the area's kill count shows the
 * gate or raises AreaIndexChangeEvent for the next area. Runners are pooled nodes, so their Init
 * has to set all state anew and their handlers have to be removed from the signals.
 */
#include "game/battle/level/level_manager.h"

#include "engine/base/log.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/joy_touch.h"
#include "game/battle/level/enemy/enemy_controller.h"
#include "game/battle/level/enemy/pvp_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/level_pieces.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/object_base.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manage.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/pvp_records.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/guide/guide_panel.h"

namespace zenth {

// ---- LevelManager

void LevelManager::Init() {
  const int levelId = PlayerData::Instance().FullLevelId();
  const LevelData& table = LevelData::Instance();
  const int row = table.GetId(levelId);
  Init(levelId, table.GetLevelContent(row), table.GetSceneType(row));
}

// Only reads the layout and subscribes; no area opens until AreaIndexChange runs, first through
// GameStart.
void LevelManager::Init(int levelId, std::string_view content, LevelSceneType sceneType) {
  itemPool = Pool::Find("ItemPool");
  levelPoint = ParseLevelContent(content);
  levelPoint.levelId = levelId;
  levelSceneType = sceneType;
  GameData::Instance().AreaIndexChangeEvent.Add(this, &LevelManager::AreaIndexChange);
  areaIndex = 0;
  areaCount = static_cast<int>(levelPoint.areaPointList.size());
}

const AreaPointStruct& LevelManager::CurrentArea() const {
  return levelPoint.areaPointList.at(static_cast<size_t>(areaIndex > 0 ? areaIndex - 1 : 0));
}

void LevelManager::GetPlayerData(Vec3& playerPos, Vec3& playerAngle) const {
  playerPos = CurrentArea().playerPosition;
  playerAngle = CurrentArea().playerRotation;
}

// Opens the area at `areaIndex` and moves the index on. With 3 areas the call at index 2 marks the
// boss and leaves the index at 3; from then on each call returns at once.
void LevelManager::AreaIndexChange(bool openDoor) {
  if (areaIndex == areaCount) return;
  GuideEvent::Instance().FirstEnterAttackGuideCheck(areaIndex);
  if (areaIndex + 1 == areaCount) {
    if (Ref<GameManager> manager = GameManager::Existing()) {
      manager->ShowBoss();
    } else {
      // A level that runs without a GameManager still gets its boss mark.
      GameData::Instance().isShowBoss = true;
    }
  }
  if (openDoor) DoorManager::Instance().OpenDoor();
  // Takes the zero-based index of the area being opened, so it has to run before the increment
  // below.
  BoxManager::Instance().AddBox(areaIndex);
  if (!itemPool) itemPool = Pool::Find("ItemPool");
  Node* runner = itemPool ? itemPool->Spawn("AreaManager") : nullptr;
  AreaManager* area = runner ? runner->GetComponent<AreaManager>() : nullptr;
  const AreaPointStruct& record = levelPoint.areaPointList[static_cast<size_t>(areaIndex)];
  // Moved on before the runner's Init, so that CurrentArea already means the new area for whatever
  // Init sets off.
  areaIndex += 1;
  if (!area) {
    Log::Error("ItemPool has no AreaManager");
    return;
  }
  runner->SetActive(true);
  area->Init(record);
}

// ---- AreaManager

void AreaManager::Init(const AreaPointStruct& area) {
  // The runner keeps its own copy of the record.
  areaPoint = area;
  itemPool = Pool::Find("ItemPool");
  GameData& data = GameData::Instance();
  data.AreaMonsterCountChangeEvent.Add(this, &AreaManager::AreaMonsterCountChange);
  data.WaveIndexChangeEvent.Add(this, &AreaManager::WaveIndexChange);
  waveIndex = 0;
  waveCount = static_cast<int>(areaPoint.wavePointList.size());
  // Starts the kill count of this area from 0. That value cannot meet the target, which the parser
  // holds at 1 or more.
  data.SetAreaMonsterCount(0);
  // The first wave is started by a direct call; the later ones come through the event.
  WaveIndexChange();
  if (areaPoint.haveTransfer) TransferManager::Instance().CreateTransfer(areaPoint.transferPosition);
}

// Runs once at the start and once per released wave, so the release of the last wave finds no
// successor and returns the runner to the pool. That wave may still have spawns to make; it goes
// on with its own copy of its record.
void AreaManager::WaveIndexChange() {
  GameData& data = GameData::Instance();
  if (waveIndex == waveCount) {
    data.WaveIndexChangeEvent.Remove(this, &AreaManager::WaveIndexChange);
    Recycle();
    return;
  }
  Node* spawner = itemPool ? itemPool->Spawn("WaveManager") : nullptr;
  WaveManager* wave = spawner ? spawner->GetComponent<WaveManager>() : nullptr;
  const WavePointStruct& record = areaPoint.wavePointList[static_cast<size_t>(waveIndex)];
  // True when the second wave starts. An area with a single wave has already returned above and
  // shows no guide. Invoke takes the method by name, so the names must match the METHODS list in
  // the class's REFLECT.
  if (waveIndex == 1) {
    if (data.isShowAttackGuide) Invoke("ShowAttackGuide", 0.5f);
    if (data.isShowSkillGuide) Invoke("ShowSkillGuide", 0.5f);
  }
  waveIndex += 1;
  if (!wave) {
    Log::Error("ItemPool has no WaveManager");
    return;
  }
  spawner->SetActive(true);
  wave->Init(record);
}

// Listens until the target is met, then unsubscribes. With a target of 12, counts 1 to 11 do
// nothing and 12 shows the gate or, without one, opens a door and the next area.
void AreaManager::AreaMonsterCountChange(int count) {
  if (count != areaPoint.monsterCount) return;
  if (areaPoint.haveTransfer) {
    TransferManager::Instance().ShowTransfer();
  } else {
    GameData::Instance().AreaIndexChangeEvent(true);
  }
  GameData::Instance().AreaMonsterCountChangeEvent.Remove(this, &AreaManager::AreaMonsterCountChange);
}

// Pauses the battle and clears its flag, so a later second wave does not show the guide again. A
// held button is released first, as the panel comes up in the middle of play.
void AreaManager::ShowAttackGuide() {
  GameData& data = GameData::Instance();
  data.SetIsPause(true);
  data.isShowAttackGuide = false;
  if (JoyTouch::Instance && JoyTouch::Instance->isBtnActive) JoyTouch::Instance->ButtonRelease();
  if (GuidePanel::Instance) GuidePanel::Instance->ShowGuideBuyId(113);
}

void AreaManager::ShowSkillGuide() {
  GameData& data = GameData::Instance();
  data.SetIsPause(true);
  data.isShowSkillGuide = false;
  if (JoyTouch::Instance && JoyTouch::Instance->isBtnActive) JoyTouch::Instance->ButtonRelease();
  if (GuidePanel::Instance) GuidePanel::Instance->ShowGuideBuyId(115);
}

void AreaManager::Recycle() {
  if (itemPool) itemPool->Despawn(node());
}

// ---- WaveManager

void WaveManager::Init(const WavePointStruct& wave) {
  itemPool = Pool::Find("ItemPool");
  wavePoint = wave;
  monsterIndex = 0;
  monsterCount = static_cast<int>(wavePoint.monsterPointList.size());
  GameData& data = GameData::Instance();
  startFlag = true;
  createCompleteFlag = false;
  nextCompleteFlag = false;
  // Every slot counts as live from now on; the spawns follow over the next frames.
  data.SetMonsterCount(data.MonsterCount() + monsterCount);
  data.MonsterCountChangeEvent.Add(this, &WaveManager::MonsterCountChange);
  if (wavePoint.startType == StartType::WaitTime) {
    // Kept in a member because MonsterCountChange needs the same action to cancel the timer.
    timeTask = Action(this, &WaveManager::TimeTaskCB);
    TimeTaskManager::Instance().AddTimeTask(wavePoint.startTime, timeTask);
  }
}

// Nothing spawns or recycles while the battle is paused or over. The runner leaves only when all
// its slots are spawned and the next wave is released, in whichever order these happen.
void WaveManager::Update() {
  const GameData& data = GameData::Instance();
  if (data.IsPause() || data.IsGameEnd()) return;
  if (createCompleteFlag && nextCompleteFlag) {
    Recycle();
    return;
  }
  // One slot per frame divisible by 3: a wave of 3 begun at frame 100 spawns at 102, 105 and 108.
  if (startFlag && !createCompleteFlag && monsterIndex < monsterCount && IsSpawnFrame(Time::frameCount())) {
    CreateMonster();
  }
}

namespace {

/// The enemy mecha of a boss slot, set up with its actor and fighting on its own.
Node* CreateEnemy(const MonsterPointStruct& slot) {
  PlayerData& player = PlayerData::Instance();
  const bool arena = player.GetLevelType() == LevelType::PVP;
  Node* boss = ResourcesManager::Instance().LoadBoss(arena ? "PVP" : "Boss");
  if (!boss) return nullptr;
  boss->SetPosition(slot.monsterPosition);
  boss->SetEulerAngles(slot.monsterRotation);
  if (arena) {
    const auto& op = PvpRecords::Instance().pvpFightData.opData;
    auto* opponent = boss->GetComponent<PVPController>();
    // The checks run left to right, so the opponent's id is read only once the record and its
    // mecha are known to exist.
    if (!opponent || !op || !op->selMecha || !opponent->Init(op->selMecha->id, RoleType::PVP, true)) {
      Log::Error("the arena's opponent cannot be made");
    }
    return boss;
  }
  auto* controller = boss->GetComponent<BossController>();
  // The boss belongs to the player's current level, not to LevelManager's levelId, which may
  // differ when the layout was given as text.
  const int actorId = LevelBossData::Instance().GetActorId(player.FullLevelId());
  if (!controller || !controller->Init(actorId, RoleType::Boss, true)) {
    Log::Error("level {}: the boss {} cannot be made", player.FullLevelId(), actorId);
  }
  return boss;
}

}  // namespace

// Makes the slot at `monsterIndex`: a pooled monster for a real id, the enemy mecha for id 0. Both
// join MonsterManager, but only a monster with an ObjectBase is also added to ObjectManager here.
void WaveManager::CreateMonster() {
  const MonsterPointStruct& slot = wavePoint.monsterPointList[static_cast<size_t>(monsterIndex)];
  Node* monster = nullptr;
  if (slot.monsterId != 0) {
    const std::string prefab = MonsterData::Instance().GetPrefabName(slot.monsterId);
    monster = itemPool ? itemPool->Spawn(prefab) : nullptr;
    if (monster) {
      monster->SetActive(true);
      monster->SetPosition(slot.monsterPosition);
      monster->SetEulerAngles(slot.monsterRotation);
      if (ObjectBase* object = monster->GetComponent<ObjectBase>()) {
        object->Init();
        object->SetData(slot.monsterId);
        ObjectManager::Instance().AddObject(object);
      }
    } else {
      Log::Error("monster {}: ItemPool has no template \"{}\"", slot.monsterId, prefab);
    }
  } else {
    monster = CreateEnemy(slot);
  }
  if (monster) MonsterManager::Instance().AddMonster(monster);
  // Moves on even when nothing was made; otherwise Update would try the same slot again on every
  // spawn frame.
  monsterIndex += 1;
  if (monsterIndex >= monsterCount) createCompleteFlag = true;
}

// The whole level is empty, so the next wave is released, even ahead of time in a WaitTime wave.
// Its timer is cancelled first, or it would release a second wave later.
void WaveManager::MonsterCountChange(int count) {
  if (count != 0) return;
  if (wavePoint.startType == StartType::WaitTime) TimeTaskManager::Instance().RemoveTimeTask(timeTask);
  GameData& data = GameData::Instance();
  data.MonsterCountChangeEvent.Remove(this, &WaveManager::MonsterCountChange);
  nextCompleteFlag = true;
  data.WaveIndexChangeEvent();
}

void WaveManager::TimeTaskCB() {
  GameData& data = GameData::Instance();
  // The time ran out first. Without this removal, a later count of 0 would release yet another
  // wave.
  data.MonsterCountChangeEvent.Remove(this, &WaveManager::MonsterCountChange);
  nextCompleteFlag = true;
  data.WaveIndexChangeEvent();
}

void WaveManager::Recycle() {
  startFlag = false;
  if (itemPool) itemPool->Despawn(node());
}

}  // namespace zenth
