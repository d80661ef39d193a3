#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

#include "game/ui/tween_widgets.h"

namespace zenth {

/// The one loading screen, kept across scenes. Its menu face follows the menu manager while it loads its panels;
/// its battle face shows the dial of a battle load, and when it closes the battle starts.
class LoadingPanel final : public Component {
 public:
  static inline Ref<LoadingPanel> Instance;
  /// Counts loads for the advert rule: the first menu load of a launch shows none.
  static inline int num = 0;
  /// Told when the battle face has gone; the battle starts then.
  static inline Callback loadingPanelHide;

  Ref<Text> progressUIText, progressGameText;
  Ref<ProgressBarNoMask> loadingProgress;
  Ref<Node> uiLoadingObj, gameLoadingObj, crit, companyInfoGo;
  /// The battle face's bar, shown up to the progress by its fill.
  Ref<Sprite> gameLoadingProgress;
  /// The dial's sweep; it stands for the dial material's angle.
  Ref<Sprite> critFill;
  Ref<Node> progressPoint;
  /// The dial's angle in radians: a full turn at 100 %.
  float critAngle = 0;

  void PreShowUIProgress();
  void StartLoadUISceneProgress();
  void EndLoadUIScene();
  void StartLoadGameSceneProgress();
  void EndLoadGameScene();
  void SetReturnPanelData(int levelType, int difficult, int chapterID, int levelID);
  void ShowAd();

  void Awake() override;
  void OnDisable() override;

 private:
  Routine IELoadUISceneProgress();
  Routine IELoadGameSceneProgress();
  void ShowUIProgress(float progressVal);
  void Activate(bool menuFace);

  REFLECT(LoadingPanel, Component,
          FIELDS(progressUIText, progressGameText, loadingProgress, uiLoadingObj, gameLoadingObj, crit, companyInfoGo,
                 gameLoadingProgress, critFill, progressPoint));
};

}  // namespace zenth
