/*
 * Decides which UI layer takes touches and what stands behind the top panel. Input is steered
 * through the cameras' `inputMask`: a panel or layer change rewrites the main camera's mask, while
 * a wait saves and clears the masks of the main, pop and tip cameras together and later puts them
 * back. The backdrop is one kept node with a picture and a dimming layer; `Show` resets it,
 * applies the panel's picture and pedestals, then orders and fades it by the opening state.
 * `oriBgName` carries the picture from one call to the next, so a dialog can keep what was behind
 * it.
 */
#include "game/ui/input_layers.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "game/core/udebug.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

/// The mask a layer gives the main camera, or nothing for the layers that leave it alone.
std::optional<int> MaskOf(PanelLayerType layer) {
  // BaseUI is 8, for example, so its mask is 1 << 8 = 256. TopsidePanel and None fall to the
  // default.
  switch (layer) {
    case PanelLayerType::BaseUI:
    case PanelLayerType::Dialog1:
    case PanelLayerType::Dialog2:
    case PanelLayerType::Dialog3:
    case PanelLayerType::Dialog4:
    case PanelLayerType::PopPanel:
    case PanelLayerType::TipPanel:
      return PanelLayerMask(layer);
    default:
      return std::nullopt;
  }
}

UiCamera* CameraNamed(std::string_view name) {
  Node* node = Node::FindGlobal(name);
  return node ? node->GetComponent<UiCamera>() : nullptr;
}

// Asks the manager of the active scene, since the menu and the battle each have their own. A guide
// panel that is loaded but not active counts as down, and so does a missing manager.
bool GuideIsUp() {
  BasePanel* guide = nullptr;
  if (Scenes::ActiveName() == "UIScene") {
    if (UIManager::Instance) guide = UIManager::Instance->GetPanel(PanelType::GuidePanel);
  } else if (GameUIManager::Instance) {
    guide = GameUIManager::Instance->GetPanel(PanelType::GuidePanel);
  }
  return guide && guide->node()->activeSelf();
}

}  // namespace

void EventLayerManager::Init() {
  uiCamera = node()->GetComponent<UiCamera>();
  // A camera set beforehand is kept. A failed search leaves the reference null, and the waiting
  // methods then pass over it.
  if (!popPanelCamera) popPanelCamera = CameraNamed("PopPanelCamera");
  if (!tipPanelCamera) tipPanelCamera = CameraNamed("TipPanelCamera");
}

void EventLayerManager::SetEventLayer(PanelLayerType layerType) {
  preLayer = curLayer;
  curLayer = layerType;
  if (!uiCamera) return;
  // `None` is handled before `MaskOf`, which gives nothing for it; here it means a mask of 0, so
  // no layer passes.
  if (layerType == PanelLayerType::None) {
    uiCamera->inputMask = 0;
  } else if (std::optional<int> mask = MaskOf(layerType)) {
    uiCamera->inputMask = *mask;
  }
}

void EventLayerManager::SetEventLayer(PanelType panelType) {
  // The guide goes first: only bit 16 (1 << 16 = 65536) stays open, and `preLayer` and `curLayer`
  // keep their values because the return comes before they are written.
  if (GuideIsUp()) {
    if (uiCamera) uiCamera->inputMask = PanelLayerMask(PanelLayerType::TipPanel);
    return;
  }
  const PanelLayerType layerType = UIPanelData::Instance().GetPanelLayerType(panelType);
  preLayer = curLayer;
  curLayer = layerType;
  if (std::optional<int> mask = MaskOf(layerType); mask && uiCamera) uiCamera->inputMask = *mask;
}

void EventLayerManager::ShowWaittingLayer() {
  // A second call must not get through: it would save the zeros written by the first, and
  // `HideWaittingLayer` would then restore masks that let nothing in.
  if (isWaitting) return;
  isWaitting = true;
  // The pairs hold addresses, so the loop changes the members themselves and not copies.
  for (auto [camera, saved] :
       {std::pair{&uiCamera, &uiMask}, {&popPanelCamera, &popMask}, {&tipPanelCamera, &tipMask}}) {
    if (!*camera) continue;
    *saved = (*camera)->inputMask;
    (*camera)->inputMask = 0;
  }
}

void EventLayerManager::HideWaittingLayer() {
  // With no wait in progress the saved masks are old or still 0, and restoring them would
  // overwrite the current input layer.
  if (!isWaitting) return;
  isWaitting = false;
  for (auto [camera, saved] :
       {std::pair{&uiCamera, &uiMask}, {&popPanelCamera, &popMask}, {&tipPanelCamera, &tipMask}}) {
    if (*camera) (*camera)->inputMask = *saved;
  }
}

TranslucentUIMaskManager& TranslucentUIMaskManager::Instance() {
  // The kept node is reused while it carries the component; otherwise a new one is built and `Obj`
  // is pointed to it.
  if (Obj) {
    if (auto* manager = Obj->GetComponent<TranslucentUIMaskManager>()) return *manager;
  }
  Node* node = Templates::Instantiate(kTemplate);
  node->name = "TranslucentUIMaskManager";
  node->SetActive(true);
  Runtime::Current().Keep(node);
  Obj = node;
  return *node->GetComponent<TranslucentUIMaskManager>();
}

void TranslucentUIMaskManager::Init() {
  node()->SetActive(true);
  if (blueSprite) blueSprite->node()->SetActive(false);
  if (blackSprite) blackSprite->node()->SetActive(false);
  const Vec2 window = UiSystem::Instance().space().window;
  const float aspect = window.y > 0 ? window.x / window.y : 16.f / 9;
  // How far the window departs from 16:9: 2560x1080 gives 2.370 / 1.778 = 1.333, and a 4:3 window
  // gives 1.778 / 1.333 = 1.333 as well. `Show` scales both sprites by it, so a picture 1920 wide
  // becomes 2560. A window of height 0 counts as 16:9 and gives 1.
  diffScreenScale = aspect >= 16.f / 9 ? aspect / (16.f / 9) : (16.f / 9) / aspect;
}

void TranslucentUIMaskManager::Place(Node* effect, Node* pedestal) {
  if (!effect || !pedestal) return;
  // Position and scale are reset under the new parent, so the effect sits at the pedestal's origin
  // and takes on its scale.
  effect->SetParent(pedestal, false);
  effect->SetLocalPosition(Vec3(0));
  effect->SetLocalScale(Vec3(1));
  effect->SetActive(true);
}

// Runs from the value `get` returns to `kFadeAlpha`, about 0.63. The id lets the next `Show` stop
// the fade by name.
void TranslucentUIMaskManager::Fade(const std::string& id, std::function<float()> get, std::function<void(float)> set,
                                    float showTime) {
  Tween::To(this, std::move(get), std::move(set), kFadeAlpha, showTime).SetId(id);
}

void TranslucentUIMaskManager::Show(PanelType panelType, PanelLayerType layerType, PanelPopUpState state,
                                    float showTime) {
  using L = PanelLayerType;
  switch (layerType) {
    case L::BaseUI:
      sortingOrder = 0, color = hideColor;
      break;
    case L::Dialog1:
      layer = 8, sortingOrder = 20, color = showColor;
      break;
    case L::Dialog2:
      layer = 9, sortingOrder = 40, color = showColor;
      break;
    case L::Dialog3:
      layer = 10, sortingOrder = 60, color = showColor;
      break;
    case L::Dialog4:
      break;
    case L::PopPanel:
      layer = 15, sortingOrder = 100, color = showColor;
      break;
    case L::TipPanel:
      layer = 16, sortingOrder = 120, color = showColor;
      break;
    case L::TopsidePanel:
      // One above its own layer, as the dialogs above everything expect.
      layer = 18, sortingOrder = 140, color = showColor;
      break;
    case L::None:
      UDebug::LogError("层级为空");
      break;
  }
  // Both sprites are needed from here on; the layer and order chosen above are stored even when
  // one is missing.
  if (!blueSprite || !blackSprite) return;
  Sprite& blue = *blueSprite;
  DimMask& black = *blackSprite;

  blue.SetSprite("jijiabeijing");
  // The effects are switched off one by one because they stay children of their last pedestal.
  // After HomePanel the smoke hangs under `dizuo1`, and LevelInformationPanel, which shows
  // `dizuo1` again, would otherwise bring the smoke back with it.
  for (const Ref<Node>* part :
       {&dizuo1, &dizuo2, &dizuo3, &dizuo1Ps, &dizuo2Ps, &levelInfoPanelPs_Blue, &levelInfoPanelPs_Yellow, &smokePs}) {
    if (*part) (*part)->SetActive(false);
  }
  blue.sortingOrder = 0;
  blue.node()->SetLocalPosition(Vec3(0));
  blue.SetDimensions(Vec2(1920, 1080));
  const bool isDialog =
      state == PanelPopUpState::PopUp || state == PanelPopUpState::Tip || state == PanelPopUpState::TopSide;
  // A dialog keeps the last picture: opened over MechaPanel, it gets "bg_03" again instead of the
  // default. On the first call the name is empty and the default stays.
  if (!oriBgName.empty() && isDialog) blue.SetSprite(oriBgName);

  auto pedestal = [](const Ref<Node>& node, Vec3 position, float scale = 1) {
    if (!node) return;
    node->SetActive(true);
    node->SetLocalPosition(position);
    node->SetLocalScale(Vec3(scale, scale, 1));
  };
  using P = PanelType;
  // The cases set only what differs from the defaults above; a panel without a case keeps the
  // default picture or the one carried over.
  switch (panelType) {
    case P::HomePanel:
    case P::CharacterPanel:
      blue.SetSprite("BigBG_HomePanel");
      pedestal(dizuo1, panelType == P::HomePanel ? Vec3(-470, -309, 0) : Vec3(-570, -328, 0));
      Place(dizuo2Ps.get(), dizuo1.get());
      Place(smokePs.get(), dizuo1.get());
      break;
    case P::MechaContentPanel:
      blue.SetSprite("bg_03");
      blue.SetDimensions(Vec2(2432, 1080));
      blue.node()->SetLocalPosition(Vec3(-114, 0, 0));
      break;
    case P::MechaPanel:
      blue.SetSprite("bg_03");
      break;
    case P::ChapterPanel:
    case P::StoryLevelPanel:
    case P::InstanceLevelPanel:
      blue.SetSprite("bg_01");
      break;
    case P::LevelInformationPanel:
      blue.SetSprite("BigBG_HomePanel");
      blue.node()->SetLocalPosition(Vec3(0, 130, 0));
      pedestal(dizuo1, Vec3(-490, -309, 0));
      Place(dizuo1Ps.get(), dizuo1.get());
      Place(levelInfoPanelPs_Yellow.get(), dizuo1.get());
      pedestal(dizuo2, Vec3(290, -309, 0));
      // `dizuo2Ps` is shared: it stands under `dizuo1` on the home screen and under `dizuo2` here,
      // so each use has to set its parent again.
      Place(dizuo2Ps.get(), dizuo2.get());
      Place(levelInfoPanelPs_Blue.get(), dizuo2.get());
      break;
    case P::MechaPartsUpgradePanel:
      blue.SetSprite("bg_03");
      blue.SetDimensions(Vec2(2432, 1080));
      blue.node()->SetLocalPosition(Vec3(250, 0, 0));
      break;
    case P::ChallengeLevelPanel:
      blue.SetSprite("bg_02");
      blue.node()->SetLocalPosition(Vec3(0, 228, 0));
      blue.SetDimensions(Vec2(1991, 1080));
      break;
    case P::FirstSelectMechaPanel:
      blue.SetSprite("BigBG_HomePanel");
      pedestal(dizuo1, Vec3(-32.2f, -265, 0), 1.2f);
      Place(dizuo2Ps.get(), dizuo1.get());
      pedestal(dizuo3, Vec3(5.5f, -426.6f, 0), 1.1f);
      break;
    case P::OpenTreasureBoxPanel:
      blue.SetSprite("bg_02");
      break;
    default:
      break;
  }

  // Both fades are stopped whatever the state, since one still running from the last call would go
  // on writing its sprite's alpha.
  Tweens::Kill("BlueSpriteTween");
  Tweens::Kill("BlackSpriteTween");
  auto fadeBlack = [&] {
    black.node()->SetActive(true);
    black.sortingOrder = sortingOrder;
    // The dimming layer is black at heart: its fade is a fade of its alpha.
    DimMask* target = &black;
    // The fade outlives this call, so its functions hold a copied pointer; a reference to a local
    // would dangle.
    Fade(
        "BlackSpriteTween", [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, showTime);
    black.node()->SetLayerDeep(layer);
  };
  // The dialog states do not switch the picture on: it stays as the last call left it, so over the
  // home screen, which hid it, it remains hidden.
  switch (state) {
    case PanelPopUpState::PopUp:
      // The picture goes just below the dimming layer: 99 and 100 for PopPanel.
      blue.sortingOrder = sortingOrder - 1;
      fadeBlack();
      break;
    case PanelPopUpState::UnPopUp:
      black.node()->SetActive(false);
      blue.node()->SetActive(true);
      break;
    case PanelPopUpState::NeedBg: {
      black.node()->SetActive(false);
      blue.node()->SetActive(true);
      blue.sortingOrder = sortingOrder;
      Sprite* target = &blue;
      Fade(
          "BlueSpriteTween", [target] { return target->color.a; }, [target](float a) { target->color.a = a; },
          showTime);
      blue.node()->SetLayerDeep(layer);
      break;
    }
    case PanelPopUpState::Tip:
    case PanelPopUpState::TopSide:
      fadeBlack();
      break;
  }
  // This has to follow the state switch, where UnPopUp and NeedBg turn the picture on. The range
  // covers BattlePanel (100) to DialogPanel (108).
  const bool bare = (static_cast<int>(panelType) >= 100 && static_cast<int>(panelType) <= 108) ||
                    panelType == P::GuidePanel || panelType == P::SellPropPanel || panelType == P::PropTipPanel;
  // The home screen brings its own opaque backdrop, larger than the screen, and stays in view under the pop-ups
  // opened over it: the shared one would be drawn whole beneath it for nothing.
  if (bare || panelType == P::HomePanel) blue.node()->SetActive(false);
  if (stoneAnimObj) stoneAnimObj->SetActive(false);
  blue.node()->SetLocalScale(Vec3(diffScreenScale, diffScreenScale, 1));
  black.node()->SetLocalScale(Vec3(diffScreenScale, diffScreenScale, 1));
  // Stored last, after the panel's own picture is chosen, for the next dialog to pick up.
  oriBgName = blue.spriteName();
}

}  // namespace zenth
