#pragma once

#include "engine/scene/node.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// Swaps the lobby's offered opponents for a new list, for coins or for a rewarded advert, each ten times a day.
class PvpChangeOpponentPanel final : public BasePanel {
 public:
  int coinCostCount = 100;
  int maxCoinChgTime = 10;
  int maxAdChgTimes = 10;
  Ref<Node> costCoinCountText, coinChageLeftText, adChangeLeftText, adChangeBtn;

  void Show() override;
  void OnCloseClick();
  void CoinChangeClick();
  void AdChangeClick();
  void AdCallBack(bool success);

  REFLECT(PvpChangeOpponentPanel, BasePanel,
          FIELDS(coinCostCount, maxCoinChgTime, maxAdChgTimes, costCoinCountText, coinChageLeftText, adChangeLeftText,
                 adChangeBtn),
          METHODS(OnCloseClick, CoinChangeClick, AdChangeClick));
};

}  // namespace zenth
