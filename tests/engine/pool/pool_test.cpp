/*
 * Checks how a pool hands out, takes back and reuses nodes built from templates. The fixture
 * writes a small template into a temporary folder, mounts it and creates a pool holding it under
 * the name Orb. Each spawned node carries an Orb component that counts its spawn and despawn
 * notices, and can call back into the pool from inside them. The tests compare those counts with
 * the numbers of spawned and kept nodes.
 */
#include "engine/pool/pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

/// An effect that counts its notices and can return or retake itself from inside them.
class Orb : public Component {
 public:
  std::string note;
  int spawns = 0, despawns = 0;
  // Each flag works once. It is cleared before the pool is called, so a nested notice can't set
  // off the same action again.
  bool returnOnSpawn = false, retakeOnDespawn = false;
  Node* retaken = nullptr;

  // Counts first and then returns its node, so Spawn is still running when Despawn is called for
  // the same node.
  void OnSpawned() {
    ++spawns;
    if (std::exchange(returnOnSpawn, false)) Pool::Find("GamePSPool")->Despawn(node());
  }
  void OnDespawned() {
    ++despawns;
    // Looks for the pool by name and spawns while Despawn is still running. It gets this same node
    // back only if the pool has already put it among the kept ones.
    if (std::exchange(retakeOnDespawn, false)) retaken = Pool::Find("GamePSPool")->Spawn("Orb");
  }

  REFLECT(Orb, Component, FIELDS(note), METHODS(OnSpawned, OnDespawned));
};

class PoolTest : public testing::Test {
 protected:
  PoolTest() {
    // The process id keeps test runs going on side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / fmt::format("pool-test-{}", getpid());
    Assets::Mount(folder);
    WriteFileSafely(
        folder / "Effects/Orb.xml",
        R"(<Node name="Orb" component="Orb" note="fresh" pos="0 1 0" scale="2"><Node name="Glow"/></Node>)");
    // The folder has to be mounted and the file written before this, so that the templates are
    // read from it.
    Templates::Reload();
    pool = Pool::Create("GamePSPool");
    // Put before the names given to Add: "Orb" is built from the template Effects/Orb.
    pool->folder = "Effects/";
    pool->Add("Orb");
  }
  // The reload comes after unmounting, so templates of this folder don't carry over into the next
  // test, which uses the same path again.
  ~PoolTest() override {
    Assets::Unmount(folder);
    Templates::Reload();
    std::filesystem::remove_all(folder);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(0.1, false);
  }
  static Orb& OrbOf(Node* node) { return *node->GetComponent<Orb>(); }

  std::filesystem::path folder;
  Runtime runtime;
  Pool* pool = nullptr;
};

TEST_F(PoolTest, AReusedObjectIsTheSameObjectWithItsFields) {
  EXPECT_EQ(Pool::Find("GamePSPool"), pool);
  EXPECT_TRUE(pool->Holds("Orb"));
  EXPECT_EQ(pool->Spawn("Nothing"), nullptr);

  Node* parent = Node::Create("parent");
  parent->SetPosition({1, 0, 0});
  Node* first = pool->Spawn("Orb", {5, 0, 0}, Euler(0, 90, 0), parent);
  EXPECT_EQ(first->Parent(), parent);
  EXPECT_TRUE(first->ActiveInHierarchy());
  // The place passed to Spawn is in world space: under a parent at x = 1 the node still stands at
  // x = 5.
  EXPECT_NEAR(glm::distance(first->Position(), Vec3(5, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(first->EulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(first->LocalScale(), Vec3(2)) << "the template's scale";
  EXPECT_EQ(OrbOf(first).spawns, 1);
  // Two kinds of state are changed here. The component's field stays as it is on reuse, while the
  // node's scale goes back to the template's 2.
  OrbOf(first).note = "used";
  first->SetLocalScale(7);

  pool->Despawn(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->Parent(), pool->node());
  EXPECT_EQ(pool->SpawnedCount(), 0);
  EXPECT_EQ(pool->KeptCount("Orb"), 1);
  EXPECT_EQ(OrbOf(first).despawns, 1);

  Node* again = pool->Spawn("Orb");
  EXPECT_EQ(again, first);
  EXPECT_EQ(OrbOf(again).note, "used") << "fields survive reuse";
  EXPECT_EQ(OrbOf(again).spawns, 2);
  EXPECT_EQ(again->LocalPosition(), Vec3(0, 1, 0)) << "the place is the template's again";
  EXPECT_EQ(again->LocalScale(), Vec3(2));
  EXPECT_EQ(again->Parent(), pool->node());

  pool->Prewarm("Orb", 3);
  // The one still spawned does not count towards the three, so four nodes exist now. Two more
  // spawns and DespawnAll bring all four back.
  EXPECT_EQ(pool->KeptCount(), 3);
  EXPECT_EQ(pool->SpawnedCount("Orb"), 1);
  pool->Spawn("Orb");
  pool->Spawn("Orb");
  pool->DespawnAll();
  EXPECT_EQ(pool->SpawnedCount(), 0);
  EXPECT_EQ(pool->KeptCount(), 4);
}

TEST_F(PoolTest, ObjectsReturnAndRetakeThemselvesInsideTheirCallbacks) {
  Node* orb = pool->Spawn("Orb");
  OrbOf(orb).returnOnSpawn = true;
  pool->Despawn(orb);
  // Spawn still gives back the node although it is already returned, so a caller can't count on
  // getting an active one.
  EXPECT_EQ(pool->Spawn("Orb"), orb);
  EXPECT_FALSE(orb->activeSelf()) << "it returned itself while being spawned";
  EXPECT_FALSE(pool->IsSpawned(orb));
  EXPECT_EQ(pool->KeptCount(), 1);
  EXPECT_EQ(OrbOf(orb).spawns, 2);
  EXPECT_EQ(OrbOf(orb).despawns, 2);

  pool->Spawn("Orb");
  OrbOf(orb).retakeOnDespawn = true;
  pool->Despawn(orb);
  EXPECT_EQ(OrbOf(orb).retaken, orb) << "retaken while being returned";
  EXPECT_TRUE(orb->ActiveInHierarchy());
  EXPECT_TRUE(pool->IsSpawned(orb));
  EXPECT_EQ(pool->KeptCount(), 0);

  pool->Despawn(orb);
  pool->Despawn(orb);
  // The four are the first return, the one from inside OnSpawned, the one that was retaken, and
  // the first of the last two calls.
  EXPECT_EQ(OrbOf(orb).despawns, 4) << "a second return does nothing";
  EXPECT_EQ(pool->KeptCount(), 1);
  EXPECT_EQ(pool->Spawn("Orb"), orb);
  // Had the second return kept the node twice, this spawn would hand out a node already in use.
  EXPECT_NE(pool->Spawn("Orb"), orb) << "kept once, handed out once";

  Node* stranger = Node::Create("stranger");
  pool->Despawn(stranger);
  EXPECT_TRUE(stranger->activeSelf()) << "not the pool's";
}

TEST_F(PoolTest, DelayedReturnsAndDestroyedObjects) {
  Node* orb = pool->Spawn("Orb");
  // At 0.1 a frame, four frames make 0.4 and the node stays; the fifth passes 0.45 and returns it.
  pool->Despawn(orb, 0.45f);
  Frames(4);
  EXPECT_TRUE(pool->IsSpawned(orb));
  Frames(1);
  EXPECT_FALSE(pool->IsSpawned(orb));

  EXPECT_EQ(pool->Spawn("Orb"), orb);
  // A delayed return belongs to one spawn, not to the node. Returning and spawning it again
  // cancels the wait, and five frames go well past 0.25.
  pool->Despawn(orb, 0.25f);
  pool->Despawn(orb);
  EXPECT_EQ(pool->Spawn("Orb"), orb);
  Frames(5);
  EXPECT_TRUE(pool->IsSpawned(orb)) << "the delayed return was for its earlier spawn";

  Node* other = pool->Spawn("Orb");
  pool->Despawn(other);
  // One node is spawned and the other kept, so both counts are tested. They must drop at once,
  // before the next frame.
  Destroy(orb);
  Destroy(other);
  EXPECT_EQ(pool->SpawnedCount(), 0) << "one being destroyed no longer counts";
  EXPECT_EQ(pool->KeptCount(), 0);
  Frames(1);
  Node* fresh = pool->Spawn("Orb");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(OrbOf(fresh).note, "fresh") << "built anew";
  pool->Despawn(fresh, 0.1f);
  Destroy(fresh);
  // The delay of 0.1 runs out after the node was destroyed, and it must not come back as a kept
  // one.
  Frames(2);
  EXPECT_EQ(pool->SpawnedCount() + pool->KeptCount(), 0);

  Destroy(pool->node());
  // The pool can't be found by its name any more one frame after its node is destroyed.
  Frames(1);
  EXPECT_EQ(Pool::Find("GamePSPool"), nullptr);
}

TEST_F(PoolTest, PoolsComeFromTemplatesAndPrewarm) {
  WriteFileSafely(folder / "Scenes/SkillPools.xml", R"(<Node name="Pools">
      <Node name="SkillObjPool" component="Pool" poolName="SkillObjPool">
        <entries><PoolEntry name="Probe" templateName="Effects/Orb" prewarm="2"/></entries>
      </Node>
    </Node>)");
  // Prewarming happens during this call: both nodes are there before any frame runs. They are
  // children of the pool's node and inactive.
  Templates::Instantiate("Scenes/SkillPools");
  Pool* skills = Pool::Find("SkillObjPool");
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(skills->KeptCount("Probe"), 2);
  EXPECT_EQ(skills->node()->ChildCount(), 2);
  EXPECT_FALSE(skills->node()->Child(0)->activeSelf());
  Node* probe = skills->Spawn("Probe");
  EXPECT_EQ(probe, skills->node()->Child(1)) << "the last kept goes first";
  // Prewarming sends no OnSpawned, so the count is 1 after the first real spawn.
  EXPECT_EQ(OrbOf(probe).spawns, 1);
  EXPECT_FALSE(skills->Holds("Orb"));
}

}  // namespace
}  // namespace zenth
