/*
 * Supplies the default opening, closing and resuming of panels, and sends calls from code shared
 * by both scenes to the manager of the running one. InMenuScene makes that choice. In the menu,
 * showing or resuming a panel also passes its type to the mecha and character display areas, and
 * hiding it hides them.
 */
#include "game/ui/base_panel.h"

#include "engine/scene/node.h"
#include "game/core/audio_manager.h"
#include "game/core/public_scene_obj.h"
#include "game/screens/development/show/character_show_area.h"
#include "game/screens/development/show/mecha_show_area.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tween_widgets.h"
#include "game/ui/ui_manager.h"

namespace zenth {

namespace {

// The information bar reaches only the mecha area; the character area keeps the state it had.
void ShowAreasFor(PanelType type) {
  if (!InMenuScene()) return;
  if (MechaShowArea::Instance) MechaShowArea::Instance->Show(type);
  if (type != PanelType::InformationPanel && CharacterShowArea::Instance) CharacterShowArea::Instance->Show(type);
}

}  // namespace

// Without a public scene object, the engine's active scene name decides.
bool InMenuScene() {
  const Ref<PublicSceneObj>& scene = PublicSceneObj::Instance;
  return scene ? scene->CurrentSceneName == EnumName(SceneType::UIScene) : Scenes::ActiveName() == "UIScene";
}

void ShowScenePanel(PanelType type, PanelPopUpState state) {
  if (InMenuScene()) {
    if (UIManager::Instance && UIManager::Instance->GetPanel(type)) UIManager::Instance->ShowPanel(type, state);
  } else if (GameUIManager::Instance && GameUIManager::Instance->GetPanel(type)) {
    GameUIManager::Instance->ShowPanel(type, state);
  }
}

void HideTopPanel() {
  if (InMenuScene()) {
    if (UIManager::Instance) UIManager::Instance->HidePanel();
  } else if (GameUIManager::Instance) {
    GameUIManager::Instance->HidePanel();
  }
}

// An override that skips this leaves tween null, and the panel then switches on and off without
// easing.
void BasePanel::Init() { tween = node()->GetComponent<AreaTweenControl>(); }

void BasePanel::Show() {
  if (tween) tween->Show(0);
  node()->SetActive(true);
  ShowAreasFor(selfPanelType);
}

void BasePanel::Hide() {
  // Switching the node off at once would cut the closing tween short.
  if (tween) {
    tween->Hide();
  } else {
    node()->SetActive(false);
  }
  if (InMenuScene()) {
    if (MechaShowArea::Instance) MechaShowArea::Instance->Hide();
    if (CharacterShowArea::Instance) CharacterShowArea::Instance->Hide();
  }
}

// No tween runs here: a resumed panel is back at once.
void BasePanel::OnResume() {
  node()->SetActive(true);
  ShowAreasFor(selfPanelType);
}

void BasePanel::ChangeTab(int) {
  // Tab changes made while the menu is still loading stay silent.
  if (UIManager::Instance && UIManager::Instance->LoaderFinished())
    AudioManager::Instance().PlaySound(SoundName::Click);
}

bool BasePanel::isShowBanner() const {
  if (UIManager::Instance) {
    if (BasePanel* guide = UIManager::Instance->GetPanel(PanelType::GuidePanel); guide && guide->node()->activeSelf()) {
      return false;
    }
  }
  return selfPanelType != PanelType::InformationPanel && selfPanelType != PanelType::NickNamePanel;
}

void PanelBoxBase::ShowBox() { node()->SetActive(true); }

void PanelBoxBase::HideBox() { node()->SetActive(false); }

}  // namespace zenth
