/*
 * Runs the online screens inside the shipped menu: leaderboard worship and cache, reward mail, the
 * arena lobby, web activity pages and the delayed rank push. A test usually enters the menu, shows
 * a panel through the manager, lets frames pass with Settle or Frame, and then reads the panel or
 * the singleton behind it. Web pages are driven in two ways: by handing messages straight to the
 * panel, and by loading from a small loopback server whose answer the test can hold back. The
 * clock, the caches, the network settings and the browser hook are shared by the whole process, so
 * a test that changes them has to put them back.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "game/core/save/file_tool.h"
#include "game/data/profile_json.h"
#include "game/online/message_net_client.h"
#include "game/online/net_work_config_data.h"
#include "game/online/pvp_json_data.h"
#include "game/online/rank_net_client.h"
#include "game/screens/online/mail_panels.h"
#include "game/screens/online/pvp_panel.h"
#include "game/screens/online/rank_panel.h"
#include "game/screens/online/web_activity_panel.h"
#include "game/screens/shop/awards/award_panels.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The menu as it ships, with the online screens among its panels, and no server.
class OnlinePanelsTest : public testing_support::MenuFixture {
 protected:
  // The shipped panel table is written into the test's content first and read second; RefreshData
  // before Write would not see it. Noon keeps the once-a-day checks hours away from midnight.
  OnlinePanelsTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
    Clock::Set(*DateTime::Parse("2026-03-14 12:00:00"));
  }
  // The arena records and the clock outlive the fixture, so both are put back for whichever test
  // runs next.
  ~OnlinePanelsTest() override {
    PvpRecords::Instance().Reset();
    Clock::UseSystemClock();
  }
  PlayerData& player() { return PlayerData::Instance(); }
  // Instance is tested first because the award panel may not exist; an existing panel under a
  // hidden parent also counts as not shown.
  bool RewardsShown() const {
    return SummonAwardPanel::Instance && SummonAwardPanel::Instance->node()->ActiveInHierarchy();
  }
  // One arena opponent as the server would send it. The mecha id 4 is what the lobby test later
  // looks for in the fight data.
  static constexpr const char* kEntry =
      R"({"nickName":"甲","fight":30000,"selCharacter":{"id":1},"selMecha":{"id":4},"totalProperty":{"Hp":10}})";
};

TEST_F(OnlinePanelsTest, AWorshipPaysOnceADayHoweverOftenTheServerAnswers) {
  EnterMenu();
  manager()->ShowPanel(PanelType::RankPanel, PanelPopUpState::UnPopUp);
  Settle();
  ASSERT_TRUE(RankPanel::Instance);
  // One stamp for each of five leaderboards; 0 means not worshipped yet, so the panel must allow
  // it.
  RankJsonData::Instance().rankJsonData.worshipTimeStamp.assign(5, 0);
  EXPECT_TRUE(RankPanel::CanWorship());
  const int coins = player().Coin();
  const auto server = static_cast<std::int64_t>(Clock::UnixSeconds());
  // The server's time in Unix seconds goes in directly, as if its answer had just arrived.
  RankPanel::Instance->Worship(server);
  const int once = player().Coin();
  EXPECT_GT(once, coins);
  // A double tap's second answer.
  RankPanel::Instance->Worship(server + 1);
  // The second answer is one second later and so on the same day: it must neither pay again nor
  // take anything back.
  EXPECT_EQ(player().Coin(), once);
  // The other leaderboards are still open today.
  EXPECT_TRUE(RankPanel::CanWorship());
}

TEST_F(OnlinePanelsTest, AnUnreadableLeaderboardCacheIsLoggedAndStartsAgainEmpty) {
  // The text stops inside an open array, so it cannot be parsed. It has to be on disk before the
  // cache object is created, because construction is what reads it.
  FileTool::createORwriteFile(RankJsonData::kFileName, R"({"rankData":[null,{"userDatas":[)");
  RankJsonData cache;
  EXPECT_TRUE(
      std::ranges::any_of(log, [](const std::string& line) { return line.find("does not read") != line.npos; }));
  // Starting empty still means five leaderboards with five zero stamps, so code that indexes them
  // by leaderboard stays in range.
  EXPECT_EQ(cache.rankJsonData.rankData.size(), 5u);
  EXPECT_EQ(cache.rankJsonData.worshipTimeStamp, std::vector<int>(5, 0));
  // The broken file is replaced, so that the next start reads a document.
  const std::optional<std::string> saved = FileTool::ReadAllFile(RankJsonData::kFileName);
  // The replacement was written during construction too, as nothing here asks the cache to save.
  ASSERT_TRUE(saved);
  EXPECT_NO_THROW(ProfileFromText<RankJsonDataParam>(*saved));
}

TEST_F(OnlinePanelsTest, AMailsRewardFollowsOnlyTheConfirmedDeletion) {
  EnterMenu();
  MessageNetClient& mail = MessageNetClient::Instance();
  mail.tempMessage = nullptr;
  // No list after a failed fetch: the deletion is still asked for, and nothing breaks.
  mail.DeleteMessage("7", {});
  EXPECT_FALSE(mail.tempMessage);

  ASSERT_TRUE(MailDetailPanel::Instance);
  auto message = std::make_shared<MessageItemDataParam>();
  message->id = "7";
  message->mesType = "info_reward";
  // Two prizes, the first of them 500 of prop 1001, which is coins. A payout made too early would
  // therefore show in the coin count taken below.
  message->configure = "1001*500|1002*20";
  const int coins = player().Coin();
  MailDetailPanel::Instance->SetData(message);
  manager()->ShowPanel(PanelType::MailDetailPanel, PanelPopUpState::PopUp);
  Settle();
  // The click only starts the deletion. The frames after it give a wrongly early reward time to
  // appear before the coins and the award panel are checked.
  MailDetailPanel::Instance->RewardInfoOnClick();
  Settle();
  EXPECT_EQ(player().Coin(), coins) << "no server confirmed the deletion";
  EXPECT_FALSE(RewardsShown());
}

TEST_F(OnlinePanelsTest, TheLobbyHidesTheRowsPastTheServersList) {
  PvpRecords::Instance().pvpData = std::make_shared<PvpDataParam>();
  EnterMenu();
  PvpJsonData& cache = PvpJsonData::Instance();
  // The doubled braces become single ones in fmt, while kEntry goes in as an argument and keeps
  // its own. The result is an opList with exactly one opponent.
  cache.fileData.matchData =
      Nullable<OpponentMatchParam>(ProfileFromText<OpponentMatchParam>(fmt::format(R"({{"opList":[{}]}})", kEntry)));
  // Stamped with the current time, so the list has no age when the lobby opens and looks at it.
  cache.fileData.refreshTimeStamp = static_cast<int>(Clock::UnixSeconds());
  manager()->ShowPanel(PanelType::PvpPanel, PanelPopUpState::UnPopUp);
  Settle();
  ASSERT_TRUE(PvpPanel::Instance);
  const auto& rows = PvpPanel::Instance->opItemList;
  // The lobby has three fixed rows and the list one entry: row 0 is shown and selected at once,
  // rows 1 and 2 are switched off.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->node()->activeSelf());
  EXPECT_TRUE(rows[0]->isSelect);
  EXPECT_FALSE(rows[1]->node()->activeSelf());
  EXPECT_FALSE(rows[2]->node()->activeSelf());
  // Selecting the row also fills in the fight's opponent, without a click; id 4 comes from kEntry.
  ASSERT_TRUE(PvpPanel::Instance->pvpFightData.opData);
  EXPECT_EQ(PvpPanel::Instance->pvpFightData.opData->selMecha->id, 4);
  // The weekly standing has not come: it reads as a new record.
  EXPECT_EQ(PvpRecords::Instance().pvpWeeklyData().scoreLevel, 1);
  // The cache is a singleton, so the invented opponent would otherwise still be there for a later
  // test.
  cache.ClearMatchData();
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Opens the page twice and closes it by each of its two ways: first the panel's button, then a
// "close" message from the page. Both must take exactly one panel off the stack.
TEST_F(OnlinePanelsTest, APagesCloseClosesExactlyItsOwnPanel) {
  std::vector<std::string> opened;
  // The hook stands in for the desktop browser, so no real window opens; returning true reports
  // success.
  DesktopWebView::openInBrowser = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  EnterMenu();
  // Measured after the menu is up, so the home screen is included and a close that takes one panel
  // too many shows as a smaller depth.
  const size_t depth = manager()->Stack().size();
  for (int time = 0; time < 2; ++time) {
    manager()->ShowPanel(PanelType::WebActivityPanel, PanelPopUpState::PopUp);
    Settle();
    auto* panel = manager()->GetPanel(PanelType::WebActivityPanel);
    ASSERT_TRUE(panel);
    auto* web = static_cast<WebActivityPanel*>(panel);
    EXPECT_TRUE(web->curUrl.ends_with("/#/?userId=" + PlayerData::Instance().userId)) << web->curUrl;
    if (time == 0) {
      web->CloseOnClick();
      Settle();
      EXPECT_EQ(manager()->Stack().size(), depth);
      continue;
    }
    // The message handler takes the view by reference, so the view must exist before it is
    // dereferenced.
    ASSERT_TRUE(web->curWebView);
    web->OnReceivedMessage(*web->curWebView, {"close", {}});
    Settle();
    EXPECT_EQ(manager()->Stack().size(), depth) << "one panel closed, the home screen stays";
  }
  // The hook refers to the local list above and must not stay installed once that list is gone.
  DesktopWebView::openInBrowser = nullptr;
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST_F(OnlinePanelsTest, APagesMessagesCloseThePanelAndGrantNothing) {
  DesktopWebView::openInBrowser = [](const std::string&) { return true; };
  EnterMenu();
  const size_t depth = manager()->Stack().size();
  // A null `logged` skips the log check. An empty string does not: it demands a log line that is
  // itself empty, which is what a reward message without a configuration produces.
  struct Case {
    WebViewMessage message;
    bool closes;
    const char* logged;
  };
  const Case cases[] = {
      {{"reward", {{"rewardConfig", "gold:500"}}}, true, "gold:500"},
      {{"reward", {}}, true, ""},
      {{"share", {{"rewardConfig", "gold:500"}}}, false, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message.path);
    const int coins = player().Coin();
    manager()->ShowPanel(PanelType::WebActivityPanel, PanelPopUpState::PopUp);
    Settle();
    auto* web = static_cast<WebActivityPanel*>(manager()->GetPanel(PanelType::WebActivityPanel));
    ASSERT_TRUE(web->curWebView);
    // Lines from opening the panel are dropped, so a match below can only come from the message.
    log.clear();
    web->OnReceivedMessage(*web->curWebView, test.message);
    Settle();
    // "reward" brings the stack back to its starting depth; "share" leaves the panel on top, one
    // deeper.
    EXPECT_EQ(manager()->Stack().size(), test.closes ? depth : depth + 1);
    // The panel is still read here after it has closed, so closing must hide it or take it off the
    // stack without destroying it at once.
    EXPECT_EQ(static_cast<bool>(web->curWebView), !test.closes) << "the view is removed with the page";
    if (test.logged) {
      EXPECT_NE(std::find(log.begin(), log.end(), test.logged), log.end());
    }
    EXPECT_EQ(player().Coin(), coins);
    // The panel that "share" left open is closed by hand, so that the next case would start from
    // the same depth.
    if (!test.closes) web->CloseOnClick();
    Settle();
  }
  DesktopWebView::openInBrowser = nullptr;
}

/// One page on loopback, answered once it is released; port 0 gives a port where nothing listens.
class OnePage {
 public:
  // Binding to port 0 lets the system choose a free port, and getsockname reads the choice back;
  // the port is known before the thread starts. The address is stored in network byte order, hence
  // htonl and ntohs.
  explicit OnePage(bool listen) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // The socket is closed but its port number is kept, so a connection to it finds no listener
    // and is refused.
    if (!listen) {
      close(listener);
      listener = -1;
      return;
    }
    ::listen(listener, 1);
    // Serves a single client on its own thread, because accept and read block while the test has
    // to go on running frames.
    server = std::thread([this] {
      const int client = accept(listener, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buffer[512];
      // A request can arrive in several pieces, so reading goes on until the blank line that ends
      // the headers, or until the client hangs up.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = read(client, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
      }
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Content-Length is 2 for the two bytes of "ok"; the two must change together.
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      if (write(client, answer.data(), answer.size()) < 0) request.clear();
      close(client);
    });
  }
  // The order matters. Release frees a thread waiting to answer, shutdown wakes one still blocked
  // in accept, and the listener is closed only after the join, so the thread does not use a closed
  // descriptor.
  ~OnePage() {
    Release();
    if (server.joinable()) {
      shutdown(listener, SHUT_RDWR);
      server.join();
    }
    if (listener >= 0) close(listener);
  }
  void Release() { released = true; }
  // Returns once the answer has been written and the connection closed. A client must have
  // connected, or the join waits in accept.
  void Finish() {
    Release();
    if (server.joinable()) server.join();
  }

  int port = 0;

 private:
  int listener = -1;
  // Set by the test's thread and polled by the server's, hence atomic.
  std::atomic<bool> released = false;
  std::thread server;
};

TEST_F(OnlinePanelsTest, APageOpensInTheBrowserOnlyIfItLoadsWhileItsPanelIsOpen) {
  std::vector<std::string> opened;
  DesktopWebView::openInBrowser = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  NetWorkConfigData& config = NetWorkConfigData::Instance();
  // Copies the settings before they are changed and puts them back when the test ends, also when
  // an ASSERT returns early. It is declared after `opened`, so it is destroyed first and the hook
  // goes while the list still exists.
  struct Restore {
    NetWorkConfigData& config;
    NetWorkConfigData shipped = config;
    ~Restore() {
      config = shipped;
      DesktopWebView::openInBrowser = nullptr;
    }
  } restore{config};
  config.activityHost = "127.0.0.1";
  EnterMenu();
  auto web = [&] { return static_cast<WebActivityPanel*>(manager()->GetPanel(PanelType::WebActivityPanel)); };
  // Runs until `done` holds, for at most 400 frames. The 5 ms sleeps add up to about two seconds
  // of real time, which the page's thread needs because it does not follow the game's frames.
  auto frames = [&](auto done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  auto failed = [&] {
    for (const std::string& line : log) {
      if (line.find("Something wrong in webview loading: ") != std::string::npos) return true;
    }
    return false;
  };
  {
    OnePage page(true);
    // Released before the panel is shown, so the page answers as soon as it is asked.
    page.Release();
    config.activityPort = page.port;
    manager()->ShowPanel(PanelType::WebActivityPanel, PanelPopUpState::PopUp);
    frames([&] { return !opened.empty(); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], web()->curUrl);
    EXPECT_TRUE(web()->openedText->activeSelf());
    web()->CloseOnClick();
    Settle();
  }
  {
    // The close button comes before the page's answer.
    OnePage page(true);
    config.activityPort = page.port;
    manager()->ShowPanel(PanelType::WebActivityPanel, PanelPopUpState::PopUp);
    Settle();
    web()->CloseOnClick();
    Settle();
    page.Finish();
    // The condition is never true, so all 400 frames run. The answer has been sent by then, and a
    // late opening has time to happen.
    frames([] { return false; });
    EXPECT_EQ(opened.size(), 1u) << "a closed panel's page opened";
  }
  {
    OnePage nothing(false);
    config.activityPort = nothing.port;
    manager()->ShowPanel(PanelType::WebActivityPanel, PanelPopUpState::PopUp);
    // Nothing listens on this port, so the wait ends with the logged loading error.
    frames(failed);
    EXPECT_TRUE(failed());
    EXPECT_TRUE(web()->failText->activeSelf());
    EXPECT_TRUE(web()->node()->activeSelf()) << "the panel stays open until its close button";
    EXPECT_EQ(opened.size(), 1u);
  }
}

// Changes come one second apart, at 0, 1, 2, 3 and 4 seconds, and each must start the ten-second
// wait again.
TEST_F(OnlinePanelsTest, ABurstOfJewelChangesPushesOnceTenSecondsAfterTheLast) {
  EnterMenu();
  RankNetClient& client = RankNetClient::Instance();
  client.Init();
  int pushed = 0;
  for (int change = 0; change < 5; ++change) {
    player().SetJewel(player().Jewel() + 1);
    // The last caller's callback is the one the push answers.
    client.updateRankValueCallback = Action([&pushed] { ++pushed; });
    // Thirty frames make one second of game time.
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_TRUE(client.IsInvoking("UpdateRankValue"));
  }
  // Ten seconds after the fifth change, less the second that has passed since it.
  for (int frame = 0; frame < 8 * 30; ++frame) Frame();
  // This is 9 seconds after the last change but 13 after the first. A wait counted from the first
  // change would already have ended.
  EXPECT_TRUE(client.IsInvoking("UpdateRankValue")) << "not yet";
  for (int frame = 0; frame < 2 * 30; ++frame) Frame();
  EXPECT_FALSE(client.IsInvoking("UpdateRankValue")) << "pushed, once";
  // The callback belongs to the server's answer, not to the sending, so it stays silent here.
  EXPECT_EQ(pushed, 0) << "no server answered";
}

}  // namespace
}  // namespace zenth
