#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_manager.h"
#include "tests/game/battle/road/battle_start.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

/// Where a point shows in the battle camera's view, from -1 to 1 across and up.
Vec2 InView(const Camera& camera, Vec3 world) {
  const Node* eye = camera.node();
  const Vec3 seen = glm::inverse(eye->Rotation()) * (world - eye->Position());
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView) / 2);
  return {seen.x / (seen.z * tanHalf * camera.Aspect()), seen.y / (seen.z * tanHalf)};
}

/// The first story level played up to its boss, headless, with the shipped camera.
class BossFrameTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
    player().SetCurLevelType(1);
    player().SetCurChapterId(1);
    player().SetCurLevelId(1);
    player().SetCurDifficulty(1);
    player().UnLockMecha(1);
    player().SetCurrentMechaID(1);
    player().GuideData().firstBattleGuide = true;
    runtime = std::make_unique<Runtime>();
    Scenes::Load("Scene1111");
    runtime->Frame(1.0 / 30, false);
    ASSERT_TRUE(testing_support::StartBattle(*runtime)) << "play began";
  }

  std::unique_ptr<Runtime> runtime;
};

TEST_F(BossFrameTest, TheBossStandsInFrameThroughItsIntroAndAsItEnds) {
  PlayerController& mecha = *PlayerController::Instance;
  mecha.objectData.Hp = mecha.hp = 1e6f;
  mecha.objectData.Atk *= 20;
  mecha.objectData.HitRate = 10000;
  ActorManager& actors = ActorManager::Instance();
  ASSERT_TRUE(CameraFollow::Instance && CameraFollow::Instance->mCamera);
  const CameraFollow& rig = *CameraFollow::Instance;
  const Camera& camera = *rig.mCamera;
  // Through the rooms to the last one, by the guide arrows and blows, until the camera swings to the boss.
  for (int frame = 0; frame < 30 * 300 && !rig.isBossState; ++frame) {
    Node* target = MonsterManager::Instance().GetNearestMonster();
    if (target && target->tag == "PointArrow") {
      const Vec3 to = target->Position() - mecha.node()->Position();
      const float step = std::min(glm::length(to), 0.05f);
      if (step > 1e-4f) mecha.node()->SetPosition(mecha.node()->Position() + Normalized(to) * step);
    } else if (actors.PeekInputType(mecha.actorMarkID) == InputType::Null) {
      actors.EnqueueInputType(mecha.actorMarkID, InputType::Attack);
    }
    runtime->Frame(1.0 / 30, false);
  }
  ASSERT_TRUE(rig.isBossState) << "the boss's intro began";
  Node* boss = Node::FindGlobal("Boss");
  ASSERT_NE(boss, nullptr);
  mecha.objectData.Atk = 1;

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

}  // namespace
}  // namespace zenth
