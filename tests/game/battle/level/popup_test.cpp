#include <gtest/gtest.h>

#include <vector>

#include "game/battle/level/popup_manager.h"

namespace zenth {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Lifted(Rect box, float lift) {
  box.y += lift;
  return box;
}

// A burst of hits on a cluster of monsters: damage numbers, coins and a miss born within a few pixels of each other,
// under the combo counter, then flying for a few frames.
TEST(PopupPlacementTest, TextsOfAClusterOfHitsNeverOverlapEachOtherOrTheCombo) {
  const Rect combo{560, 300, 120, 130};
  std::vector<Rect> boxes;
  for (int i = 0; i < 14; ++i) {
    const float width = i % 3 == 0 ? 96 : 70;  // "金币+4" and "闪避" beside "2306"
    boxes.push_back({500 + static_cast<float>(i % 4) * 18, 280 + static_cast<float>(i % 5) * 9, width, 40});
  }
  std::vector<float> lifts(boxes.size(), 0);
  for (int frame = 0; frame < 15; ++frame) {
    SeparateTips(boxes, std::span(&combo, 1), lifts, 4);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Rect placed = Lifted(boxes[i], lifts[i]);
      EXPECT_FALSE(Overlap(placed, combo)) << "text " << i << " on frame " << frame;
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(Overlap(placed, Lifted(boxes[j], lifts[j])))
            << "texts " << j << " and " << i << " on frame " << frame;
    }
    // Each flies its own way: damage off to the side and up, the rest straight up.
    for (size_t i = 0; i < boxes.size(); ++i) {
      boxes[i].x += i % 2 ? 6 : -4;
      boxes[i].y += 5;
    }
  }
}

TEST(PopupPlacementTest, ATextGivesWayByTheLeastAndOnlyWhenItMust) {
  const std::vector<Rect> boxes{{0, 0, 100, 40}, {300, 0, 100, 40}, {10, 30, 100, 40}};
  std::vector<float> lifts(boxes.size(), 0);
  SeparateTips(boxes, {}, lifts, 4);
  EXPECT_EQ(lifts[0], 0) << "the oldest stands";
  EXPECT_EQ(lifts[1], 0) << "a text clear of the others stays on its flight";
  EXPECT_FLOAT_EQ(lifts[2], 14) << "just above the one it met: 40 + 4 - 30";
  // Where it stood last frame is where it is looked for first, so it does not jump back and forth.
  SeparateTips(boxes, {}, lifts, 4);
  EXPECT_FLOAT_EQ(lifts[2], 14);
  // A text that would rise into a box kept clear goes below the one it met instead.
  const Rect above{0, 60, 200, 100};
  lifts.assign(boxes.size(), 0);
  SeparateTips(boxes, std::span(&above, 1), lifts, 4);
  EXPECT_FLOAT_EQ(lifts[2], -74) << "under the oldest: 0 - 4 - 40 - 30";
}

}  // namespace
}  // namespace zenth
