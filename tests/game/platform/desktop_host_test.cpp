/*
 * Checks how the desktop answers what the game asks of its platform, such as logins, payments,
 * adverts and quitting. Calls go out by method name through HostCalls, and an answer comes back on
 * a later frame to a node and method given by name. The fixture attaches a headless host to a
 * runtime, installs the desktop's answers and steps frames by hand, so that a test can look before
 * and after delivery. The tests at the end do without the host: they cover the text of analytics
 * events and the saved advert record with its limits, daily reset and visit counts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/host/host_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/save/file_tool.h"
#include "game/platform/ad_interface.h"
#include "game/platform/android_manager.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/desktop_host.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

/// Takes the answers a platform sends to a node.
class Receiver final : public Component {
 public:
  // Each entry starts with "login" or "pay", which shows the method that was reached as well as
  // the text.
  std::vector<std::string> got;
  void AndroidLoginCallback(std::string text) { got.push_back("login " + text); }
  void CallBack(std::string text) { got.push_back("pay " + text); }
  // The answers name their method as a string, so both methods have to be listed here to be found.
  REFLECT(Receiver, Component, METHODS(AndroidLoginCallback, CallBack));
};

class DesktopHostTest : public testing::Test {
 protected:
  // The build settings are shared by all tests and one of them changes a flag, so they are loaded
  // afresh. Install comes last and takes over the pay answer from the host's options.
  DesktopHostTest() {
    BuildSetting::Reload();
    host.Attach(runtime);
    DesktopHost::Install(host.options().payAnswer);
  }
  ~DesktopHostTest() override {
    // Defined methods and waiting answers are static and would otherwise reach into the next test.
    HostCalls::Clear();
    std::filesystem::remove_all(folder);
  }

  static HostOptions Options(const Path& folder) {
    HostOptions options;
    options.dataDir = folder;
    options.deviceId = "device-7";
    options.payAnswer = "Cancel";
    options.headless = true;
    return options;
  }

  Receiver& ReceiverNamed(std::string name) { return *Node::Create(std::move(name))->AddComponent<Receiver>(); }
  void Frame() { runtime.Frame(1.0 / 30, false); }

  testing_support::ShippedContent content;
  // Order matters: the folder is derived from the content, and the host at the end is built from
  // the folder.
  Path folder = content.folder / "data";
  Runtime runtime;
  Host host{Options(folder)};
};

// Login's handler is for failure. A login that works is answered through the node named
// kLoginObject, one frame later.
TEST_F(DesktopHostTest, ALoginIsAnsweredWithTheDeviceIdOnTheNextFrame) {
  Receiver& start = ReceiverNamed(DesktopHost::kLoginObject);
  AndroidManager::Instance().Login("device-7", [](const std::string&) { FAIL() << "the call did not fail"; });
  EXPECT_TRUE(start.got.empty()) << "never inside the call";
  Frame();
  EXPECT_EQ(start.got, (std::vector<std::string>{"login device-7"}));
}

TEST_F(DesktopHostTest, APaymentIsAnsweredWithThePayText) {
  Receiver& pay = ReceiverNamed("PayManage");
  // The call carries the node and the method that are to receive the answer; the text "Cancel"
  // comes from the fixture's options.
  HostCalls::Call("Pay", {"3", "PayManage", "CallBack"});
  Frame();
  EXPECT_EQ(pay.got, (std::vector<std::string>{"pay Cancel"}));
}

TEST_F(DesktopHostTest, ARewardedAdvertIsWatchedAndOnlyTheLatestRequestHearsIt) {
  ADInterface& adverts = ADInterface::Instance();
  adverts.Init();
  std::vector<std::string> heard;
  // The "!" marks an answer of false, so a dropped handler that was wrongly told of a failure
  // would show up as "a!".
  adverts.SendADVideoEvent(ADType::RewardVideoAD, ADSpot::Reborn, [&](bool ok) { heard.push_back(ok ? "a" : "a!"); });
  adverts.SendADVideoEvent(ADType::RewardVideoAD, ADSpot::PVP, [&](bool ok) { heard.push_back(ok ? "b" : "b!"); });
  adverts.SendADEvent(ADType::CPAD, ADSpot::HomePanelInterstitial);
  EXPECT_TRUE(heard.empty());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"b"})) << "the first handler is dropped; an interstitial gets no answer";
  EXPECT_FALSE(adverts.IsWaiting());

  adverts.FailAdvertisement();
  EXPECT_EQ(heard.size(), 1u) << "an answer without a request only logs";
}

TEST_F(DesktopHostTest, TheOtherPhonesAdvertPausesTheSoundAndOnlyASuccessRewards) {
  IOSManager& ios = IOSManager::Instance();
  int rewarded = 0;
  // A call with false would add 100, so the total tells a wrong call from a missing one. "Fail"
  // brings the sound back without calling the handler, which stays in place for the "Success"
  // after it; the second "Success" finds none.
  ios.ShowAds(ADType::RewardVideoAD, [&](bool ok) { rewarded += ok ? 1 : 100; });
  EXPECT_TRUE(Audio::IsPaused(AudioCategory::Music));
  EXPECT_TRUE(Audio::IsPaused(AudioCategory::Sound));
  ios.AdsCallBack("Fail");
  EXPECT_FALSE(Audio::IsPaused(AudioCategory::Sound));
  EXPECT_EQ(rewarded, 0);
  ios.AdsCallBack("Success");
  ios.AdsCallBack("Success");
  EXPECT_EQ(rewarded, 1) << "the handler is called once";
}

TEST_F(DesktopHostTest, AdvertsCountAsWatchedAtOnceWhenTheBuildSaysSo) {
  // With this flag the handler runs inside the call itself, without a frame. The Reload at the end
  // takes the change back.
  BuildSetting::Instance().adDefaultEnable = true;
  bool watched = false;
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::Video_Gift, [&](bool ok) { watched = ok; });
  EXPECT_TRUE(watched);
  EXPECT_EQ(HostCalls::PendingCount(), 0u) << "nothing went to the platform";
  BuildSetting::Reload();
}

TEST_F(DesktopHostTest, ExitingQuitsAndACallWithoutAMethodFails) {
  EXPECT_FALSE(host.quitRequested());
  HostCalls::Call("OnExitGame");
  EXPECT_TRUE(host.quitRequested());

  // With the desktop's methods removed there is nothing to take the call, so Login calls its
  // failure handler before it returns.
  HostCalls::Clear();
  std::string answer = "unset";
  AndroidManager::Instance().Login("device-7", [&](const std::string& uid) { answer = uid; });
  EXPECT_EQ(answer, "") << "a failed login answers at once with the empty id";

  // A platform whose method throws fails the same way, and the start-up goes on.
  HostCalls::Define("Login", [](const HostCalls::Arguments&) { throw std::runtime_error("no account service"); });
  HostCalls::Define("HideSplash", [](const HostCalls::Arguments&) { throw std::runtime_error("no splash"); });
  // Set back, so that the empty answer below must come from this second call.
  answer = "unset";
  AndroidManager::Instance().Login("device-7", [&](const std::string& uid) { answer = uid; });
  EXPECT_EQ(answer, "");
  EXPECT_NO_THROW(AndroidManager::Instance().ShowGame());
}

TEST_F(DesktopHostTest, AnAnswerWaitsAWhileForItsNode) {
  // Neither node exists yet. An answer is kept for some frames instead of being dropped, so
  // PayManage, made one frame later, still gets its own.
  HostCalls::Call("Pay", {"3", "PayManage", "CallBack"});
  HostCalls::Send("Nobody", "CallBack", "Success");
  Frame();
  Receiver& pay = ReceiverNamed("PayManage");
  Frame();
  EXPECT_EQ(pay.got, (std::vector<std::string>{"pay Cancel"})) << "the bridge's node came a frame late";
  // 300 frames of 1/30 s are 10 s of game time, the longest an answer may wait here.
  for (int i = 0; i < 300 && HostCalls::PendingCount() > 0; ++i) Frame();
  EXPECT_EQ(HostCalls::PendingCount(), 0u) << "one that never comes is given up";
}

TEST(CollectInfoEventTest, EventsArePairsJoinedByBars) {
  using Params = CollectInfoEvent::Params;
  // The list alternates names and values: a "-" joins a pair and a "|" stands between pairs, none
  // at the end.
  EXPECT_EQ(CollectInfoEvent::ParamText({"购买价格", "6", "扣费点名称", "x"}), "购买价格-6|扣费点名称-x");
  EXPECT_EQ(CollectInfoEvent::ParamText({"State", "弹出"}), "State-弹出") << "one pair, no bar";
  EXPECT_EQ(CollectInfoEvent::ParamText({"a", "1", "b", "2", "c", "3"}), "a-1|b-2|c-3");
  EXPECT_EQ(CollectInfoEvent::ParamText(Params{}), "");

  testing_support::ShippedContent content;
  Runtime runtime;
  std::vector<std::string> lines;
  Log::SetListener([&](Log::Level, std::string_view line) {
    // Other parts of the game log as well; only the event lines are kept.
    if (line.starts_with("analytics")) lines.emplace_back(line);
  });
  CollectInfoEvent::SendEvent(CollectEventType::Pay_Success, {"购买价格", "6", "扣费点名称", "x"});
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_FirstPay, GiftEventType::Show);
  CollectInfoEvent::SendEvent(CollectEventType::Ui_Sign);
  Log::SetListener(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"analytics Pay_Success 购买价格-6|扣费点名称-x",
                                             "analytics Gift_FirstPay State-弹出次数", "analytics Ui_Sign Level-0"}));
  EXPECT_EQ(EnumName(CollectEventType::UI_shop), "UI_shop");
  // The numbers are fixed here, so a value added in the middle of either list shows up as a
  // failure.
  EXPECT_EQ(ToInt(CollectEventType::AD_SelectPlayerIconPanelVideo), 132);
  EXPECT_EQ(ToInt(ADSpot::Video_Gift), 52);
}

TEST(AdvertDataTest, LoadingFallsBackToTheDefaultsAndKeepsTheLimit) {
  // The second argument is the day's limit, and a stored count is held to it: 9 becomes 5, while 3
  // stays.
  EXPECT_EQ(AdvertData::Load(std::nullopt, 5).dailyNormalSummonPropTimes, 5);
  EXPECT_EQ(AdvertData::Load(R"({"dailyNormalSummonPropTimes": 9})", 5).dailyNormalSummonPropTimes, 5);
  EXPECT_EQ(AdvertData::Load(R"({"dailyNormalSummonPropTimes": 3})", 5).dailyNormalSummonPropTimes, 3);
  const AdvertDataParam partial = AdvertData::Load(R"({"freePropIndex": 3})", 5);
  EXPECT_EQ(partial.freePropIndex, 3);
  EXPECT_EQ(partial.dailyNormalSummonPropTimes, 5) << "a count the file leaves out is the day's limit";
  // Cut off, a list instead of a record, empty, and a field of the wrong type: each gives the full
  // defaults, not a partly filled record.
  for (const char* broken : {"{", "[1, 2]", "", R"({"freePropIndex": "many"})"}) {
    const AdvertDataParam data = AdvertData::Load(std::string(broken), 5);
    EXPECT_EQ(AdvertData::Text(data), AdvertData::Text(AdvertData::Defaults(5))) << broken;
  }

  // Every field is first set away from its reset value, so the checks tell what the daily reset
  // touches from what it leaves alone.
  AdvertDataParam data = AdvertData::Defaults(5);
  data.freePropIndex = 4;
  data.SummonRewardTimes = 0;
  data.enterHomePanelCount = 7;
  data.GuideMissionGetAdRewardList = {1};
  data.DayMissionGetAdRewardList = {2};
  data.AchievementGetAdRewardList = {3};
  data.dailyNormalSummonPropTimes = 0;
  AdvertData::ResetAdTimes(data, 5);
  EXPECT_EQ(data.dailyNormalSummonPropTimes, 5);
  EXPECT_EQ(data.SummonRewardTimes, 10);
  EXPECT_EQ(data.enterHomePanelCount, 0);
  EXPECT_TRUE(data.DayMissionGetAdRewardList.empty());
  EXPECT_EQ(data.GuideMissionGetAdRewardList, std::vector<int>{1});
  EXPECT_EQ(data.AchievementGetAdRewardList, std::vector<int>{3});
  EXPECT_EQ(data.freePropIndex, 4) << "the reward cursors stay";
}

TEST(AdvertDataTest, TheDocumentIsMadeOnFirstUseAndRewrittenOnEveryLoad) {
  const Path folder = std::filesystem::temp_directory_path() / ("zenth-advert-" + std::to_string(::getpid()));
  const Path before = Device::DataFolder();
  std::filesystem::remove_all(folder);
  // The save folder is moved before Instance() is first used here. Reload then reads from it even
  // if an earlier test had already made the object.
  FileTool::SetRootPath(folder);
  AdvertData& advert = AdvertData::Instance();
  advert.Reload();
  // The saved file is the record's text and a line end.
  const auto saved = [&] { return ReadFile(folder / "AdvertData").value_or("<missing>\n"); };
  EXPECT_EQ(saved(), AdvertData::Text(AdvertData::Defaults(AdvertData::SummonLimit())) + "\n")
      << "a missing file is written with the defaults at once";

  // 99 is over the limit, and the spaces differ from how the record is written, so a matching file
  // proves that Reload saved the corrected record.
  WriteFileSafely(folder / "AdvertData", R"( {"dailyNormalSummonPropTimes": 99, "freePropIndex": 3} )");
  advert.Reload();
  EXPECT_EQ(advert.advertData.dailyNormalSummonPropTimes, AdvertData::SummonLimit());
  EXPECT_EQ(advert.advertData.freePropIndex, 3);
  EXPECT_EQ(saved(), AdvertData::Text(advert.advertData) + "\n") << "the checked record is saved";

  advert.advertData.DayMissionGetAdRewardList = {4};
  // The file now holds {4}. The reset empties the list in memory only, so the two texts must
  // differ until someone saves.
  advert.SaveData();
  advert.ResetAdTimes();
  EXPECT_TRUE(advert.advertData.DayMissionGetAdRewardList.empty());
  EXPECT_NE(saved(), AdvertData::Text(advert.advertData) + "\n") << "the daily reset does not save";
  FileTool::SetRootPath(before);
  std::filesystem::remove_all(folder);
}

// CountVisit raises the counter and says yes when the new count is a multiple of the second
// argument, so with 4 the visits 4 and 8 ask. The counter is not set back and ends at 8.
TEST(AdvertDataTest, VisitsAskForAnAdvertEveryNth) {
  int counter = 0;
  std::vector<int> asked;
  for (int visit = 1; visit <= 8; ++visit) {
    if (AdvertData::CountVisit(counter, 4)) asked.push_back(visit);
  }
  EXPECT_EQ(asked, (std::vector<int>{4, 8}));
  EXPECT_EQ(counter, 8);
  counter = 1;  // the chapter screen asks when the count before the visit is odd
  // The count goes from 1 to 2, which asks, and then to 3, which does not.
  EXPECT_TRUE(AdvertData::CountVisit(counter, 2));
  EXPECT_FALSE(AdvertData::CountVisit(counter, 2));
}

}  // namespace
}  // namespace zenth
