/*
 * Checks what PublicSceneObj does with time: daily resets, stamina gained offline and in play,
 * saving on pause and quit, and the loading dial of a battle scene. Launch sets the wall clock and
 * lets GetTimeAndRefresh compare it with the dates in FakeProfile, whose journal records the
 * resets in order. Wall time comes from Clock and play time from Runtime::Frame; neither moves the
 * other, so the tests advance them separately. The profile pointer, the log listener and the clock
 * are global, and the fixture's destructor puts them back.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "tests/game/shipped_content.h"

namespace zenth {
namespace {

/// The part of a profile that the daily work touches, with a journal of the resets.
class FakeProfile final : public CoreProfile {
 public:
  bool IsFirstEnterGame() const override { return firstRun; }
  DailyDates GetDates() const override { return dates; }
  void SetDates(const DailyDates& newDates) override { dates = newDates; }
  void StartOnlineDay(float onlineTime) override {
    todayOnlineTime = onlineTime;
    journal.push_back("online day");
  }
  void StartLoginDay() override { journal.push_back("login day"); }
  void ResetChallengeTimes() override { journal.push_back("challenge day"); }
  void AddStamina(int points) override {
    // The cap limits growth but never takes points away: 149 plus 2 gives 150, while 200 stays
    // 200.
    if (stamina < maxStamina) stamina = std::min(stamina + points, maxStamina);
  }
  void AddOnlineTime(float seconds) override { todayOnlineTime += seconds; }
  void Save() override { ++saves; }

  bool firstRun = false;
  DailyDates dates;
  int stamina = 100, maxStamina = 150, saves = 0;
  float todayOnlineTime = 0;
  std::vector<std::string> journal;
};

class PublicSceneObjTest : public testing::Test {
 protected:
  PublicSceneObjTest() {
    PublicSceneObj::profile = &profile;
    // The offline stamina test looks for a line in the log, so informational lines have to get
    // through.
    UDebug::level = LogLevel::Info;
    Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
  }
  // Runs before the members are destroyed, so neither the global pointer nor the listener outlives
  // the profile and the log they refer to.
  ~PublicSceneObjTest() override {
    PublicSceneObj::profile = nullptr;
    Log::SetListener(nullptr);
    Clock::UseSystemClock();
  }

  /// Relaunches at `now` after the stored dates.
  void Launch(const DateTime& now) {
    // The clock has to be set before the component reads it. The journal is emptied so that it
    // shows this launch alone, while the profile's dates and stamina carry over.
    Clock::Set(now);
    profile.journal.clear();
    Node::Create("PublicSceneObj")->AddComponent<PublicSceneObj>()->GetTimeAndRefresh();
  }

  // Members are destroyed in reverse order: the runtime goes while the content still exists, but
  // after the profile, so the global profile pointer must be null by then.
  testing_support::ShippedContent content;
  Runtime runtime;
  FakeProfile profile;
  std::vector<std::string> log;
};

// Tests compare the whole list, so the order of the resets counts as well.
const std::vector<std::string> kAllResets = {"online day", "login day", "challenge day"};

// With no stored dates each reset is due and the launch time is written as both first entry and
// login. There is no quit date to count from, so stamina stays at 100.
TEST_F(PublicSceneObjTest, TheFirstLaunchRunsEveryResetAndAddsNoOfflineStamina) {
  Launch({2026, 12, 28, 10, 0, 0});
  EXPECT_EQ(profile.journal, kAllResets);
  EXPECT_EQ(profile.dates.firstEnterDate, "2026-12-28 10:00:00");
  EXPECT_EQ(profile.dates.lastLoginDate, "2026-12-28 10:00:00");
  EXPECT_EQ(profile.stamina, 100);
}

// One point for each full 180 seconds away: 480 s gives 2 and 179 s gives none. A negative span,
// here -3600 s, takes nothing off.
TEST_F(PublicSceneObjTest, OfflineStaminaComesFromTheLastQuit) {
  struct Case {
    DateTime quit, now;
    int points;
  };
  const Case cases[] = {
      {{2026, 12, 28, 10, 0, 0}, {2026, 12, 28, 10, 8, 0}, 2},   // 480 s
      {{2026, 12, 28, 10, 0, 0}, {2026, 12, 28, 10, 2, 59}, 0},  // 179 s
      {{2026, 12, 28, 10, 0, 0}, {2026, 12, 28, 9, 0, 0}, 0},    // the clock went back
  };
  for (const Case& c : cases) {
    profile.stamina = 100;
    // All three dates hold the moment of quitting, which lies on the day of the launch in each
    // case, so no reset is due.
    profile.dates = {c.quit.ToString(), c.quit.ToString(), c.quit.ToString()};
    log.clear();
    Launch(c.now);
    EXPECT_TRUE(profile.journal.empty()) << "the same day resets nothing";
    EXPECT_EQ(profile.stamina, 100 + c.points) << c.now.ToString();
    // A whole number of seconds, negative when the clock went back. The log line is expected to
    // carry it unchanged.
    const std::string seconds = std::to_string(c.now - c.quit);
    EXPECT_NE(
        std::find_if(log.begin(), log.end(),
                     [&](const std::string& line) { return line.starts_with("距离上次退出有" + seconds + "秒"); }),
        log.end())
        << "the line is written even for no points";
  }
}

TEST_F(PublicSceneObjTest, DaysAreCalendarDaysAndChallengesGoByTheDayOfTheYear) {
  // The empty last field is the quit date, which keeps offline stamina out of this test.
  profile.dates = {"2026-12-27 23:55:00", "2026-12-27 23:55:00", ""};
  Launch({2026, 12, 28, 0, 5, 0});
  EXPECT_EQ(profile.journal, kAllResets) << "ten minutes later, past midnight";

  // The online and login resets compare full dates and see a new day. The challenge reset compares
  // only the day of the year, which is 362 in both years, and so does not run.
  profile.dates = {"2025-12-28 10:00:00", "2025-12-28 10:00:00", ""};
  Launch({2026, 12, 28, 10, 0, 0});
  EXPECT_EQ(profile.journal, (std::vector<std::string>{"online day", "login day"})) << "a year ago to the day";
}

// Text that cannot be parsed raises no error. It leads to the same resets as a first launch, and
// the login date is overwritten with a readable one.
TEST_F(PublicSceneObjTest, AnUnreadableDateCountsAsEmpty) {
  profile.dates = {"not a date", "31/31/2026 99:00", "yesterday"};
  Launch({2026, 12, 28, 10, 0, 0});
  EXPECT_EQ(profile.journal, kAllResets);
  EXPECT_EQ(profile.dates.lastLoginDate, "2026-12-28 10:00:00");
  EXPECT_EQ(profile.stamina, 100);
}

TEST_F(PublicSceneObjTest, StaminaGrowsEvery180SecondsOfPlayUpToTheCap) {
  Clock::Set({2026, 12, 28, 10, 0, 0});
  Node::Create("PublicSceneObj")->AddComponent<PublicSceneObj>();
  runtime.Frame(0.1, false);
  EXPECT_EQ(profile.stamina, 101) << "the countdown starts at 0";
  // Together 179.9 s, just short of the 180 s that the first point started; the single frame after
  // the loop completes them.
  for (int i = 0; i < 1799; ++i) runtime.Frame(0.1, false);
  EXPECT_EQ(profile.stamina, 101) << "179.9 s later";
  runtime.Frame(0.1, false);
  EXPECT_EQ(profile.stamina, 102);
  runtime.Frame(100, false);
  EXPECT_EQ(profile.stamina, 102) << "a long frame is cut, and would give one point at most";

  profile.stamina = 200;
  // 1801 frames are 180.1 s, enough for the countdown to run out at least once, so the unchanged
  // 200 is the cap at work.
  for (int i = 0; i < 1801; ++i) runtime.Frame(0.1, false);
  EXPECT_EQ(profile.stamina, 200) << "above the cap nothing is added";
}

TEST_F(PublicSceneObjTest, PausingSavesTheQuitDateAndTheOnlineTime) {
  Clock::Set({2026, 12, 28, 10, 0, 0});
  Launch({2026, 12, 28, 10, 0, 0});
  // 50 frames of 0.1 s make the 5 s of online time. The quit date moves only through the Advance
  // below.
  for (int i = 0; i < 50; ++i) runtime.Frame(0.1, false);
  Clock::Advance(5);
  runtime.ApplicationPause(true);
  EXPECT_EQ(profile.dates.lastQuitDate, "2026-12-28 10:00:05");
  EXPECT_NEAR(profile.todayOnlineTime, 5, 1e-3);
  EXPECT_EQ(profile.saves, 1);
  runtime.ApplicationPause(false);
  EXPECT_EQ(profile.saves, 1) << "resuming does nothing";
  // Quitting saves again, but the seconds already handed over at the pause are not added a second
  // time, or the total would be 10.
  runtime.ApplicationQuit();
  EXPECT_EQ(profile.saves, 2);
  EXPECT_NEAR(profile.todayOnlineTime, 5, 1e-3) << "the online time was taken once";
}

// Reading the index sets it back to -1, which stands for no tab.
TEST_F(PublicSceneObjTest, TheReturnTabIsReadOnce) {
  auto* object = Node::Create("PublicSceneObj")->AddComponent<PublicSceneObj>();
  EXPECT_EQ(PublicSceneObj::Instance.get(), object);
  object->ReturnShowPanelTabIndex = 2;
  EXPECT_EQ(object->PopReturnShowPanelTabIndex(), 2);
  EXPECT_EQ(object->PopReturnShowPanelTabIndex(), -1);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

TEST(BattleLoadTest, TheDialWaitsForTheLoadThenCountsByFrames) {
  testing_support::ShippedContent content;
  content.Write("Scenes/Scene1111.xml", "<Scene><Node name=\"A\"/><Node name=\"B\"/><Node name=\"C\"/></Scene>");
  Runtime runtime;
  Node* node = Node::Create("PublicSceneObj");
  // The node has to survive the change of scene, since its component drives the load and the dial.
  runtime.Keep(node);
  auto* object = node->AddComponent<PublicSceneObj>();
  runtime.Frame(0.02, false);

  object->LoadGameScene("Scene1111");
  EXPECT_EQ(object->CurrentSceneName, "Scene1111");
  std::vector<int> shown;
  std::vector<float> progress;
  for (int i = 0; i < 60; ++i) {
    runtime.Frame(0.02, false);
    shown.push_back(object->displayLoadGameSceneProgress);
    // The load operation may be absent in a frame, which is recorded as no progress.
    progress.push_back(object->loadGameSceneAsync ? object->loadGameSceneAsync->progress : 0);
  }
  // A progress of 0.9 already counts as loaded; the dial stays at 1 until then.
  const auto ready = std::find_if(progress.begin(), progress.end(), [](float p) { return p >= 0.9f; });
  ASSERT_NE(ready, progress.end());
  const size_t first = ready - progress.begin();
  for (size_t i = 0; i < first; ++i) EXPECT_EQ(shown[i], 1) << "frame " << i;
  // Two points a frame from 1: step 1 shows 3 and step 50 shows 101. The loop reads up to
  // shown[first + 50], so with 60 frames sampled the load has to be ready by frame 9.
  for (int step = 1; step <= 50; ++step) EXPECT_EQ(shown[first + step], 1 + 2 * step) << "frame " << first + step;
  EXPECT_EQ(shown.back(), 101) << "and there it stays";
  EXPECT_EQ(Scenes::ActiveName(), "Scene1111");
}

}  // namespace
}  // namespace zenth
