/*
 * Runs the game's start from the logo scene through the login to the menu scene, with frames
 * stepped by hand on a headless desktop host. The base fixture supplies a first-run profile, a
 * fixed clock and a captured log. The fixtures derived from it stop in the start scene just before
 * the hand-off, open its connection or profile-choice panel and answer it through the click
 * methods. The profile-choice tests also talk to a local test server, so they wait in real time as
 * well as in game time. A panel that is open must hold the hand-off until an answer releases it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/host/host_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "game/core/public_scene_obj.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/core/start_scene_manager.h"
#include "game/data/player_data.h"
#include "game/data/profile_json.h"
#include "game/online/net_work_config_data.h"
#include "game/online/network_client.h"
#include "game/online/player_net_client.h"
#include "game/online/socket_client.h"
#include "game/platform/after_logo_video.h"
#include "game/platform/build_setting.h"
#include "game/platform/start_game.h"
#include "tests/game/online/test_server.h"
#include "tests/game/shipped_content.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

// Stores only the dates, which let a test see that the daily reset ran. The other calls do
// nothing, so no real profile is changed or saved through it.
class FirstRunProfile final : public CoreProfile {
 public:
  bool IsFirstEnterGame() const override { return true; }
  DailyDates GetDates() const override { return dates; }
  void SetDates(const DailyDates& newDates) override { dates = newDates; }
  void StartOnlineDay(float) override {}
  void StartLoginDay() override {}
  void ResetChallengeTimes() override {}
  void AddStamina(int) override {}
  void AddOnlineTime(float) override {}
  void Save() override {}
  DailyDates dates;
};

/// From the logo scene to the menu, on the desktop host, as a first run.
class StartUpTest : public testing::Test {
 protected:
  StartUpTest() {
    // The menu scene is cut down to a single node, enough for the hand-over to have somewhere to
    // arrive.
    content.Write("Scenes/UIScene.xml", "<Scene><Node name=\"Menu\"/></Scene>");
    BuildSetting::Reload();
    host.Attach(runtime);
    PublicSceneObj::profile = &profile;
    Clock::Set({2026, 12, 28, 9, 30, 0});
    Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
  }
  ~StartUpTest() override {
    Log::SetListener(nullptr);
    // The static pointer refers to a member of this fixture, so it is cleared before that member
    // is destroyed.
    PublicSceneObj::profile = nullptr;
    HostCalls::Clear();
    Clock::UseSystemClock();
  }

  /// Frames of 1/30 s until the scene is active; the seconds it took.
  double RunUntil(std::string_view scene, double limit = 5) {
    // A scene that never comes ends the loop at the limit, without an error. Callers therefore
    // compare the returned time, where a full 5 s fails a check for less than 1, or look at the
    // active scene afterwards. A scene that is already active returns 0 without running a frame.
    const double start = runtime.unscaledTime;
    while (Scenes::ActiveName() != scene && runtime.unscaledTime - start < limit) runtime.Frame(1.0 / 30, false);
    return runtime.unscaledTime - start;
  }
  // The whole line has to be equal; a part of it is not enough.
  bool Logged(std::string_view text) const { return std::find(log.begin(), log.end(), text) != log.end(); }

  static HostOptions Options(const Path& folder) {
    HostOptions options;
    options.dataDir = folder;
    options.deviceId = "device-7";
    options.headless = true;
    return options;
  }

  // The content folder is declared first because the host's options are built from it.
  testing_support::ShippedContent content;
  Runtime runtime;
  Host host{Options(content.folder / "data")};
  FirstRunProfile profile;
  std::vector<std::string> log;
};

TEST_F(StartUpTest, TheLogoRunsOnceAndHandsOverToTheStartScene) {
  StartGame(host.options());
  runtime.Frame(1.0 / 30, false);
  ASSERT_EQ(Scenes::ActiveName(), "LogoScene");
  EXPECT_NE(Node::FindGlobal("PlatformSetting"), nullptr) << "the receivers exist before the logo's first frame";
  EXPECT_NE(Node::FindGlobal("ADInterface"), nullptr);

  Ref<LogoPlayer> logo = runtime.ActiveScene().root()->GetComponentInChildren<LogoPlayer>();
  ASSERT_TRUE(logo);
  int ends = 0;
  logo->loopPointReached.Add(logo.get(), [&](LogoPlayer&) { ++ends; });
  // Nine seconds is also beyond the 5 s that RunUntil allows, so a logo that played to its full
  // length couldn't reach the start scene in time; the cap has to end it. The end event must still
  // fire exactly once.
  logo->duration = 9;  // more than the longest a logo may take
  EXPECT_LE(RunUntil("StartScene"), LogoPlayer::kLongest + 0.1);
  EXPECT_EQ(ends, 1);
}

TEST_F(StartUpTest, TheStartSceneLogsInAndLoadsTheMenuWithoutTheServer) {
  StartGame(host.options());
  Scenes::Load("StartScene");
  EXPECT_LT(RunUntil("UIScene"), 1) << "the login answer, then 0.1 s";
  ASSERT_EQ(Scenes::ActiveName(), "UIScene");

  ASSERT_TRUE(PublicSceneObj::Instance) << "kept across the swap";
  EXPECT_EQ(PublicSceneObj::Instance->node()->Parent(), runtime.KeptRoot());
  // The expected text is the time set on the clock by the fixture, in the profile's date format.
  EXPECT_EQ(profile.dates.lastLoginDate, "2026-12-28 09:30:00") << "the daily reset ran before the menu";

  std::vector<std::string> events;
  for (const std::string& line : log) {
    // The prefix "analytics " is 10 characters long, and the event's name runs from there to the
    // next space. In a line starting "analytics GameLoadingStart " that space is at 26, so 16
    // characters are taken. Without a further space the count is huge and substr stops at the end
    // of the line.
    if (line.starts_with("analytics ")) events.push_back(line.substr(10, line.find(' ', 10) - 10));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"FirstPlayGameAndStart", "FirstPlayGameBeforeLogin",
                                              "FirstPlayGameStartLogin", "GameLoadingStart"}));
  // The device id set in Options must not appear in any log line.
  for (const std::string& line : log) EXPECT_EQ(line.find("device-7"), std::string::npos) << line;
  EXPECT_TRUE(Logged("TestLoad"));

  // The node's address is kept to compare after a second trip through both scenes: a replacement
  // object would have another address.
  Node* before = PublicSceneObj::Instance->node();
  Scenes::Load("StartScene");
  RunUntil("StartScene");
  RunUntil("UIScene");
  EXPECT_EQ(PublicSceneObj::Instance->node(), before) << "a second pass keeps the one there is";
}

/// The start scene's two panels, which its ordinary path never opens: opened as their callers would, they hold the
/// hand-off until the player answers, and each answer goes on as it says.
class StartScenePanelsTest : public StartUpTest {
 protected:
  // Failures are thrown because the method returns a reference, and the fatal ASSERT macros work
  // only in functions that return void.
  StartSceneManager& EnterStartScene() {
    StartGame(host.options());
    Scenes::Load("StartScene");
    RunUntil("StartScene");
    StartSceneManager* manager = runtime.ActiveScene().root()->GetComponentInChildren<StartSceneManager>();
    if (!manager) throw std::runtime_error("no start scene manager");
    // The login chain has run and the hand-off waits its 0.1 s: where a panel could open.
    while (!Logged("LoadUIScene") && runtime.unscaledTime < 5) runtime.Frame(1.0 / 60, false);
    // The loop above steps at 1/60 s, so the 0.1 s hand-off lasts about six frames and there is
    // time to stop inside it. If the scene had already changed, the manager's panels could no
    // longer be tested.
    if (Scenes::ActiveName() != "StartScene") throw std::runtime_error("the start scene handed over at once");
    return *manager;
  }
  // An empty Ref counts as not shown, so a panel that was never created gives false.
  static bool Shown(const Ref<Node>& panel) { return panel && panel->ActiveInHierarchy(); }
};

TEST_F(StartScenePanelsTest, TheConnectionPanelWaitsForTheChoiceOfPlayingAlone) {
  StartSceneManager& manager = EnterStartScene();
  manager.LoginMonitor();
  EXPECT_TRUE(Logged("StartSceneManager ConnectStateChange fail"));
  EXPECT_FALSE(NetworkClient::Instance().connectStateChange) << "the monitor stops listening";
  ASSERT_TRUE(Shown(manager.connectPanelGo));
  ASSERT_TRUE(manager.stateText);
  EXPECT_EQ(manager.stateText->content(),
            StartSceneManager::ConnectStateText(NetworkClient::Instance().clientNetWorkState.load()));

  // Three seconds is thirty times the normal delay, so the scene staying put means that the panel
  // blocks the hand-off and doesn't merely slow it.
  RunUntil("UIScene", 3);
  ASSERT_EQ(Scenes::ActiveName(), "StartScene") << "the panel holds the hand-off";
  EXPECT_TRUE(Shown(manager.connectPanelGo));

  // The starting state is asserted because the choice of playing alone is expected to turn NEWONE
  // into SINGAL; the next test shows that SYNC is left as it is.
  ASSERT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::NEWONE);
  manager.PlaySingalClick();
  EXPECT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::SINGAL);
  EXPECT_LT(RunUntil("UIScene"), 1);
}

TEST_F(StartScenePanelsTest, PlayingAloneKeepsAProfileThatIsAlreadyBackedUp) {
  StartSceneManager& manager = EnterStartScene();
  PlayerNetClient::Instance().SetPlayerDataState(PlayerDataState::SYNC);
  manager.LoginMonitor();
  manager.PlaySingalClick();
  EXPECT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::SYNC);
  EXPECT_LT(RunUntil("UIScene"), 1);
}

TEST_F(StartScenePanelsTest, AskingAgainHidesThePanelAndLogsInAgain) {
  StartSceneManager& manager = EnterStartScene();
  manager.LoginMonitor();
  // EnterStartScene has already waited for "LoadUIScene" to be logged. Without clearing, that old
  // line would satisfy the check below even if the login never ran again.
  log.clear();
  manager.AgainClick();
  EXPECT_FALSE(Shown(manager.connectPanelGo));
  EXPECT_FALSE(PlayerNetClient::Instance().StartGameLoginFinish) << "both callbacks are cleared";
  // No frame has run since the click, so the login chain must get this far inside AgainClick.
  EXPECT_TRUE(Logged("LoadUIScene")) << "the login chain runs again and hands over";
  EXPECT_LT(RunUntil("UIScene"), 1);
}

TEST_F(StartScenePanelsTest, AConflictAsksWhichProfileToKeep) {
  StartSceneManager& manager = EnterStartScene();
  // Passing true reports a conflict between the profiles, which opens the choice panel instead of
  // going on to the menu.
  manager.LoginFinish(true);
  ASSERT_TRUE(Shown(manager.playerDataSelectPanelGo));
  RunUntil("UIScene", 3);
  ASSERT_EQ(Scenes::ActiveName(), "StartScene");

  // Offline the server's copy never comes: the panel says so and stays for another answer.
  manager.UseNetDataClick();
  RunUntil("UIScene", 2);
  EXPECT_EQ(Scenes::ActiveName(), "StartScene");
  EXPECT_TRUE(Shown(manager.playerDataSelectPanelGo));
  ASSERT_TRUE(manager.dataNoticeText);
  EXPECT_EQ(manager.dataNoticeText->content(),
            StartSceneManager::DownloadFailureText(ProfileDownloadFailure::NoConnection));

  manager.UseLocalDataClick();
  EXPECT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::SYNC);
  EXPECT_FALSE(Shown(manager.playerDataSelectPanelGo));
  EXPECT_LT(RunUntil("UIScene"), 1);
}

/// The profile-choice panel against the stand-in server, for an account that this device has played alone: each
/// answer about the server's copy ends in the hand-over or in a line on the panel, whose two choices stay.
class ProfileChoiceTest : public StartScenePanelsTest {
 protected:
  ProfileChoiceTest() {
    testing_support::FreshProfile(content.folder / "data");
    // The local profile and the server's backup carry different nicknames, so a test can tell from
    // the name which copy is in use.
    PlayerData::Instance().playerInfo().nickName = "本地";
    // The saved state is removed so that one left in the key-value store doesn't decide how this
    // test begins.
    KeyValueToolData::Instance().RemoveKey("playerDataState");
  }
  /// The server's store holds the device's account, with this backup when there is one.
  static std::function<void(server::ServerStore&)> Account(std::optional<std::string> backup) {
    // The backup is captured by value because the returned function runs after this call has ended
    // and its parameter is gone.
    return [backup](server::ServerStore& store) { testing_support::PrepareAccount(store, Device::Id(), backup); };
  }
  static std::string Backup(const std::function<void(Json&)>& edit = {}) {
    // The backup starts as a copy of the profile in memory, so it has the full structure and
    // differs only in the nickname and the edit. The edit comes last: when it removes playerInfo,
    // no later write touches that section.
    Json backup = WriteProfileJson(PlayerDataParam::StaticType(), &PlayerData::Instance().playerData);
    backup["playerInfo"]["nickName"] = "云端";
    if (edit) edit(backup);
    return backup.dump();
  }
  /// The start scene, with the panel up as a finished login would open it; `loggedIn` waits for the login first.
  StartSceneManager& AskWhichCopy(testing_support::TestServer& server, bool loggedIn) {
    // The certificate and the gate are set before the start scene is entered, because its login is
    // what opens the connection.
    SocketClient::AddTrustedCertificate(server.Certificate());
    NetworkClient::UseGate("127.0.0.1", server.Port());
    // SINGAL marks the profile as played alone. It is set before the panel opens, and ExpectTold
    // later checks that a failed download has left it unchanged.
    PlayerNetClient::Instance().SetPlayerDataState(PlayerDataState::SINGAL);
    StartSceneManager& manager = EnterStartScene();
    manager.LoginFinish(true);
    const auto ready = [loggedIn] {
      // The socket is fetched again at each poll, and a missing one counts as not ready. When
      // loggedIn is false, a ready socket is enough, so a request can go out before the login has
      // finished.
      const std::shared_ptr<SocketClient> socket = NetworkClient::Instance().socketClient();
      return loggedIn ? PlayerNetClient::Instance().isLogin : socket && socket->IsReady();
    };
    if (!Real(ready)) throw std::runtime_error("no connection to the stand-in server");
    return manager;
  }
  /// Frames, giving the server real time, until `done`.
  bool Real(const std::function<bool()>& done, double seconds = 5) {
    // The limit uses the steady clock because the server needs real time, while Frame only
    // advances game time. The condition is tested before the limit, so success on the last frame
    // still counts.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      runtime.Frame(1.0 / 30, false);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static std::string Notice(StartSceneManager& manager) {
    // The placeholder differs from the lines the tests expect, so a panel without a text fails the
    // comparison and doesn't crash.
    return manager.dataNoticeText ? manager.dataNoticeText->content() : "no line";
  }
  /// The panel told `line` once the answer came, and still waits for a choice.
  void ExpectTold(StartSceneManager& manager, const std::string& line) {
    EXPECT_TRUE(Real([&] { return Notice(manager) == line; })) << Notice(manager);
    // Another second of frames gives a wrong hand-over the chance to happen. The checks after it
    // show that the failure changed neither the profile's state nor its contents.
    RunUntil("UIScene", 1);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene");
    EXPECT_TRUE(Shown(manager.playerDataSelectPanelGo));
    EXPECT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::SINGAL);
    EXPECT_EQ(PlayerData::Instance().playerInfo().nickName, "本地");
  }
};

TEST_F(ProfileChoiceTest, TheServersCopyHandsOver) {
  testing_support::TestServer server("127.0.0.1", 1, Account(Backup()));
  StartSceneManager& manager = AskWhichCopy(server, true);
  manager.UseNetDataClick();
  // The copy has to come from the server, so this waits with Real; RunUntil would step through its
  // game time without leaving the server time to answer.
  EXPECT_TRUE(Real([] { return Scenes::ActiveName() == "UIScene"; }));
  EXPECT_EQ(PlayerData::Instance().playerInfo().nickName, "云端");
  EXPECT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::SYNC);
}

// The server answers, but with no copy to take.
struct NoCopy {
  // This becomes the last part of the test's name, so it must be unique and made only of letters,
  // digits and underscores.
  const char* what;
  // Nothing is an account without a backup, and NoProfile is a backup whose playerInfo section is
  // removed.
  enum class Held { Nothing, Backup, NoProfile } held;
  bool loggedIn;
  // The reason whose text the panel must show.
  ProfileDownloadFailure told;
};

class NoCopyTest : public ProfileChoiceTest, public testing::WithParamInterface<NoCopy> {};

TEST_P(NoCopyTest, IsToldAndTheOtherChoiceStillHandsOver) {
  using Held = NoCopy::Held;
  // Held::Nothing matches neither line below and leaves this empty, which Account passes on as an
  // account with no backup.
  std::optional<std::string> backup;
  if (GetParam().held == Held::Backup) backup = Backup();
  if (GetParam().held == Held::NoProfile) backup = Backup([](Json& document) { document.erase("playerInfo"); });
  testing_support::TestServer server("127.0.0.1", 1, Account(backup));
  StartSceneManager& manager = AskWhichCopy(server, GetParam().loggedIn);
  manager.UseNetDataClick();
  ExpectTold(manager, StartSceneManager::DownloadFailureText(GetParam().told));
  // After the failed download the local copy can still be chosen, and it ends in the same SYNC
  // state as a successful download.
  manager.UseLocalDataClick();
  EXPECT_EQ(PlayerNetClient::Instance().playerDataState(), PlayerDataState::SYNC);
  EXPECT_TRUE(Real([] { return Scenes::ActiveName() == "UIScene"; }));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NoCopyTest,
    testing::Values(NoCopy{"RefusedBeforeTheLogin", NoCopy::Held::Backup, false, ProfileDownloadFailure::Refused},
                    NoCopy{"NoneHeld", NoCopy::Held::Nothing, true, ProfileDownloadFailure::NoneHeld},
                    NoCopy{"NoProfile", NoCopy::Held::NoProfile, true, ProfileDownloadFailure::Unreadable}),
    [](const testing::TestParamInfo<NoCopy>& info) { return std::string(info.param.what); });

// A server that takes the request and then falls silent, or goes away: the connection's end ends the wait, and
// until then the local copy cannot be chosen under a download that may still come.
TEST_F(ProfileChoiceTest, AConnectionThatEndsBeforeTheAnswerIsTold) {
  NetWorkConfigData& config = NetWorkConfigData::Instance();
  const int bound = config.replyTimeoutSeconds;
  // One second keeps the silent server's timeout well inside the 5 s that Real waits. The
  // configuration is shared, so the old bound is put back once the server is gone.
  config.replyTimeoutSeconds = 1;
  {
    testing_support::TestServer silent("127.0.0.1", 1, {}, /*silent=*/true);
    StartSceneManager& manager = AskWhichCopy(silent, false);
    manager.UseNetDataClick();
    EXPECT_EQ(Notice(manager), "正在读取云端存档，请稍候...");
    // The local choice is clicked while the request is still open, and it must have no effect: the
    // panel stays, and ExpectTold then finds the state still SINGAL.
    manager.UseLocalDataClick();
    EXPECT_TRUE(Shown(manager.playerDataSelectPanelGo)) << "the download may still come";
    ExpectTold(manager, StartSceneManager::ConnectStateText(SocketState::TIMEOUT));
  }
  config.replyTimeoutSeconds = bound;
}

TEST_F(ProfileChoiceTest, AConnectionLostBeforeTheAnswerIsTold) {
  testing_support::TestServer silent("127.0.0.1", 1, {}, /*silent=*/true);
  StartSceneManager& manager = AskWhichCopy(silent, false);
  manager.UseNetDataClick();
  silent.Stop();
  // The loss is noticed only after some frames. The expected line is then built from the state the
  // client reports, so the test doesn't depend on which state a stopped server leads to.
  ASSERT_TRUE(Real([] { return !NetworkClient::Instance().IsConnect(); }));
  ExpectTold(manager, StartSceneManager::ConnectStateText(NetworkClient::Instance().clientNetWorkState.load()));
  // A panel stuck on its "please wait" line would leave the player without a reason, so that line
  // must be gone.
  EXPECT_NE(Notice(manager), "正在读取云端存档，请稍候...");
}

TEST(StartSceneTextsTest, EachConnectionStateHasItsLine) {
  // The texts are C strings, so EXPECT_STREQ is needed to compare their characters and not their
  // addresses.
  EXPECT_STREQ(StartSceneManager::ConnectStateText(SocketState::CLOSED), "网络连接已关闭，请重新连接！");
  EXPECT_STREQ(StartSceneManager::ConnectStateText(SocketState::CONNECTING), "网络正在努力连接，请稍后...");
  EXPECT_STREQ(StartSceneManager::ConnectStateText(SocketState::CONNECTED), "网络已经连接成功！");
  EXPECT_STREQ(StartSceneManager::ConnectStateText(SocketState::DISCONNECTED), "网络连接已断开，请重新连接！");
  EXPECT_STREQ(StartSceneManager::ConnectStateText(SocketState::TIMEOUT), "网络连接超时，请重新连接！");
  EXPECT_STREQ(StartSceneManager::ConnectStateText(SocketState::ERROR), "网络连接出错，请保持网络畅通！");
  // A state cast from 9 has no line of its own and gets the general one, so an unexpected value
  // still yields a text to show.
  EXPECT_STREQ(StartSceneManager::ConnectStateText(static_cast<SocketState>(9)), "通信中断，联络不到Zenth星球！");
}

}  // namespace
}  // namespace zenth
