/*
 * Drives the start scene from platform login to the menu. Start binds the network callbacks and
 * asks the platform for a user id; the answer is stored, the account client is started, and the
 * hand-off to the menu is scheduled at once, without waiting for the server. Two delayed calls,
 * "TestLoad" and "LoginMonitor", are armed and cancelled by name, and an open panel holds the
 * scene until a button calls back in. The `downloading` flag marks a pending request for the
 * server's copy and blocks both save choices meanwhile.
 */
#include "game/core/start_scene_manager.h"

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/core/public_scene_obj.h"
#include "game/core/resources_manager.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/core/udebug.h"
#include "game/online/network_client.h"
#include "game/online/player_net_client.h"
#include "game/platform/android_manager.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_json_data.h"

namespace zenth {
namespace {

// Tolerates an empty reference, so an optional panel that the scene lacks is skipped.
void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void SendFirstRunEvent(CollectEventType type, bool firstRun) {
  if (firstRun) CollectInfoEvent::SendEvent(type);
}

std::string StoredUid() { return KeyValueToolData::Instance().GetString("uid"); }

void StoreUid(const std::string& uid) { KeyValueToolData::Instance().SetString("uid", uid); }

}  // namespace

// The platform's answer wins, then the stored id, then the device id. With answer "" and stored
// "a1" the result is "a1"; with both empty it is the device id.
std::string StartSceneManager::ChooseUserId(std::string_view answer, std::string_view stored,
                                            std::string_view deviceId) {
  if (!answer.empty()) return std::string(answer);
  return std::string(stored.empty() ? deviceId : stored);
}

const char* StartSceneManager::ConnectStateText(SocketState state) {
  switch (state) {
    case SocketState::CLOSED:
      return "网络连接已关闭，请重新连接！";
    case SocketState::CONNECTING:
      return "网络正在努力连接，请稍后...";
    case SocketState::CONNECTED:
      return "网络已经连接成功！";
    case SocketState::DISCONNECTED:
      return "网络连接已断开，请重新连接！";
    case SocketState::TIMEOUT:
      return "网络连接超时，请重新连接！";
    case SocketState::ERROR:
      return "网络连接出错，请保持网络畅通！";
  }
  // Reached for a state outside the cases above.
  return "通信中断，联络不到Zenth星球！";
}

const char* StartSceneManager::DownloadFailureText(ProfileDownloadFailure why) {
  switch (why) {
    case ProfileDownloadFailure::Refused:
      return "云端存档读取失败，请重试或使用本机存档";
    case ProfileDownloadFailure::NoneHeld:
      return "云端没有您的存档，请使用本机存档";
    case ProfileDownloadFailure::Unreadable:
      return "云端存档已损坏，无法使用，请使用本机存档";
    case ProfileDownloadFailure::NoConnection:
      break;
  }
  // Shared by NoConnection, which breaks out of the switch, and by a value outside the cases.
  return "网络未连接，请重试或使用本机存档";
}

bool StartSceneManager::IsFirstEnterGame() {
  // False while no profile exists, so the first-run events are not sent before there is one.
  return PublicSceneObj::profile && PublicSceneObj::profile->IsFirstEnterGame();
}

void StartSceneManager::BuildPanels() {
  // Builds a panel only when the reference is empty, so one already assigned is kept and a second
  // call adds no duplicate.
  if (!connectPanelGo) {
    Node* panel = Templates::Instantiate("UI/Panel/ConnectPanel", node());
    connectPanelGo = panel;
    if (auto* connect = panel->GetComponent<ConnectPanel>()) stateText = connect->stateText;
  }
  if (!playerDataSelectPanelGo) {
    Node* panel = Templates::Instantiate("UI/Panel/PlayerDataSelectPanel", node());
    playerDataSelectPanelGo = panel;
    if (auto* select = panel->GetComponent<StartScenePanel>()) dataNoticeText = select->noticeText;
  }
}

void StartSceneManager::Awake() {
  BuildPanels();
  AndroidManager::Instance().Init();
  PayJsonData::Instance();
  SendFirstRunEvent(CollectEventType::FirstPlayGameAndStart, IsFirstEnterGame());
}

void StartSceneManager::Start() {
  SendFirstRunEvent(CollectEventType::FirstPlayGameBeforeLogin, IsFirstEnterGame());
  SetActive(enterScenePanel, false);
  // The panels must start hidden: TestLoad refuses to load the menu while either of them is
  // active.
  SetActive(connectPanelGo, false);
  SetActive(playerDataSelectPanelGo, false);
  SetActive(companyInfoGo, BuildSetting::Instance().showCompanyInfo);
  if (!PublicSceneObj::Instance) {
    // The new object makes itself the instance while it is built.
    if (Node* made = ResourcesManager::Instance().LoadGamePrefab("PublicSceneObj")) Runtime::Current().Keep(made);
  }
  // The scene's layout fits the screen by itself (`Util.AutoLayout`): its ground covers every window shape.
  SendFirstRunEvent(CollectEventType::FirstPlayGameStartLogin, IsFirstEnterGame());
  // Reports that come while the scene is up reach its panels; the hand-off clears both.
  NetworkClient::Instance().connectStateChange =
      Bind(this, [this](bool ok, SocketState state) { ConnectStateChange(ok, state); });
  PlayerNetClient::Instance().StartGameLoginFinish = Bind(this, [this](bool isConflict) { LoginFinish(isConflict); });
  // Comes after both callbacks are bound, because the login can run through to LoadUIScene, which
  // clears them; binding later would put them back.
  AndroidLogin();
  AndroidManager::Instance().ShowGame();
}

void StartSceneManager::AndroidLogin() {
  AndroidManager::Instance().Init();
  AndroidManager::Instance().Login(Device::Id(),
                                   Bind(this, [this](const std::string& uid) { AndroidLoginCallback(uid); }));
}

void StartSceneManager::AndroidLoginCallback(std::string uid) {
  // The user id is also the account's password: it stays out of the log.
  Log::Info("AndroidLoginCallback {}", uid.empty() ? "without an id" : "with an id");
  if (uid.empty()) {
    Log::Info("AndroidLoginCallback uid is null");
    // An empty answer with an id on file goes straight to the login and leaves that id unwritten.
    if (!StoredUid().empty()) {
      NetWorkLogin();
      return;
    }
  }
  // Reached with a real answer, or with neither an answer nor a stored id; in the second case the
  // device id is stored and becomes the user id from then on.
  StoreUid(ChooseUserId(uid, StoredUid(), Device::Id()));
  NetWorkLogin();
}

void StartSceneManager::NetWorkLogin() {
  PlayerNetClient::Instance().Init();
  // Must stay ahead of the Invoke below: LoginFinish cancels "LoginMonitor", so the reverse order
  // would disarm the timer just set.
  LoginFinish(false);
  Invoke("LoginMonitor", 15);
  UDebug::LogDebug("start LoginMonitor");
}

void StartSceneManager::LoginFinish(bool isConflict) {
  CancelInvoke("LoginMonitor");
  UDebug::LogDebug("cancel LoginMonitor");
  UDebug::LogDebug("StartSceneManager LoginFinish");
  SendFirstRunEvent(CollectEventType::GameLoadingStart, IsFirstEnterGame());
  if (isConflict) {
    // Clears the line an earlier download attempt may have left on the panel.
    ShowDataNotice("");
    SetActive(playerDataSelectPanelGo, true);
    // A hand-off may already be scheduled by an earlier LoginFinish(false); it is withdrawn so
    // that the player can choose.
    HoldHandOff();
    return;
  }
  LoadUIScene();
}

// Prepares the hand-off but does not load: the menu comes from TestLoad 0.1 s later, which leaves
// time for a panel to stop it. The data panel is not closed here, so callers that come from it
// must do that first.
void StartSceneManager::LoadUIScene() {
  Log::Info("LoadUIScene");
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->GetTimeAndRefresh();
  SetActive(connectPanelGo, false);
  SetActive(enterScenePanel, true);
  // Existing is used so that clearing a callback does not create a client.
  if (Ref<NetworkClient> network = NetworkClient::Existing()) network->connectStateChange = nullptr;
  if (Ref<PlayerNetClient> account = PlayerNetClient::Existing()) account->StartGameLoginFinish = nullptr;
  // Cancelling first leaves a single pending load however often the hand-off is asked for.
  CancelInvoke("TestLoad");
  Invoke("TestLoad", 0.1f);
}

void StartSceneManager::TestLoad() {
  // A panel that is up waits for the player's answer, which hands over itself.
  const auto open = [](const Ref<Node>& panel) { return panel && panel->activeSelf(); };
  // Returns without rescheduling; the button that answers the panel calls LoadUIScene again.
  if (open(connectPanelGo) || open(playerDataSelectPanelGo)) return;
  Log::Info("TestLoad");
  Scenes::Load(kMenuScene);
}

// Only the panels' lines follow the connection: the hand-off never waits for the server, so a failure that comes
// while the scene is up opens nothing. A connection that ends while the server's copy is due ends that wait.
void StartSceneManager::ConnectStateChange(bool, SocketState state) {
  if (stateText) stateText->SetText(ConnectStateText(state));
  // CONNECTING and CONNECTED keep the wait alive. Any other state, such as TIMEOUT, drops the
  // flag, which makes the two save buttons work again, and shows its text as the reason.
  if (downloading && state != SocketState::CONNECTED && state != SocketState::CONNECTING) {
    downloading = false;
    ShowDataNotice(ConnectStateText(state));
  }
}

// Runs when 15 seconds pass without a cancel. It stops listening to the connection, shows the
// state of that moment and opens the connect panel, whose buttons decide how to go on.
void StartSceneManager::LoginMonitor() {
  if (Ref<NetworkClient> network = NetworkClient::Existing()) network->connectStateChange = nullptr;
  Log::Info("StartSceneManager ConnectStateChange fail");
  const Ref<NetworkClient> network = NetworkClient::Existing();
  // With no client made yet, the state shown is CLOSED.
  if (stateText)
    stateText->SetText(ConnectStateText(network ? network->clientNetWorkState.load() : SocketState::CLOSED));
  SetActive(connectPanelGo, true);
  HoldHandOff();
}

// Takes back the visible part of LoadUIScene: the pending load and the entering panel. The
// callbacks cleared there are not bound again.
void StartSceneManager::HoldHandOff() {
  CancelInvoke("TestLoad");
  SetActive(enterScenePanel, false);
}

void StartSceneManager::ShowDataNotice(const char* text) {
  if (dataNoticeText) dataNoticeText->SetText(text);
}

void StartSceneManager::AgainClick() {
  if (Ref<NetworkClient> network = NetworkClient::Existing()) network->connectStateChange = nullptr;
  if (Ref<PlayerNetClient> account = PlayerNetClient::Existing()) account->StartGameLoginFinish = nullptr;
  SetActive(connectPanelGo, false);
  // The client's first start is done once; asking again is a new connection with the whole login chain.
  if (PlayerNetClient::Instance().isInit && !NetworkClient::Instance().IsConnect()) {
    NetworkClient::Instance().ConnectServerAndLogin();
  }
  NetWorkLogin();
}

void StartSceneManager::PlaySingalClick() {
  PlayerNetClient& account = PlayerNetClient::Instance();
  // Only NEWONE changes to SINGAL; a profile in another state keeps it.
  if (account.playerDataState() == PlayerDataState::NEWONE) account.SetPlayerDataState(PlayerDataState::SINGAL);
  LoadUIScene();
}

void StartSceneManager::UseLocalDataClick() {
  // The server's copy would take the local one's place when it came.
  if (downloading) return;
  PlayerNetClient& account = PlayerNetClient::Instance();
  account.SetPlayerDataState(PlayerDataState::SYNC);
  account.SaveAllPlayerData();
  // The panel has to close before the hand-off, or TestLoad would find it open and never load the
  // menu.
  SetActive(playerDataSelectPanelGo, false);
  LoadUIScene();
}

// Every answer ends the wait: the copy hands over, anything else is told on the panel, whose two choices stay.
void StartSceneManager::UseNetDataClick() {
  if (downloading) return;
  // Set before the request goes out, so that an answer arriving at once clears it and is not
  // overwritten.
  downloading = true;
  ShowDataNotice("正在读取云端存档，请稍候...");
  // The hand-off in NetWorkLogin has cleared this callback. Without binding it again a lost
  // connection would not end the wait, and both choices would stay blocked.
  if (Ref<NetworkClient> network = NetworkClient::Existing())
    network->connectStateChange = Bind(this, [this](bool ok, SocketState state) { ConnectStateChange(ok, state); });
  PlayerNetClient::Instance().GetAllPlayerData(
      Bind(this,
           [this] {
             downloading = false;
             PlayerNetClient::Instance().SetPlayerDataState(PlayerDataState::SYNC);
             // As with the local choice, the panel closes first so that TestLoad can go through.
             SetActive(playerDataSelectPanelGo, false);
             LoadUIScene();
           }),
      Bind(this, [this](ProfileDownloadFailure why) {
        downloading = false;
        ShowDataNotice(DownloadFailureText(why));
      }));
}

// Works because BuildPanels places the panels under the manager's node; a panel elsewhere finds no
// manager and its clicks do nothing.
StartSceneManager* StartScenePanel::Manager() const { return node()->GetComponentInParent<StartSceneManager>(); }

void StartScenePanel::AgainClick() {
  if (StartSceneManager* manager = Manager()) manager->AgainClick();
}

void StartScenePanel::PlaySingalClick() {
  if (StartSceneManager* manager = Manager()) manager->PlaySingalClick();
}

void StartScenePanel::UseLocalDataClick() {
  if (StartSceneManager* manager = Manager()) manager->UseLocalDataClick();
}

void StartScenePanel::UseNetDataClick() {
  if (StartSceneManager* manager = Manager()) manager->UseNetDataClick();
}

}  // namespace zenth
