/*
 * Runs real nodes and colliders through a Runtime and checks the trigger calls and physics queries
 * that come out. The fixture sets up a trigger sphere of radius 0.1 at the origin. Tests put
 * bodies in or near it, change something, run a frame and compare the calls that the Listener
 * components wrote into one shared list. Calls may arrive during a change or during the frame
 * after it, so the list has to be emptied between checks.
 */
#include "engine/physics/collider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/character_mover.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the listeners of all nodes, so the order of calls across nodes can be checked. The
// fixture empties it for each test.
std::vector<std::string> heard;

/// Writes down the trigger calls its node gets.
class Listener : public Component {
 public:
  // The node being called comes first: "zone+body" means that zone was told of body entering.
  void OnTriggerEnter(Collider& other) override { heard.push_back(node()->name + "+" + other.node()->name); }
  void OnTriggerExit(Collider& other) override { heard.push_back(node()->name + "-" + other.node()->name); }
  REFLECT(Listener, Component);
};

class Colliders : public testing::Test {
 protected:
  Colliders() {
    heard.clear();
    zone = Node::Create("zone");
    zone->AddComponent<Listener>();
    trigger = zone->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.1f;
  }

  // The box spans 0.025 to each side of the position. Adding it makes no trigger calls by itself;
  // they wait for the next frame.
  Node* Body(std::string name, Vec3 position, int layer = 0) {
    Node* node = Node::Create(std::move(name));
    node->layer = layer;
    node->SetPosition(position);
    node->AddComponent<Listener>();
    node->AddComponent<BoxCollider>()->size = Vec3(0.05f);
    return node;
  }

  // Returns everything heard since the list was last emptied, including calls made before this
  // frame, and leaves the list empty.
  std::vector<std::string> Step() {
    runtime.Frame(0.02);
    return std::exchange(heard, {});
  }

  Runtime runtime;
  Node* zone;
  SphereCollider* trigger;
};

TEST_F(Colliders, TriggersEnterAndExitOnBothNodes) {
  // The box covers x from 0.025 to 0.075, wholly inside the sphere of radius 0.1. Shrinking the
  // sphere to 0.01 later leaves it clear of the box without moving either.
  Node* body = Body("body", {0.05f, 0, 0});
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Step(), ElementsAre("zone+body", "body+zone"));  // it appeared inside
  EXPECT_THAT(Step(), IsEmpty());

  struct Case {
    const char* name;
    std::function<void()> leave, back;
  };
  auto* box = body->GetComponent<BoxCollider>();
  const std::vector<Case> cases = {
      {"moved",
       [&] {
         body->SetPosition({1, 0, 0});
       },
       [&] {
         body->SetPosition({0.05f, 0, 0});
       }},
      {"trigger shrunk", [&] { trigger->radius = 0.01f; }, [&] { trigger->radius = 0.1f; }},
      {"disabled", [&] { box->SetEnabled(false); }, [&] { box->SetEnabled(true); }},
      {"deactivated", [&] { body->SetActive(false); }, [&] { body->SetActive(true); }},
      {"trigger disabled", [&] { trigger->SetEnabled(false); }, [&] { trigger->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.leave();
    // Some changes end the pair at once and others at the step. Joining both parts lets one
    // expectation serve every case, and still fails if an exit is heard twice.
    std::vector<std::string> now = std::exchange(heard, {});
    std::vector<std::string> stepped = Step();
    now.insert(now.end(), stepped.begin(), stepped.end());
    EXPECT_THAT(now, ElementsAre("zone-body", "body-zone"));
    c.back();
    EXPECT_THAT(Step(), ElementsAre("zone+body", "body+zone"));
  }

  // Disabling and deactivating end the pair at once, before any step.
  box->SetEnabled(false);
  EXPECT_THAT(heard, ElementsAre("zone-body", "body-zone"));
  // The pair has to enter again here, or destroying the body would have no exit to report.
  box->SetEnabled(true);
  Step();
  heard.clear();

  Destroy(body);
  // The exits still carry the body's name, so its node and listener must remain usable until these
  // calls are made.
  EXPECT_THAT(Step(), ElementsAre("zone-body", "body-zone"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Colliders, CollidersOfOneNodeDoNotMeet) {
  // This box lies inside the trigger sphere, so only their common node keeps them from pairing.
  zone->AddComponent<BoxCollider>()->size = Vec3(0.05f);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Colliders, QueriesKeepTheOrderOfFirstEnabling) {
  std::vector<Node*> bodies;
  // The bodies run from x = 0.3 down to 0.1, so the first one made is the farthest from the
  // query's centre. A result sorted by distance would fail.
  for (int i = 0; i < 11; ++i) bodies.push_back(Body(fmt::format("m{}", i), {0.3f - 0.02f * i, 0, 0}, 9));
  bodies[0]->SetActive(false);
  bodies[0]->SetActive(true);  // back from the pool: it keeps its place
  Body("friend", {0, 0, 0}, 8);
  std::array<Ref<Collider>, 10> found;
  // Eleven bodies match but the array holds ten: the query stops when it is full and leaves out
  // m10, although that one is nearest.
  ASSERT_EQ(Physics::Get().OverlapSphere(kZero, 1, found, LayerBit(9)), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(found[i]->node(), bodies[i]) << i;

  // The layer is a plain field and no frame runs before the query, so the query must see the new
  // value by itself. m3 drops out and m4 moves up to index 3.
  bodies[3]->layer = 2;  // hidden from the query, as a vanished body is
  const std::vector<Collider*> all = Physics::Get().OverlapSphere(kZero, 1, LayerBit(9), false);
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all[3]->node(), bodies[4]);

  std::optional<ColliderHit> hit = Physics::Get().Raycast({-1, 0, 0}, kRight, 2, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->node()->name, "friend");
}

TEST_F(Colliders, MoverSlidesAlongWallsAndMeetsTriggers) {
  Node* floor = Node::Create("floor");
  // The floor's top is at y = 0, and the wall's near face is at x = 0.55 - 0.05 = 0.5.
  floor->SetPosition({0, -0.05f, 0});
  floor->AddComponent<BoxCollider>()->size = {4, 0.1f, 4};
  Node* wall = Node::Create("wall");
  wall->SetPosition({0.55f, 0.5f, 0});
  wall->AddComponent<BoxCollider>()->size = {0.1f, 1, 4};

  zone->SetPosition({0.35f, 0.15f, 0});
  Node* walker = Node::Create("walker");
  walker->AddComponent<Listener>();
  walker->SetPosition({0.3f, 0, -0.5f});
  auto* mover = walker->AddComponent<CharacterMover>();
  // Forty moves add up to 0.8 along x and z. Unhindered, x would end at 1.1; the wall holds it
  // while z goes on to about 0.3, through the zone and out again. The list is not emptied in the
  // loop, so a repeated enter would show.
  for (int i = 0; i < 40; ++i) {
    mover->Move({0.02f, 0, 0.02f});
    EXPECT_TRUE(mover->isGrounded());
    runtime.Frame(0.02);
  }
  EXPECT_NEAR(walker->Position().x, 0.5f - mover->radius, 0.005f);
  EXPECT_GT(walker->Position().z, 0.2f);
  EXPECT_THAT(heard, ElementsAre("zone+walker", "walker+zone", "zone-walker", "walker-zone"));
}

TEST_F(Colliders, TemplatesSetTheFields) {
  const XmlElement element = XmlElement::Parse(
      R"(<BoxCollider name="probe" layer="4" isTrigger="true" size="0.2 0.5 0.2" center="0 0.25 0"/>)", "probe.xml");
  Node* probe = Templates::Build(element);
  auto* box = probe->GetComponent<BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, Vec3(0.2f, 0.5f, 0.2f));
  // With its centre at 0.25 the box reaches from y = 0 to 0.5. Without that offset it would end at
  // 0.25 and this small query would miss it.
  EXPECT_THAT(Physics::Get().OverlapSphere({0, 0.45f, 0}, 0.01f, LayerBit(4)), ElementsAre(box));
}

}  // namespace
}  // namespace zenth
