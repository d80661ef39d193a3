#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

// A floor from x 0 to 4 and z 0 to 1, its far half raised by a ramp.
NavMesh Floor() {
  const std::vector<Vec3> vertices = {{0, 0, 0},    {1, 0, 0},    {1, 0, 1},    {0, 0, 1},
                                      {3, 0.3f, 0}, {3, 0.3f, 1}, {4, 0.3f, 0}, {4, 0.3f, 1}};
  const std::vector<int> indices = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2, 4, 6, 7, 4, 7, 5};
  return NavMesh::Build(vertices, indices);
}

float GroundHeight(float x) { return std::clamp(x - 1, 0.f, 2.f) * 0.15f; }

class Agents : public testing::Test {
 protected:
  Agents() { Navigation::Get().SetMesh(Floor()); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(1 / 30.);
  }
  Runtime runtime;
};

TEST_F(Agents, WalkOnTheGroundAndFollowOutsideMoves) {
  const XmlElement element =
      XmlElement::Parse(R"(<NavAgent name="monster" pos="0.5 0.4 0.5" speed="1.2" stoppingDistance="0.1"/>)", "m.xml");
  Node* monster = Templates::Build(element);
  auto* agent = monster->GetComponent<NavAgent>();
  ASSERT_TRUE(agent);
  EXPECT_EQ(agent->speed, 1.2f);
  EXPECT_NEAR(monster->Position().y, 0, 0.02f);  // snapped when it woke

  ASSERT_TRUE(agent->SetDestination({3.8f, 0.3f, 0.5f}));
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    EXPECT_NEAR(monster->Position().y, GroundHeight(monster->Position().x), 0.02f) << frame;
  }
  EXPECT_GT(monster->Forward().x, 0.99f);  // it faces where it walks

  // Pushed aside and into the air by other code: it lands on the ground there and goes on.
  monster->SetPosition(monster->Position() + Vec3{0, 0.2f, 0.6f});
  Frames(1);
  EXPECT_NEAR(monster->Position().y, GroundHeight(monster->Position().x), 0.02f);
  EXPECT_LT(monster->Position().z, 1);
  Frames(60);
  EXPECT_NEAR(agent->remainingDistance(), 0.1f, 0.01f);
  EXPECT_NEAR(Distance(monster->Position(), {3.8f, 0.3f, 0.5f}), 0.1f, 0.02f);
  EXPECT_EQ(agent->velocity(), kZero);

  // Stopped agents keep their path; disabled ones are left where they are.
  agent->SetDestination({0.5f, 0, 0.5f});
  agent->SetStopped(true);
  const Vec3 stoppedAt = monster->Position();
  Frames(10);
  EXPECT_EQ(monster->Position(), stoppedAt);
  EXPECT_TRUE(agent->hasPath());
  agent->SetStopped(false);
  agent->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(monster->Position(), stoppedAt);
  agent->SetEnabled(true);
  Frames(10);
  EXPECT_LT(monster->Position().x, stoppedAt.x - 0.2f);
}

}  // namespace
}  // namespace zenth
