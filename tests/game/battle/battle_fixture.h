#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/battle_seam.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_obj_pool.h"
#include "game/battle/skills/skill_system.h"
#include "game/core/layers.h"
#include "game/core/time_manage.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth::testing_support {

using zenth::ProfileTest;

/// A battle object that takes hits and reactions and counts them.
class TargetDummy final : public ObjectBase {
 public:
  int hits = 0, staggers = 0, launches = 0, knockDowns = 0;
  int damage = 0;
  std::function<void()> onHit;

  bool IsMonsterOrBox() const override { return true; }
  void BeAttack(const RealityProperty& rp) override {
    if (!isActive) return;
    ++hits;
    damage += rp.Damage;
    if (onHit) onHit();
  }
  void GamePauseEvent(bool) override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void Rigidity() override { ++staggers; }
  void HitUp() override { ++launches; }
  void HitDown() override { ++knockDowns; }

  REFLECT(TargetDummy, ObjectBase);
};

/// Drives a battle frame in the order of the battle controller: objects, then the effect and skill-object pools,
/// then the late ticks; physics steps tick the objects too. Nothing runs while paused or after the end.
class BattleLoop final : public Component {
 public:
  void Update() override {
    if (Stopped()) return;
    GameManager::gameTime += Time::deltaTime();
    ObjectManager::Instance().OnUpdate(Time::deltaTime());
  }
  void LateUpdate() override {
    if (Stopped()) return;
    if (GamePSPool::Instance) GamePSPool::Instance->FrameUpdate();
    if (SkillObjPool::Instance) SkillObjPool::Instance->FrameUpdate();
    ObjectManager::Instance().OnLateUpdate(Time::deltaTime());
  }
  void FixedUpdate() override {
    if (!Stopped()) ObjectManager::Instance().OnFixedUpdate(Time::fixedDeltaTime());
  }

 private:
  static bool Stopped() { return GameData::Instance().IsPause() || GameData::Instance().IsGameEnd(); }
  REFLECT(BattleLoop, Component);
};

/// The battle content of the game with a bare A1 (no model, no animator: tests raise its clip events themselves),
/// the effect and skill-object pools, and a battle loop.
class BattleFixture : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    contentFolder = std::filesystem::temp_directory_path() / ("zenth-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(contentFolder);
    for (const Path& file : FilesBelow("content/battle")) {
      WriteFileSafely(contentFolder / file.lexically_relative("content/battle"), ReadFile(file).value());
    }
    for (const char* mecha : {"A1", "A2", "B1", "B2"}) {
      if (!BareModels()) break;
      WriteFileSafely(
          contentFolder / fmt::format("Mecha/{}.xml", mecha),
          fmt::format(R"(<Node name="{}"><Node name="Bip001_R_Hand"/><Node name="Bip001_L_UpperArm_Star3"/></Node>)",
                      mecha));
    }
    Assets::Mount(contentFolder);
    Templates::Reload();
    GameData::ResetInstance();
    GameManager::gameTime = 0;
    ActorManager::Instance().Init();
    ObjectManager::Instance().Init();
    MonsterManager::Instance().Init();
    SkillSystem::Instance().Reset();
    SkillSystem::Instance().Init();
    ActorScriptableData::RefreshData();
    TimeManage::Instance().Init();
    TimeTaskManager::Instance().Init();
    Node::Create("Battle")->AddComponent<BattleLoop>();
    Templates::Instantiate("Game/PSPool");
    Templates::Instantiate("Game/GamePSPool")->GetComponent<GamePSPool>()->Init();
    GamePSPool::Instance->AddActorPSPool("A1");
    GamePSPool::Instance->AddActorPSPool("A2");
    GamePSPool::Instance->AddActorPSPool("B1");
    GamePSPool::Instance->AddActorPSPool("B2");
    Templates::Instantiate("Game/SkillObjPool");
  }
  void TearDown() override {
    Assets::Unmount(contentFolder);
    std::filesystem::remove_all(contentFolder);
    Templates::Reload();
    ProfileTest::TearDown();
  }

  /// A bare A1 (no model, no animator), whose clip events the tests raise themselves.
  virtual bool BareModels() const { return true; }

  /// The player's A1 at the origin facing +z, every skill unlocked at grade 0.
  PlayerController* MakePlayer(int actorId = 1) {
    Node* node = Templates::Instantiate("Game/ActorController");
    auto* player = node->GetComponent<PlayerController>();
    player->objectData = Stats();
    player->starGrade = 5;
    player->skillLockStr = "1|1|1|1|1";
    EXPECT_TRUE(player->Init(actorId, RoleType::Player, false));
    MonsterManager::Instance().playerTran = node;
    return player;
  }

  static MechaTotalProperty Stats() {
    MechaTotalProperty stats;
    stats.Hp = 1000;
    stats.Atk = 100;
    stats.Crit = 10000;  // Always critical: every roll hits, the same way.
    stats.AttackSpeed = 1;
    stats.MoveSpeed = 0.4f;
    return stats;
  }

  /// An enemy at `position`, registered as a target.
  TargetDummy* MakeEnemy(Vec3 position, float radius = 0.08f) {
    Node* node = Node::Create("Enemy");
    node->tag = "Monster";
    node->layer = kEnemyLayer;
    node->SetPosition(position);
    auto* collider = node->AddComponent<SphereCollider>();
    collider->radius = radius;
    auto* dummy = node->AddComponent<TargetDummy>();
    dummy->isActive = true;
    dummy->objectData.Hp = 1000;
    MonsterManager::Instance().AddMonster(node);
    return dummy;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(1.0 / 30, false);
  }

  Runtime runtime;
  Path contentFolder;
};

}  // namespace zenth::testing_support
