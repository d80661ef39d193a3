#include <gtest/gtest.h>

#include "engine/assets/xml.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/level/bullet_manager.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/level_pieces.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/object_base.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/level/popup_manager.h"
#include "game/core/layers.h"
#include "game/core/time_manage.h"
#include "tests/game/data/profile_fixture.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

/// The player's mecha as the level sees it, until the actors land: a body on the actor layer that counts its hits.
class StandIn final : public ObjectBase {
 public:
  int hits = 0;
  void BeAttack(const RealityProperty& rp) override {
    if (!DealBeAttack(rp)) ++hits;
  }
  void GamePauseEvent(bool) override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  REFLECT(StandIn, ObjectBase);
};

/// The first level from its baked scene and description, with the battle's own templates, played by moving the
/// stand-in through it.
class BattleFlowTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    for (const Path& file : FilesBelow("content/battle/level")) {
      content.Write(file.lexically_relative("content/battle/level").string(), ReadFile(file).value());
    }
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1111") || !Assets::Find("Levels/Level1111.xml")) {
      GTEST_SKIP() << "the levels are not baked";
    }
    runtime = std::make_unique<Runtime>();
    player().SetCurLevelType(1);
    player().SetCurDifficulty(1);
    player().SetCurChapterId(1);
    player().SetCurLevelId(1);
    LevelMonsterData::Use(
        "Id,Hp,Damage,PhysicsInjury,PowerInjury,PhysicsPenetration,PowerPenetration,Crit,CritResist,CritDamage,Hit,"
        "Dodge,CoolTime,MoveSpeed,CoinCount\n1111,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n");
    Scenes::Load("Scene1111");
    runtime->Frame(1.0 / 30, false);
    // This fixture builds the battle piece by piece: the scene's own controller stays off.
    Node::FindGlobal("GameManager")->SetActive(false);
    for (const char* name : {"ItemPool", "PSPool", "CameraController"})
      Templates::Instantiate(std::string("Game/") + name);
    stand = Node::Create("Player");
    stand->tag = "Player";
    stand->layer = kActorLayer;
    stand->AddComponent<SphereCollider>()->radius = 0.1f;
    standIn = stand->AddComponent<StandIn>();
    standIn->objectData.Hp = 1000;
    SetPlayerTransform(stand);

    GameData::Instance().Init();
    MonsterScriptableData::Init();
    TimeTaskManager::Instance().Init();
    TimeManage::Instance().Init();
    ObjectManager::Instance().Init();
    MonsterManager::Instance().Init();
    const XmlElement look = XmlElement::Load("Levels/Level1111.xml");
    ModelManager::Instance().Init();
    DoorManager::Instance().Init();
    BoxManager::Instance().Init();
    ArrowLineManager::Instance().Init();
    LevelManager::Instance().Init(1111, look.Require("content"), LevelSceneType::Blue);
    TransferManager::Instance().Init();
    BulletManager::Instance().Init();
    PopupManager::Instance().Init();
    CameraFollow::Instance->Init();
    standIn->Init();
  }
  void TearDown() override {
    SetPlayerTransform(nullptr);
    runtime.reset();
    LevelMonsterData::Forget();
    ProfileTest::TearDown();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      runtime->Frame(1.0 / 30, false);
      // The level runs here without its game manager and player, so the test drives the battle's fan-out.
      ObjectManager::Instance().OnUpdate(1.f / 30);
      ObjectManager::Instance().OnFixedUpdate(0.02f);
      ObjectManager::Instance().OnLateUpdate(1.f / 30);
      PopupManager::Instance().OnLateUpdate(1.f / 30);
      CameraFollow::Instance->FrameUpdate();
    }
  }
  void Place(Vec3 at) {
    stand->SetPosition(at);
    CameraFollow::Instance->SetCameraPos(at);
  }
  Node* FirstLive(std::string_view kind) {
    for (const Ref<Node>& target : MonsterManager::Instance().monsterList) {
      if (target && target->name == kind && MonsterManager::GetMonsterState(target.get())) return target.get();
    }
    return nullptr;
  }

  testing_support::ShippedContent content;
  std::unique_ptr<Runtime> runtime;
  Node* stand = nullptr;
  StandIn* standIn = nullptr;
};

TEST_F(BattleFlowTest, GuidePointsLeadIntoTheFirstFight) {
  LevelManager& level = LevelManager::Instance();
  const int areas = level.areaCount;
  ASSERT_GE(areas, 4);
  level.GameStart();
  Frames(3);
  // The tutorial's area: three guide points, one a wave, each counted as a kill when walked into.
  for (int point = 0; point < 3; ++point) {
    Node* guide = FirstLive("GuidePoint");
    ASSERT_NE(guide, nullptr) << "point " << point;
    Place(guide->Position());
    Frames(4);
  }
  EXPECT_EQ(level.areaIndex, 2) << "the second area opened";
  // It opens with one more walk, so that the attack guide comes before its first fight.
  Frames(30);
  Node* walk = FirstLive("GuidePoint");
  ASSERT_NE(walk, nullptr) << "the second area's walk";
  Place(walk->Position());
  Frames(4);
  Frames(30);
  Node* imp = FirstLive("xiaoguai6");
  ASSERT_NE(imp, nullptr) << "the second area's first wave spawned";
  EXPECT_EQ(GameData::Instance().MonsterCount(), 2);
  // Kill the wave by hand: every hit lands.
  RealityProperty blow;
  blow.IsHitRate = true;
  blow.Damage = 100000;
  for (int kill = 0; kill < 2; ++kill) {
    Node* next = FirstLive("xiaoguai6");
    ASSERT_NE(next, nullptr);
    next->GetComponent<ObjectBase>()->BeAttack(blow);
  }
  // The walk's point counts among the area's kills.
  EXPECT_EQ(GameData::Instance().AreaMonsterCount(), 3);
  EXPECT_GT(GameData::Instance().CollectCoinCount(), 0);
  Frames(40);
  EXPECT_GT(GameData::Instance().MonsterCount(), 0) << "the kill-all wave released the next";
}

}  // namespace
}  // namespace zenth
