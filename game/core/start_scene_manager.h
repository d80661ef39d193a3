#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/online/player_net_client.h"
#include "game/online/socket_client.h"

namespace zenth {

/// The start scene: starts the platform bridges and the persistent scene object, asks the platform login for a
/// user id, keeps it as "uid", starts the server client, runs the daily reset and hands over to the menu scene,
/// 0.1 s later and without waiting for the server.
class StartSceneManager final : public Component {
 public:
  static constexpr const char* kMenuScene = "UIScene";

  /// The id the game goes on with: the platform's answer, else the stored one, else the device's.
  static std::string ChooseUserId(std::string_view answer, std::string_view stored, std::string_view deviceId);
  /// The connection panel's line for a state of the connection.
  static const char* ConnectStateText(SocketState state);
  /// The profile-choice panel's line when the server's copy did not come.
  static const char* DownloadFailureText(ProfileDownloadFailure why);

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
  /// Shows the connection panel with the connection's state, and holds the hand-off for the player's answer.
  void LoginMonitor();

  // ---- The two panels: the start-up path does not wait for the server, so they open only when the connection fails
  // or a login finds a different backup while the start scene is still up, or when a message opens them.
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
  /// The profile-choice panel's line that tells how the last choice went.
  Ref<Text> dataNoticeText;

 private:
  void AndroidLogin();
  static bool IsFirstEnterGame();
  /// The panels are templates of their own, built below the scene's node when the scene has none.
  void BuildPanels();
  void ConnectStateChange(bool ok, SocketState state);
  /// A panel that opens keeps the start scene until the player answers.
  void HoldHandOff();
  void ShowDataNotice(const char* text);
  /// The server's copy has been asked for and has not come yet.
  bool downloading = false;

  REFLECT(StartSceneManager, Component,
          FIELDS(connectPanelGo, playerDataSelectPanelGo, enterScenePanel, companyInfoGo, stateText),
          METHODS(LoginGame, AndroidLoginCallback, LoadUIScene, TestLoad, LoginMonitor, AgainClick, PlaySingalClick,
                  UseLocalDataClick, UseNetDataClick));
};

/// The connection panel of the start scene; its own buttons do nothing. It holds the state line.
class ConnectPanel final : public Component {
 public:
  void AgainClick() {}
  void PlaySingalClick() {}

  Ref<Text> stateText;

  REFLECT(ConnectPanel, Component, FIELDS(stateText), METHODS(AgainClick, PlaySingalClick));
};

/// A panel of the start scene: its buttons reach the start scene's handlers of the same names.
class StartScenePanel final : public Component {
 public:
  void AgainClick();
  void PlaySingalClick();
  void UseLocalDataClick();
  void UseNetDataClick();

  /// The line that tells the player how an answer went, where the panel has one.
  Ref<Text> noticeText;

  REFLECT(StartScenePanel, Component, FIELDS(noticeText),
          METHODS(AgainClick, PlaySingalClick, UseLocalDataClick, UseNetDataClick));

 private:
  StartSceneManager* Manager() const;
};

}  // namespace zenth
