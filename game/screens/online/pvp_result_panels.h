#pragma once

#include "engine/scene/node.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// Settles an arena round in the battle scene: grants the round's award, sends the score, updates the run record
/// and shows how the weekly standing moves; then on to the next round in the lobby, or to the run's end.
class PvpGameEndPanel final : public BasePanel {
 public:
  static inline Ref<PvpGameEndPanel> Instance;

  bool isWin = true;
  Ref<Node> winTitleGo, failTitleGO, winCountGo, roundText, winCountText, strenghFromText, strenghToText,
      zentharTokenFromText, zentharTokenToText, fromLevelIcon, targetLevelIcon, curLevelIcon, scoreProgress,
      progressText, fxContainer;

  void Init() override;
  void OnDestroy() override;
  /// Settles the round just fought; called once, before the panel opens.
  void SetData(bool isWin);
  void ContinueClick();

  REFLECT(PvpGameEndPanel, BasePanel,
          FIELDS(isWin, winTitleGo, failTitleGO, winCountGo, roundText, winCountText, strenghFromText, strenghToText,
                 zentharTokenFromText, zentharTokenToText, fromLevelIcon, targetLevelIcon, curLevelIcon, scoreProgress,
                 progressText, fxContainer),
          METHODS(ContinueClick));
};

/// Ends an arena run after a loss or the fifth round: the run's totals, then the run is reset.
class PvpFinalPanel final : public BasePanel {
 public:
  Ref<Node> titleSprite, titleText, scoreLevelIcon, addScoreText, addVitalityText, addTokenText, tarScoreText,
      tarVitalityText, tarTokenText;

  /// Fills the screen, then ends the run.
  void Show() override;
  void GoHomePageClick();
  void GoPvpClick();

 private:
  void SetData();
  void ResetPvpData();

  REFLECT(PvpFinalPanel, BasePanel,
          FIELDS(titleSprite, titleText, scoreLevelIcon, addScoreText, addVitalityText, addTokenText, tarScoreText,
                 tarVitalityText, tarTokenText),
          METHODS(GoHomePageClick, GoPvpClick));
};

}  // namespace zenth
