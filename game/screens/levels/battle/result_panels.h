#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/ids.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// The results of a won level: it credits the coins and exp when it shows; a tap goes on to the treasure box.
class GameWinPanel final : public BasePanel {
 public:
  static inline Ref<GameWinPanel> Instance;

  Ref<Text> getCoinCountText, vipCoinCountTxt, gameWinTimeText, vipLvTxt, coinAddTxt;
  Ref<Node> titleTrans;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnClickScreen();

 private:
  /// Set by the first show. A dialog that closes above the panel shows it again (a late payment's rewards), and
  /// the level's coins and experience are credited, and its end reported, once.
  bool credited = false;

  REFLECT(GameWinPanel, BasePanel,
          FIELDS(getCoinCountText, vipCoinCountTxt, gameWinTimeText, vipLvTxt, coinAddTxt, titleTrans),
          METHODS(OnClickScreen));
};

/// A row of star lights: the first `startCount` children of `lightContainer` are on. Nothing sets the count while the
/// game runs; the row shows what its template gives.
class GameWinStar final : public Component {
 public:
  Ref<Node> lightContainer;
  int startCount = 3;

  void SetStartCount(int count);

  REFLECT(GameWinStar, Component, FIELDS(lightContainer, startCount));
};

/// The revive offer after a death in a level that allows it: jewels under a 10 s countdown. The countdown stays
/// stopped once any button was pressed, also when the jewels were too few.
class RebornPanel final : public BasePanel {
 public:
  static inline Ref<RebornPanel> Instance;

  Ref<Text> downTimeText, gemCostText, advertGemCostText;
  Ref<Node> storyRebornTipTxt, itemContainer, titleTextTrans, jewelVersion, advertVersion;
  int startTime = 10;
  int acculTime = 10;
  int rebornCost = 0;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnRebornButtonClick();
  void OnAdRebornClick();
  void AdCallBack(bool success);
  void OnCloseButtonClick();
  static bool IsUnlockRebornSkill();

 private:
  Routine IEDownTime();
  std::vector<Ref<Sprite>> itemSpriteList;
  /// The jewels were too few: the next show is the return from the shortage dialog.
  bool waitsForChoice = false;

  REFLECT(RebornPanel, BasePanel,
          FIELDS(downTimeText, gemCostText, advertGemCostText, storyRebornTipTxt, itemContainer, titleTextTrans,
                 jewelVersion, advertVersion),
          METHODS(OnRebornButtonClick, OnAdRebornClick, OnCloseButtonClick));
};

/// The defeat, with shortcuts back to the menu: where to get stronger, or to play again.
class GameLosePanel final : public BasePanel {
 public:
  Ref<Node> titleTrans;
  /// Turns grey as the defeat shows.
  Ref<ChangeToGrayMaterial> material;

  void Init() override;
  void Show() override;
  void OnSummonMechaButtonClick() { LoadScene(PanelType::MechaPanel); }
  void OnImprovementChatacterButtonClick() { LoadScene(PanelType::CharacterPanel); }
  void OnImprovementMechaButtonClick() { LoadScene(PanelType::MechaContentPanel); }
  void OnGetChipButtonClick() { LoadScene(PanelType::EquipChipPanel); }
  void OnCloseButtonClick() { LoadScene(PanelType::HomePanel); }
  void OnReplayButtonClick();
  static PanelType GetReturnPanelType(LevelType levelType);

 private:
  void LoadScene(PanelType returnPanel);

  /// Set by the first show: a dialog that closes above the panel shows it again, and the level's end is reported
  /// once.
  bool reported = false;

  REFLECT(GameLosePanel, BasePanel, FIELDS(titleTrans, material),
          METHODS(OnSummonMechaButtonClick, OnImprovementChatacterButtonClick, OnImprovementMechaButtonClick,
                  OnGetChipButtonClick, OnCloseButtonClick, OnReplayButtonClick));
};

}  // namespace zenth
