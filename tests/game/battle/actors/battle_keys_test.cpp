#include <gtest/gtest.h>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/joy_touch.h"

namespace zenth {
namespace {

/// The HUD's attack and first skill buttons with their keys, under one UI camera.
class BattleKeyButtonTest : public testing::Test {
 protected:
  BattleKeyButtonTest() {
    camera = Node::Create("Camera")->AddComponent<UiCamera>();
    attack = Button("Attack", InputType::Attack, {300, 0, 0});
    skill = Button("Skill1", InputType::Skill1, {-300, 0, 0});
  }
  ~BattleKeyButtonTest() override { Input::Reset(); }

  zenth::Button* Button(const std::string& name, InputType command, Vec3 at) {
    Node* node = Node::Create(name);
    node->SetLocalPosition(at);
    auto* button = node->AddComponent<zenth::Button>();
    button->size = {130, 130};
    button->clicked.Add(node, [this, name] { heard += name + " "; });
    node->AddComponent<BattleKeyButton>()->keyCommand = command;
    return button;
  }
  void Press(const char* key) {
    Input::PressKey(key);
    Input::BeginFrame();
    runtime.Frame(1 / 30.0, false);
    Input::ReleaseKey(key);
    Input::BeginFrame();
    runtime.Frame(1 / 30.0, false);
  }

  Runtime runtime;
  UiCamera* camera = nullptr;
  zenth::Button* attack = nullptr;
  zenth::Button* skill = nullptr;
  std::string heard;
};

TEST_F(BattleKeyButtonTest, AKeyTapsItsButtonOnceAndOnlyWhereAFingerCould) {
  runtime.Frame(1 / 30.0, false);
  Press("J");
  Press("1");
  Press("2");  // No button of that command here.
  EXPECT_EQ(heard, "Attack Skill1 ");

  heard.clear();
  attack->SetInteractable(false);
  Press("J");
  EXPECT_EQ(heard, "") << "a disabled button";
  attack->SetInteractable(true);

  // A dialog over the skill button takes the tap, and so its key does nothing.
  Node* cover = Node::Create("Dialog");
  cover->SetLocalPosition({-300, 0, -10});
  cover->AddComponent<zenth::Button>()->size = {400, 400};
  runtime.Frame(1 / 30.0, false);
  Press("1");
  EXPECT_EQ(heard, "");

  // Outside the camera's input mask.
  camera->inputMask = 0;
  Press("J");
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace zenth
