/*
 * Plays the opening of the first story level, in which the hero's figure fuses into the mecha, and
 * then what depends on it: the aim arrow, buff tips and the swap to a trial mecha. The tests load
 * the real scene and wait for a state within a time limit instead of counting exact frames. The
 * opening runs in a fixed order: camera turn, hero shown, fusion, mecha shown, camera pull-out,
 * level start. Tests about play itself wait for Started first, because the arrow and the monsters
 * come with it.
 */
#include <algorithm>

#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/actors/role_controller.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/popup_manager.h"
#include "game/core/layers.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "tests/game/battle/actors/scene_battle.h"

namespace zenth {
namespace {

using testing_support::SceneBattle;

class FusionTest : public SceneBattle {};

// Asks for the whole chain of parents, so a model that is itself active under a hidden parent
// counts as hidden, as does a mecha without a model.
bool ModelShown(const PlayerController& mecha) {
  Node* model = mecha.Model();
  return model && model->ActiveInHierarchy();
}

TEST_F(FusionTest, TheHeroTurnsFusesAndHandsOverToTheMechaWhichStartsTheLevel) {
  Load(1);
  ASSERT_TRUE(RoleController::Instance) << "the first level shows the fusion";
  RoleController& role = *RoleController::Instance;
  ASSERT_TRUE(role.roleTran) << "the current hero's figure";
  Vec3 spawn{0}, angles{0};
  LevelManager::Instance().GetPlayerData(spawn, angles);
  EXPECT_LT(glm::length(role.node()->Position() - spawn), 1e-4f) << "the hero stands at the spawn point";
  EXPECT_LT(glm::length(mecha().node()->Position() - spawn), 0.05f) << "and so does the mecha, on the ground";
  EXPECT_FALSE(role.roleTran->activeSelf()) << "hidden while the camera turns";
  EXPECT_FALSE(ModelShown(mecha()));
  ASSERT_TRUE(mecha().maskMaterial) << "the template gives the mecha its outline through walls";
  EXPECT_EQ(mecha().maskMaterial->shader, "Silhouette");
  // True when each renderer, hidden ones included, has exactly one mask pass and it is the mecha's
  // material; a pass added twice fails the comparison. The check for an empty list is needed
  // because all_of holds for no renderers at all.
  const auto masked = [&] {
    const auto renderers = mecha().Model()->GetComponentsInChildren<ModelRenderer>(true);
    return !renderers.empty() && std::all_of(renderers.begin(), renderers.end(), [&](ModelRenderer* renderer) {
      return renderer->maskPasses() == std::vector{mecha().maskMaterial};
    });
  };
  EXPECT_FALSE(masked()) << "not before the mecha has formed";
  ASSERT_TRUE(CameraFollow::Instance);
  EXPECT_TRUE(CameraFollow::Instance->isOpenState);
  EXPECT_EQ(role.roleTran->layer, kActorLayer);

  // The camera's 30-degree turn takes 1.5 s; then the hero shows and turns, and its pad lights up.
  ASSERT_TRUE(RunUntil([&] { return role.roleTran && role.roleTran->activeSelf(); }, 6));
  EXPECT_FALSE(role.shadowGO->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return role.shadowGO->activeSelf(); }, 0.5));
  EXPECT_FALSE(ModelShown(mecha()));

  // Its turn ends the opening dialogue, its fusion leaps into the mecha, which dissolves in.
  ASSERT_TRUE(RunUntil([&] { return !role.roleTran; }, 4)) << "the fusion clip's end removes the hero";
  EXPECT_FALSE(role.shadowGO->activeSelf());
  EXPECT_TRUE(ModelShown(mecha()));
  // The mecha is already visible here but the first area is not open, which fixes the order of the
  // two steps.
  EXPECT_FALSE(Started()) << "the camera pulls out first";
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 4)) << "the pull-out's end starts the level";
  EXPECT_TRUE(masked()) << "once, on every part";
  EXPECT_FALSE(CameraFollow::Instance->isOpenState);
  EXPECT_TRUE(mecha().isActive);
  EXPECT_TRUE(mecha().arrowManager) << "the aim arrow";
  EXPECT_TRUE(mecha().arrowManager->node()->activeSelf());
}

TEST_F(FusionTest, TheCameraTurnsUnderTheLoadingFaceSoThatThePilotStandsInViewSoonAfterItGoes) {
  Load(1, true);
  ASSERT_TRUE(RoleController::Instance && RoleController::Instance->roleTran);
  RoleController& role = *RoleController::Instance;
  // The battle's panels load a frame each, then the camera's turn of 1.5 s; the face stands all the while.
  ASSERT_TRUE(RunUntil([&] { return role.roleTran->activeSelf(); }, 3.5)) << "the pilot shows at the turn's end";
  EXPECT_TRUE(LoadingPanel::Instance->node()->activeSelf());
  EXPECT_FALSE(CameraFollow::Instance->mCamera->enabled()) << "the world is not drawn under the face";
  // Taking the face away is what turns the world camera back on; the check just after it runs
  // without a frame between.
  LoadingPanel::Instance->EndLoadGameScene();
  EXPECT_TRUE(CameraFollow::Instance->mCamera->enabled());
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 10)) << "the fusion runs on to the start of play";
  EXPECT_TRUE(ModelShown(mecha()));
}

TEST_F(FusionTest, TheAimArrowLiesAroundTheMechaTowardsTheTarget) {
  Load(1);
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 10));
  ArrowManager& arrow = *mecha().arrowManager;
  ASSERT_TRUE(RunUntil([&] { return MonsterManager::Instance().GetTarget() != nullptr; }, 20));
  // One more frame lets the arrow turn to the target that has just appeared. The target is then
  // asked for again, since it may have changed in that frame.
  Frame();
  Node* target = MonsterManager::Instance().GetTarget();
  ASSERT_NE(target, nullptr);
  const Vec3 centre = arrow.node()->Position();
  EXPECT_LT(glm::length(centre - mecha().node()->Position()), 0.05f) << "it follows the mecha";
  // The arrow sits on a circle of radius r around the mecha, so the height is left out of the
  // length and checked separately.
  const Vec3 local = arrow.arrowTran->LocalPosition();
  EXPECT_NEAR(glm::length(Vec3(local.x, 0, local.z)), arrow.r, 1e-3f);
  EXPECT_NEAR(local.y, 0.001f, 1e-5f);
  Vec3 toTarget = target->Position() - centre;
  toTarget.y = 0;
  // The graphic points along the arrow's -x.
  const Vec3 pointing = arrow.arrowTran->TransformPoint(Vec3(-1, 0, 0)) - arrow.arrowTran->Position();
  // A dot product above 0.95 allows about 18 degrees between the two directions.
  EXPECT_GT(glm::dot(Normalized(pointing), Normalized(toTarget)), 0.95f);
}

TEST_F(FusionTest, BoxesGiveTheirBuffsWithAGreenLine) {
  Load(1);
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 10));
  const float atk = mecha().objectData.Atk;
  // The second row is a timed attack buff.
  mecha().buffController->AddBuff(2);
  ASSERT_EQ(mecha().buffController->Buffs().size(), 1u);
  EXPECT_GT(mecha().objectData.Atk, atk);
  // The tip is looked for after a frame, while the attack value above has already risen within
  // AddBuff.
  Frame();
  bool shown = false;
  for (const PopupManager::PopupTipParam& tip : PopupManager::Instance().itemList) {
    // An entry in the list may have no tip, so the pointer is checked before its type is read.
    if (tip.tip && tip.tip->type == PopTipType::ActorBuff) shown = true;
  }
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Shares the scene fixture but starts after the opening, when the mecha already in play is
// exchanged for another.
class MechaTrialTest : public testing_support::SceneBattle {};

TEST_F(MechaTrialTest, TheSwapBringsTheTrialMechaItsEffectsAndItsHudAndASecondOneKeepsTheHitPoints) {
  Load(1);
  ASSERT_TRUE(RunUntil([&] { return Started(); }, 10));
  ASSERT_TRUE(BattlePanel::Instance);
  EXPECT_EQ(Pool::Find("B1PSPool"), nullptr) << "only the battle's own mechas have their effects loaded";
  // Kept so that the swap can be seen to bring a new model; the pointer is compared, never
  // followed, once the swap is done.
  Node* first = mecha().Model();

  // The whole exchange happens inside this call: model, effects pool, HUD, skill grades and full
  // hit points are all checked without running a frame.
  mecha().ChangeActor(4);
  EXPECT_EQ(mecha().actorId, 4);
  ASSERT_NE(mecha().Model(), nullptr);
  EXPECT_NE(mecha().Model(), first);
  EXPECT_NE(Pool::Find("B1PSPool"), nullptr) << "the trial mecha's effects";
  EXPECT_EQ(BattlePanel::Instance->actorId, 4) << "the HUD follows the new mecha";
  EXPECT_EQ(BattlePanel::Instance->actorMarkID, mecha().actorMarkID);
  EXPECT_EQ(mecha().skillGradeState, std::vector<int>(5, 5));
  EXPECT_FLOAT_EQ(mecha().hp, mecha().objectData.Hp);
  EXPECT_FALSE(mecha().Model()->activeSelf()) << "hidden until the fusion shows it";

  // Half is set so that a refill would show. Asking for the mecha that is already there must
  // change neither the model nor these hit points.
  mecha().hp = mecha().objectData.Hp / 2;
  const float hurt = mecha().hp;
  Node* second = mecha().Model();
  mecha().ChangeActor(4);
  EXPECT_EQ(mecha().Model(), second) << "the same mecha stays";
  EXPECT_FLOAT_EQ(mecha().hp, hurt);
}

}  // namespace
}  // namespace zenth
