/*
 * Drives the main-thread queue and the network client by hand: states are reported through
 * OnNetWorkStateChange instead of by a socket, and Runtime::Frame then runs what was queued. The
 * fixture collects the client's reports as text, so a test can compare their order and outcome
 * after a few frames. The client, its config and the key store are reached through Instance(), so
 * tests set the state they need, and the last two undo what they stored. A Runtime has to exist
 * before the client is initialised.
 */
#include "game/online/network_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/runtime.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/online/loom.h"
#include "game/online/net_work_config_data.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

TEST(Loom, RunsActionsFromAnyThreadInOrderAndGoesOnPastAFailure) {
  Runtime runtime;
  ASSERT_TRUE(Loom::Current());
  std::vector<std::string> ran;
  // The thread is joined before the first frame, so the posting order is fixed and the vector
  // needs no lock.
  std::thread([&] {
    Loom::QueueOnMainThread([&] { ran.push_back("first"); });
    // The failing action stands between two good ones: "second" arrives in the same frame, so an
    // exception ends its own action and not the rest of the queue.
    Loom::QueueOnMainThread([] { throw std::runtime_error("an action fails"); });
    Loom::QueueOnMainThread([&] {
      ran.push_back("second");
      // Posted from an action: the next frame.
      Loom::QueueOnMainThread([&] { ran.push_back("later"); });
    });
  }).join();
  EXPECT_TRUE(ran.empty());
  runtime.Frame(1.0 / 30, false);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  runtime.Frame(1.0 / 30, false);
  EXPECT_EQ(ran.back(), "later");
}

// Members are built in the order of their declaration and before the constructor's body, so Init
// already finds the content and the runtime. Keep that order when adding members.
class NetworkClientTest : public testing::Test {
 protected:
  NetworkClientTest() {
    client().Init();
    client().connectStateChange = [this](bool ok, SocketState state) {
      seen.push_back(fmt::format("{} {}", ok ? "ok" : "failed", EnumName(state)));
    };
  }
  NetworkClient& client() { return NetworkClient::Instance(); }
  // The count is cut to whole frames: 0.1 s gives 3 frames of 1/30 s.
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) runtime.Frame(1.0 / 30, false);
  }

  testing_support::ShippedContent content;
  Runtime runtime;
  std::vector<std::string> seen;
};

TEST_F(NetworkClientTest, IsConnectedOnlyBetweenAConnectedReportAndTheNext) {
  EXPECT_FALSE(client().IsConnect());
  for (auto [state, connected] : {std::pair{SocketState::CONNECTING, false}, std::pair{SocketState::CONNECTED, true},
                                  std::pair{SocketState::TIMEOUT, false}, std::pair{SocketState::CONNECTED, true},
                                  std::pair{SocketState::CLOSED, false}}) {
    // The states go to one client in turn, and no frame runs in between, so IsConnect has to
    // change within the call itself. The second CONNECTED shows that a timeout can be recovered
    // from.
    client().OnNetWorkStateChange(state);
    EXPECT_EQ(client().IsConnect(), connected) << EnumName(state);
  }
}

TEST_F(NetworkClientTest, FailuresBeforeTheFirstLoginAreReportedButNeverRetried) {
  // isTryConnect is left alone here; the next test sets it and gets retries from the same kind of
  // failure.
  client().clientState = ClientState::ConnectorConnectting;
  client().OnNetWorkStateChange(SocketState::ERROR);
  client().OnNetWorkStateChange(SocketState::CONNECTING);
  Frames(0.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"failed ERROR", "ok CONNECTING"}));
  EXPECT_EQ(client().tryReconnectTimes, 0);
  EXPECT_FALSE(client().IsInvoking("ConnectServerAndLogin"));
}

TEST_F(NetworkClientTest, FailuresWhileARetryIsPendingRaiseTheCountAndScheduleOne) {
  client().isTryConnect = true;
  client().clientState = ClientState::ConnectorConnectting;
  client().OnNetWorkStateChange(SocketState::CLOSED);
  client().OnNetWorkStateChange(SocketState::TIMEOUT);
  Frames(0.1f);
  // Both failures count, also the one that comes while a retry is waiting. The 0.1 s of frames is
  // too short for that retry to start, so it still shows as pending.
  EXPECT_EQ(client().tryReconnectTimes, 2);
  EXPECT_TRUE(client().IsInvoking("ConnectServerAndLogin"));
  EXPECT_EQ(seen, (std::vector<std::string>{"failed CLOSED", "failed TIMEOUT"}));
}

TEST_F(NetworkClientTest, AfterQuittingAClosedConnectionIsNoFailure) {
  client().isTryConnect = true;
  // In this state CLOSED and DISCONNECTED are the expected end and are reported as ok. ERROR stays
  // a failure, so three reports raise the count by one.
  client().clientState = ClientState::Close;
  client().OnNetWorkStateChange(SocketState::CLOSED);
  client().OnNetWorkStateChange(SocketState::DISCONNECTED);
  client().OnNetWorkStateChange(SocketState::ERROR);
  Frames(0.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"ok CLOSED", "ok DISCONNECTED", "failed ERROR"}));
  EXPECT_EQ(client().tryReconnectTimes, 1);
}

TEST(NetworkClientConfig, TheLocalTestEndpointAndTheRobotIdTakeOver) {
  testing_support::ShippedContent content;
  content.Write("Config/NetWorkConfigData.xml", R"(<NetWorkConfigData isLocalTest="true" gateHost="gate.example"
      gatePort="4000" localGateHost="127.0.0.9" localGatePort="3201" robotUid="robot-7"/>)");
  // The file is read again here, before Init, which takes the endpoint and the id from it.
  NetWorkConfigData::RefreshData();
  NetworkClient::UseGate("", 0);
  {
    Runtime runtime;
    NetworkClient& client = NetworkClient::Instance();
    client.Init();
    EXPECT_EQ(client.gateHost, "127.0.0.9");
    EXPECT_EQ(client.gatePort, 3201);
    EXPECT_EQ(client.uid(), "robot-7");
  }
  // An element without attributes brings the defaults back, so later tests do not inherit the
  // local endpoint or the robot's id.
  content.Write("Config/NetWorkConfigData.xml", "<NetWorkConfigData/>");
  NetWorkConfigData::RefreshData();
  EXPECT_EQ(NetWorkConfigData::Instance().gateHost, "127.0.0.1");
  EXPECT_EQ(NetWorkConfigData::Instance().gatePort, 4000);
}

TEST(NetworkClientUid, AMadeIdIsKeptButNeverLoggedForItIsThePasswordToo) {
  testing_support::ShippedContent content;
  NetWorkConfigData::RefreshData();
  KeyValueToolData::Instance().RemoveKey("uid");
  std::vector<std::string> log;
  // The listener is set before Init, so the line about the new id is caught as well.
  Log::SetListener([&](Log::Level, std::string_view line) { log.emplace_back(line); });
  std::string uid;
  {
    Runtime runtime;
    NetworkClient& client = NetworkClient::Instance();
    client.Init();
    uid = client.uid();
    EXPECT_EQ(client.uid(), uid);
  }
  // The listener refers to the local vector and has to be gone before the test ends.
  Log::SetListener({});
  // Searching a line for an empty string finds it at position 0, so an empty id would make the log
  // check below fail for the wrong reason.
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(KeyValueToolData::Instance().GetString("uid"), uid);
  EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& line) { return line == "generate new uid"; }));
  for (const std::string& line : log) EXPECT_EQ(line.find(uid), std::string::npos) << line;
  KeyValueToolData::Instance().RemoveKey("uid");
}

}  // namespace
}  // namespace zenth
