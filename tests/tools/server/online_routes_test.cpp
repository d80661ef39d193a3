/*
 * Plays the mail, arena and leaderboard routes in-process, with no socket: a JSON body goes
 * through ServerRoute::Dispatch with a session, a store and a clock value, and the reply comes
 * back as JSON. GoogleTest builds a new fixture for each test, so each one begins with an
 * in-memory store holding a single signed-in account. A test that needs a second player signs
 * another session in on the same store, so both work on shared rows. Several replies are read back
 * through the game's own record types, which checks their shape as well as their values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/json.h"
#include "game/data/profile_json.h"
#include "game/online/arena_rules.h"
#include "game/online/board_records.h"
#include "tools/server/mail_store.h"
#include "tools/server/server_routes.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

/// One signed-in account against a store of its own.
class OnlineRoutesTest : public testing::Test {
 protected:
  // The members below are initialized before this body runs, so the store and the clock are ready
  // for the sign-in.
  OnlineRoutesTest() { SignIn(session, "device-a"); }

  Json Call(const std::string& route, Json body = Json::object()) { return CallAs(session, route, std::move(body)); }
  Json CallAs(ServerSession& who, const std::string& route, Json body = Json::object()) {
    Json reply;
    // The call refers to the local body and reply, which live until the dispatch has returned.
    ServerCall call{body, reply, who, store, nowMs};
    ServerRoute::Dispatch(route, call);
    return reply;
  }
  // The uid doubles as the password. Neither reply is checked here, so a failed sign-in shows up
  // only in the calls that follow it.
  void SignIn(ServerSession& who, const std::string& uid) {
    CallAs(who, "connector.userHandler.registerUser", {{"uid", uid}, {"password", uid}});
    CallAs(who, "connector.userHandler.loginUser", {{"uid", uid}, {"password", uid}});
  }

  ServerStore store{":memory:"};
  ServerSession session;
  // In milliseconds. The mail test divides it by 1000, since mail times are kept in seconds.
  int64_t nowMs = 1'773'475'200'000;
};

TEST_F(OnlineRoutesTest, AMailIsDeletedOnceAndOnlyByItsOwner) {
  const Json box = Call("logic.messageHandler.getMessage");
  ASSERT_EQ(box["code"], 200);
  ASSERT_EQ(box["messageList"].size(), 1u) << "a new account has its welcome";
  const MessageListParam list = ProfileFromText<MessageListParam>(box.dump());
  const std::string id = list.messageList[0]->id;
  EXPECT_EQ(list.messageList[0]->mesType, "info_reward");

  ServerSession other;
  SignIn(other, "device-b");
  // Someone else's mail gets the same 404 as a mail that is gone, so the reply does not tell that
  // the id exists.
  EXPECT_EQ(CallAs(other, "logic.messageHandler.deleteMessage", {{"messageId", id}})["code"], 404);
  // An id that is not a plain number is refused outright. The 200 on the next line shows that the
  // mail was still there.
  EXPECT_EQ(Call("logic.messageHandler.deleteMessage", {{"messageId", "1 OR 1=1"}})["code"], 400);
  EXPECT_EQ(Call("logic.messageHandler.deleteMessage", {{"messageId", id}})["code"], 200);
  EXPECT_EQ(Call("logic.messageHandler.deleteMessage", {{"messageId", id}})["code"], 404);
  EXPECT_TRUE(Call("logic.messageHandler.getMessage")["messageList"].empty());
  // The other account's own welcome is untouched by the deletion.
  EXPECT_EQ(CallAs(other, "logic.messageHandler.getMessage")["messageList"].size(), 1u);
}

TEST_F(OnlineRoutesTest, ExpiredMailIsDropped) {
  StoredMail old;
  old.title = "旧邮件";
  // One second in the past, the nearest whole second that counts as expired.
  old.expiresAt = nowMs / 1000 - 1;
  AddMail(store, session.userId, old, nowMs / 1000 - 100);
  // Only the welcome is listed: expired mail is already hidden before anything deletes it.
  EXPECT_EQ(Call("logic.messageHandler.getMessage")["messageList"].size(), 1u);
  EXPECT_EQ(Call("logic.messageHandler.deleteTimeoutMessage")["code"], 200);
  // Counts the rows in the table itself, because the listing hides expired mail and could not show
  // whether it was really removed. The one left is the welcome.
  auto count = store.Prepare("SELECT COUNT(*) FROM mail WHERE user_id = ?");
  count.Bind(1, session.userId);
  count.Step();
  EXPECT_EQ(count.Integer(0), 1);
  EXPECT_EQ(Call("logic.messageHandler.addPersonalMessage",
                 {{"title", "t"}, {"content", "c"}, {"configure", ""}, {"mesType", "letter"}})["code"],
            400);
}

TEST_F(OnlineRoutesTest, TheRunRecordAndTheWeeklyScoreAreKept) {
  EXPECT_FALSE(Call("logic.pvpHandler.getPvpData").contains("pvpData")) << "a new account has none";
  // The record travels as text that holds JSON, not as a nested object, so it is parsed a second
  // time below.
  EXPECT_EQ(Call("logic.pvpHandler.savePvpData", {{"pvpData", R"({"round":2,"winCount":1})"}})["code"], 200);
  EXPECT_EQ(Call("logic.pvpHandler.savePvpData", {{"pvpData", "not json"}})["code"], 400);
  const PvpDataParam record =
      ProfileFromText<PvpDataParam>(Call("logic.pvpHandler.getPvpData")["pvpData"].get<std::string>());
  // Still the first save: the refused text did not overwrite it.
  EXPECT_EQ(record.round, 2);

  // Scores are added, not set: 350 - 20 = 330, which is level 2.
  EXPECT_EQ(Call("logic.pvpHandler.addScore", {{"score", 350.f}})["code"], 200);
  EXPECT_EQ(Call("logic.pvpHandler.addScore", {{"score", -20.f}})["code"], 200);
  const PvpWeeklyDataParam weekly = ProfileFromText<PvpWeeklyDataParam>(
      Call("logic.pvpHandler.getPvpWeeklyData")["pvpWeeklyData"].get<std::string>());
  EXPECT_EQ(weekly.score, 330);
  EXPECT_EQ(weekly.scoreLevel, 2);
  // 330 - 900 would be -570, which is kept as 0.
  EXPECT_EQ(Call("logic.pvpHandler.addScore", {{"score", -900.f}})["code"], 200);
  EXPECT_EQ(Call("logic.pvpHandler.getSelfScoreRank")["score"], 0) << "a weekly score never drops below 0";
  EXPECT_EQ(Call("logic.pvpHandler.addScore", {{"score", "many"}})["code"], 400);
}

TEST_F(OnlineRoutesTest, ASeededServerOffersTheSameOpponentsOnEveryConnectionWhateverTheClock) {
  auto lists = [&](ServerSession& who, int64_t at) {
    std::vector<Json> got;
    for (int i = 0; i < 2; ++i) {
      Json body = Json::object(), reply;
      // The last value is the seed, which the fixture's own calls leave out. With it the lists
      // depend on the seed and the session's count of draws.
      ServerCall call{body, reply, who, store, at, 12345};
      ServerRoute::Dispatch("logic.pvpHandler.getOpponent", call);
      got.push_back(reply["opList"]);
    }
    return got;
  };
  // Copied before the first draw and set back to no draws, so it stands for the same account on a
  // new connection. Copying after the lists were drawn would carry the advanced state along.
  ServerSession again = session;
  again.draws = 0;
  // The second pair is drawn with the clock one day later, 86,400,000 ms, so a list that depended
  // on the time would differ.
  const std::vector<Json> first = lists(session, nowMs), second = lists(again, nowMs + 86'400'000);
  EXPECT_EQ(first, second);
  EXPECT_NE(first[0], first[1]) << "each change brings a new list";
}

TEST_F(OnlineRoutesTest, OpponentsCanFightAndSitNearTheAccountsStrength) {
  // The reported total of 60000 is the strength that the opponents are measured against.
  Call("logic.rankHandler.updateRankValue",
       {{"rankFightTotal", 60000.f}, {"rankFightMecha", 20000.f}, {"jewel", 800}, {"rankJewelWeakly", 120}});
  const Json reply = Call("logic.pvpHandler.getOpponent");
  ASSERT_EQ(reply["code"], 200);
  const OpponentMatchParam list = ProfileFromText<OpponentMatchParam>(reply.dump());
  const std::set<int> mechas = {1, 2, 4, 5, 7, 8};
  // The game's own check of an opponent list; the callback tells it which mecha ids exist.
  EXPECT_TRUE(arena_rules::CheckOpData(&list, [&](int id) { return mechas.contains(id); }));
  for (const auto& op : list.opList) {
    // With 60000 reported, each opponent lies strictly between 42000 and 72000.
    EXPECT_GT(op->fight, 60000 * 0.7);
    EXPECT_LT(op->fight, 60000 * 1.2);
  }
}

TEST_F(OnlineRoutesTest, AnAccountIsOfferedByItsIdWithTheFightValueItTold) {
  ServerSession other;
  SignIn(other, "device-b");
  const Json byId = {{"userId", other.userId}};
  EXPECT_EQ(Call("logic.pvpHandler.getOpponentDataById", byId)["code"], 404) << "no line-up backed up yet";
  EXPECT_EQ(Call("logic.pvpHandler.getOpponentDataById", {{"userId", "npc-1"}})["code"], 404);
  EXPECT_EQ(Call("logic.pvpHandler.getOpponentDataById")["code"], 400);

  // Two characters are listed and the second is the current one, so taking the first entry would
  // give id 1 and grade 9 in place of 3 and 12.
  const Json profile = {
      {"playerInfo", {{"totalProperty", {{"Hp", 5200.f}, {"Atk", 610.f}}}}},
      {"characterInfo",
       {{"currentCharacterId", 3},
        {"characterGradeInfoList", {{{"id", 1}, {"grade", 9}}, {{"id", 3}, {"grade", 12}}}}}},
      {"mechaInfo", {{"currentMechaID", 5}, {"mechaGradeInfoList", {{{"id", 5}, {"starGrade", 3}}}}}}};
  ASSERT_EQ(CallAs(other, "logic.playerDataHandler.saveAllPlayerData", {{"playerData", profile.dump()}})["code"], 200);
  ASSERT_EQ(CallAs(other, "logic.pvpHandler.addScore", {{"score", 350.f}})["code"], 200);
  // Out of float range, negative, and not a number.
  for (const Json& value : {Json(1e308), Json(-5), Json("many")})
    EXPECT_EQ(CallAs(other, "logic.pvpHandler.setFightValue", {{"fight", value}})["code"], 400) << value;
  ASSERT_EQ(CallAs(other, "logic.pvpHandler.setFightValue", {{"fight", 42000.5f}})["code"], 200);

  Json reply = Call("logic.pvpHandler.getOpponentDataById", byId);
  ASSERT_EQ(reply["code"], 200);
  // As the game reads it: the reply without its code is the opponent.
  reply.erase("code");
  const OpponentMatchItemParam op = ProfileFromText<OpponentMatchItemParam>(reply.dump());
  EXPECT_EQ(op.userId, other.userId);
  EXPECT_EQ(op.fight, 42000.5f);
  EXPECT_EQ(op.score, 350.f);
  EXPECT_EQ(op.scoreLevel, 2);
  // Stops the test here if a part is missing, since the lines below dereference all three.
  ASSERT_TRUE(op.selCharacter && op.selMecha && op.totalProperty);
  EXPECT_EQ(op.selCharacter->id, 3);
  EXPECT_EQ(op.selCharacter->grade, 12);
  EXPECT_EQ(op.selMecha->id, 5);
  EXPECT_EQ(op.selMecha->starGrade, 3);
  EXPECT_EQ(op.totalProperty->Hp, 5200.f);
}

TEST_F(OnlineRoutesTest, LeaderboardsHoldTheAccountAmongGeneratedPlayers) {
  Call("logic.rankHandler.updateRankValue",
       {{"rankFightTotal", 60000.f}, {"rankFightMecha", 20000.f}, {"jewel", 800}, {"rankJewelWeakly", 120}});
  const Json top = Call("logic.rankHandler.getTopRankUsers", {{"typeIndex", "1"}});
  ASSERT_EQ(top["code"], 200);
  const RankTypeDataParam board = ProfileFromText<RankTypeDataParam>(top.dump());
  ASSERT_GE(board.dataList.size(), 2u);
  // Counted from 1, so 0 means that the account is not on the board.
  int place = 0;
  for (size_t i = 0; i < board.dataList.size(); ++i)
    if (board.dataList[i]->userId == session.userId) place = static_cast<int>(i) + 1;
  EXPECT_GT(place, 0);
  // The rank asked for alone must agree with the place counted in the full list.
  EXPECT_EQ(Call("logic.rankHandler.getSelfRank", {{"typeIndex", "1"}})["selfRank"], place);
  EXPECT_EQ(Call("logic.rankHandler.getTopRankUsers", {{"typeIndex", "9"}})["code"], 400);
  EXPECT_GT(Call("logic.rankHandler.getSelfRank", {{"typeIndex", "0"}})["selfRank"].get<int>(), 100)
      << "nothing reported, not on the board";
}

// One account's value is read by every player's game, whose records hold floats.
TEST_F(OnlineRoutesTest, ALeaderboardValueTheGameCannotHoldIsRefused) {
  // A float ends near 3.4028e38, so 3.5e38 is just past it, while the 3.4e38 accepted below still
  // fits.
  for (const Json& value : {Json(1e308), Json(-1e39), Json(3.5e38)}) {
    EXPECT_EQ(Call("logic.rankHandler.setRankValue", {{"typeIndex", "1"}, {"rankValue", value}})["code"], 400) << value;
    // All or nothing: the good value beside the bad one is not kept either.
    EXPECT_EQ(Call("logic.rankHandler.updateRankValue", {{"rankFightTotal", 500}, {"rankFightMecha", value}})["code"],
              400)
        << value;
  }
  // A rank past 100 means not on the board, so none of the refused values was stored for it.
  EXPECT_GT(Call("logic.rankHandler.getSelfRank", {{"typeIndex", "1"}})["selfRank"].get<int>(), 100);
  EXPECT_EQ(Call("logic.rankHandler.setRankValue", {{"typeIndex", "1"}, {"rankValue", 3.4e38}})["code"], 200);
  // Reads the whole board back through the float records, to show that the largest accepted value
  // does not spoil the list for its readers.
  const Json top = Call("logic.rankHandler.getTopRankUsers", {{"typeIndex", "1"}});
  const RankTypeDataParam board = ProfileFromText<RankTypeDataParam>(top.dump());
  EXPECT_TRUE(std::ranges::any_of(board.dataList, [&](const auto& entry) { return entry->userId == session.userId; }));
}

}  // namespace
}  // namespace zenth::server
