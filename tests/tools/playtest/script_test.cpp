/*
 * Checks the text and JSON helpers of the playtest tool with no scene started: splitting a script
 * into numbered lines of words, merging one JSON value into another in place, and matching a
 * node's path by its tail.
 */
#include "tools/playtest/script.h"

#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

TEST(PlaytestScriptTest, SplitsWordsKeepsQuotesAndSkipsComments) {
  const std::vector<ScriptLine> lines = ParseScript(
      "#! --seed 3\n"
      "\n"
      "  wait 1.5  \n"
      "# a comment\n"
      "until text \"还有 5 份\" 2\n"
      "type \"say \\\"hi\\\" \\\\ back\"\n"
      "expect /texts/0 \"烈焰 A1 · 待机\"\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"wait", "1.5"}));
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"until", "text", "还有 5 份", "2"}));
  EXPECT_EQ(lines[2].words[1], "say \"hi\" \\ back");
  // Expect reads its JSON as written, quotes and all.
  EXPECT_EQ(lines[3].From(2), "\"烈焰 A1 · 待机\"");
  // Asking for the text past the last word gives an empty string, not an error.
  EXPECT_EQ(lines[3].From(3), "");
  EXPECT_THROW(ParseScript("tap \"Row1"), PlaytestFailure);
}

TEST(PlaytestScriptTest, AProfileMergesObjectsByKeyAndReplacesListsWhole) {
  Json base = Json::parse(R"({"coin": 10, "heroes": [1, 2, 3], "mecha": {"A1": {"level": 1, "star": 2}}})");
  // A1 gains level 30 and keeps its star, while the list [1, 2, 3] becomes [7].
  MergeJson(base, Json::parse(R"({"coin": 99, "heroes": [7], "mecha": {"A1": {"level": 30}, "B1": {}}, "vip": 2})"));
  EXPECT_EQ(base, Json::parse(R"({"coin": 99, "heroes": [7], "mecha": {"A1": {"level": 30, "star": 2}, "B1": {}},
                                  "vip": 2})"));
  // A base that is not an object has no keys to merge into, so it is replaced whole.
  Json scalar = 3;
  MergeJson(scalar, Json::parse(R"({"a": 1})"));
  EXPECT_EQ(scalar, Json::parse(R"({"a": 1})"));
}

// A tail must start at the beginning of a name and reach the path's end; an empty tail or one with
// a leading slash matches nothing.
TEST(PlaytestScriptTest, APathIsAnyTailOfWholeNames) {
  const struct {
    const char* tail;
    bool matches;
  } cases[] = {{"Claim", true},      {"Row1/Claim", true}, {"Fixture/List/Row1/Claim", true},
               {"laim", false},      {"Row1", false},      {"/Claim", false},
               {"ow1/Claim", false}, {"", false}};
  for (const auto& [tail, matches] : cases) {
    EXPECT_EQ(PathEndsWith("Fixture/List/Row1/Claim", tail), matches) << tail;
  }
}

}  // namespace
}  // namespace zenth
