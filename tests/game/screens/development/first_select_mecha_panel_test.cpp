/*
 * Walks through the first start of the menu, where a player picks one of three starter mechas.
 * Clicking a mecha previews it and moves ownership to it, and the select button then ends the
 * first run and leads to the home screen. The first-run flag is set in the fixture, before
 * EnterMenu.
 */
#include "game/screens/development/first_select_mecha_panel.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "game/data/tables.h"
#include "game/ui/widgets.h"
#include "tests/game/ui/menu_fixture.h"

namespace zenth {
namespace {

/// A first run of the menu as it ships: the first mecha choice comes before the home screen.
class FirstSelectMechaPanelTest : public testing_support::MenuFixture {
 protected:
  FirstSelectMechaPanelTest() {
    content.Write("Config/UIPanelData.xml", ReadFile("content/config/UIPanelData.xml").value());
    UIPanelData::RefreshData();
    player().playerInfo().isFirstEnterGame = true;
  }

  PlayerData& player() { return PlayerData::Instance(); }
  std::vector<int> OwnedStarters() {
    std::vector<int> owned;
    // The ids of the three starters on offer. The result follows this order, so the checks can
    // compare whole lists.
    for (const int id : {1, 4, 7})
      if (player().MechaIsUnLock(id)) owned.push_back(id);
    return owned;
  }
};

TEST_F(FirstSelectMechaPanelTest, ExactlyThePreviewedStarterIsOwnedAndTheChoiceLeadsHome) {
  EnterMenu();
  ASSERT_TRUE(Shown(PanelType::FirstSelectMechaPanel));
  FirstSelectMechaPanel& panel = *FirstSelectMechaPanel::Instance;
  ASSERT_EQ(panel.mechaShowItemList.size(), 3u);
  // The first starter is owned on entry, before any click.
  EXPECT_EQ(OwnedStarters(), std::vector<int>{1});

  panel.mechaShowItemList[2]->OnItemClick();
  EXPECT_EQ(panel.curSelectMechaID, 7);
  // Starter 1 is gone again: a preview replaces the ownership and does not add to it.
  EXPECT_EQ(OwnedStarters(), std::vector<int>{7});
  EXPECT_TRUE(panel.mechaShowItemList[2]->top->activeSelf());
  EXPECT_FALSE(panel.mechaShowItemList[0]->top->activeSelf());
  ASSERT_EQ(panel.skillShowItemList.size(), 5u);
  // Skill ids run from 71 to 75 for mecha 7, so index 2, held below, is skill 73.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(panel.skillShowItemList[i]->mechaSkillId, 71 + static_cast<int>(i));
  // A preview alone does not end the first run.
  EXPECT_TRUE(player().playerInfo().isFirstEnterGame);
  // A skill's description shows while its icon is held.
  ASSERT_TRUE(PropTipPanel::Instance);
  panel.skillShowItemList[2]->OnClickDown();
  EXPECT_TRUE(PropTipPanel::Instance->node()->activeSelf());
  EXPECT_EQ(PropTipPanel::Instance->descText->content(), MechaSkillData::Instance().GetSkillDesc(73));
  panel.skillShowItemList[2]->OnClickUp();
  EXPECT_FALSE(PropTipPanel::Instance->node()->activeSelf());

  // Changes the preview from 7 to 4 before confirming, so the final checks also show that 7 was
  // given back.
  panel.mechaShowItemList[1]->OnItemClick();
  panel.OnSelectClick();
  Settle();
  EXPECT_FALSE(player().playerInfo().isFirstEnterGame);
  EXPECT_EQ(player().playerInfo().firstSelectMechaID, 4);
  EXPECT_EQ(player().CurrentMechaID(), 4);
  EXPECT_EQ(OwnedStarters(), std::vector<int>{4});
  EXPECT_FALSE(Shown(PanelType::FirstSelectMechaPanel));
  EXPECT_TRUE(Shown(PanelType::HomePanel));
}

}  // namespace
}  // namespace zenth
