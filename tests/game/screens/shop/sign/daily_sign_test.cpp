/*
 * Builds daily sign pages under a fixed clock and checks how a day's label looks before and after
 * signing. The player's sign index and last sign date decide what Init shows, so both are set
 * before it runs; a click then changes the index and the label together.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "game/screens/shop/sign/sign_panel.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

class DailySignTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Templates::Reload();
    // A skip in SetUp also keeps the test body from running, so the null page is not used.
    if (!Templates::Exists("UI/Item/DailySignItem")) GTEST_SKIP() << "the interface is not baked";
    Node* pageNode = Node::Create("DailySign");
    page = pageNode->AddComponent<DailySignPage>();
    page->itemContainer = Node::Create("Days", pageNode);
  }
  static bool SignedStyle(const DailySignItem& item) {
    const Text& tag = *item.signTag;
    // Position, colour and size must all match; a false result means that at least one differs.
    return tag.node()->LocalPosition() == Vec3{0, 0, 0} && tag.color == kWhite && tag.size == 40;
  }

  Runtime runtime;
  DailySignPage* page = nullptr;
};

TEST_F(DailySignTest, ASignedDaysLabelMovesToTheMiddleInWhiteAndTheLastDayToo) {
  Clock::Set(DateTime{2026, 3, 14, 9, 30, 0});
  PlayerInfoParam& info = player().playerInfo();
  // Two days are signed, the last one yesterday by the clock, so items 0 and 1 are signed and item
  // 2 is open today.
  info.dailySignIndex = 2;
  info.lastDailySignDate.Ensure() = "2026-03-13 08:00:00";
  page->Init(Clock::Now());
  const auto& items = page->dailySignItems;
  ASSERT_EQ(items.size(), 7u);
  EXPECT_TRUE(SignedStyle(*items[0]));
  EXPECT_TRUE(SignedStyle(*items[1]));
  EXPECT_EQ(items[0]->signTag->content(), "已签到");
  ASSERT_TRUE(items[2]->CanGetAward());
  EXPECT_FALSE(SignedStyle(*items[2])) << "the call to sign keeps its place under the reward";
  EXPECT_EQ(items[2]->signTag->content(), "点击签到");

  items[2]->OnItemClick();
  EXPECT_EQ(info.dailySignIndex, 3);
  EXPECT_TRUE(SignedStyle(*items[2]));
  EXPECT_EQ(items[2]->signTag->content(), "已签到");

  // The large last day is placed before it is filled, so a signed last day takes the same style.
  Node* other = Node::Create("DailySignAgain");
  auto* again = other->AddComponent<DailySignPage>();
  again->itemContainer = Node::Create("Days", other);
  // With index 7 the last item is already signed when Init fills it, with no click involved.
  info.dailySignIndex = 7;
  again->Init(Clock::Now());
  ASSERT_EQ(again->dailySignItems.size(), 7u);
  EXPECT_TRUE(SignedStyle(*again->dailySignItems[6]));
}

}  // namespace
}  // namespace zenth
