#pragma once

#include "game/ui/panel_manager.h"

namespace zenth {

/// Runs the panels of a battle scene like the menu's manager, without top bar, sounds or offers, and keeps the
/// battle clock, which stands while the battle is paused, after its end, and under the dialogue and the guide.
class GameUIManager final : public PanelManagerBase {
 public:
  static inline Ref<GameUIManager> Instance;
  /// Set by the battle; while it is unset the battle is not over. The pause is `BattlePause`.
  static inline std::function<bool()> isGameEnd;
  /// Called when every battle panel is loaded and the battle screen is open.
  static inline Callback loadUIFinish;

  bool closeGuide = false;
  float curGameTime = 0;
  float CurGameTime() const { return curGameTime; }
  void SetCurGameTime(float value) { curGameTime = value; }

  /// Called by the battle controller.
  void Init();
  /// A pop-up over a pop-up always hides it here.
  void ShowPanel(PanelType panelType, PanelPopUpState state);
  void HidePanel();
  void ShowGuidePanel();
  void HideGuidePanel();
  /// The menu panel to go back to after the level; keeps the level id for the menu.
  PanelType GetReturnPanelType(int levelID);
  void ShowPropAwardPanel(int propID, int Count);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool HidesTop(const BasePanel& top, const BasePanel& opening, PanelPopUpState state) const override;
  Routine IELoadPanel();

  REFLECT(GameUIManager, PanelManagerBase, FIELDS(closeGuide), METHODS(HidePanel));
};

}  // namespace zenth
