/*
 * Hands a monster's bullet its trigger events directly, without a physics step, and measures what
 * the player's mecha loses. The double is a bare node tagged "Player" with a collider and a dummy
 * controller, so the tests can tell whose defence was used from whose health went down.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/battle/level/bullet_manager.h"
#include "game/battle/level/player_seam.h"
#include "tests/game/battle/battle_fixture.h"

namespace zenth {
namespace {

using testing_support::BattleFixture;
using testing_support::TargetDummy;

class MonsterBulletTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    mecha = MakePlayer();
    SetPlayerTransform(mecha->node());
  }
  void TearDown() override {
    SetPlayerTransform(nullptr);
    BattleFixture::TearDown();
  }

  /// A shot whose damage depends on the physical defence it is rolled against: 2 x (100 + 50 - defence).
  LineBullet* Shot() {
    // Against a defence of 50 the shot takes 2 x (150 - 50) = 200, and against none 2 x 150 = 300,
    // so the loss alone tells which defence was used.
    MechaTotalProperty shooter;
    shooter.Atk = 100;
    shooter.PhysicalPenetrate = 50;
    shooter.Crit = 10000;
    LineBullet* bullet = Node::Create("LineBullet")->AddComponent<LineBullet>();
    bullet->Init({"LineBullet", Vec3(0, 0, 1), Vec3(0, 0, -1), shooter, 2});
    return bullet;
  }

  PlayerController* mecha = nullptr;
};

TEST_F(MonsterBulletTest, AShotAtTheDoubleRollsAgainstTheDoubleAndHurtsThePlayersMecha) {
  Node* twin = Node::Create("Double");
  twin->tag = "Player";
  SphereCollider* body = twin->AddComponent<SphereCollider>();
  TargetDummy* stand = twin->AddComponent<TargetDummy>();
  stand->isActive = true;
  // This defence makes the expected loss 200; rolled against the mecha's own it would be 300, as
  // the next test shows.
  stand->objectData.PhysicalDefence = 50;
  const float before = mecha->hp;
  Shot()->OnTriggerEnter(*body);
  EXPECT_EQ(stand->hits, 0) << "the double itself takes nothing";
  EXPECT_FLOAT_EQ(before - mecha->hp, 200) << "rolled against the double's defence, not the mecha's";
}

TEST_F(MonsterBulletTest, AShotThatTouchesTheMechaAndItsDoubleInOneStepHitsOnce) {
  Node* twin = Node::Create("Double");
  twin->tag = "Player";
  SphereCollider* twinBody = twin->AddComponent<SphereCollider>();
  twin->AddComponent<TargetDummy>()->isActive = true;
  const float before = mecha->hp;
  LineBullet* bullet = Shot();
  // Both enter events of the step are delivered, the second to a bullet that the first has recycled.
  bullet->OnTriggerEnter(*mecha->node()->GetComponent<Collider>());
  // The double could be hit as well, so a bullet that still acted after its first hit would push
  // the loss above 300.
  bullet->OnTriggerEnter(*twinBody);
  EXPECT_FLOAT_EQ(before - mecha->hp, 300);
}

}  // namespace
}  // namespace zenth
