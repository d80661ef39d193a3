#pragma once

#include <map>

#include "game/core/singleton.h"
#include "game/platform/pay_data.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// Counts the entries into the home screen and the mecha window from the menu's panel changes; entering the mecha
/// window may bring an interstitial. Also holds the gift pop-ups' show-frequency rule.
class GiftCheckManager final : public SingletonBase<GiftCheckManager> {
 public:
  static inline std::map<PayType, int> showTimeDict;

  void Init() override {}
  /// After every opening (`PanelLayerType::None`) and closing (the closed panel's layer) of a menu panel.
  void Show(PanelLayerType prePanelLayerType, PanelType curPanelType);

  int HomePanelTime() const { return homePanelTime; }
  void SetHomePanelTime(int value);
  int MechaPanelTime() const { return mechaPanelTime; }
  void SetMechaPanelTime(int value);
  int CharacterPanelTime() const { return characterPanelTime; }

  bool Check(int curEnterTime, PayType payType);
  static bool Check(int parameterA, int curEnterTime, int curShowTime, int maxShowTime);

 private:
  void showAd();

  int homePanelTime = 0, mechaPanelTime = 0, characterPanelTime = 0;
};

}  // namespace zenth
