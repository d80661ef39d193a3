#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_manager.h"
#include "game/core/resources_manager.h"
#include "game/data/ids.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/loading_panel.h"
#include "game/ui/tip_panel.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth::testing_support {

/// The first story level loaded by name with a chosen mecha current at five stars, run without drawing up to the
/// moment its scene has loaded; its own controller builds the battle and its interface.
class SceneBattle : public ProfileTest {
 protected:
  /// `underLoadingFace`: the battle's loading face stands over the scene as it starts, as when the menu enters a
  /// level, until the test takes it away.
  void Load(int mechaId, bool underLoadingFace = false) {
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
    runtime = std::make_unique<Runtime>();
    if (underLoadingFace) {
      Node* loading = ResourcesManager::Instance().LoadUIPanel("LoadingPanel");
      ASSERT_TRUE(loading && LoadingPanel::Instance);
      LoadingPanel::Instance->StartLoadGameSceneProgress();
    }
    player().SetCurLevelType(1);
    player().SetCurChapterId(1);
    player().SetCurLevelId(1);
    player().SetCurDifficulty(1);
    player().UnLockMecha(mechaId)->starGrade = 5;
    // The battle reads the mecha's stars from its parts: five, so that every skill slot is open.
    player().UnLockMechaParts(mechaId)->mechaPartsStarGradeArr.assign(kMechaPartsCount, 5);
    player().SetCurrentMechaID(mechaId);
    // The first level's tutorial is played by its own tests.
    player().GuideData().firstBattleGuide = true;
    Scenes::Load("Scene1111");
    RunUntil([] { return GameManager::Existing() && PlayerController::Instance; }, 1);
    manager = GameManager::Existing().get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(PlayerController::Instance);
  }
  void TearDown() override {
    runtime.reset();
    ProfileTest::TearDown();
  }

  /// One frame; an open dialogue is read on a line a frame.
  void Frame() {
    const GameUIManager* ui = GameUIManager::Instance.get();
    if (ui && ui->curUIPanelType == PanelType::DialogPanel && DialogPanel::Instance &&
        DialogPanel::Instance->node()->ActiveInHierarchy()) {
      DialogPanel::Instance->OnClick();
    }
    runtime->Frame(1.0 / 30, false);
  }
  /// Runs frames until `done` holds; false when `seconds` pass first.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  /// The opening has ended and the first area opened.
  bool Started() const { return LevelManager::Instance().areaIndex > 0; }

  PlayerController& mecha() const { return *PlayerController::Instance; }
  std::string ClipState() const {
    Actor* actor = ActorManager::Instance().GetActor(mecha().actorMarkID);
    if (!actor || !actor->m_AnimatorMrg || !actor->m_AnimatorMrg->anim()) return {};
    return actor->m_AnimatorMrg->anim()->CurrentState();
  }
  void Place(Vec3 position) {
    mecha().node()->SetPosition(position);
    if (mecha().agent) mecha().agent->Warp(position);
    if (CameraFollow::Instance) CameraFollow::Instance->SetCameraPos(mecha().node()->Position());
  }

  std::unique_ptr<Runtime> runtime;
  GameManager* manager = nullptr;
};

/// The figure name of a mecha id, for test names.
inline std::string MechaName(int id) {
  switch (id) {
    case 1:
      return "A1";
    case 2:
      return "A2";
    case 4:
      return "B1";
    case 5:
      return "B2";
    case 7:
      return "C1";
    default:
      return "C2";
  }
}

}  // namespace zenth::testing_support
