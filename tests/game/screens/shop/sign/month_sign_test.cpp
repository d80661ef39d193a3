/*
 * Checks the month sign page where the calendar moves under it: at a month's end, in February, and
 * with records that no longer fit the month. The clock and the player's record are set first, then
 * Init builds the day list, and clicks or a later Show must notice that the date has changed. The
 * sign index doubles as the position of the next day to sign, counted from 0.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/screens/shop/sign/sign_panel.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

class MonthSignTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Templates::Reload();
    if (!Templates::Exists("UI/Item/MonthSignItem")) GTEST_SKIP() << "the interface is not baked";
    Node* pageNode = Node::Create("MonthSign");
    page = pageNode->AddComponent<MonthSignPage>();
    page->boxItemContainer = Node::Create("Boxes", pageNode);
    page->monthSignItemContainer = Node::Create("Days", pageNode);
  }
  /// A month's record of `signs` signs, the last on `last`.
  void Signed(int signs, const char* last) {
    // Index, list and last date are written together so that they describe one consistent record;
    // clearing first lets a test call this repeatedly.
    PlayerInfoParam& info = player().playerInfo();
    auto& list = info.monthSignInfoList.Ensure();
    list.clear();
    for (int i = 0; i < signs; ++i) {
      auto sign = std::make_shared<MonthSignInfo>();
      sign->id = i;
      sign->isSign = true;
      list.push_back(sign);
    }
    info.monthSignIndex = signs;
    info.lastMonthSignDate.Ensure() = last;
  }

  Runtime runtime;
  MonthSignPage* page = nullptr;
};

TEST_F(MonthSignTest, ASignAfterMidnightAtTheYearsEndStartsTheNewMonth) {
  Clock::Set(DateTime{2026, 12, 31, 23, 59, 50});
  // Thirty signs leave position 30, the 31st of December, as the one day still open.
  Signed(30, "2026-12-30 10:00:00");
  page->Init(Clock::Now());
  ASSERT_EQ(page->monthSignItemList.size(), 31u);
  page->SignButtonClick();
  EXPECT_EQ(player().playerInfo().monthSignIndex, 31);
  page->SignButtonClick();
  EXPECT_EQ(player().playerInfo().monthSignIndex, 31) << "once a day";

  // Twenty seconds on from 23:59:50 is 00:00:10 on 1 January. The page is not shown again, so the
  // click itself has to start the new month.
  Clock::Advance(20);
  page->SignButtonClick();
  const PlayerInfoParam& info = player().playerInfo();
  EXPECT_EQ(info.monthSignIndex, 1) << "January's first sign takes its first day";
  ASSERT_TRUE(info.monthSignInfoList);
  ASSERT_EQ(info.monthSignInfoList->size(), 1u);
  EXPECT_EQ((*info.monthSignInfoList)[0]->id, 0);
  // January has 31 days as well, so the length cannot tell the two months apart; the signs on the
  // first two items do.
  ASSERT_EQ(page->monthSignItemList.size(), 31u);
  runtime.Frame(1.0 / 30, false);
  EXPECT_TRUE(page->monthSignItemList[0]->IsSign());
  EXPECT_FALSE(page->monthSignItemList[1]->IsSign());
}

TEST_F(MonthSignTest, AMonthSignedToItsLastDayOffersTheNextMonthsFirstSignWhenShownAgain) {
  // The page was built on the 31st with every day signed; the menu stays open into February.
  Clock::Set(DateTime{2027, 1, 31, 23, 0, 0});
  Signed(31, "2027-01-31 12:00:00");
  page->Init(Clock::Now());
  ASSERT_EQ(page->monthSignItemList.size(), 31u);
  EXPECT_FALSE(page->GetTipState());

  Clock::Set(DateTime{2027, 2, 1, 9, 0, 0});
  // The clock moved without a new Init, so Show has to rebuild the list from 31 days to 28.
  page->Show();
  EXPECT_TRUE(page->GetTipState()) << "the new month has a sign to take";
  EXPECT_EQ(page->monthSignItemList.size(), 28u);
  page->SignButtonClick();
  EXPECT_EQ(player().playerInfo().monthSignIndex, 1);
}

TEST_F(MonthSignTest, FebruaryOfALeapYearListsTwentyNineDays) {
  Clock::Set(DateTime{2028, 2, 10, 9, 0, 0});
  page->Init(Clock::Now());
  EXPECT_EQ(page->monthSignItemList.size(), 29u);
  EXPECT_EQ(page->curDaysInMonth, 29);
}

TEST_F(MonthSignTest, ARecordPastTheDayListSignsNothing) {
  // Kept from the same month of an earlier year, the record has more signs than this February has days.
  Clock::Set(DateTime{2027, 2, 20, 9, 0, 0});
  Signed(30, "2026-02-27 10:00:00");
  page->Init(Clock::Now());
  ASSERT_EQ(page->monthSignItemList.size(), 28u);
  // The month number is unchanged, so the 30 signs are kept; position 30 lies past the 28 days and
  // the click must add nothing.
  page->SignButtonClick();
  EXPECT_EQ(player().playerInfo().monthSignIndex, 30);
  EXPECT_EQ(player().playerInfo().monthSignInfoList->size(), 30u);
}

TEST_F(MonthSignTest, SignedTodayAlsoOnAClockSetBack) {
  struct Case {
    const char* last;
    const char* now;
    bool signedToday;
  } cases[] = {
      {"2026-03-14 00:00:01", "2026-03-14 23:00:00", true},
      {"2026-03-14 23:00:00", "2026-03-15 00:00:00", false},
      {"2026-03-15 08:00:00", "2026-03-14 08:00:00", true},
      {"", "2026-03-14 08:00:00", false},
  };
  for (const Case& c : cases) {
    Signed(1, c.last);
    // Calendar days are compared, not elapsed hours: 23:00 to midnight is already a new day. A
    // last sign later than now counts as signed today, and an empty date as not signed.
    EXPECT_EQ(player().IsSignMonthInDay(*DateTime::Parse(c.now)), c.signedToday) << c.last << " / " << c.now;
  }
}

}  // namespace
}  // namespace zenth
