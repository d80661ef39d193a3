#pragma once

#include <string_view>

#include "engine/ui/sprite.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The banner that opens after a battle ends; the win and the defeat differ in their piece, sound and height.
class ShowAnimPanelBase : public BasePanel {
 public:
  Ref<Node> top, bottom, resultSprite, left, right, leftLinear, rightLinear;
  float animDuration = 0.2f;

  void Show() override;
  void Hide() override;
  /// The next screen; invoked by name 0.5 s after the banner stands.
  virtual void ShowEnterPanel() = 0;

 protected:
  virtual float TopHeight() const = 0;
  /// Played once the music has stopped.
  virtual std::string_view ResultSound() const = 0;

  REFLECT(ShowAnimPanelBase, BasePanel,
          FIELDS(top, bottom, resultSprite, left, right, leftLinear, rightLinear, animDuration),
          METHODS(ShowEnterPanel));
};

/// The win banner, then at most one gift offer, then the results.
class GameWinShowAnimPanel final : public ShowAnimPanelBase {
 public:
  static inline Ref<GameWinShowAnimPanel> Instance;

  bool isShowMechaGift = false;
  bool isShowMonthCardGift = false;

  void Init() override;
  void SetData(bool isShowMechaGift, bool isShowMonthCardGift);
  void ShowEnterPanel() override;
  /// The continue callback of the gift offers.
  void ShowWinPanel();

 private:
  float TopHeight() const override { return 143; }
  std::string_view ResultSound() const override { return "Win_Music"; }

  REFLECT(GameWinShowAnimPanel, ShowAnimPanelBase, FIELDS(isShowMechaGift, isShowMonthCardGift), METHODS(ShowWinPanel));
};

/// The defeat banner, then the revive offer where the level allows one, else the lose panel.
class GameLoseShowAnimPanel final : public ShowAnimPanelBase {
 public:
  void ShowEnterPanel() override;

 private:
  float TopHeight() const override { return 200; }
  std::string_view ResultSound() const override { return "Fail_Music"; }

  REFLECT(GameLoseShowAnimPanel, ShowAnimPanelBase);
};

}  // namespace zenth
