/*
 * Checks the physics world by itself, with body ids in place of nodes, and the character mover
 * that walks through it. Tests add shapes at poses, then either call Step and read the trigger
 * events or ask overlap, ray and sweep queries, which need no Step. Ids count up from 0 in each
 * new world, so expected events can be written as text. The Mover fixture builds a small course
 * and walks it by feeding each result back in as the next start.
 */
#include "engine/physics/physics_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/character_motion.h"

namespace zenth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ColliderShape Sphere(float radius) { return {.kind = ShapeKind::Sphere, .radius = radius}; }
// The size is the full edge length, so a box of 0.02 reaches 0.01 to each side of its centre.
ColliderShape Box(Vec3 size) { return {.kind = ShapeKind::Box, .size = size}; }
ColliderPose At(float x, float y = 0, float z = 0) { return {.position = {x, y, z}}; }

// Turns an enter of bodies 0 and 1 into "+0-1 " and their exit into "-0-1 ". The second dash only
// parts the ids, and each event ends in a space.
std::string Describe(const std::vector<TriggerEvent>& events) {
  std::string text;
  for (const TriggerEvent& event : events)
    text += fmt::format("{}{}-{} ", event.enter ? '+' : '-', event.first, event.second);
  return text;
}

// Sizes are those of the game: a mecha is 0.35 units tall, so a few centimetres must tell touching from not.
TEST(PhysicsWorld, TriggerPairsEnterAndExit) {
  struct Case {
    const char* name;
    std::function<void(PhysicsWorld&, BodyId trigger, BodyId body)> change;
    std::string events;
  };
  // The trigger reaches to x = 0.05, and the body's box starts at 0.06 - 0.02 = 0.04, so they
  // overlap by 0.01. Shrunk to a sphere of 0.005, the body starts at 0.055 and is out. Switching
  // it off and on between two steps still reports an exit and a new enter, not silence.
  const std::vector<Case> cases = {
      {"moves away", [](PhysicsWorld& w, BodyId, BodyId b) { w.SetPose(b, At(0.2f)); }, "-0-1 "},
      {"stays", [](PhysicsWorld& w, BodyId, BodyId b) { w.SetPose(b, At(0.04f)); }, ""},
      {"is disabled", [](PhysicsWorld& w, BodyId, BodyId b) { w.SetEnabled(b, false); }, "-0-1 "},
      {"is removed", [](PhysicsWorld& w, BodyId, BodyId b) { w.Remove(b); }, "-0-1 "},
      {"trigger is disabled", [](PhysicsWorld& w, BodyId t, BodyId) { w.SetEnabled(t, false); }, "-0-1 "},
      {"shrinks", [](PhysicsWorld& w, BodyId, BodyId b) { w.SetShape(b, Sphere(0.005f)); }, "-0-1 "},
      {"is enabled again",
       [](PhysicsWorld& w, BodyId, BodyId b) {
         w.SetEnabled(b, false);
         w.SetEnabled(b, true);
       },
       "-0-1 +0-1 "},
      {"stops being a trigger", [](PhysicsWorld& w, BodyId t, BodyId) { w.SetTrigger(t, false); }, "-0-1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case makes the trigger id 0 and the body id 1 again, as the expected
    // texts assume.
    PhysicsWorld world;
    // Trigger and body are on different layers, 3 and 5, and still pair up.
    const BodyId trigger = world.Add(Sphere(0.05f), At(0), 3, true);
    // It appears already overlapping: the pair enters at the first step.
    const BodyId body = world.Add(Box({0.04f, 0.04f, 0.04f}), At(0.06f), 5);
    world.Step();
    ASSERT_EQ(Describe(world.TakeEvents()), "+0-1 ");
    // The events were already taken, so the list of touching bodies is kept apart from them.
    EXPECT_THAT(world.Touching(body), ElementsAre(trigger));
    c.change(world, trigger, body);
    world.Step();
    EXPECT_EQ(Describe(world.TakeEvents()), c.events);
  }
}

TEST(PhysicsWorld, OnlyPairsWithATriggerRaiseEvents) {
  PhysicsWorld world;
  // These two overlap, with centres 0.05 apart and radii adding up to 0.1, but neither is a
  // trigger.
  world.Add(Sphere(0.05f), At(0));
  world.Add(Sphere(0.05f), At(0.05f));
  world.Add(Sphere(0.05f), At(0.5f), 0, true);
  world.Add(Sphere(0.05f), At(0.62f));  // 0.02 apart: near, not touching
  world.Step();
  EXPECT_THAT(world.TakeEvents(), IsEmpty());
}

TEST(PhysicsWorld, EventsOfOneStepAreInIdOrder) {
  PhysicsWorld world;
  std::vector<BodyId> bodies;
  // Ids 0, 1 and 2 lie at 0.3, 0.1 and 0.2, so the order of ids differs from the order along x.
  for (float x : {0.3f, 0.1f, 0.2f}) bodies.push_back(world.Add(Sphere(0.03f), At(x)));
  const BodyId trigger = world.Add(Sphere(0.03f), At(5), 0, true);
  // The trigger starts far off, so this step finds no pair. All three pairs then begin together in
  // the next one.
  world.Step();
  world.SetShape(trigger, Sphere(0.5f));
  world.SetPose(trigger, At(0.2f));
  world.Step();
  // The lower id is named first even though the trigger is 3, so a reader of events can't take the
  // first body to be the trigger.
  EXPECT_EQ(Describe(world.TakeEvents()), "+0-3 +1-3 +2-3 ");
}

TEST(PhysicsWorld, OverlapQueriesFilterAndKeepCreationOrder) {
  PhysicsWorld world;
  // Added first but out of reach of the small queries: its near side is at 0.28. It shows up, in
  // first place, once the radius is 0.5.
  const BodyId far = world.Add(Sphere(0.02f), At(0.3f), 1);
  const BodyId enemyB = world.Add(Sphere(0.02f), At(0.1f), 1);
  const BodyId friendly = world.Add(Sphere(0.02f), At(0.05f), 2);
  const BodyId enemyA = world.Add(Box({0.02f, 0.02f, 0.02f}), At(-0.1f), 1);
  const BodyId probe = world.Add(Sphere(0.02f), At(0, 0.1f), 1, true);
  const BodyId hidden = world.Add(Sphere(0.02f), At(0, -0.1f), 1);
  world.SetEnabled(hidden, false);

  // Results are not sorted by distance. Without the layer filter, friendly at 0.05 still comes
  // after enemyB at 0.1, because it was added later.
  EXPECT_THAT(world.OverlapSphere(kZero, 0.12f, {.layers = LayerBit(1)}), ElementsAre(enemyB, enemyA, probe));
  EXPECT_THAT(world.OverlapSphere(kZero, 0.12f, {.layers = LayerBit(1), .triggers = false}),
              ElementsAre(enemyB, enemyA));
  EXPECT_THAT(world.OverlapSphere(kZero, 0.12f), ElementsAre(enemyB, friendly, enemyA, probe));
  EXPECT_THAT(world.OverlapSphere(kZero, 0.5f, {.layers = LayerBit(1) | LayerBit(2), .ignore = probe}),
              ElementsAre(far, enemyB, friendly, enemyA));
  // A thin box along x reaches the spheres on the x axis only.
  EXPECT_THAT(world.OverlapBox(kZero, {0.2f, 0.01f, 0.01f}, Quat{1, 0, 0, 0}), ElementsAre(enemyB, friendly, enemyA));
  // Turned upright, it reaches the two on the y axis.
  EXPECT_THAT(world.OverlapBox(kZero, {0.2f, 0.01f, 0.01f}, Euler(0, 0, 90)), ElementsAre(probe));
  // Both changes count for the very next query. friendly keeps its place between enemyB and enemyA
  // after changing layer.
  world.SetLayer(friendly, 1);
  world.SetEnabled(hidden, true);
  EXPECT_THAT(world.OverlapSphere(kZero, 0.12f, {.layers = LayerBit(1), .triggers = false}),
              ElementsAre(enemyB, friendly, enemyA, hidden));
}

TEST(PhysicsWorld, ScaleAndCentreMoveTheShape) {
  PhysicsWorld world;
  // The height includes the round ends: centred at 0.1 and 0.2 high, the capsule runs from y = 0
  // to 0.2. If the ends came on top, it would reach down to -0.02 and the query below the floor
  // line would hit it.
  const BodyId capsule =
      world.Add({.kind = ShapeKind::Capsule, .center = {0, 0.1f, 0}, .radius = 0.02f, .height = 0.2f}, At(0));
  EXPECT_THAT(world.OverlapSphere({0, 0.19f, 0}, 0.005f), ElementsAre(capsule));
  EXPECT_THAT(world.OverlapSphere({0, -0.01f, 0}, 0.005f), IsEmpty());
  // The scale also applies to the centre offset, which goes from 0.1 to 0.2. The capsule now runs
  // from y = 0 to 0.4 with radius 0.04, so a point 0.035 off its axis is inside.
  world.SetPose(capsule, {.position = kZero, .scale = {2, 2, 2}});
  EXPECT_THAT(world.OverlapSphere({0, 0.39f, 0}, 0.005f), ElementsAre(capsule));
  EXPECT_THAT(world.OverlapSphere({0.035f, 0.2f, 0}, 0.001f), ElementsAre(capsule));
}

TEST(PhysicsWorld, RaysFindTheNearestAndLeaveWhatTheyStartIn) {
  PhysicsWorld world;
  const BodyId near = world.Add(Box({0.02f, 0.2f, 0.2f}), At(0.1f));
  const BodyId farther = world.Add(Box({0.02f, 0.2f, 0.2f}), At(0.2f), 4);
  // The first rays start inside this sphere, which they must pass over. The ray from x = -1 starts
  // outside and meets it first.
  const BodyId around = world.Add(Sphere(0.05f), At(0));

  std::optional<RayHit> hit = world.Raycast(kZero, kRight, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, near);
  // The near face is at 0.1 - 0.01 = 0.09, and its normal points back towards the ray's start.
  EXPECT_NEAR(hit->distance, 0.09f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  EXPECT_EQ(world.Raycast(kZero, kRight, 1, {.layers = LayerBit(4)})->body, farther);
  EXPECT_FALSE(world.Raycast(kZero, kRight, 0.05f));
  EXPECT_EQ(world.RaycastAll({-1, 0, 0}, kRight, 2).size(), 3u);
  EXPECT_EQ(world.Raycast({-1, 0, 0}, kRight, 2)->body, around);
}

TEST(PhysicsWorld, SweepsMeetTheFirstColliderOnTheWay) {
  PhysicsWorld world;
  const BodyId wall = world.Add(Box({0.02f, 0.2f, 0.2f}), At(0.3f));
  world.Add(Sphere(0.05f), At(0));  // Where the sweep starts: not met.
  std::optional<RayHit> hit = world.Sweep(Sphere(0.03f), At(0), kRight, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, wall);
  // The distance is how far the moving sphere's centre travels: the wall's face at 0.29 less the
  // radius 0.03 gives 0.26. A sweep of 0.2 therefore ends before the wall.
  EXPECT_NEAR(hit->distance, 0.3f - 0.01f - 0.03f, 0.002f);
  EXPECT_FALSE(world.Sweep(Sphere(0.03f), At(0), kRight, 0.2f));
}

class Mover : public testing::Test {
 protected:
  // The floor's top is y = 0. The low step is 0.03 high and covers z from 1 to 1.4; the ledge is
  // 0.2 high and covers z from -1.4 to -1.
  Mover() {
    // A floor, a wall along z at x = 0.5, and a low step and a high ledge further along z.
    world.Add(Box({4, 0.1f, 4}), At(0, -0.05f), 1);
    world.Add(Box({0.1f, 1, 4}), At(0.55f, 0.5f), 1);
    world.Add(Box({1, 0.03f, 0.4f}), At(0, 0.015f, 1.2f), 1);
    world.Add(Box({1, 0.2f, 0.4f}), At(0, 0.1f, -1.2f), 1);
    // Triggers do not stop a mover.
    world.Add(Sphere(0.2f), At(0, 0.1f, 0.4f), 1, true);
  }

  // Only the position passes from one move to the next. Each move must end on the ground, so a
  // walk also fails if the mover lifts off for a single step.
  Vec3 Walk(Vec3 from, Vec3 step, int steps) {
    for (int i = 0; i < steps; ++i) {
      const MoveResult result = MoveCharacter(world, settings, from, step);
      EXPECT_TRUE(result.grounded()) << i;
      from = result.position;
    }
    return from;
  }

  PhysicsWorld world;
  MoverSettings settings;
};

TEST_F(Mover, SlidesAlongAWall) {
  const Vec3 end = Walk({0.3f, 0, 0}, {0.02f, 0, 0.02f}, 40);
  EXPECT_NEAR(end.x, 0.5f - settings.radius, 0.005f);
  // The mover stops just short of touching the wall, with a gap of less than 0.005.
  EXPECT_LT(end.x, 0.5f - settings.radius);
  EXPECT_GT(end.z, 0.7f);
  EXPECT_NEAR(end.y, 0, 0.005f);
}

TEST_F(Mover, ClimbsALowStepButNotALedge) {
  // Thirty steps of 0.02 lead from z = 0.7 to 1.3, onto the step. The next thirty pass its end at
  // 1.4, and the mover must come down with it although the moves have no downward part.
  const Vec3 up = Walk({0, 0, 0.7f}, {0, 0, 0.02f}, 30);
  EXPECT_NEAR(up.y, 0.03f, 0.005f);
  EXPECT_GT(up.z, 1.25f);
  const Vec3 down = Walk(up, {0, 0, 0.02f}, 30);
  EXPECT_NEAR(down.y, 0, 0.005f);

  const Vec3 blocked = Walk({0, 0, -0.6f}, {0, 0, -0.02f}, 30);
  EXPECT_NEAR(blocked.y, 0, 0.005f);
  // Without the ledge the walk would end at z = -1.2. Its face at -1 stops the mover one radius
  // before.
  EXPECT_NEAR(blocked.z, -1 + settings.radius, 0.005f);
}

TEST_F(Mover, WalksUpGentleSlopesButNotSteepOnes) {
  // Boards rising along +z out of the floor at x = -1 and x = 1.
  for (auto [x, pitch] : {std::pair(-1.f, -20.f), std::pair(1.f, -60.f)}) {
    world.Add(Box({0.4f, 0.1f, 2}), {.position = {x, 0, 2}, .rotation = Euler(pitch, 0, 0)}, 1);
  }
  // The gentle board's top rises by tan 20 a unit, from where it leaves the floor.
  auto gentle = [](float z) { return (z - 2) * std::tan(20 * kDegToRad) + 0.05f / std::cos(20 * kDegToRad); };
  // Forty steps cover the full 0.8, from z = 1.5 to 2.3, so climbing does not shorten the way
  // along z. The board's top is there at about 0.3 * 0.364 + 0.053 = 0.162.
  const Vec3 up = Walk({-1, 0, 1.5f}, {0, 0, 0.02f}, 40);
  EXPECT_NEAR(up.z, 2.3f, 0.02f);
  EXPECT_NEAR(up.y, gentle(up.z), 0.01f);

  // Two hundred steps would lead to z = 5.5 if nothing stopped them. The steep board leaves the
  // floor at about z = 1.94, and the mover stays at its foot, still grounded.
  const Vec3 steep = Walk({1, 0, 1.5f}, {0, 0, 0.02f}, 200);
  EXPECT_NEAR(steep.y, 0, 0.005f);
  EXPECT_LT(steep.z, 2);
}

TEST_F(Mover, PushesOutOfAWallAndFallsOnlyWhenAsked) {
  // The start is too close to the wall's face at 0.5. A move of zero must still push the mover
  // clear.
  MoveResult result = MoveCharacter(world, settings, {0.48f, 0, 0}, kZero);
  EXPECT_LT(result.position.x, 0.5f - settings.radius);
  EXPECT_TRUE(result.grounded());
  // The mover adds no gravity. The floor is 0.2 below, too far to be drawn down to as at the low
  // step, so the height stays as it was.
  result = MoveCharacter(world, settings, {0, 0.2f, 0}, {0.01f, 0, 0});
  EXPECT_FALSE(result.grounded());
  EXPECT_NEAR(result.position.y, 0.2f, 1e-4f);
  result = MoveCharacter(world, settings, {0, 0.2f, 0}, {0, -0.5f, 0});
  EXPECT_TRUE(result.grounded());
  EXPECT_NEAR(result.position.y, 0, 0.005f);
}

}  // namespace
}  // namespace zenth
