#pragma once

#include <memory>
#include <vector>

#include "engine/scene/reflect.h"
#include "game/screens/development/show/show_area.h"
#include "game/ui/panel_types.h"

namespace zenth {

class CharacterAnimatorManager;
class Material;
class Node;

/// The menu's stage on which the hero models stand beside the panels; only the shown hero is visible, grey when
/// not owned, and the hero screen lets a drag turn it.
class CharacterShowArea final : public ShowArea {
 public:
  static inline Ref<CharacterShowArea> Instance;

  Ref<Node> characterContainer;
  std::vector<Ref<Node>> characterList;
  std::vector<Ref<CharacterAnimatorManager>> animManagerList;

  void Init();
  void Show(PanelType paneltype);
  void CharacterIDChangeEvent(int id);

 private:
  void CreateCharacter();
  bool CanTurn() const override;
  /// "_GrayTriggle" of the hero's model: 1 in colour, 0 grey.
  void SetGrey(int characterID);
  Node* ModelOf(int characterID) const;
  void Turn(int characterID);

  REFLECT(CharacterShowArea, ShowArea, FIELDS(characterContainer), METHODS(CharacterIDChangeEvent));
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
