#pragma once

#include "engine/ui/ui_system.h"
#include "game/screens/development/show/character_show_area.h"
#include "game/screens/development/show/mecha_show_area.h"
#include "game/ui/panel_manager.h"

namespace zenth {

/// Runs the panels of the menu scene: loads every panel of the menu list one a frame behind the loading screen,
/// opens the first screen, and keeps the open panels on a stack. Each change moves the backdrop, the input layer
/// and the top bar with it.
class UIManager final : public PanelManagerBase {
 public:
  static inline Ref<UIManager> Instance;
  /// True when the process starts; the first automatic offer clears it.
  static inline bool firstEnterGame = true;

  Ref<UiCamera> popCamera;
  /// The 3D stages of the scene.
  Ref<MechaShowArea> mechaShowArea;
  Ref<CharacterShowArea> characterShowArea;
  // Development switches; off in a shipped scene.
  bool unLockAllLevel = false, unLockMechaAndCharacter = false, closeGuide = false;
  int loadingPanelIndex = 0, loadingPanelCount = 0;

  /// Started by the loading screen once it is up.
  /// The development switches: every level; every mecha and hero at five stars (off in every shipped scene).
  static void UnLockEveryLevel();
  static void UnLockEveryMechaAndHero();
  void Init();
  bool LoaderFinished() const { return loadingPanelIndex >= loadingPanelCount; }

  void ShowPanel(PanelType panelType, PanelPopUpState state);
  void HidePanel();
  /// Under the current top, without showing it.
  void PushPanel(PanelType panelType);
  /// Hides and drops every open panel; the current type becomes `HomePanel`.
  void ClearStack();
  /// The home screen when nothing is open.
  void CheckStack();
  void GoHomePanel();
  void ShowGuidePanel();
  void HideGuidePanel();
  /// False over the screens that hide the top bar.
  bool GetInfoPanelState() const;

  void ShowPropAwardPanel(int propID, int Count);
  /// Tells the player when there is no connection.
  bool CheckNetConnect();
  /// Asks for a nickname when there is none.
  bool CheckNickName();
  bool AutoPanelShow();
  bool ShowReturnShowPanel();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  bool HidesTop(const BasePanel& top, const BasePanel& opening, PanelPopUpState state) const override;
  Routine IELoadPanel();
  void LoadAndInitPanel(const UIPanelStruct& uiPanelStruct);
  void MoveTopBar(PanelLayerType layer);

  REFLECT(UIManager, PanelManagerBase,
          FIELDS(popCamera, mechaShowArea, characterShowArea, unLockAllLevel, unLockMechaAndCharacter, closeGuide),
          METHODS(HidePanel, GoHomePanel, CheckStack));
};

}  // namespace zenth
