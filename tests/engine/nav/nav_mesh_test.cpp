/*
 * Builds small navigation meshes out of rectangles and checks the search for ground, paths, random
 * points and the walker that follows a path. Ground collects triangles, NavMesh::Build turns them
 * into a mesh, and OnGround tells whether a point lies on it. Most checks allow a small tolerance,
 * as the mesh need not match its input exactly.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_walker.h"

namespace zenth {
namespace {

struct Ground {
  std::vector<Vec3> vertices;
  std::vector<int> indices;

  /// A rectangle from x0 to x1 and z0 to z1, rising from y0 at x0 to y1 at x1.
  Ground& Add(float x0, float z0, float x1, float z1, float y0 = 0, float y1 = 0) {
    // Indices count through all rectangles added so far: the second one starts at 4 and adds 4, 5,
    // 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{x0, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y0, z1}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return *this;
  }
  NavMesh Build() const { return NavMesh::Build(vertices, indices); }
};

// A U of three strips around a hole, and an island apart from it.
const NavMesh& Rooms() {
  // Built once, on first use. The strips leave a hole from x 1 to 2 and z 0 to 2, open at z 0, and
  // the island starts two units beyond the U.
  static const NavMesh mesh = Ground().Add(0, 0, 1, 3).Add(0, 2, 3, 3).Add(2, 0, 3, 3).Add(5, 0, 6, 1).Build();
  return mesh;
}

bool OnGround(const NavMesh& mesh, Vec3 point) {
  std::optional<Vec3> nearest = mesh.NearestPoint(point, {0.01f, 0.02f, 0.01f});
  return nearest && Distance(*nearest, point) < 0.02f;
}

TEST(NavMesh, FindsTheNearestGroundAndSurvivesSaving) {
  const NavMesh loaded = NavMesh::Load(Rooms().Data());
  for (const NavMesh* mesh : {&Rooms(), &loaded}) {
    std::optional<Vec3> nearest = mesh->NearestPoint({0.5f, 0.3f, 0.5f}, {0.1f, 0.5f, 0.1f});
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->y, 0, 0.02f);
    EXPECT_NEAR(nearest->x, 0.5f, 1e-4f);
    // The hole is no ground; its edge, eroded by the body's radius, is.
    nearest = mesh->NearestPoint({1.5f, 0, 1}, {1, 0.5f, 1});
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->x, 1 - NavBuildSettings().agentRadius, 0.03f);
    // The same point with a smaller box: it reaches no farther than 0.2 to each side, which is
    // still inside the hole.
    EXPECT_FALSE(mesh->NearestPoint({1.5f, 0, 1}, {0.2f, 0.2f, 0.2f}));
  }
  // Bytes that are no mesh throw, and so does ground with nothing to walk on, so the caller does
  // not get an empty mesh.
  EXPECT_THROW(NavMesh::Load(std::vector<std::uint8_t>(64, 7)), std::runtime_error);
  EXPECT_THROW(Ground().Add(0, 0, 1, 1, 0, 5).Build(), std::runtime_error);  // too steep to walk
}

TEST(NavMesh, PathsGoAroundHolesAndEndNearUnreachableGoals) {
  NavPath path = Rooms().FindPath({0.5f, 0, 0.5f}, {2.5f, 0, 0.5f});
  ASSERT_GE(path.corners.size(), 4u);
  EXPECT_TRUE(path.complete);
  // Straight across would be 2. Around the hole's corners at (1, 2) and (2, 2) it is at least 1.58
  // + 1 + 1.58 = 4.16.
  EXPECT_GT(path.Length(), 4.f);
  EXPECT_NEAR(Distance(path.corners.back(), {2.5f, 0, 0.5f}), 0, 0.02f);
  for (size_t i = 1; i < path.corners.size(); ++i) {
    // Corners on the ground are not enough, as the line between two of them could still cut across
    // the hole.
    for (float t : {0.25f, 0.5f, 0.75f}) {
      EXPECT_TRUE(OnGround(Rooms(), Lerp(path.corners[i - 1], path.corners[i], t))) << i << " " << t;
    }
  }

  // The island cannot be reached, so the path ends on the near side and is marked incomplete. A
  // goal with no ground close by, such as the hole's middle, gives no corners.
  path = Rooms().FindPath({0.5f, 0, 0.5f}, {5.5f, 0, 0.5f});
  EXPECT_FALSE(path.complete);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_TRUE(OnGround(Rooms(), path.corners.back()));
  EXPECT_TRUE(Rooms().FindPath({0.5f, 0, 0.5f}, {1.5f, 0, 1}).corners.empty());
}

TEST(NavMesh, RandomPointsLieOnTheGroundAndFollowTheSeed) {
  RandomStream a(7), b(7);
  for (int i = 0; i < 20; ++i) {
    std::optional<Vec3> point = Rooms().RandomPoint(a);
    ASSERT_TRUE(point);
    EXPECT_TRUE(OnGround(Rooms(), *point));
    // Both streams are drawn once a round and so stay in step, which makes equal seeds give equal
    // points.
    EXPECT_EQ(*point, *Rooms().RandomPoint(b));
  }
}

TEST(NavWalker, WalksToTheStoppingDistanceAtItsSpeed) {
  NavWalker walker;
  walker.speed = 1.5f;
  walker.stoppingDistance = 0.2f;
  Vec3 body{0.5f, 0, 0.5f};
  walker.Warp(Rooms(), body);
  ASSERT_TRUE(walker.SetDestination(Rooms(), {2.5f, 0, 0.5f}));
  // 300 frames are 10 seconds, enough for 15 units at this speed, so the walker has long stopped
  // by the end.
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 next = walker.Step(Rooms(), body, 1 / 30.f);
    // One frame allows 1.5 / 30 = 0.05 units, measured on the ground plane; the small extra is for
    // rounding.
    EXPECT_LE(glm::distance(Vec2(next.x, next.z), Vec2(body.x, body.z)), 1.5f / 30 + 1e-4f);
    EXPECT_TRUE(OnGround(Rooms(), next)) << frame;
    body = next;
  }
  EXPECT_NEAR(walker.RemainingDistance(), 0.2f, 0.01f);
  EXPECT_EQ(walker.velocity(), kZero);
  EXPECT_FALSE(walker.SetDestination(Rooms(), {1.5f, 0, 1}));
}

TEST(NavWalker, KeepsTheBodyOnARampAndFollowsOutsideMoves) {
  const NavMesh ramp = Ground().Add(0, 0, 1, 1).Add(1, 0, 3, 1, 0, 0.3f).Add(3, 0, 4, 1, 0.3f, 0.3f).Build();
  // The ramp rises 0.3 between x 1 and 3, which is 0.15 a unit, so x 2 lies at 0.15. The clamp
  // keeps both ends flat.
  auto height = [](float x) { return std::clamp(x - 1, 0.f, 2.f) * 0.15f; };
  NavWalker walker;
  Vec3 body{0.5f, 0.2f, 0.5f};  // a little above the ground
  // No Warp comes first here: the walker is given its goal before it learns from Step where the
  // body is.
  ASSERT_TRUE(walker.SetDestination(ramp, {3.5f, 0.3f, 0.5f}));
  for (int frame = 0; frame < 200; ++frame) {
    body = walker.Step(ramp, body, 1 / 30.f);
    EXPECT_NEAR(body.y, height(body.x), 0.02f) << frame;
    // The push takes z from about 0.5 to 1.3, past the edge at 1, so the next Step must bring the
    // body back.
    if (frame == 60) {
      // Pushed aside, and off the edge of the ground.
      body += Vec3{0, 0.1f, 0.8f};
    }
  }
  EXPECT_NEAR(Distance(body, {3.5f, 0.3f, 0.5f}), 0, 0.02f);

  walker.stopped = true;
  // A stopped walker still sets the body on the ground, here from y 1 down to 0, and keeps its
  // path.
  body = walker.Step(ramp, {0.5f, 1, 0.5f}, 1 / 30.f);
  EXPECT_NEAR(body.y, 0, 0.02f);
  EXPECT_TRUE(walker.hasPath());
}

}  // namespace
}  // namespace zenth
