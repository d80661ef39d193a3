/*
 * Checks the pure functions behind the three-entry carousel, the attempt count and the advert
 * gift. Carousel chains SwipeTurn, WrapCarousel and MoveSlot for one finger release, so that the
 * selected level and the entry in slot 1 can be compared after any run of swipes.
 */
#include "game/screens/levels/instance_rules.h"

#include "game/screens/shop/awards/advert_award_data.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zenth {
namespace {

using namespace instance_rules;

// The carousel as the panel turns it: the selection and the slot of each level's entry.
struct Carousel {
  int cur = 1;
  std::array<int, 3> slots{1, 2, 3};

  // The selection and the slots must turn together. From the start, a swipe of 30 moves cur from 1
  // to 2 and brings entry 2 from slot 2 to slot 1.
  void Release(float xDelta) {
    const int turn = SwipeTurn(xDelta);
    if (turn == 0) return;
    cur = WrapCarousel(cur + turn);
    for (int& slot : slots) slot = MoveSlot(slot, turn < 0);
  }
  // Gives a level number counted from 1; 0 matches no level, so a ring that lost its slot 1 fails
  // the test.
  int Front() const {
    for (int i = 0; i < 3; ++i)
      if (slots[i] == 1) return i + 1;
    return 0;
  }
};

TEST(InstanceCarousel, SwipesBringTheSelectedLevelToTheFront) {
  struct Case {
    std::vector<float> swipes;
    int level;
  } cases[] = {
      {{}, 1}, {{30}, 2}, {{-30}, 3}, {{-30, 30, 30}, 2}, {{300}, 2}, {{0.5f}, 2}, {{0}, 1}, {{30, 30, 30}, 1},
  };
  // Length does not matter: 0.5 and 300 both turn one step, and three steps come back to level 1.
  for (const Case& c : cases) {
    Carousel carousel;
    for (float x : c.swipes) carousel.Release(x);
    EXPECT_EQ(carousel.cur, c.level);
    EXPECT_EQ(carousel.Front(), c.level);
  }
}

TEST(InstanceCarousel, TheEntryFollowsTheFingerOnlyWithin200) {
  EXPECT_TRUE(FollowsDrag(199));
  EXPECT_TRUE(FollowsDrag(-199));
  EXPECT_FALSE(FollowsDrag(200));
  EXPECT_FALSE(FollowsDrag(-300));
}

TEST(InstanceAttempts, VipExtraCountsAtOnce) {
  EXPECT_EQ(RemainingAttempts(3, 0), 3);
  EXPECT_EQ(RemainingAttempts(0, 0), 0);
  EXPECT_EQ(RemainingAttempts(0, 2), 2);
}

TEST(InstanceAdvertGift, CyclesThroughTheTableRows) {
  std::vector<int> rows;
  int index = 1;
  // After row 2 the index is 3, past the two rows, and has to come back as row 1.
  for (int i = 0; i < 5; ++i) {
    const int row = AdvertAwardRow(index, 2);
    rows.push_back(row);
    index = row + 1;
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 1, 2, 1}));
}

}  // namespace
}  // namespace zenth
