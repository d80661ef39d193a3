// The account client in a running game against the real stand-in server: the login chain, the reconciliation of
// the profile by its sync state, and the account services.
#include "game/online/player_net_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/data/player_data.h"
#include "game/data/profile_json.h"
#include "game/online/net_work_config_data.h"
#include "game/online/network_client.h"
#include "game/online/socket_client.h"
#include "tests/game/online/test_server.h"
#include "tests/game/shipped_content.h"
#include "tests/game/ui/menu_fixture.h"
#include "tools/server/server_routes.h"

namespace zenth {
namespace {

namespace fs = std::filesystem;
using testing_support::TestServer;

constexpr const char* kUid = "test-device-7f3a9c";

/// Registers `kUid` in the store and gives its account a backup; `edit` changes the backup's JSON first.
std::function<void(server::ServerStore&)> ExistingAccount(const std::function<void(Json&)>& edit) {
  return [edit](server::ServerStore& store) {
    Json backup = WriteProfileJson(PlayerDataParam::StaticType(), &PlayerData::Instance().playerData);
    backup["playerInfo"]["nickName"] = "旧档";
    backup["playerInfo"]["coin"] = 777;
    edit(backup);
    testing_support::PrepareAccount(store, kUid, backup.dump());
  };
}

class PlayerNetClientTest : public testing::Test {
 protected:
  PlayerNetClientTest() {
    folder = fs::temp_directory_path() / ("zenth-account-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    testing_support::FreshProfile(folder);
    // The store keeps what it held in memory while its file is new: a fresh installation is made by hand.
    KeyValueToolData::Instance().RemoveKey("playerDataState");
    KeyValueToolData::Instance().RemoveKey("Net_hasRegister");
    KeyValueToolData::Instance().SetString("uid", kUid);
    Log::SetListener([this](Log::Level, std::string_view line) {
      std::lock_guard lock(logLock);
      log.emplace_back(line);
    });
  }
  ~PlayerNetClientTest() override {
    Log::SetListener({});
    fs::remove_all(folder);
  }

  void Start(TestServer& server) {
    SocketClient::AddTrustedCertificate(server.Certificate());
    NetworkClient::UseGate("127.0.0.1", server.Port());
    PlayerNetClient::Instance().Init();
  }
  /// Frames until `done`, giving the server real time to answer.
  bool Until(const std::function<bool()>& done) {
    for (auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         std::chrono::steady_clock::now() < limit;) {
      runtime.Frame(1.0 / 30, false);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  /// Frames until the socket has nothing outstanding and a few more, for what it queued.
  void Settle() {
    Until([] { return SocketClient::Outstanding() == 0; });
    for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 30, false);
  }
  bool Logged(std::string_view part) {
    std::lock_guard lock(logLock);
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  PlayerNetClient& account() { return PlayerNetClient::Instance(); }
  static std::string StoredBackup(TestServer& server) {
    server.Stop();
    auto statement = server.Store().Prepare("SELECT document FROM profile");
    return statement.Step() ? statement.Text(0) : std::string();
  }

  testing_support::ShippedContent content;
  fs::path folder;
  Runtime runtime;
  std::mutex logLock;
  std::vector<std::string> log;
};

TEST_F(PlayerNetClientTest, ANewAccountIsMadeAndBackedUpAndItsIdStaysOutOfTheLog) {
  TestServer server;
  bool queuedRan = false;
  account().LoginFinishToDoQueue.push_back([&] { throw std::runtime_error("a queued action fails"); });
  account().LoginFinishToDoQueue.push_back([&] { queuedRan = true; });
  Start(server);
  ASSERT_TRUE(Until([&] { return account().isLogin; }));
  // The state moves on without waiting for the upload's answer.
  EXPECT_EQ(account().playerDataState(), PlayerDataState::SYNC);
  EXPECT_TRUE(queuedRan);
  EXPECT_TRUE(account().LoginFinishToDoQueue.empty());
  EXPECT_TRUE(NetworkClient::Instance().isTryConnect);
  EXPECT_FALSE(PlayerData::Instance().userId.empty());
  EXPECT_EQ(PlayerData::Instance().shortId, "100001");
  Settle();
  EXPECT_TRUE(Logged("new player Data"));
  EXPECT_FALSE(Logged(kUid));
  EXPECT_NE(StoredBackup(server).find("\"playerInfo\""), std::string::npos);
}

TEST_F(PlayerNetClientTest, AnExistingAccountsBackupReplacesTheFreshProfileWholeAndRepaired) {
  TestServer server("127.0.0.1", 1, ExistingAccount([](Json& backup) {
                      backup.erase("levelJsonInfo");
                      backup.erase("shopData");
                    }));
  Start(server);
  ASSERT_TRUE(Until([&] { return account().playerDataState() == PlayerDataState::SYNC; }));
  PlayerData& profile = PlayerData::Instance();
  EXPECT_EQ(profile.playerInfo().nickName, "旧档");
  EXPECT_EQ(profile.playerInfo().coin(), 777);
  EXPECT_TRUE(profile.playerData.levelJsonInfo);
  EXPECT_TRUE(profile.playerData.shopData);
}

TEST_F(PlayerNetClientTest, ABackupThatIsNoProfileLeavesTheLocalOneAndIsNeverOverwritten) {
  TestServer server("127.0.0.1", 1, ExistingAccount([](Json& backup) { backup.erase("playerInfo"); }));
  PlayerData::Instance().playerInfo().nickName = "本地";
  Start(server);
  ASSERT_TRUE(Until([&] { return account().isLogin; }));
  Settle();
  EXPECT_EQ(account().playerDataState(), PlayerDataState::NEWONE);
  EXPECT_EQ(PlayerData::Instance().playerInfo().nickName, "本地");
  // The server's copy is not known to be empty: a pause uploads nothing over it.
  account().OnApplicationPause(true);
  Settle();
  EXPECT_TRUE(Logged("the profile is not uploaded before the server's copy is known"));
  EXPECT_EQ(StoredBackup(server).find("本地"), std::string::npos);
}

TEST_F(PlayerNetClientTest, AnExistingAccountWithoutABackupTakesTheLocalProfileOverNothing) {
  TestServer server("127.0.0.1", 1, [](server::ServerStore& store) { testing_support::PrepareAccount(store, kUid); });
  PlayerData::Instance().playerInfo().nickName = "本地";
  Start(server);
  ASSERT_TRUE(Until([&] { return account().isLogin; }));
  Settle();
  // Nothing came down to take the local profile's place: it goes up at once and is the backup from now on, so that
  // the next login does not take an older upload over it.
  ASSERT_TRUE(Until([&] { return account().playerDataState() == PlayerDataState::SYNC; }));
  Settle();
  EXPECT_EQ(PlayerData::Instance().playerInfo().nickName, "本地");
  EXPECT_FALSE(Logged("the profile is not uploaded before the server's copy is known"));
  EXPECT_NE(StoredBackup(server).find("本地"), std::string::npos);
}

TEST_F(PlayerNetClientTest, AnOfflineProfileOfAKnownAccountIsAConflictAndStaysLocal) {
  TestServer server("127.0.0.1", 1, ExistingAccount([](Json&) {}));
  account().SetPlayerDataState(PlayerDataState::SINGAL);
  std::optional<bool> conflict;
  account().StartGameLoginFinish = [&](bool isConflict) { conflict = isConflict; };
  PlayerData::Instance().playerInfo().nickName = "单机";
  Start(server);
  ASSERT_TRUE(Until([&] { return conflict.has_value(); }));
  EXPECT_TRUE(*conflict);
  account().OnApplicationPause(true);
  Settle();
  EXPECT_TRUE(Logged("单机存档不上传"));
  EXPECT_EQ(PlayerData::Instance().playerInfo().nickName, "单机");
  EXPECT_EQ(StoredBackup(server).find("单机"), std::string::npos);
}

// A connection that is up while nobody is logged in would have the screens that need the server open, and do nothing.
TEST_F(PlayerNetClientTest, ASilentServerOrARefusedLoginLeavesTheGamePlainlyOffline) {
  NetWorkConfigData& config = NetWorkConfigData::Instance();
  const int bound = config.replyTimeoutSeconds;
  config.replyTimeoutSeconds = 1;
  {
    TestServer server("127.0.0.1", 1, {}, /*silent=*/true);
    Start(server);
    ASSERT_TRUE(Until([] { return NetworkClient::Instance().IsConnect(); }));
    ASSERT_TRUE(Until([] { return NetworkClient::Instance().clientNetWorkState.load() == SocketState::TIMEOUT; }));
    Settle();
    EXPECT_FALSE(NetworkClient::Instance().IsConnect());
    EXPECT_FALSE(account().isLogin);
    EXPECT_EQ(SocketClient::Outstanding(), 0);
    // No login has finished in this run: the failure is not retried.
    EXPECT_EQ(NetworkClient::Instance().tryReconnectTimes, 0);
    EXPECT_FALSE(NetworkClient::Instance().IsInvoking("ConnectServerAndLogin"));
  }
  config.replyTimeoutSeconds = bound;

  // The account is there, but the device's id is not its password.
  TestServer refusing("127.0.0.1", 1, [](server::ServerStore& store) {
    Json body{{"uid", kUid}, {"password", "another"}}, reply;
    server::ServerSession session;
    server::ServerCall request{body, reply, session, store, 0};
    server::ServerRoute::Dispatch("connector.userHandler.registerUser", request);
  });
  NetworkClient::UseGate("127.0.0.1", refusing.Port());
  SocketClient::AddTrustedCertificate(refusing.Certificate());
  NetworkClient::Instance().ConnectServerAndLogin();
  ASSERT_TRUE(Until([&] { return Logged("账号或密码错误"); }));
  ASSERT_TRUE(Until([] { return NetworkClient::Instance().clientNetWorkState.load() == SocketState::CLOSED; }));
  EXPECT_FALSE(NetworkClient::Instance().IsConnect());
  EXPECT_FALSE(account().isLogin);
  EXPECT_TRUE(Logged("the login cannot go on"));
}

TEST_F(PlayerNetClientTest, QuittingSendsTheProfileBeforeTheConnectionCloses) {
  TestServer server;
  Start(server);
  ASSERT_TRUE(Until([&] { return account().isLogin; }));
  Settle();
  PlayerData::Instance().playerInfo().nickName = "退出前";
  account().OnApplicationQuit();
  EXPECT_EQ(NetworkClient::Instance().clientState.load(), ClientState::Close);
  // The connection ends once what was queued has been written; nothing waits for the answers.
  ASSERT_TRUE(Until([] { return !NetworkClient::Instance().IsConnect(); }));
  // The server may not have read it all yet when the client is done.
  ASSERT_TRUE(Until([&] { return server.OpenConnections() == 0; }));
  EXPECT_NE(StoredBackup(server).find("退出前"), std::string::npos);
}

TEST_F(PlayerNetClientTest, TheAccountServicesAnswerOnTheMainThread) {
  TestServer server;
  Start(server);
  ASSERT_TRUE(Until([&] { return account().isLogin; }));
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> answers;
  account().GetTimeStamp([&](int64_t seconds) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answers.push_back(seconds > 1'600'000'000 ? "time" : "bad time");
  });
  account().CheckSensitiveString("客服小王",
                                 [&](bool sensitive) { answers.push_back(sensitive ? "sensitive" : "clean"); });
  account().IsExistNickName("新人", [&](bool exists) { answers.push_back(exists ? "taken" : "free"); });
  account().SetUserNickName("新人", [&] { answers.push_back("stored"); });
  account().SetUserNickName("", [&] { answers.push_back("stored an empty name"); });
  bool now = false;
  account().GetCurTime([&](DateTime) { now = true; });
  EXPECT_TRUE(now);
  ASSERT_TRUE(Until([&] { return answers.size() >= 4; }));
  Settle();
  EXPECT_EQ(answers, (std::vector<std::string>{"time", "sensitive", "free", "stored"}));
  EXPECT_EQ(PlayerData::Instance().playerInfo().nickName, "新人");
}

TEST(PlayerNetClientReplies, ReadNumbersAndFlagsAlsoAsText) {
  const Json reply = Json::parse(R"({"a": 12, "b": "34", "c": true, "d": "false", "e": [1], "f": "x"})");
  EXPECT_EQ(ReplyInteger(reply, "a"), 12);
  EXPECT_EQ(ReplyInteger(reply, "b"), 34);
  EXPECT_TRUE(ReplyBool(reply, "c"));
  EXPECT_FALSE(ReplyBool(reply, "d"));
  for (const char* bad : {"e", "f", "missing"}) {
    EXPECT_ANY_THROW(ReplyInteger(reply, bad)) << bad;
    EXPECT_ANY_THROW(ReplyBool(reply, bad)) << bad;
  }
  // The division towards zero keeps a time in its own second.
  EXPECT_EQ(SecondsOfMilliseconds(1'700'000'000'999), 1'700'000'000);
}

}  // namespace
}  // namespace zenth
