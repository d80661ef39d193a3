/*
 * Tests how a mecha figure is dressed: the dissolve that makes it appear, the armour parts shown
 * for a star grade and the material chosen for locked and boss looks. Each test instantiates the
 * same baked figure inside its own Runtime and skips when the figures are not baked. The part
 * manager is taken from the figure, or added when the template has none. Grades and materials take
 * effect within the call, while the dissolve needs frames to run.
 */
#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/controller_base.h"

namespace zenth {
namespace {

TEST(ActorUpgradePartManagerTest, TheDissolveInRunsOneSecondAndANewStartDropsTheOldAction) {
  Templates::Reload();
  if (!Templates::Exists("Mecha/A1")) GTEST_SKIP() << "the figures are not baked";
  Runtime runtime;
  Node* model = Templates::Instantiate("Mecha/A1");
  ASSERT_NE(model, nullptr);
  auto* parts = model->GetComponent<ActorUpgradePartManager>();
  if (!parts) parts = model->AddComponent<ActorUpgradePartManager>();
  ModelRenderer* renderer = model->GetComponentInChildren<ModelRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Reads the material afresh at each call. The fallback of -1 lies outside the range from 0 to 1,
  // so a material without the value cannot pass for one that is whole or gone.
  auto dissolve = [&] { return renderer->Materials().front()->GetFloat("_DissolveProcess", -1); };
  int first = 0, second = 0;
  parts->AnimToShow([&] { ++first; });
  EXPECT_FLOAT_EQ(dissolve(), 1) << "gone at the start";
  // 15 frames are half of the one-second run, so the value has to be well away from both ends.
  for (int i = 0; i < 15; ++i) runtime.Frame(1 / 30.0, false);
  EXPECT_GT(dissolve(), 0.05f);
  EXPECT_LT(dissolve(), 0.95f);
  // Started while the first run is halfway. The 40 frames that follow, about 1.33 s, would be
  // enough for both to finish, so a first count of 0 proves that the old action was dropped along
  // with its callback.
  parts->AnimToShow([&] { ++second; });
  EXPECT_FLOAT_EQ(dissolve(), 1) << "a new start begins again";
  for (int i = 0; i < 40; ++i) runtime.Frame(1 / 30.0, false);
  EXPECT_FLOAT_EQ(dissolve(), 0) << "whole at the end";
  EXPECT_FLOAT_EQ(parts->dissolveValue, 0);
  EXPECT_EQ(first, 0) << "the stopped one never completes";
  EXPECT_EQ(second, 1);
}

TEST(ActorUpgradePartManagerTest, AGradeWithoutArmourShowsNoPartAndTheNextGradeShowsItsOwn) {
  Templates::Reload();
  if (!Templates::Exists("Mecha/A1")) GTEST_SKIP() << "the figures are not baked";
  Runtime runtime;
  Node* model = Templates::Instantiate("Mecha/A1");
  ASSERT_NE(model, nullptr);
  auto* parts = model->GetComponent<ActorUpgradePartManager>();
  if (!parts) parts = model->AddComponent<ActorUpgradePartManager>();
  // Counts renderers that are enabled, wherever they are, including those under inactive nodes.
  // Whether a part's node is active is a separate matter, checked through star3.
  const auto drawn = [&] {
    int count = 0;
    for (ModelRenderer* renderer : model->GetComponentsInChildren<ModelRenderer>(true)) count += renderer->enabled();
    return count;
  };
  Node* star3 = nullptr;
  // Takes the first node with the suffix and ignores later ones; the star grade comes from the
  // node's name.
  model->Walk([&](Node& part) {
    if (!star3 && part.name.ends_with("_Star3")) star3 = &part;
  });
  ASSERT_NE(star3, nullptr);
  ASSERT_GT(drawn(), 0);
  // The empty grade comes first so that the next call also shows that a figure with everything
  // switched off can be dressed again.
  parts->ShowStarGradePart(6, false, false);
  EXPECT_EQ(drawn(), 0) << "no part of a grade the figure has no armour for";
  parts->ShowStarGradePart(3, false, false);
  EXPECT_GT(drawn(), 0);
  EXPECT_TRUE(star3->activeSelf());
  // Going down a grade has to hide the higher armour, not just add the lower one.
  parts->ShowStarGradePart(2, false, false);
  EXPECT_GT(drawn(), 0);
  EXPECT_FALSE(star3->activeSelf());
}

TEST(ActorUpgradePartManagerTest, ALockedOrBossFigureShownAtItsOwnGradeTakesItsOwnMaterialsBack) {
  Templates::Reload();
  if (!Templates::Exists("Mecha/A1")) GTEST_SKIP() << "the figures are not baked";
  Runtime runtime;
  Node* model = Templates::Instantiate("Mecha/A1");
  ASSERT_NE(model, nullptr);
  auto* parts = model->GetComponent<ActorUpgradePartManager>();
  if (!parts) parts = model->AddComponent<ActorUpgradePartManager>();
  ModelRenderer* renderer = model->GetComponentInChildren<ModelRenderer>(true);
  ASSERT_NE(renderer, nullptr);
  // The name and the pointer are taken before any grade is shown, while the renderer still has the
  // material the model came with.
  const std::string own = renderer->SharedMaterial(0)->name;
  ASSERT_TRUE(renderer->model().FindMaterial(own + "_Locked")) << "the bake makes the locked look";
  ASSERT_TRUE(renderer->model().FindMaterial(own + "_Boss")) << "the bake makes the boss look";
  const std::shared_ptr<Material> first = renderer->SharedMaterial(0);
  // Grade 0 means locked and wins over the boss flag: {0, true} gives the locked look, while {2,
  // true} gives the boss look. The steps run on one figure, so each starts from the look before
  // it, and the last has to be a plain grade for the pointer check after the loop.
  const struct {
    int grade;
    bool boss;
    std::string name;
  } cases[] = {{0, false, own + "_Locked"}, {3, false, own},          {3, true, own + "_Boss"},
               {0, true, own + "_Locked"},  {2, true, own + "_Boss"}, {5, false, own}};
  for (const auto& step : cases) {
    parts->ShowStarGradePart(step.grade, step.boss, false);
    EXPECT_EQ(renderer->SharedMaterial(0)->name, step.name) << "grade " << step.grade << " boss " << step.boss;
  }
  EXPECT_EQ(renderer->SharedMaterial(0), first) << "the very material the model gave, not a look-alike";
}

}  // namespace
}  // namespace zenth
