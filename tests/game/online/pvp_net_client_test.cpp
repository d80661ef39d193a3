/*
 * Feeds ready-made answers to the arena client's handlers and to the match cache, then reads back
 * what they stored and which callbacks ran. An answer is a Json with a code, and its record may
 * arrive as JSON text inside it. The results land in process-wide singletons, so the tests clear
 * these or overwrite them instead of building fresh ones. Tests that depend on the age of an
 * answer set the shared clock by hand and return it to the system clock at the end.
 */
#include "game/online/pvp_net_client.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "game/online/pvp_json_data.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// The arena client's answers, handed to it as the connection would, in a save folder of its own.
class PvpNetClientTest : public testing_support::MenuFixture {
 protected:
  // Without the reset, a record left by one test would break another that expects none, such as
  // the one that starts with no weekly standing.
  ~PvpNetClientTest() override { PvpRecords::Instance().Reset(); }
  PvpNetClient& client() { return PvpNetClient::Instance(); }
  std::shared_ptr<OpponentMatchParam> List(const std::string& entries) {
    // Doubled braces are literal ones to fmt, so an entry X becomes {"opList":[X]}.
    return std::make_shared<OpponentMatchParam>(
        ProfileFromText<OpponentMatchParam>(fmt::format(R"({{"opList":[{}]}})", entries)));
  }
  static constexpr const char* kEntry =
      R"({"nickName":"甲","selCharacter":{"id":1},"selMecha":{"id":1},"totalProperty":{"Hp":10}})";
};

TEST_F(PvpNetClientTest, ARunRecordThatIsMissingOrUnreadableStartsAtZero) {
  int called = 0;
  client().OnPvpData(Json{{"code", 200}}, [&] { ++called; });
  ASSERT_TRUE(PvpRecords::Instance().pvpData);
  EXPECT_EQ(PvpRecords::Instance().pvpData->round, 0);
  client().OnPvpData(Json{{"code", 200}, {"pvpData", R"({"round":3,"winCount":2})"}}, [&] { ++called; });
  EXPECT_EQ(PvpRecords::Instance().pvpData->round, 3);
  client().OnPvpData(Json{{"code", 200}, {"pvpData", Json{{"round", 4}}}}, nullptr);
  EXPECT_EQ(PvpRecords::Instance().pvpData->round, 4) << "an object reads as well as its text";
  // Unreadable text replaces the stored round 4 with a zeroed record; it does not keep the old one
  // as the weekly standing does.
  client().OnPvpData(Json{{"code", 200}, {"pvpData", "{not json"}}, [&] { ++called; });
  EXPECT_EQ(PvpRecords::Instance().pvpData->round, 0);
  client().OnPvpData(Json{{"code", 500}, {"pvpData", R"({"round":3})"}}, [&] { ++called; });
  EXPECT_EQ(PvpRecords::Instance().pvpData->round, 0) << "an error changes nothing";
  // The answers without a record, with readable text and with unreadable text each call back; the
  // 500 answer does not.
  EXPECT_EQ(called, 3);
}

TEST_F(PvpNetClientTest, TheWeeklyStandingReadsAsNewUntilOneArrives) {
  PvpRecords& records = PvpRecords::Instance();
  EXPECT_FALSE(records.HasWeeklyData());
  EXPECT_EQ(records.pvpWeeklyData().scoreLevel, 1);
  EXPECT_EQ(records.pvpWeeklyData().score, 0);
  client().OnPvpWeeklyData(Json{{"code", 200}, {"pvpWeeklyData", R"({"score":450,"scoreLevel":2})"}}, nullptr);
  EXPECT_EQ(records.pvpWeeklyData().score, 450);
  client().OnPvpWeeklyData(Json{{"code", 200}, {"pvpWeeklyData", "[1,"}}, nullptr);
  EXPECT_EQ(records.pvpWeeklyData().scoreLevel, 2) << "an unreadable standing keeps the last";
  // A missing field differs from an unreadable one: it resets the standing to level 1 and score 0.
  client().OnPvpWeeklyData(Json{{"code", 200}}, nullptr);
  EXPECT_EQ(records.pvpWeeklyData().scoreLevel, 1);
  EXPECT_EQ(records.pvpWeeklyData().score, 0);
}

TEST_F(PvpNetClientTest, OpponentsAndStandings) {
  // Starts non-null, so the check below can tell a delivered null from a callback that never ran.
  std::shared_ptr<OpponentMatchParam> got = List(kEntry);
  client().OnOpponent(Json{{"code", 500}}, [&](auto list) { got = list; });
  EXPECT_FALSE(got) << "an error answers with none";
  // Both places take the same entry, and the list keeps the duplicate.
  client().OnOpponent(Json::parse(fmt::format(R"({{"code":200,"opList":[{0},{0}]}})", kEntry)),
                      [&](auto list) { got = list; });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->opList.size(), 2u);
  EXPECT_EQ(got->opList[0]->selMecha->id, 1);

  Clock::Set(*DateTime::Parse("2026-03-10 12:00:00"));
  const int now = static_cast<int>(Clock::UnixSeconds());
  int score = -1;
  client().OnSelfScoreRank(Json{{"code", 200}, {"score", 77}, {"timeStamp", now}}, nullptr);
  client().GetScoreCache([&](int value) { score = value; });
  EXPECT_EQ(score, 77) << "a standing 8 s old or younger answers at once";
  // The stored time stamp equals the set clock, so the age was 0 s at the first question and is 9
  // s now.
  Clock::Advance(9);
  score = -1;
  client().GetScoreCache([&](int value) { score = value; });
  EXPECT_EQ(score, -1) << "an older one is asked for again";
  Clock::UseSystemClock();
}

TEST_F(PvpNetClientTest, AFetchAsksAgainWhileAnswersAreUnusable) {
  PvpJsonData& cache = PvpJsonData::Instance();
  // An empty cache makes the next question wait for an answer.
  cache.ClearMatchData();
  Clock::Set(*DateTime::Parse("2026-03-10 12:00:00"));
  std::vector<bool> delivered;
  cache.GetOpponent(false, [&](auto list) { delivered.push_back(list != nullptr); });
  const auto unusable = List(R"({"selCharacter":{"id":1},"totalProperty":{"Hp":1}})");
  // The unusable list and the null leave the callback waiting, so it runs once, for the third
  // answer.
  cache.OnMatchAnswer(unusable);
  cache.OnMatchAnswer(nullptr);
  cache.OnMatchAnswer(List(kEntry));
  EXPECT_EQ(delivered, (std::vector<bool>{true}));
  EXPECT_TRUE(cache.fileData.matchData);
  EXPECT_EQ(cache.fileData.refreshTimeStamp, static_cast<int>(Clock::UnixSeconds()));

  // Fresh, the cache answers at once; four unusable answers in a row give none and keep it.
  delivered.clear();
  // 18000 s is five hours, an age at which the stored list still counts as fresh.
  Clock::Advance(18000);
  cache.GetOpponent(false, [&](auto list) { delivered.push_back(list != nullptr); });
  EXPECT_EQ(delivered, (std::vector<bool>{true}));
  // Passing true goes past the fresh list: nothing is delivered until the fourth unusable answer,
  // which gives null.
  cache.GetOpponent(true, [&](auto list) { delivered.push_back(list != nullptr); });
  for (int i = 0; i < 4; ++i) cache.OnMatchAnswer(unusable);
  EXPECT_EQ(delivered, (std::vector<bool>{true, false}));
  EXPECT_TRUE(cache.fileData.matchData);
  cache.ClearMatchData();
  EXPECT_FALSE(cache.fileData.matchData);
  EXPECT_EQ(cache.fileData.refreshTimeStamp, 0);
  Clock::UseSystemClock();
}

}  // namespace
}  // namespace zenth
