/*
 * Pins the lookups that place mechas and heroes on their show stages, along with the turning and
 * paging rules that go with them. The functions get plain values, so no menu or scene has to be
 * set up and the tests don't depend on one another. An empty optional means there is no placement
 * for that panel, or no mecha further on in that direction.
 */
#include "game/screens/development/show/show_rules.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

TEST(ShowRulesTest, MechaModelIndexFollowsTheStartersLoadOrder) {
  // Ids 3, 6, 9 and 10 fall back to index 0, the same answer as mecha 1, so a 0 alone does not
  // identify the mecha.
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {4, 2}, {5, 3}, {7, 4}, {8, 5}, {3, 0}, {6, 0}, {9, 0}, {10, 0}};
  for (auto [id, index] : cases) EXPECT_EQ(MechaIndexInList(id), index) << "mecha " << id;
}

TEST(ShowRulesTest, MechaStagePlacementPerScreen) {
  std::optional<ShowPlacement> list = MechaShowPlacement(PanelType::MechaPanel, "A1");
  ASSERT_TRUE(list);
  EXPECT_FLOAT_EQ(list->position.x, -17.85f);
  EXPECT_FLOAT_EQ(list->position.y, -200.7f);
  EXPECT_FLOAT_EQ(list->yaw, 180);
  EXPECT_FLOAT_EQ(list->scale, 1);
  // "B1" stands larger on the detail and level screens, and only there.
  EXPECT_FLOAT_EQ(MechaShowPlacement(PanelType::MechaContentPanel, "B1")->scale, 1);
  // On the detail screen "B1" is larger only by comparison: it keeps 1 while "A2" shrinks to 0.9.
  EXPECT_FLOAT_EQ(MechaShowPlacement(PanelType::MechaContentPanel, "A2")->scale, 0.9f);
  EXPECT_FLOAT_EQ(MechaShowPlacement(PanelType::LevelInformationPanel, "B1")->scale, 1.2f);
  EXPECT_FLOAT_EQ(MechaShowPlacement(PanelType::LevelInformationPanel, "C1")->scale, 1);
  EXPECT_FLOAT_EQ(MechaShowPlacement(PanelType::FirstSelectMechaPanel, "B1")->scale, 1);
  EXPECT_FLOAT_EQ(MechaShowPlacement(PanelType::FirstSelectMechaPanel, "A1")->position.y, -394);
  // A pop-up over a mecha screen leaves the stage where it is.
  EXPECT_FALSE(MechaShowPlacement(PanelType::TipPanel, "A1"));
  EXPECT_FALSE(MechaShowPlacement(PanelType::HomePanel, "A1"));
}

TEST(ShowRulesTest, FirstChoiceAlwaysStartsWithMechaOne) {
  EXPECT_EQ(MechaShownOnPlacement(PanelType::FirstSelectMechaPanel, 7), 1);
  EXPECT_EQ(MechaShownOnPlacement(PanelType::MechaPanel, 7), 7);
}

TEST(ShowRulesTest, HeroStagePlacementPerScreen) {
  std::optional<ShowPlacement> hero = CharacterShowPlacement(PanelType::CharacterPanel);
  ASSERT_TRUE(hero);
  EXPECT_FLOAT_EQ(hero->position.x, -608);
  EXPECT_FLOAT_EQ(hero->position.z, 493);
  EXPECT_FLOAT_EQ(hero->yaw, 160);
  EXPECT_FLOAT_EQ(CharacterShowPlacement(PanelType::LevelInformationPanel)->scale, 0.9f);
  EXPECT_FLOAT_EQ(CharacterShowPlacement(PanelType::ChangeCharacterPanel)->yaw, -155);
  EXPECT_FLOAT_EQ(CharacterShowPlacement(PanelType::HomePanel)->position.x, -500);
  EXPECT_FALSE(CharacterShowPlacement(PanelType::MechaPanel));
}

TEST(ShowRulesTest, DragTurnsOneDegreePerPixelAgainstItsDirection) {
  // The new yaw is the starting yaw minus the distance dragged: 30 - (300 - 200) = -70. The result
  // is not wrapped into 0 to 360.
  EXPECT_FLOAT_EQ(DragYaw(30, 200, 300), -70);
  EXPECT_FLOAT_EQ(DragYaw(30, 200, 150), 80);
  EXPECT_FLOAT_EQ(DragYaw(30, 200, 200), 30);
}

TEST(ShowRulesTest, PreviousAndNextStopAtTheTableEnds) {
  EXPECT_FALSE(PreviousMecha(1));
  EXPECT_EQ(PreviousMecha(2), 1);
  // The second argument is the highest id, so 6 of 6 has no successor.
  EXPECT_FALSE(NextMecha(6, 6));
  EXPECT_EQ(NextMecha(5, 6), 6);
}

}  // namespace
}  // namespace zenth
