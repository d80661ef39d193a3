#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/host/input.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/enemy/enemy_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_manager.h"
#include "game/ui/input_layers.h"
#include "tests/game/battle/road/battle_start.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

/// The first story level loaded by name, with the profile's level set, run without drawing.
class SceneRunTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
    runtime = std::make_unique<Runtime>();
    player().SetCurLevelType(1);
    player().SetCurChapterId(1);
    player().SetCurLevelId(1);
    player().SetCurDifficulty(1);
    // The first mecha choice.
    player().UnLockMecha(1);
    player().SetCurrentMechaID(1);
    // The first level's tutorial is played by its own tests.
    player().GuideData().firstBattleGuide = true;
    Scenes::Load("Scene1111");
    runtime->Frame(1.0 / 30, false);
    ASSERT_TRUE(testing_support::StartBattle(*runtime)) << "play began";
    manager = GameManager::Existing().get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(PlayerController::Instance);
  }
  void TearDown() override {
    runtime.reset();
    ProfileTest::TearDown();
  }

  static void WalkTo(PlayerController& mecha, Vec3 point) {
    const Vec3 to = point - mecha.node()->Position();
    const float step = std::min(glm::length(to), 0.05f);
    if (step > 1e-4f) mecha.node()->SetPosition(mecha.node()->Position() + Normalized(to) * step);
  }

  /// A plain player: attacks whatever is nearest through the input queue; one who does not fight stands in the middle
  /// of the open room. Both walk into the guide points, which want to be stood on.
  /// `until` stops it early.
  void Play(bool fight, double seconds, const std::function<bool()>& until = {}) {
    PlayerController& mecha = *PlayerController::Instance;
    ActorManager& actors = ActorManager::Instance();
    const GameData& data = GameData::Instance();
    for (int frame = 0; frame < seconds * 30 && !(data.IsGameEnd() && data.IsPause()) && !(until && until()); ++frame) {
      if (mecha.isActive) {
        Node* target = MonsterManager::Instance().GetNearestMonster();
        if (target && target->tag == "PointArrow") {
          WalkTo(mecha, target->Position());
        } else if (!fight) {
          WalkTo(mecha, LevelManager::Instance().GetAreaPoint());
        } else if (fight && actors.PeekInputType(mecha.actorMarkID) == InputType::Null) {
          actors.EnqueueInputType(mecha.actorMarkID, InputType::Attack);
        }
      }
      runtime->Frame(1.0 / 30, false);
    }
  }

  /// Strong enough to win by the basic attack alone, at the first mecha's pace.
  static void MakeStrong(PlayerController& mecha) {
    mecha.objectData.Hp = mecha.hp = 1e6f;
    mecha.objectData.Atk *= 20;
    mecha.objectData.HitRate = 10000;
  }

  std::unique_ptr<Runtime> runtime;
  GameManager* manager = nullptr;
};

TEST_F(SceneRunTest, APlayerWhoAttacksWinsThroughEveryAreaAndTheBoss) {
  MakeStrong(*PlayerController::Instance);
  LevelManager& level = LevelManager::Instance();
  ASSERT_GE(level.areaCount, 4);
  Play(true, 600);
  testing_support::ReadDialogue(*runtime);
  EXPECT_EQ(level.areaIndex, level.areaCount) << "every area opened";
  EXPECT_TRUE(GameData::Instance().IsGameEnd());
  EXPECT_FALSE(GameData::Instance().IsDead());
  Node* boss = Node::FindGlobal("Boss");
  ASSERT_NE(boss, nullptr) << "the last area's boss slot made the level's boss";
  ASSERT_NE(boss->GetComponent<BossController>(), nullptr);
  EXPECT_FALSE(boss->GetComponent<BossController>()->isActive) << "the boss's death won";
  ASSERT_TRUE(player().GetStoryLevelInfo(1));
  EXPECT_EQ(player().GetStoryLevelInfo(1)->unLockLevelID, 2) << "the win moved the frontier";
}

/// Where a point shows in the battle camera's view, from -1 to 1 across and up.
Vec2 InView(const Camera& camera, Vec3 world) {
  const Node* eye = camera.node();
  const Vec3 seen = glm::inverse(eye->Rotation()) * (world - eye->Position());
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView) / 2);
  return {seen.x / (seen.z * tanHalf * camera.Aspect()), seen.y / (seen.z * tanHalf)};
}

TEST_F(SceneRunTest, TheBossStandsInFrameThroughItsIntroAndAsItEnds) {
  PlayerController& mecha = *PlayerController::Instance;
  MakeStrong(mecha);
  ASSERT_TRUE(CameraFollow::Instance && CameraFollow::Instance->mCamera);
  const CameraFollow& rig = *CameraFollow::Instance;
  const Camera& camera = *rig.mCamera;
  Play(true, 300, [&] { return rig.isBossState; });
  ASSERT_TRUE(rig.isBossState) << "the boss's intro began";
  Node* boss = Node::FindGlobal("Boss");
  ASSERT_NE(boss, nullptr);

  // Its feet and its crest, from the moment the camera has swung out to the boss (it starts at the player's own
  // distance from it) to the first frame after the intro, when the camera has its own angle again.
  int frames = 0;
  for (; rig.isBossState && frames < 30 * 4; ++frames) {
    runtime->Frame(1.0 / 30, false);
    if (frames < 10) continue;
    for (const float height : {0.f, CameraFollow::kEnemyMechaHeight}) {
      const Vec2 at = InView(camera, boss->Position() + kUp * height * boss->LossyScale().y);
      const char* when = rig.isBossState ? "in" : "right after";
      EXPECT_LE(std::abs(at.x), 1) << "frame " << frames << ", " << when << " the intro, height " << height;
      EXPECT_LE(std::abs(at.y), 1) << "frame " << frames << ", " << when << " the intro, height " << height;
    }
  }
  EXPECT_FALSE(rig.isBossState) << "the intro ended";
}

TEST_F(SceneRunTest, TheKeysPressTheHudsButtonsOnlyWhereAFingerWould) {
  PlayerController& mecha = *PlayerController::Instance;
  ActorManager& actors = ActorManager::Instance();
  // A key goes down as the host delivers it, at the start of a frame; the HUD's button queues what it stands for.
  const auto press = [&](std::string_view key) {
    Input::PressKey(key);
    Input::BeginFrame();
    runtime->Frame(1.0 / 30, false);
    Input::ReleaseKey(key);
    Input::BeginFrame();
    const InputType queued = actors.PeekInputType(mecha.actorMarkID);
    runtime->Frame(1.0 / 30, false);
    return queued;
  };
  // No input layer takes touches (the boss's entrance): the key does nothing either.
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::None);
  EXPECT_EQ(press("J"), InputType::Null);
  const auto walk = [&] {
    Input::PressKey("W");
    Input::BeginFrame();
    runtime->Frame(1.0 / 30, false);
    const bool moving = actors.GetInputMove(mecha.actorMarkID);
    Input::ReleaseKey("W");
    Input::BeginFrame();
    runtime->Frame(1.0 / 30, false);
    return moving;
  };
  EXPECT_FALSE(walk()) << "the stick takes no keys while no finger could reach it";
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::BaseUI);
  EXPECT_EQ(press("J"), InputType::Attack);
  for (int frame = 0; frame < 30; ++frame) runtime->Frame(1.0 / 30, false);
  EXPECT_TRUE(walk());
}

TEST_F(SceneRunTest, APlayerWhoDoesNothingLoses) {
  Play(false, 600);
  EXPECT_TRUE(GameData::Instance().IsGameEnd());
  EXPECT_TRUE(GameData::Instance().IsDead());
}

}  // namespace
}  // namespace zenth
