#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace zenth {

/// The start scene: starts the platform bridges and the persistent scene object, asks the platform login for a
/// user id, keeps it as "uid", starts the server client, runs the daily reset and hands over to the menu scene,
/// 0.1 s later and without waiting for the server.
class StartSceneManager final : public Component {
 public:
  static constexpr const char* kMenuScene = "UIScene";

  /// The id the game goes on with: the platform's answer, else the stored one, else the device's.
  static std::string ChooseUserId(std::string_view answer, std::string_view stored, std::string_view deviceId);

  void Awake() override;
  void Start() override;

  /// Asks for the login again.
  void LoginGame() { AndroidLogin(); }
  /// The platform's login answer, and the failure path of the request with the empty text.
  void AndroidLoginCallback(std::string uid);
  void NetWorkLogin();
  void LoginFinish(bool isConflict);
  void LoadUIScene();
  void TestLoad();
  void LoginMonitor();

  // ---- The two panels this path never opens.
  void AgainClick();
  void PlaySingalClick();
  void UseLocalDataClick();
  void UseNetDataClick();

  Ref<Node> connectPanelGo;
  Ref<Node> playerDataSelectPanelGo;
  Ref<Node> enterScenePanel;
  Ref<Node> companyInfoGo;
  /// The connection state line inside the connection panel.
  Ref<Text> stateText;

 private:
  void AndroidLogin();
  static bool IsFirstEnterGame();

  REFLECT(StartSceneManager, Component,
          FIELDS(connectPanelGo, playerDataSelectPanelGo, enterScenePanel, companyInfoGo, stateText),
          METHODS(LoginGame, AndroidLoginCallback, LoadUIScene, TestLoad, LoginMonitor, AgainClick, PlaySingalClick,
                  UseLocalDataClick, UseNetDataClick));
};

/// The connection panel of the start scene; its buttons do nothing.
class ConnectPanel final : public Component {
 public:
  void AgainClick() {}
  void PlaySingalClick() {}

  REFLECT(ConnectPanel, Component, METHODS(AgainClick, PlaySingalClick));
};

}  // namespace zenth
