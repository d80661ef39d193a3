#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/reflect.h"
#include "game/screens/development/show/show_rules.h"
#include "game/ui/panel_types.h"

namespace zenth {

class CharacterAnimatorManager;
class Material;
class Node;

/// The menu's stage on which the hero models stand beside the panels; only the shown hero is visible, grey when
/// not owned, and the hero screen lets a drag turn it.
class CharacterShowArea final : public Component {
 public:
  static inline Ref<CharacterShowArea> Instance;

  Ref<Node> characterContainer;
  std::vector<Ref<Node>> characterList;
  std::vector<Ref<CharacterAnimatorManager>> animManagerList;
  Ref<Node> curSelectTransform;
  Ref<Node> touch;
  bool isCanTouch = true;
  Vec3 startTouchPos{0};
  float startY = 0;
  bool isDown = false;
  /// The screens that frame the stage otherwise than the scene places it.
  std::vector<StageFrame> frames;

  void Init();
  void Show(PanelType paneltype);
  void Hide();
  void CharacterIDChangeEvent(int id);

  void Update() override;

 private:
  void CreateCharacter();
  void Frame(PanelType paneltype);
  /// "_GrayTriggle" of the hero's model: 1 in colour, 0 grey.
  void SetGrey(int characterID);
  Node* ModelOf(int characterID) const;
  void Turn(int characterID);

  // Where the scene puts the stage, for the screens without a frame of their own.
  StageFrame sceneFrame;

  REFLECT(CharacterShowArea, Component, FIELDS(characterContainer, touch, frames), METHODS(CharacterIDChangeEvent));
};

/// Carries the material of a hero model for the battle's fusion sequence.
class CharacterMaterial final : public Component {
 public:
  std::string gameMaterial;

  void Init() {}

 private:
  REFLECT(CharacterMaterial, Component, FIELDS(gameMaterial));
};

}  // namespace zenth
