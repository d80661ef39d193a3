/*
 * Pins down the board rules by calling them directly with hand-made records, JSON text and times
 * passed as arguments, so the tests start no server and no frame loop. The tests share no state,
 * and the two small helpers build ranking entries and turn a written date into Unix seconds.
 * Several cases sit on both sides of a limit, such as 60 and 61 seconds or rank 100 and 101, so
 * moving a limit by one fails a test.
 */
#include "game/online/board_rules.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/json.h"

namespace zenth {
namespace {

using namespace board_rules;

std::shared_ptr<RankItemDataParam> Entry(const std::string& name, float score) {
  auto entry = std::make_shared<RankItemDataParam>();
  entry->nickName = name;
  entry->score = score;
  return entry;
}

std::int64_t At(const char* text) { return DateTime::Parse(text)->ToUnix(); }

TEST(BoardRules, ListsKeepTheFirstOfEachNickNameEmptyOnesToo) {
  // An empty name counts as a name like the others: 7 and 5 go as repeats of the first empty one,
  // 6 as a repeat of 甲, and 9, 8, 4 stay in their order.
  const RecordList<RankItemDataParam> kept =
      DedupByNickName({Entry("", 9), Entry("甲", 8), Entry("", 7), Entry("甲", 6), Entry("", 5), Entry("乙", 4)});
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0]->score, 9);
  EXPECT_EQ(kept[1]->nickName, "甲");
  EXPECT_EQ(kept[2]->nickName, "乙");
}

TEST(BoardRules, AnAnswerLosesOnlyTheRowsItsRecordsCannotHold) {
  // In row b, 1e308 is a valid JSON number but far beyond a float's 3.4e38; in row d, 1e20 does
  // not fit an int. Row e lacks iconId and vipLevel and still stays, so a missing field does not
  // cost the row.
  const Json answer = Json::parse(R"({"code":200,"refreshTimeStamp":1773475200,"dataList":[
      {"userId":"a","nickName":"甲","score":900,"iconId":2,"vipLevel":1},
      {"userId":"b","nickName":"乙","score":1e308,"iconId":1,"vipLevel":0},
      {"userId":"c","nickName":"丙","score":"lots","iconId":1,"vipLevel":0},
      {"userId":"d","nickName":"丁","score":800,"iconId":1e20,"vipLevel":0},
      "no row at all",
      {"userId":"e","nickName":"戊","score":700}]})");
  const RankTypeDataParam list = ReadRankList(answer);
  EXPECT_EQ(list.refreshTimeStamp, 1773475200);
  std::vector<std::string> kept;
  for (const auto& entry : list.dataList) kept.push_back(entry->userId);
  EXPECT_EQ(kept, (std::vector<std::string>{"a", "e"}));
  EXPECT_EQ(list.dataList[0]->iconId, 2);

  // A missing list reads as an empty one, but a time stamp or list of the wrong type refuses the
  // whole answer with an exception.
  EXPECT_TRUE(ReadRankList(Json::parse(R"({"code":200,"refreshTimeStamp":5})")).dataList.empty());
  EXPECT_THROW(ReadRankList(Json::parse(R"({"refreshTimeStamp":"soon","dataList":[]})")), std::exception);
  EXPECT_THROW(ReadRankList(Json::parse(R"({"refreshTimeStamp":5,"dataList":{"a":1}})")), std::exception);
}

TEST(BoardRules, CacheAges) {
  EXPECT_TRUE(IsRankListFresh(1000, 1060));
  EXPECT_FALSE(IsRankListFresh(1000, 1061));
  RankTypeDataParam cached;
  cached.refreshTimeStamp = 1000;
  // With no cached file there is nothing to use, so it is stale at any time. Otherwise an age of
  // 300 s still passes and 301 s does not.
  EXPECT_TRUE(IsRankFileStale(nullptr, 1000));
  EXPECT_FALSE(IsRankFileStale(&cached, 1300));
  EXPECT_TRUE(IsRankFileStale(&cached, 1301));
  // The mailbox's copy: 20 s either way, so a clock set back makes it stale.
  EXPECT_TRUE(IsMailCacheFresh(1000, 1005));
  EXPECT_FALSE(IsMailCacheFresh(1000, 1025));
  EXPECT_FALSE(IsMailCacheFresh(1000, 970));
}

TEST(BoardRules, OwnRankAndWorshipDays) {
  EXPECT_EQ(SelfRankText(100), "100");
  EXPECT_EQ(SelfRankText(101), "未上榜");
  const std::int64_t now = At("2026-03-10 12:00:00");
  // The calendar day decides, not 24 hours: 00:30 is 11.5 hours back but on the same day, while
  // 23:30 is 12.5 hours back and on the day before.
  EXPECT_FALSE(WorshipOpen(At("2026-03-10 00:30:00"), now));
  EXPECT_TRUE(WorshipOpen(At("2026-03-09 23:30:00"), now));
  const int today = static_cast<int>(now - 60);
  // One time from another day is enough, here 0, which lies in 1970. Five times from today leave
  // nothing open.
  EXPECT_TRUE(CanWorship({today, 0, today, today, today}, now));
  EXPECT_FALSE(CanWorship({today, today, today, today, today}, now));
  EXPECT_TRUE(CanWorship(DefaultRankDocument().worshipTimeStamp, now));
  EXPECT_EQ(DefaultRankDocument().rankData.size(), 5u);
}

TEST(BoardRules, MailRows) {
  auto icon = [](int id) -> std::string { return id == 1001 ? "icon_coin" : ""; };
  // An info mail keeps its fixed picture even though its item has an icon of its own.
  EXPECT_EQ(MailIcon(MesType::info, {{1001, 5}}, icon), "choujiang_2");
  EXPECT_EQ(MailIcon(MesType::reward, {{1001, 5}}, icon), "icon_coin");
  // Rewards that read as none still give the row a picture.
  EXPECT_EQ(MailIcon(MesType::reward, {}, icon), "choujiang_2");
  EXPECT_EQ(MailIcon(MesType::info_reward, {}, icon), "choujiang_2");
  EXPECT_EQ(MailButtonText(MesType::reward), "领取");
  EXPECT_EQ(MailButtonText(MesType::info_reward), "打开");
  MessageListParam list;
  for (const char* id : {"a", "b", "a"}) {
    list.messageList.push_back(std::make_shared<MessageItemDataParam>());
    list.messageList.back()->id = id;
  }
  // One call removes one message, the first with that id: a, b, a becomes b, a.
  EXPECT_TRUE(RemoveMessage(list, "a"));
  ASSERT_EQ(list.messageList.size(), 2u);
  EXPECT_EQ(list.messageList[0]->id, "b");
  EXPECT_FALSE(RemoveMessage(list, "zz"));
}

TEST(BoardRules, WebPageAddress) {
  EXPECT_EQ(WebActivityUrl("127.0.0.1", 4093, "u42"), "http://127.0.0.1:4093/#/?userId=u42");
  EXPECT_EQ(WebActivityUrl("h", 4093, ""), "http://h:4093/#/?userId=");
}

}  // namespace
}  // namespace zenth
