/*
 * Checks how the advert award tables turn their id and count columns into prop lists, and how the
 * row cursor wraps.
 */
#include "game/screens/shop/awards/advert_award_data.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

TEST(AdvertAwardData, PairsIdsWithCountsByPosition) {
  FreePropAwardData table;
  // Row 4 has two ids but one count, so 1004 is paired with 0; row 5 has a count too many, and the
  // 9 is dropped. Empty columns give an empty list.
  table.LoadText("FreePropAwardData",
                 "Id,Name,PropId,PropCount\n1,a,1001|1002,500|20\n2,b,1004,10\n3,c,,\n4,d,1001|1004,7\n5,e,1002,3|9\n");
  EXPECT_EQ(table.GetAwardItemList(1), (std::vector<PropItemParam>{{1001, 500}, {1002, 20}}));
  EXPECT_EQ(table.GetAwardItemList(2), (std::vector<PropItemParam>{{1004, 10}}));
  EXPECT_TRUE(table.GetAwardItemList(3).empty());
  EXPECT_EQ(table.GetAwardItemList(4), (std::vector<PropItemParam>{{1001, 7}, {1004, 0}}));
  EXPECT_EQ(table.GetAwardItemList(5), (std::vector<PropItemParam>{{1002, 3}}));
  EXPECT_EQ(table.GetName(2), "b");
}

TEST(AdvertAwardData, TheCursorStartsAgainAfterTheLastRow) {
  // With three rows, row 3 is still valid and 4 goes back to 1, as rows count from 1.
  EXPECT_EQ(AdvertAwardRow(3, 3), 3);
  EXPECT_EQ(AdvertAwardRow(4, 3), 1);
  EXPECT_EQ(AdvertAwardRow(1, 3), 1);
}

// Reads the real tables, so emptying one of these rows fails here.
TEST(AdvertAwardData, TheShippedTablesPayKnownProps) {
  EXPECT_FALSE(FreePropAwardData::Instance().GetAwardItemList(1).empty());
  for (const int id : {1, 2, 3, 4, 5}) {
    EXPECT_FALSE(StoryLevelAdvertAwardData::Instance().GetAwardItemList(id).empty());
    EXPECT_FALSE(CharacterAdvertAwardData::Instance().GetAwardItemList(id).empty());
  }
}

}  // namespace
}  // namespace zenth
