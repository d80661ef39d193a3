#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/core/daily_reset.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// The scenes loaded by the name of the value.
ENUM(SceneType, LoadingScene = 0, UIScene = 1, GameScene = 2);

/// The one scene object that lives for the whole process: the current scene and the switches between the menu and
/// the battles, the panel to reopen after a battle, the online seconds, stamina regeneration, the daily reset of a
/// launch, and the saving of the profile when the app is paused or quits.
class PublicSceneObj final : public Component {
 public:
  static constexpr const char* kTemplate = "Game/PublicSceneObj";
  static inline Ref<PublicSceneObj> Instance;
  static inline bool isInit = false;
  /// Online seconds not yet added to the profile's online time of today.
  static inline float onlineTime = 0;

  /// The profile the daily work changes; nothing is changed without one.
  static inline CoreProfile* profile = nullptr;

  std::string CurrentSceneName = "UIScene";
  PanelType FirstShowPanel = PanelType::HomePanel;
  PanelType ReturnShowPanel = PanelType::None;
  int ReturnShowPanelTabIndex = -1;
  /// The full level id of the battle just left.
  int returnLevelID = 0;
  /// Percent, read each frame by the battle loading dial.
  int displayLoadGameSceneProgress = 1;
  std::shared_ptr<SceneLoad> loadGameSceneAsync;
  DateTime curDateTime;
  StaminaRegen stamina;
  Ref<Node> waitPanel;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  /// Runs once per process, after the first completed server login.
  void Init();
  /// Back to the menu scene.
  void LoadUIScene();
  /// A battle scene by name ("Scene1111", "Scene4000").
  void LoadGameScene(std::string curScene);
  /// Takes the date and time now and runs the daily reset and the offline stamina. Once per launch, from the start
  /// scene, before the menu exists.
  void GetTimeAndRefresh();
  /// The tab to reopen, once: then -1.
  int PopReturnShowPanelTabIndex();
  void ShowWaitPanel();
  void HideWaitPanel();

 private:
  Routine IELoadGameScene();
  void ClearTimeDate();
  void SaveOnLeaving();

  REFLECT(PublicSceneObj, Component,
          FIELDS(CurrentSceneName, FirstShowPanel, ReturnShowPanel, ReturnShowPanelTabIndex, returnLevelID, waitPanel),
          METHODS(IELoadGameScene));
};

}  // namespace zenth
