#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "game/core/singleton.h"

namespace zenth {

/// The one controller of a battle scene. It builds the battle when the scene starts, hands over to the battle UI,
/// runs the level's intro and starts play, fans the frame, physics-step and after-frame calls out to the battle's
/// objects, camera, pools, floating texts and combo window, and ends the battle: deaths, the end dialogue, the
/// progress and the result screens. Pause and end stop everything through two flags of `GameData`.
class GameManager final : public MonoSingletonBase<GameManager> {
 public:
  /// The battle clock that skills read: it grows in every frame that is neither paused nor ended and is never reset,
  /// so readers use differences of it.
  static inline float gameTime = 0;
  static float GameTime() { return gameTime; }

  bool isShowFit = false;
  /// Raised once, when the battle's loading screen hides.
  Signal<> LoadingPanelHideEvent;
  /// The HUD's crit banner.
  Signal<> PlayerCritAction;
  /// The new combo count at every counted hit, and 0 when the window closes.
  Signal<int> PlayerComboAction;
  int comboCountNum = 0;
  float comboCountTime = 0;
  float comboTime = 1.5f;

  /// Builds the battle; run when the scene starts.
  void Init() override;
  /// Every battle panel is loaded and the HUD shows: the intro or play starts.
  void LoadUIFinish();
  void ShowStartDialog();
  void RoleFit();
  void GameStart();
  void LoadingPanelHide();
  void GamePause(bool isPause);
  /// Stops the fight at once: the player's death (true) or the enemy mecha's (false).
  void ActorDead(bool isPlayer);
  /// The end of the death animation: the end dialogue, then the results.
  void GameEnd(bool isWin);
  void GameEndShowUI(bool iswin);
  /// "广告复活" or "钻石复活".
  void GameReborn(std::string_view typeStr);
  /// The last area opened: no UI input until the enemy's intro ends.
  void ShowBoss();
  /// Counts one hit, only while the HUD listens.
  void AddCombo();
  void ComboInit();
  void ComboUpdate(float dt);
  /// Raises the crit hook of the running battle, if there is one.
  static void ShowCrit();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  /// The fusion intro, or the mecha's entrance and play.
  void StartIntro();
  /// Whether this battle opens with the hero's fusion: the level shows it and its hero and camera are there.
  bool ShowsFusion() const;

  REFLECT(GameManager, Component, FIELDS(isShowFit, comboTime),
          METHODS(LoadUIFinish, ShowStartDialog, RoleFit, GameStart, LoadingPanelHide, ShowBoss));
};

/// Which gift offer follows the first win of a story level at its frontier: (mecha gift, month card).
struct WinGiftOffer {
  bool isShowMechaGift = false;
  bool isShowMonthCardGift = false;
};
WinGiftOffer WinGiftOfferOf(int fullLevelId);

}  // namespace zenth
