#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/enum.h"
#include "engine/base/json_fwd.h"
#include "game/core/action.h"
#include "game/core/singleton.h"

namespace zenth {

class SocketClient;

/// The sync state of the local profile, kept under "playerDataState".
ENUM(PlayerDataState, NEWONE = 0, SYNC = 1, SINGAL = 2);
/// Why a download put nothing in place of the local profile.
ENUM(ProfileDownloadFailure, Refused = 0, NoneHeld = 1, Unreadable = 2, NoConnection = 3);

/// Logs the device's account in on the game server, keeps a backup of the whole profile there, and offers the
/// small account services (server clock, nicknames, channel report, pay configuration, purchase record). Callbacks
/// run on the main thread; a request that fails or is dropped never calls back.
class PlayerNetClient final : public MonoSingletonBase<PlayerNetClient> {
 public:
  /// Once: the net clients, then the connection and the login chain in the background.
  void Init() override;
  void StartConnectServer();
  // The login chain.
  void CheckMinVersion();
  void Enter();
  void Register();
  void Login();
  /// Main thread, after a successful login.
  void OnLoginFinish();

  /// Uploads the profile unless it is kept offline; `callback` runs once the server confirmed.
  void SaveAllPlayerData(Action callback = {});
  /// Downloads the profile and puts it in place of the local one, then `callback`. When nothing is put in its
  /// place, `onFailure` says why; a connection that ends before the answer calls neither, and says so through its
  /// state.
  void GetAllPlayerData(Action callback = {}, std::function<void(ProfileDownloadFailure)> onFailure = {});
  void LoginOut(Action callback = {});

  PlayerDataState playerDataState() const;
  void SetPlayerDataState(PlayerDataState state);

  // Account services.
  /// The server's clock in whole seconds.
  void GetTimeStamp(std::function<void(int64_t seconds)> callback);
  /// The device's local date and time, at once.
  void GetCurTime(const std::function<void(DateTime now)>& callback);
  void IsExistNickName(const std::string& nickName, std::function<void(bool exists)> callback);
  void CheckSensitiveString(const std::string& nickName, std::function<void(bool sensitive)> callback);
  void SetUserNickName(const std::string& nickName, Action callback = {});
  void SetChannelInfo();
  void GetPayJsonConfig();
  void PayRecord(const std::string& payId, float price, const std::string& payName);

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  std::shared_ptr<SocketClient> socketClient() const;

  bool isInit = false;
  bool isLogin = false;
  bool isRegister = false;
  int64_t lastSaveTimeStamp = 0;
  /// Work that wants a logged-in account; it runs at the next finished login, in order.
  std::deque<Action> LoginFinishToDoQueue;
  /// The start scene's hook, told after each finished login whether local and server profiles conflict.
  std::function<void(bool isConflict)> StartGameLoginFinish;

 private:
  /// Whether the server is known to hold no profile of this account, so that the local one may be uploaded over
  /// nothing while the state is still `NEWONE`.
  bool serverHasNoProfile = false;
  double connectStartTime = 0;

  REFLECT(PlayerNetClient, Component);
};

/// Reads a reply field that the server may send as a number or as its text. Throws when it is neither.
int64_t ReplyInteger(const Json& reply, const char* key);
bool ReplyBool(const Json& reply, const char* key);
/// The server time in whole seconds, from its milliseconds.
inline int64_t SecondsOfMilliseconds(int64_t milliseconds) { return milliseconds / 1000; }

}  // namespace zenth
