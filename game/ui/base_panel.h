#pragma once

#include "engine/scene/component.h"
#include "game/ui/panel_types.h"

namespace zenth {

class AreaTweenControl;

/// The base of every screen and dialog: the root component of a panel template. Panels are opened and closed only
/// through the scene's manager, which calls these.
class BasePanel : public Component {
 public:
  /// Set by the manager before `Init`.
  PanelType selfPanelType = PanelType::None;
  /// The state of the last opening.
  PanelPopUpState popUpState = PanelPopUpState::PopUp;
  // Layout bounds and switch of the template; nothing reads them.
  Vec3 minRectUILayout{0}, maxRectUILayout{0};
  bool isAutoSetUiLayout = false;

  /// Once, when the manager has loaded the panel. Overrides call the base first.
  virtual void Init();
  /// Eases in through the panel's tween, when it has one.
  virtual void Show();
  /// With a tween the object stays active until the tween has ended.
  virtual void Hide();
  /// When the pop-up above it closed.
  virtual void OnResume();
  /// The base only clicks, once the menu has loaded its panels.
  virtual void ChangeTab(int tabIndex);

  void SetUILayoutBound() {}
  bool isShowBanner() const;

 protected:
  Ref<AreaTweenControl> tween;

  REFLECT(BasePanel, Component, FIELDS(selfPanelType, popUpState, minRectUILayout, maxRectUILayout, isAutoSetUiLayout),
          METHODS(Show, Hide, ChangeTab));
};

/// The base of a tab page inside a panel.
class PanelBoxBase : public Component {
 public:
  virtual void Init() {}
  virtual void ShowBox();
  virtual void HideBox();
  /// Whether the page's tab shows a hint marker.
  virtual bool HasTips() { return false; }

  REFLECT(PanelBoxBase, Component, METHODS(ShowBox, HideBox));
};

/// The base of a list entry; items bind their click to `OnItemClick`.
class BaseItem : public Component {
 public:
  virtual void OnItemClick() {}

  REFLECT(BaseItem, Component, METHODS(OnItemClick));
};

/// Whether the menu scene is the one running: code shared by both scenes picks its manager by this.
bool InMenuScene();
/// Opens a panel through the manager of the scene that runs, if that manager has it.
void ShowScenePanel(PanelType type, PanelPopUpState state);
/// Closes the top panel through the manager of the scene that runs.
void HideTopPanel();

}  // namespace zenth
