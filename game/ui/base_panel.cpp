#include "game/ui/base_panel.h"

#include "engine/scene/node.h"
#include "game/core/audio_manager.h"
#include "game/core/public_scene_obj.h"
#include "game/ui/tween_widgets.h"
#include "game/ui/ui_manager.h"

namespace zenth {

bool InMenuScene() {
  const Ref<PublicSceneObj>& scene = PublicSceneObj::Instance;
  return scene ? scene->CurrentSceneName == EnumName(SceneType::UIScene) : Scenes::ActiveName() == "UIScene";
}

void BasePanel::Init() { tween = node()->GetComponent<AreaTweenControl>(); }

void BasePanel::Show() {
  if (tween) tween->Show(0);
  node()->SetActive(true);
  // TODO(development): `MechaShowArea.Show(selfPanelType)` and, but for the top bar,
  // `CharacterShowArea.Show(selfPanelType)` in the menu scene, once the show areas exist.
}

void BasePanel::Hide() {
  if (tween) {
    tween->Hide();
  } else {
    node()->SetActive(false);
  }
  // TODO(development): `MechaShowArea.Hide()` and `CharacterShowArea.Hide()` in the menu scene.
}

void BasePanel::OnResume() {
  node()->SetActive(true);
  // TODO(development): show the mecha and character show areas for `selfPanelType`, as `Show` does.
}

void BasePanel::ChangeTab(int) {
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
