/*
 * Logs the player in to the game server and keeps the local profile in step with the server's
 * copy. Once connected, the chain runs CheckMinVersion, Enter, Login (by way of Register for an
 * unknown account) and OnLoginFinish; reply handlers read the reply where it arrives and queue
 * work on game state for the main thread. What OnLoginFinish does with the profile depends on the
 * stored playerDataState and on isRegister, and SaveAllPlayerData also looks at
 * serverHasNoProfile. The remaining methods are mostly single requests, dropped when there is no
 * socket.
 */
#include "game/online/player_net_client.h"

#include <exception>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/scene/node.h"
#include "engine/scene/reflect_json.h"
#include "engine/scene/runtime.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/data/player_data.h"
#include "game/data/profile_json.h"
#include "game/online/loom.h"
#include "game/online/message_net_client.h"
#include "game/online/net_work_config_data.h"
#include "game/online/network_client.h"
#include "game/online/pvp_net_client.h"
#include "game/online/rank_net_client.h"
#include "game/online/socket_client.h"
#include "game/platform/pay_json_data.h"
#include "game/platform/platform_setting.h"

namespace zenth {
namespace {

constexpr const char* kStateKey = "playerDataState";

// A missing or non-integer code reads as 0, which is never 200, so such a reply takes the caller's
// refusal branch instead of throwing.
int ReplyCode(const Json& reply) {
  auto found = reply.find("code");
  return found != reply.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// Text for the log: without "msg" it is the whole reply, and a "msg" that is no string is dumped
// as JSON.
std::string ReplyMessage(const Json& reply) {
  auto found = reply.find("msg");
  if (found == reply.end()) return reply.dump();
  return found->is_string() ? found->get<std::string>() : found->dump();
}

// Runs `action` on the main thread with the client, if the client still exists then.
template <class Function>
void OnMain(Function action) {
  Loom::QueueOnMainThread([action = std::move(action)]() mutable {
    if (Ref<PlayerNetClient> client = PlayerNetClient::Existing()) action(*client);
  });
}

// The caller gets a shared pointer, so the socket lives through the call even if the network
// client moves on to another one meanwhile.
std::shared_ptr<SocketClient> CurrentSocket() {
  Ref<NetworkClient> network = NetworkClient::Existing();
  std::shared_ptr<SocketClient> socket = network ? network->socketClient() : nullptr;
  if (!socket) Log::Warning("not init");
  return socket;
}

// Sends through the connection of the moment; without one the request is dropped.
void Send(const std::string& route, const Json& body, SocketClient::ReplyHandler onReply) {
  if (std::shared_ptr<SocketClient> socket = CurrentSocket()) socket->Request(route, body, std::move(onReply));
}

// A link of the login chain: `step` reads the reply where it arrives and says whether the chain goes on. A link
// that cannot (a refusal, or a reply it cannot read) ends the connection, so that the game is plainly offline and
// reconnects by the connection's rules instead of staying connected with nobody logged in.
void SendLoginStep(const std::string& route, const Json& body, std::function<bool(const Json&)> step) {
  std::shared_ptr<SocketClient> socket = CurrentSocket();
  if (!socket) return;
  // Weak, so the reply handler does not keep its own socket alive. It also names the connection
  // the step was sent on, which may no longer be the current one when the queued EndFailedLogin
  // runs.
  std::weak_ptr<SocketClient> sentOn = socket;
  socket->Request(route, body, [sentOn, step = std::move(step)](const Json& reply) {
    // Stays false when `step` throws, so a reply that lacks a field ends the login just as a
    // refusal does.
    bool goesOn = false;
    try {
      goesOn = step(reply);
    } catch (const std::exception& error) {
      Log::Error("{}: {}", error.what(), reply.dump());
    }
    if (goesOn) return;
    Loom::QueueOnMainThread([sentOn] {
      if (Ref<NetworkClient> network = NetworkClient::Existing()) network->EndFailedLogin(sentOn);
    });
  });
}

// A nickname check: the reply's flag `key`, to `callback` on the main thread; a refusal calls nothing back.
void AskAboutNickName(const std::string& route, const std::string& nickName, const char* key,
                      std::function<void(bool)> callback) {
  // `key` is captured as a bare pointer and read when the reply comes, so it must outlive the
  // request; the callers pass string literals.
  Send(route, Json{{"nickName", nickName}}, [key, callback = std::move(callback)](const Json& reply) {
    if (ReplyCode(reply) != 200) {
      Log::Info("{}", ReplyMessage(reply));
      return;
    }
    const bool flag = ReplyBool(reply, key);
    Loom::QueueOnMainThread([flag, callback] {
      if (callback) callback(flag);
    });
  });
}

}  // namespace

// Takes a number or its text, so 7 and "7" both give 7. A missing key, a text without a leading
// number or another JSON type throws; a caller that wants to go on after a bad field has to catch
// it, as CheckMinVersion does.
int64_t ReplyInteger(const Json& reply, const char* key) {
  const Json& value = reply.at(key);
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return std::stoll(value.get<std::string>());
  throw std::invalid_argument(fmt::format("\"{}\" is no number", key));
}

// Accepts a JSON boolean or the texts "true", "True", "false" and "False". Anything else throws,
// including 1, "TRUE" and a missing key, so a bad flag is never taken for false.
bool ReplyBool(const Json& reply, const char* key) {
  const Json& value = reply.at(key);
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is no boolean", key));
}

std::shared_ptr<SocketClient> PlayerNetClient::socketClient() const {
  Ref<NetworkClient> network = NetworkClient::Existing();
  return network ? network->socketClient() : nullptr;
}

// A stored number outside 0 to 2 reads as NEWONE, the state in which SaveAllPlayerData uploads
// nothing until the server is known to hold no profile.
PlayerDataState PlayerNetClient::playerDataState() const {
  const int value = KeyValueToolData::Instance().GetInt(kStateKey, 0);
  return value >= 0 && value <= 2 ? static_cast<PlayerDataState>(value) : PlayerDataState::NEWONE;
}

void PlayerNetClient::SetPlayerDataState(PlayerDataState state) {
  KeyValueToolData::Instance().SetInt(kStateKey, static_cast<int>(state));
}

void PlayerNetClient::Awake() {
  // Work queued for the login must outlive the scene that queued it.
  Runtime::Current().Keep(node());
}

void PlayerNetClient::Init() {
  if (isInit) return;
  NetworkClient& network = NetworkClient::Instance();
  network.Init();
  node()->name = "PlayerNetClient";
  node()->SetParent(network.node(), false);
  RankNetClient::Instance().Init();
  MessageNetClient::Instance().Init();
  PvpNetClient::Instance().Init();
  // Connecting comes after the other clients' Init, because OnLoginFinish calls the message and
  // arena clients.
  StartConnectServer();
  isInit = true;
}

void PlayerNetClient::StartConnectServer() {
  connectStartTime = Time::unscaledTime();
  // The callback looks the client up again instead of capturing `this`, so it does nothing if the
  // client is gone by the time the connection is made.
  NetworkClient::Instance().InitConnection([] {
    if (Ref<PlayerNetClient> client = PlayerNetClient::Existing()) {
      Log::Info("Connect server UseTime: {}", Time::unscaledTime() - client->connectStartTime);
      client->CheckMinVersion();
    }
  });
}

void PlayerNetClient::CheckMinVersion() {
  Log::Info("CheckMinVersion");
  // Read here and captured by value, so the reply handler need not touch the configuration on the
  // socket's thread.
  const int ours = NetWorkConfigData::Instance().programVersionCode;
  SendLoginStep("connector.userHandler.getMinVersionInfo", Json::object(), [ours](const Json& reply) {
    if (ReplyCode(reply) != 200) {
      Log::Error("no handler");
    } else {
      // Caught here and not left to SendLoginStep, which would end the connection. Only a readable
      // minimum above ours stops the chain: with ours at 12, a minimum of 13 ends it, while 12, a
      // refusal or an unreadable number goes on to Enter.
      try {
        if (ReplyInteger(reply, "minVersionCode") > ours) {
          Loom::QueueOnMainThread([] { Log::Error("This version is not allowed to play"); });
          return false;
        }
      } catch (const std::exception& error) {
        Log::Error("{}", error.what());
      }
    }
    OnMain([](PlayerNetClient& client) { client.Enter(); });
    return true;
  });
}

void PlayerNetClient::Enter() {
  // The account id is its password too: the log does not show it.
  Log::Info("Enter ");
  // The chain runs again after a reconnection, so an earlier login must not count while the new
  // one is under way.
  isLogin = false;
  const std::string uid = NetworkClient::Instance().uid();
  SendLoginStep("connector.userHandler.getIsExistUser", Json{{"uid", uid}}, [](const Json& reply) {
    if (ReplyCode(reply) != 200) {
      Log::Error("{}", ReplyMessage(reply));
      return false;
    }
    // A reply without a readable "isExist" throws, and SendLoginStep ends the connection: guessing
    // either way could register an existing account or log in a missing one.
    const bool exists = ReplyBool(reply, "isExist");
    OnMain([exists](PlayerNetClient& client) { exists ? client.Login() : client.Register(); });
    return true;
  });
}

void PlayerNetClient::Register() {
  Log::Info("Register");
  const std::string uid = NetworkClient::Instance().uid();
  SendLoginStep("connector.userHandler.registerUser", Json{{"uid", uid}, {"password", uid}}, [](const Json& reply) {
    // The code only chooses the log line. Every answer goes on to Login, whose own reply decides
    // whether the chain ends.
    const int code = ReplyCode(reply);
    if (code == 200) {
      Log::Info("Register success ");
    } else if (code == 201) {
      Log::Info("had register ");
    } else {
      Log::Info("{}", ReplyMessage(reply));
    }
    OnMain([](PlayerNetClient& client) {
      KeyValueToolData::Instance().SetInt("Net_hasRegister", 1);
      // Login only sends its request. OnLoginFinish comes from a later entry in the main thread's
      // queue, so isRegister, set on the next line, is there in time. If that login fails, the
      // flag stays set for the next one that finishes.
      client.Login();
      client.isRegister = true;
    });
    return true;
  });
}

void PlayerNetClient::Login() {
  const std::string uid = NetworkClient::Instance().uid();
  SendLoginStep("connector.userHandler.loginUser", Json{{"uid", uid}, {"password", uid}}, [](const Json& reply) {
    if (ReplyCode(reply) != 200) {
      Log::Error("{}", ReplyMessage(reply));
      return false;
    }
    // "_id" is required, and a reply without it throws and ends the login. "shortId" is optional:
    // when it is absent the one already in PlayerData stays.
    std::string id = reply.at("_id").get<std::string>();
    std::optional<std::string> shortId;
    if (auto found = reply.find("shortId"); found != reply.end() && found->is_string())
      shortId = found->get<std::string>();
    Log::Info("Login success userId:{}", id);
    OnMain([id, shortId](PlayerNetClient& client) {
      PlayerData::Instance().userId = id;
      if (shortId) PlayerData::Instance().shortId = *shortId;
      // Set before OnLoginFinish, so the actions waiting there already see a logged-in client.
      client.isLogin = true;
      client.OnLoginFinish();
    });
    return true;
  });
}

// Runs on the main thread after each successful login, reconnections included. Waiting actions go
// first, then the profile is reconciled, then StartGameLoginFinish learns whether there is a
// conflict.
void PlayerNetClient::OnLoginFinish() {
  NetworkClient::Instance().isTryConnect = true;
  while (!LoginFinishToDoQueue.empty()) {
    // Taken off the queue before it runs, so an action that throws is not run again at the next
    // login, and the ones behind it still get their turn. An action that queues another has it run
    // in this same loop.
    Action action = std::move(LoginFinishToDoQueue.front());
    LoginFinishToDoQueue.pop_front();
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("{} {}", error.what(), "after the login");
    }
  }
  // Becomes true in one case only: a SINGAL profile meeting an account that existed already.
  // Nothing is uploaded or downloaded then, and StartGameLoginFinish is told of it.
  bool isConflict = false;
  switch (playerDataState()) {
    case PlayerDataState::NEWONE:
      if (isRegister) {
        // Must come before the upload: in state NEWONE, SaveAllPlayerData returns early unless
        // this flag is set.
        serverHasNoProfile = true;
        SaveAllPlayerData();
        SetPlayerDataState(PlayerDataState::SYNC);
        Log::Info("new player Data");
      } else {
        // The state moves to SYNC here only after the downloaded profile has replaced the local
        // one. After a refusal or an unreadable text it stays NEWONE, so the next login asks
        // again.
        GetAllPlayerData([] {
          if (Ref<PlayerNetClient> client = PlayerNetClient::Existing())
            client->SetPlayerDataState(PlayerDataState::SYNC);
          PlayerData::Instance().SaveData();
        });
      }
      break;
    case PlayerDataState::SYNC:
      if (isRegister) {
        SaveAllPlayerData();
        Log::Info("upload new local data");
      }
      break;
    case PlayerDataState::SINGAL:
      if (isRegister) {
        // The state changes first because SaveAllPlayerData refuses to upload while it is SINGAL.
        SetPlayerDataState(PlayerDataState::SYNC);
        SaveAllPlayerData();
        Log::Info("upload singal data");
      } else {
        isConflict = true;
      }
      break;
  }
  // A download started above is still waiting for its reply here, so the local profile may yet be
  // replaced after this call.
  if (StartGameLoginFinish) StartGameLoginFinish(isConflict);
  Log::Info("OnLoginFinish");
  PvpNetClient::Instance().GetPvpData(nullptr);
  PvpNetClient::Instance().GetPvpWeeklyData(nullptr);
  MessageNetClient::Instance().DeleteTimeoutMessage({});
  Loom::QueueOnMainThread([] {
    if (Ref<PlayerNetClient> client = PlayerNetClient::Existing()) client->SetChannelInfo();
  });
  GetPayJsonConfig();
  // Cleared last, since the switch above reads it. The next login then treats the account as an
  // existing one unless Register runs again.
  isRegister = false;
}

// `callback` runs on the main thread, and only after the server answered 200. The early returns, a
// missing socket and a refusal all leave it uncalled, so nothing may wait on it without another
// way out.
void PlayerNetClient::SaveAllPlayerData(Action callback) {
  const PlayerDataState state = playerDataState();
  if (state == PlayerDataState::SINGAL) {
    Log::Info("单机存档不上传");
    return;
  }
  // A profile never reconciled goes up only over nothing, never over a backup the server may hold.
  if (state == PlayerDataState::NEWONE && !serverHasNoProfile) {
    Log::Info("the profile is not uploaded before the server's copy is known");
    return;
  }
  std::string text;
  try {
    // The profile is written to text at the call, so the upload holds it as it was then, whatever
    // the player changes before the reply.
    text = PlayerData::Instance().DocumentText();
  } catch (const std::exception& error) {
    Log::Error("cannot write the profile: {}", error.what());
    return;
  }
  Send("logic.playerDataHandler.saveAllPlayerData", Json{{"playerData", std::move(text)}},
       [callback = std::move(callback)](const Json& reply) {
         if (ReplyCode(reply) != 200) {
           Log::Info("{}", ReplyMessage(reply));
           return;
         }
         if (callback) Loom::QueueOnMainThread([callback] { callback(); });
       });
}

void PlayerNetClient::GetAllPlayerData(Action callback, std::function<void(ProfileDownloadFailure)> onFailure) {
  // Shared by the check below and the reply handler, which runs on the socket's thread; queueing
  // brings `onFailure` to the main thread from both.
  const auto fail = [onFailure](ProfileDownloadFailure why) {
    if (onFailure) Loom::QueueOnMainThread([onFailure, why] { onFailure(why); });
  };
  // A request made before the handshake is dropped unanswered: whoever asked would wait for nothing.
  const std::shared_ptr<SocketClient> socket = CurrentSocket();
  if (!socket || !socket->IsReady()) {
    Log::Info("the profile cannot be downloaded without a connection");
    fail(ProfileDownloadFailure::NoConnection);
    return;
  }
  socket->Request("logic.playerDataHandler.getAllPlayerData", Json::object(),
                  [callback = std::move(callback), onFailure, fail](const Json& reply) {
                    if (ReplyCode(reply) != 200) {
                      Log::Info("{}", ReplyMessage(reply));
                      fail(ProfileDownloadFailure::Refused);
                      return;
                    }
                    auto found = reply.find("playerData");
                    // A missing field, one that is no string and an empty text all count as no
                    // profile held.
                    if (found == reply.end() || !found->is_string() || found->get<std::string>().empty()) {
                      Log::Info("the server holds no profile of this account");
                      OnMain([](PlayerNetClient& client) {
                        client.serverHasNoProfile = true;
                        // As for a new account the local profile becomes the backup at once: were it left unreconciled,
                        // the next login would take the last upload over whatever the player did after it.
                        if (client.playerDataState() != PlayerDataState::NEWONE) return;
                        // The flag set above is what lets this upload through, and the state must
                        // still be NEWONE or SYNC at the call. A client in SYNC or SINGAL has
                        // returned already with only the flag changed.
                        client.SaveAllPlayerData();
                        client.SetPlayerDataState(PlayerDataState::SYNC);
                      });
                      fail(ProfileDownloadFailure::NoneHeld);
                      return;
                    }
                    OnMain([text = found->get<std::string>(), callback, onFailure](PlayerNetClient&) {
                      // A text that is no whole profile leaves the local one as it is, and the state where it was.
                      if (!PlayerData::Instance().ReplaceProfile(text)) {
                        // Called directly, unlike `fail`, because this already runs on the main
                        // thread.
                        if (onFailure) onFailure(ProfileDownloadFailure::Unreadable);
                      } else if (callback) {
                        callback();
                      }
                    });
                  });
}

void PlayerNetClient::LoginOut(Action callback) {
  Send("connector.userHandler.loginOut", Json::object(), [callback = std::move(callback)](const Json& reply) {
    if (ReplyCode(reply) == 200) {
      Log::Info("Login Out success");
    } else {
      Log::Info("{}", ReplyMessage(reply));
    }
    // It runs on the socket's thread while the game quits; it only logs.
    if (callback) callback();
  });
}

void PlayerNetClient::OnApplicationPause(bool paused) {
  if (!paused) return;
  const auto now = static_cast<int64_t>(Clock::UnixSeconds());
  // Limits uploads on pausing: after one at second 1000, a pause at 1060 uploads nothing and one
  // at 1061 does. The stamp records the attempt, even when SaveAllPlayerData returned early. The
  // arena data below is sent at every pause.
  if (now - lastSaveTimeStamp > 60) {
    SaveAllPlayerData();
    lastSaveTimeStamp = now;
    Log::Info("SaveAllPlayerData on pause");
  }
  PvpNetClient::Instance().SetPvpData(nullptr);
}

void PlayerNetClient::OnApplicationQuit() {
  // The upload and the logout must both be requested before CloseOnQuit, which sends what is
  // queued and then ends the connection.
  SaveAllPlayerData();
  Ref<NetworkClient> network = NetworkClient::Existing();
  if (network) network->clientState = ClientState::Close;
  LoginOut([] { Log::Info("disconnect"); });
  if (network) network->CloseOnQuit();
}

// ---- Account services.

void PlayerNetClient::GetTimeStamp(std::function<void(int64_t)> callback) {
  Send("connector.timeHandler.getTimeStamp", Json::object(), [callback = std::move(callback)](const Json& reply) {
    if (ReplyCode(reply) != 200) {
      Log::Info("{}", reply.dump());
      return;
    }
    // The server counts in milliseconds: 1700000000000 becomes 1700000000 seconds for the
    // callback.
    const int64_t seconds = SecondsOfMilliseconds(ReplyInteger(reply, "timeStamp"));
    Loom::QueueOnMainThread([seconds, callback] {
      Log::Info("GetTimeStamp {}", DateTime::FromUnix(seconds).ToString());
      if (callback) callback(seconds);
    });
  });
}

// Answers from the game's clock before it returns and sends no request, so it works offline too,
// unlike GetTimeStamp.
void PlayerNetClient::GetCurTime(const std::function<void(DateTime)>& callback) {
  if (callback) callback(Clock::Now());
}

void PlayerNetClient::IsExistNickName(const std::string& nickName, std::function<void(bool)> callback) {
  AskAboutNickName("connector.userHandler.getIsExistNickName", nickName, "exist", std::move(callback));
}

void PlayerNetClient::CheckSensitiveString(const std::string& nickName, std::function<void(bool)> callback) {
  AskAboutNickName("connector.userHandler.checkSensitiveWorld", nickName, "isSensitive", std::move(callback));
}

void PlayerNetClient::SetUserNickName(const std::string& nickName, Action callback) {
  Send("connector.userHandler.setUserNickName", Json{{"nickName", nickName}},
       [nickName, callback = std::move(callback)](const Json& reply) {
         if (ReplyCode(reply) != 200) {
           Log::Info("{}", ReplyMessage(reply));
           return;
         }
         // The local name changes only once the server has accepted it. After a refusal the old
         // name stays and `callback` is not called.
         Loom::QueueOnMainThread([nickName, callback] {
           PlayerData::Instance().playerInfo().nickName = nickName;
           if (callback) callback();
         });
       });
}

void PlayerNetClient::SetChannelInfo() {
  const DeviceFacts& facts = Device::Facts();
  Json body = {{"channelId", PlatformSetting::channelID},
               {"devicetype", facts.type},
               {"deviceName", facts.name},
               {"deviceMode", facts.model},
               {"graphicsDeviceName", facts.graphicsName}};
  Send("connector.userHandler.setChannelInfo", body, [](const Json& reply) {
    if (ReplyCode(reply) != 200) Log::Info("{}", reply.dump());
  });
}

// Sends the version of the local pay configuration, and the reply's "isUpdate" tells whether a
// replacement comes with it.
void PlayerNetClient::GetPayJsonConfig() {
  const int versionCode = PayJsonData::Instance().payJsonData.versionCode;
  Log::Info("GetPayJsonConfig channelId:{} versionCode:{}", PlatformSetting::channelID, versionCode);
  Send("gamehttp.gameManagerHandler.getPayJsonConfig",
       Json{{"channelId", PlatformSetting::channelID}, {"versionCode", versionCode}}, [](const Json& reply) {
         Log::Info("{}", reply.dump());
         if (ReplyCode(reply) != 200) {
           Log::Info("{}", reply.dump());
           return;
         }
         PayJsonDataParam config;
         try {
           if (!ReplyBool(reply, "isUpdate")) return;
           Log::Info("update payJsonData");
           // "config" is JSON text inside a JSON string, hence the second parse. It is read
           // completely before anything is queued, so a broken one never reaches PayJsonData.
           config = FromJson<PayJsonDataParam>(Json::parse(reply.at("config").get<std::string>()));
         } catch (const std::exception& error) {
           // The local configuration stays as it is.
           Log::Error("the pay configuration cannot be read ({}): {}", error.what(), reply.dump());
           return;
         }
         // PayJsonData is replaced and saved on the main thread, with the configuration carried
         // over by value.
         Loom::QueueOnMainThread([config = std::move(config)] {
           PayJsonData::Instance().payJsonData = config;
           PayJsonData::Instance().Save();
         });
       });
}

// The reply is only logged, whatever its code, so the caller gets no word of the outcome.
void PlayerNetClient::PayRecord(const std::string& payId, float price, const std::string& payName) {
  Send("logic.playerDataHandler.payRecord",
       Json{{"payId", payId}, {"price", price}, {"payName", payName}, {"channelId", PlatformSetting::channelID}},
       [](const Json& reply) { Log::Info("{}", reply.dump()); });
}

}  // namespace zenth
