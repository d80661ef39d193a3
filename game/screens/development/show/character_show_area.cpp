/*
 * Loads a model for each hero of the table once, then shows a hero by switching the models on and
 * off. Init builds the lists before it looks up the selection; after that Show places the
 * container for a panel, and CharacterIDChangeEvent swaps the figure when the current hero
 * changes. Both set the grey look anew. The drag itself runs in ShowArea, which turns
 * curSelectTransform while isCanTouch is set and CanTurn agrees.
 */
#include "game/screens/development/show/character_show_area.h"

#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/controller_base.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/show/show_rules.h"

namespace zenth {

namespace {

constexpr float kCharacterModelScale = 4000;

}  // namespace

void CharacterShowArea::Init() {
  Instance = this;
  // Has to come before the first Frame call, which overwrites the position and scale that are read
  // here.
  TakeSceneFrame();
  CreateCharacter();
  PlayerData& data = PlayerData::Instance();
  data.CurrentCharacterIdChangeEvent.Add(this, &CharacterShowArea::CharacterIDChangeEvent);
  // CreateCharacter switches the models on and off but does not set the selection, so it is looked
  // up here, once the list is filled.
  curSelectTransform = ModelOf(data.CurrentCharacterId());
  if (curSelectTransform) curSelectTransform->SetLocalEulerAngles(Vec3(0));
}

void CharacterShowArea::CreateCharacter() {
  characterList.clear();
  animManagerList.clear();
  const CharacterData& table = CharacterData::Instance();
  PlayerData& data = PlayerData::Instance();
  // Hero h is entry h - 1; a hero without a model keeps an empty entry so that the others stay in place.
  for (const std::string& idText : table.GetIDList()) {
    const int id = std::stoi(idText);
    Node* model = ResourcesManager::Instance().LoadCharacter(table.GetProperty("ModelPrefabName", id));
    CharacterAnimatorManager* anim = nullptr;
    if (model) {
      model->SetParent(characterContainer.get(), false);
      model->SetLocalPosition(Vec3(0));
      model->SetLocalEulerAngles(Vec3(0));
      model->SetLocalScale(kCharacterModelScale);
      PutOnStage(*model, node()->layer);
      anim = model->GetComponent<CharacterAnimatorManager>();
      // A component the model already carries is reused. The animator is initialised first because
      // the event manager is handed it below.
      if (!anim) anim = model->AddComponent<CharacterAnimatorManager>();
      anim->Init();
      CharacterAnimatorEventManager* events = model->GetComponent<CharacterAnimatorEventManager>();
      if (!events) events = model->AddComponent<CharacterAnimatorEventManager>();
      events->Init(anim);
    }
    characterList.emplace_back(model);
    animManagerList.emplace_back(anim);
  }
  for (size_t i = 0; i < characterList.size(); ++i) {
    if (!characterList[i]) continue;
    // The id comes from the position and not from the table text, so the table's ids have to run
    // 1, 2, 3 and on, in order and without gaps.
    const int id = static_cast<int>(i) + 1;
    characterList[i]->SetActive(id == data.CurrentCharacterId());
    SetGrey(id);
  }
}

Node* CharacterShowArea::ModelOf(int characterID) const {
  // For id 0 the cast wraps to a huge index; it is harmless because the range test below turns it
  // down before the list is read.
  const size_t index = static_cast<size_t>(characterID - 1);
  if (characterID < 1 || index >= characterList.size()) return nullptr;
  return characterList[index].get();
}

void CharacterShowArea::SetGrey(int characterID) {
  Node* model = ModelOf(characterID);
  if (!model) return;
  // Ownership is read at each call, so a hero gained meanwhile gets its colours at the next Show
  // or hero change.
  const float colour = PlayerData::Instance().CharacterIsUnLock(characterID) ? 1.f : 0.f;
  // The shared materials: every model of the hero draws the same way.
  for (ModelRenderer* renderer : model->GetComponentsInChildren<ModelRenderer>(true)) {
    for (int i = 0; i < renderer->materialCount(); ++i) {
      if (const std::shared_ptr<Material>& material = renderer->SharedMaterial(i)) {
        material->SetFloat("_GrayTriggle", colour);
      }
    }
  }
}

// Uses the same id-to-index rule as ModelOf and does nothing for a hero without a model.
void CharacterShowArea::Turn(int characterID) {
  const size_t index = static_cast<size_t>(characterID - 1);
  if (characterID >= 1 && index < animManagerList.size() && animManagerList[index]) animManagerList[index]->Turn();
}

// A panel without a placement leaves the stage as visible as it was and in its old position; it
// just loses the drag and has its container scale set back to 1.
void CharacterShowArea::Show(PanelType paneltype) {
  isCanTouch = false;
  if (characterContainer) characterContainer->SetLocalScale(1.f);
  const int current = PlayerData::Instance().CurrentCharacterId();
  if (std::optional<ShowPlacement> place = CharacterShowPlacement(paneltype); place && characterContainer) {
    node()->SetActive(true);
    // Frame moves the whole stage node; the placement below then sets the container inside it, so
    // the two add up.
    Frame(paneltype);
    characterContainer->SetLocalPosition(place->position);
    characterContainer->SetLocalEulerAngles(Vec3(0, place->yaw, 0));
    characterContainer->SetLocalScale(place->scale);
    const bool drag = paneltype == PanelType::CharacterPanel;
    if (touch) touch->SetActive(drag);
    isCanTouch = drag;
    if (paneltype == PanelType::HomePanel || paneltype == PanelType::LevelInformationPanel) Turn(current);
  }
  SetGrey(current);
  // Drops the yaw left by a drag, so the figure faces the way the container's yaw sets.
  if (curSelectTransform) curSelectTransform->SetLocalEulerAngles(Vec3(0));
}

// An id without a model hides every hero and empties the selection, which also stops StartTouch
// from beginning a drag.
void CharacterShowArea::CharacterIDChangeEvent(int id) {
  curSelectTransform = ModelOf(id);
  for (size_t i = 0; i < characterList.size(); ++i) {
    if (characterList[i]) characterList[i]->SetActive(static_cast<int>(i) + 1 == id);
  }
  SetGrey(id);
  if (PlayerData::Instance().CharacterIsUnLock(id)) Turn(id);
}

bool CharacterShowArea::CanTurn() const {
  const auto* anim = curSelectTransform ? curSelectTransform->GetComponent<CharacterAnimatorManager>() : nullptr;
  return anim && anim->IsIdelNow();
}

}  // namespace zenth
