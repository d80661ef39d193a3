/*
 * Runs playtest commands against a fixture scene and checks the results through the driver's
 * state, its failure messages and its exit code. Most tests send one command at a time through Do,
 * which lets a failure throw, or FailureOf, which turns it into text to match. The others hand a
 * whole script to Run, which returns 0 or 1, with its printed output captured around the call.
 * Start comes before the first command of each Playtest. Commands and fields are added through
 * static calls on PlaytestRegistry, so tests that add them have to clear it afterwards.
 */
#include "tools/playtest/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/host/host_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"

namespace zenth {
namespace {

using testing::HasSubstr;

/// The fixture scene under the driver, as `build/playtest --scene FixtureScene` plays it.
class PlaytestTest : public testing::Test {
 protected:
  PlaytestTest() : playtest(Options()) { playtest.Start(); }
  // Handlers added by a test capture its locals by reference, and those locals are gone by now.
  // Clearing drops the handlers before the playtest member is destroyed.
  ~PlaytestTest() override { PlaytestRegistry::Clear(); }

  // Static because the constructor calls it to initialise playtest, before the fixture is fully
  // built.
  static PlaytestOptions Options() {
    PlaytestOptions options;
    options.scene = "FixtureScene";
    options.seed = 5;
    return options;
  }

  // Only the first parsed line runs. The command must not be blank or a comment, since ParseScript
  // skips those and front() on an empty list is undefined.
  void Do(std::string_view command) { playtest.Execute(ParseScript(command).front()); }
  std::string FailureOf(std::string_view command) {
    try {
      Do(command);
    } catch (const PlaytestFailure& failure) {
      return failure.what();
    }
    // A command that succeeds yields this text, so an expected failure that does not come shows up
    // as a mismatch. Exceptions other than PlaytestFailure pass through to the test.
    return "no failure";
  }
  // Takes a new state on each call, so it sees the effect of the command just run. A part of a
  // shown text is enough to match.
  bool Shows(std::string_view text) {
    const Json state = playtest.State();
    for (const Json& shown : state["texts"]) {
      if (shown.get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
  }

  Playtest playtest;
};

TEST_F(PlaytestTest, TapsGoThroughTheInputPathAndOnlyReachWhatIsInView) {
  ASSERT_TRUE(Shows("还有 6 份"));
  Do("tap Row1/Claim");
  EXPECT_TRUE(Shows("还有 5 份"));
  // The dialog's dim takes the touches meant for what lies below it; the last row lies outside the list's clip
  // until the list is dragged up.
  EXPECT_THAT(FailureOf("tap Skill"), HasSubstr("FigurePanel/Skill is covered by Fixture/Interface/MissionDialog/Dim"));
  EXPECT_THAT(FailureOf("tap Row6/Claim"), HasSubstr("Row6/Claim is covered by Fixture/Interface/MissionDialog/Dim"));
  EXPECT_THAT(FailureOf("tap Open"), HasSubstr("no active node ends in \"Open\""));
  // Every row's button shares the name Claim, so the tail alone fits more than one node; a row
  // name in front of it settles which.
  EXPECT_THAT(FailureOf("tap Claim"), HasSubstr("is not unique"));
  Do("drag 300 -150 300 250 0.5");
  Do("wait 1");
  Do("tap Row6/Claim");
  EXPECT_TRUE(Shows("还有 4 份"));
  // The row claimed above is reachable now, so the tap fails for another reason than being
  // covered: its button has been spent.
  EXPECT_THAT(FailureOf("tap Row6/Claim"), HasSubstr("not interactable"));
}

// Builds a text field at run time and drives it by touch and keys alone. Backspace takes one
// character off the typed text, and Return submits what is left while the field keeps its value.
TEST_F(PlaytestTest, KeysAndTypedTextReachAFocusedField) {
  Node* field = Node::Create("CallSign", playtest.FindNode("Fixture/Interface"));
  field->SetLocalPosition({0, 490, 0});
  auto* input = field->AddComponent<TextInput>();
  input->size = {400, 80};
  std::string submitted;
  input->submitted.Add(field, [&](std::string_view text) { submitted = text; });
  Do("tap CallSign");
  Do("type \"雷霆 07\"");
  Do("key Backspace");
  Do("key Return");
  EXPECT_EQ(input->value, "雷霆 0");
  EXPECT_EQ(submitted, "雷霆 0");
  // The back key is the fixture's way out of its dialog.
  Do("key Escape");
  // With the dialog up, a tap on "Open" finds no active node, so finding it here shows that Escape
  // closed the dialog.
  EXPECT_NE(playtest.FindNode("FigurePanel/Open"), nullptr);
}

TEST_F(PlaytestTest, WaitsOnVirtualTimeAndTimesOut) {
  const double start = Runtime::Current().unscaledTime;
  EXPECT_THAT(FailureOf("until text 不存在的文字 0.5"), HasSubstr("time-out"));
  // Measured on the game's clock, not the wall clock. The tolerance leaves room for time moving in
  // whole frames.
  EXPECT_NEAR(Runtime::Current().unscaledTime - start, 0.5, 0.04);
  // The expected value is JSON, so a string keeps its quotes inside the command.
  Do("expect /scene \"FixtureScene\"");
  EXPECT_THAT(FailureOf("expect /scene \"LogoScene\""), HasSubstr("/scene is \"FixtureScene\", not \"LogoScene\""));
  EXPECT_THAT(FailureOf("expect /nothing 1"), HasSubstr("the state has no /nothing"));
  EXPECT_THAT(FailureOf("wait soon"), HasSubstr("number of seconds"));
  EXPECT_THAT(FailureOf("hover Skill"), HasSubstr("no command \"hover\""));
}

TEST_F(PlaytestTest, TheGameAddsCommandsAndFieldsThroughTheRegistry) {
  // Until a handler is added, "level" is reported as not available, unlike "hover" above, which is
  // no command at all.
  EXPECT_THAT(FailureOf("level 1101"), HasSubstr("\"level\" is not available"));
  std::vector<std::string> given;
  // The handler gets the words after the command's name, here just "1101", and can act on the game
  // through the driver it is given.
  PlaytestRegistry::AddCommand("level", "level ID", [&](PlaytestDriver& driver, std::span<const std::string> words) {
    given.assign(words.begin(), words.end());
    driver.Tap("ClaimAll");
  });
  PlaytestRegistry::AddField("panel", [] { return Json("HomePanel"); });
  PlaytestRegistry::AddField("chapter", [] { return Json(3); });
  Do("level 1101");
  EXPECT_EQ(given, std::vector<std::string>{"1101"});
  EXPECT_TRUE(Shows("奖励已全部领取"));
  const Json state = playtest.State();
  EXPECT_EQ(state["panel"], "HomePanel");
  EXPECT_EQ(state["chapter"], 3);
  // No field named result was added, and it reads as null.
  EXPECT_EQ(state["result"], nullptr);
}

TEST_F(PlaytestTest, AFaultEndsTheScriptWithItsLine) {
  PlaytestRegistry::AddCommand("break", "break", [](PlaytestDriver& driver, std::span<const std::string>) {
    Log::Fault("fixture", "a broken handler");
    driver.Frame();
  });
  EXPECT_THAT(FailureOf("break"), HasSubstr("a broken handler"));
  testing::internal::CaptureStderr();
  const int code = playtest.Run(ParseScript("wait 0.1\nbreak\nwait 1"), "broken.play");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_THAT(printed, HasSubstr("broken.play:2: break"));
  EXPECT_THAT(printed, HasSubstr("state: {\"scene\":\"FixtureScene\""));
}

// The numbers after repeat are points on the game's clock, not durations, hence the added start.
// Counted from start, the first pass runs the inner block once (0 to 0.5) and ends at 1.5. The
// second finds the inner mark of 0.2 already passed, skips that block and ends at 2.5. That is
// still below 3.2, so a third pass runs and ends at 3.5.
TEST_F(PlaytestTest, ARepeatBlockRunsUntilTheGameTimeHasReachedItsSeconds) {
  int passes = 0, inner = 0;
  // A bare count tallies an outer pass; "count inner" carries a word and tallies the inner block.
  PlaytestRegistry::AddCommand("count", "count", [&](PlaytestDriver&, std::span<const std::string> words) {
    ++(words.empty() ? passes : inner);
  });
  const double start = Runtime::Current().unscaledTime;
  // Passes of a second each, the last one begun before the mark; the inner block is spent after its first pass.
  const std::string script = fmt::format("repeat {}\ncount\nrepeat {}\ncount inner\nwait 0.5\nend\nwait 1\nend\nstate",
                                         start + 3.2, start + 0.2);
  testing::internal::CaptureStdout();
  EXPECT_EQ(playtest.Run(ParseScript(script), "repeat.play"), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(inner, 1);
  EXPECT_NEAR(Runtime::Current().unscaledTime - start, 3.5, 0.1);
}

TEST(PlaytestRepeatTest, ABrokenRepeatBlockEndsTheScriptWithItsLine) {
  // The first two scripts are unbalanced and name the line at fault. The third is balanced, but
  // state takes no game time, so its mark could never be reached.
  for (const auto& [script, why] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"wait 0.1\nend", "line 2: an end without its repeat"},
           {"repeat 5\nwait 0.1", "line 1: a repeat without its end"},
           {"repeat 5\nstate\nend", "the repeat block lets no time pass"},
       }) {
    PlaytestOptions options;
    options.scene = "FixtureScene";
    Playtest playtest(options);
    playtest.Start();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(playtest.Run(ParseScript(script), "broken.play"), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(why)) << script;
  }
}

TEST_F(PlaytestTest, ResidentMemoryIsMarkedAndHeldWithinAShare) {
  testing::internal::CaptureStdout();
  EXPECT_THAT(FailureOf("resident within 5"), HasSubstr("nothing was marked"));
  // With a number given, no mark is set yet, so the next check still finds none; the bare form
  // below marks at once.
  Do("resident mark 3600");
  EXPECT_THAT(FailureOf("resident within 5"), HasSubstr("nothing was marked"));
  Do("resident mark");
  Do("resident within 50");
  // Filling 64 blocks of 1 MiB with ones touches their pages, so they count as resident. Growth of
  // 64 MiB exceeds 5 % as long as the marked size is under 1280 MiB.
  std::vector<std::vector<char>> ballast(64, std::vector<char>(1 << 20, 1));
  const std::string grown = FailureOf("resident within 5");
  const std::string printed = testing::internal::GetCapturedStdout();
  // Reading the ballast after the check keeps it in use until the measurement is done.
  EXPECT_EQ(ballast.back().back(), 1);
  EXPECT_THAT(grown, HasSubstr("more than 5 %"));
  EXPECT_THAT(printed, HasSubstr("\"resident\":"));
  EXPECT_THAT(printed, HasSubstr("\"growth\":"));
}

TEST(PlaytestProfileTest, AProfileIsMergedOverTheShippedDefaultAndLoadedAsTheGamesOwn) {
  const Path file = std::filesystem::temp_directory_path() / "zenth-playtest-profile.json";
  // Sets just two fields, so that the icon checked below can come only from the defaults.
  WriteFileSafely(file, R"({"playerInfo": {"playerLevel": 30, "nickName": "测试员"}})");
  PlaytestOptions options;
  options.scene = "FixtureScene";
  options.profile = file;
  {
    Playtest playtest(options);
    playtest.Start();
    // A fixture scene has no logo scene before it to load the profile, so the test loads it.
    PlayerData::Instance().Init();
    const Json state = playtest.State();
    EXPECT_EQ(state["profile"]["playerInfo"]["playerLevel"], 30);
    EXPECT_EQ(state["profile"]["playerInfo"]["nickName"], "测试员");
    // What the file leaves out keeps the default of an empty data folder.
    EXPECT_EQ(state["profile"]["playerInfo"]["playerIconId"], 1);
  }
  PlaytestRegistry::Clear();
  std::filesystem::remove(file);
}

TEST(PlaytestProfileTest, AGameThatQuitsOnTheLastLineEndsTheScriptWell) {
  PlaytestOptions options;
  options.scene = "FixtureScene";
  Playtest playtest(options);
  playtest.Start();
  PlaytestRegistry::AddCommand("leave", "leave", [](PlaytestDriver& driver, std::span<const std::string>) {
    // The quit is raised inside the script's last line, and the wait gives the driver time to meet
    // it. Run still returns 0, so quitting there counts as a finished script.
    HostCalls::Call("OnExitGame");
    driver.Wait(0.2f);
  });
  testing::internal::CaptureStderr();
  EXPECT_EQ(playtest.Run(ParseScript("wait 0.1\nleave"), "leave.play"), 0);
  testing::internal::GetCapturedStderr();
  PlaytestRegistry::Clear();
}

}  // namespace
}  // namespace zenth
