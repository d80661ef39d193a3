/*
 * Plays the first story level from a fresh profile until its boss has fought for a while, then
 * draws one frame and saves it as a picture. The set-up fixes the clock, the random seed, the
 * device identifier and the save folder before it loads the scene and waits for play to begin. The
 * test then steers the player itself, frame by frame, by moving its node or queueing attack
 * inputs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/enemy/enemy_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/monster_manager.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/data/player_data.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/battle/road/battle_start.h"

namespace zenth {
namespace {

/// The first story level played to its boss and drawn there, from the battle camera.
class BossLook : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder,
    // and the removal clears what an earlier run with the same id may have left.
    folder = std::filesystem::temp_directory_path() / ("zenth-boss-look-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    FileTool::SetRootPath(folder);
    Prefs::Load(folder / "prefs.json");
    DesCode::SetDeviceIdentifier("deadbeef0123");
    Clock::Set(DateTime{2026, 6, 10, 12, 0, 0});
    Random::Seed(7);
    PlayerData& player = PlayerData::Instance();
    player.Init();
    Templates::Reload();
    // A skip here returns before the runtime is made, so TearDown has to cope with an empty
    // pointer, which reset() does.
    if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
    // Type 1, difficulty 1, chapter 1 and level 1 are the digits of Scene1111, so these values
    // must agree with the scene loaded below.
    player.SetCurLevelType(1);
    player.SetCurChapterId(1);
    player.SetCurLevelId(1);
    player.SetCurDifficulty(1);
    player.UnLockMecha(1);
    player.SetCurrentMechaID(1);
    // The first level's tutorial is played by its own tests.
    player.GuideData().firstBattleGuide = true;
    runtime = std::make_unique<Runtime>();
    UiSystem::Instance().SetWindowSize(display->width(), display->height());
    Scenes::Load("Scene1111");
    runtime->Frame(1.0 / 30, false);
    ASSERT_TRUE(testing_support::StartBattle(*runtime)) << "play began";
  }
  void TearDown() override {
    // The runtime goes first, while the clock and the save folder it ran with are still in place.
    runtime.reset();
    Clock::UseSystemClock();
    std::filesystem::remove_all(folder);
  }

  std::unique_ptr<Runtime> runtime;
  Path folder;
};

TEST_F(BossLook, TheBossFightsThePlayer) {
  PlayerController& mecha = *PlayerController::Instance;
  mecha.objectData.Hp = mecha.hp = 1e6f;
  mecha.objectData.Atk *= 20;
  mecha.objectData.HitRate = 10000;
  ActorManager& actors = ActorManager::Instance();
  Node* boss = nullptr;
  int fighting = 0;
  // The limit is 9000 frames, or 300 seconds at 30 frames a second; the loop normally ends after
  // 45 frames of fighting.
  for (int frame = 0; frame < 30 * 300 && fighting < 45; ++frame) {
    Node* target = MonsterManager::Instance().GetNearestMonster();
    if (target && target->tag == "PointArrow") {
      const Vec3 to = target->Position() - mecha.node()->Position();
      // The step is at most 0.05 a frame, 1.5 units a second, and is cut to the distance left so
      // that the mecha does not overshoot. The check below avoids normalizing a vector of almost
      // no length.
      const float step = std::min(glm::length(to), 0.05f);
      if (step > 1e-4f) mecha.node()->SetPosition(mecha.node()->Position() + Normalized(to) * step);
    } else if (!boss && actors.PeekInputType(mecha.actorMarkID) == InputType::Null) {
      // An attack is queued only when nothing is waiting, so inputs do not pile up, and this loop
      // queues none once the boss has been found.
      actors.EnqueueInputType(mecha.actorMarkID, InputType::Attack);
    }
    // The assignment inside the condition makes this run once, on the frame the boss is first
    // found.
    if (!boss && (boss = Node::FindGlobal("Boss"))) mecha.objectData.Atk = 1;
    // Once the boss is there the player's blows barely scratch it, so that the picture shows the two fighting.
    if (boss && !GameData::Instance().IsShowBoss()) ++fighting;
    runtime->Frame(1.0 / 30, false);
  }
  ASSERT_NE(boss, nullptr);
  // The one frame run with true, directly before the pixels are read.
  runtime->Frame(1.0 / 30, true);
  std::filesystem::create_directories("build/level-shots");
  display->ReadPixels().SavePng("build/level-shots/battle_boss.png");
  EXPECT_TRUE(boss->GetComponent<BossController>()->isActive);
}

}  // namespace
}  // namespace zenth
