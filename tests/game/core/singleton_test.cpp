/*
 * Checks the lifetimes of two kinds of singleton: one made on first use and kept, and one tied to
 * a component in the active scene. The second is looked up first, made only when no active one is
 * found, and dropped with its scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/singleton.h"

namespace zenth {
namespace {

// Counts constructor runs of the class below; tests reset it to zero after dropping any earlier
// instance.
int constructions = 0;

class Counted : public SingletonBase<Counted> {
 public:
  Counted() { ++constructions; }
};

class SceneService final : public MonoSingletonBase<SceneService> {
 public:
  void Init() override {}
  REFLECT(SceneService, Component);
};

TEST(SingletonTest, APlainServiceIsMadeOnceOnFirstUse) {
  Counted::ResetInstance();
  constructions = 0;
  EXPECT_FALSE(Counted::HasInstance());
  Counted& first = Counted::Instance();
  EXPECT_EQ(&first, &Counted::Instance());
  EXPECT_EQ(constructions, 1);
}

TEST(SingletonTest, ASceneServiceIsFoundOrMadeAndEndsWithItsScene) {
  Runtime runtime;
  Node* placed = Node::Create("Placed");
  Node* inactive = Node::Create("Inactive");
  // Deactivated before the component is added, so this service must be passed over in the lookup.
  inactive->SetActive(false);
  inactive->AddComponent<SceneService>();
  SceneService* inScene = placed->AddComponent<SceneService>();
  EXPECT_EQ(&SceneService::Instance(), inScene) << "an active one in the scene is taken, an inactive one is not";
  EXPECT_EQ(runtime.ActiveScene().RootNodes().size(), 2u) << "nothing was made";

  runtime.ReplaceScene(std::make_unique<Scene>("Next"));
  // The check comes after a frame has run on the new scene, by which point the old scene's service
  // must be gone.
  runtime.Frame(0.02, false);
  EXPECT_FALSE(SceneService::Existing()) << "the instance went with its scene";
  SceneService& made = SceneService::Instance();
  // With no service left in the scene, Instance() makes a node of its own, named after the type.
  EXPECT_EQ(made.node()->name, "(Singleton)SceneService");
  EXPECT_EQ(&SceneService::Instance(), &made);
}

}  // namespace
}  // namespace zenth
