#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
// The battle fixture first: the render helpers open a namespace zenth::testing.
#include "tests/game/battle/battle_fixture.h"
// clang-format off
#include "tests/engine/render/box_figures.h"
// clang-format on

namespace zenth {
namespace {

using testing_support::BattleFixture;

/// A1 with its real model and animator casts its five skills at a ring of monsters on a lit deck; each skill at
/// its peak goes to build/a1_skill<N>.png to be looked at. The clips' own events end the skills.
class A1SkillsLookTest : public BattleFixture {
 protected:
  static void SetUpTestSuite() {
    display = Display::Current();
    if (display) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Display::Open({.width = 960, .height = 540});
    if (auto* error = std::get_if<std::string>(&opened)) GTEST_SKIP() << *error;
    display = std::get<std::unique_ptr<Display>>(opened).release();
    renderer = new Renderer;
  }
  bool BareModels() const override { return false; }

  void Stage() {
    Node* eye = Node::Create("Eye");
    eye->SetPosition({0, 1.05f, -1.0f});
    eye->SetLocalEulerAngles({45, 0, 0});
    eye->tag = "MainCamera";
    Camera* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->background = Rgb(0x0D1A33);
    Node::Create("Light")->AddComponent<LightSettings>();
    auto* floor = Node::Create("Floor")->AddComponent<MeshRenderer>();
    floor->material.SetShared(materials::Lit());
    floor->SetMesh(testing::DeckFloor(16, 0.25f));
    auto* lamps = Node::Create("Lamps")->AddComponent<MeshRenderer>();
    lamps->material.SetShared(materials::Emissive(Rgb(0x3FD4FF), 1.6f));
    lamps->SetMesh(testing::LampStrips(16, 0.25f));
  }

  void Enemy(Vec3 position, const char* model) {
    testing_support::TargetDummy* enemy = MakeEnemy(position, 0.1f);
    Node* figure = Templates::Build(XmlElement::Parse(fmt::format(R"(<Model src="Monster/{}"/>)", model), "look.xml"),
                                    enemy->node());
    figure->SetLocalEulerAngles({0, 180, 0});
  }

  void Shot(const std::string& name) {
    runtime.Frame(1.0 / 30, true);
    display->ReadPixels().SavePng("build/" + name);
  }

  static inline Display* display = nullptr;
  static inline Renderer* renderer = nullptr;
};

TEST_F(A1SkillsLookTest, EachSkillAtItsPeak) {
  if (!display) GTEST_SKIP();
  Stage();
  PlayerController* player = MakePlayer();
  player->MechaShow();
  Enemy({0, 0, 0.32f}, "xiaoguai6");
  Enemy({-0.3f, 0, 0.25f}, "xiaoguai7");
  Enemy({0.3f, 0, 0.28f}, "xiaoguai8");
  Enemy({0.05f, 0, 0.6f}, "xiaoguai6");
  // Frames after the press at which each skill looks its best.
  const int peaks[] = {16, 20, 20, 48, 36};
  for (int slot = 0; slot < 5; ++slot) {
    Frames(20);
    player->ChangeState(PlayerStateType::Idle);
    ActorManager::Instance().EnqueueInputType(player->actorMarkID, static_cast<InputType>(slot + 2));
    for (int f = 0; f < peaks[slot]; ++f) runtime.Frame(1.0 / 30, true);
    EXPECT_EQ(player->curStateType, PlayerStateType::Skill) << "skill " << slot + 1;
    Shot(fmt::format("a1_skill{}.png", slot + 1));
    // The clip's end event brings the mecha out of the skill by itself.
    for (int f = 0; f < 150 && player->curStateType == PlayerStateType::Skill; ++f) runtime.Frame(1.0 / 30, false);
    EXPECT_NE(player->curStateType, PlayerStateType::Skill) << "skill " << slot + 1 << " never ended";
    ActorManager::Instance().StopAllSkill();
    player->skillCoolTimePercent = 0;
  }
}

}  // namespace
}  // namespace zenth
