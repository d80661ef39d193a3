/*
 * Builds scenes from the baked first level, renders them to PNG files for a person to look at, and
 * checks a few facts that a picture cannot settle. The fixture loads the level, switches its own
 * controller off and starts just the managers that the pictures need. A test then arranges its
 * objects, lets Frames run the effects, pop-ups and camera, and calls Shoot for the picture. The
 * images are not compared with anything, so only the expectations can fail a test.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_system.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_pieces.h"
#include "game/battle/level/monster_item.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/player_seam.h"
#include "game/battle/level/popup_manager.h"
#include "game/battle/level/scene_effects.h"
#include "game/battle/skills/game_ps_pool.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

class BattleLook : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The content has to be written before Templates::Reload, or the check for the baked scene
    // would look at templates read without it.
    for (const Path& file : FilesBelow("content/battle/level")) {
      content.Write(file.lexically_relative("content/battle/level").string(), ReadFile(file).value());
    }
    Templates::Reload();
    // Skipping here leaves runtime null; TearDown still runs, and resetting an empty pointer does
    // nothing.
    if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
    runtime = std::make_unique<Runtime>();
    // Gives the interface the same size as the display whose pixels Shoot reads.
    UiSystem::Instance().SetWindowSize(display->width(), display->height());
    Scenes::Load("Scene1111");
    runtime->Frame(1.0 / 30, false);
    // This fixture builds the battle piece by piece: the scene's own controller stays off.
    Node::FindGlobal("GameManager")->SetActive(false);
    GameData::Instance().Init();
    for (const char* name : {"ItemPool", "PSPool", "CameraController"})
      Templates::Instantiate(std::string("Game/") + name);
    // The battle controller's set-up would open the effect pool; without it no effect plays.
    GamePSPool::Instance->Init();
    Node::Create("UICamera")->AddComponent<UiCamera>()->depth = 10;
    // A bare node with no body or controller: it only provides the position that the level's code
    // knows as the player's. It is registered before the managers and the camera are initialised.
    player = Node::Create("Player");
    SetPlayerTransform(player);
    MonsterManager::Instance().Init();
    PopupManager::Instance().Init();
    CameraFollow::Instance->Init();
  }
  void TearDown() override {
    // Cleared while the runtime still stands, so the level is not left holding a node that went
    // with it.
    SetPlayerTransform(nullptr);
    runtime.reset();
  }
  // Runs one more frame of 1/30 s, the only kind with drawing switched on, and saves it under the
  // working directory. Effects and pop-ups are not advanced by hand for it, so it shows them as
  // the last Frames call left them.
  void Shoot(const char* file) {
    runtime->Frame(1.0 / 30, true);
    display->ReadPixels().SavePng(std::string("build/level-shots/") + file);
  }
  // Stands in for the disabled controller by advancing the effect pool and the pop-ups after each
  // frame. The camera is set last and anew every time, so the picture that follows is taken from
  // `look`.
  void Frames(int count, Vec3 look) {
    for (int i = 0; i < count; ++i) {
      runtime->Frame(1.0 / 30, false);
      GamePSPool::Instance->FrameUpdate();
      PopupManager::Instance().OnLateUpdate(1.f / 30);
      CameraFollow::Instance->SetCameraPos(look);
    }
  }

  testing_support::ShippedContent content;
  std::unique_ptr<Runtime> runtime;
  Node* player = nullptr;
};

/// The door ahead, a box, a monster taking a hit with its number and bar, a coin text and the fog, from the battle
/// camera at the second room's spawn point.
TEST_F(BattleLook, ADoorABoxAndAHitInTheSecondRoom) {
  player->SetPosition({2, 0, 4.8f});
  Node* doors = Node::FindGlobal("DoorManager");
  // The doors get their component before DoorManager is initialised, so they are complete when it
  // starts.
  for (int i = 0; i < doors->Find("DoorContainer")->ChildCount(); ++i) {
    doors->Find("DoorContainer")->Child(i)->AddComponent<BlueDoor>();
  }
  doors->AddComponent<DoorManager>()->Init();
  FogMaterialManager* fog = Node::Create("Fog")->AddComponent<FogMaterialManager>();
  fog->fog = {Rgb(0x0A1830), 4.5f, 15};
  fog->objMaterialList.emplace_back(Node::FindGlobal("ModelManager"));
  // Comes after both the fog values and the material list are filled in, as it has only these to
  // work from.
  fog->ApplyFog();
  Node* box = Node::FindGlobal("box0");
  box->AddComponent<BoxBase>()->Init();
  box->GetComponent<BoxBase>()->SetActive(true);
  box->SetPosition({3.7f, 0, 6.9f});

  Node* imp = Templates::Instantiate("Battle/Monsters/xiaoguai6");
  imp->SetPosition({4.1f, 0, 6.5f});
  // Half a turn about y makes it face -z, towards the player, who stands at z 4.8 while it stands
  // at 6.5.
  imp->SetEulerAngles({0, 180, 0});
  MonsterItem* monster = imp->GetComponent<MonsterItem>();
  monster->Init();
  // Set after Init so that these values stand; 1000 is enough to survive both hits, which the
  // health bar needs.
  monster->objectData.Hp = 1000;
  monster->hp = 1000;
  Frames(40, {4.4f, 0, 6.1f});
  RealityProperty hit;
  hit.IsHitRate = true;
  hit.Damage = 137;
  monster->BeAttack(hit);
  // The same property is reused, so IsHitRate stays true and the second blow lands too, now as a
  // critical one.
  hit.IsCrit = true;
  hit.Damage = 266;
  monster->BeAttack(hit);
  PopupManager::Instance().ShowTip("金币+3", imp->Position() + Vec3(0, 0.25f, 0), imp, Color(1, 0.92f, 0.016f, 1),
                                   PopTipType::AddCoin, false, 0.5f);
  // Only 5 frames, 0.17 s, so that the numbers and the coin text are caught while still on screen.
  Frames(5, {4.4f, 0, 6.1f});
  Shoot("battle_room.png");
  // 597 remains: the damage is taken as given, and the critical flag does not multiply the 266
  // again.
  EXPECT_FLOAT_EQ(monster->hp, 1000 - 137 - 266);
  EXPECT_TRUE(monster->hpProgress) << "the bar shows from the first hit it survives";
}

/// The gate of the first level's last room, shown and open.
TEST_F(BattleLook, TheGateOpens) {
  const Vec3 gate{10, 0, 9};
  player->SetPosition(gate + Vec3(0.4f, 0, -0.5f));
  TransferManager::Instance().Init();
  TransferManager::Instance().CreateTransfer(gate);
  TransferManager::Instance().ShowTransfer();
  // 45 frames give the gate 1.5 s to open before the picture.
  Frames(45, gate + Vec3(0, 0, -0.3f));
  Shoot("battle_gate.png");
  // Only proves that a gate exists; whether it looks open is left to the image.
  EXPECT_TRUE(TransferManager::Instance().itemTran);
}

/// The three monsters' shots in flight and the tutorial's guide point, each the pooled template with its figure: the
/// guide point's ring turns and its chevron bobs.
TEST_F(BattleLook, TheShotsAndTheGuidePointShowTheirFigures) {
  const Vec3 spot{4.2f, 0, 6.3f};
  player->SetPosition(spot + Vec3(0, 0, -0.6f));
  const char* shots[] = {"BallBullet", "LightBullet", "LineBullet"};
  for (int i = 0; i < 3; ++i) {
    Node* shot = Templates::Instantiate(std::string("Battle/Items/") + shots[i]);
    // Spreads the shots along x at 3.85, 4.2 and 4.55, all at height 0.18, so that none hides
    // another.
    shot->SetPosition(spot + Vec3(-0.35f + 0.35f * static_cast<float>(i), 0.18f, 0.3f));
    shot->SetEulerAngles({0, 150, 0});
    EXPECT_TRUE(shot->GetComponentInChildren<ModelRenderer>()) << shots[i];
  }
  Node* guide = Templates::Instantiate("Battle/Items/GuidePoint");
  guide->SetPosition(spot + Vec3(0.1f, 0, -0.2f));
  Node* ring = guide->FindDeep("Ring");
  Node* arrow = guide->FindDeep("Arrow");
  // Both nodes are dereferenced below, so a missing one must stop the test here.
  ASSERT_TRUE(ring && arrow) << "the guide point's figure is in its template";
  Frames(3, spot);
  const Quat ringBefore = ring->LocalRotation();
  const Vec3 arrowBefore = arrow->LocalPosition();
  // With the frame that Shoot adds, 10 frames or a third of a second lie between the two samples.
  Frames(9, spot);
  Shoot("battle_shots.png");
  // The dot product of two unit quaternions is the cosine of half the angle between them, and abs
  // is needed because q and -q are the same rotation. A threshold of 1e-4 asks for a turn of about
  // 1.6 degrees. A ring that came full circle between the samples would read as still.
  EXPECT_GT(1 - std::abs(glm::dot(ring->LocalRotation(), ringBefore)), 1e-4f) << "the ring turns";
  // Local positions are compared, so moving the whole guide point would not pass for a bob.
  EXPECT_GT(glm::length(arrow->LocalPosition() - arrowBefore), 1e-4f) << "the chevron bobs";
}

}  // namespace
}  // namespace zenth
