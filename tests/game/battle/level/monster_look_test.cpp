/*
 * Renders one monster of each of eight kinds in the baked level scene and saves two pictures for a
 * person to look at. The shipped level files are copied into the test content first, then the
 * scene is loaded, its controller switched off and the monsters placed by hand. After 1.5 seconds
 * each must be idle; then all start attacking and are drawn again nine frames later. The automatic
 * checks cover the idle state and one pixel of the second picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/files.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_system.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/monster_item.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

// The index decides the place in the picture: four to a row, the first four nearer the camera. The
// placing loop counts to 8, so its bound has to follow this list.
constexpr const char* kKinds[] = {"xiaoguai6", "xiaoguai8",       "dujiaoguai",     "jiguangxuanfuguai",
                                  "xiaoguai7", "sijiaojixieguai", "dujiaoxianguai", "wuliannan"};

/// Every monster kind from its template, standing in the second room of the first level, from above and behind as
/// the battle camera sees it.
class MonsterLook : public testing::RenderTest {};

TEST_F(MonsterLook, EveryKindStandsInARoom) {
  testing_support::ShippedContent content;
  for (const Path& file : FilesBelow("content/battle/level")) {
    content.Write(file.lexically_relative("content/battle/level").string(), ReadFile(file).value());
  }
  Templates::Reload();
  if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
  Runtime runtime;
  Scenes::Load("Scene1111");
  runtime.Frame(1.0 / 30, false);
  // This fixture builds the battle piece by piece: the scene's own controller stays off.
  Node::FindGlobal("GameManager")->SetActive(false);
  GameData::Instance().Init();

  const Vec3 centre{2, 0, 6.3f};
  const Vec3 across = glm::normalize(Vec3(1, 0, 1)), deep = glm::normalize(Vec3(-1, 0, 1));
  std::vector<MonsterItem*> monsters;
  for (int i = 0; i < 8; ++i) {
    Node* monster = Templates::Instantiate(std::string("Battle/Monsters/") + kKinds[i]);
    // Centres the grid on the spot: index 5 gives column 1 - 1.5 = -0.5 and row 1 - 0.5 = 0.5.
    const float column = static_cast<float>(i % 4) - 1.5f, row = static_cast<float>(i / 4) - 0.5f;
    monster->SetPosition(centre + across * column * 0.42f + deep * row * 0.55f);
    monster->SetEulerAngles({0, 135, 0});
    MonsterItem* item = monster->GetComponent<MonsterItem>();
    ASSERT_NE(item, nullptr) << kKinds[i];
    item->Init();
    monsters.push_back(item);
  }
  Node* eye = Node::Create("MainCamera");
  eye->tag = "MainCamera";
  Camera* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 40;
  eye->SetPosition(centre + Vec3(0.95f, 1.45f, -0.95f));
  eye->LookAt(centre + Vec3(0, 0.08f, 0));

  // These frames pass false and draw nothing; the one before each ReadPixels passes true.
  for (int i = 0; i < 45; ++i) runtime.Frame(1.0 / 30, false);
  for (MonsterItem* item : monsters) EXPECT_EQ(item->curStateType, StateType::Idle) << item->node()->name;
  runtime.Frame(1.0 / 30, true);
  display->ReadPixels().SavePng("build/level-shots/monsters.png");

  // The first one starts its attack, for a look at the wind-up.
  for (MonsterItem* item : monsters) item->AttackStart();
  for (int i = 0; i < 9; ++i) runtime.Frame(1.0 / 30, false);
  runtime.Frame(1.0 / 30, true);
  const PixelImage image = display->ReadPixels();
  image.SavePng("build/level-shots/monsters_attack.png");
  // The shift binds before the mask, so this compares one colour channel of a pixel near the
  // corner.
  EXPECT_GT(image.At(8, 8) >> 8 & 0xFF, 8u) << "the floor fills the picture, no void";
}

}  // namespace
}  // namespace zenth
